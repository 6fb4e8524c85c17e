/*
 * Compiles stb_image_write into this file as static functions and uses it to encode PNG data into
 * memory.
 */
#include "Render/StbImageWrite.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace
{
    // The encoder may deliver its output in pieces, so each is added at the end.
    void Append(void* Context, void* Data, int Size)
    {
        auto* Out = static_cast<std::vector<uint8_t>*>(Context);
        const auto* Bytes = static_cast<const uint8_t*>(Data);
        Out->insert(Out->end(), Bytes, Bytes + Size);
    }
}

std::vector<uint8_t> StbImageWrite::EncodePNG(int32_t Width, int32_t Height, const uint8_t* Rgba)
{
    std::vector<uint8_t> Out;
    // Rows are tightly packed, Width * 4 bytes apart. A failure gives an empty vector.
    if (!stbi_write_png_to_func(Append, &Out, Width, Height, 4, Rgba, Width * 4)) Out.clear();
    return Out;
}
