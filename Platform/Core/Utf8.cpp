/*
 * Checks, decodes and encodes UTF-8. SequenceLength holds the validity rules and the reading
 * functions step by its answer; Left and DecodeNext take one byte where it returns 0, so they
 * advance on bad input too. Both encoders go through Append, which replaces what cannot be
 * encoded.
 */
#include "Core/Utf8.h"

namespace Utf8
{
    size_t SequenceLength(std::string_view Text, size_t Pos)
    {
        if (Pos >= Text.size()) return 0;
        const auto Byte = [&](size_t I) { return static_cast<unsigned char>(Text[I]); };
        const unsigned char Lead = Byte(Pos);
        if (Lead < 0x80) return 1;
        size_t Length = 0;
        char32_t Code = 0, Least = 0;
        // The lead byte's high bits give the length and its low bits start the code. Least is the
        // smallest code that needs this length, so that longer forms than necessary can be refused
        // below.
        if ((Lead & 0xE0) == 0xC0) { Length = 2; Code = Lead & 0x1F; Least = 0x80; }
        else if ((Lead & 0xF0) == 0xE0) { Length = 3; Code = Lead & 0x0F; Least = 0x800; }
        else if ((Lead & 0xF8) == 0xF0) { Length = 4; Code = Lead & 0x07; Least = 0x10000; }
        else return 0;
        if (Pos + Length > Text.size()) return 0;
        for (size_t I = 1; I < Length; ++I)
        {
            const unsigned char Next = Byte(Pos + I);
            if ((Next & 0xC0) != 0x80) return 0;
            Code = (Code << 6) | (Next & 0x3F);
        }
        // E2 82 AC builds up 0x2, 0x82, then 0x20AC, which is at least 0x800 and passes. C0 80
        // gives 0, below 0x80, and is refused.
        if (Code < Least || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF)) return 0;
        return Length;
    }

    std::string_view Left(std::string_view Text, size_t Count)
    {
        size_t Pos = 0;
        for (size_t Taken = 0; Taken < Count && Pos < Text.size(); ++Taken)
        {
            const size_t Length = SequenceLength(Text, Pos);
            Pos += Length == 0 ? 1 : Length;
        }
        // A view into Text, valid only as long as Text's storage. A Count past the end gives the
        // whole text.
        return Text.substr(0, Pos);
    }

    bool DecodeNext(std::string_view Text, size_t& Pos, char32_t& Out)
    {
        const size_t Length = SequenceLength(Text, Pos);
        if (Length == 0)
        {
            ++Pos;
            return false;
        }
        const auto Byte = [&](size_t I) { return static_cast<unsigned char>(Text[I]); };
        static constexpr unsigned char LeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
        // SequenceLength has already checked these bytes, so masking is enough. The mask is picked
        // by length; length 0 has returned above.
        char32_t Code = Byte(Pos) & LeadMask[Length];
        for (size_t I = 1; I < Length; ++I) Code = (Code << 6) | (Byte(Pos + I) & 0x3F);
        Pos += Length;
        Out = Code;
        return true;
    }

    bool IsValid(std::string_view Text)
    {
        for (size_t Pos = 0; Pos < Text.size();)
        {
            const size_t Length = SequenceLength(Text, Pos);
            if (Length == 0) return false;
            Pos += Length;
        }
        return true;
    }

    std::u32string Decode(std::string_view Text)
    {
        std::u32string Out;
        // Each step uses at least one byte and yields one code point, so this is always enough
        // room.
        Out.reserve(Text.size());
        for (size_t Pos = 0; Pos < Text.size();)
        {
            char32_t Code;
            // Code is set only when DecodeNext returns true, and is read only then.
            Out.push_back(DecodeNext(Text, Pos, Code) ? Code : Replacement);
        }
        return Out;
    }

    void Append(std::string& Out, char32_t C)
    {
        if (C > 0x10FFFF || (C >= 0xD800 && C <= 0xDFFF)) C = Replacement;
        if (C < 0x80)
        {
            Out.push_back(static_cast<char>(C));
        }
        else if (C < 0x800)
        {
            Out.push_back(static_cast<char>(0xC0 | (C >> 6)));
            Out.push_back(static_cast<char>(0x80 | (C & 0x3F)));
        }
        else if (C < 0x10000)
        {
            // 0x20AC splits into 0x2, 0x02 and 0x2C, written as E2 82 AC.
            Out.push_back(static_cast<char>(0xE0 | (C >> 12)));
            Out.push_back(static_cast<char>(0x80 | ((C >> 6) & 0x3F)));
            Out.push_back(static_cast<char>(0x80 | (C & 0x3F)));
        }
        else
        {
            Out.push_back(static_cast<char>(0xF0 | (C >> 18)));
            Out.push_back(static_cast<char>(0x80 | ((C >> 12) & 0x3F)));
            Out.push_back(static_cast<char>(0x80 | ((C >> 6) & 0x3F)));
            Out.push_back(static_cast<char>(0x80 | (C & 0x3F)));
        }
    }

    std::string Encode(char32_t Character)
    {
        std::string Out;
        Append(Out, Character);
        return Out;
    }

    std::string Encode(std::u32string_view Text)
    {
        std::string Out;
        Out.reserve(Text.size());
        for (char32_t C : Text) Append(Out, C);
        return Out;
    }
}
