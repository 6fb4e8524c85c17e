/*
 * Table-driven checks of how text becomes numbers and booleans. LexTryParseString is the strict
 * family: it accepts a text only as a whole, reports success as a bool and leaves the output
 * untouched on refusal. LexFromString reads a number at the start of the text, ignores what
 * follows and writes zero when there is none. Both clamp numbers that are too large to the limits
 * of the output type. The loops fill the output with a marker value before each call, so that a
 * value the call wrote can be told from one it left alone.
 */
#include "Core/Lex.h"

#include <cfloat>
#include <climits>
#include <gtest/gtest.h>
#include <optional>

TEST(Lex, IntegersAreStrictAndSaturate)
{
    // An empty Expected means the text must be refused.
    struct Case { const char* Text; std::optional<int64_t> Expected; };
    // Clamping counts as success: "2147483648" is one above INT32_MAX, so it gives INT32_MAX and
    // true. White space is accepted around the number but not inside it, so "  -7 " parses and "1
    // 2" does not.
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
        // No row expects 1234, so a refused text must leave exactly that. For "12abc" this also
        // shows that the 12 read before the failure is not stored.
        int32_t Value = 1234;
        const bool bParsed = LexTryParseString(Value, C.Text);
        EXPECT_EQ(bParsed, C.Expected.has_value()) << C.Text;
        EXPECT_EQ(Value, C.Expected.value_or(1234)) << C.Text;
    }
    // The first text is exactly INT64_MIN and must not be taken for an overflow; the second is one
    // above INT64_MAX and clamps.
    int64_t Wide = 0;
    EXPECT_TRUE(LexTryParseString(Wide, "-9223372036854775808"));
    EXPECT_EQ(Wide, INT64_MIN);
    EXPECT_TRUE(LexTryParseString(Wide, "9223372036854775808"));
    EXPECT_EQ(Wide, INT64_MAX);
}

TEST(Lex, FloatingPointIsStrictAndSaturates)
{
    struct Case { const char* Text; std::optional<double> Expected; };
    // Overflow gives the largest finite value, not infinity, and underflow gives 0.0; both count
    // as success. The two long rows get out of range through their digits rather than a large
    // exponent.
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
        // The marker differs from 0.0 because "1e-999" must really store a zero.
        double Value = -1.0;
        const bool bParsed = LexTryParseString(Value, C.Text);
        EXPECT_EQ(bParsed, C.Expected.has_value()) << C.Text;
        EXPECT_EQ(Value, C.Expected.value_or(-1.0)) << C.Text;
    }
    // 1e39 fits a double but is above FLT_MAX, about 3.4e38, so the float form has to clamp at its
    // own limit.
    float Single = 0.0f;
    EXPECT_TRUE(LexTryParseString(Single, "1e39"));
    EXPECT_EQ(Single, FLT_MAX);
    EXPECT_TRUE(LexTryParseString(Single, "-1e39"));
    EXPECT_EQ(Single, -FLT_MAX);
}

TEST(Lex, BooleansReadAsTheEngineDoes)
{
    struct Case { const char* Text; bool Expected; };
    // A whole number other than zero is true, even one too long for 64 bits. "1.5" is not a whole
    // number and reads as false, just like an unknown word or an empty text.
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

TEST(Lex, LeadingWholeNumbersAreReadAsTheCRuntimeDoesButSaturate)
{
    struct Case { const char* Text; int64_t Wide; int32_t Narrow; };
    // Reading skips white space, takes one sign and stops at the first character that is not a
    // digit: "1e3" gives 1 and "0x1A" gives 0. The sign must touch the digits, so "- 5" gives 0.
    const Case Cases[] = {
        {"42", 42, 42},
        {" \t\n-7x", -7, -7},
        {"+5 apples", 5, 5},
        {" 2 (vertical)", 2, 2},
        {"12.9", 12, 12},
        {"1e3", 1, 1},
        {"1577459312345", 1577459312345, INT32_MAX},
        {"42abc", 42, 42},
        {"2147483648", 2147483648, INT32_MAX},
        {"-2147483649", -2147483649, INT32_MIN},
        {"9223372036854775808", INT64_MAX, INT32_MAX},
        {"-9223372036854775808", INT64_MIN, INT32_MIN},
        {"1234567890123456789012345", INT64_MAX, INT32_MAX},
        {"-99999999999999999999", INT64_MIN, INT32_MIN},
        {"0x1A", 0, 0},
        {"horizontal", 0, 0},
        {"x42", 0, 0},
        {"- 5", 0, 0},
        {"--5", 0, 0},
        {"+", 0, 0},
        {"", 0, 0},
        {"\xC2\xA0" "5", 0, 0},  // a no-break space is not white space
    };
    for (const Case& C : Cases)
    {
        // A text without a leading number must overwrite the 99 with 0, whereas LexTryParseString
        // would leave it.
        int64_t Wide = 99;
        int32_t Narrow = 99;
        LexFromString(Wide, C.Text);
        LexFromString(Narrow, C.Text);
        EXPECT_EQ(Wide, C.Wide) << '"' << C.Text << '"';
        EXPECT_EQ(Narrow, C.Narrow) << '"' << C.Text << '"';
    }
}

TEST(Lex, LeadingDecimalsAreReadAsTheCRuntimeDoesButSaturate)
{
    struct Case { const char* Text; double Double; float Float; };
    // An exponent counts only when digits follow it: "1e+" stops after the 1, while "1E-2x" gives
    // 0.01. "1e39" is kept as a double and clamped as a float.
    const Case Cases[] = {
        {"2.5", 2.5, 2.5f},
        {"  -1.5e2 deg", -150.0, -150.0f},
        {"+.5", 0.5, 0.5f},
        {"5.", 5.0, 5.0f},
        {"5.e1", 50.0, 50.0f},
        {"12px", 12.0, 12.0f},
        {"1e", 1.0, 1.0f},
        {"1e+", 1.0, 1.0f},
        {"1E-2x", 0.01, 0.01f},
        {"2,5", 2.0, 2.0f},
        {"1.2.3", 1.2, 1.2f},
        {"0.1", 0.1, static_cast<float>(0.1)},
        {"1e39", 1e39, FLT_MAX},
        {"-1e39", -1e39, -FLT_MAX},
        {"1e999", DBL_MAX, FLT_MAX},
        {"-1e999", -DBL_MAX, -FLT_MAX},
        {"1e99999999999999999999", DBL_MAX, FLT_MAX},
        {"1e-999", 0.0, 0.0f},
        {"0x1p3", 0.0, 0.0f},
        {"inf", 0.0, 0.0f},
        {"-infinity", 0.0, 0.0f},
        {"nan", 0.0, 0.0f},
        {"NAN(1)", 0.0, 0.0f},
        {".", 0.0, 0.0f},
        {"-.e5", 0.0, 0.0f},
        {"e5", 0.0, 0.0f},
        {"", 0.0, 0.0f},
    };
    for (const Case& C : Cases)
    {
        // The marker is not zero, so the rows for "inf", "nan" and plain junk show that 0.0 is
        // written.
        double Double = 99.0;
        float Float = 99.0f;
        LexFromString(Double, C.Text);
        LexFromString(Float, C.Text);
        EXPECT_EQ(Double, C.Double) << '"' << C.Text << '"';
        EXPECT_EQ(Float, C.Float) << '"' << C.Text << '"';
    }
}
