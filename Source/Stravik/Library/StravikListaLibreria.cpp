/*
 * Asks the service for venue pages, venue kinds and name matches, and turns the replies into
 * library state. Page and name requests carry their page or sequence number into the reply
 * handler, which uses it to notice that a later request has taken over. PedirLista rebuilds the
 * screen once when it starts and again when the reply has been handled.
 */
#include "Library/StravikListaLibreria.h"

#include "Language/StravikIdioma.h"
#include "Library/StravikJsonLibreria.h"
#include "Library/StravikLibreriaServicio.h"

#include "Core/StringUtil.h"
#include "Core/Utf8.h"
#include "Http/Url.h"
#include "Math/Saturate.h"

namespace
{
    void AlRecibirLista(UStravikLibreria& Libreria, bool bMasPagina, int32_t PaginaPedida, const FJsonObjectPtr& Respuesta)
    {
        // Cleared before the outcome is examined, so the rebuild on either path already shows the
        // list as idle.
        Libreria.bOcupado = false;
        if (!Respuesta || !Respuesta->GetBoolField("ok"))
        {
            // If page 3 fails while Pagina is still 3, it returns to 2. If a new filter has
            // meanwhile set Pagina to 1, the late failure must not turn that into 2, hence the
            // comparison.
            if (bMasPagina && Libreria.Pagina == PaginaPedida) Libreria.Pagina = PaginaPedida - 1;
            Libreria.MostrarError(Traducir("The library could not be loaded. Check your internet connection."));
            return;
        }
        // The old rows go only once a good reply is in hand, so they stay available while waiting
        // and after a failure.
        if (!bMasPagina) Libreria.Venues.clear();
        Libreria.Total = EnteroDe(*Respuesta, "total");
        ParaCadaObjeto(*Respuesta, "venues", [&](const FJsonObject& Venue) { Libreria.Venues.push_back(LeerVenueResumen(Venue)); });
        Libreria.Estado.clear();
        Libreria.Refrescar();
    }

    void AlRecibirFiltros(UStravikLibreria& Libreria, const FJsonObjectPtr& Respuesta)
    {
        FJsonObjectPtr Tipos;
        if (!Respuesta || !Respuesta->TryGetObjectField("tipos", Tipos)) return;
        Libreria.Tipos.clear();
        Libreria.OrdenTipos.clear();
        for (const FJsonMember& Tipo : Tipos->Values())
        {
            // A null value becomes an empty text, and its code still keeps its place in
            // OrdenTipos.
            Libreria.Tipos[Tipo.Key] = Tipo.Value ? Tipo.Value->AsString() : std::string();
            Libreria.OrdenTipos.push_back(Tipo.Key);
        }
        Libreria.Refrescar();
    }

    void AlRecibirParecidos(UStravikLibreria& Libreria, int32_t Secuencia, const FJsonObjectPtr& Respuesta)
    {
        // With requests 4 and 5 sent, a late reply to 4 finds the counter at 5 and is ignored. A
        // missing reply leaves the previous matches in place.
        if (!Respuesta || Secuencia != Libreria.SecuenciaBusqueda) return;
        Libreria.VenuesParecidos.clear();
        ParaCadaObjeto(*Respuesta, "venues", [&](const FJsonObject& Venue) {
            FSTRVVenueResumen Parecido;
            Parecido.Id = EnteroDe(Venue, "id");
            Parecido.Nombre = Venue.GetStringField("nombre");
            Parecido.Ciudad = Venue.GetStringField("ciudad");
            Parecido.Pais = Venue.GetStringField("pais");
            Libreria.VenuesParecidos.push_back(std::move(Parecido));
        });
    }
}

FSTRVVenueResumen LeerVenueResumen(const FJsonObject& Objeto)
{
    FSTRVVenueResumen Venue;
    Venue.Id = EnteroDe(Objeto, "id");
    Venue.Nombre = Objeto.GetStringField("nombre");
    Venue.Ciudad = Objeto.GetStringField("ciudad");
    Venue.Pais = Objeto.GetStringField("pais");
    Venue.TipoTxt = Objeto.GetStringField("tipo_txt");
    Venue.Puestas = EnteroDe(Objeto, "puestas");
    Venue.Descargas = EnteroDe(Objeto, "descargas");
    FJsonObjectPtr Ultima;
    if (Objeto.TryGetObjectField("ultima", Ultima))
    {
        Venue.Imagen = Ultima->GetStringField("imagen_chica");
        if (Venue.Imagen.empty()) Venue.Imagen = Ultima->GetStringField("imagen");
    }
    return Venue;
}

void PedirLista(UStravikLibreria& Libreria, bool bMasPagina)
{
    // The sum is made in double because adding 1 to the largest int32_t would overflow; there the
    // page stays at 2147483647.
    Libreria.Pagina = bMasPagina ? Saturate::ToInt32(static_cast<double>(Libreria.Pagina) + 1.0) : 1;
    // Pagina can change before the reply arrives, so the request keeps its own copy.
    const int32_t Pedida = Libreria.Pagina;
    Libreria.bOcupado = true;
    Libreria.Refrescar();
    const std::string Consulta = Printf("accion=listar&pag=%d&q=%s&pais=%s&tipo=%s", Pedida, FPlatformHttp::UrlEncode(Libreria.Busqueda).c_str(),
                                        FPlatformHttp::UrlEncode(Libreria.FiltroPais).c_str(), FPlatformHttp::UrlEncode(Libreria.FiltroTipo).c_str());
    PedirGet(Libreria, Consulta, [bMasPagina, Pedida](UStravikLibreria& Viva, int32_t, const FJsonObjectPtr& Respuesta) {
        AlRecibirLista(Viva, bMasPagina, Pedida, Respuesta);
    });
}

void PedirFiltros(UStravikLibreria& Libreria)
{
    PedirGet(Libreria, "accion=filtros", [](UStravikLibreria& Viva, int32_t, const FJsonObjectPtr& Respuesta) { AlRecibirFiltros(Viva, Respuesta); });
}

void ElegirTipo(UStravikLibreria& Libreria, const std::string& Codigo)
{
    // Set before the request, which reads the filter while building its query. An empty code lifts
    // the filter.
    Libreria.FiltroTipo = Codigo;
    PedirLista(Libreria, false);
}

void PedirParecidos(UStravikLibreria& Libreria)
{
    // Raised even when the name turns out too short. Otherwise a reply still in flight would
    // refill the list that is cleared just below.
    const int32_t Secuencia = ++Libreria.SecuenciaBusqueda;
    // Counts characters, not bytes: "Ñu" takes three bytes but is two characters, so it is not
    // searched.
    if (Utf8::Decode(Libreria.CompartirNombre).size() <= 2)
    {
        Libreria.VenuesParecidos.clear();
        return;
    }
    const std::string Consulta = "accion=buscar_venue&q=" + FPlatformHttp::UrlEncode(Libreria.CompartirNombre) +
                                 "&pais=" + FPlatformHttp::UrlEncode(Libreria.CodigoPais);
    PedirGet(Libreria, Consulta, [Secuencia](UStravikLibreria& Viva, int32_t, const FJsonObjectPtr& Respuesta) {
        AlRecibirParecidos(Viva, Secuencia, Respuesta);
    });
}
