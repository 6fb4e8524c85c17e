/*
 * Checks that new identifiers are valid and distinct, and that each listed text format survives a
 * round trip through ToString and Parse. Malformed text must be refused without touching the
 * output.
 */
#include "Core/Guid.h"

#include <gtest/gtest.h>
#include <set>

TEST(Guid, NewGuidsAreRandomAndValid)
{
    std::set<FGuid> Seen;
    for (int I = 0; I < 64; ++I)
    {
        const FGuid Guid = FGuid::NewGuid();
        EXPECT_TRUE(Guid.IsValid());
        // insert reports false in second for a duplicate, so a repeated value fails at once.
        EXPECT_TRUE(Seen.insert(Guid).second);
        const std::string Lower = Guid.ToString(EGuidFormats::DigitsLower);
        EXPECT_EQ(Lower.size(), 32u);
        EXPECT_EQ(Lower.find_first_not_of("0123456789abcdef"), std::string::npos) << Lower;
    }
    FGuid Guid = FGuid::NewGuid();
    Guid.Invalidate();
    EXPECT_FALSE(Guid.IsValid());
}

TEST(Guid, FormatsAndParses)
{
    // The last word has leading zeros, which must be kept. With hyphens, the second and third
    // words are each split in half: 4567-EF01 and 89AB-CDEF, the latter half joined to 00000A0B.
    const FGuid Guid(0x0123ABCD, 0x4567EF01, 0x89ABCDEF, 0x00000A0B);
    struct Case { EGuidFormats Format; const char* Text; };
    const Case Cases[] = {
        {EGuidFormats::Digits, "0123ABCD4567EF0189ABCDEF00000A0B"},
        {EGuidFormats::DigitsLower, "0123abcd4567ef0189abcdef00000a0b"},
        {EGuidFormats::DigitsWithHyphens, "0123ABCD-4567-EF01-89AB-CDEF00000A0B"},
        {EGuidFormats::DigitsWithHyphensLower, "0123abcd-4567-ef01-89ab-cdef00000a0b"},
        {EGuidFormats::DigitsWithHyphensInBraces, "{0123ABCD-4567-EF01-89AB-CDEF00000A0B}"},
    };
    for (const Case& C : Cases)
    {
        EXPECT_EQ(Guid.ToString(C.Format), C.Text);
        FGuid Parsed;
        EXPECT_TRUE(FGuid::Parse(C.Text, Parsed)) << C.Text;
        EXPECT_EQ(Parsed, Guid) << C.Text;
    }
    // These are an empty text, 31 digits, a non-hex digit, a wrong separator, and braces around
    // digits without hyphens.
    for (const char* Bad : {"", "0123ABCD4567EF0189ABCDEF00000A0", "0123ABCD4567EF0189ABCDEF00000A0G",
                            "0123ABCD+4567-EF01-89AB-CDEF00000A0B", "{0123ABCD4567EF0189ABCDEF00000A0B}"})
    {
        FGuid Parsed(1, 2, 3, 4);
        EXPECT_FALSE(FGuid::Parse(Bad, Parsed)) << Bad;
        EXPECT_EQ(Parsed, FGuid(1, 2, 3, 4));
    }
}
