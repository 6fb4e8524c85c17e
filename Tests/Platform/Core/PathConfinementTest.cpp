/*
 * Checks that a path from outside cannot lead out of a given folder. IsSafeRelativePath judges the
 * text alone, while JoinInside also follows links on disk and returns the joined path, or an empty
 * string when it refuses. The first test covers the text rules for both, and the second builds a
 * tree of links to show what the text cannot reveal.
 */
#include "Core/PathConfinement.h"

#include "TestFiles/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

TEST(PathConfinement, TextRules)
{
    struct FCase
    {
        // A std::string rather than a C string, because one row holds a null byte; its length of 7
        // is given so that the text does not end after the "a".
        std::string Path;
        bool bSafe;
    };
    // Backslashes count as separators although Linux allows them in file names.
    // "Gira/../../secreto.glb" goes down one level and up two, so it ends outside.
    const FCase Cases[] = {
        {"sala.glb", true},
        {"Truss/truss.gltf", true},
        {"sub\\d.glb", true},
        {"./a.glb", true},
        {"a//b.glb", true},
        {"Sala Ñandú.glb", true},
        // A drive letter without a separator is a plain name here.
        {"C:sala.glb", true},
        {"", false},
        {"..", false},
        {"../secreto.glb", false},
        {"Gira/../../secreto.glb", false},
        {"Gira\\..\\..\\secreto.glb", false},
        {"/etc/passwd", false},
        {"\\secreto.glb", false},
        {"C:", false},
        {"C:\\Venues\\a.glb", false},
        {"c:/a.glb", false},
        {"\\\\server\\share\\a.glb", false},
        {std::string("a\0b.glb", 7), false},
        {"a\x01.glb", false},
        {"a\n.glb", false},
        {"a\x7F.glb", false},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(FPathConfinement::IsSafeRelativePath(Case.Path), Case.bSafe) << Case.Path;
        // Nothing here creates /tmp/venue, and the join must still work.
        EXPECT_EQ(FPathConfinement::JoinInside("/tmp/venue", Case.Path).empty(), !Case.bSafe) << Case.Path;
    }
    EXPECT_EQ(FPathConfinement::JoinInside("/tmp/venue", "sub\\d.glb"), "/tmp/venue/sub/d.glb");
    EXPECT_EQ(FPathConfinement::JoinInside("/tmp/venue/", "d.glb"), "/tmp/venue/d.glb");
}

TEST(PathConfinement, LinksAreFollowedBeforeComparing)
{
    namespace fs = std::filesystem;
    FTempDir Temporal;
    const std::string Venue = Temporal / "Venue";
    Temporal.Write("Venue/sub/real.glb", "glb");
    Temporal.Write("Fuera/secreto.glb", "x");
    Temporal.Write("Venue2/x.glb", "x");
    // A relative link target starts from the folder that holds the link, so this one points to the
    // venue's sibling.
    fs::create_symlink("../Fuera", Venue + "/afuera");
    fs::create_symlink(Temporal / "Fuera", Venue + "/absoluto");
    fs::create_symlink("sub", Venue + "/adentro");
    fs::create_symlink("../Fuera/nuevo.glb", Venue + "/colgante");
    // Its target does not exist either, but would lie inside the venue, so it is accepted where
    // "colgante" is refused.
    fs::create_symlink("sub/nuevo.glb", Venue + "/colganteDentro");
    // The link points to itself and can never be resolved, which must end in a refusal.
    fs::create_symlink("bucle", Venue + "/bucle");
    fs::create_symlink("../Venue2", Venue + "/vecino");
    fs::create_symlink("..", Venue + "/arriba");
    fs::create_symlink(Venue, Temporal / "Enlace");

    struct FCase
    {
        const char* Path;
        bool bInside;
    };
    // "nuevo/carpeta/a.glb" does not exist yet: a path still to be made is accepted as long as it
    // would lie inside.
    const FCase Cases[] = {
        {"sub/real.glb", true},
        {"adentro/real.glb", true},
        {"colganteDentro", true},
        // Out through the parent and back in again.
        {"arriba/Venue/sub/real.glb", true},
        {"nuevo/carpeta/a.glb", true},
        {"afuera/secreto.glb", false},
        {"absoluto/secreto.glb", false},
        // Writing through a dangling link would make the file it points to.
        {"colgante", false},
        {"bucle/a.glb", false},
        // A folder whose name only begins like the venue's is not inside it.
        {"vecino/x.glb", false},
        {"arriba/Fuera/secreto.glb", false},
    };
    for (const FCase& Case : Cases)
    {
        const std::string Joined = FPathConfinement::JoinInside(Venue, Case.Path);
        EXPECT_EQ(!Joined.empty(), Case.bInside) << Case.Path;
        if (Case.bInside)
        {
            // The result is the path as asked for, not the link's target: "adentro/real.glb" does
            // not turn into "sub/real.glb".
            EXPECT_EQ(Joined, Venue + "/" + Case.Path);
        }
    }

    // The folder itself may be reached through a link: both sides are compared where they really are.
    EXPECT_EQ(FPathConfinement::JoinInside(Temporal / "Enlace", "adentro/real.glb"), Temporal / "Enlace/adentro/real.glb");
    EXPECT_EQ(FPathConfinement::JoinInside(Temporal / "Enlace", "afuera/secreto.glb"), "");
}
