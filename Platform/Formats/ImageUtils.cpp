/*
 * Carries FColor pixels through a byte-based FImage to ResizeImage and back. The resizer's error
 * text is dropped, so an empty DstData is the only sign of failure.
 */
#include "Formats/ImageUtils.h"

#include "Formats/ImageResize.h"

#include <cstring>
#include <string>

static_assert(sizeof(FColor) == 4, "FColor pixels are copied as bytes");

void FImageUtils::ImageResize(int32_t SrcWidth, int32_t SrcHeight, const std::vector<FColor>& SrcData, int32_t DstWidth, int32_t DstHeight,
                              std::vector<FColor>& DstData, bool bLinearSpace, bool bForceOpaqueOutput)
{
    // Cleared first so that every early return leaves it empty. SrcData must therefore be a
    // different vector.
    DstData.clear();
    if (SrcWidth < 1 || SrcHeight < 1 || SrcData.size() != static_cast<size_t>(SrcWidth) * static_cast<size_t>(SrcHeight)) return;
    // Red and blue swap places in the bytes; the resizer treats the three colour channels alike.
    FImage Source{SrcWidth, SrcHeight, std::vector<uint8_t>(SrcData.size() * 4)};
    std::memcpy(Source.Pixels.data(), SrcData.data(), Source.Pixels.size());
    if (bForceOpaqueOutput)
    {
        // Alpha is every fourth byte. It is set before resizing because alpha weights the colours
        // there.
        for (size_t I = 3; I < Source.Pixels.size(); I += 4) Source.Pixels[I] = 255;
    }
    FImage Resized;
    std::string Error;
    if (!ResizeImage(Source, DstWidth, DstHeight, bLinearSpace ? EImageColorSpace::SRGB : EImageColorSpace::Linear, Resized, Error)) return;
    DstData.resize(static_cast<size_t>(DstWidth) * static_cast<size_t>(DstHeight));
    std::memcpy(DstData.data(), Resized.Pixels.data(), Resized.Pixels.size());
}
