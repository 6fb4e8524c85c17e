#pragma once
// Resizing pictures (FImage) to any size, larger or smaller, and the mip
// chain of a texture (each level half the one before, down to 1 x 1).
//
//   FImage Small;
//   std::string Error;
//   if (!ResizeImage(Picture, 1920, 1080, EImageColorSpace::SRGB, Small, Error)) ...
//   std::vector<FImage> Mips;                     // 512 x 256 gives 256 x 128 .. 1 x 1
//   if (!MakeMipChain(Picture, EImageColorSpace::SRGB, Mips, Error)) ...
//
// Colour pictures are sRGB: they are filtered in linear light, so that a
// black and white checker shrinks to the grey the eye sees, not a darker
// one. Data kept in the channels as they are (masks, normals) is Linear.
// Colour is weighted by alpha, so transparent pixels do not bleed into
// their neighbours; edges repeat their outer pixels. On failure (an invalid
// picture, a size below 1 or too large to hold) Out is left as it was and
// Error says why. Any thread.

#include "Formats/Image.h"

#include <cstdint>
#include <string>
#include <vector>

enum class EImageColorSpace : uint8_t
{
    SRGB,
    Linear,
};

bool ResizeImage(const FImage& Source, int32_t Width, int32_t Height, EImageColorSpace Space, FImage& Out, std::string& Error);
// The levels below Source, each from the one above (a side of 1 stays 1).
bool MakeMipChain(const FImage& Source, EImageColorSpace Space, std::vector<FImage>& OutLevels, std::string& Error);
