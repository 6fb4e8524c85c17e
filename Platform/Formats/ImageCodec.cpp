#include "Formats/ImageCodec.h"

#include "Core/StringUtil.h"

#include <algorithm>
#include <climits>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wshadow"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace
{
    void Append(void* Context, void* Data, int Size)
    {
        auto* Out = static_cast<std::vector<uint8_t>*>(Context);
        const auto* Bytes = static_cast<const uint8_t*>(Data);
        Out->insert(Out->end(), Bytes, Bytes + Size);
    }

    // The encoders count rows and bytes in int: one filter byte per row beside the pixels.
    bool CanEncode(const FImage& Image, std::string& Error)
    {
        if (!Image.IsValid())
        {
            Error = Printf("Cannot encode a %d x %d picture of %zu bytes", Image.Width, Image.Height, Image.Pixels.size());
            return false;
        }
        if (Image.Pixels.size() + static_cast<size_t>(Image.Height) > static_cast<size_t>(INT_MAX))
        {
            Error = Printf("A %d x %d picture is too large to encode", Image.Width, Image.Height);
            return false;
        }
        return true;
    }

    // The PNG decoder takes a chunk's declared length on trust and reserves
    // it before reading the chunk, so a few bytes could claim gigabytes. Such
    // a picture cannot decode anyway: each chunk's data must be in the bytes
    // (its CRC may be cut, as the decoder does not need the last one).
    bool PngChunksFit(std::span<const uint8_t> Bytes)
    {
        static constexpr uint8_t Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        if (Bytes.size() < sizeof(Signature) || !std::equal(Signature, Signature + sizeof(Signature), Bytes.begin())) return true;
        for (size_t Pos = sizeof(Signature); Bytes.size() - Pos >= 8;)
        {
            const uint64_t Length = uint64_t(Bytes[Pos]) << 24 | uint64_t(Bytes[Pos + 1]) << 16 | uint64_t(Bytes[Pos + 2]) << 8 | Bytes[Pos + 3];
            if (Length > Bytes.size() - Pos - 8) return false;
            if (std::equal(Bytes.begin() + static_cast<long>(Pos) + 4, Bytes.begin() + static_cast<long>(Pos) + 8, "IEND")) return true;
            Pos += static_cast<size_t>(std::min<uint64_t>(Length + 12, Bytes.size() - Pos));
        }
        return true;
    }
}

bool ReadImageSize(std::span<const uint8_t> Bytes, int32_t& Width, int32_t& Height)
{
    if (Bytes.empty() || Bytes.size() > static_cast<size_t>(INT_MAX)) return false;
    int W = 0, H = 0, Channels = 0;
    if (!stbi_info_from_memory(Bytes.data(), static_cast<int>(Bytes.size()), &W, &H, &Channels)) return false;
    Width = W;
    Height = H;
    return true;
}

bool DecodeImage(std::span<const uint8_t> Bytes, const FImageLimits& Limits, FImage& Out, std::string& Error)
{
    if (Bytes.empty())
    {
        Error = "No picture data";
        return false;
    }
    if (Bytes.size() > static_cast<size_t>(INT_MAX))
    {
        Error = Printf("The picture data is too large (%zu bytes)", Bytes.size());
        return false;
    }
    const int Length = static_cast<int>(Bytes.size());
    int Width = 0, Height = 0, Channels = 0;
    if (!stbi_info_from_memory(Bytes.data(), Length, &Width, &Height, &Channels))
    {
        Error = Printf("Not a PNG or JPEG picture (%s)", stbi_failure_reason());
        return false;
    }
    if (Width > Limits.MaxSide || Height > Limits.MaxSide)
    {
        Error = Printf("The picture is %d x %d pixels; at most %d across and down are taken", Width, Height, Limits.MaxSide);
        return false;
    }
    if (static_cast<int64_t>(Width) * Height > Limits.MaxPixels)
    {
        Error = Printf("The picture has %lld pixels; at most %lld are taken", static_cast<long long>(Width) * Height,
                       static_cast<long long>(Limits.MaxPixels));
        return false;
    }
    if (!PngChunksFit(Bytes))
    {
        Error = "Damaged picture (a chunk runs past the end of the data)";
        return false;
    }
    stbi_uc* Pixels = stbi_load_from_memory(Bytes.data(), Length, &Width, &Height, &Channels, 4);
    if (!Pixels)
    {
        Error = Printf("Damaged picture (%s)", stbi_failure_reason());
        return false;
    }
    Out.Width = Width;
    Out.Height = Height;
    Out.Pixels.assign(Pixels, Pixels + static_cast<size_t>(Width) * static_cast<size_t>(Height) * 4);
    stbi_image_free(Pixels);
    return true;
}

bool EncodePNG(const FImage& Image, std::vector<uint8_t>& Out, std::string& Error)
{
    if (!CanEncode(Image, Error)) return false;
    std::vector<uint8_t> Bytes;
    if (!stbi_write_png_to_func(Append, &Bytes, Image.Width, Image.Height, 4, Image.Pixels.data(), Image.Width * 4))
    {
        Error = Printf("The PNG encoder refused a %d x %d picture", Image.Width, Image.Height);
        return false;
    }
    Out = std::move(Bytes);
    return true;
}

bool EncodeJPEG(const FImage& Image, int32_t Quality, std::vector<uint8_t>& Out, std::string& Error)
{
    if (!CanEncode(Image, Error)) return false;
    std::vector<uint8_t> Bytes;
    if (!stbi_write_jpg_to_func(Append, &Bytes, Image.Width, Image.Height, 4, Image.Pixels.data(), std::clamp(Quality, 1, 100)))
    {
        Error = Printf("The JPEG encoder refused a %d x %d picture", Image.Width, Image.Height);
        return false;
    }
    Out = std::move(Bytes);
    return true;
}
