/*
 * Checks printf-style formatting, trimming, splitting, joining and replacing against fixed
 * results, then follows log messages through a sink that is added, used and removed.
 */
#include "Core/Logging.h"
#include "Core/StringUtil.h"

#include <gtest/gtest.h>

TEST(StringUtil, FormatsSplitsAndJoins)
{
    EXPECT_EQ(Printf("%s_%d", "Slice", 2), "Slice_2");
    // The 2000 characters must come back whole, so the result may not be cut to a fixed buffer.
    EXPECT_EQ(Printf("%s", std::string(2000, 'x').c_str()).size(), 2000u);
    EXPECT_EQ(StringUtil::Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(StringUtil::Split("a;;b", ";"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(StringUtil::Split("a;;b", ";", true), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(StringUtil::Join({"a", "b", "c"}, ", "), "a, b, c");
    // The replacement contains the search text, so the scan must go on after each inserted %25
    // rather than look at it again.
    EXPECT_EQ(StringUtil::ReplaceAll("a%b%", "%", "%25"), "a%25b%25");
}

TEST(StringUtil, TrimTakesAsciiBlanksFromBothEndsOnly)
{
    const struct
    {
        std::string_view Text;
        std::string_view Trimmed;
    } Cases[] = {
        {"", ""},
        {" \t\r\n\v\f", ""},
        {"x", "x"},
        {"\v12,5\f", "12,5"},
        {"  a \t b  ", "a \t b"},
        // Only ASCII blanks: a no-break space stays.
        {"\xC2\xA0" "1 ", "\xC2\xA0" "1"},
    };
    for (const auto& Case : Cases) EXPECT_EQ(StringUtil::Trim(Case.Text), Case.Trimmed) << "\"" << Case.Text << "\"";
}

TEST(Logging, SinksReceiveFormattedMessages)
{
    std::vector<std::string> Seen;
    const int Id = Log::AddSink([&](const FLogCategory& Category, ELogVerbosity Verbosity, const std::string& Text) {
        Seen.push_back(std::string(Category.Name) + "/" + Log::VerbosityName(Verbosity) + "/" + Text);
    });
    UE_LOG(LogCore, Warning, "value %d", 7);
    // Suppressed by its verbosity, so Seen gets no entry for it.
    UE_LOG(LogCore, VeryVerbose, "filtered");
    Log::RemoveSink(Id);
    UE_LOG(LogCore, Warning, "after removal");
    EXPECT_EQ(Seen, (std::vector<std::string>{"LogCore/Warning/value 7"}));
}
