/*
 * Keeps one text box in the game viewport and reuses it: each message is announced to listeners,
 * written into the box and given a fresh timer that collapses it. The box is held weakly, so the
 * viewport owns it and an expired pointer means it must be built again. The timer handle belongs
 * to one world's timer manager, so the handle and that world are tracked together.
 */
#include "Interface/StravikToast.h"

#include "Interface/StravikEstiloUI.h"
#include "Language/StravikIdioma.h"
#include "Interface/StravikMundoJuego.h"

#include "Engine/TimerManager.h"
#include "Engine/World.h"
#include "Object/WeakObjectPtr.h"
#include "Slate/Fonts/Font.h"
#include "Slate/Styling/CoreStyle.h"
#include "Slate/Widgets/SBorder.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/STextBlock.h"
#include "Viewport/GameViewportClient.h"

namespace
{
    constexpr int32_t CapaToast = 50;
    constexpr float SegundosVisible = 3.0f;

    struct FEstadoToast
    {
        std::weak_ptr<SWidget> Caja;
        std::weak_ptr<STextBlock> Texto;
        TWeakObjectPtr<UGameViewportClient> Viewport;
        TWeakObjectPtr<UWorld> MundoDelTemporizador;
        FTimerHandle Temporizador;
    };

    FEstadoToast& Estado()
    {
        static FEstadoToast Toast;
        return Toast;
    }

    FSlateFontInfo FuenteToast()
    {
        // Loaded at every build, apart from the style set.
        if (const UFont* Fuente = Cast<UFont>(CargarRecursoUI(
                "/Game/Kestrune/UI/Fuentes/SairaSemiCondensed-SemiBold_Font.SairaSemiCondensed-SemiBold_Font")))
        {
            FSlateFontInfo Info(Fuente, 13.0f);
            Info.LetterSpacing = 150;
            return Info;
        }
        // Reached when the asset does not load or is not a font; the size stays 13.
        return FCoreStyle::GetDefaultFontStyle("Bold", 13.0f);
    }

    void ConstruirToast(UGameViewportClient& Viewport)
    {
        FEstadoToast& Toast = Estado();
        std::shared_ptr<STextBlock> Texto = SNew(STextBlock).Font(FuenteToast()).ColorAndOpacity(FLinearColor(0.62f, 0.74f, 1.0f, 1.0f));
        // The outer box fills the view and its alignment puts the message at the bottom centre, 60
        // units above the edge. HitTestInvisible covers the children too, so clicks pass through
        // the message.
        std::shared_ptr<SWidget> Caja = SNew(SBox)
                                            .HAlign(HAlign_Center)
                                            .VAlign(VAlign_Bottom)
                                            .Padding(FMargin(0.0f, 0.0f, 0.0f, 60.0f))
                                            .Visibility(EVisibility::HitTestInvisible)
                                        [
                                            SNew(SBorder)
                                                .BorderImage(FAppStyle::GetBrush("WhiteBrush"))
                                                .BorderBackgroundColor(FLinearColor(0.02f, 0.03f, 0.08f, 0.78f))
                                                .Padding(FMargin(16.0f, 6.0f))
                                            [
                                                Texto
                                            ]
                                        ];
        // The viewport's reference is what keeps the box alive after this function, since the
        // state below stores weak pointers.
        Viewport.AddViewportWidgetContent(Caja, CapaToast);
        Toast.Caja = Caja;
        Toast.Texto = Texto;
        Toast.Viewport = &Viewport;
    }
}

void MostrarToast(const std::string& Texto)
{
    MostrarToastEnMundo(BuscarMundoJuego(), Texto);
}

TMulticastDelegate<void(const std::string& Texto)>& AlMostrarToast()
{
    static TMulticastDelegate<void(const std::string& Texto)> Evento;
    return Evento;
}

void MostrarToastEnMundo(UWorld* Mundo, const std::string& Texto)
{
    // Must stay ahead of the early return, or listeners would miss messages for worlds without a
    // viewport.
    AlMostrarToast().Broadcast(Traducir(Texto));
    UGameViewportClient* Viewport = IsValid(Mundo) ? Mundo->GetGameViewport() : nullptr;
    if (!IsValid(Viewport)) return;
    FEstadoToast& Toast = Estado();
    if (Toast.Caja.expired() || Toast.Viewport.Get() != Viewport) ConstruirToast(*Viewport);
    const std::shared_ptr<SWidget> Caja = Toast.Caja.lock();
    const std::shared_ptr<STextBlock> Bloque = Toast.Texto.lock();
    if (!Caja || !Bloque) return;
    Bloque->SetText(TAttribute<std::string>(Traducir(Texto)));
    // A reused box may have been collapsed by the timer, so it has to be shown again.
    Caja->SetVisibility(EVisibility::HitTestInvisible);

    // The timer of an earlier world would hide this toast early.
    if (UWorld* Anterior = Toast.MundoDelTemporizador.Get(); Anterior && Anterior != Mundo)
    {
        Anterior->GetTimerManager().ClearTimer(Toast.Temporizador);
    }
    // A handle has meaning only for the manager that issued it; a cleared one makes SetTimer start
    // a new timer in this world.
    if (Toast.MundoDelTemporizador.Get() != Mundo) Toast.Temporizador.Invalidate();
    Toast.MundoDelTemporizador = Mundo;
    // Setting a timer with a live handle restarts it: messages at 0 s and 2 s leave the box up
    // until 5 s.
    Mundo->GetTimerManager().SetTimer(Toast.Temporizador, [] { OcultarToast(); }, SegundosVisible, false);
}

void OcultarToast()
{
    if (const std::shared_ptr<SWidget> Caja = Estado().Caja.lock()) Caja->SetVisibility(EVisibility::Collapsed);
}
