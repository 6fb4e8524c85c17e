#include "Core/Lex.h"

#include "Core/CaseBlind.h"
#include "Core/StringUtil.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <limits>
#include <system_error>

namespace
{
    bool IsDigit(char C) { return C >= '0' && C <= '9'; }
    bool IsBlank(char C) { return C == ' ' || (C >= '\t' && C <= '\r'); }
    bool IsSign(char C) { return C == '+' || C == '-'; }

    // The digits as a signed value, saturated at the int64 limits. Accumulated
    // as a negative number so that INT64_MIN fits.
    int64_t SaturatingDigits(std::string_view Digits, bool bNegative)
    {
        constexpr int64_t Min = std::numeric_limits<int64_t>::min();
        constexpr int64_t Max = std::numeric_limits<int64_t>::max();
        int64_t Value = 0;
        for (char C : Digits)
        {
            const int Digit = C - '0';
            if (Value < (Min + Digit) / 10) return bNegative ? Min : Max;
            Value = Value * 10 - Digit;
        }
        if (bNegative) return Value;
        return Value == Min ? Max : -Value;
    }

    // The number at the start of a text (no white space skipped).
    struct FNumberSpan
    {
        // 0 when the text does not begin with a number.
        size_t Length = 0;
        // Decimal exponent of the leading significant digit, saturated: tells
        // overflow from underflow when a value does not fit.
        int64_t Magnitude = 0;
    };

    // Sign and digits; with bDecimal also a fraction and an exponent. An
    // exponent without digits is not part of the number ("1e" is 1).
    FNumberSpan ScanNumber(std::string_view Text, bool bDecimal)
    {
        size_t I = 0;
        if (I < Text.size() && IsSign(Text[I])) ++I;
        int64_t IntegerDigits = 0, LeadingFractionZeros = 0;
        bool bAnyDigit = false, bSignificant = false;
        for (; I < Text.size() && IsDigit(Text[I]); ++I)
        {
            bAnyDigit = true;
            bSignificant = bSignificant || Text[I] != '0';
            if (bSignificant) ++IntegerDigits;
        }
        if (bDecimal && I < Text.size() && Text[I] == '.')
        {
            for (++I; I < Text.size() && IsDigit(Text[I]); ++I)
            {
                bAnyDigit = true;
                if (!bSignificant && Text[I] == '0') ++LeadingFractionZeros;
                else bSignificant = true;
            }
        }
        if (!bAnyDigit) return {};
        int64_t Exponent = 0;
        if (bDecimal && I < Text.size() && (Text[I] == 'e' || Text[I] == 'E'))
        {
            size_t J = I + 1;
            const bool bNegative = J < Text.size() && Text[J] == '-';
            if (J < Text.size() && IsSign(Text[J])) ++J;
            const size_t DigitsStart = J;
            while (J < Text.size() && IsDigit(Text[J])) ++J;
            if (J > DigitsStart)
            {
                Exponent = SaturatingDigits(Text.substr(DigitsStart, J - DigitsStart), bNegative);
                I = J;
            }
        }
        const int64_t Shift = IntegerDigits > 0 ? IntegerDigits : -LeadingFractionZeros;
        // Both terms are far from the int64 limits except a huge exponent.
        int64_t Magnitude = 0;
        if (Exponent > 0 && Shift > std::numeric_limits<int64_t>::max() - Exponent) Magnitude = std::numeric_limits<int64_t>::max();
        else if (Exponent < 0 && Shift < std::numeric_limits<int64_t>::min() - Exponent) Magnitude = std::numeric_limits<int64_t>::min();
        else Magnitude = Shift + Exponent;
        return {I, Magnitude};
    }

    bool IsNegative(std::string_view Number) { return !Number.empty() && Number[0] == '-'; }

    std::string_view Unsigned(std::string_view Number)
    {
        if (!Number.empty() && IsSign(Number[0])) Number.remove_prefix(1);
        return Number;
    }

    // A scanned integer span as its value.
    int64_t IntegerValue(std::string_view Number)
    {
        return SaturatingDigits(Unsigned(Number), IsNegative(Number));
    }

    // A scanned decimal span as its value: beyond the double range the
    // largest double, below it zero (both with the number's sign).
    double DecimalValue(std::string_view Number, int64_t Magnitude)
    {
        const std::string_view Digits = Unsigned(Number);
        double Value = 0.0;
        const std::from_chars_result Result = std::from_chars(Digits.data(), Digits.data() + Digits.size(), Value, std::chars_format::general);
        if (Result.ec == std::errc::result_out_of_range) Value = Magnitude > 0 ? std::numeric_limits<double>::max() : 0.0;
        return IsNegative(Number) ? -Value : Value;
    }

    // The whole text, white space around it trimmed, when it is one number; empty otherwise.
    std::string_view WholeNumber(std::string_view Text, bool bDecimal, int64_t& Magnitude)
    {
        Text = StringUtil::Trim(Text);
        const FNumberSpan Span = ScanNumber(Text, bDecimal);
        Magnitude = Span.Magnitude;
        return Span.Length > 0 && Span.Length == Text.size() ? Text : std::string_view();
    }

    // The number that begins the text after its leading white space; empty when there is none.
    std::string_view LeadingNumber(std::string_view Text, bool bDecimal, int64_t& Magnitude)
    {
        size_t Start = 0;
        while (Start < Text.size() && IsBlank(Text[Start])) ++Start;
        Text.remove_prefix(Start);
        const FNumberSpan Span = ScanNumber(Text, bDecimal);
        Magnitude = Span.Magnitude;
        return Text.substr(0, Span.Length);
    }

    int32_t NarrowInt(int64_t Value)
    {
        return static_cast<int32_t>(std::clamp<int64_t>(Value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    }

    // Clamped first: converting an out-of-range double to float is undefined.
    float NarrowFloat(double Value)
    {
        return static_cast<float>(std::clamp<double>(Value, -FLT_MAX, FLT_MAX));
    }
}

bool LexTryParseString(int64_t& Out, std::string_view Text)
{
    int64_t Magnitude = 0;
    const std::string_view Number = WholeNumber(Text, false, Magnitude);
    if (Number.empty()) return false;
    Out = IntegerValue(Number);
    return true;
}

bool LexTryParseString(int32_t& Out, std::string_view Text)
{
    int64_t Wide = 0;
    if (!LexTryParseString(Wide, Text)) return false;
    Out = NarrowInt(Wide);
    return true;
}

bool LexTryParseString(double& Out, std::string_view Text)
{
    int64_t Magnitude = 0;
    const std::string_view Number = WholeNumber(Text, true, Magnitude);
    if (Number.empty()) return false;
    Out = DecimalValue(Number, Magnitude);
    return true;
}

bool LexTryParseString(float& Out, std::string_view Text)
{
    double Wide = 0.0;
    if (!LexTryParseString(Wide, Text)) return false;
    Out = NarrowFloat(Wide);
    return true;
}

void LexFromString(int64_t& Out, std::string_view Text)
{
    int64_t Magnitude = 0;
    const std::string_view Number = LeadingNumber(Text, false, Magnitude);
    Out = Number.empty() ? 0 : IntegerValue(Number);
}

void LexFromString(int32_t& Out, std::string_view Text)
{
    int64_t Wide = 0;
    LexFromString(Wide, Text);
    Out = NarrowInt(Wide);
}

void LexFromString(double& Out, std::string_view Text)
{
    int64_t Magnitude = 0;
    const std::string_view Number = LeadingNumber(Text, true, Magnitude);
    Out = Number.empty() ? 0.0 : DecimalValue(Number, Magnitude);
}

void LexFromString(float& Out, std::string_view Text)
{
    double Wide = 0.0;
    LexFromString(Wide, Text);
    Out = NarrowFloat(Wide);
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
    return LexTryParseString(Number, Text) && Number != 0;
}
