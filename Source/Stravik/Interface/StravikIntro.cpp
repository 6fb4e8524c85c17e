/*
 * Runs the splash from one static state shared by the widgets, the ticker and the queries.
 * MostrarIntro fills that state, puts the cover in the viewport and starts TickIntro, which moves
 * the reveal and then the opacity. The widgets read both values through lambdas, so nothing is
 * rebuilt while it plays. QuitarIntro drops the root widget, and a missing root is also what ends
 * the ticker.
 */
#include "Interface/StravikIntro.h"

#include "Frame/StravikTipoDeMundo.h"
#include "Interface/StravikContenidoInterfaz.h"
#include "Interface/StravikEstiloUI.h"

#include "Core/Clock.h"
#include "Core/ConsoleManager.h"
#include "Core/Ticker.h"
#include "Engine/World.h"
#include "Object/WeakObjectPtr.h"
#include "Slate/Widgets/SBorder.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SImage.h"
#include "Slate/Widgets/SOverlay.h"
#include "Viewport/GameViewportClient.h"

#include <algorithm>
#include <cmath>

namespace
{
    constexpr float LadoLogo = 320.0f;
    const FLinearColor Oscuro(0.0015f, 0.0021f, 0.0045f, 1.0f);

    TAutoConsoleVariable<int32_t> CVarIntro(
        "strv.Intro", 0, "1 = mostrar la animacion de arranque tambien en el editor (en el programa empaquetado sale siempre).");

    struct FEstadoIntro
    {
        // Stays set after the splash is gone; this is what keeps later calls from starting
        // another.
        bool bMostrada = false;
        std::shared_ptr<SWidget> Raiz;
        TWeakObjectPtr<UWorld> Mundo;
        TWeakObjectPtr<UGameViewportClient> Viewport;
        double Inicio = 0.0;
        // Time at which loading ended, in seconds; 0 means still loading.
        double Hecho = 0.0;
        float Progreso = 0.0f;
        float Alfa = 1.0f;
        int32_t Cuadros = 0;
        // Both brushes live here because the widgets keep plain pointers to them; they must
        // outlast Raiz.
        FSlateBrush Logo;
        FSlateBrush Plano;
    };

    FEstadoIntro& Intro()
    {
        static FEstadoIntro Estado;
        return Estado;
    }

    // Moves by at most Delta × Rapidez and lands exactly on the target: with 0.05 and 2.5 the step
    // is 0.125, so 0.85 goes to 0.975, then 1. Delta must not be negative, or the clamp's bounds
    // would cross.
    float Acercar(float Valor, float Objetivo, float Delta, float Rapidez)
    {
        const float Error = Objetivo - Valor;
        if (Error * Error < 1e-8f) return Objetivo;
        return Valor + std::clamp(Error, -Delta * Rapidez, Delta * Rapidez);
    }

    FSlateColor Fondo(float Factor)
    {
        FLinearColor Color = Oscuro;
        Color.A = Intro().Alfa * Factor;
        return Color;
    }

    // The logo is drawn whole, and a cover hanging from its top edge shrinks to uncover it: at a
    // reveal of 0.85 the cover is still 48 of 320 units high.
    std::shared_ptr<SWidget> CrearIntro()
    {
        FEstadoIntro& Estado = Intro();
        return SNew(SBorder)
                   .BorderImage(&Estado.Plano)
                   .BorderBackgroundColor_Lambda([] { return Fondo(1.0f); })
                   .ColorAndOpacity_Lambda([] { return FLinearColor(1.0f, 1.0f, 1.0f, Intro().Alfa); })
                   .HAlign(HAlign_Center)
                   .VAlign(VAlign_Center)
                   .Padding(FMargin(0.0f))
               [
                   SNew(SBox)
                       .WidthOverride(LadoLogo)
                       .HeightOverride(LadoLogo)
                   [
                       SNew(SOverlay)
                       + SOverlay::Slot()[SNew(SImage).Image(&Estado.Logo)]
                       + SOverlay::Slot().VAlign(VAlign_Top)
                       [
                           SNew(SBox)
                               .HeightOverride_Lambda([] { return FOptionalSize((1.0f - Intro().Progreso) * LadoLogo); })
                           [
                               SNew(SBorder)
                                   .BorderImage(&Estado.Plano)
                                   .BorderBackgroundColor_Lambda([] { return Fondo(0.82f); })
                           ]
                       ]
                   ]
               ];
    }

    bool TickIntro(float Delta)
    {
        FEstadoIntro& Estado = Intro();
        if (!Estado.Raiz) return false;
        if (!Estado.Mundo.IsValid() || !Estado.Viewport.IsValid())
        {
            QuitarIntro();
            return false;
        }
        const double Ahora = FPlatformTime::Seconds();
        ++Estado.Cuadros;
        if (Estado.Hecho == 0.0)
        {
            const double Transcurrido = Ahora - Estado.Inicio;
            // The menu search comes last, so it runs only once the tick and time minimums are met.
            if ((Estado.Cuadros > 20 && Transcurrido > 1.4 && BuscarMenuDeMundo(Estado.Mundo.Get())) || Transcurrido > 10.0)
            {
                // No return here: the same tick already starts the fill.
                Estado.Hecho = Ahora;
            }
            else
            {
                // The maximum keeps the reveal from ever moving back; after 1.4 s it stands near
                // 0.76.
                Estado.Progreso = std::max(Estado.Progreso, float(0.85 * (1.0 - std::exp(-1.6 * Transcurrido))));
                return true;
            }
        }
        // A long frame, likely just after loading, would otherwise finish the fill or the fade in
        // one jump.
        Delta = std::min(Delta, 0.05f);
        Estado.Progreso = Acercar(Estado.Progreso, 1.0f, Delta, 2.5f);
        // The 0.6 s count from the end of loading, so they include the time the fill takes.
        if (Estado.Progreso >= 1.0f && Ahora - Estado.Hecho > 0.6) Estado.Alfa = Acercar(Estado.Alfa, 0.0f, Delta, 2.2f);
        if (Estado.Alfa > 0.001f) return true;
        QuitarIntro();
        return false;
    }
}

void MostrarIntro(UWorld* Mundo)
{
    FEstadoIntro& Estado = Intro();
    if (!IsValid(Mundo) || !AdmiteTipoDeMundo(Mundo->WorldType) || Estado.bMostrada) return;
    if (Estado.Raiz) QuitarIntro();
    UGameViewportClient* Viewport = Mundo->GetGameViewport();
    // Leaves bMostrada unset, so a world whose viewport comes later is tried again.
    if (!IsValid(Viewport)) return;

    Estado.bMostrada = true;
    Estado.Viewport = Viewport;
    Estado.Mundo = Mundo;
    Estado.Inicio = FPlatformTime::Seconds();
    Estado.Progreso = 0.0f;
    Estado.Hecho = 0.0;
    Estado.Alfa = 1.0f;
    Estado.Cuadros = 0;
    Estado.Logo = FSlateImageBrush(CargarRecursoUI("/Game/Kestrune/UI/T_LogoSTRV.T_LogoSTRV"), FVector2D(LadoLogo, LadoLogo));
    Estado.Plano = FSlateImageBrush(nullptr, FVector2D(1.0, 1.0));
    Estado.Raiz = CrearIntro();
    Viewport->AddViewportWidgetContent(Estado.Raiz, CapaIntro);
    FTSTicker::GetCoreTicker().AddTicker("STRVIntro", 0.0f, &TickIntro);
}

void QuitarIntro()
{
    FEstadoIntro& Estado = Intro();
    if (Estado.Raiz)
    {
        // With the viewport already gone there is nothing to detach from, and only the reference
        // is dropped.
        if (UGameViewportClient* Viewport = Estado.Viewport.Get()) Viewport->RemoveViewportWidgetContent(Estado.Raiz);
    }
    Estado.Raiz.reset();
}

float ProgresoIntro()
{
    return Intro().Progreso;
}

float AlfaIntro()
{
    return Intro().Alfa;
}

bool IntroEnPantalla()
{
    return Intro().Raiz != nullptr;
}
