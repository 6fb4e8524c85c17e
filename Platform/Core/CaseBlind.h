#pragma once
// Case-blind text: the one place where letter case is ignored.
//
//   if (CaseBlind::Equals(Name, "Pantalla_1")) ...          // "PANTALLA_1" too
//   TAsciiCaseBlindHashMap<int> Keys;                     // for formats that fold A-Z only
//
// Text is UTF-8. Letters fold to lower case for ASCII, Latin-1 and Latin
// Extended-A (so "Ñandú" matches "ÑANDÚ"); every other code point compares as
// it is. Invalid UTF-8 bytes (overlong forms included) compare as single bytes.
// CaseBlind::Ascii folds the ASCII letters A-Z only, for the names a format
// defines that way ("Ñandú" and "ÑANDÚ" differ there); every other byte
// compares as it is.

#include "Core/FlatTextMap.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace CaseBlind
{
    // The folded (lower-case) form of a text.
    std::string Fold(std::string_view Text);

    int Compare(std::string_view A, std::string_view B);
    // Folding keeps every character's encoded length, so texts of other byte
    // lengths are never equal.
    inline bool Equals(std::string_view A, std::string_view B);
    bool StartsWith(std::string_view Text, std::string_view Prefix);
    bool EndsWith(std::string_view Text, std::string_view Suffix);
    // Byte offset of the first case-blind occurrence of Needle, or npos.
    size_t Find(std::string_view Text, std::string_view Needle, size_t From = 0);
    inline bool Contains(std::string_view Text, std::string_view Needle)
    {
        return Find(Text, Needle) != std::string_view::npos;
    }
    size_t Hash(std::string_view Text);
    // A summary that texts equal ignoring case share: the length and the
    // folded first and last bytes (every non-ASCII byte alike). Constant time,
    // for a quick test before Equals in a linear search.
    inline uint32_t Summary(std::string_view Text)
    {
        if (Text.empty()) return 0;
        const auto Byte = [](char C) -> uint32_t {
            const unsigned char B = static_cast<unsigned char>(C);
            return B >= 0x80 ? 0x80 : (B >= 'A' && B <= 'Z') ? B + 32u : B;
        };
        return static_cast<uint32_t>(Text.size()) << 16 | Byte(Text.front()) << 8 | Byte(Text.back());
    }

    namespace Ascii
    {
        inline unsigned char Fold(char C)
        {
            const unsigned char Byte = static_cast<unsigned char>(C);
            return (Byte >= 'A' && Byte <= 'Z') ? Byte + 32 : Byte;
        }
        int Compare(std::string_view A, std::string_view B);
        // Inline: readers test element and attribute names against many constants.
        inline bool Equals(std::string_view A, std::string_view B)
        {
            if (A.size() != B.size()) return false;
            for (size_t I = 0; I < A.size(); ++I)
            {
                if (Fold(A[I]) != Fold(B[I])) return false;
            }
            return true;
        }
        size_t Hash(std::string_view Text);
    }

    // Pairs of ASCII bytes are compared inline; from the first other byte on
    // (a character's start in both) Compare decides.
    inline bool Equals(std::string_view A, std::string_view B)
    {
        if (A.size() != B.size()) return false;
        for (size_t I = 0; I < A.size(); ++I)
        {
            if ((static_cast<unsigned char>(A[I]) | static_cast<unsigned char>(B[I])) >= 0x80) return Compare(A.substr(I), B.substr(I)) == 0;
            if (Ascii::Fold(A[I]) != Ascii::Fold(B[I])) return false;
        }
        return true;
    }

    // Transparent ordering, equality and hash of one folding, for containers.
    template <auto CompareText, auto EqualText, auto HashText>
    struct TKeys
    {
        struct FLess
        {
            using is_transparent = void;
            bool operator()(std::string_view A, std::string_view B) const { return CompareText(A, B) < 0; }
        };
        struct FEqual
        {
            using is_transparent = void;
            bool operator()(std::string_view A, std::string_view B) const { return EqualText(A, B); }
        };
        struct FHash
        {
            using is_transparent = void;
            size_t operator()(std::string_view Text) const { return HashText(Text); }
        };
    };

    using FLess = TKeys<Compare, Equals, Hash>::FLess;
    using FEqual = TKeys<Compare, Equals, Hash>::FEqual;
    using FHash = TKeys<Compare, Equals, Hash>::FHash;

    namespace Ascii
    {
        using FLess = TKeys<Compare, Equals, Hash>::FLess;
        using FEqual = TKeys<Compare, Equals, Hash>::FEqual;
        using FHash = TKeys<Compare, Equals, Hash>::FHash;
    }
}

// Maps and sets keyed by text that ignore letter case (slice names, keys).
template <class V>
using TCaseBlindMap = std::map<std::string, V, CaseBlind::FLess>;
template <class V>
using TCaseBlindHashMap = std::unordered_map<std::string, V, CaseBlind::FHash, CaseBlind::FEqual>;
using FCaseBlindSet = std::set<std::string, CaseBlind::FLess>;
// For large tables filled once (see FlatTextMap.h).
template <class V>
using TCaseBlindFlatMap = TFlatTextMap<V, CaseBlind::FHash, CaseBlind::FEqual>;
template <class V>
using TAsciiCaseBlindHashMap = std::unordered_map<std::string, V, CaseBlind::Ascii::FHash, CaseBlind::Ascii::FEqual>;
