#include "Core/CaseBlind.h"

#include "Core/Utf8.h"

#include <algorithm>
#include <cstring>

namespace
{
    // Decodes one code point at Pos and advances Pos; an invalid byte yields
    // a code point of its own above the Unicode range, so it never equals a
    // real letter and every character keeps its encoded length, which folding
    // preserves too.
    char32_t Next(std::string_view Text, size_t& Pos)
    {
        const size_t At = Pos;
        char32_t Code;
        return Utf8::DecodeNext(Text, Pos, Code) ? Code : 0x110000u + static_cast<unsigned char>(Text[At]);
    }

    char32_t FoldCode(char32_t C)
    {
        if (C >= 'A' && C <= 'Z') return C + 32;
        if ((C >= 0xC0 && C <= 0xDE) && C != 0xD7) return C + 32;
        if (C >= 0x100 && C <= 0x137 && (C % 2) == 0) return C + 1;
        if (C >= 0x139 && C <= 0x148 && (C % 2) == 1) return C + 1;
        if (C >= 0x14A && C <= 0x177 && (C % 2) == 0) return C + 1;
        if (C == 0x178) return 0xFF;
        if (C >= 0x179 && C <= 0x17E && (C % 2) == 1) return C + 1;
        return C;
    }

    // The folded code point at Pos, advancing Pos; ASCII without decoding.
    char32_t NextFolded(std::string_view Text, size_t& Pos)
    {
        const unsigned char Byte = static_cast<unsigned char>(Text[Pos]);
        if (Byte < 0x80)
        {
            ++Pos;
            return (Byte >= 'A' && Byte <= 'Z') ? Byte + 32 : Byte;
        }
        return FoldCode(Next(Text, Pos));
    }

    void Append(std::string& Out, char32_t C)
    {
        if (C >= 0x110000u) Out += static_cast<char>(C - 0x110000u);
        else Utf8::Append(Out, C);
    }

    bool IsPlainAscii(std::string_view Text)
    {
        return std::all_of(Text.begin(), Text.end(), [](char C) { return static_cast<unsigned char>(C) < 0x80; });
    }
}

namespace CaseBlind
{
    std::string Fold(std::string_view Text)
    {
        std::string Out;
        Out.reserve(Text.size());
        for (size_t Pos = 0; Pos < Text.size();)
        {
            Append(Out, FoldCode(Next(Text, Pos)));
        }
        return Out;
    }

    int Compare(std::string_view A, std::string_view B)
    {
        // Bytes alike fold alike: skip them eight at a time (names often share
        // a long beginning), then go back to the start of a character.
        size_t Same = 0;
        const size_t Common = std::min(A.size(), B.size());
        while (Same + 8 <= Common && std::memcmp(A.data() + Same, B.data() + Same, 8) == 0) Same += 8;
        const auto Inside = [](std::string_view Text, size_t At) { return At < Text.size() && (static_cast<unsigned char>(Text[At]) & 0xC0) == 0x80; };
        while (Same > 0 && (Inside(A, Same) || Inside(B, Same))) --Same;
        size_t I = Same, J = Same;
        while (I < A.size() && J < B.size())
        {
            // Keys are mostly ASCII: pairs of ASCII bytes without decoding or calls.
            const unsigned char BA = static_cast<unsigned char>(A[I]);
            const unsigned char BB = static_cast<unsigned char>(B[J]);
            if ((BA | BB) < 0x80)
            {
                const unsigned char FA = Ascii::Fold(A[I]);
                const unsigned char FB = Ascii::Fold(B[J]);
                if (FA != FB) return FA < FB ? -1 : 1;
                ++I, ++J;
                continue;
            }
            const char32_t CA = NextFolded(A, I);
            const char32_t CB = NextFolded(B, J);
            if (CA != CB) return CA < CB ? -1 : 1;
        }
        if (I < A.size()) return 1;
        if (J < B.size()) return -1;
        return 0;
    }

    bool StartsWith(std::string_view Text, std::string_view Prefix)
    {
        size_t I = 0, J = 0;
        while (J < Prefix.size())
        {
            if (I >= Text.size()) return false;
            if (NextFolded(Text, I) != NextFolded(Prefix, J)) return false;
        }
        return true;
    }

    bool EndsWith(std::string_view Text, std::string_view Suffix)
    {
        if (IsPlainAscii(Suffix))
        {
            return Suffix.size() <= Text.size() && Equals(Text.substr(Text.size() - Suffix.size()), Suffix);
        }
        const std::string FT = Fold(Text), FS = Fold(Suffix);
        return FS.size() <= FT.size() && FT.compare(FT.size() - FS.size(), FS.size(), FS) == 0;
    }

    size_t Find(std::string_view Text, std::string_view Needle, size_t From)
    {
        if (From > Text.size()) return std::string_view::npos;
        if (Needle.empty()) return From;
        for (size_t Pos = From; Pos < Text.size(); ++Pos)
        {
            // Only start at code point boundaries.
            if ((static_cast<unsigned char>(Text[Pos]) & 0xC0) == 0x80) continue;
            if (StartsWith(Text.substr(Pos), Needle)) return Pos;
        }
        return std::string_view::npos;
    }

    size_t Hash(std::string_view Text)
    {
        // FNV-1a over the folded code points.
        size_t H = 1469598103934665603ull;
        for (size_t Pos = 0; Pos < Text.size();)
        {
            const char32_t C = NextFolded(Text, Pos);
            H ^= C;
            H *= 1099511628211ull;
        }
        return H;
    }
}

namespace CaseBlind::Ascii
{
    int Compare(std::string_view A, std::string_view B)
    {
        const size_t Common = std::min(A.size(), B.size());
        for (size_t I = 0; I < Common; ++I)
        {
            const unsigned char CA = Fold(A[I]);
            const unsigned char CB = Fold(B[I]);
            if (CA != CB) return CA < CB ? -1 : 1;
        }
        if (A.size() == B.size()) return 0;
        return A.size() < B.size() ? -1 : 1;
    }

    size_t Hash(std::string_view Text)
    {
        // FNV-1a over the folded bytes.
        size_t H = 1469598103934665603ull;
        for (char C : Text)
        {
            H ^= Fold(C);
            H *= 1099511628211ull;
        }
        return H;
    }
}
