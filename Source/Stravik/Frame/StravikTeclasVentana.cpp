/*
 * Switches the main window between windowed and borderless from a key press. HandleKeyDownEvent
 * filters the keys and calls AlternarModoVentana, which finds the window's monitor, sets mode and
 * size in the game user settings, applies them and then saves them. The way back to a window takes
 * size and place from VentanaNormalEn, worked out from the monitor's work area, so an earlier
 * window size or position is not restored.
 */
#include "Frame/StravikTeclasVentana.h"

#include "Engine/Engine.h"
#include "Engine/GameUserSettings.h"
#include "Input/Keys.h"
#include "Math/Saturate.h"
#include "Slate/Application/SlateApplication.h"
#include "Slate/Widgets/SWindow.h"
#include "Viewport/GameViewportClient.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
    // Nearest integer, halves up, in single precision.
    int64_t Redondear(float Valor)
    {
        return static_cast<int64_t>(std::floor(Valor + 0.5f));
    }

    struct FMonitorElegido
    {
        FPlatformRect Pantalla;
        FPlatformRect AreaTrabajo;
    };

    FMonitorElegido MonitorDeVentana(const FDisplayMetrics& Metricas, const SWindow* Ventana)
    {
        FMonitorElegido Elegido{{0, 0, Metricas.PrimaryDisplayWidth, Metricas.PrimaryDisplayHeight}, Metricas.PrimaryDisplayWorkAreaRect};
        if (!Ventana) return Elegido;
        const FVector2D Centro = Ventana->GetPositionInScreen() + Ventana->GetSizeInScreen() * 0.5;
        for (const FMonitorInfo& Monitor : Metricas.MonitorInfo)
        {
            const FPlatformRect& R = Monitor.DisplayRect;
            // The right and bottom edges are left out, so a centre on the border between two
            // adjacent monitors belongs to just one of them.
            if (R.Left <= Centro.X && Centro.X < R.Right && R.Top <= Centro.Y && Centro.Y < R.Bottom) return {R, Monitor.WorkArea};
        }
        return Elegido;
    }
}

FVentanaNormal VentanaNormalEn(const FPlatformRect& AreaTrabajo)
{
    // The differences are taken in 64 bits, so they cannot overflow whatever the edges are.
    const int64_t W = int64_t(AreaTrabajo.Right) - AreaTrabajo.Left;
    const int64_t H = int64_t(AreaTrabajo.Bottom) - AreaTrabajo.Top;
    // A work area of 1920 by 1040 gives max(1280, 1440) = 1440 by 810, placed 240 and 115 from its
    // corner. One of 1366 by 728 gives a width of 1280; its 16:9 height of 720 exceeds 728 - 40,
    // so the height becomes 688.
    const int64_t Ancho = std::max<int64_t>({std::min<int64_t>(W, 1280), std::min(Redondear(0.75f * static_cast<float>(W)), W), 1});
    const int64_t Alto = std::max<int64_t>(std::min(Redondear(0.5625f * static_cast<float>(Ancho)), H - 40), 1);
    const int64_t X = AreaTrabajo.Left + (W - Ancho) / 2;
    const int64_t Y = AreaTrabajo.Top + std::max<int64_t>(0, (H - Alto) / 2);
    return {{Saturate::Narrow<int32_t>(Ancho), Saturate::Narrow<int32_t>(Alto)}, {Saturate::Narrow<int32_t>(X), Saturate::Narrow<int32_t>(Y)}};
}

void AlternarModoVentana()
{
    if (!GEngine || !FSlateApplication::IsInitialized()) return;
    UGameUserSettings* Ajustes = GEngine->GetGameUserSettings();
    UGameViewportClient* Vista = GEngine->GameViewport;
    if (!Ajustes || !Vista) return;

    const std::shared_ptr<SWindow> Ventana = Vista->GetWindow();
    FDisplayMetrics Metricas;
    FSlateApplication::Get().GetDisplayMetrics(Metricas);
    // Found before anything changes, because the moves and the new size below shift the window's
    // centre.
    const FMonitorElegido Monitor = MonitorDeVentana(Metricas, Ventana.get());

    if (Ajustes->GetFullscreenMode() == EWindowMode::Windowed)
    {
        // Moving first makes the switch happen on that monitor.
        if (Ventana) Ventana->MoveWindowTo(FVector2D(Monitor.Pantalla.Left + 50.0, Monitor.Pantalla.Top + 50.0));
        Ajustes->SetFullscreenMode(EWindowMode::WindowedFullscreen);
        Ajustes->SetScreenResolution({Monitor.Pantalla.Right - Monitor.Pantalla.Left, Monitor.Pantalla.Bottom - Monitor.Pantalla.Top});
        Ajustes->ApplySettings(false);
    }
    else
    {
        const FVentanaNormal Normal = VentanaNormalEn(Monitor.AreaTrabajo);
        Ajustes->SetFullscreenMode(EWindowMode::Windowed);
        Ajustes->SetScreenResolution(Normal.Tamano);
        Ajustes->ApplySettings(false);
        // The position was worked out for the new size, so the move follows ApplySettings.
        if (Ventana) Ventana->MoveWindowTo(FVector2D(Normal.Posicion.X, Normal.Posicion.Y));
    }
    Ajustes->SaveSettings();
}

void FPreprocesadorVentana::Tick(const float, FSlateApplication&, std::shared_ptr<ICursor>)
{
}

bool FPreprocesadorVentana::HandleKeyDownEvent(FSlateApplication&, const FKeyEvent& InKeyEvent)
{
    // A held key sends repeats; acting on them would switch the mode back and forth until it is
    // released.
    if (InKeyEvent.IsRepeat()) return false;
    const FKey& Tecla = InKeyEvent.GetKey();
    const bool bAltEnter = Tecla == EKeys::Enter && (InKeyEvent.GetModifierKeys().IsLeftAltDown() || InKeyEvent.GetModifierKeys().IsRightAltDown());
    // Enter without Alt is left to the widgets, while F11 acts with or without modifiers.
    if (!bAltEnter && Tecla != EKeys::F11) return false;
    AlternarModoVentana();
    return true;
}
