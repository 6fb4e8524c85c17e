#pragma once
// FGuid: a 128-bit identifier as four 32-bit words, as the engine has it.
//
//   const FGuid Id = FGuid::NewGuid();                  // from the OS's random source
//   Id.ToString(EGuidFormats::DigitsLower);            // "3f2a...": 32 lower-case hex digits
//   FGuid Parsed; if (FGuid::Parse(Text, Parsed)) ...
//
// The all-zero GUID is the invalid one.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

enum class EGuidFormats
{
    Digits,                        // 00000000000000000000000000000000
    DigitsLower,                   // same, lower case
    DigitsWithHyphens,             // 00000000-0000-0000-0000-000000000000
    DigitsWithHyphensLower,        // same, lower case
    DigitsWithHyphensInBraces,     // {00000000-0000-0000-0000-000000000000}
};

struct FGuid
{
    uint32_t A = 0, B = 0, C = 0, D = 0;

    constexpr FGuid() = default;
    constexpr FGuid(uint32_t InA, uint32_t InB, uint32_t InC, uint32_t InD) : A(InA), B(InB), C(InC), D(InD) {}

    // A random (version 4) GUID from getrandom(2).
    static FGuid NewGuid();
    // Reads any of the formats above (hex digits in either case).
    static bool Parse(std::string_view Text, FGuid& Out);

    bool IsValid() const { return (A | B | C | D) != 0; }
    void Invalidate() { A = B = C = D = 0; }
    std::string ToString(EGuidFormats Format = EGuidFormats::Digits) const;

    friend constexpr auto operator<=>(const FGuid&, const FGuid&) = default;
};

template <>
struct std::hash<FGuid>
{
    size_t operator()(const FGuid& Guid) const
    {
        return std::hash<uint64_t>()((uint64_t(Guid.A) << 32 | Guid.B) ^ ((uint64_t(Guid.C) << 32 | Guid.D) * 0x9E3779B97F4A7C15ull));
    }
};
