#pragma once
// UTF-8 to code points and back. Bytes that are not UTF-8 decode to U+FFFD,
// so text from anywhere can be measured and edited without failing.

#include <string>
#include <string_view>

namespace Utf8
{
    std::u32string Decode(std::string_view Text);
    std::string Encode(std::u32string_view Text);
    std::string Encode(char32_t Character);
}
