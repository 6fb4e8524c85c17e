#pragma once
// 32-bit hashes as the engine computes them, for change signatures and keys.
//
// HashCombine(A, C) is Bob Jenkins' 96-bit mix of (A, 0x9E3779B9, C),
// returning the third word. Integers up to 32 bits hash to their own value
// (as uint32); a 64-bit integer q to low(q) + 23 * high(q) in uint32
// arithmetic. Floats and doubles hash by their bits (both zeros alike, so
// equal values hash equally), pointers by address, text case-blind (as FName
// compares). FTypeHash lets any of these key a std::unordered_map.

#include "Core/CaseBlind.h"
#include "Core/Name.h"

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

constexpr uint32_t HashCombine(uint32_t A, uint32_t C)
{
    uint32_t B = 0x9E3779B9u;
    A -= B; A -= C; A ^= (C >> 13);
    B -= C; B -= A; B ^= (A << 8);
    C -= A; C -= B; C ^= (B >> 13);
    A -= B; A -= C; A ^= (C >> 12);
    B -= C; B -= A; B ^= (A << 16);
    C -= A; C -= B; C ^= (B >> 5);
    A -= B; A -= C; A ^= (C >> 3);
    B -= C; B -= A; B ^= (A << 10);
    C -= A; C -= B; C ^= (B >> 15);
    return C;
}

template <std::integral T>
constexpr uint32_t GetTypeHash(T Value)
{
    if constexpr (sizeof(T) <= 4)
    {
        return static_cast<uint32_t>(Value);
    }
    else
    {
        const uint64_t Q = static_cast<uint64_t>(Value);
        return static_cast<uint32_t>(Q) + 23u * static_cast<uint32_t>(Q >> 32);
    }
}

template <class T>
    requires std::is_enum_v<T>
constexpr uint32_t GetTypeHash(T Value)
{
    return GetTypeHash(static_cast<std::underlying_type_t<T>>(Value));
}

constexpr uint32_t GetTypeHash(float Value)
{
    return Value == 0.0f ? 0u : std::bit_cast<uint32_t>(Value);
}

constexpr uint32_t GetTypeHash(double Value)
{
    return Value == 0.0 ? 0u : GetTypeHash(std::bit_cast<uint64_t>(Value));
}

template <class T>
uint32_t GetTypeHash(T* Pointer)
{
    // Allocations are aligned, so the low bits carry nothing.
    return GetTypeHash(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(Pointer) >> 4));
}

inline uint32_t GetTypeHash(std::string_view Text)
{
    return GetTypeHash(static_cast<uint64_t>(CaseBlind::Hash(Text)));
}

inline uint32_t GetTypeHash(const std::string& Text)
{
    return GetTypeHash(std::string_view(Text));
}

inline uint32_t GetTypeHash(const char* Text)
{
    return GetTypeHash(std::string_view(Text ? Text : ""));
}

inline uint32_t GetTypeHash(const FName& Name)
{
    return GetTypeHash(std::string_view(Name.ToString()));
}

// Hash functor for unordered containers of any type with a GetTypeHash.
struct FTypeHash
{
    template <class T>
    size_t operator()(const T& Value) const
    {
        return GetTypeHash(Value);
    }
};
