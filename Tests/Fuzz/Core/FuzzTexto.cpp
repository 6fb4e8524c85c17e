// Text: case-blind equality agrees with a plain reference on ASCII, and text
// holding invalid UTF-8 never equals valid text (a letter above all). Strict
// numbers refuse trailing garbage and saturate; lenient ones stay finite.
// The input is two texts cut at its first zero byte.

#include "Core/CaseBlind.h"
#include "Core/Lex.h"
#include "Core/Utf8.h"
#include "Support/FuzzBoot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace
{
    // An empty text counts as ASCII. The cast keeps bytes from 0x80 up above the limit even where
    // char is signed and they would read as negative.
    bool IsAscii(std::string_view Text)
    {
        for (const char C : Text)
            if (static_cast<unsigned char>(C) >= 0x80) return false;
        return true;
    }

    // Reference for CaseBlind::Equals, valid only when both texts passed IsAscii: there one byte
    // is one character, so unequal lengths already mean unequal texts.
    bool AsciiEqualsIgnoringCase(std::string_view A, std::string_view B)
    {
        if (A.size() != B.size()) return false;
        for (size_t I = 0; I < A.size(); ++I)
        {
            if (CaseBlind::Ascii::Fold(A[I]) != CaseBlind::Ascii::Fold(B[I])) return false;
        }
        return true;
    }

    std::string_view Trimmed(std::string_view Text)
    {
        const auto Blank = [](char C) { return C == ' ' || C == '\t' || C == '\n' || C == '\r' || C == '\f' || C == '\v'; };
        while (!Text.empty() && Blank(Text.front())) Text.remove_prefix(1);
        while (!Text.empty() && Blank(Text.back())) Text.remove_suffix(1);
        return Text;
    }

    // Works out a whole number accepted by the strict reader again from its digits and compares
    // the two, first as int64, then as int32. A refused text ends the check, so nothing here tests
    // whether the refusal was right.
    void CheckWholeNumbers(std::string_view Text)
    {
        int64_t Value = 0;
        if (!LexTryParseString(Value, Text)) return;
        std::string_view Number = Trimmed(Text);
        const bool bNegative = !Number.empty() && Number.front() == '-';
        // Takes off one sign only, so "+-5" leaves "-5" and fails the digit check below.
        if (!Number.empty() && (Number.front() == '+' || Number.front() == '-')) Number.remove_prefix(1);
        FUZZ_CHECK(!Number.empty() && Number.find_first_not_of("0123456789") == std::string_view::npos, "a whole number with garbage was accepted");
        uint64_t Magnitude = 0;
        const auto [End, Error] = std::from_chars(Number.data(), Number.data() + Number.size(), Magnitude);
        constexpr uint64_t Largest = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
        int64_t Expected = 0;
        // On overflow from_chars leaves Magnitude at 0, so the error code has to be tested as
        // well. "-9223372036854775808" has a magnitude of 2^63, one above Largest, and takes the
        // minimum directly, which is its exact value; negating that magnitude as an int64 would
        // overflow.
        if (Error == std::errc::result_out_of_range || Magnitude > Largest) Expected = bNegative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
        else Expected = bNegative ? -static_cast<int64_t>(Magnitude) : static_cast<int64_t>(Magnitude);
        // from_chars moves past all the digits even when the value is out of range, so the test of
        // End holds for saturated numbers too.
        FUZZ_CHECK(End == Number.data() + Number.size() && Value == Expected, "a whole number read another value");

        int32_t Narrow = 0;
        FUZZ_CHECK(LexTryParseString(Narrow, Text), "a whole number fits int64 but not int32 parsing");
        // The narrow reader saturates instead of refusing: "3000000000" must read as 2147483647
        // and "-3000000000" as -2147483648.
        const int64_t Saturated = std::clamp<int64_t>(Expected, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        FUZZ_CHECK(Narrow == Saturated, "a whole number does not saturate to int32");
    }

    void CheckFloatingNumbers(std::string_view Text)
    {
        double Value = 0.0;
        if (LexTryParseString(Value, Text))
        {
            FUZZ_CHECK(std::isfinite(Value), "a strict number is not finite");
            // strtod needs a terminating zero, which a view does not promise, hence the copy.
            const std::string Number(Trimmed(Text));
            // Rules out spellings strtod would take, such as "inf", "nan" or the hexadecimal
            // "0x10", before it serves as the reference.
            FUZZ_CHECK(Number.find_first_not_of("0123456789+-.eE") == std::string::npos, "a number with garbage was accepted");
            char* End = nullptr;
            const double Reference = std::strtod(Number.c_str(), &End);
            FUZZ_CHECK(End == Number.c_str() + Number.size(), "a number with garbage was accepted");
            // strtod gives infinity for "1e999"; the strict reader must give the largest double
            // instead, with the sign kept.
            const double Saturated = std::isinf(Reference) ? std::copysign(std::numeric_limits<double>::max(), Reference) : Reference;
            // Values below the normal range may read as 0 (underflow).
            const bool bUnderflow = std::fpclassify(Reference) == FP_SUBNORMAL && Value == 0.0;
            FUZZ_CHECK(Value == Saturated || bUnderflow, "a number read another value");
        }
        float Single = 0.0f;
        if (LexTryParseString(Single, Text)) FUZZ_CHECK(std::isfinite(Single), "a strict float is not finite");
        double Lenient = 0.0;
        LexFromString(Lenient, Text);
        LexFromString(Single, Text);
        FUZZ_CHECK(std::isfinite(Lenient) && std::isfinite(Single), "a lenient number is not finite");
        int32_t Whole = 0;
        // The value is not checked, since any int32 is in range; the call only has to return.
        LexFromString(Whole, Text);
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const auto [A, B] = FuzzHalves(FuzzText(Data, Size));
    const bool bEqual = CaseBlind::Equals(A, B);
    FUZZ_CHECK(bEqual == (CaseBlind::Compare(A, B) == 0) && bEqual == CaseBlind::Equals(B, A), "equality and comparison disagree");
    FUZZ_CHECK(CaseBlind::Equals(A, CaseBlind::Fold(A)), "a text differs from its folded form");
    // Checked in one direction only, because different texts may share a hash.
    if (bEqual) FUZZ_CHECK(CaseBlind::Hash(A) == CaseBlind::Hash(B), "equal texts hash apart");
    if (IsAscii(A) && IsAscii(B)) FUZZ_CHECK(bEqual == AsciiEqualsIgnoringCase(A, B), "ASCII equality differs from the reference");
    if (Utf8::IsValid(A) != Utf8::IsValid(B)) FUZZ_CHECK(!bEqual, "invalid UTF-8 equals valid text");

    CheckWholeNumbers(A);
    CheckFloatingNumbers(A);
    return 0;
}
