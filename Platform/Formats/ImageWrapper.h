#pragma once
// The engine's image-wrapper names over the image codec (ImageCodec.h): an
// IImageWrapper holds one picture of one format, compressed or raw, and the
// module "ImageWrapper" makes them.
//
//   IImageWrapperModule& Module = FModuleManager::LoadModuleChecked<IImageWrapperModule>("ImageWrapper");
//   std::shared_ptr<IImageWrapper> Png = Module.CreateImageWrapper(Module.DetectImageFormat(Bytes.data(), Bytes.size()));
//   if (Png && Png->SetCompressed(Bytes.data(), Bytes.size()) && Png->GetRaw(ERGBFormat::BGRA, 8, Pixels)) ...
//
// SetCompressed reads only the header (it must be the wrapper's format), so
// GetWidth and GetHeight answer before anything is decoded. GetRaw decodes
// within the wrapper's limits (SetDecodeLimits; by default 16384 a side and
// 256 Mpixels): a picture beyond them is refused from its header, before
// any memory is taken for its pixels. SetRaw and GetCompressed encode: PNG
// keeps alpha, JPEG drops it (quality 1..100, 0 meaning 85). Raw pixels are
// 8-bit RGBA or BGRA. Failures answer false or an empty result and leave
// the outputs as they were. Any thread; a wrapper is used by one at a time.

#include "Core/ModuleManager.h"
#include "Formats/Image.h"

#include <cstdint>
#include <memory>
#include <vector>

enum class EImageFormat : int8_t
{
    Invalid = -1,
    PNG,
    JPEG,
};

enum class ERGBFormat : int8_t
{
    Invalid = -1,
    RGBA,
    BGRA,
};

class IImageWrapper
{
public:
    explicit IImageWrapper(EImageFormat InFormat) : Format(InFormat) {}

    EImageFormat GetFormat() const { return Format; }
    void SetDecodeLimits(const FImageLimits& InLimits) { Limits = InLimits; }

    bool SetCompressed(const void* Data, int64_t Size);
    bool SetRaw(const void* Data, int64_t Size, int32_t Width, int32_t Height, ERGBFormat InFormat, int32_t BitDepth);
    int32_t GetWidth() const { return Width; }
    int32_t GetHeight() const { return Height; }

    // The picture's pixels, Width * Height * 4 bytes.
    bool GetRaw(ERGBFormat InFormat, int32_t BitDepth, std::vector<uint8_t>& OutRaw) const;
    // The picture in the wrapper's format; empty when it cannot be encoded.
    std::vector<uint8_t> GetCompressed(int32_t Quality = 0) const;

private:
    EImageFormat Format;
    FImageLimits Limits{16384, int64_t(256) << 20};
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<uint8_t> Compressed;
    // RGBA, for GetCompressed.
    FImage Raw;
};

class IImageWrapperModule : public IModuleInterface
{
public:
    // Null for EImageFormat::Invalid.
    std::shared_ptr<IImageWrapper> CreateImageWrapper(EImageFormat Format) const;
    // From the first bytes: PNG's signature or JPEG's start marker.
    EImageFormat DetectImageFormat(const void* Data, int64_t Size) const;
};
