// A shared texture segment as another process could leave it (what Spout
// receivers open): the input is the whole segment. Opened, its pictures lie
// inside the mapping with the size its header declares; a declared size
// beyond the mapping is refused.

#include "Core/SharedMemory.h"
#include "Support/FuzzBoot.h"
#include "Video/D3D/D3DSharedTexture.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    // Segments of this process only, whatever runs beside it.
    static const bool bEspacio = setenv("STRAVIK_SHARED_NAMESPACE", ("fuzz" + std::to_string(getpid())).c_str(), 1) == 0;
    FUZZ_CHECK(bEspacio, "no namespace for the segments");
    constexpr uint32_t Handle = 7;
    if (Size == 0) return 0;
    FD3DSharedTexture::Unlink(Handle);
    const std::unique_ptr<FSharedMemory> Segmento = FSharedMemory::Create(FD3DSharedTexture::SegmentName(Handle), Size);
    FUZZ_CHECK(Segmento && Segmento->GetSize() >= Size, "no segment for the input");
    std::memcpy(Segmento->GetData(), Data, Size);

    const std::unique_ptr<FD3DSharedTexture> Textura = FD3DSharedTexture::Open(Handle);
    if (Textura)
    {
        FD3DSharedTexture::FHeader Cabecera;
        std::memcpy(static_cast<void*>(&Cabecera), Data, std::min(Size, sizeof(Cabecera)));
        FUZZ_CHECK(Size >= sizeof(Cabecera), "a segment shorter than its header opened");
        FUZZ_CHECK(Cabecera.PicturesOffset <= Size && (Size - Cabecera.PicturesOffset) / 3 >= Cabecera.PictureBytes,
                   "a segment whose pictures pass its end opened");
        FUZZ_CHECK(Textura->GetPictureBytes() == Cabecera.PictureBytes, "the picture size is not the header's");
        std::vector<uint8_t> Pixeles(Textura->GetPictureBytes());
        Textura->Read(Pixeles.data());
    }
    FD3DSharedTexture::Unlink(Handle);
    return 0;
}
