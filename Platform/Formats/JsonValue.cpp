/*
 * Converts a stored value to the kind the caller asks for. The stored kind picks the conversion,
 * and a getter that cannot convert returns false without touching Out; the As getters build on
 * this by starting from a default. The float and integer getters go through the double getter, so
 * strings and booleans convert for them as well.
 */
#include "Formats/JsonValue.h"

#include "Core/CaseBlind.h"
#include "Formats/JsonSerializer.h"
#include "Math/Saturate.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace
{
    // Sign, digits, optional fraction, optional exponent, nothing around them.
    bool IsStrictNumber(std::string_view Text)
    {
        size_t I = 0;
        // Skips a run of digits and returns how many there were.
        const auto Digits = [&]() {
            const size_t Start = I;
            while (I < Text.size() && Text[I] >= '0' && Text[I] <= '9') ++I;
            return I - Start;
        };
        if (I < Text.size() && (Text[I] == '+' || Text[I] == '-')) ++I;
        size_t Count = Digits();
        if (I < Text.size() && Text[I] == '.')
        {
            ++I;
            Count += Digits();
        }
        // Digits on either side of the point are enough: ".5" and "5." pass, while "", "-" and "."
        // have none and fail.
        if (Count == 0) return false;
        if (I < Text.size() && (Text[I] == 'e' || Text[I] == 'E'))
        {
            ++I;
            if (I < Text.size() && (Text[I] == '+' || Text[I] == '-')) ++I;
            // An exponent needs digits of its own, so "1e" and "1e+" fail.
            if (Digits() == 0) return false;
        }
        return I == Text.size();
    }

    bool ParseNumber(std::string_view Text, double& Out)
    {
        // Checked first because from_chars alone would accept "inf" and "nan".
        if (!IsStrictNumber(Text)) return false;
        // from_chars takes no leading plus. The text has at least one digit by now, so front() is
        // valid.
        if (Text.front() == '+') Text.remove_prefix(1);
        double Value = 0;
        const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
        if (Error != std::errc() || End != Text.data() + Text.size() || !std::isfinite(Value)) return false;
        Out = Value;
        return true;
    }

    template <class T>
    bool TryGetInteger(const FJsonValue& Value, T& Out)
    {
        double Number = 0;
        // Half away from zero, saturating at T's limits; NaN fails.
        if (!Value.TryGetNumber(Number) || std::isnan(Number)) return false;
        // For an int32_t, -2.5 gives -3. A plain cast of a number outside T's range would be
        // undefined.
        Out = Saturate::ToInteger<T>(std::round(Number));
        return true;
    }

    // AsArray returns a reference, so its empty result needs an object that outlives the call.
    const FJsonArray EmptyArray;
}

bool FJsonValue::TryGetString(std::string& Out) const
{
    switch (Type())
    {
    case EJson::String: Out = std::get<std::string>(Value_); return true;
    case EJson::Number: Out = JsonNumberToString(std::get<double>(Value_)); return true;
    case EJson::Boolean: Out = std::get<bool>(Value_) ? "true" : "false"; return true;
    default: return false;
    }
}

bool FJsonValue::TryGetNumber(double& Out) const
{
    switch (Type())
    {
    case EJson::Number: Out = std::get<double>(Value_); return true;
    case EJson::Boolean: Out = std::get<bool>(Value_) ? 1.0 : 0.0; return true;
    case EJson::String: return ParseNumber(std::get<std::string>(Value_), Out);
    default: return false;
    }
}

bool FJsonValue::TryGetNumber(float& Out) const
{
    double Number = 0;
    if (!TryGetNumber(Number)) return false;
    // Out of float's range the conversion would be undefined.
    constexpr double Max = std::numeric_limits<float>::max();
    // 1e300 becomes the largest float, and so does infinity; NaN fails both comparisons and stays
    // NaN.
    Out = static_cast<float>(Number > Max ? Max : Number < -Max ? -Max : Number);
    return true;
}

bool FJsonValue::TryGetNumber(int32_t& Out) const { return TryGetInteger(*this, Out); }
bool FJsonValue::TryGetNumber(uint32_t& Out) const { return TryGetInteger(*this, Out); }
bool FJsonValue::TryGetNumber(int64_t& Out) const { return TryGetInteger(*this, Out); }
bool FJsonValue::TryGetNumber(uint64_t& Out) const { return TryGetInteger(*this, Out); }

bool FJsonValue::TryGetBool(bool& Out) const
{
    switch (Type())
    {
    case EJson::Boolean: Out = std::get<bool>(Value_); return true;
    case EJson::Number:
    {
        const double Number = std::get<double>(Value_);
        // NaN compares unequal to 0 and would otherwise read as true.
        if (std::isnan(Number)) return false;
        Out = Number != 0;
        return true;
    }
    case EJson::String:
    {
        const std::string& Text = std::get<std::string>(Value_);
        // Only the two words count: "1" fails here, although TryGetNumber reads it.
        if (CaseBlind::Equals(Text, "true")) Out = true;
        else if (CaseBlind::Equals(Text, "false")) Out = false;
        else return false;
        return true;
    }
    default: return false;
    }
}

bool FJsonValue::TryGetArray(const FJsonArray*& Out) const
{
    if (Type() != EJson::Array) return false;
    Out = &std::get<FJsonArray>(Value_);
    return true;
}

bool FJsonValue::TryGetObject(FJsonObjectPtr& Out) const
{
    if (Type() != EJson::Object) return false;
    Out = std::get<FJsonObjectPtr>(Value_);
    return true;
}

std::string FJsonValue::AsString() const
{
    std::string Out;
    TryGetString(Out);
    return Out;
}

double FJsonValue::AsNumber() const
{
    double Out = 0;
    TryGetNumber(Out);
    return Out;
}

bool FJsonValue::AsBool() const
{
    bool Out = false;
    TryGetBool(Out);
    return Out;
}

const FJsonArray& FJsonValue::AsArray() const
{
    // TryGetArray moves the pointer only for an array, so every other kind yields EmptyArray.
    const FJsonArray* Out = &EmptyArray;
    TryGetArray(Out);
    return *Out;
}

FJsonObjectPtr FJsonValue::AsObject() const
{
    FJsonObjectPtr Out;
    TryGetObject(Out);
    return Out;
}
