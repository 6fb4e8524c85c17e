#pragma once
// FImageUtils: the engine's picture helpers on FColor pixels (B, G, R, A
// bytes, top row first), over ResizeImage (ImageResize.h).
//
//   std::vector<FColor> Small;
//   FImageUtils::ImageResize(1920, 1080, Frame, 640, 360, Small, false, true);
//
// ImageResize filters the colours in linear light when bLinearSpace is set
// (sRGB pictures, the eye's grey), else on the stored values as they are;
// with bForceOpaqueOutput every pixel is taken and given as opaque. When a
// size is below 1 or SrcData does not hold SrcWidth x SrcHeight pixels,
// DstData comes back empty. Any thread.

#include "Math/Color.h"

#include <cstdint>
#include <vector>

struct FImageUtils
{
    static void ImageResize(int32_t SrcWidth, int32_t SrcHeight, const std::vector<FColor>& SrcData, int32_t DstWidth, int32_t DstHeight,
                            std::vector<FColor>& DstData, bool bLinearSpace, bool bForceOpaqueOutput);
};
