/*
 * Asks for Size as its desired size and draws nothing; Size is an attribute, so a bound one is
 * read again at each measuring.
 */
#pragma once
// SSpacer: empty space of a given size.

#include "Slate/Widgets/SLeafWidget.h"

class SSpacer : public SLeafWidget
{
public:
    SLATE_BEGIN_ARGS(SSpacer) : _Size(FVector2D::ZeroVector) {}
    SLATE_ATTRIBUTE(FVector2D, Size)
    SLATE_END_ARGS()

    void Construct(const FArguments& InArgs) { Size = InArgs._Size; }
    void SetSize(const TAttribute<FVector2D>& InSize) { Size = InSize; }

protected:
    FVector2D ComputeDesiredSize(float) const override { return Size.Get(); }
    int32_t OnPaint(const FPaintArgs&, const FGeometry&, const FSlateRect&, FSlateWindowElementList&, int32_t LayerId, const FWidgetStyle&,
                    bool) const override
    {
        // No layer was used, so the caller's number goes back unchanged.
        return LayerId;
    }

private:
    TAttribute<FVector2D> Size;
};
