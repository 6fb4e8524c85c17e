#include "Core/Lex.h"

#include "Core/CaseBlind.h"
#include "Core/StringUtil.h"

#include <charconv>
#include <cfloat>
#include <limits>
#include <system_error>

namespace
{
    bool IsDigit(char C) { return C >= '0' && C <= '9'; }

    // Decimal integer: sign and digits only. Out of range saturates.
    bool ParseInt64(std::string_view Text, int64_t& Out)
    {
        Text = StringUtil::Trim(Text);
        bool bNegative = false;
        if (!Text.empty() && (Text[0] == '+' || Text[0] == '-'))
        {
            bNegative = Text[0] == '-';
            Text.remove_prefix(1);
        }
        if (Text.empty()) return false;
        for (char C : Text)
        {
            if (!IsDigit(C)) return false;
        }
        // Accumulate as a negative number so that INT64_MIN fits.
        int64_t Value = 0;
        constexpr int64_t Min = std::numeric_limits<int64_t>::min();
        for (char C : Text)
        {
            const int Digit = C - '0';
            if (Value < (Min + Digit) / 10)
            {
                Out = bNegative ? Min : std::numeric_limits<int64_t>::max();
                return true;
            }
            Value = Value * 10 - Digit;
        }
        if (!bNegative)
        {
            Out = Value == Min ? std::numeric_limits<int64_t>::max() : -Value;
        }
        else
        {
            Out = Value;
        }
        return true;
    }

    // Checks the decimal floating-point grammar and estimates the decimal
    // exponent of the leading significant digit (to tell overflow from
    // underflow when the value does not fit).
    bool CheckFloatGrammar(std::string_view Text, int64_t& MagnitudeOut)
    {
        size_t I = 0;
        if (I < Text.size() && (Text[I] == '+' || Text[I] == '-')) ++I;
        int64_t IntDigits = 0, LeadingFractionZeros = 0;
        bool bAnyDigit = false, bSignificant = false;
        for (; I < Text.size() && IsDigit(Text[I]); ++I)
        {
            bAnyDigit = true;
            if (Text[I] != '0') bSignificant = true;
            if (bSignificant) ++IntDigits;
        }
        if (I < Text.size() && Text[I] == '.')
        {
            ++I;
            for (; I < Text.size() && IsDigit(Text[I]); ++I)
            {
                bAnyDigit = true;
                if (!bSignificant && Text[I] == '0') ++LeadingFractionZeros;
                else bSignificant = true;
            }
        }
        if (!bAnyDigit) return false;
        int64_t Exponent = 0;
        if (I < Text.size() && (Text[I] == 'e' || Text[I] == 'E'))
        {
            ++I;
            const size_t Start = I;
            if (I < Text.size() && (Text[I] == '+' || Text[I] == '-')) ++I;
            if (I == Text.size() || !IsDigit(Text[I])) return false;
            while (I < Text.size() && IsDigit(Text[I])) ++I;
            ParseInt64(Text.substr(Start, I - Start), Exponent);
        }
        if (I != Text.size()) return false;
        const int64_t Shift = IntDigits > 0 ? IntDigits : -LeadingFractionZeros;
        // Saturating add: both terms are far from the int64 limits except a huge exponent.
        if (Exponent > 0 && Shift > std::numeric_limits<int64_t>::max() - Exponent) MagnitudeOut = std::numeric_limits<int64_t>::max();
        else if (Exponent < 0 && Shift < std::numeric_limits<int64_t>::min() - Exponent) MagnitudeOut = std::numeric_limits<int64_t>::min();
        else MagnitudeOut = Shift + Exponent;
        return true;
    }

    bool ParseDouble(std::string_view Text, double& Out)
    {
        Text = StringUtil::Trim(Text);
        int64_t Magnitude = 0;
        if (!CheckFloatGrammar(Text, Magnitude)) return false;
        const bool bNegative = !Text.empty() && Text[0] == '-';
        std::string_view Digits = Text;
        if (!Digits.empty() && (Digits[0] == '+' || Digits[0] == '-')) Digits.remove_prefix(1);
        double Value = 0.0;
        const auto Result = std::from_chars(Digits.data(), Digits.data() + Digits.size(), Value, std::chars_format::general);
        if (Result.ec == std::errc::result_out_of_range)
        {
            Value = Magnitude > 0 ? std::numeric_limits<double>::max() : 0.0;
        }
        else if (Result.ec != std::errc() || Result.ptr != Digits.data() + Digits.size())
        {
            return false;
        }
        Out = bNegative ? -Value : Value;
        return true;
    }
}

bool LexTryParseString(int64_t& Out, std::string_view Text)
{
    return ParseInt64(Text, Out);
}

bool LexTryParseString(int32_t& Out, std::string_view Text)
{
    int64_t Wide = 0;
    if (!ParseInt64(Text, Wide)) return false;
    if (Wide > std::numeric_limits<int32_t>::max()) Out = std::numeric_limits<int32_t>::max();
    else if (Wide < std::numeric_limits<int32_t>::min()) Out = std::numeric_limits<int32_t>::min();
    else Out = static_cast<int32_t>(Wide);
    return true;
}

bool LexTryParseString(double& Out, std::string_view Text)
{
    return ParseDouble(Text, Out);
}

bool LexTryParseString(float& Out, std::string_view Text)
{
    double Wide = 0.0;
    if (!ParseDouble(Text, Wide)) return false;
    // Clamp before narrowing: converting an out-of-range double to float is undefined.
    if (Wide > FLT_MAX) Wide = FLT_MAX;
    else if (Wide < -FLT_MAX) Wide = -FLT_MAX;
    Out = static_cast<float>(Wide);
    return true;
}

bool LexToBool(std::string_view Text)
{
    Text = StringUtil::Trim(Text);
    for (const char* Word : {"true", "yes", "on"})
    {
        if (CaseBlind::Equals(Text, Word)) return true;
    }
    for (const char* Word : {"false", "no", "off"})
    {
        if (CaseBlind::Equals(Text, Word)) return false;
    }
    int64_t Number = 0;
    return ParseInt64(Text, Number) && Number != 0;
}
