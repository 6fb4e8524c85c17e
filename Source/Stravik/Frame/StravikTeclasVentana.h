#pragma once
// Alt+Enter (either Alt) and F11 switch the main window between an ordinary
// window and a borderless window over one monitor, through the game user
// settings, which apply and save the mode so the next start opens with it.
//
//   FSlateApplication::Get().RegisterInputPreProcessor(std::make_shared<FPreprocesadorVentana>());
//
// The pre-processor sees keys before any widget: a handled key goes no
// further, even when there is nothing to switch; held-key repeats are not
// handled. The monitor is the first whose display holds the window's centre,
// else the primary display. Game thread.

#include "Math/IntPoint.h"
#include "Slate/Application/DisplayMetrics.h"
#include "Slate/Application/IInputProcessor.h"

class FPreprocesadorVentana : public IInputProcessor
{
public:
    void Tick(const float DeltaTime, FSlateApplication& SlateApp, std::shared_ptr<ICursor> Cursor) override;
    bool HandleKeyDownEvent(FSlateApplication& SlateApp, const FKeyEvent& InKeyEvent) override;
};

// Windowed to borderless, or borderless or full screen to windowed; nothing
// without the engine, its settings, its game viewport or the interface.
void AlternarModoVentana();

// The ordinary window on a work area: three quarters of its width (at least
// 1280 when it has room), 16:9 below a 40-pixel margin, centred; never below
// 1 x 1.
struct FVentanaNormal
{
    FIntPoint Tamano;
    FIntPoint Posicion;
};
FVentanaNormal VentanaNormalEn(const FPlatformRect& AreaTrabajo);
