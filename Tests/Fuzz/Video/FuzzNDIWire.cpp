// What an NDI peer sends, read by the receiving or the sending side (the
// first byte picks it) in pieces of the second byte's size: a message taken
// follows its rules (a name of 1..255 bytes without NUL, a picture of
// exactly stride x height bytes that passes the frame checks, a text of at
// most 1 MiB), the reader never holds much more than what arrived, and once
// it fails it takes nothing more.

#include "Support/FuzzBoot.h"
#include "Video/NDI/NDIWire.h"

#include <algorithm>

namespace
{
    struct FSumidero : INDIWireSink
    {
        bool OnHello(std::string Name) override
        {
            FUZZ_CHECK(!Name.empty() && Name.size() <= NDIWire::MaxNameBytes && Name.find('\0') == std::string::npos, "a hello name breaks its rules");
            return true;
        }
        bool OnVideo(FNDIWireVideo&& Video) override
        {
            FUZZ_CHECK(IsValidNDIVideo(Video.Width, Video.Height, Video.Stride, Video.FourCC), "a picture that fails the frame checks was taken");
            FUZZ_CHECK(Video.Pixels && Video.Pixels->size() == uint64_t(Video.Stride) * Video.Height, "a picture's bytes are not stride x height");
            return true;
        }
        bool OnMetadata(FNDIWireMetadata&& Metadata) override
        {
            FUZZ_CHECK(Metadata.Text.size() < NDIWire::MaxMetadataBytes && Metadata.Text.find('\0') == std::string::npos, "a metadata text breaks its rules");
            return true;
        }
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size < 2) return 0;
    FNDIWireReader Lector((Data[0] & 1) ? FNDIWireReader::SenderKinds : FNDIWireReader::ReceiverKinds);
    const size_t Pieza = size_t{Data[1]} + 1;
    FSumidero Sumidero;
    size_t Llegados = 0;
    for (size_t At = 2; At < Size; At += Pieza)
    {
        const size_t Cuantos = std::min(Pieza, Size - At);
        const bool bSigue = Lector.Feed(Data + At, Cuantos, Sumidero);
        Llegados += Cuantos;
        FUZZ_CHECK(bSigue != Lector.HasFailed(), "a failed read was not told, or a good one was");
        // The first reserve of a body is capped at 4 MiB; after that it at most doubles what arrived.
        FUZZ_CHECK(Lector.GetHeldBytes() <= (size_t{4} << 20) + 2 * Llegados + 64, "the reader holds far more than what arrived");
        if (!bSigue)
        {
            FUZZ_CHECK(!Lector.GetError().empty() && Lector.GetHeldBytes() == 0, "a failed read gave no reason or kept its buffers");
            FUZZ_CHECK(!Lector.Feed(Data, 1, Sumidero), "a failed reader took more");
            break;
        }
    }
    return 0;
}
