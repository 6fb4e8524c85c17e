/*
 * Asks the service for one venue, stores the reply in the library object and draws the page from
 * there. PedirVenue sends the request and AlRecibirVenue fills VenueAbierto and PuestasVenue
 * before switching Pantalla, so ConstruirVenue reads both as a matching pair. Drawing never
 * touches the reply itself.
 */
#include "Library/StravikPantallaVenue.h"

#include "Language/StravikIdioma.h"
#include "Library/StravikEstiloLibreria.h"
#include "Library/StravikJsonLibreria.h"
#include "Library/StravikLibreria.h"
#include "Library/StravikLibreriaServicio.h"
#include "Library/StravikMarcoLibreria.h"
#include "Library/StravikTarjetaPuesta.h"

#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/STextBlock.h"

namespace
{
    void AlRecibirVenue(UStravikLibreria& Libreria, const FJsonObjectPtr& Respuesta)
    {
        // Cleared before the reply is judged, so a refusal also enables the buttons again.
        Libreria.bOcupado = false;
        FJsonObjectPtr Venue;
        // The order matters: the reply is tested for null before it is read, and Venue is set only
        // when the last test passes.
        if (!Respuesta || !Respuesta->GetBoolField("ok") || !Respuesta->TryGetObjectField("venue", Venue))
        {
            Libreria.MostrarError(Traducir("That venue is no longer in the library."));
            return;
        }
        // Starting from a fresh summary keeps fields that are not read here, such as the picture
        // or the counts, from surviving from the venue opened before.
        Libreria.VenueAbierto = FSTRVVenueResumen();
        Libreria.VenueAbierto.Id = EnteroDe(*Venue, "id");
        Libreria.VenueAbierto.Nombre = Venue->GetStringField("nombre");
        Libreria.VenueAbierto.Ciudad = Venue->GetStringField("ciudad");
        Libreria.VenueAbierto.Pais = Venue->GetStringField("pais");
        Libreria.VenueAbierto.TipoTxt = Venue->GetStringField("tipo_txt");
        // The loop below only appends, so without this the setups of two venues would mix.
        Libreria.PuestasVenue.clear();
        ParaCadaObjeto(*Respuesta, "puestas", [&](const FJsonObject& Puesta) { Libreria.PuestasVenue.push_back(LeerPuesta(Puesta)); });
        Libreria.Pantalla = EPantallaLibreria::Venue;
        Libreria.Refrescar();
    }
}

void PedirVenue(UStravikLibreria& Libreria, int32_t Id)
{
    Libreria.bOcupado = true;
    Libreria.Estado.clear();
    PedirGet(Libreria, "accion=venue&id=" + std::to_string(Id),
             [](UStravikLibreria& Viva, int32_t, const FJsonObjectPtr& Respuesta) { AlRecibirVenue(Viva, Respuesta); });
    Libreria.Refrescar();
}

void ConstruirVenue(UStravikLibreria& Libreria, SVerticalBox& Cuerpo)
{
    const FSTRVEstiloLibreria& Estilo = EstiloLibreria();
    const FSTRVVenueResumen& Venue = Libreria.VenueAbierto;
    Cuerpo.AddSlot().AutoHeight().HAlign(HAlign_Left).Padding(FMargin(0.0f, 0.0f, 0.0f, 8.0f))
    [
        CrearBoton(Estilo.BotonBtn, "ALL VENUES", true, IrAPantalla(Libreria, EPantallaLibreria::Lista))
    ];
    Cuerpo.AddSlot().AutoHeight()[SNew(STextBlock).Text(Venue.Nombre).Font(Estilo.LetraTitulo).ColorAndOpacity(ColorNombre).AutoWrapText(true)];
    // The count is that of the setups received, capped at INT32_MAX before it is narrowed so that
    // it cannot turn negative.
    const std::string Resumen = Venue.Ciudad + ", " + Venue.Pais + " · " + Venue.TipoTxt + " · " +
                                TextoCuenta(static_cast<int32_t>(std::min<size_t>(Libreria.PuestasVenue.size(), INT32_MAX)), "setup", "setups");
    Cuerpo.AddSlot().AutoHeight().Padding(FMargin(0.0f, 2.0f, 0.0f, 10.0f))[CrearTexto(Resumen, ColorSuave, false)];
    for (const FSTRVPuesta& Puesta : Libreria.PuestasVenue) ConstruirTarjetaPuesta(Libreria, Cuerpo, Puesta, false);
}
