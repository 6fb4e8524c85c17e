#include "Core/CommandLine.h"
#include "ProgramOptions.h"

#include <gtest/gtest.h>

TEST(ProgramOptions, ReadsEveryOption)
{
    FCommandLine::Set({"--headless", "--frames", "12", "--seconds=2.5", "--screenshot", "out/shot.png", "--exec", "stat fps", "--exec",
                       "strv.Luz3D 0.5", "--window", "1920x1080", "--xml", "preset.xml"});
    std::string Error;
    const std::optional<FProgramOptions> Options = FProgramOptions::FromCommandLine(Error);
    ASSERT_TRUE(Options) << Error;
    EXPECT_TRUE(Options->bHeadless);
    EXPECT_EQ(Options->Frames, 12);
    EXPECT_EQ(Options->Seconds, 2.5);
    EXPECT_EQ(Options->ScreenshotPath, "out/shot.png");
    EXPECT_EQ(Options->ExecCommands, (std::vector<std::string>{"stat fps", "strv.Luz3D 0.5"}));
    EXPECT_EQ(Options->WindowSize, FIntPoint(1920, 1080));
}

TEST(ProgramOptions, RefusesBadValuesWithAMessage)
{
    const std::vector<std::vector<std::string>> Cases = {
        {"--frames", "0"},           {"--frames", "ten"},      {"--frames"},        {"--seconds", "-1"},
        {"--seconds", "nan"},        {"--window", "1280"},     {"--window", "0x720"}, {"--window", "99999x10"},
        {"--window", "12x34x56"},    {"--screenshot"},
    };
    for (const std::vector<std::string>& Arguments : Cases)
    {
        SCOPED_TRACE(Arguments[0] + (Arguments.size() > 1 ? " " + Arguments[1] : ""));
        FCommandLine::Set(Arguments);
        std::string Error;
        EXPECT_FALSE(FProgramOptions::FromCommandLine(Error));
        EXPECT_NE(Error.find(Arguments[0]), std::string::npos);
    }
}
