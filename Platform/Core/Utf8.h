#pragma once
// UTF-8: the one decoder and encoder. A valid sequence is the shortest form of
// a code point up to U+10FFFF that is not a surrogate; anything else counts
// as one invalid byte. Decode turns invalid bytes into U+FFFD, so text from
// anywhere can be measured and edited without failing.

#include <cstddef>
#include <string>
#include <string_view>

namespace Utf8
{
    inline constexpr char32_t Replacement = U'\uFFFD';

    // The length of the valid sequence at Pos, 0 when the byte there starts none.
    size_t SequenceLength(std::string_view Text, size_t Pos);
    // Decodes the code point at Pos and moves past it; false (moving one byte) when invalid.
    bool DecodeNext(std::string_view Text, size_t& Pos, char32_t& Out);
    bool IsValid(std::string_view Text);
    // The first Count code points (an invalid byte counts as one); a sequence is never cut.
    std::string_view Left(std::string_view Text, size_t Count);

    std::u32string Decode(std::string_view Text);
    // Code points that are not text (surrogates, past U+10FFFF) are written as U+FFFD.
    void Append(std::string& Out, char32_t Character);
    std::string Encode(char32_t Character);
    std::string Encode(std::u32string_view Text);
}
