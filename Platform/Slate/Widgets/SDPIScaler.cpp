/*
 * Scales one child widget: its desired size is multiplied by the scale on the way up, and the
 * space given is divided by it on the way down.
 */
#include "Slate/Widgets/SDPIScaler.h"

#include <cmath>

SDPIScaler::SDPIScaler()
{
    ChildSlot.SetOwner(this);
}

void SDPIScaler::Construct(const FArguments& InArgs)
{
    ChildSlot.AttachWidget(InArgs._Content.Widget);
    DPIScale = InArgs._DPIScale;
}

float SDPIScaler::GetDPIScale() const
{
    const float Scale = DPIScale.Get();
    // A bound scale can yield 0 or NaN; falling back to 1 keeps the division in OnArrangeChildren
    // finite.
    return std::isfinite(Scale) && Scale > 0.0f ? Scale : 1.0f;
}

float SDPIScaler::GetRelativeLayoutScale(int32_t, float) const
{
    return GetDPIScale();
}

FVector2D SDPIScaler::ComputeDesiredSize(float) const
{
    const std::shared_ptr<SWidget>& Content = ChildSlot.GetWidget();
    if (Content->GetVisibility() == EVisibility::Collapsed) return FVector2D::ZeroVector;
    return Content->GetDesiredSize() * GetDPIScale();
}

void SDPIScaler::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
    const std::shared_ptr<SWidget>& Content = ChildSlot.GetWidget();
    const float Scale = GetDPIScale();
    // At scale 2, an area of 200 x 100 gives the content 100 x 50 local units, which fill it once
    // enlarged.
    ArrangedChildren.AddWidget(Content->GetVisibility(),
                               {Content, AllottedGeometry.MakeChild(FVector2D::ZeroVector, AllottedGeometry.GetLocalSize() / Scale, Scale)});
}
