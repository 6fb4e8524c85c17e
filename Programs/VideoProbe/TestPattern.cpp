/*
 * Draws the numbered test picture and reads its number back, in 8-bit BGRA or half-float RGBA.
 * PatternColor decides each pixel's colour and Store writes it in the wanted format; Load reverses
 * Store, so reading and conversion work on the same 8-bit colours whatever the format.
 * ReadTestPatternFrame checks the size before ReadRow touches a pixel, as ReadRow itself has no
 * bounds check.
 */
#include "TestPattern.h"

#include <cmath>
#include <cstring>

namespace
{
    // One block for each bit of the 32-bit frame number; the width must give each at least one
    // pixel.
    constexpr uint32_t Bits = 32;

    uint16_t ToHalf(float Value)
    {
        // Values here are 0..1: normal halves or zero.
        if (!(Value > 0.0f)) return 0;
        // frexp gives a mantissa from 0.5 up to 1, so doubling it and taking 1 off leaves the
        // fraction a half stores, with the exponent one lower. For 0.5 the exponent is 0,
        // HalfExponent is 14 and the result 0x3800.
        int Exponent = 0;
        const float Mantissa = std::frexp(Value, &Exponent);
        const int HalfExponent = Exponent - 1 + 15;
        if (HalfExponent <= 0) return 0;
        const uint32_t Fraction = static_cast<uint32_t>(std::lround((Mantissa * 2.0f - 1.0f) * 1024.0f));
        // Rounding can push the fraction to 1024, which does not fit in ten bits; it carries into
        // the next exponent with a fraction of 0.
        if (Fraction >= 1024) return static_cast<uint16_t>((HalfExponent + 1) << 10);
        return static_cast<uint16_t>((HalfExponent << 10) | Fraction);
    }

    float FromHalf(uint16_t Half)
    {
        const int Exponent = (Half >> 10) & 0x1f;
        const int Fraction = Half & 0x3ff;
        // Subnormal halves have no implied leading 1; their unit is 2^-24.
        if (Exponent == 0) return std::ldexp(static_cast<float>(Fraction), -24);
        // Infinity and NaN become 0, so Load never rounds a value that is not finite.
        if (Exponent == 31) return 0.0f;
        const float Value = std::ldexp(1.0f + static_cast<float>(Fraction) / 1024.0f, Exponent - 15);
        return (Half & 0x8000) ? -Value : Value;
    }

    bool IsFloat(uint32_t Format) { return Format == 10; }
    bool IsKnown(uint32_t Format) { return Format == 87 || Format == 91 || Format == 10; }
    uint32_t BytesPerPixel(uint32_t Format) { return IsFloat(Format) ? 8 : 4; }

    // A sixteenth of the height but at least two rows: 11 for a height of 180, 2 for a height of
    // 4.
    uint32_t Band(uint32_t Height) { return Height / 16 > 2 ? Height / 16 : 2; }

    FColor PatternColor(uint32_t X, uint32_t Y, uint32_t Width, uint32_t Height, uint32_t Frame)
    {
        const uint32_t Rows = Band(Height);
        if (Y < Rows || Y >= Height - Rows)
        {
            // The lowest bit is the leftmost block. At 320 pixels a block is 10 wide, so X = 25
            // lies in block 2; frame 5 (binary 101) has blocks 0 and 2 white.
            const uint32_t Bit = X * Bits / Width;
            const bool bOn = (Frame >> Bit) & 1u;
            return bOn ? FColor(255, 255, 255, 255) : FColor(0, 0, 0, 255);
        }
        const uint8_t R = static_cast<uint8_t>(Width > 1 ? X * 255 / (Width - 1) : 0);
        const uint8_t G = static_cast<uint8_t>(Height > 1 ? Y * 255 / (Height - 1) : 0);
        // Blue rises by 8 each frame and starts again after 32, so the middle of the picture
        // visibly changes too.
        return FColor(R, G, static_cast<uint8_t>((Frame * 8) & 0xff), 255);
    }

    // The 8-bit formats store blue first, the float format red first; Load must keep the same
    // orders.
    void Store(uint8_t* Pixel, const FColor& Color, uint32_t Format)
    {
        if (!IsFloat(Format))
        {
            Pixel[0] = Color.B;
            Pixel[1] = Color.G;
            Pixel[2] = Color.R;
            Pixel[3] = Color.A;
            return;
        }
        const uint16_t Halves[4] = {ToHalf(Color.R / 255.0f), ToHalf(Color.G / 255.0f), ToHalf(Color.B / 255.0f), ToHalf(Color.A / 255.0f)};
        std::memcpy(Pixel, Halves, sizeof(Halves));
    }

    FColor Load(const uint8_t* Pixel, uint32_t Format)
    {
        if (!IsFloat(Format)) return FColor(Pixel[2], Pixel[1], Pixel[0], Pixel[3]);
        uint16_t Halves[4];
        std::memcpy(Halves, Pixel, sizeof(Halves));
        auto Byte = [](uint16_t Half) {
            const float Value = FromHalf(Half);
            // Float pictures may hold values outside 0..1, so they are clamped before the cast to
            // a byte, which would otherwise wrap.
            return static_cast<uint8_t>(Value <= 0.0f ? 0 : (Value >= 1.0f ? 255 : std::lround(Value * 255.0f)));
        };
        return FColor(Byte(Halves[0]), Byte(Halves[1]), Byte(Halves[2]), Byte(Halves[3]));
    }

    bool Fits(const std::vector<uint8_t>& Pixels, uint32_t Width, uint32_t Height, uint32_t Format)
    {
        return IsKnown(Format) && Width >= Bits && Height >= 4 && Pixels.size() == static_cast<size_t>(Width) * Height * BytesPerPixel(Format);
    }

    std::optional<uint32_t> ReadRow(const std::vector<uint8_t>& Pixels, uint32_t Width, uint32_t Y, uint32_t Format)
    {
        uint32_t Frame = 0;
        for (uint32_t Bit = 0; Bit < Bits; ++Bit)
        {
            // Samples the middle of the block, away from its edges: at 320 pixels bit 0 is read at
            // X = 5 and bit 31 at X = 315.
            const uint32_t X = (2 * Bit + 1) * Width / (2 * Bits);
            const FColor Color = Load(&Pixels[(static_cast<size_t>(Y) * Width + X) * BytesPerPixel(Format)], Format);
            // The thresholds forgive small colour changes, but a pixel between them, such as grey
            // 128, makes the row unreadable instead of guessing a bit.
            const bool bWhite = Color.R > 200 && Color.G > 200 && Color.B > 200;
            const bool bBlack = Color.R < 55 && Color.G < 55 && Color.B < 55;
            if (!bWhite && !bBlack) return std::nullopt;
            if (bWhite) Frame |= 1u << Bit;
        }
        return Frame;
    }
}

std::vector<uint8_t> MakeTestPattern(uint32_t Width, uint32_t Height, uint32_t Format, uint32_t Frame)
{
    if (!IsKnown(Format) || Width == 0 || Height == 0) return {};
    const uint32_t Bytes = BytesPerPixel(Format);
    std::vector<uint8_t> Pixels(static_cast<size_t>(Width) * Height * Bytes);
    for (uint32_t Y = 0; Y < Height; ++Y)
    {
        for (uint32_t X = 0; X < Width; ++X) Store(&Pixels[(static_cast<size_t>(Y) * Width + X) * Bytes], PatternColor(X, Y, Width, Height, Frame), Format);
    }
    return Pixels;
}

std::optional<uint32_t> ReadTestPatternFrame(const std::vector<uint8_t>& Pixels, uint32_t Width, uint32_t Height, uint32_t Format)
{
    if (!Fits(Pixels, Width, Height, Format)) return std::nullopt;
    // Compares the first and last rows: frame 7 at the top with frame 8 at the bottom gives no
    // number.
    const std::optional<uint32_t> Top = ReadRow(Pixels, Width, 0, Format);
    const std::optional<uint32_t> Bottom = ReadRow(Pixels, Width, Height - 1, Format);
    if (!Top || !Bottom || *Top != *Bottom) return std::nullopt;
    return Top;
}

std::vector<FColor> TestPatternToBGRA8(const std::vector<uint8_t>& Pixels, uint32_t Width, uint32_t Height, uint32_t Format)
{
    // Asks for no smallest size, unlike ReadTestPatternFrame, so a picture too small to carry a
    // number can still be saved.
    if (!IsKnown(Format) || Pixels.size() != static_cast<size_t>(Width) * Height * BytesPerPixel(Format)) return {};
    std::vector<FColor> Out(static_cast<size_t>(Width) * Height);
    for (size_t I = 0; I < Out.size(); ++I) Out[I] = Load(&Pixels[I * BytesPerPixel(Format)], Format);
    return Out;
}
