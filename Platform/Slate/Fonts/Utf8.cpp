/*
 * Converts between UTF-8 bytes and code points, replacing whatever is invalid with U+FFFD instead
 * of failing. Decode reads a lead byte, gathers its continuation bytes and checks the value before
 * accepting it. Encode applies the same range limits, so valid text survives a round trip, while
 * replaced bytes cannot be recovered.
 */
#include "Slate/Fonts/Utf8.h"

namespace Utf8
{
    std::u32string Decode(std::string_view Text)
    {
        std::u32string Out;
        // Each code point takes at least one byte, so this is always enough.
        Out.reserve(Text.size());
        size_t I = 0;
        while (I < Text.size())
        {
            const unsigned char Lead = static_cast<unsigned char>(Text[I]);
            // Stays 0 for a stray continuation byte or a lead of 0xF8 and above, which makes the
            // sequence invalid.
            int Length = 0;
            char32_t Code = 0;
            if (Lead < 0x80) { Length = 1; Code = Lead; }
            else if ((Lead & 0xE0) == 0xC0) { Length = 2; Code = Lead & 0x1F; }
            else if ((Lead & 0xF0) == 0xE0) { Length = 3; Code = Lead & 0x0F; }
            else if ((Lead & 0xF8) == 0xF0) { Length = 4; Code = Lead & 0x07; }
            // Also rejects a sequence cut off by the end of the text, before its missing bytes are
            // read.
            bool bValid = Length > 0 && I + Length <= Text.size();
            for (int K = 1; bValid && K < Length; ++K)
            {
                const unsigned char Next = static_cast<unsigned char>(Text[I + K]);
                if ((Next & 0xC0) != 0x80) bValid = false;
                else Code = (Code << 6) | (Next & 0x3F);
            }
            // Overlong forms, surrogates and values past U+10FFFF are not text.
            static constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
            // Least is indexed by length: C0 80 decodes to 0, below 0x80, and is refused as
            // overlong.
            if (bValid && (Code < Least[Length] || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF))) bValid = false;
            if (!bValid)
            {
                Out.push_back(U'\uFFFD');
                // Only one byte is skipped, so valid text after a broken sequence survives: E2 82
                // 41 gives two replacements, then "A".
                ++I;
                continue;
            }
            Out.push_back(Code);
            I += static_cast<size_t>(Length);
        }
        return Out;
    }

    std::string Encode(char32_t C)
    {
        std::string Out;
        if (C > 0x10FFFF || (C >= 0xD800 && C <= 0xDFFF)) C = U'\uFFFD';
        if (C < 0x80) Out.push_back(static_cast<char>(C));
        else if (C < 0x800)
        {
            Out.push_back(static_cast<char>(0xC0 | (C >> 6)));
            Out.push_back(static_cast<char>(0x80 | (C & 0x3F)));
        }
        else if (C < 0x10000)
        {
            // U+20AC becomes E2 82 AC: the top 4 bits, then two groups of 6.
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
        return Out;
    }

    std::string Encode(std::u32string_view Text)
    {
        std::string Out;
        // A lower bound only; characters beyond ASCII make the string grow.
        Out.reserve(Text.size());
        for (char32_t C : Text) Out += Encode(C);
        return Out;
    }
}
