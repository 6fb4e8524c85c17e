/*
 * Shows one window at a time in the game viewport and tracks it in a single record, which
 * AbrirVentana fills and CerrarVentanaAyuda empties. Notices and dialogs build a body and buttons,
 * wrap them in the common frame and hand the result to AbrirVentana. Their buttons act on the next
 * tick, and first check that their own window is still the recorded one. Option menus share the
 * button looks and the delay, but are only returned as a widget and never enter the record.
 */
#include "Interface/StravikVentanas.h"

#include "Interface/StravikAyuda.h"
#include "Interface/StravikBotones.h"
#include "Interface/StravikDiferido.h"
#include "Interface/StravikEstiloUI.h"
#include "Language/StravikIdioma.h"
#include "Frame/StravikLog.h"
#include "Interface/StravikMundoJuego.h"

#include "Engine/World.h"
#include "Slate/Application/SlateApplication.h"
#include "Slate/Styling/CoreStyle.h"
#include "Slate/Widgets/SBorder.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/SImage.h"
#include "Slate/Widgets/SOverlay.h"
#include "Slate/Widgets/SScrollBox.h"
#include "Slate/Widgets/STextBlock.h"
#include "Viewport/GameViewportClient.h"

namespace
{
    const FLinearColor ColorTexto(0.78f, 0.84f, 0.95f, 1.0f);
    const FLinearColor ColorPie(0.55f, 0.62f, 0.78f, 1.0f);

    // Only code in this namespace and the functions below can write the record; VentanaAbierta
    // gives others a const view.
    FSTRVVentanaAbierta& Registro()
    {
        static FSTRVVentanaAbierta Abierta;
        return Abierta;
    }

    bool SigueAbierta(const FSTRVVentanaPropia& Propia)
    {
        const std::shared_ptr<SWidget> Ventana = Propia ? Propia->lock() : nullptr;
        // Being alive is not enough: a replaced window can still be referenced somewhere, so it
        // must also be the one in the record. An empty handle counts as closed.
        return Ventana && Ventana == Registro().Ventana;
    }

    // Unlike the title in CrearMarcoVentana, Contenido is not passed through Traducir here. Ajuste
    // is the width at which lines wrap.
    std::shared_ptr<STextBlock> Texto(const std::string& Contenido, const FSlateFontInfo& Fuente, const FLinearColor& Color, float Ajuste)
    {
        return SNew(STextBlock).Text(Contenido).Font(Fuente).ColorAndOpacity(Color).WrapTextAt(Ajuste);
    }

    UGameViewportClient* ViewportDeJuego()
    {
        UWorld* Mundo = BuscarMundoJuego();
        UGameViewportClient* Viewport = Mundo ? Mundo->GetGameViewport() : nullptr;
        return IsValid(Viewport) ? Viewport : nullptr;
    }

    std::shared_ptr<SWidget> CuerpoDialogo(const std::string& Mensaje, const std::vector<FSTRVSeccionDialogo>& Secciones, const std::string& Pie)
    {
        const FSTRVEstiloUI& Estilo = EstiloUI();
        std::shared_ptr<SVerticalBox> Lista = SNew(SVerticalBox);
        if (!Mensaje.empty())
        {
            Lista->AddSlot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 4.0f))[Texto(Mensaje, Estilo.FuenteTexto, ColorTexto, 470.0f)];
        }
        for (const FSTRVSeccionDialogo& Seccion : Secciones)
        {
            // A section without elements loses its title as well, so no heading stands over
            // nothing.
            if (Seccion.Elementos.empty()) continue;
            Lista->AddSlot().AutoHeight().Padding(FMargin(0.0f, 8.0f, 0.0f, 2.0f))[Texto(Seccion.Titulo, Estilo.FuenteBoton, Seccion.Color, 470.0f)];
            for (const std::string& Elemento : Seccion.Elementos)
            {
                // The row is indented by 8 and wraps at 460, so it ends at 468, within the 470
                // used for the other texts.
                Lista->AddSlot().AutoHeight().Padding(FMargin(8.0f, 1.0f, 0.0f, 1.0f))
                [
                    Texto("\xE2\x80\xA2 " + Elemento, Estilo.FuenteTexto, ColorTexto, 460.0f)
                ];
            }
        }
        if (!Pie.empty())
        {
            Lista->AddSlot().AutoHeight().Padding(FMargin(0.0f, 10.0f, 0.0f, 0.0f))[Texto(Pie, Estilo.FuenteTexto, ColorPie, 470.0f)];
        }
        // Longer content scrolls inside 420 units instead of pushing the buttons below it off the
        // screen.
        return SNew(SBox).MaxDesiredHeight(420.0f)[SNew(SScrollBox) + SScrollBox::Slot()[Lista]];
    }

    // Option i of a dialog or a menu: the highlighted ones in the danger look, the others standard.
    std::shared_ptr<SWidget> BotonDeOpcion(const std::string& Etiqueta, bool bResaltado, FSTRVAccionClic Accion)
    {
        if (bResaltado) return CrearBotonEstilo(EstiloUI().BtnPeligro, Etiqueta, 1.0f, std::move(Accion), "");
        return CrearBotonPanel(Etiqueta, true, std::move(Accion), 0.0f, "");
    }
}

const FSTRVVentanaAbierta& VentanaAbierta()
{
    return Registro();
}

bool HayVentanaAbierta()
{
    // A window whose viewport is gone does not count as open, although the record holds it until
    // the next close.
    return Registro().Ventana && Registro().Viewport.IsValid();
}

// Only builds the frame; the caller shows it with AbrirVentana. Ancho is the width inside the
// outer border: 500 gives a panel 528 wide, and 472 for the body after its own padding of 14 on
// each side. The overlay draws its slots in order, so the dimming layer has to come first.
std::shared_ptr<SWidget> CrearMarcoVentana(const std::string& Titulo, std::shared_ptr<SWidget> Cuerpo, std::shared_ptr<SWidget> Botones,
                                           float Ancho)
{
    const FSTRVEstiloUI& Estilo = EstiloUI();
    return SNew(SOverlay)
        + SOverlay::Slot()
        [
            SNew(SImage).Image(FAppStyle::GetBrush("WhiteBrush")).ColorAndOpacity(FLinearColor(0.0f, 0.0f, 0.0f, 0.45f))
        ]
        + SOverlay::Slot().HAlign(HAlign_Center).VAlign(VAlign_Center)
        [
            SNew(SBorder)
                .BorderImage(&Estilo.FondoPanel)
                .Padding(FMargin(14.0f, 14.0f, 14.0f, 16.0f))
            [
                SNew(SBox).WidthOverride(Ancho)
                [
                    SNew(SVerticalBox)
                    + SVerticalBox::Slot().AutoHeight().HAlign(HAlign_Left).Padding(FMargin(0.0f, 0.0f, 0.0f, 10.0f))
                    [
                        SNew(SBorder)
                            .BorderImage(&Estilo.FondoTitulo)
                            .Padding(FMargin(14.0f, 6.0f, 40.0f, 6.0f))
                        [
                            SNew(STextBlock).Text(Traducir(Titulo)).Font(Estilo.FuenteTitulo).ColorAndOpacity(FLinearColor(0.9f, 0.96f, 1.0f, 1.0f))
                        ]
                    ]
                    + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 4.0f))
                    [
                        SNew(SBorder)
                            .BorderImage(&Estilo.FondoLista)
                            .Padding(FMargin(14.0f, 10.0f))
                        [
                            Cuerpo
                        ]
                    ]
                    + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 8.0f, 0.0f, 0.0f))
                    [
                        Botones
                    ]
                ]
            ]
        ];
}

void MostrarAviso(const std::string& Titulo, const std::string& Mensaje)
{
    // The log line and the broadcast come before the viewport check, so a notice that cannot be
    // drawn is still reported.
    UE_LOG(LogStravik, Log, "%s: %s", Titulo.c_str(), Mensaje.c_str());
    AlMostrarAviso().Broadcast(Titulo, Mensaje);
    UGameViewportClient* Viewport = ViewportDeJuego();
    if (!Viewport) return;
    // Done after the viewport check, so a call that cannot show anything leaves the current window
    // alone.
    CerrarVentanaAyuda();
    // The button needs to know its window, but the window is built around the button. Both share
    // this cell, empty at first and filled once the frame exists. It holds the window weakly; a
    // strong pointer would form a cycle from window to button to cell and back, and the window
    // would never be freed.
    const FSTRVVentanaPropia Propia = std::make_shared<std::weak_ptr<SWidget>>();
    const std::shared_ptr<SWidget> Marco =
        CrearMarcoVentana(Titulo, Texto(Mensaje, EstiloUI().FuenteTexto, ColorTexto, 440.0f), CrearBotonCerrarVentana(Propia), 470.0f);
    *Propia = Marco;
    AbrirVentana(*Viewport, Marco, ClaveAviso);
}

// Returns at once; the answer arrives later through AlResponder as the index of the button in
// Botones. Without a game viewport nothing is shown and AlResponder is not called, so a caller
// must not depend on getting an answer. The first button gets the danger look.
void MostrarDialogo(const std::string& Titulo, const std::string& Mensaje, const std::vector<FSTRVSeccionDialogo>& Secciones,
                    const std::string& Pie, const std::vector<std::string>& Botones, FSTRVRespuesta AlResponder)
{
    UGameViewportClient* Viewport = ViewportDeJuego();
    if (!Viewport) return;
    CerrarVentanaAyuda();
    const FSTRVVentanaPropia Propia = std::make_shared<std::weak_ptr<SWidget>>();
    // All the buttons share this one callback, and their queued actions keep it alive after the
    // window is gone.
    const auto Respuesta = std::make_shared<FSTRVRespuesta>(std::move(AlResponder));
    std::shared_ptr<SHorizontalBox> Fila = SNew(SHorizontalBox);
    for (int32_t Indice = 0; Indice < static_cast<int32_t>(Botones.size()); ++Indice)
    {
        // A window closed or replaced before the next tick gives no answer, and answers once.
        const auto Responder = [Propia, Respuesta, Indice] {
            // Closing destroys the button whose click is still running, so the work waits until
            // the click has finished.
            EnSiguienteTick([Propia, Respuesta, Indice] {
                if (!SigueAbierta(Propia)) return;
                // The window closes before the answer is given, so the callback can open a window
                // of its own. In the other order, this close would remove the new one.
                CerrarVentanaAyuda();
                if (*Respuesta) (*Respuesta)(Indice);
            });
        };
        Fila->AddSlot().FillWidth(1.0f).Padding(FMargin(2.0f))[BotonDeOpcion(Botones[static_cast<size_t>(Indice)], Indice == 0, Responder)];
    }
    const std::shared_ptr<SWidget> Marco = CrearMarcoVentana(Titulo, CuerpoDialogo(Mensaje, Secciones, Pie), Fila, 500.0f);
    *Propia = Marco;
    AbrirVentana(*Viewport, Marco, ClaveAviso);
}

TMulticastDelegate<void(const std::string& Titulo, const std::string& Texto)>& AlMostrarAviso()
{
    static TMulticastDelegate<void(const std::string&, const std::string&)> Evento;
    return Evento;
}

// Builds the list only; the caller puts it in a menu and AlElegir receives the index of the chosen
// label.
std::shared_ptr<SWidget> CrearMenuOpciones(const std::vector<std::string>& Etiquetas, const std::vector<bool>& Resaltadas,
                                           FSTRVRespuesta AlElegir)
{
    const auto Eleccion = std::make_shared<FSTRVRespuesta>(std::move(AlElegir));
    std::shared_ptr<SVerticalBox> Lista = SNew(SVerticalBox);
    for (int32_t Indice = 0; Indice < static_cast<int32_t>(Etiquetas.size()); ++Indice)
    {
        // Resaltadas may be shorter than Etiquetas: three labels with {true} highlight the first
        // and leave the other two standard.
        const bool bResaltada = static_cast<size_t>(Indice) < Resaltadas.size() && Resaltadas[static_cast<size_t>(Indice)];
        const auto Elegir = [Eleccion, Indice] {
            // The menu goes away at once and the choice follows on the next tick. The shared
            // callback outlives the menu's widgets, and no open-window check applies because menus
            // are not in the record.
            if (FSlateApplication::IsInitialized()) FSlateApplication::Get().DismissAllMenus();
            EnSiguienteTick([Eleccion, Indice] {
                if (*Eleccion) (*Eleccion)(Indice);
            });
        };
        Lista->AddSlot().AutoHeight().Padding(FMargin(0.0f, 1.0f)).HAlign(HAlign_Fill)
        [
            BotonDeOpcion(Etiquetas[static_cast<size_t>(Indice)], bResaltada, Elegir)
        ];
    }
    return SNew(SBorder)
               .BorderImage(&EstiloUI().FondoPanel)
               .Padding(FMargin(6.0f))
           [
               SNew(SBox).MinDesiredWidth(230.0f)[Lista]
           ];
}

// Can be called with nothing open. When the viewport has gone there is nothing to remove from, and
// clearing the record just releases the window.
void CerrarVentanaAyuda()
{
    FSTRVVentanaAbierta& Abierta = Registro();
    if (Abierta.Ventana)
    {
        if (UGameViewportClient* Viewport = Abierta.Viewport.Get()) Viewport->RemoveViewportWidgetContent(Abierta.Ventana);
    }
    Abierta = FSTRVVentanaAbierta();
}

void RefrescarVentanaPorIdioma()
{
    if (!HayVentanaAbierta()) return;
    // A copy, not a reference: closing the window empties the record this key is read from.
    const std::string Clave = Registro().ClaveVentana;
    CerrarVentanaAyuda();
    // Texts are translated while a window is built, so a change of language needs a new window.
    MostrarVentanaAyuda(BuscarMundoJuego(), Clave);
}

// The check on the next tick matters when the window was replaced after the click: without it, the
// old button would close the new window.
std::shared_ptr<SWidget> CrearBotonCerrarVentana(const FSTRVVentanaPropia& Propia)
{
    return CrearBotonEstilo(EstiloUI().BtnPeligro, "CLOSE", 1.0f,
                            [Propia] {
                                EnSiguienteTick([Propia] {
                                    if (SigueAbierta(Propia)) CerrarVentanaAyuda();
                                });
                            },
                            "Close this window");
}

// Closing first keeps the rule of one window, as the record has room for a single one and an
// earlier window would stay on screen with nothing to remove it by. Marco and Clave must not refer
// to the record's own fields, which are emptied before they are read here.
void AbrirVentana(UGameViewportClient& Viewport, const std::shared_ptr<SWidget>& Marco, const std::string& Clave)
{
    CerrarVentanaAyuda();
    Viewport.AddViewportWidgetContent(Marco, CapaVentanas);
    FSTRVVentanaAbierta& Abierta = Registro();
    Abierta.Ventana = Marco;
    Abierta.Viewport = &Viewport;
    Abierta.ClaveVentana = Clave;
}
