// The engine's image-wrapper and resize names over the codec: formats found
// from the bytes, headers read before decoding, BGRA and RGBA both ways,
// limits refused from the header, and FColor resizing.

#include "Formats/ImageCodec.h"
#include "Formats/ImageUtils.h"
#include "Formats/ImageWrapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
    IImageWrapperModule& Module()
    {
        return FModuleManager::LoadModuleChecked<IImageWrapperModule>("ImageWrapper");
    }

    // A 3 x 2 PNG, or JPEG, of one RGBA colour.
    std::vector<uint8_t> Picture(bool bJpeg, std::vector<uint8_t> Rgba, int32_t Width = 3, int32_t Height = 2)
    {
        FImage Image{Width, Height, {}};
        for (int32_t I = 0; I < Width * Height; ++I) Image.Pixels.insert(Image.Pixels.end(), Rgba.begin(), Rgba.end());
        std::vector<uint8_t> Bytes;
        std::string Error;
        // The helper returns a value, where ASSERT_TRUE cannot be used: a failed encode is
        // recorded and the bytes are returned all the same.
        EXPECT_TRUE(bJpeg ? EncodeJPEG(Image, 95, Bytes, Error) : EncodePNG(Image, Bytes, Error)) << Error;
        return Bytes;
    }
}

TEST(ImageWrapper, TheFormatComesFromTheFirstBytes)
{
    const std::vector<uint8_t> Png = Picture(false, {1, 2, 3, 255});
    const std::vector<uint8_t> Jpeg = Picture(true, {1, 2, 3, 255});
    const std::string Html = "<html>not a picture</html>";
    EXPECT_EQ(Module().DetectImageFormat(Png.data(), static_cast<int64_t>(Png.size())), EImageFormat::PNG);
    EXPECT_EQ(Module().DetectImageFormat(Jpeg.data(), static_cast<int64_t>(Jpeg.size())), EImageFormat::JPEG);
    EXPECT_EQ(Module().DetectImageFormat(Html.data(), static_cast<int64_t>(Html.size())), EImageFormat::Invalid);
    // PNG's signature is 8 bytes long, so the first 4 are not enough to name the format.
    EXPECT_EQ(Module().DetectImageFormat(Png.data(), 4), EImageFormat::Invalid) << "a signature cut short";
    EXPECT_EQ(Module().CreateImageWrapper(EImageFormat::Invalid), nullptr);

    // A wrapper takes its own format only.
    const std::shared_ptr<IImageWrapper> PngWrapper = Module().CreateImageWrapper(EImageFormat::PNG);
    ASSERT_NE(PngWrapper, nullptr);
    EXPECT_FALSE(PngWrapper->SetCompressed(Jpeg.data(), static_cast<int64_t>(Jpeg.size())));
    // The pointer is good and the bytes are a PNG, but the length given is what counts: zero bytes
    // are refused.
    EXPECT_FALSE(PngWrapper->SetCompressed(Png.data(), 0));
}

TEST(ImageWrapper, DecodesToEitherByteOrderWithinItsLimits)
{
    const std::vector<uint8_t> Png = Picture(false, {10, 20, 30, 128});
    const std::shared_ptr<IImageWrapper> Wrapper = Module().CreateImageWrapper(EImageFormat::PNG);
    ASSERT_TRUE(Wrapper->SetCompressed(Png.data(), static_cast<int64_t>(Png.size())));
    // The size is asked for before any GetRaw, so SetCompressed alone must be enough to know it.
    EXPECT_EQ(Wrapper->GetWidth(), 3);
    EXPECT_EQ(Wrapper->GetHeight(), 2);
    std::vector<uint8_t> Bgra;
    // 3 x 2 pixels of 4 bytes make 24. Red and blue change places, so 10, 20, 30, 128 comes out as
    // 30, 20, 10, 128; green and alpha stay where they are.
    ASSERT_TRUE(Wrapper->GetRaw(ERGBFormat::BGRA, 8, Bgra));
    ASSERT_EQ(Bgra.size(), 24u);
    EXPECT_EQ(std::vector<uint8_t>(Bgra.begin(), Bgra.begin() + 4), (std::vector<uint8_t>{30, 20, 10, 128}));
    std::vector<uint8_t> Rgba;
    // A second read in the other order comes from the same wrapper, so the first must neither use
    // up nor reorder what the wrapper holds.
    ASSERT_TRUE(Wrapper->GetRaw(ERGBFormat::RGBA, 8, Rgba));
    EXPECT_EQ(std::vector<uint8_t>(Rgba.begin(), Rgba.begin() + 4), (std::vector<uint8_t>{10, 20, 30, 128}));

    std::vector<uint8_t> Kept = {7};
    EXPECT_FALSE(Wrapper->GetRaw(ERGBFormat::BGRA, 16, Kept)) << "only 8-bit channels";
    // The limits are the longest side, then the pixel count, and they apply to the next GetRaw
    // even when set after SetCompressed. {2, 100} fails on the width alone, as 6 pixels are within
    // 100; {3, 5} lets the width through and fails on 6 pixels.
    Wrapper->SetDecodeLimits({2, 100});
    EXPECT_FALSE(Wrapper->GetRaw(ERGBFormat::BGRA, 8, Kept)) << "3 pixels across, at most 2 taken";
    Wrapper->SetDecodeLimits({3, 5});
    EXPECT_FALSE(Wrapper->GetRaw(ERGBFormat::BGRA, 8, Kept)) << "6 pixels, at most 5 taken";
    // Kept went through all three refused calls, so this one check covers them all.
    EXPECT_EQ(Kept, std::vector<uint8_t>{7}) << "a refusal leaves the output alone";
}

TEST(ImageWrapper, EncodesRawPixelsInItsFormat)
{
    // Blue in BGRA order, half transparent.
    const std::vector<uint8_t> Bgra = {255, 0, 0, 100, 255, 0, 0, 100};
    for (const EImageFormat Format : {EImageFormat::PNG, EImageFormat::JPEG})
    {
        const std::shared_ptr<IImageWrapper> Writer = Module().CreateImageWrapper(Format);
        ASSERT_TRUE(Writer->SetRaw(Bgra.data(), static_cast<int64_t>(Bgra.size()), 2, 1, ERGBFormat::BGRA, 8));
        // 2 x 1 pixels need 8 bytes. The refused call must also keep the pixels set just before,
        // because GetCompressed encodes them next.
        EXPECT_FALSE(Writer->SetRaw(Bgra.data(), 7, 2, 1, ERGBFormat::BGRA, 8)) << "a size that does not match";
        const std::vector<uint8_t> Bytes = Writer->GetCompressed(90);
        ASSERT_FALSE(Bytes.empty());
        EXPECT_EQ(Module().DetectImageFormat(Bytes.data(), static_cast<int64_t>(Bytes.size())), Format);

        FImage Decoded;
        std::string Error;
        // Decoding goes straight through the codec, not a wrapper: a red and blue mix-up made both
        // when writing and when reading would cancel itself out.
        ASSERT_TRUE(DecodeImage(Bytes, {16, 16}, Decoded, Error)) << Error;
        // JPEG is lossy, so colours may be off by 3. Alpha is compared exactly: 100 survives in
        // PNG, and JPEG has none to store.
        EXPECT_NEAR(Decoded.Pixels[0], 0, 3);
        EXPECT_NEAR(Decoded.Pixels[2], 255, 3) << "blue stays blue";
        EXPECT_EQ(Decoded.Pixels[3], Format == EImageFormat::PNG ? 100 : 255) << "JPEG is opaque";
    }
}

TEST(ImageUtils, ResizesColoursAsStoredOrInLinearLightAndCanForceOpaque)
{
    // Black and white, the white one transparent.
    const std::vector<FColor> Source = {FColor(0, 0, 0, 255), FColor(255, 255, 255, 0)};
    struct FCase
    {
        bool bLinearSpace;
        bool bForceOpaque;
        FColor Expected;
    };
    // Forced opaque, both pixels count equally: (0 + 255) / 2 = 127.5 gives 128 as stored, and
    // half the light gives 188. Otherwise alpha is the weight, so the white pixel counts for 0,
    // the colour stays black and only alpha averages to 128.
    const FCase Cases[] = {
        {false, true, FColor(128, 128, 128, 255)},
        {true, true, FColor(188, 188, 188, 255)},
        // Without forcing, the transparent white gives no colour.
        {false, false, FColor(0, 0, 0, 128)},
    };
    for (const FCase& Case : Cases)
    {
        std::vector<FColor> Out;
        FImageUtils::ImageResize(2, 1, Source, 1, 1, Out, Case.bLinearSpace, Case.bForceOpaque);
        ASSERT_EQ(Out.size(), 1u);
        // No tolerance here, unlike the ResizeImage tests: 127.5 has to round up to 128.
        EXPECT_EQ(Out[0], Case.Expected) << Case.bLinearSpace << Case.bForceOpaque << " gives " << Out[0].ToString();
    }
    // Red and blue keep their places.
    std::vector<FColor> Out;
    // Red 200 and blue 50 differ, so swapped channels would show in the four copies.
    FImageUtils::ImageResize(1, 1, {FColor(200, 10, 50, 255)}, 2, 2, Out, false, false);
    EXPECT_EQ(Out, std::vector<FColor>(4, FColor(200, 10, 50, 255)));

    // This function returns no error; a refusal shows as an empty output instead. Out starts with
    // one colour, so leaving it untouched would fail the check.
    Out = {FColor(1, 2, 3)};
    FImageUtils::ImageResize(3, 1, Source, 1, 1, Out, false, false);
    EXPECT_TRUE(Out.empty()) << "2 pixels are not 3 x 1";
    FImageUtils::ImageResize(2, 1, Source, 0, 1, Out, false, false);
    EXPECT_TRUE(Out.empty());
}
