#pragma once
// Small text helpers over std::string (UTF-8): printf-style formatting,
// trimming, splitting and joining.

#include <string>
#include <string_view>
#include <vector>

// printf into a std::string.
std::string Printf(const char* Format, ...) __attribute__((format(printf, 1, 2)));

namespace StringUtil
{
    // Trims ASCII white space (space, tab, CR, LF, VT, FF).
    std::string_view Trim(std::string_view Text);
    // Splits at every occurrence of Delimiter; empty pieces are kept unless CullEmpty.
    std::vector<std::string> Split(std::string_view Text, std::string_view Delimiter, bool CullEmpty = false);
    std::string Join(const std::vector<std::string>& Pieces, std::string_view Separator);
    std::string ReplaceAll(std::string_view Text, std::string_view From, std::string_view To);
    bool StartsWith(std::string_view Text, std::string_view Prefix);
    bool EndsWith(std::string_view Text, std::string_view Suffix);
}
