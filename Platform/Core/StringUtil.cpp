#include "Core/StringUtil.h"

#include <cstdarg>
#include <cstdio>

std::string Printf(const char* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    va_list Copy;
    va_copy(Copy, Args);
    const int Length = std::vsnprintf(nullptr, 0, Format, Copy);
    va_end(Copy);
    std::string Out;
    if (Length > 0)
    {
        Out.resize(static_cast<size_t>(Length));
        std::vsnprintf(Out.data(), Out.size() + 1, Format, Args);
    }
    va_end(Args);
    return Out;
}

namespace StringUtil
{
    std::string_view Trim(std::string_view Text)
    {
        // A plain test per byte: readers trim every number they read.
        const auto IsBlank = [](char C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n' || C == '\v' || C == '\f'; };
        size_t First = 0, End = Text.size();
        while (First < End && IsBlank(Text[First])) ++First;
        while (End > First && IsBlank(Text[End - 1])) --End;
        if (First == End) return {};
        return Text.substr(First, End - First);
    }

    std::vector<std::string> Split(std::string_view Text, std::string_view Delimiter, bool CullEmpty)
    {
        std::vector<std::string> Out;
        if (Delimiter.empty())
        {
            if (!Text.empty() || !CullEmpty) Out.emplace_back(Text);
            return Out;
        }
        size_t Start = 0;
        while (true)
        {
            const size_t At = Text.find(Delimiter, Start);
            const std::string_view Piece = Text.substr(Start, At == std::string_view::npos ? std::string_view::npos : At - Start);
            if (!Piece.empty() || !CullEmpty) Out.emplace_back(Piece);
            if (At == std::string_view::npos) break;
            Start = At + Delimiter.size();
        }
        return Out;
    }

    std::string Join(const std::vector<std::string>& Pieces, std::string_view Separator)
    {
        std::string Out;
        for (size_t I = 0; I < Pieces.size(); ++I)
        {
            if (I) Out += Separator;
            Out += Pieces[I];
        }
        return Out;
    }

    std::string ReplaceAll(std::string_view Text, std::string_view From, std::string_view To)
    {
        if (From.empty()) return std::string(Text);
        std::string Out;
        size_t Start = 0;
        for (size_t At; (At = Text.find(From, Start)) != std::string_view::npos; Start = At + From.size())
        {
            Out.append(Text.substr(Start, At - Start));
            Out.append(To);
        }
        Out.append(Text.substr(Start));
        return Out;
    }

    bool StartsWith(std::string_view Text, std::string_view Prefix)
    {
        return Text.substr(0, Prefix.size()) == Prefix;
    }

    bool EndsWith(std::string_view Text, std::string_view Suffix)
    {
        return Text.size() >= Suffix.size() && Text.substr(Text.size() - Suffix.size()) == Suffix;
    }
}
