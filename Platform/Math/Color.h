#pragma once
// FLinearColor (float R, G, B, A; linear light, usually 0..1) and FColor
// (8-bit B, G, R, A in that memory order, as textures and the engine store
// it). Arithmetic on FLinearColor acts on all four channels.
//
// Conversions: FLinearColor::FromSRGBColor decodes sRGB bytes (FColor(128)
// -> 0.2158); ToFColor(true) encodes sRGB, ToFColor(false) quantises as it
// is; both clamp to 0..1 and round to the nearest byte (linear 0.5 -> 188 in
// sRGB), so every byte survives a round trip. FColor::ReinterpretAsLinear
// divides by 255 without a curve.

#include "Core/StringUtil.h"
#include "Math/TypeHash.h"
#include "Math/Vector.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct FColor;

struct FLinearColor
{
    float R = 0.0f;
    float G = 0.0f;
    float B = 0.0f;
    float A = 0.0f;

    constexpr FLinearColor() = default;
    constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.0f) : R(InR), G(InG), B(InB), A(InA) {}
    // The sRGB decoding of the bytes.
    explicit FLinearColor(const FColor& Color);
    // RGB from X, Y, Z (narrowed with saturation); opaque.
    explicit FLinearColor(const FVector& V);

    static const FLinearColor White;
    static const FLinearColor Gray;
    static const FLinearColor Black;
    static const FLinearColor Transparent;
    static const FLinearColor Red;
    static const FLinearColor Green;
    static const FLinearColor Blue;
    static const FLinearColor Yellow;

    static FLinearColor FromSRGBColor(const FColor& Color);
    // Encodes (bSRGB) or quantises linear channels to bytes, clamped and rounded.
    FColor ToFColor(bool bSRGB) const;

    constexpr FLinearColor operator+(const FLinearColor& C) const { return {R + C.R, G + C.G, B + C.B, A + C.A}; }
    constexpr FLinearColor operator-(const FLinearColor& C) const { return {R - C.R, G - C.G, B - C.B, A - C.A}; }
    constexpr FLinearColor operator*(const FLinearColor& C) const { return {R * C.R, G * C.G, B * C.B, A * C.A}; }
    constexpr FLinearColor operator/(const FLinearColor& C) const { return {R / C.R, G / C.G, B / C.B, A / C.A}; }
    constexpr FLinearColor operator*(float Scalar) const { return {R * Scalar, G * Scalar, B * Scalar, A * Scalar}; }
    constexpr FLinearColor operator/(float Scalar) const { return {R / Scalar, G / Scalar, B / Scalar, A / Scalar}; }
    FLinearColor& operator+=(const FLinearColor& C) { return *this = *this + C; }
    FLinearColor& operator-=(const FLinearColor& C) { return *this = *this - C; }
    FLinearColor& operator*=(const FLinearColor& C) { return *this = *this * C; }
    FLinearColor& operator/=(const FLinearColor& C) { return *this = *this / C; }
    FLinearColor& operator*=(float Scalar) { return *this = *this * Scalar; }
    FLinearColor& operator/=(float Scalar) { return *this = *this / Scalar; }
    constexpr bool operator==(const FLinearColor&) const = default;

    bool Equals(const FLinearColor& C, float Tolerance = 1.e-4f) const;
    // Every channel clamped to [InMin, InMax].
    FLinearColor GetClamped(float InMin = 0.0f, float InMax = 1.0f) const;
    constexpr FLinearColor CopyWithNewOpacity(float NewOpacity) const { return {R, G, B, NewOpacity}; }
    // Perceived brightness (0.3 R + 0.59 G + 0.11 B).
    float GetLuminance() const { return R * 0.3f + G * 0.59f + B * 0.11f; }
    // Moves the colour toward its grey by Desaturation (0 none, 1 grey); opacity is kept.
    FLinearColor Desaturate(float Desaturation) const;
    float GetMax() const;
    float GetMin() const;

    // R = hue in degrees [0, 360), G = saturation, B = value; alpha passes through.
    FLinearColor LinearRGBToHSV() const;
    // The inverse of LinearRGBToHSV (any hue winding).
    FLinearColor HSVToLinearRGB() const;
    static FLinearColor Lerp(const FLinearColor& From, const FLinearColor& To, float Alpha) { return From + (To - From) * Alpha; }

    bool ContainsNaN() const;
    std::string ToString() const { return Printf("(R=%f,G=%f,B=%f,A=%f)", R, G, B, A); }
};

inline constexpr FLinearColor FLinearColor::White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr FLinearColor FLinearColor::Gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr FLinearColor FLinearColor::Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr FLinearColor FLinearColor::Transparent{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr FLinearColor FLinearColor::Red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr FLinearColor FLinearColor::Green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr FLinearColor FLinearColor::Blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr FLinearColor FLinearColor::Yellow{1.0f, 1.0f, 0.0f, 1.0f};

constexpr FLinearColor operator*(float Scalar, const FLinearColor& C) { return C * Scalar; }

struct FColor
{
    uint8_t B = 0;
    uint8_t G = 0;
    uint8_t R = 0;
    uint8_t A = 0;

    constexpr FColor() = default;
    constexpr FColor(uint8_t InR, uint8_t InG, uint8_t InB, uint8_t InA = 255) : B(InB), G(InG), R(InR), A(InA) {}
    // From the packed value of DWColor().
    constexpr explicit FColor(uint32_t InColor)
        : B(static_cast<uint8_t>(InColor)), G(static_cast<uint8_t>(InColor >> 8)), R(static_cast<uint8_t>(InColor >> 16)),
          A(static_cast<uint8_t>(InColor >> 24))
    {
    }

    static const FColor White;
    static const FColor Black;
    static const FColor Transparent;
    static const FColor Red;
    static const FColor Green;
    static const FColor Blue;
    static const FColor Yellow;
    static const FColor Cyan;
    static const FColor Magenta;

    constexpr bool operator==(const FColor&) const = default;

    // The four bytes as one word, as they lie in memory on a little-endian
    // machine: A << 24 | R << 16 | G << 8 | B.
    constexpr uint32_t DWColor() const
    {
        return uint32_t{A} << 24 | uint32_t{R} << 16 | uint32_t{G} << 8 | uint32_t{B};
    }
    constexpr FColor WithAlpha(uint8_t Alpha) const { return {R, G, B, Alpha}; }
    FLinearColor ReinterpretAsLinear() const { return {R / 255.0f, G / 255.0f, B / 255.0f, A / 255.0f}; }

    // "RRGGBBAA", upper-case.
    std::string ToHex() const;
    // "RRGGBB" (opaque), "RRGGBBAA", "RGB" or "RGBA", with or without a
    // leading '#', either case; nothing for anything else.
    static std::optional<FColor> FromHex(std::string_view Hex);

    std::string ToString() const { return Printf("(R=%i,G=%i,B=%i,A=%i)", R, G, B, A); }
};

inline constexpr FColor FColor::White{255, 255, 255, 255};
inline constexpr FColor FColor::Black{0, 0, 0, 255};
inline constexpr FColor FColor::Transparent{0, 0, 0, 0};
inline constexpr FColor FColor::Red{255, 0, 0, 255};
inline constexpr FColor FColor::Green{0, 255, 0, 255};
inline constexpr FColor FColor::Blue{0, 0, 255, 255};
inline constexpr FColor FColor::Yellow{255, 255, 0, 255};
inline constexpr FColor FColor::Cyan{0, 255, 255, 255};
inline constexpr FColor FColor::Magenta{255, 0, 255, 255};

inline uint32_t GetTypeHash(const FColor& C)
{
    return C.DWColor();
}

inline uint32_t GetTypeHash(const FLinearColor& C)
{
    return HashCombine(HashCombine(GetTypeHash(C.R), GetTypeHash(C.G)), HashCombine(GetTypeHash(C.B), GetTypeHash(C.A)));
}
