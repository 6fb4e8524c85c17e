#include "Slate/Widgets/SScaleBox.h"

#include "Slate/Layout/LayoutUtils.h"

#include <algorithm>
#include <cmath>

SScaleBox::SScaleBox()
{
    ChildSlot.SetOwner(this);
}

void SScaleBox::Construct(const FArguments& InArgs)
{
    ChildSlot.HAlign(InArgs._HAlign).VAlign(InArgs._VAlign);
    ChildSlot.AttachWidget(InArgs._Content.Widget);
    Stretch = InArgs._Stretch;
    StretchDirection = InArgs._StretchDirection;
    UserSpecifiedScale = InArgs._UserSpecifiedScale;
}

float SScaleBox::ComputeScale(const FVector2D& Allotted, const FVector2D& Desired) const
{
    if (Desired.X <= 0.0 || Desired.Y <= 0.0) return 1.0f;
    const double FitX = Allotted.X / Desired.X;
    const double FitY = Allotted.Y / Desired.Y;
    double Scale = 1.0;
    switch (Stretch.Get())
    {
    case EStretch::Fill:
    case EStretch::ScaleToFit: Scale = std::min(FitX, FitY); break;
    case EStretch::ScaleToFitX: Scale = FitX; break;
    case EStretch::ScaleToFitY: Scale = FitY; break;
    case EStretch::ScaleToFill: Scale = std::max(FitX, FitY); break;
    case EStretch::UserSpecified: Scale = UserSpecifiedScale.Get(); break;
    default: break;
    }
    switch (StretchDirection.Get())
    {
    case EStretchDirection::DownOnly: Scale = std::min(Scale, 1.0); break;
    case EStretchDirection::UpOnly: Scale = std::max(Scale, 1.0); break;
    default: break;
    }
    return std::isfinite(Scale) && Scale > 0.0 ? static_cast<float>(Scale) : 1.0f;
}

FVector2D SScaleBox::ComputeDesiredSize(float) const
{
    const std::shared_ptr<SWidget>& Content = ChildSlot.GetWidget();
    if (Content->GetVisibility() == EVisibility::Collapsed) return FVector2D::ZeroVector;
    return Content->GetDesiredSize();
}

void SScaleBox::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
    const std::shared_ptr<SWidget>& Content = ChildSlot.GetWidget();
    const EVisibility ContentVisibility = Content->GetVisibility();
    if (ContentVisibility == EVisibility::Collapsed) return;
    const FVector2D Desired = Content->GetDesiredSize();
    LastScale = ComputeScale(AllottedGeometry.GetLocalSize(), Desired);
    // Scaled, the content keeps its proportions: Fill alignment centres it.
    const FVector2D Allotted = AllottedGeometry.GetLocalSize();
    const FVector2D Scaled = Desired * LastScale;
    const EHorizontalAlignment H = ChildSlot.GetHorizontalAlignment() == HAlign_Fill ? HAlign_Center : ChildSlot.GetHorizontalAlignment();
    const EVerticalAlignment V = ChildSlot.GetVerticalAlignment() == VAlign_Fill ? VAlign_Center : ChildSlot.GetVerticalAlignment();
    const auto Place = [](EAlignAlong Align, double Space, double Size) {
        return Align == EAlignAlong::Start ? 0.0 : Align == EAlignAlong::End ? Space - Size : (Space - Size) * 0.5;
    };
    const FVector2D Offset(Place(AlignAlong(H), Allotted.X, Scaled.X), Place(AlignAlong(V), Allotted.Y, Scaled.Y));
    ArrangedChildren.AddWidget(ContentVisibility, {Content, AllottedGeometry.MakeChild(Offset, Desired, LastScale)});
}
