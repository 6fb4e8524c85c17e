// What the library service answers, through the HTTP transport with the
// overlay open and its screens built: the first byte picks the request
// (the list and its next page, the kinds, a venue, an author, MY VENUES,
// the countries and cities, matching venues, a message, more space), the
// rest is the body every request gets, pictures included, for three rounds.
// Afterwards nothing waits, the counts are not negative and the screen is
// one of the overlay's.

#include "Library/StravikCamposVenue.h"
#include "Library/StravikContactoAutor.h"
#include "Library/StravikEspacioLibreria.h"
#include "Library/StravikLibreria.h"
#include "Library/StravikListaLibreria.h"
#include "Library/StravikMisVenues.h"
#include "Library/StravikPantallaAutor.h"
#include "Library/StravikPantallaVenue.h"

#include "Core/ConfigCache.h"
#include "Engine/World.h"
#include "EngineSupport/InterfazFuzz.h"
#include "Http/FakeHttpTransport.h"
#include "Http/HttpModule.h"
#include "Support/FuzzBoot.h"

#include <functional>
#include <memory>

namespace
{
    using FPedido = std::function<void(UStravikLibreria&)>;

    const FPedido Pedidos[] = {
        [](UStravikLibreria& L) { PedirLista(L, false); },
        [](UStravikLibreria& L) { PedirLista(L, true); },
        [](UStravikLibreria& L) { PedirFiltros(L); },
        [](UStravikLibreria& L) { PedirVenue(L, 1); },
        [](UStravikLibreria& L) { PedirAutor(L, "ana-maria"); },
        [](UStravikLibreria& L) { PedirMisVenues(L); },
        [](UStravikLibreria& L) { PedirPaises(L); },
        [](UStravikLibreria& L) {
            L.CodigoPais = "AR";
            L.CompartirCiudad = "Ros";
            PedirCiudades(L, false);
        },
        [](UStravikLibreria& L) {
            L.CompartirNombre = "Club";
            PedirParecidos(L);
        },
        [](UStravikLibreria& L) {
            L.MensajeContacto = "Hola";
            EnviarMensaje(L);
        },
        [](UStravikLibreria& L) { PedirEspacio(L); },
    };

    // What one input leaves behind must not reach the next.
    void Vaciar(UStravikLibreria& L)
    {
        L.bOcupado = false;
        L.Pantalla = EPantallaLibreria::Lista;
        L.Estado.clear();
        L.Venues.clear();
        L.Total = L.Pagina = 0;
        L.Tipos.clear();
        L.OrdenTipos.clear();
        L.PuestasVenue.clear();
        L.AutorSlug = "ana-maria";
        L.AutorPuestas.clear();
        L.AutorLinks.clear();
        L.MisVenuesLista.clear();
        L.Paises.clear();
        L.Ciudades.clear();
        L.VenuesParecidos.clear();
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static UStravikLibreria* const Libreria = [] {
        UWorld* Mundo = MundoConInterfazFuzz();
        // This computer: the identity may travel there.
        GConfig->SetString("/Script/Stravik.StravikLibreria", "UrlApi", "http://127.0.0.1:9/api", GGameIni);
        UStravikLibreria* Hecha = LibreriaDe(Mundo);
        FUZZ_CHECK(Hecha, "no library");
        return Hecha;
    }();
    if (Size == 0) return 0;
    const auto Transporte = std::make_shared<FFakeHttpTransport>();
    FHttpModule::Get().SetTransport(Transporte);
    UStravikLibreria& L = *Libreria;
    Vaciar(L);
    L.MostrarCapa();
    Pedidos[Data[0] % std::size(Pedidos)](L);

    const std::string_view Cuerpo = FuzzText(Data + 1, Size - 1);
    for (int32_t Ronda = 0; Ronda < 3 && !Transporte->GetPending().empty(); ++Ronda)
    {
        const std::vector<FHttpTransfer> Pendientes = Transporte->GetPending();
        for (const FHttpTransfer& Pendiente : Pendientes) Transporte->Respond(Pendiente.Id, 200, Cuerpo);
        InterfazFuzzTick();
    }
    for (const FHttpTransfer& Pendiente : std::vector<FHttpTransfer>(Transporte->GetPending())) Transporte->Fail(Pendiente.Id, EHttpFailureReason::ConnectionError);
    InterfazFuzzTick();

    FUZZ_CHECK(!L.bOcupado, "a screen still waits after every request was answered");
    FUZZ_CHECK(L.Total >= 0 && L.Pagina >= 0, "a negative count or page");
    FUZZ_CHECK(static_cast<uint8_t>(L.Pantalla) <= static_cast<uint8_t>(EPantallaLibreria::Editar), "a screen the overlay does not have");
    L.CerrarCapa();
    FHttpModule::Get().SetTransport(nullptr);
    return 0;
}
