// The service's replies to a share upload of three small files (100, 50
// and 10 bytes), cut at zero bytes: the first answers the start, the others
// in turn (again from the second when they run out) each part and the close. The
// bytes counted as sent stay within the files, and the upload ends within
// a bound set by the files' size.

#include "Library/StravikLibreria.h"
#include "Library/StravikSubidaLibreria.h"

#include "Core/ConfigCache.h"
#include "Core/Ticker.h"
#include "Engine/World.h"
#include "EngineSupport/MundoFuzz.h"
#include "Http/FakeHttpTransport.h"
#include "Http/HttpModule.h"
#include "Support/FuzzBoot.h"

#include <memory>
#include <string_view>
#include <vector>

namespace
{
    std::vector<std::string_view> Respuestas(std::string_view Entrada)
    {
        std::vector<std::string_view> Lista;
        for (;;)
        {
            const auto [Una, Resto] = FuzzHalves(Entrada);
            Lista.push_back(Una);
            if (Una.size() == Entrada.size()) return Lista;
            Entrada = Resto;
        }
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static UStravikLibreria* const Libreria = [] {
        UStravikLibreria* Hecha = LibreriaDe(MundoFuzz());
        FUZZ_CHECK(Hecha, "no library");
        // This computer: the upload token may travel there.
        GConfig->SetString("/Script/Stravik.StravikLibreria", "UrlApi", "http://127.0.0.1:9/api", GGameIni);
        return Hecha;
    }();
    const auto Transporte = std::make_shared<FFakeHttpTransport>();
    FHttpModule::Get().SetTransport(Transporte);

    UStravikLibreria& L = *Libreria;
    L.bOcupado = false;
    L.PaqueteBytes.assign(100, 1);
    L.XmlBytes.assign(50, 2);
    L.FotoJpg.assign(10, 3);
    IniciarSubida(L);

    const std::vector<std::string_view> Lista = Respuestas(FuzzText(Data, Size));
    // Every reply that moves on sends at least one byte more; three that do not end the upload.
    const size_t Cota = 3 * (160 + 2) + 2;
    size_t Dadas = 0;
    while (!Transporte->GetPending().empty())
    {
        FUZZ_CHECK(Dadas <= Cota, "the upload does not end");
        const size_t Cual = Dadas == 0 || Lista.size() == 1 ? 0 : 1 + (Dadas - 1) % (Lista.size() - 1);
        Transporte->Respond(Transporte->GetPending().front().Id, 200, Lista[Cual]);
        ++Dadas;
        FTSTicker::GetCoreTicker().Tick(0.0f);
        FUZZ_CHECK(L.BytesEnviados >= 0 && L.BytesEnviados <= L.BytesTotales, "more bytes counted as sent than the files hold");
    }
    FHttpModule::Get().SetTransport(nullptr);
    return 0;
}
