/*
 * Exercises ResizeImage and MakeMipChain on pictures of a few pixels, so the expected bytes can be
 * worked out by hand. FromPixels builds small sources, and most tests run a table of cases through
 * one call. Together they pin how colours are averaged, where they land, what a refusal says and
 * which sizes a mip chain holds. A refused call must leave the caller's output as it was.
 */
#include "Formats/ImageResize.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
    // Rgba lists the pixels row by row, four bytes each. Their number is not checked against Width
    // x Height, so the caller must keep the two in step.
    FImage FromPixels(int32_t Width, int32_t Height, std::vector<std::vector<uint8_t>> Rgba)
    {
        FImage Picture{Width, Height, {}};
        for (const std::vector<uint8_t>& Pixel : Rgba) Picture.Pixels.insert(Picture.Pixels.end(), Pixel.begin(), Pixel.end());
        return Picture;
    }
}

TEST(ImageResize, ColourIsFilteredByItsColourSpaceAndWeightedByAlpha)
{
    struct FCase
    {
        const char* What;
        FImage Source;
        EImageColorSpace Space;
        std::vector<uint8_t> Expected;
    };
    const FImage BlackWhite = FromPixels(2, 1, {{0, 0, 0, 255}, {255, 255, 255, 255}});
    // One pixel out of two is their average: (0 + 255) / 2 = 127.5, expected as 128 in linear
    // space. Alpha averages the same way in the last case, while green stays 255 because the red
    // pixel has weight 0.
    const FCase Cases[] = {
        // Half the light is sRGB 188, not 128.
        {"sRGB grey", BlackWhite, EImageColorSpace::SRGB, {188, 188, 188, 255}},
        {"linear grey", BlackWhite, EImageColorSpace::Linear, {128, 128, 128, 255}},
        // A transparent red pixel gives no red to its opaque green neighbour.
        {"alpha weighted", FromPixels(2, 1, {{255, 0, 0, 0}, {0, 255, 0, 255}}), EImageColorSpace::Linear, {0, 255, 0, 128}},
    };
    for (const FCase& Case : Cases)
    {
        FImage Out;
        std::string Error;
        ASSERT_TRUE(ResizeImage(Case.Source, 1, 1, Case.Space, Out, Error)) << Case.What << ": " << Error;
        ASSERT_EQ(Out.Pixels.size(), 4u) << Case.What;
        // A difference of 1 is allowed, so 127.5 may come out as 127 or 128.
        for (int C = 0; C < 4; ++C) EXPECT_NEAR(Out.Pixels[C], Case.Expected[C], 1) << Case.What << " channel " << C;
    }
}

TEST(ImageResize, GrowsAndShrinksKeepingWhereColoursAre)
{
    // Both rows are red then blue, so colour changes only from left to right.
    const FImage Halves = FromPixels(2, 2, {{255, 0, 0, 255}, {0, 0, 255, 255}, {255, 0, 0, 255}, {0, 0, 255, 255}});
    FImage Big;
    std::string Error;
    ASSERT_TRUE(ResizeImage(Halves, 8, 6, EImageColorSpace::SRGB, Big, Error)) << Error;
    ASSERT_TRUE(Big.IsValid());
    EXPECT_EQ(Big.Width, 8);
    EXPECT_EQ(Big.Height, 6);
    // The left edge stays red, the right edge blue.
    EXPECT_EQ(Big.Pixels[0], 255);
    EXPECT_EQ(Big.Pixels[2], 0);
    // Pixel 7 ends the first row of 8: its red is byte 28 and its blue byte 30.
    EXPECT_EQ(Big.Pixels[7 * 4 + 0], 0);
    EXPECT_EQ(Big.Pixels[7 * 4 + 2], 255);
    // The same picture as the output is fine.
    ASSERT_TRUE(ResizeImage(Big, 2, 2, EImageColorSpace::SRGB, Big, Error)) << Error;
    EXPECT_EQ(Big.Width, 2);
    // Pixels blended near the middle may bleed into each half, hence more than 200 rather than
    // exactly 255.
    EXPECT_GT(Big.Pixels[0], 200);
    EXPECT_GT(Big.Pixels[4 + 2], 200);
}

TEST(ImageResize, RefusalsLeaveTheOutputAlone)
{
    const FImage Good = FromPixels(1, 1, {{1, 2, 3, 4}});
    struct FCase
    {
        const char* What;
        FImage Source;
        int32_t Width, Height;
        std::string Error;
    };
    // 40000 x 40000 pixels fit a 32-bit count, but their 6400000000 bytes do not. The last source
    // needs 2 x 2 x 4 = 16 bytes and has 4.
    const FCase Cases[] = {
        {"no width", Good, 0, 4, "Cannot resize a picture to 0 x 4"},
        {"negative height", Good, 4, -1, "Cannot resize a picture to 4 x -1"},
        {"too large to hold", Good, 40000, 40000, "Cannot resize a picture to 40000 x 40000"},
        {"bytes do not match", FImage{2, 2, std::vector<uint8_t>(4)}, 1, 1, "Cannot resize a 2 x 2 picture of 4 bytes"},
    };
    for (const FCase& Case : Cases)
    {
        FImage Out = Good;
        std::string Error;
        EXPECT_FALSE(ResizeImage(Case.Source, Case.Width, Case.Height, EImageColorSpace::SRGB, Out, Error)) << Case.What;
        EXPECT_EQ(Error, Case.Error) << Case.What;
        EXPECT_EQ(Out.Pixels, Good.Pixels) << Case.What;
    }
}

TEST(ImageResize, MipChainsHalveDownToOnePixel)
{
    struct FCase
    {
        int32_t Width, Height;
        std::vector<std::pair<int32_t, int32_t>> Levels;
    };
    // Each side halves rounding down but never below 1, so 5 x 3 gives 2 x 1, then 1 x 1. The
    // source is not among the levels, which leaves the chain of a 1 x 1 picture empty.
    const FCase Cases[] = {
        {8, 2, {{4, 1}, {2, 1}, {1, 1}}},
        {5, 3, {{2, 1}, {1, 1}}},
        {1, 1, {}},
    };
    for (const FCase& Case : Cases)
    {
        const FImage White{Case.Width, Case.Height, std::vector<uint8_t>(size_t(Case.Width) * Case.Height * 4, 255)};
        std::vector<FImage> Levels;
        std::string Error;
        ASSERT_TRUE(MakeMipChain(White, EImageColorSpace::SRGB, Levels, Error)) << Error;
        std::vector<std::pair<int32_t, int32_t>> Sizes;
        for (const FImage& Level : Levels)
        {
            Sizes.emplace_back(Level.Width, Level.Height);
            EXPECT_EQ(Level.Pixels.front(), 255);
        }
        EXPECT_EQ(Sizes, Case.Levels) << Case.Width << " x " << Case.Height;
    }
    // One placeholder level goes in, so a refusal that cleared or extended the list would change
    // its size.
    std::vector<FImage> Levels(1);
    std::string Error;
    EXPECT_FALSE(MakeMipChain(FImage{2, 2, std::vector<uint8_t>(4)}, EImageColorSpace::SRGB, Levels, Error));
    EXPECT_EQ(Levels.size(), 1u);
}
