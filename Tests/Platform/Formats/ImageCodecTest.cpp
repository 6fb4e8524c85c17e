#include "Formats/ImageCodec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
    constexpr FImageLimits Generous{1024, 1024 * 1024};

    // Width x Height pixels, each a different colour and alpha.
    FImage Gradient(int32_t Width, int32_t Height)
    {
        FImage Picture{Width, Height, {}};
        for (int32_t Y = 0; Y < Height; ++Y)
        {
            for (int32_t X = 0; X < Width; ++X)
            {
                Picture.Pixels.insert(Picture.Pixels.end(), {static_cast<uint8_t>(X * 40), static_cast<uint8_t>(Y * 60), 200, static_cast<uint8_t>(255 - X * 30 - Y)});
            }
        }
        return Picture;
    }

    FImage Flat(int32_t Width, int32_t Height, std::vector<uint8_t> Rgba)
    {
        FImage Picture{Width, Height, {}};
        for (int32_t I = 0; I < Width * Height; ++I) Picture.Pixels.insert(Picture.Pixels.end(), Rgba.begin(), Rgba.end());
        return Picture;
    }

    std::vector<uint8_t> Fixture(const std::string& Name)
    {
        std::ifstream File(std::string(STRAVIK_FIXTURES) + "/" + Name, std::ios::binary);
        return {std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
    }

    std::vector<uint8_t> Encoded(const FImage& Picture, bool bJpeg)
    {
        std::vector<uint8_t> Bytes;
        std::string Error;
        EXPECT_TRUE(bJpeg ? EncodeJPEG(Picture, 90, Bytes, Error) : EncodePNG(Picture, Bytes, Error)) << Error;
        return Bytes;
    }

    void PutBigEndian16(std::vector<uint8_t>& Bytes, size_t At, uint32_t Value)
    {
        Bytes[At] = static_cast<uint8_t>(Value >> 8);
        Bytes[At + 1] = static_cast<uint8_t>(Value);
    }

    // A picture whose header claims Width x Height: the PNG's header chunk or the JPEG's frame header rewritten.
    std::vector<uint8_t> Claiming(std::vector<uint8_t> Bytes, bool bJpeg, uint32_t Width, uint32_t Height)
    {
        if (!bJpeg)
        {
            // Signature (8), chunk length (4), "IHDR" (4), then width and height, 32 bits each.
            PutBigEndian16(Bytes, 16, Width >> 16);
            PutBigEndian16(Bytes, 18, Width);
            PutBigEndian16(Bytes, 20, Height >> 16);
            PutBigEndian16(Bytes, 22, Height);
            return Bytes;
        }
        for (size_t I = 2; I + 9 < Bytes.size(); ++I)
        {
            if (Bytes[I] == 0xFF && Bytes[I + 1] == 0xC0)
            {
                // Marker (2), length (2), precision (1), then height and width, 16 bits each.
                PutBigEndian16(Bytes, I + 5, Height);
                PutBigEndian16(Bytes, I + 7, Width);
                return Bytes;
            }
        }
        ADD_FAILURE() << "no frame header";
        return Bytes;
    }
}

TEST(ImageCodec, PNGKeepsEveryPixelAndAlpha)
{
    const FImage Picture = Gradient(5, 3);
    FImage Decoded;
    std::string Error;
    ASSERT_TRUE(DecodeImage(Encoded(Picture, false), Generous, Decoded, Error)) << Error;
    EXPECT_EQ(Decoded.Width, 5);
    EXPECT_EQ(Decoded.Height, 3);
    EXPECT_EQ(Decoded.Pixels, Picture.Pixels);
}

TEST(ImageCodec, PNGWithoutTheLastChecksumStillDecodes)
{
    // The decoder never reads the end chunk's CRC; files cut there have always loaded.
    const std::vector<uint8_t> Png = Encoded(Gradient(4, 4), false);
    ASSERT_GT(Png.size(), 4u);
    const std::vector<uint8_t> Cut(Png.begin(), Png.end() - 4);
    FImage Decoded;
    std::string Error;
    EXPECT_TRUE(DecodeImage(Cut, Generous, Decoded, Error)) << Error;
    EXPECT_EQ(Decoded.Pixels, Gradient(4, 4).Pixels);
}

TEST(ImageCodec, EmptyDataChunksAddNothing)
{
    // An empty data chunk before the first one with bytes, and another after it.
    std::vector<uint8_t> Png = Encoded(Gradient(4, 4), false);
    const std::vector<uint8_t> Empty{0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};
    const size_t FirstData = 8 + 25; // signature, then the 13-byte header chunk
    ASSERT_EQ(std::string(Png.begin() + FirstData + 4, Png.begin() + FirstData + 8), "IDAT");
    const size_t AfterData = FirstData + 12 + (size_t(Png[FirstData + 2]) << 8 | Png[FirstData + 3]);
    Png.insert(Png.begin() + static_cast<long>(AfterData), Empty.begin(), Empty.end());
    Png.insert(Png.begin() + static_cast<long>(FirstData), Empty.begin(), Empty.end());
    FImage Decoded;
    std::string Error;
    ASSERT_TRUE(DecodeImage(Png, Generous, Decoded, Error)) << Error;
    EXPECT_EQ(Decoded.Pixels, Gradient(4, 4).Pixels);

    // One even before the header: the size read and the picture decoded agree.
    Png.insert(Png.begin() + 8, Empty.begin(), Empty.end());
    ASSERT_TRUE(DecodeImage(Png, Generous, Decoded, Error)) << Error;
    int32_t Width = 0, Height = 0;
    EXPECT_TRUE(ReadImageSize(Png, Width, Height));
    EXPECT_EQ(Width, 4);
    EXPECT_EQ(Height, 4);

    // Nothing but an empty data chunk: no picture, and said so.
    const std::vector<uint8_t> Bare = Fixture("Formats/PngOnlyEmptyData.png");
    EXPECT_FALSE(DecodeImage(Bare, Generous, Decoded, Error));
    EXPECT_TRUE(Error.starts_with("Damaged picture")) << Error;
}

TEST(ImageCodec, JPEGComesBackCloseAndOpaque)
{
    const FImage Picture = Flat(16, 8, {200, 100, 50, 77});
    FImage Decoded;
    std::string Error;
    ASSERT_TRUE(DecodeImage(Encoded(Picture, true), Generous, Decoded, Error)) << Error;
    ASSERT_EQ(Decoded.Width, 16);
    ASSERT_EQ(Decoded.Height, 8);
    for (size_t I = 0; I < Decoded.Pixels.size(); I += 4)
    {
        EXPECT_NEAR(Decoded.Pixels[I + 0], 200, 3) << I;
        EXPECT_NEAR(Decoded.Pixels[I + 1], 100, 3) << I;
        EXPECT_NEAR(Decoded.Pixels[I + 2], 50, 3) << I;
        EXPECT_EQ(Decoded.Pixels[I + 3], 255) << I;
    }
    // A lower quality makes a smaller file; qualities out of range are clamped, not refused.
    std::vector<uint8_t> Low, Clamped;
    const FImage Busy = Gradient(6, 4);
    ASSERT_TRUE(EncodeJPEG(Busy, 1, Low, Error));
    ASSERT_TRUE(EncodeJPEG(Busy, -5, Clamped, Error));
    EXPECT_EQ(Low, Clamped);
    EXPECT_LT(Low.size(), Encoded(Busy, true).size());
}

TEST(ImageCodec, LimitsAreCheckedFromTheHeader)
{
    struct FCase
    {
        const char* What;
        bool bJpeg;
        uint32_t Width, Height;
        FImageLimits Limits;
        std::string Error;
    };
    // Headers that claim huge pictures must be refused before their pixels are allocated.
    const FCase Cases[] = {
        {"PNG too wide", false, 100000, 4, {65536, int64_t(1) << 40}, "The picture is 100000 x 4 pixels; at most 65536 across and down are taken"},
        {"PNG too tall", false, 4, 3000000, {65536, int64_t(1) << 40}, "The picture is 4 x 3000000 pixels; at most 65536 across and down are taken"},
        {"PNG too many pixels", false, 16000, 16000, {65536, 1 << 24}, "The picture has 256000000 pixels; at most 16777216 are taken"},
        {"JPEG too wide", true, 65000, 8, {4096, 1 << 24}, "The picture is 65000 x 8 pixels; at most 4096 across and down are taken"},
        {"JPEG too many pixels", true, 60000, 60000, {65535, 1 << 24}, "The picture has 3600000000 pixels; at most 16777216 are taken"},
    };
    for (const FCase& Case : Cases)
    {
        const std::vector<uint8_t> Bytes = Claiming(Encoded(Flat(4, 4, {1, 2, 3, 255}), Case.bJpeg), Case.bJpeg, Case.Width, Case.Height);
        FImage Decoded;
        std::string Error;
        EXPECT_FALSE(DecodeImage(Bytes, Case.Limits, Decoded, Error)) << Case.What;
        EXPECT_EQ(Error, Case.Error) << Case.What;
    }
    // The limits themselves are allowed.
    FImage Decoded;
    std::string Error;
    EXPECT_TRUE(DecodeImage(Encoded(Flat(8, 2, {1, 2, 3, 255}), false), {8, 16}, Decoded, Error)) << Error;
    EXPECT_FALSE(DecodeImage(Encoded(Flat(8, 2, {1, 2, 3, 255}), false), {8, 15}, Decoded, Error));
}

TEST(ImageCodec, FailuresSayWhyAndLeaveTheOutputAlone)
{
    const std::vector<uint8_t> Png = Encoded(Gradient(4, 4), false);
    const std::string Text = "GIF89a not a picture we read";
    struct FCase
    {
        const char* What;
        std::vector<uint8_t> Bytes;
        std::string ErrorStart;
    };
    const FCase Cases[] = {
        {"nothing", {}, "No picture data"},
        {"another format", std::vector<uint8_t>(Text.begin(), Text.end()), "Not a PNG or JPEG picture"},
        {"cut short", std::vector<uint8_t>(Png.begin(), Png.begin() + static_cast<long>(Png.size() / 2)), "Damaged picture"},
        // 41 bytes whose second chunk claims a gigabyte: refused before anything is reserved for it.
        {"a chunk past the end", Fixture("Formats/PngChunkPastTheEnd.png"), "Damaged picture (a chunk runs past the end of the data)"},
        // 9 bytes whose Huffman table counts 265 codes: refused before the decoder writes past its 256.
        {"a Huffman table too long", Fixture("Formats/JpegHuffmanTableTooLong.jpg"), "Damaged picture (a Huffman table holds more than 256 codes)"},
    };
    for (const FCase& Case : Cases)
    {
        FImage Decoded = Flat(1, 1, {9, 9, 9, 9});
        std::string Error;
        EXPECT_FALSE(DecodeImage(Case.Bytes, Generous, Decoded, Error)) << Case.What;
        EXPECT_TRUE(Error.starts_with(Case.ErrorStart)) << Case.What << ": " << Error;
        EXPECT_EQ(Decoded.Pixels, Flat(1, 1, {9, 9, 9, 9}).Pixels) << Case.What;
    }

    // Pictures whose bytes do not match their size are not encoded.
    for (const FImage& Bad : {FImage{3, 2, std::vector<uint8_t>(20)}, FImage{0, 2, {}}, FImage{-1, -1, std::vector<uint8_t>(4)}})
    {
        std::vector<uint8_t> Out{7};
        std::string Error;
        EXPECT_FALSE(EncodePNG(Bad, Out, Error));
        EXPECT_FALSE(EncodeJPEG(Bad, 85, Out, Error));
        EXPECT_TRUE(Error.starts_with("Cannot encode a ")) << Error;
        EXPECT_EQ(Out, std::vector<uint8_t>{7});
    }
}
