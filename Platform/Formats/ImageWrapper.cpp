/*
 * A wrapper holds its picture either compressed or as raw RGBA, and each setter drops the other
 * form. GetRaw and GetCompressed convert on demand and keep nothing of the result, so repeated
 * calls repeat the work. The module hands out wrappers tied to one format.
 */
#include "Formats/ImageWrapper.h"

#include "Formats/ImageCodec.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>

IMPLEMENT_MODULE(IImageWrapperModule, ImageWrapper);

namespace
{
    constexpr uint8_t PngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    constexpr uint8_t JpegStart[] = {0xFF, 0xD8, 0xFF};

    bool StartsWith(const void* Data, int64_t Size, std::span<const uint8_t> Prefix)
    {
        return Data && Size >= static_cast<int64_t>(Prefix.size()) && std::memcmp(Data, Prefix.data(), Prefix.size()) == 0;
    }

    // RGBA and BGRA differ by the places of red and blue.
    void SwapRedBlue(std::vector<uint8_t>& Pixels)
    {
        // The swap undoes itself, so the same loop serves BGRA coming in and going out.
        for (size_t I = 0; I + 3 < Pixels.size(); I += 4) std::swap(Pixels[I], Pixels[I + 2]);
    }

    EImageFormat Detect(const void* Data, int64_t Size)
    {
        if (StartsWith(Data, Size, PngSignature)) return EImageFormat::PNG;
        if (StartsWith(Data, Size, JpegStart)) return EImageFormat::JPEG;
        return EImageFormat::Invalid;
    }

    bool IsByteFormat(ERGBFormat Format, int32_t BitDepth)
    {
        return (Format == ERGBFormat::RGBA || Format == ERGBFormat::BGRA) && BitDepth == 8;
    }
}

bool IImageWrapper::SetCompressed(const void* Data, int64_t Size)
{
    if (Size <= 0 || !Data) return false;
    // The leading bytes decide: a PNG wrapper refuses JPEG data.
    if (Detect(Data, Size) != Format) return false;
    const std::span<const uint8_t> Bytes(static_cast<const uint8_t*>(Data), static_cast<size_t>(Size));
    int32_t W = 0, H = 0;
    // This reads only the header, into locals, so a refusal leaves the earlier picture in place.
    // Damaged pixel data or a picture beyond Limits shows up later, when GetRaw fails.
    if (!ReadImageSize(Bytes, W, H)) return false;
    Width = W;
    Height = H;
    Compressed.assign(Bytes.begin(), Bytes.end());
    // GetCompressed prefers Raw, so a leftover one would be encoded in place of the new data.
    Raw = {};
    return true;
}

bool IImageWrapper::SetRaw(const void* Data, int64_t Size, int32_t InWidth, int32_t InHeight, ERGBFormat InFormat, int32_t BitDepth)
{
    if (!Data || InWidth < 1 || InHeight < 1 || !IsByteFormat(InFormat, BitDepth)) return false;
    // Rows must be packed with no padding: 2 x 3 pixels take exactly 24 bytes.
    if (Size != static_cast<int64_t>(InWidth) * InHeight * 4) return false;
    FImage Picture{InWidth, InHeight, std::vector<uint8_t>(static_cast<const uint8_t*>(Data), static_cast<const uint8_t*>(Data) + Size)};
    if (InFormat == ERGBFormat::BGRA) SwapRedBlue(Picture.Pixels);
    Raw = std::move(Picture);
    Width = InWidth;
    Height = InHeight;
    // GetRaw looks at Compressed first, so old bytes here would hide the new pixels.
    Compressed.clear();
    return true;
}

bool IImageWrapper::GetRaw(ERGBFormat InFormat, int32_t BitDepth, std::vector<uint8_t>& OutRaw) const
{
    if (!IsByteFormat(InFormat, BitDepth)) return false;
    FImage Picture;
    if (!Compressed.empty())
    {
        std::string Error;
        if (!DecodeImage(Compressed, Limits, Picture, Error)) return false;
    }
    else if (Raw.IsValid())
    {
        // A copy, so that the swap below leaves the stored RGBA as it is.
        Picture = Raw;
    }
    else
    {
        return false;
    }
    if (InFormat == ERGBFormat::BGRA) SwapRedBlue(Picture.Pixels);
    OutRaw = std::move(Picture.Pixels);
    return true;
}

std::vector<uint8_t> IImageWrapper::GetCompressed(int32_t Quality) const
{
    // Without raw pixels the bytes go back as they were set, whatever the Quality; with no picture
    // set they are empty.
    if (!Raw.IsValid()) return Compressed;
    std::vector<uint8_t> Out;
    std::string Error;
    // Quality 0 stands for 85 and matters only to JPEG. A failed encode gives an empty vector.
    const bool bEncoded = Format == EImageFormat::PNG ? EncodePNG(Raw, Out, Error) : EncodeJPEG(Raw, Quality == 0 ? 85 : Quality, Out, Error);
    return bEncoded ? Out : std::vector<uint8_t>();
}

std::shared_ptr<IImageWrapper> IImageWrapperModule::CreateImageWrapper(EImageFormat Format) const
{
    // Refusing other formats here lets GetCompressed treat whatever is not PNG as JPEG.
    if (Format != EImageFormat::PNG && Format != EImageFormat::JPEG) return nullptr;
    return std::make_shared<IImageWrapper>(Format);
}

EImageFormat IImageWrapperModule::DetectImageFormat(const void* Data, int64_t Size) const
{
    return Detect(Data, Size);
}
