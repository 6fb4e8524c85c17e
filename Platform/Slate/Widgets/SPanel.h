#pragma once
// SPanel: the base of widgets with many children; paints what it arranges.

#include "Slate/Widgets/DeclarativeSyntax.h"

class SPanel : public SWidget
{
protected:
    int32_t OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                    FSlateWindowElementList& OutDrawElements, int32_t LayerId, const FWidgetStyle& InWidgetStyle,
                    bool bParentEnabled) const override
    {
        FArrangedChildren Arranged;
        ArrangeChildren(AllottedGeometry, Arranged);
        return PaintArrangedChildren(Args, Arranged, MyCullingRect, OutDrawElements, LayerId, InWidgetStyle, bParentEnabled);
    }
};
