/*
 * Asks the service for the user's own setups, draws a card for each one and carries out their
 * removal. PedirMisVenues sends the request, AlRecibirMisVenues turns the reply into
 * MisVenuesLista, and the redraw builds the cards from that list. The card buttons then lead back
 * in through AlPulsarRetirar and PedirRetirar, which ends by asking for the list again. Two fields
 * on the subsystem tie the steps together: bOcupado disables the card buttons while a request
 * runs, and RetirarId holds the setup armed for removal, 0 when there is none.
 */
#include "Library/StravikMisVenues.h"

#include "Language/StravikIdioma.h"
#include "Library/StravikCuentaLibreria.h"
#include "Library/StravikEditarPuesta.h"
#include "Library/StravikErroresLibreria.h"
#include "Library/StravikEstiloLibreria.h"
#include "Library/StravikJsonLibreria.h"
#include "Library/StravikLibreria.h"
#include "Library/StravikLibreriaServicio.h"
#include "Library/StravikMarcoLibreria.h"
#include "Library/StravikPuestaLibreria.h"

#include "Core/CaseBlind.h"
#include "Core/StringUtil.h"
#include "Slate/Widgets/SBorder.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/STextBlock.h"

namespace
{
    // Copies one element of "puestas". The state strings are kept as the service sent them and
    // compared only when the card is drawn, so a state unknown to this code passes through here
    // unchanged.
    FSTRVMiPuesta LeerMiPuesta(const FJsonObject& Objeto)
    {
        FSTRVMiPuesta Puesta;
        Puesta.Id = EnteroDe(Objeto, "id");
        Puesta.Anio = EnteroDe(Objeto, "anio");
        Puesta.Mes = EnteroDe(Objeto, "mes");
        Puesta.Dia = EnteroDe(Objeto, "dia");
        Puesta.Descargas = EnteroDe(Objeto, "descargas");
        Puesta.VenueNombre = Objeto.GetStringField("venue");
        Puesta.VenueCiudad = Objeto.GetStringField("ciudad");
        Puesta.Evento = Objeto.GetStringField("evento");
        Puesta.EstadoPublicacion = Objeto.GetStringField("estado");
        Puesta.Motivo = Objeto.GetStringField("motivo");
        Puesta.EstadoEdicion = Objeto.GetStringField("edicion");
        Puesta.MotivoEdicion = Objeto.GetStringField("motivo_edicion");
        Puesta.bEditable = Objeto.GetBoolField("editable");
        return Puesta;
    }

    // The busy flag is cleared before the reply is judged, so the buttons come back on success and
    // on failure alike. An empty "puestas" array counts as success: it empties the list and the
    // screen then shows its text for a user without setups.
    void AlRecibirMisVenues(UStravikLibreria& Libreria, int32_t Estado, const FJsonObjectPtr& Respuesta)
    {
        Libreria.bOcupado = false;
        const FJsonArray* Puestas = nullptr;
        // The null test has to come first, as the later tests read the reply. Puestas only proves
        // that the array is there; the elements are walked by ParaCadaObjeto below.
        if (!Respuesta || !Respuesta->GetBoolField("ok") || !Respuesta->TryGetArrayField("puestas", Puestas))
        {
            Libreria.Estado = TextoDeFallo(Estado, Respuesta);
            Libreria.bEstadoError = true;
            Libreria.Refrescar();
            return;
        }
        Libreria.MisVenuesLista.clear();
        ParaCadaObjeto(*Respuesta, "puestas", [&](const FJsonObject& Puesta) { Libreria.MisVenuesLista.push_back(LeerMiPuesta(Puesta)); });
        Libreria.Pantalla = EPantallaLibreria::MisVenues;
        Libreria.Refrescar();
    }

    // Sends the removal once the second press has confirmed it. The busy flag is set and the armed
    // id dropped before the redraw, so the cards show REMOVE again, disabled, while the request
    // runs.
    void PedirRetirar(UStravikLibreria& Libreria, int32_t Id)
    {
        const FJsonObjectPtr Cuerpo = std::make_shared<FJsonObject>();
        AgregarIdentidad(*Cuerpo);
        Cuerpo->SetStringField("accion", "retirar");
        Cuerpo->SetNumberField("id", Id);
        Libreria.bOcupado = true;
        Libreria.RetirarId = 0;
        Libreria.Refrescar();
        PedirPost(Libreria, Cuerpo, [](UStravikLibreria& Viva, int32_t, const FJsonObjectPtr& Respuesta) {
            Viva.bOcupado = false;
            const bool bRetirado = Respuesta && Respuesta->GetBoolField("ok");
            // The order matters: PedirMisVenues empties Estado, so the message for the removal has
            // to be set after it. It also sets bOcupado again for the reload. If that reload
            // fails, its own failure message replaces this one.
            PedirMisVenues(Viva);
            Viva.Estado = Traducir(bRetirado ? "Removed from the library." : "It could not be removed. Try again.");
            Viva.bEstadoError = !bRetirado;
            Viva.Refrescar();
        });
    }

    // The download count appears only for a published setup, as in "PUBLISHED · 1 download" or
    // "PUBLISHED · 0 downloads". A rejected setup, and one whose state is neither of the two
    // tested here, both read NOT PUBLISHED.
    std::string LineaEstado(const FSTRVMiPuesta& Puesta)
    {
        if (CaseBlind::Equals(Puesta.EstadoPublicacion, "publicado"))
        {
            return Traducir("PUBLISHED") + Printf(" · %d %s", Puesta.Descargas, Traducir(Puesta.Descargas == 1 ? "download" : "downloads").c_str());
        }
        if (CaseBlind::Equals(Puesta.EstadoPublicacion, "pendiente")) return Traducir("UNDER REVIEW");
        return Traducir("NOT PUBLISHED");
    }

    // Adds one card to the screen. The state of the setup and the state of its last edit are
    // separate, so a published setup can also carry a line about a change that is waiting or was
    // turned down.
    void ConstruirTarjeta(UStravikLibreria& Libreria, SVerticalBox& Cuerpo, const FSTRVMiPuesta& Puesta)
    {
        const FSTRVEstiloLibreria& Estilo = EstiloLibreria();
        const bool bRechazado = CaseBlind::Equals(Puesta.EstadoPublicacion, "rechazado");
        const std::shared_ptr<SVerticalBox> Columna = SNew(SVerticalBox);
        Columna->AddSlot().AutoHeight()
        [
            SNew(STextBlock).Text(Puesta.VenueNombre + " · " + Puesta.VenueCiudad).Font(Estilo.LetraNombre).ColorAndOpacity(ColorNombre).AutoWrapText(true)
        ];
        // The separator goes in together with the event, so a setup without one shows the date
        // alone with no trailing dot.
        const std::string Fecha = TextoFecha(Puesta.Dia, Puesta.Mes, Puesta.Anio) + (Puesta.Evento.empty() ? "" : " · " + Puesta.Evento);
        Columna->AddSlot().AutoHeight()[CrearTexto(Fecha, ColorSuave, true)];
        Columna->AddSlot().AutoHeight()[CrearTexto(LineaEstado(Puesta), bRechazado ? ColorError : ColorOk, true)];
        if (bRechazado && !Puesta.Motivo.empty()) Columna->AddSlot().AutoHeight()[CrearTexto(Puesta.Motivo, ColorError, true)];
        if (CaseBlind::Equals(Puesta.EstadoEdicion, "pendiente"))
        {
            Columna->AddSlot().AutoHeight()[CrearTexto(Traducir("A change is waiting for review (meanwhile it shows as it was)."), ColorSuave, true)];
        }
        if (CaseBlind::Equals(Puesta.EstadoEdicion, "rechazado"))
        {
            const std::string Texto = Traducir("Your last change was not published") + (Puesta.MotivoEdicion.empty() ? "" : ": " + Puesta.MotivoEdicion);
            Columna->AddSlot().AutoHeight()[CrearTexto(Texto, ColorError, true)];
        }
        // Without a usable id a press could not name the setup: no buttons at all.
        if (Puesta.Id >= 1)
        {
            const std::shared_ptr<SHorizontalBox> Botones = SNew(SHorizontalBox);
            if (Puesta.bEditable)
            {
                // The handler copies the id instead of holding Puesta, which is an element of
                // MisVenuesLista: a reply clears that list, and a reference kept by the button
                // would then dangle. The REMOVE button does the same.
                Botones->AddSlot().AutoWidth().Padding(FMargin(0.0f, 0.0f, 6.0f, 0.0f))
                [
                    CrearBoton(Estilo.BotonBtn, "EDIT", !Libreria.bOcupado, ConLibreria(Libreria, [Id = Puesta.Id](UStravikLibreria& L) { PedirMiPuesta(L, Id); }))
                ];
            }
            // The label is chosen when the card is built, so arming a setup shows only after a
            // redraw. Ids here are 1 or more, so a RetirarId of 0 matches no card.
            Botones->AddSlot().AutoWidth()
            [
                CrearBoton(Estilo.BotonBtn, Libreria.RetirarId == Puesta.Id ? "SURE? REMOVE" : "REMOVE", !Libreria.bOcupado,
                           ConLibreria(Libreria, [Id = Puesta.Id](UStravikLibreria& L) { AlPulsarRetirar(L, Id); }))
            ];
            Columna->AddSlot().AutoHeight().HAlign(HAlign_Left).Padding(FMargin(0.0f, 6.0f, 0.0f, 0.0f))[Botones];
        }
        Cuerpo.AddSlot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 8.0f))
        [
            SNew(SBorder).BorderImage(&Estilo.FondoTarjeta).Padding(FMargin(10.0f))[Columna]
        ];
    }
}

void PedirMisVenues(UStravikLibreria& Libreria)
{
    const FJsonObjectPtr Cuerpo = std::make_shared<FJsonObject>();
    AgregarIdentidad(*Cuerpo);
    Cuerpo->SetStringField("accion", "mis_puestas");
    Libreria.bOcupado = true;
    Libreria.Estado.clear();
    // Disarms any setup, so that after a reload the first press on REMOVE arms again and cannot
    // remove at once.
    Libreria.RetirarId = 0;
    Libreria.Refrescar();
    PedirPost(Libreria, Cuerpo, AlRecibirMisVenues);
}

// Arms or confirms a removal. With RetirarId at 0, a press on setup 7 stores 7 and redraws; a
// second press on 7 finds the ids equal and posts.
void AlPulsarRetirar(UStravikLibreria& Libreria, int32_t Id)
{
    // Since 0 means that nothing is armed, an id of 0 would equal RetirarId on the very first
    // press and post without a confirmation.
    if (Id < 1) return;
    if (Id == Libreria.RetirarId) return PedirRetirar(Libreria, Id);
    Libreria.RetirarId = Id;
    Libreria.Refrescar();
}

void ConstruirMisVenues(UStravikLibreria& Libreria, SVerticalBox& Cuerpo)
{
    // Enabled even while a request runs, unlike the card buttons, because going back to the list
    // asks the service for nothing.
    Cuerpo.AddSlot().AutoHeight().HAlign(HAlign_Left).Padding(FMargin(0.0f, 0.0f, 0.0f, 8.0f))
    [
        CrearBoton(EstiloLibreria().BotonBtn, "ALL VENUES", true, IrAPantalla(Libreria, EPantallaLibreria::Lista))
    ];
    if (Libreria.MisVenuesLista.empty())
    {
        Cuerpo.AddSlot().AutoHeight()[CrearTexto(Traducir("You have not shared any venue yet. Save your venue and press SHARE THIS VENUE."), ColorSuave, false)];
        return;
    }
    for (const FSTRVMiPuesta& Puesta : Libreria.MisVenuesLista) ConstruirTarjeta(Libreria, Cuerpo, Puesta);
    // The note about REMOVE is reached only when there are cards; the empty list has returned
    // above.
    Cuerpo.AddSlot().AutoHeight().Padding(FMargin(0.0f, 4.0f, 0.0f, 0.0f))
    [
        CrearTexto(Traducir("REMOVE takes it out of the library for good (its files are deleted). To change the venue file or the picture, share it again."), ColorSuave, true)
    ];
}
