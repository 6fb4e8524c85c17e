#include "Formats/ImageCodec.h"

#include "Core/StringUtil.h"

#include <algorithm>
#include <climits>
#include <string_view>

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

    // Visits each chunk of a PNG up to its end chunk, as Visit(Start, Length,
    // Type) with Start at the chunk's length field. False when a chunk's data
    // runs past the bytes; bytes that are no PNG have no chunks.
    template <typename FVisit>
    bool ForEachPngChunk(std::span<const uint8_t> Bytes, FVisit&& Visit)
    {
        static constexpr uint8_t Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        if (Bytes.size() < sizeof(Signature) || !std::equal(Signature, Signature + sizeof(Signature), Bytes.begin())) return true;
        for (size_t Pos = sizeof(Signature); Bytes.size() - Pos >= 8;)
        {
            const uint64_t Length = uint64_t(Bytes[Pos]) << 24 | uint64_t(Bytes[Pos + 1]) << 16 | uint64_t(Bytes[Pos + 2]) << 8 | Bytes[Pos + 3];
            if (Length > Bytes.size() - Pos - 8) return false;
            const std::string_view Type(reinterpret_cast<const char*>(Bytes.data() + Pos + 4), 4);
            Visit(Pos, Length, Type);
            if (Type == "IEND") return true;
            Pos += static_cast<size_t>(std::min<uint64_t>(Length + 12, Bytes.size() - Pos));
        }
        return true;
    }

    // The PNG decoder takes a chunk's declared length on trust and reserves
    // it before reading the chunk, so a few bytes could claim gigabytes. Such
    // a picture cannot decode anyway: each chunk's data must be in the bytes
    // (its CRC may be cut, as the decoder does not need the last one).
    bool PngChunksFit(std::span<const uint8_t> Bytes)
    {
        return ForEachPngChunk(Bytes, [](size_t, uint64_t, std::string_view) {});
    }

    // The PNG decoder makes its data buffer on the first data chunk with
    // bytes, and copies an empty one before that into no buffer at all.
    // Empty data chunks add nothing to the picture, so the decoder is given
    // the bytes without them (copied into Storage when there are any).
    std::span<const uint8_t> BytesForDecoder(std::span<const uint8_t> Bytes, std::vector<uint8_t>& Storage)
    {
        std::vector<size_t> Empty;
        ForEachPngChunk(Bytes, [&](size_t Start, uint64_t Length, std::string_view Type) {
            if (Length == 0 && Type == "IDAT") Empty.push_back(Start);
        });
        if (Empty.empty()) return Bytes;
        Storage.clear();
        Storage.reserve(Bytes.size());
        size_t From = 0;
        for (const size_t Start : Empty)
        {
            Storage.insert(Storage.end(), Bytes.begin() + static_cast<long>(From), Bytes.begin() + static_cast<long>(Start));
            From = std::min(Start + 12, Bytes.size());
        }
        Storage.insert(Storage.end(), Bytes.begin() + static_cast<long>(From), Bytes.end());
        return Storage;
    }

    // The JPEG decoder builds each Huffman table of a DHT segment into room
    // for 256 codes without checking the counts, so a table claiming more
    // writes past it. No JPEG holds such a table. The decoder reads zeros past
    // the end of the data, and so does this check.
    bool JpegHuffmanTablesFit(std::span<const uint8_t> Bytes)
    {
        const auto At = [&](size_t Pos) -> uint32_t { return Pos < Bytes.size() ? Bytes[Pos] : 0u; };
        // The start of image, after any fill bytes.
        size_t Start = 0;
        while (At(Start) == 0xFF) ++Start;
        if (Start == 0 || At(Start) != 0xD8) return true;
        const auto IsMarker = [&](size_t Pos) {
            const uint32_t Next = At(Pos + 1);
            return At(Pos) == 0xFF && Next != 0x00 && Next != 0xFF && !(Next >= 0xD0 && Next <= 0xD7);
        };
        for (size_t Pos = Start + 1; Pos + 1 < Bytes.size();)
        {
            // Entropy-coded data and fill bytes lie between segments; markers never occur inside them.
            if (!IsMarker(Pos))
            {
                ++Pos;
                continue;
            }
            const uint32_t Marker = At(Pos + 1);
            if (Marker == 0xD9) return true;
            if (Marker == 0x01)
            {
                Pos += 2;
                continue;
            }
            const size_t Length = At(Pos + 2) << 8 | At(Pos + 3);
            if (Marker == 0xC4)
            {
                // Tables of 1 + 16 + n bytes while the segment's length lasts, as the decoder reads them.
                size_t Table = Pos + 4;
                for (int64_t Left = static_cast<int64_t>(Length) - 2; Left > 0;)
                {
                    size_t Codes = 0;
                    for (size_t I = 1; I <= 16; ++I) Codes += At(Table + I);
                    if (Codes > 256) return false;
                    Table += 17 + Codes;
                    Left -= static_cast<int64_t>(17 + Codes);
                }
            }
            Pos += 2 + std::max<size_t>(Length, 2);
        }
        return true;
    }

    // Why the decoder must not see the bytes (even for their header); null when it may.
    const char* DecoderHazard(std::span<const uint8_t> Bytes)
    {
        if (!PngChunksFit(Bytes)) return "a chunk runs past the end of the data";
        if (!JpegHuffmanTablesFit(Bytes)) return "a Huffman table holds more than 256 codes";
        return nullptr;
    }
}

bool ReadImageSize(std::span<const uint8_t> Bytes, int32_t& Width, int32_t& Height)
{
    if (Bytes.empty() || Bytes.size() > static_cast<size_t>(INT_MAX) || DecoderHazard(Bytes)) return false;
    std::vector<uint8_t> Storage;
    Bytes = BytesForDecoder(Bytes, Storage);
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
    if (const char* Hazard = DecoderHazard(Bytes))
    {
        Error = Printf("Damaged picture (%s)", Hazard);
        return false;
    }
    std::vector<uint8_t> Storage;
    Bytes = BytesForDecoder(Bytes, Storage);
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
