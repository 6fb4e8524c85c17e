/*
 * Turns read-back pixels into a PNG file in three steps: reorder the bytes, encode them in memory,
 * then write the file, so a failed encode never reaches the disk.
 */
#include "Render/ImageWriter.h"

#include "Core/FileHelper.h"
#include "Core/Logging.h"
#include "Formats/ImageCodec.h"

DEFINE_LOG_CATEGORY_STATIC(LogImageWriter, Log, All);

bool FImageWriter::SavePNG(std::string_view Path, int32_t Width, int32_t Height, const std::vector<FColor>& Pixels, bool bOpaque)
{
    // Sized by the pixels given, not by Width * Height, so EncodePNG receives any mismatch as it
    // is.
    FImage Picture{Width, Height, std::vector<uint8_t>(Pixels.size() * 4)};
    for (size_t I = 0; I < Pixels.size(); ++I)
    {
        Picture.Pixels[I * 4 + 0] = Pixels[I].R;
        Picture.Pixels[I * 4 + 1] = Pixels[I].G;
        Picture.Pixels[I * 4 + 2] = Pixels[I].B;
        Picture.Pixels[I * 4 + 3] = bOpaque ? 255 : Pixels[I].A;
    }
    std::vector<uint8_t> Bytes;
    std::string Error;
    if (!EncodePNG(Picture, Bytes, Error))
    {
        // The precision is passed because a string_view need not end in a null character.
        UE_LOG(LogImageWriter, Warning, "Cannot write %.*s: %s", static_cast<int>(Path.size()), Path.data(), Error.c_str());
        return false;
    }
    if (!FFileHelper::SaveArrayToFile(Bytes, Path))
    {
        UE_LOG(LogImageWriter, Warning, "Cannot write %.*s", static_cast<int>(Path.size()), Path.data());
        return false;
    }
    return true;
}
