#pragma once
// Saturating number conversions: the one place where a double (or a wide
// integer) becomes a narrower type. Values beyond the target's range clamp to
// its ends, NaN becomes 0, fractions truncate toward zero as a cast would.
// Every number that comes from outside (documents, text fields, replies)
// reaches an integer or a float through here, so no conversion is undefined.
//
//   Saturate::ToInt32(1e300) == INT32_MAX      Saturate::ToUInt8(-3.0) == 0
//   Saturate::ToInt32(NAN) == 0                Saturate::FiniteOrZero(INFINITY) == 0
//   Saturate::Narrow<int32_t>(int64_t{1} << 40) == INT32_MAX

#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace Saturate
{
    // double -> any integer type.
    template <std::integral TInt>
        requires(!std::same_as<TInt, bool>)
    constexpr TInt ToInteger(double Value)
    {
        using FLimits = std::numeric_limits<TInt>;
        if (Value != Value) return 0;
        // 2^digits is the first value past the top, exact in a double for every integer type.
        const double PastTop = 2.0 * static_cast<double>(uint64_t{1} << (FLimits::digits - 1));
        if (Value >= PastTop) return FLimits::max();
        if constexpr (FLimits::is_signed)
        {
            // Below -2^digits - 1 truncation would leave the range (for 64 bits the two are equal).
            if (Value <= -PastTop - 1.0) return FLimits::min();
        }
        else
        {
            if (Value <= -1.0) return 0;
        }
        return static_cast<TInt>(Value);
    }

    constexpr int32_t ToInt32(double Value) { return ToInteger<int32_t>(Value); }
    constexpr int64_t ToInt64(double Value) { return ToInteger<int64_t>(Value); }
    constexpr uint8_t ToUInt8(double Value) { return ToInteger<uint8_t>(Value); }
    constexpr uint16_t ToUInt16(double Value) { return ToInteger<uint16_t>(Value); }
    constexpr uint32_t ToUInt32(double Value) { return ToInteger<uint32_t>(Value); }
    constexpr uint64_t ToUInt64(double Value) { return ToInteger<uint64_t>(Value); }

    // Integer -> narrower integer, clamped to the target's range.
    template <std::integral TTo, std::integral TFrom>
    constexpr TTo Narrow(TFrom Value)
    {
        if (std::cmp_less(Value, std::numeric_limits<TTo>::min())) return std::numeric_limits<TTo>::min();
        if (std::cmp_greater(Value, std::numeric_limits<TTo>::max())) return std::numeric_limits<TTo>::max();
        return static_cast<TTo>(Value);
    }

    // The value when finite, else Fallback.
    constexpr double FiniteOr(double Value, double Fallback)
    {
        return (Value == Value && Value - Value == 0.0) ? Value : Fallback;
    }
    constexpr double FiniteOrZero(double Value) { return FiniteOr(Value, 0.0); }

    // double -> float: NaN becomes 0 and magnitudes beyond the float range
    // (infinities included) clamp to the largest float of that sign.
    constexpr float ToFloat(double Value)
    {
        constexpr double Top = std::numeric_limits<float>::max();
        if (Value != Value) return 0.0f;
        if (Value >= Top) return std::numeric_limits<float>::max();
        if (Value <= -Top) return std::numeric_limits<float>::lowest();
        return static_cast<float>(Value);
    }
}
