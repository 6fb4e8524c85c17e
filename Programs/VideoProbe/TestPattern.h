#pragma once
// The probe's test picture: a gradient with a row of 32 blocks at the top and
// the same row at the bottom, each block white or black for one bit of the
// frame number, so a receiver can tell the number and see a picture that
// mixes two frames (the rows disagree).
//
//   std::vector<uint8_t> Pixels = MakeTestPattern(320, 180, DXGI_FORMAT_B8G8R8A8_UNORM, Frame);
//   std::optional<uint32_t> Seen = ReadTestPatternFrame(Pixels, 320, 180, DXGI_FORMAT_B8G8R8A8_UNORM);
//
// Formats: B8G8R8A8 (87, 91) and R16G16B16A16 float (10); pictures at least
// 32 x 4 pixels. ReadTestPatternFrame gives nothing for another format, a
// wrong size, or rows that disagree. ToBGRA8 turns either into 8-bit BGRA.

#include "Math/Color.h"

#include <cstdint>
#include <optional>
#include <vector>

std::vector<uint8_t> MakeTestPattern(uint32_t Width, uint32_t Height, uint32_t Format, uint32_t Frame);
std::optional<uint32_t> ReadTestPatternFrame(const std::vector<uint8_t>& Pixels, uint32_t Width, uint32_t Height, uint32_t Format);
// Empty for a format the pattern does not use or a wrong size.
std::vector<FColor> TestPatternToBGRA8(const std::vector<uint8_t>& Pixels, uint32_t Width, uint32_t Height, uint32_t Format);
