/*
 * Builds the list screen by appending slots to the body box it is given: search row, kind chips,
 * results, then actions. No state is kept here; each build reads the library object (Venues,
 * Total, Tipos, the filters, bOcupado) and the buttons come out enabled or disabled as bOcupado
 * stands at that moment. Clicks go back through closures made by ConLibreria, which end in
 * requests such as PedirLista and PedirVenue. Those change the library object, not the widgets
 * drawn here.
 */
#include "Library/StravikPantallaLista.h"

#include "Language/StravikIdioma.h"
#include "Library/StravikCompartirLibreria.h"
#include "Library/StravikEstiloLibreria.h"
#include "Library/StravikImagenesLibreria.h"
#include "Library/StravikLibreria.h"
#include "Library/StravikLibreriaServicio.h"
#include "Library/StravikListaLibreria.h"
#include "Library/StravikMarcoLibreria.h"
#include "Library/StravikMisVenues.h"
#include "Library/StravikPantallaVenue.h"

#include "Core/CaseBlind.h"
#include "Core/PlatformProcess.h"
#include "Slate/Styling/CoreStyle.h"
#include "Slate/Widgets/SBorder.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/SButton.h"
#include "Slate/Widgets/STextBlock.h"
#include "Slate/Widgets/SWrapBox.h"

namespace
{
    // One result card, all of it a single button. The 200 by 112 picture fills the fixed 200 width
    // because the button and the border both use zero padding; only the text rows carry their own
    // 8 pixel margins.
    std::shared_ptr<SWidget> Tarjeta(UStravikLibreria& Libreria, const FSTRVVenueResumen& Venue)
    {
        const FSTRVEstiloLibreria& Estilo = EstiloLibreria();
        const std::string Cuentas = TextoCuenta(Venue.Puestas, "setup", "setups") + " · " + TextoCuenta(Venue.Descargas, "download", "downloads");
        return SNew(SBox).WidthOverride(200.0f)
        [
            SNew(SButton)
                .ButtonStyle(&FCoreStyle::Get().GetWidgetStyle<FButtonStyle>("NoBorder"))
                .ContentPadding(FMargin(0.0f))
                .OnClicked_Lambda([Abrir = ConLibreria(Libreria, [Id = Venue.Id](UStravikLibreria& L) { PedirVenue(L, Id); })] {
                    // The click comes long after this build, so the closure holds a copy of the
                    // id. Holding the Venue reference would tie it to an element of
                    // Libreria.Venues that may have been replaced by then.
                    Abrir();
                    return FReply::Handled();
                })
            [
                SNew(SBorder).BorderImage(&Estilo.FondoTarjeta).Padding(FMargin(0.0f))
                [
                    SNew(SVerticalBox)
                    + SVerticalBox::Slot().AutoHeight()[CrearImagenRemota(Libreria, Venue.Imagen, 200.0f, 112.0f)]
                    + SVerticalBox::Slot().AutoHeight().Padding(FMargin(8.0f, 6.0f, 8.0f, 0.0f))
                    [
                        SNew(STextBlock).Text(Venue.Nombre).Font(Estilo.LetraNombre).ColorAndOpacity(ColorNombre).AutoWrapText(true)
                    ]
                    + SVerticalBox::Slot().AutoHeight().Padding(FMargin(8.0f, 0.0f, 8.0f, 0.0f))
                    [
                        CrearTexto(Venue.Ciudad + ", " + Venue.Pais, ColorSuave, true)
                    ]
                    + SVerticalBox::Slot().AutoHeight().Padding(FMargin(8.0f, 0.0f, 8.0f, 8.0f))[CrearTexto(Cuentas, ColorSuave, true)]
                ]
            ]
        ];
    }

    // Each box is tied to its field by a member pointer, so the typed text lands in Busqueda or
    // FiltroPais without code here. The fill weights 2 and 1 share what SEARCH leaves over: of 600
    // free pixels the first slot gets 400 and the country slot 200.
    void FilaBusqueda(UStravikLibreria& Libreria, SVerticalBox& Cuerpo)
    {
        Cuerpo.AddSlot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 6.0f))
        [
            SNew(SHorizontalBox)
            + SHorizontalBox::Slot().FillWidth(2.0f).Padding(FMargin(0.0f, 0.0f, 6.0f, 0.0f))
            [
                CrearCajaTexto(Libreria, &UStravikLibreria::Busqueda, "Name, city, event, production company", 60)
            ]
            + SHorizontalBox::Slot().FillWidth(1.0f).Padding(FMargin(0.0f, 0.0f, 6.0f, 0.0f))
            [
                CrearCajaTexto(Libreria, &UStravikLibreria::FiltroPais, "Country", 60)
            ]
            + SHorizontalBox::Slot().AutoWidth()
            [
                CrearBoton(EstiloLibreria().BotonUpdate, "SEARCH", !Libreria.bOcupado, ConLibreria(Libreria, [](UStravikLibreria& L) { PedirLista(L, false); }))
            ]
        ];
    }

    void FilaTipos(UStravikLibreria& Libreria, SVerticalBox& Cuerpo)
    {
        // Without kinds even the ALL chip is left out, since it would have nothing to choose
        // against.
        if (Libreria.Tipos.empty()) return;
        const std::shared_ptr<SWrapBox> Chips = SNew(SWrapBox).UseAllottedSize(true);
        // The empty code stands for no kind filter, which is what lights this chip when FiltroTipo
        // is empty.
        Chips->AddSlot().Padding(FMargin(0.0f, 0.0f, 4.0f, 4.0f))[CrearChipTipo(Libreria, "", Traducir("ALL"))];
        // The order comes from OrdenTipos, while Tipos is only looked up for the label. A kind
        // found in Tipos but absent from OrdenTipos gets no chip.
        for (const std::string& Codigo : Libreria.OrdenTipos)
        {
            const auto Tipo = Libreria.Tipos.find(Codigo);
            // A code without a label in Tipos still gets its chip, with the code itself as the
            // text.
            Chips->AddSlot().Padding(FMargin(0.0f, 0.0f, 4.0f, 4.0f))[CrearChipTipo(Libreria, Codigo, Tipo != Libreria.Tipos.end() ? Tipo->second : Codigo)];
        }
        Cuerpo.AddSlot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 8.0f))[Chips];
    }

    void Resultados(UStravikLibreria& Libreria, SVerticalBox& Cuerpo)
    {
        // An empty list ends the results here, so neither the count nor MORE is drawn. bOcupado
        // tells a list still being asked for from a search that found nothing.
        if (Libreria.Venues.empty())
        {
            const char* Texto = Libreria.bOcupado ? "Loading..."
                                                  : "No venues match these filters yet. Be the first: open your venue and press SHARE THIS VENUE.";
            Cuerpo.AddSlot().AutoHeight()[CrearTexto(Traducir(Texto), ColorSuave, false)];
            return;
        }
        // The count is Total, the number of matches, not the number of cards below it.
        const std::string Cuenta = TextoCuenta(Libreria.Total, "venue", "venues");
        Cuerpo.AddSlot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 6.0f))[CrearTexto(Cuenta, ColorSuave, true)];
        const std::shared_ptr<SWrapBox> Tarjetas = SNew(SWrapBox).UseAllottedSize(true);
        for (const FSTRVVenueResumen& Venue : Libreria.Venues)
        {
            Tarjetas->AddSlot().Padding(FMargin(0.0f, 0.0f, 8.0f, 8.0f))[Tarjeta(Libreria, Venue)];
        }
        Cuerpo.AddSlot().AutoHeight()[Tarjetas];
        // With 24 venues loaded and a Total of 60 the button is drawn; at 60 of 60 it is gone. The
        // size is cast to a signed type so that it is compared with Total as a signed number.
        if (static_cast<int64_t>(Libreria.Venues.size()) < Libreria.Total)
        {
            // MORE passes true to PedirLista where SEARCH passes false; that flag is the only
            // difference between the two requests made here.
            Cuerpo.AddSlot().AutoHeight().HAlign(HAlign_Left).Padding(FMargin(0.0f, 6.0f, 0.0f, 0.0f))
            [
                CrearBoton(EstiloLibreria().BotonBtn, "MORE", !Libreria.bOcupado, ConLibreria(Libreria, [](UStravikLibreria& L) { PedirLista(L, true); }))
            ];
        }
    }

    // Drawn whatever the results were, so sharing stays within reach from an empty list.
    // AbrirWebLibreria is handed over without ConLibreria because it needs no library object.
    void FilaAcciones(UStravikLibreria& Libreria, SVerticalBox& Cuerpo)
    {
        const FSTRVEstiloLibreria& Estilo = EstiloLibreria();
        Cuerpo.AddSlot().AutoHeight().HAlign(HAlign_Left).Padding(FMargin(0.0f, 14.0f, 0.0f, 0.0f))
        [
            SNew(SHorizontalBox)
            + SHorizontalBox::Slot().AutoWidth().Padding(FMargin(0.0f, 0.0f, 6.0f, 0.0f))
            [
                CrearBoton(Estilo.BotonUpdate, "SHARE THIS VENUE", !Libreria.bOcupado, ConLibreria(Libreria, [](UStravikLibreria& L) { AbrirCompartir(L); }))
            ]
            + SHorizontalBox::Slot().AutoWidth().Padding(FMargin(0.0f, 0.0f, 6.0f, 0.0f))
            [
                CrearBoton(Estilo.BotonBtn, "MY VENUES", !Libreria.bOcupado, ConLibreria(Libreria, PedirMisVenues))
            ]
            + SHorizontalBox::Slot().AutoWidth()[CrearBoton(Estilo.BotonBtn, "SEE IT ON THE WEBSITE", true, AbrirWebLibreria)]
        ];
    }
}

// Each helper appends to the same box, so the order of these calls is the order on the screen from
// top to bottom.
void ConstruirLista(UStravikLibreria& Libreria, SVerticalBox& Cuerpo)
{
    FilaBusqueda(Libreria, Cuerpo);
    FilaTipos(Libreria, Cuerpo);
    Resultados(Libreria, Cuerpo);
    FilaAcciones(Libreria, Cuerpo);
}

std::shared_ptr<SWidget> CrearChipTipo(UStravikLibreria& Libreria, const std::string& Codigo, const std::string& Etiqueta)
{
    // Case is ignored, so a filter "club" lights a chip whose code is "Club". The result is fixed
    // when the chip is built; choosing another kind shows only on a newly built chip.
    const bool bElegido = CaseBlind::Equals(Codigo, Libreria.FiltroTipo);
    // Codigo is copied into the closure because the reference may end with this call: for ALL it
    // is a temporary string.
    return CrearBotonLista(Etiqueta, ConLibreria(Libreria, [Codigo](UStravikLibreria& L) { ElegirTipo(L, Codigo); }),
                           bElegido ? FLinearColor::White : FLinearColor(0.45f, 0.45f, 0.5f, 1.0f));
}

// The language is read when the button is pressed, so a change made after the screen was built
// still opens the page of the current language.
void AbrirWebLibreria()
{
    FPlatformProcess::LaunchURL(AjusteLibreria(EsEspanol() ? "UrlWebEs" : "UrlWebEn"));
}
