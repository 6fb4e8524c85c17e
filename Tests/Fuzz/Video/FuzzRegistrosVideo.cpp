// The shared lists of senders as another process could leave them: the
// Spout senders (first byte even) or the NDI sources (odd), the rest of the
// input laid over the segment around its lock. Every name listed can be
// published and is found again, the active sender is one of them, and a new
// sender claims a place and is found, unless the list is full.

#include "Core/SharedMemory.h"
#include "Support/FuzzBoot.h"
#include "Video/NDI/NDISourceRegistry.h"
#include "Video/Spout/SpoutSenderRegistry.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace
{
    // The input over the segment's bytes, the lock's left as they are (it is the system's, not data).
    template <class THeader>
    void Cubrir(const char* Segmento, const uint8_t* Data, size_t Size)
    {
        const std::unique_ptr<FSharedMemory> Memoria = FSharedMemory::Open(Segmento, true);
        FUZZ_CHECK(Memoria && Memoria->GetSize() >= sizeof(THeader), "the registry made no segment");
        auto* Bytes = static_cast<uint8_t*>(Memoria->GetData());
        const size_t Cerrojo = static_cast<size_t>(reinterpret_cast<uint8_t*>(&static_cast<THeader*>(Memoria->GetData())->Lock) - Bytes);
        std::vector<uint8_t> Contenido(sizeof(THeader) - sizeof(FProcessMutex), 0);
        std::memcpy(Contenido.data(), Data, std::min(Size, Contenido.size()));
        std::memcpy(Bytes, Contenido.data(), Cerrojo);
        std::memcpy(Bytes + Cerrojo + sizeof(FProcessMutex), Contenido.data() + Cerrojo, Contenido.size() - Cerrojo);
    }

    void Spout(const uint8_t* Data, size_t Size)
    {
        FSpoutSenderRegistry& Registro = FSpoutSenderRegistry::Get();
        (void)Registro.GetNames();
        Cubrir<FSpoutSenderRegistry::FHeader>(FSpoutSenderRegistry::SegmentName, Data, Size);
        const std::vector<std::string> Nombres = Registro.GetNames();
        FUZZ_CHECK(Nombres.size() <= size_t(FSpoutSenderRegistry::Capacity), "more senders than places");
        for (const std::string& Nombre : Nombres)
        {
            FUZZ_CHECK(FSpoutSenderRegistry::IsValidName(Nombre), "a listed sender's name cannot be published");
            FUZZ_CHECK(Registro.Find(Nombre).has_value(), "a listed sender is not found");
        }
        if (const std::optional<std::string> Activo = Registro.GetActive())
        {
            FUZZ_CHECK(std::find(Nombres.begin(), Nombres.end(), *Activo) != Nombres.end(), "the active sender is not listed");
        }
        const int32_t Lugar = Registro.Claim("FUZZ OUT", 77);
        FUZZ_CHECK(Lugar >= 0 || Nombres.size() == size_t(FSpoutSenderRegistry::Capacity) ||
                       std::any_of(Nombres.begin(), Nombres.end(), [](const std::string& N) { return strcasecmp(N.c_str(), "FUZZ OUT") == 0; }),
                   "a new sender found no place in a list with room");
        if (Lugar < 0) return;
        FUZZ_CHECK(Registro.Publish(Lugar, 77, {4, 2, 87, 9, 0}) && Registro.Find("FUZZ OUT").has_value(), "a claimed sender is not found");
        Registro.Release(Lugar, 77);
        FUZZ_CHECK(!Registro.Find("FUZZ OUT").has_value(), "a released sender is still listed");
    }

    void Ndi(const uint8_t* Data, size_t Size)
    {
        FNDISourceRegistry& Registro = FNDISourceRegistry::Get();
        (void)Registro.GetSources();
        Cubrir<FNDISourceRegistry::FHeader>(FNDISourceRegistry::SegmentName, Data, Size);
        const std::vector<FNDISource> Fuentes = Registro.GetSources();
        FUZZ_CHECK(Fuentes.size() <= size_t(FNDISourceRegistry::Capacity), "more sources than places");
        for (const FNDISource& Fuente : Fuentes)
        {
            FUZZ_CHECK(FNDISourceRegistry::IsValidName(Fuente.Name) && Fuente.Port != 0, "a listed source cannot be reached");
            FUZZ_CHECK(Registro.Find(Fuente.Name).has_value(), "a listed source is not found");
        }
        const int32_t Lugar = Registro.Claim("FUZZ (OUT)", 4242, 77);
        if (Lugar < 0) return;
        const std::optional<FNDISource> Hallada = Registro.Find("FUZZ (OUT)");
        FUZZ_CHECK(Hallada && Hallada->Port == 4242, "a claimed source is not found");
        Registro.Release(Lugar, 77);
        FUZZ_CHECK(!Registro.Find("FUZZ (OUT)").has_value(), "a released source is still listed");
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    // Segments of this process only, whatever runs beside it.
    static const bool bEspacio = setenv("STRAVIK_SHARED_NAMESPACE", ("fuzz" + std::to_string(getpid())).c_str(), 1) == 0;
    FUZZ_CHECK(bEspacio, "no namespace for the segments");
    if (Size == 0) return 0;
    if (Data[0] % 2 == 0) Spout(Data + 1, Size - 1);
    else Ndi(Data + 1, Size - 1);
    return 0;
}
