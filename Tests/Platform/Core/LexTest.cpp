#include "Core/Lex.h"

#include <cfloat>
#include <climits>
#include <gtest/gtest.h>
#include <optional>

TEST(Lex, IntegersAreStrictAndSaturate)
{
    struct Case { const char* Text; std::optional<int64_t> Expected; };
    const Case Cases[] = {
        {"42", 42},
        {"  -7 ", -7},
        {"+5", 5},
        {"2147483648", INT32_MAX},
        {"-2147483649", INT32_MIN},
        {"99999999999999999999999999", INT32_MAX},
        {"-99999999999999999999999999", INT32_MIN},
        {"12abc", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"0x10", std::nullopt},
        {"1.5", std::nullopt},
        {"1 2", std::nullopt},
    };
    for (const Case& C : Cases)
    {
        int32_t Value = 1234;
        const bool bParsed = LexTryParseString(Value, C.Text);
        EXPECT_EQ(bParsed, C.Expected.has_value()) << C.Text;
        EXPECT_EQ(Value, C.Expected.value_or(1234)) << C.Text;
    }
    int64_t Wide = 0;
    EXPECT_TRUE(LexTryParseString(Wide, "-9223372036854775808"));
    EXPECT_EQ(Wide, INT64_MIN);
    EXPECT_TRUE(LexTryParseString(Wide, "9223372036854775808"));
    EXPECT_EQ(Wide, INT64_MAX);
}

TEST(Lex, FloatingPointIsStrictAndSaturates)
{
    struct Case { const char* Text; std::optional<double> Expected; };
    const Case Cases[] = {
        {"1.5", 1.5},
        {" -2e3 ", -2000.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"+0.25E+1", 2.5},
        {"1e999", DBL_MAX},
        {"-1e999", -DBL_MAX},
        {"1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000", DBL_MAX},
        {"1e-999", 0.0},
        {"0.000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001e-20", 0.0},
        {"1e99999999999999999999", DBL_MAX},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x1p3", std::nullopt},
        {"1e", std::nullopt},
        {".", std::nullopt},
        {"e5", std::nullopt},
        {"1,5", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& C : Cases)
    {
        double Value = -1.0;
        const bool bParsed = LexTryParseString(Value, C.Text);
        EXPECT_EQ(bParsed, C.Expected.has_value()) << C.Text;
        EXPECT_EQ(Value, C.Expected.value_or(-1.0)) << C.Text;
    }
    float Single = 0.0f;
    EXPECT_TRUE(LexTryParseString(Single, "1e39"));
    EXPECT_EQ(Single, FLT_MAX);
    EXPECT_TRUE(LexTryParseString(Single, "-1e39"));
    EXPECT_EQ(Single, -FLT_MAX);
}

TEST(Lex, BooleansReadAsTheEngineDoes)
{
    struct Case { const char* Text; bool Expected; };
    const Case Cases[] = {
        {"True", true}, {"true", true}, {"1", true}, {"yes", true}, {"YES", true}, {"on", true},
        {"2", true}, {"-1", true}, {"99999999999999999999999", true},
        {"False", false}, {"0", false}, {"no", false}, {"Off", false}, {"abc", false}, {"", false}, {"1.5", false},
    };
    for (const Case& C : Cases)
    {
        EXPECT_EQ(LexToBool(C.Text), C.Expected) << C.Text;
    }
}
