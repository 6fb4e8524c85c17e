#include "MathTestUtil.h"

#include <cstring>
#include <limits>

TEST(FLinearColor, SRGBConversionsAndRounding)
{
    EXPECT_NEAR(FLinearColor::FromSRGBColor(FColor(128, 128, 128)).R, 0.21586f, 1e-5f);
    EXPECT_NEAR(FLinearColor(FColor(128, 0, 255, 51)).R, 0.21586f, 1e-5f);
    EXPECT_FLOAT_EQ(FLinearColor(FColor(128, 0, 255, 51)).B, 1.0f);
    EXPECT_FLOAT_EQ(FLinearColor(FColor(128, 0, 255, 51)).A, 0.2f);

    const struct
    {
        float In;
        uint8_t SRGB, Linear;
    } Cases[] = {
        {0.0f, 0, 0},
        {0.5f, 188, 128},
        {1.0f, 255, 255},
        {0.2158605f, 128, 55},
        {0.002f, 7, 1},
        {2.0f, 255, 255},
        {-1.0f, 0, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0, 0},
        {std::numeric_limits<float>::infinity(), 0, 0},
    };
    for (const auto& Case : Cases)
    {
        const FLinearColor C(Case.In, Case.In, Case.In, Case.In);
        EXPECT_EQ(C.ToFColor(true).R, Case.SRGB) << Case.In;
        EXPECT_EQ(C.ToFColor(false).G, Case.Linear) << Case.In;
        // Alpha is never curved.
        EXPECT_EQ(C.ToFColor(true).A, Case.Linear) << Case.In;
    }
    for (int Byte = 0; Byte < 256; ++Byte)
    {
        const FColor Color(static_cast<uint8_t>(Byte), static_cast<uint8_t>(255 - Byte), static_cast<uint8_t>(Byte / 2),
                           static_cast<uint8_t>(Byte));
        EXPECT_EQ(FLinearColor::FromSRGBColor(Color).ToFColor(true), Color) << Byte;
        EXPECT_EQ(Color.ReinterpretAsLinear().ToFColor(false), Color) << Byte;
    }
}

TEST(FLinearColor, ChannelArithmeticAndHelpers)
{
    const FLinearColor A(0.2f, 0.4f, 0.6f, 0.8f);
    EXPECT_TRUE((A + A).Equals(FLinearColor(0.4f, 0.8f, 1.2f, 1.6f)));
    EXPECT_TRUE((A * 0.5f).Equals(FLinearColor(0.1f, 0.2f, 0.3f, 0.4f)));
    EXPECT_TRUE((A * FLinearColor(2.0f, 0.0f, 1.0f, 0.5f)).Equals(FLinearColor(0.4f, 0.0f, 0.6f, 0.4f)));
    EXPECT_TRUE((A / 2.0f).Equals(FLinearColor(0.1f, 0.2f, 0.3f, 0.4f)));
    EXPECT_TRUE((A - A).Equals(FLinearColor::Transparent));
    EXPECT_EQ(FLinearColor(1.6f, -0.4f, 0.5f, 2.0f).GetClamped(), FLinearColor(1.0f, 0.0f, 0.5f, 1.0f));
    EXPECT_EQ(A.CopyWithNewOpacity(1.0f), FLinearColor(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_TRUE(FLinearColor::Lerp(FLinearColor::Black, FLinearColor::White, 0.25f).Equals(FLinearColor(0.25f, 0.25f, 0.25f, 1.0f)));
    EXPECT_TRUE(FMath::Lerp(FLinearColor::Black, FLinearColor::White, 0.5).Equals(FLinearColor::Gray));

    const FLinearColor Grey = FLinearColor::Red.Desaturate(1.0f);
    EXPECT_TRUE(Grey.Equals(FLinearColor(0.3f, 0.3f, 0.3f, 1.0f)));
    EXPECT_TRUE(FLinearColor::Red.Desaturate(0.0f).Equals(FLinearColor::Red));
    EXPECT_TRUE(FLinearColor(std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f).ContainsNaN());
    EXPECT_EQ(FLinearColor::Yellow.ToString(), "(R=1.000000,G=1.000000,B=0.000000,A=1.000000)");
}

TEST(FLinearColor, HSVRoundTrips)
{
    const struct
    {
        FLinearColor RGB, HSV;
    } Cases[] = {
        {FLinearColor::Red, {0.0f, 1.0f, 1.0f, 1.0f}},
        {FLinearColor::Green, {120.0f, 1.0f, 1.0f, 1.0f}},
        {FLinearColor::Blue, {240.0f, 1.0f, 1.0f, 1.0f}},
        {{1.0f, 0.0f, 1.0f, 0.5f}, {300.0f, 1.0f, 1.0f, 0.5f}},
        {{0.5f, 0.25f, 0.0f, 1.0f}, {30.0f, 1.0f, 0.5f, 1.0f}},
        {{0.4f, 0.4f, 0.4f, 1.0f}, {0.0f, 0.0f, 0.4f, 1.0f}},
        {FLinearColor::Black, {0.0f, 0.0f, 0.0f, 1.0f}},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_TRUE(Case.RGB.LinearRGBToHSV().Equals(Case.HSV)) << Case.RGB.ToString();
        EXPECT_TRUE(Case.HSV.HSVToLinearRGB().Equals(Case.RGB)) << Case.HSV.ToString();
    }
    // Hue winds: -120 and 600 are 240.
    EXPECT_TRUE(FLinearColor(-120.0f, 1.0f, 1.0f).HSVToLinearRGB().Equals(FLinearColor::Blue));
    EXPECT_TRUE(FLinearColor(600.0f, 1.0f, 1.0f).HSVToLinearRGB().Equals(FLinearColor::Blue));
}

TEST(FColor, ByteOrderPackingAndHex)
{
    const FColor C(0x11, 0x22, 0x33, 0x44);
    unsigned char Bytes[4];
    std::memcpy(Bytes, &C, sizeof(Bytes));
    EXPECT_EQ(sizeof(FColor), 4u);
    EXPECT_EQ(Bytes[0], 0x33);  // B
    EXPECT_EQ(Bytes[1], 0x22);  // G
    EXPECT_EQ(Bytes[2], 0x11);  // R
    EXPECT_EQ(Bytes[3], 0x44);  // A
    EXPECT_EQ(C.DWColor(), 0x44112233u);
    EXPECT_EQ(FColor(C.DWColor()), C);
    EXPECT_EQ(C.ToHex(), "11223344");
    EXPECT_EQ(C.ToString(), "(R=17,G=34,B=51,A=68)");
    EXPECT_EQ(C.WithAlpha(255).A, 255);

    const struct
    {
        const char* Hex;
        std::optional<FColor> Expected;
    } Cases[] = {
        {"#FF8000", FColor(255, 128, 0, 255)},
        {"ff800080", FColor(255, 128, 0, 128)},
        {"F80", FColor(255, 136, 0, 255)},
        {"#F808", FColor(255, 136, 0, 136)},
        {"GG0000", std::nullopt},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"#12345", std::nullopt},
        {"0x123456", std::nullopt},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(FColor::FromHex(Case.Hex), Case.Expected) << Case.Hex;
    }
    EXPECT_EQ(FColor::FromHex(FColor::Yellow.ToHex()), FColor::Yellow);
}
