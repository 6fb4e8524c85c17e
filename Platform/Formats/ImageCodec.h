#pragma once
// Compressed pictures: PNG and JPEG files in memory to FImage and back, for
// model textures, downloaded pictures and screenshots alike.
//
//   FImage Picture;
//   std::string Error;
//   if (!DecodeImage(Bytes, FImageLimits{4096, 4096 * 4096}, Picture, Error)) UE_LOG(LogX, Warning, "%s: %s", Path.c_str(), Error.c_str());
//   std::vector<uint8_t> Jpeg;
//   if (!EncodeJPEG(Picture, 85, Jpeg, Error)) ...
//
// ReadImageSize reads only the header. DecodeImage reads the header first
// and refuses a picture beyond the caller's limits before any memory is
// taken for it. Both refuse, before the decoder sees them, a PNG with a
// chunk longer than the data left and a JPEG with a Huffman table of more
// than 256 codes (the decoder would reserve or write past what it has).
// Every picture comes out RGBA: grey and colour without alpha get alpha
// 255, 16-bit channels are reduced to 8. EncodePNG keeps alpha; EncodeJPEG
// drops it and takes a quality from 1 to 100 (others are clamped). On failure the output
// is left as it was and Error says why in one line. Any thread.

#include "Formats/Image.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The size a PNG or JPEG header declares; false when the bytes start no such picture.
bool ReadImageSize(std::span<const uint8_t> Bytes, int32_t& Width, int32_t& Height);
bool DecodeImage(std::span<const uint8_t> Bytes, const FImageLimits& Limits, FImage& Out, std::string& Error);
bool EncodePNG(const FImage& Image, std::vector<uint8_t>& Out, std::string& Error);
bool EncodeJPEG(const FImage& Image, int32_t Quality, std::vector<uint8_t>& Out, std::string& Error);
