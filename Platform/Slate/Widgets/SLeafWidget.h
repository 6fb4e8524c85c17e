#pragma once
// SLeafWidget: the base of widgets without children (text, image, custom drawing).
// A custom leaf overrides ComputeDesiredSize and OnPaint.

#include "Slate/Widgets/DeclarativeSyntax.h"

class SLeafWidget : public SWidget
{
public:
    FChildren* GetChildren() const override { return &FNoChildren::Get(); }

protected:
    void OnArrangeChildren(const FGeometry&, FArrangedChildren&) const override {}
};
