/*
 * Converts colours between sRGB bytes, linear floats, HSV and hex text. Alpha bypasses the sRGB
 * curve in both directions and is only scaled by 255. HSV travels in the same struct as RGB, so
 * callers must keep track of which one a value holds.
 */
#include "Math/Color.h"

#include "Math/MathUtility.h"
#include "Math/Saturate.h"

#include <cmath>

namespace
{
    double SRGBToLinear(double C)
    {
        // The two thresholds mark the same point on the curve, 0.04045 / 12.92 being about
        // 0.0031308, so they must change together with LinearToSRGB.
        return C <= 0.04045 ? C / 12.92 : std::pow((C + 0.055) / 1.055, 2.4);
    }

    double LinearToSRGB(double C)
    {
        return C <= 0.0031308 ? C * 12.92 : std::pow(C, 1.0 / 2.4) * 1.055 - 0.055;
    }

    // A channel in 0..1 (NaN as 0) to the nearest byte.
    uint8_t ToByte(double Channel)
    {
        // NaN has to go before the clamp: it fails both comparisons in Clamp, which would return
        // the upper bound and give 255.
        const double Clamped = FMath::Clamp(Saturate::FiniteOrZero(Channel), 0.0, 1.0);
        return Saturate::ToUInt8(std::floor(Clamped * 255.0 + 0.5));
    }

    int HexDigit(char C)
    {
        if (C >= '0' && C <= '9') return C - '0';
        if (C >= 'a' && C <= 'f') return C - 'a' + 10;
        if (C >= 'A' && C <= 'F') return C - 'A' + 10;
        return -1;
    }
}

FLinearColor::FLinearColor(const FColor& Color)
{
    *this = FromSRGBColor(Color);
}

FLinearColor::FLinearColor(const FVector& V)
    : R(Saturate::ToFloat(V.X)), G(Saturate::ToFloat(V.Y)), B(Saturate::ToFloat(V.Z)), A(1.0f)
{
}

FLinearColor FLinearColor::FromSRGBColor(const FColor& Color)
{
    return {
        static_cast<float>(SRGBToLinear(Color.R / 255.0)),
        static_cast<float>(SRGBToLinear(Color.G / 255.0)),
        static_cast<float>(SRGBToLinear(Color.B / 255.0)),
        static_cast<float>(Color.A / 255.0),
    };
}

FColor FLinearColor::ToFColor(bool bSRGB) const
{
    // The curve is only defined on 0..1, so clamp before encoding.
    const auto Encode = [bSRGB](float Channel) {
        return bSRGB ? ToByte(LinearToSRGB(FMath::Clamp(Saturate::FiniteOrZero(Channel), 0.0, 1.0))) : ToByte(Channel);
    };
    return {Encode(R), Encode(G), Encode(B), ToByte(A)};
}

bool FLinearColor::Equals(const FLinearColor& C, float Tolerance) const
{
    // A NaN difference fails the comparison, so a colour with a NaN channel does not even equal
    // itself.
    return std::fabs(R - C.R) <= Tolerance && std::fabs(G - C.G) <= Tolerance && std::fabs(B - C.B) <= Tolerance &&
           std::fabs(A - C.A) <= Tolerance;
}

FLinearColor FLinearColor::GetClamped(float InMin, float InMax) const
{
    return {FMath::Clamp(R, InMin, InMax), FMath::Clamp(G, InMin, InMax), FMath::Clamp(B, InMin, InMax),
            FMath::Clamp(A, InMin, InMax)};
}

FLinearColor FLinearColor::Desaturate(float Desaturation) const
{
    const float Lum = GetLuminance();
    const FLinearColor Grey(Lum, Lum, Lum, A);
    // Lerp blends all four channels, so opacity survives only because the grey carries the same A.
    // Desaturation is not clamped; above 1 it overshoots the grey.
    return Lerp(*this, Grey, Desaturation);
}

float FLinearColor::GetMax() const
{
    // Alpha takes part, so opaque black gives 1.
    return FMath::Max(FMath::Max(R, G), FMath::Max(B, A));
}

float FLinearColor::GetMin() const
{
    return FMath::Min(FMath::Min(R, G), FMath::Min(B, A));
}

FLinearColor FLinearColor::LinearRGBToHSV() const
{
    const float RGBMin = FMath::Min3(R, G, B);
    const float RGBMax = FMath::Max3(R, G, B);
    const float RGBRange = RGBMax - RGBMin;
    float Hue = 0.0f;
    // A grey has no range to divide by and keeps hue 0.
    if (RGBRange > 0.0f)
    {
        // The largest channel sets the base angle: red 0, green 120, blue 240. The red case can go
        // negative, hence the added turn: magenta (1, 0, 1) gives -60 + 360 = 300.
        if (RGBMax == R)
            Hue = static_cast<float>(FMath::Fmod((G - B) / RGBRange * 60.0f + 360.0f, 360.0));
        else if (RGBMax == G)
            Hue = (B - R) / RGBRange * 60.0f + 120.0f;
        else
            Hue = (R - G) / RGBRange * 60.0f + 240.0f;
    }
    const float Saturation = RGBMax == 0.0f ? 0.0f : RGBRange / RGBMax;
    return {Hue, Saturation, RGBMax, A};
}

FLinearColor FLinearColor::HSVToLinearRGB() const
{
    double Hue = FMath::Fmod(Saturate::FiniteOrZero(R), 360.0);
    // Fmod keeps the sign of its input, so a hue of -30 arrives here as -30 and becomes 330.
    if (Hue < 0.0) Hue += 360.0;
    const double Saturation = G;
    const double Value = B;
    const double HDiv60 = Hue / 60.0;
    const double HDiv60Floor = std::floor(HDiv60);
    const double Fraction = HDiv60 - HDiv60Floor;
    // In order: the largest channel, the smallest, the one falling across the sector and the one
    // rising. Hue 90 at full saturation and value is sector 1, fraction 0.5, so the row {2, 0, 1}
    // picks (0.5, 1, 0).
    const double Values[4] = {
        Value,
        Value * (1.0 - Saturation),
        Value * (1.0 - Fraction * Saturation),
        Value * (1.0 - (1.0 - Fraction) * Saturation),
    };
    static constexpr int Swizzle[6][3] = {{0, 3, 1}, {2, 0, 1}, {1, 0, 3}, {1, 2, 0}, {3, 1, 0}, {0, 1, 2}};
    // A tiny negative hue plus 360 can round to exactly 360, which is sector 6; the remainder
    // brings it back to red's row.
    const int Sector = Saturate::ToInt32(HDiv60Floor) % 6;
    return {static_cast<float>(Values[Swizzle[Sector][0]]), static_cast<float>(Values[Swizzle[Sector][1]]),
            static_cast<float>(Values[Swizzle[Sector][2]]), A};
}

bool FLinearColor::ContainsNaN() const
{
    // Infinities count as well as NaN.
    return !std::isfinite(R) || !std::isfinite(G) || !std::isfinite(B) || !std::isfinite(A);
}

std::string FColor::ToHex() const
{
    return Printf("%02X%02X%02X%02X", R, G, B, A);
}

std::optional<FColor> FColor::FromHex(std::string_view Hex)
{
    if (!Hex.empty() && Hex.front() == '#') Hex.remove_prefix(1);
    const size_t Length = Hex.size();
    if (Length != 3 && Length != 4 && Length != 6 && Length != 8) return std::nullopt;
    int Digits[8] = {};
    for (size_t I = 0; I < Length; ++I)
    {
        Digits[I] = HexDigit(Hex[I]);
        if (Digits[I] < 0) return std::nullopt;
    }
    const bool bShort = Length <= 4;
    // Three or six digits give three channels and leave alpha at its preset 255: "F80" becomes
    // 255, 136, 0, 255.
    const int Channels = static_cast<int>(bShort ? Length : Length / 2);
    uint8_t Bytes[4] = {0, 0, 0, 255};
    for (int C = 0; C < Channels; ++C)
    {
        // A short digit d stands for the byte dd.
        Bytes[C] = static_cast<uint8_t>(bShort ? Digits[C] * 17 : Digits[2 * C] * 16 + Digits[2 * C + 1]);
    }
    return FColor(Bytes[0], Bytes[1], Bytes[2], Bytes[3]);
}
