/*
 * Checks validation, decoding, encoding and prefix cutting of UTF-8 with well-formed and malformed
 * byte sequences.
 */
#include "Core/Utf8.h"

#include <gtest/gtest.h>

TEST(Utf8, OnlyShortestFormsOfRealCodePointsAreValid)
{
    struct Case { const char* Text; bool bValid; };
    // The bytes 0xC1 0x81 carry the bits 00001 and 000001, which make 0x41, a value that fits one
    // byte; such needlessly long forms are refused.
    const Case Cases[] = {
        {"plain", true},
        {"\xC3\xB1", true},             // ñ
        {"\xF0\x9F\x8E\xA4", true},     // U+1F3A4
        {"\xC1\x81", false},            // overlong "A"
        {"\xE0\x80\xAF", false},        // overlong "/"
        {"\xED\xA0\x80", false},        // a surrogate
        {"\xF4\x90\x80\x80", false},    // past U+10FFFF
        {"\xC3", false},                // truncated
        {"\x80", false},                // a lone continuation byte
    };
    for (const Case& C : Cases) EXPECT_EQ(Utf8::IsValid(C.Text), C.bValid) << C.Text;
}

TEST(Utf8, InvalidBytesDecodeAsReplacementsAndRoundTrip)
{
    // Each bad byte gives its own replacement, so two bytes become two. The literal is split
    // before b because the hex escape would take it as another digit.
    EXPECT_EQ(Utf8::Decode("a\xC1\x81" "b"), (std::u32string{U'a', Utf8::Replacement, Utf8::Replacement, U'b'}));
    const std::string Text = "Ñandú \xF0\x9F\x8E\xA4";
    EXPECT_EQ(Utf8::Encode(Utf8::Decode(Text)), Text);
    // A surrogate and a value past U+10FFFF cannot be encoded, so both turn into U+FFFD, whose
    // bytes are EF BF BD.
    EXPECT_EQ(Utf8::Encode(char32_t(0xD800)), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf8::Encode(char32_t(0x110000)), "\xEF\xBF\xBD");
}

TEST(Utf8, LeftCountsCodePointsAndNeverCutsASequence)
{
    struct Case { const char* Text; size_t Count; const char* Left; };
    const Case Cases[] = {
        {"abc", 2, "ab"},
        {"\xC3\xB1" "and\xC3\xBA", 2, "\xC3\xB1" "a"},
        {"\xF0\x9F\x8E\xA4x", 1, "\xF0\x9F\x8E\xA4"},
        {"a\x80" "b", 2, "a\x80"},              // an invalid byte counts as one
        {"ab", 5, "ab"},
        {"ab", 0, ""},
    };
    for (const Case& C : Cases) EXPECT_EQ(Utf8::Left(C.Text, C.Count), C.Left) << C.Text << " " << C.Count;
}
