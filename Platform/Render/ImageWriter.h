#pragma once
// PNG files of pictures read back from render targets.
//
//   std::vector<FColor> Pixels;  Target->ReadPixels(Pixels);
//   FImageWriter::SavePNG("Saved/Screenshots/shot.png", 1920, 1080, Pixels);
//
// Pixels are FColor (BGRA bytes), top row first, Width * Height of them;
// they are encoded by the image codec (Formats/ImageCodec.h). The file is
// written beside the target and renamed over it; false (the reason logged,
// the old file untouched) when the size does not match or the file cannot
// be written. bOpaque writes alpha 255 everywhere (screenshots of a view).

#include "Math/Color.h"

#include <cstdint>
#include <string_view>
#include <vector>

struct FImageWriter
{
    static bool SavePNG(std::string_view Path, int32_t Width, int32_t Height, const std::vector<FColor>& Pixels, bool bOpaque = false);
};
