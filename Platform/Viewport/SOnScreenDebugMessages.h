#pragma once
// SOnScreenDebugMessages: the engine's on-screen debug messages drawn over
// the game view (the game viewport client puts it over its layers).
//
//   SNew(SOverlay) + SOverlay::Slot()[Layers] + SOverlay::Slot()[SNew(SOnScreenDebugMessages)];
//
// Each paint reads GEngine's messages and writes them from the top left
// down, one line each in its colour with a dark shadow, the font scaled by
// the message's text scale (vertically). Without an engine it draws
// nothing. It never takes the pointer.

#include "Slate/Widgets/SLeafWidget.h"

class SOnScreenDebugMessages : public SLeafWidget
{
public:
    SLATE_BEGIN_ARGS(SOnScreenDebugMessages) {}
    SLATE_END_ARGS()

    // Slate units from the view's top left to the first line, and the font size at scale 1.
    static constexpr float Margin = 12.0f;
    static constexpr float FontSize = 10.0f;

    void Construct(const FArguments& InArgs);

protected:
    // It draws over whatever it is given and asks for no room of its own.
    FVector2D ComputeDesiredSize(float) const override { return FVector2D::ZeroVector; }
    int32_t OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                    FSlateWindowElementList& OutDrawElements, int32_t LayerId, const FWidgetStyle& InWidgetStyle,
                    bool bParentEnabled) const override;
};
