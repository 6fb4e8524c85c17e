/*
 * Loads an author's page, draws it and opens the author's links. PedirAutor notes the screen to go
 * back to and sends the request; AlRecibirAutor fills the author fields on the subsystem, and
 * ConstruirAutor draws the page from those fields alone. The message form is just a flag,
 * bContactoAbierto, which the buttons flip before a redraw. Link addresses pass the same https
 * test twice, when the reply is read and again when one is opened.
 */
#include "Library/StravikPantallaAutor.h"

#include "Language/StravikIdioma.h"
#include "Library/StravikContactoAutor.h"
#include "Library/StravikEstiloLibreria.h"
#include "Library/StravikJsonLibreria.h"
#include "Library/StravikLibreria.h"
#include "Library/StravikLibreriaServicio.h"
#include "Library/StravikMarcoLibreria.h"
#include "Library/StravikTarjetaPuesta.h"

#include "Core/CaseBlind.h"
#include "Core/PlatformProcess.h"
#include "Http/Url.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/STextBlock.h"
#include "Slate/Widgets/SWrapBox.h"

namespace
{
    bool EsHttps(std::string_view Url)
    {
        return CaseBlind::StartsWith(Url, "https://");
    }

    void AlRecibirAutor(UStravikLibreria& Libreria, const FJsonObjectPtr& Respuesta)
    {
        Libreria.bOcupado = false;
        FJsonObjectPtr Autor;
        // Every test comes before the first author field is written, so a refused reply cannot
        // leave one author's name beside another's links.
        if (!Respuesta || !Respuesta->GetBoolField("ok") || !Respuesta->TryGetObjectField("autor", Autor))
        {
            Libreria.MostrarError(Traducir("That author page could not be opened. Check your internet connection."));
            return;
        }
        Libreria.AutorNombre = Autor->GetStringField("nombre");
        Libreria.AutorSlug = Autor->GetStringField("slug");
        Libreria.bAutorContactable = Autor->GetBoolField("contacto");
        Libreria.AutorLinks.clear();
        ParaCadaObjeto(*Autor, "links", [&](const FJsonObject& Link) {
            FSTRVLinkAutor Enlace;
            // Both fields must be JSON strings: a label sent as a number drops its link. An empty
            // label is kept, as only the address is tested for content.
            if (Link.HasTypedField(EJson::String, "txt") && Link.TryGetStringField("txt", Enlace.Texto) && Link.HasTypedField(EJson::String, "url") &&
                Link.TryGetStringField("url", Enlace.Url) && EsHttps(Enlace.Url))
            {
                Libreria.AutorLinks.push_back(std::move(Enlace));
            }
        });
        Libreria.AutorPuestas.clear();
        ParaCadaObjeto(*Respuesta, "puestas", [&](const FJsonObject& Puesta) { Libreria.AutorPuestas.push_back(LeerPuesta(Puesta)); });
        // Closed here so that a form opened for one author does not appear under the next.
        // MensajeContacto is left alone, so the draft is still there when the form is opened
        // again.
        Libreria.bContactoAbierto = false;
        Libreria.Pantalla = EPantallaLibreria::Autor;
        Libreria.Refrescar();
    }

    void FilaEnlaces(UStravikLibreria& Libreria, SVerticalBox& Cuerpo)
    {
        // Without links or a contact button no slot is added, which also avoids the row's bottom
        // padding.
        if (Libreria.AutorLinks.empty() && !Libreria.bAutorContactable) return;
        const std::shared_ptr<SWrapBox> Fila = SNew(SWrapBox).UseAllottedSize(true);
        const FMargin Margen(0.0f, 0.0f, 6.0f, 4.0f);
        for (const FSTRVLinkAutor& Link : Libreria.AutorLinks)
        {
            // The label is free text from the author, so the tooltip shows the address it really
            // leads to. The handler holds its own copy of the address, since AutorLinks is cleared
            // by the next reply.
            Fila->AddSlot().Padding(Margen)
            [
                SNew(SBox).ToolTipText(Link.Url)[CrearBotonLista(Link.Texto, [Url = Link.Url] { AbrirEnlaceAutor(Url); })]
            ];
        }
        if (Libreria.bAutorContactable && !Libreria.bContactoAbierto)
        {
            Fila->AddSlot().Padding(Margen)
            [
                CrearBoton(EstiloLibreria().BotonUpdate, "WRITE TO THEM", !Libreria.bOcupado, ConLibreria(Libreria, [](UStravikLibreria& L) {
                               // Opens the form by flag and redraw; the button itself then
                               // disappears, as it is drawn only while the form is closed. The
                               // status line is emptied so that an old message does not sit with
                               // the new form.
                               L.bContactoAbierto = true;
                               L.Estado.clear();
                               L.Refrescar();
                           }))
            ];
        }
        Cuerpo.AddSlot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 8.0f))[Fila];
    }

    // Draws nothing unless the author takes messages and the form is open. The text box is bound
    // to MensajeContacto on the subsystem, so redraws do not lose what was typed.
    void FormularioMensaje(UStravikLibreria& Libreria, SVerticalBox& Cuerpo)
    {
        if (!Libreria.bAutorContactable || !Libreria.bContactoAbierto) return;
        const FSTRVEstiloLibreria& Estilo = EstiloLibreria();
        Cuerpo.AddSlot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 4.0f))[ConstruirTituloSeccion("MESSAGE")];
        Cuerpo.AddSlot().AutoHeight()
        [
            SNew(SBox).MinDesiredHeight(90.0f).MaxDesiredHeight(160.0f)
            [
                CrearCajaMultilinea(Libreria, &UStravikLibreria::MensajeContacto, "Hi! I saw your venue in the library and...", LimiteMensaje)
            ]
        ];
        Cuerpo.AddSlot().AutoHeight().Padding(FMargin(0.0f, 4.0f))
        [
            CrearTexto(Traducir("It reaches them by email, signed with your public name. Your email reaches them so they can reply; theirs is not shown."),
                       ColorSuave, true)
        ];
        Cuerpo.AddSlot().AutoHeight().HAlign(HAlign_Left).Padding(FMargin(0.0f, 0.0f, 0.0f, 10.0f))
        [
            SNew(SHorizontalBox)
            + SHorizontalBox::Slot().AutoWidth().Padding(FMargin(0.0f, 0.0f, 6.0f, 0.0f))
            [
                CrearBoton(Estilo.BotonUpdate, "SEND MESSAGE", !Libreria.bOcupado, ConLibreria(Libreria, [](UStravikLibreria& L) { EnviarMensaje(L); }))
            ]
            + SHorizontalBox::Slot().AutoWidth()
            [
                CrearBoton(Estilo.BotonBtn, "CANCEL", !Libreria.bOcupado, ConLibreria(Libreria, [](UStravikLibreria& L) {
                               // CANCEL only hides the form; the draft stays in MensajeContacto.
                               L.bContactoAbierto = false;
                               L.Refrescar();
                           }))
            ]
        ];
    }
}

void PedirAutor(UStravikLibreria& Libreria, const std::string& Slug)
{
    if (Slug.empty() || Libreria.bOcupado) return;
    Libreria.bOcupado = true;
    Libreria.Estado.clear();
    // Keeps the way back when going from author to author. Opened from a venue, the origin is
    // Venue; pressing a second author on that page leaves it at Venue, so BACK still returns to
    // the venue and not to the author page itself.
    if (Libreria.Pantalla != EPantallaLibreria::Autor) Libreria.AutorOrigen = Libreria.Pantalla;
    // Encoding keeps a character such as & or = in the slug from being read as another parameter
    // of the query.
    PedirGet(Libreria, "accion=autor&slug=" + FPlatformHttp::UrlEncode(Slug),
             [](UStravikLibreria& Viva, int32_t, const FJsonObjectPtr& Respuesta) { AlRecibirAutor(Viva, Respuesta); });
    Libreria.Refrescar();
}

void ConstruirAutor(UStravikLibreria& Libreria, SVerticalBox& Cuerpo)
{
    const FSTRVEstiloLibreria& Estilo = EstiloLibreria();
    const std::shared_ptr<SHorizontalBox> Botones = SNew(SHorizontalBox);
    // Both conditions are needed: the origin says that the user came from a venue, and the id that
    // there is one loaded to return to.
    if (Libreria.AutorOrigen == EPantallaLibreria::Venue && Libreria.VenueAbierto.Id > 0)
    {
        Botones->AddSlot().AutoWidth().Padding(FMargin(0.0f, 0.0f, 6.0f, 0.0f))[CrearBoton(Estilo.BotonBtn, "BACK", true, IrAPantalla(Libreria, EPantallaLibreria::Venue))];
    }
    Botones->AddSlot().AutoWidth()[CrearBoton(Estilo.BotonBtn, "ALL VENUES", true, IrAPantalla(Libreria, EPantallaLibreria::Lista))];
    Cuerpo.AddSlot().AutoHeight().HAlign(HAlign_Left).Padding(FMargin(0.0f, 0.0f, 0.0f, 8.0f))[Botones];
    Cuerpo.AddSlot().AutoHeight()[SNew(STextBlock).Text(Libreria.AutorNombre).Font(Estilo.LetraTitulo).ColorAndOpacity(ColorNombre)];
    // TextoCuenta takes a 32-bit number, so the size is capped before the cast; a larger one could
    // turn negative.
    const int32_t Cuantas = static_cast<int32_t>(std::min<size_t>(Libreria.AutorPuestas.size(), INT32_MAX));
    Cuerpo.AddSlot().AutoHeight().Padding(FMargin(0.0f, 2.0f, 0.0f, 8.0f))
    [
        CrearTexto(TextoCuenta(Cuantas, "setup in the library", "setups in the library"), ColorSuave, false)
    ];
    FilaEnlaces(Libreria, Cuerpo);
    // Placed above the cards, so the form opens right under the links and not below a long list.
    FormularioMensaje(Libreria, Cuerpo);
    for (const FSTRVPuesta& Puesta : Libreria.AutorPuestas) ConstruirTarjetaPuesta(Libreria, Cuerpo, Puesta, true);
}

// Tests the address again because callers can pass one that never went through the filter on
// AutorLinks. A refused address does nothing and shows no message.
void AbrirEnlaceAutor(const std::string& Url)
{
    if (EsHttps(Url)) FPlatformProcess::LaunchURL(Url);
}
