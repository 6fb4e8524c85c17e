#include "Render/ImageWriter.h"

#include "Core/FileHelper.h"
#include "Core/Logging.h"
#include "Render/StbImageWrite.h"

DEFINE_LOG_CATEGORY_STATIC(LogImageWriter, Log, All);

std::vector<uint8_t> FImageWriter::EncodePNG(int32_t Width, int32_t Height, const std::vector<FColor>& Pixels, bool bOpaque)
{
    if (Width <= 0 || Height <= 0 || Pixels.size() != static_cast<size_t>(Width) * static_cast<size_t>(Height)) return {};
    std::vector<uint8_t> Rgba(Pixels.size() * 4);
    for (size_t I = 0; I < Pixels.size(); ++I)
    {
        Rgba[I * 4 + 0] = Pixels[I].R;
        Rgba[I * 4 + 1] = Pixels[I].G;
        Rgba[I * 4 + 2] = Pixels[I].B;
        Rgba[I * 4 + 3] = bOpaque ? 255 : Pixels[I].A;
    }
    return StbImageWrite::EncodePNG(Width, Height, Rgba.data());
}

bool FImageWriter::SavePNG(std::string_view Path, int32_t Width, int32_t Height, const std::vector<FColor>& Pixels, bool bOpaque)
{
    const std::vector<uint8_t> Bytes = EncodePNG(Width, Height, Pixels, bOpaque);
    if (Bytes.empty())
    {
        UE_LOG(LogImageWriter, Warning, "Cannot encode a %d x %d picture of %zu pixels", Width, Height, Pixels.size());
        return false;
    }
    if (!FFileHelper::SaveArrayToFile(Bytes, Path))
    {
        UE_LOG(LogImageWriter, Warning, "Cannot write %.*s", static_cast<int>(Path.size()), Path.data());
        return false;
    }
    return true;
}
