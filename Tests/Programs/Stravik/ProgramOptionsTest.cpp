/*
 * Checks how the command line is turned into the program's options, without starting the program.
 * Each parsing case replaces the global command line with FCommandLine::Set and then calls
 * FromCommandLine, so the cases share that state and must set it before reading. A refused line
 * gives no options and a message, whose text the tests compare because the user sees it. The last
 * test holds the usage text against the table of options.
 */
#include "Core/CommandLine.h"
#include "ProgramOptions.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(ProgramOptions, ReadsEveryOption)
{
    // Both ways of giving a value are mixed here, "--frames 12" and "--seconds=2.5", and --exec
    // appears twice. The -ini entry must pass without being taken for an unknown option.
    FCommandLine::Set({"--headless", "--frames", "12", "--seconds=2.5", "--screenshot", "out/shot.png", "--exec", "stat fps", "--exec",
                       "strv.Luz3D 0.5", "--window", "1920x1080", "--xml", "preset.xml", "--library", "--library-venue", "3", "--share",
                       "-ini:Game:[/Script/Stravik.StravikLibreria]:UrlApi=http://127.0.0.1:8080/api"});
    std::string Error;
    const std::optional<FProgramOptions> Options = FProgramOptions::FromCommandLine(Error);
    ASSERT_TRUE(Options) << Error;
    EXPECT_TRUE(Options->bHeadless);
    EXPECT_EQ(Options->Frames, 12);
    EXPECT_EQ(Options->Seconds, 2.5);
    EXPECT_EQ(Options->ScreenshotPath, "out/shot.png");
    // A repeated --exec adds to the list, and the order of the command line is kept.
    EXPECT_EQ(Options->ExecCommands, (std::vector<std::string>{"stat fps", "strv.Luz3D 0.5"}));
    EXPECT_EQ(Options->WindowSize, FIntPoint(1920, 1080));
    EXPECT_TRUE(Options->bLibrary);
    EXPECT_TRUE(Options->bShare);
    EXPECT_FALSE(Options->Camera);
    EXPECT_EQ(Options->LibraryVenue, 3);
}

TEST(ProgramOptions, ACameraWithOrWithoutItsView)
{
    // A choice is a camera from 0 to 7 with an optional view after a colon: "5:1" is camera 5 with
    // view 1. A colon with nothing, text or a negative number after it refuses the whole choice,
    // and so does a number too large for 32 bits. The view has no upper limit at this point, as
    // "1:9" shows.
    const std::pair<const char*, std::optional<FCameraChoice>> Cases[] = {
        {"0", FCameraChoice{0, std::nullopt}}, {"7", FCameraChoice{7, std::nullopt}}, {"5:1", FCameraChoice{5, 1}},
        {"1:9", FCameraChoice{1, 9}},          {"8", std::nullopt},                   {"-1", std::nullopt},
        {"1:", std::nullopt},                  {"1:x", std::nullopt},                 {"1:-2", std::nullopt},
        {"x", std::nullopt},                   {"", std::nullopt},                    {"99999999999", std::nullopt},
    };
    for (const auto& [Text, Choice] : Cases)
    {
        FCommandLine::Set({"--camera", Text});
        std::string Error;
        const std::optional<FProgramOptions> Options = FProgramOptions::FromCommandLine(Error);
        // The same text goes through the parser alone and through the whole command line, and both
        // must agree.
        EXPECT_EQ(FProgramOptions::ParseCamera(Text), Choice) << Text;
        EXPECT_EQ(Options.has_value(), Choice.has_value()) << Text;
        if (Options) EXPECT_EQ(Options->Camera, Choice) << Text;
        else EXPECT_NE(Error.find("--camera needs a camera 0..7"), std::string::npos) << Error;
    }
}

TEST(ProgramOptions, RefusesBadValuesWithAMessage)
{
    // An option given alone stands for a value left out at the end of the line. The window cases
    // cover one number, a zero side, a side too large and a third number.
    const std::vector<std::vector<std::string>> Cases = {
        {"--frames", "0"},           {"--frames", "ten"},      {"--frames"},        {"--seconds", "-1"},
        {"--seconds", "nan"},        {"--window", "1280"},     {"--window", "0x720"}, {"--window", "99999x10"},
        {"--window", "12x34x56"},    {"--screenshot"},         {"--library-venue", "0"}, {"--library-venue", "tres"},
    };
    for (const std::vector<std::string>& Arguments : Cases)
    {
        SCOPED_TRACE(Arguments[0] + (Arguments.size() > 1 ? " " + Arguments[1] : ""));
        FCommandLine::Set(Arguments);
        std::string Error;
        EXPECT_FALSE(FProgramOptions::FromCommandLine(Error));
        // The message only has to name the option at fault; its exact wording is not held here.
        EXPECT_NE(Error.find(Arguments[0]), std::string::npos);
    }
}

TEST(ProgramOptions, HelpWinsAndEveryArgumentMustBeAKnownOption)
{
    // Options are expected only where bRead is true, and bHelp is compared only then. Otherwise
    // Named must be the entire message, not just a part of it.
    struct FCase
    {
        std::vector<std::string> Arguments;
        bool bRead;
        bool bHelp;
        // What the refusal names.
        std::string Named;
    };
    // Help wins even after a bad value and an unknown option. In the last case --exec takes
    // "--bogus" as its value, so it is not refused as an option.
    const FCase Cases[] = {
        {{"--help"}, true, true, ""},
        {{"--frames", "0", "--bogus", "--help"}, true, true, ""},
        {{"--bogus"}, false, false, "unknown option --bogus"},
        {{"--headless", "--framesx", "3"}, false, false, "unknown option --framesx"},
        {{"-h"}, false, false, "unknown option -h"},
        {{"--headless", "preset.xml"}, false, false, "unexpected argument \"preset.xml\""},
        {{"--xml"}, false, false, "--xml needs a value: --xml PRESET"},
        {{"-ini:Game:[S]K=V"}, false, false, "a setting for this run is -ini:Game:[Section]:Key=Value (or Engine, GameUserSettings), not -ini:Game:[S]K=V"},
        // A value may look like an option; "=" joins one to its option.
        {{"--exec", "--bogus", "--venue=a.json", "--save", "b.json", "--headless=1"}, true, false, ""},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::PrintToString(Case.Arguments));
        FCommandLine::Set(Case.Arguments);
        std::string Error;
        const std::optional<FProgramOptions> Options = FProgramOptions::FromCommandLine(Error);
        ASSERT_EQ(Options.has_value(), Case.bRead) << Error;
        if (Options) EXPECT_EQ(Options->bHelp, Case.bHelp);
        else EXPECT_EQ(Error, Case.Named);
    }
}

TEST(ProgramOptions, TheUsageGivesEveryOptionALineOfItsOwn)
{
    const std::string Usage = FProgramOptions::Usage();
    std::vector<std::string> Lines;
    // Only text closed by a line break becomes a line, so "a\nb\n" gives two lines and an
    // unfinished last line would be lost and fail the count below.
    for (size_t Start = 0, End; (End = Usage.find('\n', Start)) != std::string::npos; Start = End + 1) Lines.push_back(Usage.substr(Start, End - Start));
    const std::span<const FProgramOption> Options = FProgramOptions::All();
    // One heading plus one line for each option. It is an assertion because the loop below reads
    // Lines[I + 1].
    ASSERT_EQ(Lines.size(), Options.size() + 1);
    EXPECT_EQ(Lines[0], "Usage: Stravik [options]");
    for (size_t I = 0; I < Options.size(); ++I)
    {
        // The closing space makes the name match whole: without it the start for --library would
        // also fit the line of --library-venue.
        const std::string Start = std::string("  ") + Options[I].Name + (Options[I].Value ? std::string(" ") + Options[I].Value : "") + " ";
        EXPECT_EQ(Lines[I + 1].rfind(Start, 0), 0u) << Lines[I + 1];
        EXPECT_NE(Lines[I + 1].find(Options[I].Help), std::string::npos) << Lines[I + 1];
    }
    // This list is written by hand, so an option dropped from the table is noticed. A count of
    // exactly 1 also catches an option entered twice.
    for (const char* Name : {"--headless", "--window", "--frames", "--seconds", "--screenshot", "--exec", "--xml", "--venue", "--update-xml", "--save", "--camera", "--library",
                             "--library-venue", "--share", "--help"})
    {
        EXPECT_EQ(std::count_if(Options.begin(), Options.end(), [Name](const FProgramOption& Option) { return std::string(Option.Name) == Name; }), 1)
            << Name;
    }
}
