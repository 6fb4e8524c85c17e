/*
 * Covers path handling in two parts. Most tests are pure text work: splitting, joining, collapsing
 * dots, comparing folders and cleaning names, with Windows separators and roots understood on
 * Linux too. The last test covers the project's folders, which depend on process-wide overrides
 * and on XDG_DATA_HOME, so it has to put both back for whatever runs after it.
 */
#include "Core/Paths.h"

#include "TestFiles/TempDir.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

TEST(Paths, SplitsNamesAndExtensions)
{
    struct Case { const char* Path; const char* Extension; const char* Clean; const char* Base; const char* Folder; };
    // The extension starts at the last dot of the last part: "model.tar.gz" gives "gz" and leaves
    // "model.tar", while the dot in "dir.v2/file" belongs to the folder. A final dot gives an
    // empty extension and is still dropped from the base name. The folder of "/top" is "/", not an
    // empty text.
    const Case Cases[] = {
        {"a/b/model.tar.gz", "gz", "model.tar.gz", "model.tar", "a/b"},
        {"C:\\Venues\\Sala.json", "json", "Sala.json", "Sala", "C:\\Venues"},
        {"dir.v2/file", "", "file", "file", "dir.v2"},
        {"/top", "", "top", "top", "/"},
        {"name.", "", "name.", "name", ""},
        {"", "", "", "", ""},
    };
    for (const Case& C : Cases)
    {
        EXPECT_EQ(FPaths::GetExtension(C.Path), C.Extension) << C.Path;
        EXPECT_EQ(FPaths::GetCleanFilename(C.Path), C.Clean) << C.Path;
        EXPECT_EQ(FPaths::GetBaseFilename(C.Path), C.Base) << C.Path;
        EXPECT_EQ(FPaths::GetPath(C.Path), C.Folder) << C.Path;
    }
    // The flag keeps the dot, and the letter case stays as written.
    EXPECT_EQ(FPaths::GetExtension("x/a.JSON", true), ".JSON");
    // False keeps the folder in front of the name.
    EXPECT_EQ(FPaths::GetBaseFilename("x/a.json", false), "x/a");

    EXPECT_EQ(FPaths::ChangeExtension("a/b.xml", "json"), "a/b.json");
    EXPECT_EQ(FPaths::ChangeExtension("a/b.xml", ".json"), "a/b.json");
    // ChangeExtension only replaces: a name without an extension stays as it is, even if its
    // folder has a dot. SetExtension adds one instead.
    EXPECT_EQ(FPaths::ChangeExtension("a/b", "json"), "a/b");
    EXPECT_EQ(FPaths::ChangeExtension("a.d/b", "json"), "a.d/b");
    EXPECT_EQ(FPaths::ChangeExtension("a/b.xml", ""), "a/b");
    EXPECT_EQ(FPaths::SetExtension("a/b", "json"), "a/b.json");
    // Only the last extension is replaced, so the earlier ".strv" stays.
    EXPECT_EQ(FPaths::SetExtension("a/b.strv.tmp", "strv"), "a/b.strv.strv");
}

TEST(Paths, CombinesAndNormalises)
{
    EXPECT_EQ(FPaths::Combine("a", "b", "c.txt"), "a/b/c.txt");
    // Slashes on both sides of a join become one, and an empty part adds none.
    EXPECT_EQ(FPaths::Combine("a/", "/b"), "a/b");
    EXPECT_EQ(FPaths::Combine("", "b"), "b");
    EXPECT_EQ(FPaths::Combine("a", ""), "a");
    EXPECT_EQ(FPaths::Combine(std::string("/saved/"), "Libreria/bajado.strv"), "/saved/Libreria/bajado.strv");

    std::string Path = "C:\\Users\\x\\";
    FPaths::NormalizeFilename(Path);
    EXPECT_EQ(Path, "C:/Users/x/");
    FPaths::NormalizeDirectoryName(Path);
    EXPECT_EQ(Path, "C:/Users/x");
    // A root keeps its slash: without it "/" would be empty and "C:/" would no longer be a root
    // folder.
    for (const char* Root : {"/", "C:/"})
    {
        std::string Kept = Root;
        FPaths::NormalizeDirectoryName(Kept);
        EXPECT_EQ(Kept, Root);
    }
}

TEST(Paths, CollapsesRelativeDirectories)
{
    struct Case { const char* In; std::optional<const char*> Out; };
    // Each ".." removes the part before it and fails when none is left: in "a/../../b" the first
    // removes "a" and the second has nothing to remove. An empty result, as from "a/..", is still
    // a success. A final slash is kept.
    const Case Cases[] = {
        {"a/./b/../c", "a/c"},
        {"/a/b/../../c/", "/c/"},
        {"a//b", "a/b"},
        {"./a", "a"},
        {"a/..", ""},
        {"../a", std::nullopt},
        {"a/../../b", std::nullopt},
        {"/..", std::nullopt},
        {"C:/x/../y", "C:/y"},
    };
    for (const Case& C : Cases)
    {
        std::string Path = C.In;
        EXPECT_EQ(FPaths::CollapseRelativeDirectories(Path), C.Out.has_value()) << C.In;
        // On failure the text must be unchanged, not half collapsed.
        EXPECT_EQ(Path, C.Out.value_or(C.In)) << C.In;
    }
    EXPECT_EQ(FPaths::ConvertRelativePathToFull("/base", "x/../y"), "/base/y");
    EXPECT_EQ(FPaths::ConvertRelativePathToFull("/base", "/abs/./z"), "/abs/z");
    // Climbing above the root stops there, unlike CollapseRelativeDirectories, which refuses
    // "/..".
    EXPECT_EQ(FPaths::ConvertRelativePathToFull("/base", "../../../etc"), "/etc");
    char Cwd[4096];
    ASSERT_TRUE(getcwd(Cwd, sizeof(Cwd)));
    // Without a base, the working directory is used.
    EXPECT_EQ(FPaths::ConvertRelativePathToFull("rel"), FPaths::Combine(Cwd, "rel"));
    EXPECT_TRUE(FPaths::IsRelative("a/b"));
    EXPECT_FALSE(FPaths::IsRelative("/a"));
    EXPECT_FALSE(FPaths::IsRelative("C:\\a"));
    EXPECT_FALSE(FPaths::IsRelative("\\\\server\\share"));
}

TEST(Paths, KeepsOutsideInputInsideItsFolder)
{
    struct Case { const char* Path; const char* Folder; bool bInside; };
    // Folders are compared by whole parts, so "/tmp/ab" is not under "/tmp/a", and dots are
    // collapsed first. "/tmp/a/x/../../a/y" leaves the folder and comes back, which is fine.
    // Backslashes separate parts here too, so "/tmp/a\..\b" is really "/tmp/b". A folder counts as
    // inside itself.
    const Case Cases[] = {
        {"/tmp/a/b.json", "/tmp/a", true},
        {"/tmp/a/b.json", "/tmp/a/", true},
        {"/tmp/a", "/tmp/a", true},
        {"/tmp/ab/c", "/tmp/a", false},
        {"/tmp/a/../ab/c", "/tmp/a", false},
        {"/tmp/a/x/../../a/y", "/tmp/a", true},
        {"/tmp/a/../../../../etc/passwd", "/tmp/a", false},
        {"/tmp/a\\..\\b", "/tmp/a", false},
        {"/tmp/a/./b", "/tmp/a/.", true},
        {"/etc", "/", true},
    };
    for (const Case& C : Cases)
    {
        EXPECT_EQ(FPaths::IsUnderDirectory(C.Path, C.Folder), C.bInside) << C.Path << " in " << C.Folder;
    }
}

TEST(Paths, MakesValidFileNamesAndSpotsDrives)
{
    EXPECT_EQ(FPaths::MakeValidFileName("a/b\\c:d*e?f\"g<h>i|j\nk"), "a_b_c_d_e_f_g_h_i_j_k");
    EXPECT_EQ(FPaths::MakeValidFileName("Sala Ñandú.json"), "Sala Ñandú.json");
    // Dots are normally allowed, but this name would mean the parent folder.
    EXPECT_EQ(FPaths::MakeValidFileName(".."), "__");
    EXPECT_EQ(FPaths::MakeValidFileName("x", '-'), "x");

    struct Case { const char* Path; bool bDrive; bool bWindowsRoot; };
    // A drive is a letter and a colon with at most one separator. "C:file" has no separator after
    // the colon and so is not rooted, and "1:/" does not start with a letter.
    const Case Cases[] = {
        {"C:", true, true}, {"c:/", true, true}, {"D:\\", true, true}, {"C:\\Users\\x", false, true},
        {"\\\\server\\share", false, true}, {"C:file", false, false}, {"/C:", false, false}, {"1:/", false, false},
    };
    for (const Case& C : Cases)
    {
        EXPECT_EQ(FPaths::IsDrive(C.Path), C.bDrive) << C.Path;
        EXPECT_EQ(FPaths::HasWindowsRoot(C.Path), C.bWindowsRoot) << C.Path;
    }
}

TEST(Paths, FoldersFollowOverridesAndXdg)
{
    FTempDir Temp;
    FPaths::SetProjectDir(Temp / "Project");
    FPaths::SetSavedDir(Temp / "Saved");
    // The folders come back with a final slash although the overrides were given without one.
    EXPECT_EQ(FPaths::ProjectDir(), Temp / "Project/");
    EXPECT_EQ(FPaths::ProjectConfigDir(), Temp / "Project/Config/");
    EXPECT_EQ(FPaths::ProjectContentDir(), Temp / "Project/Content/");
    EXPECT_EQ(FPaths::ProjectSavedDir(), Temp / "Saved/");
    EXPECT_EQ(FPaths::ProjectLogDir(), Temp / "Saved/Logs/");
    EXPECT_EQ(FPaths::GeneratedConfigDir(), Temp / "Saved/Config/");

    const char* OldXdg = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer that getenv returned; afterwards OldXdg
    // only tells whether the variable was set.
    const std::string SavedXdg = OldXdg ? OldXdg : "";
    // An empty override removes it, so the lookup goes on to XDG_DATA_HOME.
    FPaths::SetSavedDir("");
    setenv("XDG_DATA_HOME", (Temp / "data").c_str(), 1);
    EXPECT_EQ(FPaths::ProjectSavedDir(), Temp / "data/Stravik/Saved/");
    // The XDG rules accept only absolute paths, so this value is passed over for the default under
    // the home folder.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_NE(FPaths::ProjectSavedDir().find("/.local/share/Stravik/Saved/"), std::string::npos);
    if (OldXdg) setenv("XDG_DATA_HOME", SavedXdg.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");

    // With the override gone, the root has to be found without it and must really exist.
    FPaths::SetProjectDir("");
    const std::string Root = FPaths::RootDir();
    EXPECT_EQ(Root.back(), '/');
    EXPECT_TRUE(FPaths::DirectoryExists(Root));
}
