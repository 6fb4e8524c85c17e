/*
 * Builds the library panel, with its title, CLOSE button and scrolling rows, and supplies the
 * small widgets the screens are made of. ConstruirMarco chooses title and rows from Pantalla, adds
 * the status line and stores the new scroll box in the state. Input travels the other way: the
 * field-bound boxes write into a member of the library, and the next rebuild fills them from it.
 * Callbacks made here that use the library hold it weakly and do nothing once it is gone.
 */
#include "Library/StravikMarcoLibreria.h"

#include "Language/StravikIdioma.h"
#include "Library/StravikCompartirLibreria.h"
#include "Library/StravikEstiloLibreria.h"
#include "Library/StravikLibreria.h"
#include "Library/StravikEditarPuesta.h"
#include "Library/StravikMisVenues.h"
#include "Library/StravikNombrePublico.h"
#include "Library/StravikPantallaAutor.h"
#include "Library/StravikPantallaLista.h"
#include "Library/StravikPantallaVenue.h"
#include "Library/StravikSubidaLibreria.h"

#include "Core/StringUtil.h"
#include "Core/Utf8.h"
#include "Slate/Widgets/SBorder.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/SButton.h"
#include "Slate/Widgets/SCheckBox.h"
#include "Slate/Widgets/SEditableTextBox.h"
#include "Slate/Widgets/SScrollBox.h"
#include "Slate/Widgets/SSpacer.h"
#include "Slate/Widgets/STextBlock.h"
#include "Viewport/GameViewportClient.h"

#include <algorithm>

namespace
{
    // Returns the untranslated text; ConstruirMarco translates it. Lista, Venue and Autor fall to
    // the default, and so would a new screen until it gets a case here.
    const char* Cabecera(EPantallaLibreria Pantalla)
    {
        switch (Pantalla)
        {
        case EPantallaLibreria::MisVenues:
        case EPantallaLibreria::Editar: return "STRAVIK · MY VENUES";
        case EPantallaLibreria::NombrePublico:
        case EPantallaLibreria::Compartir:
        case EPantallaLibreria::Subiendo:
        case EPantallaLibreria::Subido: return "STRAVIK · SHARE THIS VENUE";
        default: return "STRAVIK · LIBRARY";
        }
    }

    // The screen's rows.
    void ConstruirPantalla(UStravikLibreria& Libreria, SVerticalBox& Cuerpo)
    {
        // There is no default on purpose of coverage: a screen without a case would produce an
        // empty body, and compilers can warn about the enumerator left out.
        switch (Libreria.Pantalla)
        {
        case EPantallaLibreria::Lista: return ConstruirLista(Libreria, Cuerpo);
        case EPantallaLibreria::Venue: return ConstruirVenue(Libreria, Cuerpo);
        case EPantallaLibreria::Autor: return ConstruirAutor(Libreria, Cuerpo);
        case EPantallaLibreria::MisVenues: return ConstruirMisVenues(Libreria, Cuerpo);
        case EPantallaLibreria::Editar: return ConstruirEditar(Libreria, Cuerpo);
        case EPantallaLibreria::NombrePublico: return ConstruirNombrePublico(Libreria, Cuerpo);
        case EPantallaLibreria::Compartir: return ConstruirCompartir(Libreria, Cuerpo);
        case EPantallaLibreria::Subiendo:
        case EPantallaLibreria::Subido: return ConstruirSubida(Libreria, Cuerpo);
        }
    }

    // Stores the first Limite code points of each change in Libreria.*Campo, then runs AlCambiar.
    auto GuardarCambio(UStravikLibreria& Libreria, std::string UStravikLibreria::*Campo, int32_t Limite, std::function<void()> AlCambiar)
    {
        // Keeps a pointer to member instead of the string's address, so the field is reached only
        // after the weak pointer has been checked.
        return [Debil = TWeakObjectPtr<UStravikLibreria>(&Libreria), Campo, Limite, AlCambiar = std::move(AlCambiar)](const FText& Texto) {
            UStravikLibreria* Viva = Debil.Get();
            if (!Viva) return;
            // The limit counts code points, so a multi-byte character is not split: with a limit
            // of 40, a pasted text of 45 is stored as its first 40. A negative limit is raised to
            // 0 because the cast to size_t would make it enormous.
            Viva->*Campo = std::string(Utf8::Left(Texto.ToString(), static_cast<size_t>(std::max(Limite, 0))));
            // Runs after the store, so the callback reads the new value from the field.
            if (AlCambiar) AlCambiar();
        };
    }
}

// Works in units before DPI scaling, with 20 units free on each side where there is room. A
// 1920x1080 viewport at scale 2 is 960x540 units, less 40 is 920x500, and the width cap makes it
// 900x500.
FVector2D TamanoPanel(const UStravikLibreria& Libreria)
{
    const UGameViewportClient* Viewport = Libreria.Viewport.Get();
    if (!Viewport) return FVector2D(900.0, 860.0);
    FVector2D Pixeles;
    Viewport->GetViewportSize(Pixeles);
    // The floor keeps a zero or tiny scale from blowing up the divisions below.
    const double Escala = std::max(static_cast<double>(Viewport->GetDPIScale()), 0.25);
    FVector2D Tamano(900.0, 860.0);
    // A viewport that reports no size yet keeps the full default instead of collapsing to the
    // minimum.
    if (Pixeles.X > 0.0 && Pixeles.Y > 0.0)
    {
        Tamano.X = std::min(Pixeles.X / Escala - 40.0, 900.0);
        Tamano.Y = std::min(Pixeles.Y / Escala - 40.0, 860.0);
    }
    // The minimum is applied last and wins over the margin: a 400x300 viewport at scale 1 gives
    // 360x260, which becomes 420x320 and is larger than the viewport itself.
    return FVector2D(std::max(Tamano.X, 420.0), std::max(Tamano.Y, 320.0));
}

std::shared_ptr<SWidget> ConstruirMarco(UStravikLibreria& Libreria)
{
    // The widgets receive addresses of brushes inside this style, so it has to outlive the panel.
    const FSTRVEstiloLibreria& Estilo = EstiloLibreria();
    const std::shared_ptr<SVerticalBox> Cuerpo = SNew(SVerticalBox);
    // Runs before the status line and title are read, so a change a screen builder makes to the
    // state is still picked up below.
    ConstruirPantalla(Libreria, *Cuerpo);
    // The message is the last row of the scrolled content, so it moves with the rows. It is shown
    // as stored, so whoever sets Estado translates it first.
    if (!Libreria.Estado.empty())
    {
        Cuerpo->AddSlot().AutoHeight().Padding(FMargin(0.0f, 10.0f, 0.0f, 0.0f))
        [
            CrearTexto(Libreria.Estado, Libreria.bEstadoError ? ColorError : ColorOk, false)
        ];
    }

    const TWeakObjectPtr<UStravikLibreria> Debil(&Libreria);
    // CLOSE is blocked only while both conditions hold: a busy list can be closed, and so can the
    // upload screen once nothing is in flight.
    const bool bCerrarHabilitado = !(Libreria.bOcupado && Libreria.Pantalla == EPantallaLibreria::Subiendo);
    // Replaces the previous scroll box, so an offset worth keeping has to be read before this
    // function is called.
    Libreria.Scroll = SNew(SScrollBox) + SScrollBox::Slot()[Cuerpo];
    return SNew(SBorder).BorderImage(&Estilo.FondoPanel).Padding(FMargin(16.0f, 14.0f, 16.0f, 16.0f))
    [
        SNew(SVerticalBox)
        + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 10.0f))
        [
            SNew(SHorizontalBox)
            + SHorizontalBox::Slot().AutoWidth()
            [
                SNew(SBorder).BorderImage(&Estilo.FondoTitulo).Padding(FMargin(14.0f, 6.0f, 40.0f, 6.0f))
                [
                    SNew(STextBlock).Text(Traducir(Cabecera(Libreria.Pantalla))).Font(Estilo.LetraTitulo).ColorAndOpacity(ColorNombre)
                ]
            ]
            + SHorizontalBox::Slot().FillWidth(1.0f)[SNew(SSpacer)]
            + SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Center)
            [
                CrearBoton(Estilo.BotonBtn, "CLOSE", bCerrarHabilitado, [Debil] {
                    if (UStravikLibreria* Viva = Debil.Get()) Viva->CerrarCapa();
                })
            ]
        ]
        + SVerticalBox::Slot().FillHeight(1.0f)
        [
            SNew(SBorder).BorderImage(&Estilo.FondoLista).Padding(FMargin(14.0f, 12.0f, 14.0f, 12.0f))[Libreria.Scroll]
        ]
    ];
}

// Turns an action on the library into a plain callback that a widget may keep for longer than the
// library lives. Accion must hold a function, since calling an empty std::function throws.
std::function<void()> ConLibreria(UStravikLibreria& Libreria, std::function<void(UStravikLibreria&)> Accion)
{
    return [Debil = TWeakObjectPtr<UStravikLibreria>(&Libreria), Accion = std::move(Accion)] {
        if (UStravikLibreria* Viva = Debil.Get()) Accion(*Viva);
    };
}

// Only switches the screen and drops the message that belonged to the old one. It sends no
// request, so the data the target screen shows has to be in the state already.
std::function<void()> IrAPantalla(UStravikLibreria& Libreria, EPantallaLibreria Pantalla)
{
    return ConLibreria(Libreria, [Pantalla](UStravikLibreria& L) {
        L.Pantalla = Pantalla;
        L.Estado.clear();
        L.Refrescar();
    });
}

// Etiqueta is the untranslated text, looked up here each time the button is built. AlPulsar is
// called without a check, so an enabled button needs a real function.
std::shared_ptr<SWidget> CrearBoton(const FButtonStyle& Estilo, const std::string& Etiqueta, bool bHabilitado, std::function<void()> AlPulsar)
{
    return SNew(SButton)
        .ButtonStyle(&Estilo)
        .HAlign(HAlign_Center)
        .VAlign(VAlign_Center)
        .IsEnabled(bHabilitado)
        .OnClicked_Lambda([AlPulsar = std::move(AlPulsar)] {
            AlPulsar();
            return FReply::Handled();
        })
    [
        SNew(STextBlock).Text(Traducir(Etiqueta)).Font(EstiloLibreria().LetraBoton).ColorAndOpacity(FSlateColor::UseForeground())
    ];
}

// Starts from the field's current value, which is how typed text survives a rebuild of the panel.
// AlCambiar may be empty.
std::shared_ptr<SWidget> CrearCajaTexto(UStravikLibreria& Libreria, std::string UStravikLibreria::*Campo, const std::string& Pista, int32_t Limite,
                                        std::function<void()> AlCambiar)
{
    return SNew(SEditableTextBox)
        .Style(&EstiloLibreria().EstiloCaja)
        .Text(Libreria.*Campo)
        .HintText(Traducir(Pista))
        .OnTextChanged_Lambda(GuardarCambio(Libreria, Campo, Limite, std::move(AlCambiar)));
}

// For text that is not a direct string member of the library. Guardar receives the shortened text
// and must be set; no weak check is made here, so it has to guard whatever it captures.
std::shared_ptr<SWidget> CrearCajaTexto(const std::string& Texto, const std::string& Pista, int32_t Limite, std::function<void(std::string)> Guardar)
{
    return SNew(SEditableTextBox)
        .Style(&EstiloLibreria().EstiloCaja)
        .Text(Texto)
        .HintText(Traducir(Pista))
        .OnTextChanged_Lambda([Limite, Guardar = std::move(Guardar)](const FText& Nuevo) {
            Guardar(std::string(Utf8::Left(Nuevo.ToString(), static_cast<size_t>(std::max(Limite, 0)))));
        });
}

std::shared_ptr<SWidget> CrearCajaMultilinea(UStravikLibreria& Libreria, std::string UStravikLibreria::*Campo, const std::string& Pista, int32_t Limite)
{
    return SNew(SMultiLineEditableTextBox)
        .Style(&EstiloLibreria().EstiloCaja)
        .Text(Libreria.*Campo)
        .HintText(Traducir(Pista))
        .AutoWrapText(true)
        .OnTextChanged_Lambda(GuardarCambio(Libreria, Campo, Limite, {}));
}

std::shared_ptr<SWidget> CrearCasilla(UStravikLibreria& Libreria, bool UStravikLibreria::*Campo, const std::string& Texto)
{
    return SNew(SCheckBox)
        .Style(&EstiloLibreria().EstiloCasilla)
        .IsChecked(Libreria.*Campo ? ECheckBoxState::Checked : ECheckBoxState::Unchecked)
        .OnCheckStateChanged_Lambda([Debil = TWeakObjectPtr<UStravikLibreria>(&Libreria), Campo](ECheckBoxState Estado) {
            // Anything but Checked, the undetermined state included, is stored as false. Storing
            // the flag does not rebuild the panel.
            if (UStravikLibreria* Viva = Debil.Get()) Viva->*Campo = Estado == ECheckBoxState::Checked;
        })
    [
        CrearTexto(Traducir(Texto), ColorTexto, false)
    ];
}

// Shows the text exactly as given, so fixed wording must be translated by the caller and names
// from the service can be passed straight in.
std::shared_ptr<SWidget> CrearTexto(const std::string& Texto, const FLinearColor& Color, bool bChica)
{
    const FSTRVEstiloLibreria& Estilo = EstiloLibreria();
    return SNew(STextBlock).Text(Texto).Font(bChica ? Estilo.LetraChica : Estilo.LetraTexto).ColorAndOpacity(Color).AutoWrapText(true);
}

// Unlike CrearBoton, this does not translate its label, which suits entries that are data.
// CrearBotonOpcion translates before calling it.
std::shared_ptr<SWidget> CrearBotonLista(const std::string& Texto, std::function<void()> AlPulsar, const FLinearColor& Tinte)
{
    return SNew(SButton)
        .ButtonStyle(&EstiloLibreria().BotonChip)
        .ButtonColorAndOpacity(Tinte)
        .OnClicked_Lambda([AlPulsar = std::move(AlPulsar)] {
            AlPulsar();
            return FReply::Handled();
        })
    [
        SNew(STextBlock).Text(Texto).Font(EstiloLibreria().LetraChica).ColorAndOpacity(FSlateColor::UseForeground())
    ];
}

std::shared_ptr<SWidget> CrearBotonOpcion(const std::string& Etiqueta, bool bMarcado, std::function<void()> AlPulsar)
{
    // White leaves the chip style's own colours unchanged, while the grey dims the options not
    // chosen. The mark is fixed when the button is built, so a new choice shows after a rebuild.
    return CrearBotonLista(Traducir(Etiqueta), std::move(AlPulsar), bMarcado ? FLinearColor::White : FLinearColor(0.45f, 0.45f, 0.5f, 1.0f));
}

std::shared_ptr<SWidget> ConstruirTituloSeccion(const std::string& Etiqueta)
{
    // A copy, because the spacing set next would otherwise spread to the button labels that share
    // this font.
    FSlateFontInfo Letra = EstiloLibreria().LetraBoton;
    Letra.LetterSpacing = 80;
    return SNew(STextBlock).Text(Traducir(Etiqueta)).Font(Letra).ColorAndOpacity(ColorSuave);
}

// Only exactly 1 takes the singular: with "setup" and "setups", 1 gives "1 setup" and 0 gives "0
// setups", each word then translated. The number itself is printed without grouping.
std::string TextoCuenta(int32_t Cantidad, const char* Singular, const char* Plural)
{
    return Printf("%d %s", Cantidad, Traducir(Cantidad == 1 ? Singular : Plural).c_str());
}
