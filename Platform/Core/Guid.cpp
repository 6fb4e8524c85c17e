/*
 * Makes, prints and parses identifiers held as four 32-bit words. Random bytes fill the words,
 * then two fields are overwritten with fixed bits. Printing and parsing both take each word's
 * highest hex digit first, so text from any of the formats parses back to the same four words.
 */
#include "Core/Guid.h"

#include "Core/StringUtil.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <sys/random.h>

namespace
{
    void FillRandom(unsigned char* Bytes, size_t Count)
    {
        size_t Filled = 0;
        while (Filled < Count)
        {
            // A call may deliver fewer bytes than asked or be interrupted by a signal, so the loop
            // asks again for just the remainder.
            const ssize_t Got = getrandom(Bytes + Filled, Count - Filled, 0);
            if (Got > 0)
            {
                Filled += static_cast<size_t>(Got);
            }
            else if (errno != EINTR)
            {
                // Kernels without getrandom: the standard device reads the same pool.
                std::random_device Device;
                // Keeps the low byte of each draw and fills all that is left, which also ends the
                // outer loop.
                for (; Filled < Count; ++Filled) Bytes[Filled] = static_cast<unsigned char>(Device());
            }
        }
    }

    int HexValue(char C)
    {
        if (C >= '0' && C <= '9') return C - '0';
        if (C >= 'a' && C <= 'f') return C - 'a' + 10;
        if (C >= 'A' && C <= 'F') return C - 'A' + 10;
        return -1;
    }
}

FGuid FGuid::NewGuid()
{
    unsigned char Bytes[16];
    FillRandom(Bytes, sizeof(Bytes));
    FGuid Guid;
    std::memcpy(&Guid.A, Bytes, 4);
    std::memcpy(&Guid.B, Bytes + 4, 4);
    std::memcpy(&Guid.C, Bytes + 8, 4);
    std::memcpy(&Guid.D, Bytes + 12, 4);
    // RFC 4122 version 4 and variant bits, in the text layout's positions.
    Guid.B = (Guid.B & 0xFFFF0FFFu) | 0x00004000u;
    // The top two bits become 10, so the 17th hex digit is 8, 9, A or B; a leading 0xF turns into
    // 0xB.
    Guid.C = (Guid.C & 0x3FFFFFFFu) | 0x80000000u;
    return Guid;
}

std::string FGuid::ToString(EGuidFormats Format) const
{
    switch (Format)
    {
    case EGuidFormats::DigitsLower:
        return Printf("%08x%08x%08x%08x", A, B, C, D);
    case EGuidFormats::DigitsWithHyphens:
        return Printf("%08X-%04X-%04X-%04X-%04X%08X", A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
    case EGuidFormats::DigitsWithHyphensLower:
        return Printf("%08x-%04x-%04x-%04x-%04x%08x", A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
    case EGuidFormats::DigitsWithHyphensInBraces:
        return Printf("{%08X-%04X-%04X-%04X-%04X%08X}", A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
    case EGuidFormats::Digits:
    default:
        return Printf("%08X%08X%08X%08X", A, B, C, D);
    }
}

bool FGuid::Parse(std::string_view Text, FGuid& Out)
{
    // Braces are accepted only around the hyphenated form: 36 characters plus 2.
    if (Text.size() == 38 && Text.front() == '{' && Text.back() == '}') Text = Text.substr(1, 36);
    if (Text.size() == 36)
    {
        if (Text[8] != '-' || Text[13] != '-' || Text[18] != '-' || Text[23] != '-') return false;
    }
    else if (Text.size() != 32)
    {
        return false;
    }
    uint32_t Words[4] = {};
    int Digit = 0;
    for (size_t I = 0; I < Text.size(); ++I)
    {
        if (Text.size() == 36 && (I == 8 || I == 13 || I == 18 || I == 23)) continue;
        const int Value = HexValue(Text[I]);
        if (Value < 0) return false;
        // Eight digits go to each word, so digit 8 starts Words[1]. The length checks leave
        // exactly 32 digits, which keeps the index at 3 or below.
        Words[Digit / 8] = (Words[Digit / 8] << 4) | static_cast<uint32_t>(Value);
        ++Digit;
    }
    // Out is written only here, so a failed parse leaves it unchanged.
    Out = FGuid(Words[0], Words[1], Words[2], Words[3]);
    return true;
}
