/*
 * Loads argument lists into the static FCommandLine and reads them back as flags, single values,
 * repeated values and one joined line. A later Set replaces what an earlier one stored.
 */
#include "Core/CommandLine.h"

#include <gtest/gtest.h>

TEST(CommandLine, ReadsGnuStyleOptions)
{
    const char* Argv[] = {"Stravik", "--xml", "Sala A.xml", "--frames=10", "--exec", "strv.A 1", "--headless",
                          "--exec=strv.B", "--frames", "20", "--framesX", "3", "--venue"};
    FCommandLine::Set(static_cast<int>(std::size(Argv)), Argv);

    EXPECT_TRUE(FCommandLine::HasFlag("--headless"));
    EXPECT_TRUE(FCommandLine::HasFlag("--frames"));
    EXPECT_FALSE(FCommandLine::HasFlag("--window"));
    EXPECT_FALSE(FCommandLine::HasFlag("--HEADLESS"));
    EXPECT_FALSE(FCommandLine::HasFlag("Stravik")) << "the program is not an argument";

    EXPECT_EQ(FCommandLine::GetValue("--xml"), "Sala A.xml");
    EXPECT_EQ(FCommandLine::GetValue("--frames"), "20") << "the last occurrence wins";
    // Both "--frames=10" and "--frames 20" count, in order. "--framesX" does not, because the
    // whole name has to match.
    EXPECT_EQ(FCommandLine::GetValues("--frames"), (std::vector<std::string>{"10", "20"}));
    EXPECT_EQ(FCommandLine::GetValues("--exec"), (std::vector<std::string>{"strv.A 1", "strv.B"}));
    EXPECT_EQ(FCommandLine::GetValue("--window"), std::nullopt);
    EXPECT_TRUE(FCommandLine::HasFlag("--venue"));
    // It is the last argument, so no word follows that could be its value.
    EXPECT_EQ(FCommandLine::GetValue("--venue"), std::nullopt) << "a missing value is not an empty one";

    // Arguments with a space are quoted, so the joined line still shows where they begin and end.
    EXPECT_EQ(FCommandLine::Get(), "--xml \"Sala A.xml\" --frames=10 --exec \"strv.A 1\" --headless --exec=strv.B --frames 20 --framesX 3 --venue");

    FCommandLine::Set({"--screenshot="});
    EXPECT_EQ(FCommandLine::GetValue("--screenshot"), "");
    FCommandLine::Set(0, nullptr);
    EXPECT_TRUE(FCommandLine::GetArguments().empty());
}
