#pragma once
// FWidgetRenderer: paints a Slate widget into a render target, for pictures
// made of widgets that a material shows (a test card, a panel on a screen).
//
//   UTextureRenderTarget2D* Target = FWidgetRenderer::CreateTargetFor(FVector2D(1920, 1080));
//   FWidgetRenderer().DrawWidget(Target, SNew(STextBlock).Text("CH 1"), FVector2D(1920, 1080));
//
// The widget is laid out at DrawSize in Slate units and painted over the
// whole target (the target's width over DrawSize's is the pixels per unit),
// outside any window: it takes no input and its painting is queued to the
// rendering thread, where it lands on the target cleared to transparent
// black (or over what is there, without clearing). The target's pixels are
// stored as they are painted, as in the frame: an RGBA8 target with gamma
// (sRGB) gives back the colours the widgets name. Nothing is drawn without
// a target, a widget, a positive size or a renderer (no RHI yet); DrawWidget
// then answers false. Game thread.

#include "Math/Vector2D.h"

#include <memory>

class SWidget;
class UObject;
class UTextureRenderTarget2D;

class FWidgetRenderer
{
public:
    explicit FWidgetRenderer(bool bInClearTarget = true) : bClearTarget(bInClearTarget) {}

    bool DrawWidget(UTextureRenderTarget2D* Target, const std::shared_ptr<SWidget>& Widget, const FVector2D& DrawSize, float DeltaTime = 0.0f) const;

    // An 8-bit sRGB target of DrawSize pixels (rounded, 1..16384 a side), cleared to transparent black, inside Outer.
    static UTextureRenderTarget2D* CreateTargetFor(const FVector2D& DrawSize, UObject* Outer = nullptr);

private:
    bool bClearTarget;
};
