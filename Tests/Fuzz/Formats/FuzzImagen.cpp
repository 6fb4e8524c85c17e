// PNG and JPEG decoding under small caps: a picture decoded lies within them
// and holds exactly its pixels; the header's size, when read, is the
// decoded one. Allocations above the caps show as out-of-memory findings
// (the target's malloc limit sits a little above them).

#include "Formats/ImageCodec.h"
#include "Support/FuzzBoot.h"

#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    constexpr FImageLimits Limites{2048, int64_t(2) << 20};
    const std::span<const uint8_t> Bytes(Data, Size);
    FImage Picture;
    std::string Error;
    if (!DecodeImage(Bytes, Limites, Picture, Error))
    {
        FUZZ_CHECK(!Error.empty() && !Picture.IsValid(), "a refused picture gave no reason or left pixels");
        return 0;
    }
    FUZZ_CHECK(Picture.IsValid(), "a decoded picture does not hold its pixels");
    FUZZ_CHECK(Picture.Width <= Limites.MaxSide && Picture.Height <= Limites.MaxSide &&
                   int64_t(Picture.Width) * Picture.Height <= Limites.MaxPixels,
               "a decoded picture exceeds the caps");
    int32_t Width = 0, Height = 0;
    FUZZ_CHECK(ReadImageSize(Bytes, Width, Height) && Width == Picture.Width && Height == Picture.Height, "the header and the picture disagree on the size");
    return 0;
}
