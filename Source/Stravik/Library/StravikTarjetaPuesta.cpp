/*
 * Turns one FSTRVPuesta into Slate widgets: a column of text rows and links is filled from top to
 * bottom, set to the right of the picture inside a border, and appended to the caller's box. The
 * people credited get their own builder, which makes one small row per author and lets those rows
 * wrap. Venue links, author links and DOWNLOAD run their actions through ConLibreria and capture
 * an id, a slug or a copy of the whole setup, so no click depends on the FSTRVPuesta reference
 * after the build.
 */
#include "Library/StravikTarjetaPuesta.h"

#include "Language/StravikIdioma.h"
#include "Library/StravikDescargaLibreria.h"
#include "Library/StravikEstiloLibreria.h"
#include "Library/StravikImagenesLibreria.h"
#include "Library/StravikLibreria.h"
#include "Library/StravikMarcoLibreria.h"
#include "Library/StravikPantallaAutor.h"
#include "Library/StravikPantallaVenue.h"

#include "Core/StringUtil.h"
#include "Slate/Styling/CoreStyle.h"
#include "Slate/Widgets/SBorder.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/SButton.h"
#include "Slate/Widgets/STextBlock.h"
#include "Slate/Widgets/SWrapBox.h"

namespace
{
    // Optional parts drop out together with their separator. 12 screens and Recinto "30x20", with
    // no scenery and no XML, give "12 screens · room 30x20 m" followed by the size and the
    // download count.
    std::string Resumen(const FSTRVPuesta& Puesta)
    {
        // The string returned by Traducir lives until the end of this statement, so the c_str()
        // pointer is still valid while Printf reads it.
        std::string Texto = Printf("%d %s", Puesta.NPantallas, Traducir("screens").c_str());
        if (!Puesta.Recinto.empty()) Texto += " · " + Traducir("room") + " " + Puesta.Recinto + " m";
        if (Puesta.bEscenografia) Texto += " · " + Traducir("with 3D model");
        if (!Puesta.BajarXml.empty()) Texto += " · XML Resolume";
        return Texto + " · " + TextoTamano(Puesta.Tam) + " · " + TextoCuenta(Puesta.Descargas, "download", "downloads");
    }

    // A borderless button with the hand cursor and a tool tip around one text.
    std::shared_ptr<SWidget> Enlace(const std::string& Texto, const FSlateFontInfo& Letra, const FLinearColor& Color, const std::string& Ayuda,
                                    bool bHabilitado, std::function<void()> AlPulsar)
    {
        // Ayuda arrives untranslated and is translated here, while Texto is shown as given, so
        // callers must not translate the tool tip themselves.
        return SNew(SButton)
            .ButtonStyle(&FCoreStyle::Get().GetWidgetStyle<FButtonStyle>("NoBorder"))
            .ContentPadding(FMargin(0.0f))
            .Cursor(EMouseCursor::Hand)
            .ToolTipText(Traducir(Ayuda))
            .IsEnabled(bHabilitado)
            .OnClicked_Lambda([AlPulsar = std::move(AlPulsar)] {
                // Called without a check: an empty std::function would throw here, so callers must
                // pass a real action even for a disabled link.
                AlPulsar();
                return FReply::Handled();
            })
        [
            SNew(STextBlock).Text(Texto).Font(Letra).ColorAndOpacity(Color)
        ];
    }

    std::shared_ptr<SWidget> Texto(const std::string& Cadena, const FSlateFontInfo& Letra, const FLinearColor& Color)
    {
        return SNew(STextBlock).Text(Cadena).Font(Letra).ColorAndOpacity(Color);
    }
}

// The date, kind, summary and DOWNLOAD rows are added for every setup; the venue, description and
// credits rows appear only when there is something to show.
void ConstruirTarjetaPuesta(UStravikLibreria& Libreria, SVerticalBox& Caja, const FSTRVPuesta& Puesta, bool bEnlaceVenue)
{
    const FSTRVEstiloLibreria& Estilo = EstiloLibreria();
    const std::shared_ptr<SVerticalBox> Columna = SNew(SVerticalBox);
    if (bEnlaceVenue && Puesta.VenueId >= 1)
    {
        // Reads "Name · City, Country", and loses the comma too when the country is empty.
        const std::string Venue = Puesta.VenueNombre + " · " + Puesta.VenueCiudad + (Puesta.VenuePais.empty() ? "" : ", " + Puesta.VenuePais);
        Columna->AddSlot().AutoHeight().HAlign(HAlign_Left)
        [
            Enlace(Venue, Estilo.LetraBoton, ColorEnlace, "Open this venue", true,
                   ConLibreria(Libreria, [Id = Puesta.VenueId](UStravikLibreria& L) { PedirVenue(L, Id); }))
        ];
    }
    const std::string Fecha = TextoFecha(Puesta.Dia, Puesta.Mes, Puesta.Anio) + (Puesta.Evento.empty() ? "" : " · " + Puesta.Evento);
    Columna->AddSlot().AutoHeight()[SNew(STextBlock).Text(Fecha).Font(Estilo.LetraNombre).ColorAndOpacity(ColorNombre).AutoWrapText(true)];
    const std::string Tipo = Puesta.TipoPuestaTxt + (Puesta.Productora.empty() ? "" : " · " + Puesta.Productora);
    Columna->AddSlot().AutoHeight()[CrearTexto(Tipo, ColorSuave, true)];
    if (!Puesta.Descripcion.empty())
    {
        Columna->AddSlot().AutoHeight().Padding(FMargin(0.0f, 4.0f, 0.0f, 0.0f))[CrearTexto(Puesta.Descripcion, ColorTexto, false)];
    }
    Columna->AddSlot().AutoHeight().Padding(FMargin(0.0f, 4.0f, 0.0f, 0.0f))[CrearTexto(Resumen(Puesta), ColorSuave, true)];
    // Without this test a setup with no authors would still get an empty row with its 2 units of
    // padding.
    if (!Puesta.Autores.empty())
    {
        Columna->AddSlot().AutoHeight().Padding(FMargin(0.0f, 2.0f, 0.0f, 0.0f))[ConstruirAutoresPuesta(Libreria, Puesta)];
    }
    // bOcupado is read once, while the card is built, so the button changes state only when the
    // card is built again. The handler captures the setup by value because it runs long after this
    // function has returned.
    Columna->AddSlot().AutoHeight().HAlign(HAlign_Left).Padding(FMargin(0.0f, 6.0f, 0.0f, 0.0f))
    [
        CrearBoton(Estilo.BotonUpdate, "DOWNLOAD", !Libreria.bOcupado, ConLibreria(Libreria, [Puesta](UStravikLibreria& L) { DescargarPuesta(L, Puesta); }))
    ];

    // Falls back to the full-size picture when there is no small one. Both branches are members of
    // Puesta, so the reference binds to one of them without a copy.
    const std::string& Imagen = Puesta.ImagenChica.empty() ? Puesta.Imagen : Puesta.ImagenChica;
    Caja.AddSlot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 8.0f))
    [
        SNew(SBorder).BorderImage(&Estilo.FondoTarjeta).Padding(FMargin(8.0f))
        [
            SNew(SHorizontalBox)
            + SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Top).Padding(FMargin(0.0f, 0.0f, 12.0f, 0.0f))
            [
                CrearImagenRemota(Libreria, Imagen, 240.0f, 135.0f, Puesta.Imagen)
            ]
            + SHorizontalBox::Slot().FillWidth(1.0f)[Columna]
        ]
    ];
}

std::shared_ptr<SWidget> ConstruirAutoresPuesta(UStravikLibreria& Libreria, const FSTRVPuesta& Puesta)
{
    const FSTRVEstiloLibreria& Estilo = EstiloLibreria();
    // UseAllottedSize wraps at the width the parent gives instead of at a fixed wrap size.
    const std::shared_ptr<SWrapBox> Linea = SNew(SWrapBox).UseAllottedSize(true);
    for (size_t I = 0; I < Puesta.Autores.size(); ++I)
    {
        const FSTRVAutorPuesta& Autor = Puesta.Autores[I];
        const std::shared_ptr<SHorizontalBox> Persona = SNew(SHorizontalBox);
        // The dot belongs to the person after it, so the two wrap together and the first person
        // has none.
        if (I > 0) Persona->AddSlot().AutoWidth().VAlign(VAlign_Center)[Texto("  ·  ", Estilo.LetraChica, ColorSuave)];
        Persona->AddSlot().AutoWidth().VAlign(VAlign_Center)
        [
            Enlace(Autor.Nombre, Estilo.LetraTexto, ColorEnlace, "See everything this author shared in the library", !Autor.Slug.empty(),
                   ConLibreria(Libreria, [Slug = Autor.Slug](UStravikLibreria& L) { PedirAutor(L, Slug); }))
        ];
        if (!Autor.Rol.empty()) Persona->AddSlot().AutoWidth().VAlign(VAlign_Center)[Texto(" (" + Autor.Rol + ")", Estilo.LetraChica, ColorSuave)];
        if (!Autor.Instagram.empty())
        {
            // Expects an address that begins with PrefijoInstagram and shows what follows it: the
            // prefix plus "ana" reads "@ana". The std::min keeps substr from throwing on an
            // address shorter than the prefix, which then shows a bare "@". The click opens the
            // whole address, not the shortened name.
            Persona->AddSlot().AutoWidth().VAlign(VAlign_Center).Padding(FMargin(4.0f, 0.0f, 0.0f, 0.0f))
            [
                Enlace("@" + Autor.Instagram.substr(std::min(Autor.Instagram.size(), PrefijoInstagram.size())), Estilo.LetraChica, ColorInstagram,
                       "Open their Instagram", true, [Url = Autor.Instagram] { AbrirEnlaceAutor(Url); })
            ];
        }
        Linea->AddSlot()[Persona];
    }
    return Linea;
}
