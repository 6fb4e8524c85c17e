/*
 * Wraps one child and reports a desired size bent by overrides and limits. ComputeDesiredSize
 * measures the content and passes each axis through Constrain, while OnArrangeChildren works only
 * from the size actually allotted, so the overrides and limits affect the request and not the
 * placement.
 */
#include "Slate/Widgets/SBox.h"

#include "Slate/Layout/LayoutUtils.h"
#include "Slate/Widgets/SCompoundWidget.h"

#include <algorithm>

SBox::SBox()
{
    // Runs before Construct, so the slot already has its owner when content is attached.
    ChildSlot.SetOwner(this);
}

void SBox::Construct(const FArguments& InArgs)
{
    ChildSlot.HAlign(InArgs._HAlign).VAlign(InArgs._VAlign).Padding(InArgs._Padding);
    ChildSlot.AttachWidget(InArgs._Content.Widget);
    WidthOverride = InArgs._WidthOverride;
    HeightOverride = InArgs._HeightOverride;
    MinDesiredWidth = InArgs._MinDesiredWidth;
    MinDesiredHeight = InArgs._MinDesiredHeight;
    MaxDesiredWidth = InArgs._MaxDesiredWidth;
    MaxDesiredHeight = InArgs._MaxDesiredHeight;
}

namespace
{
    // An override wins outright, even outside the limits. Otherwise Max is applied after Min and
    // prevails when they conflict: a desired 30 with Min 50 and Max 40 becomes 50, then 40.
    double Constrain(double Desired, const FOptionalSize& Override, const FOptionalSize& Min, const FOptionalSize& Max)
    {
        if (Override.IsSet()) return Override.Get();
        if (Min.IsSet()) Desired = std::max<double>(Desired, Min.Get());
        if (Max.IsSet()) Desired = std::min<double>(Desired, Max.Get());
        return Desired;
    }
}

FVector2D SBox::ComputeDesiredSize(float) const
{
    const std::shared_ptr<SWidget>& Content = ChildSlot.GetWidget();
    // Tested before the limits, so even a set WidthOverride or MinDesiredWidth yields zero here.
    if (Content->GetVisibility() == EVisibility::Collapsed) return FVector2D::ZeroVector;
    const FVector2D Wanted = DesiredSizeWithPadding(Content, ChildSlot.GetPadding());
    return FVector2D(Constrain(Wanted.X, WidthOverride.Get(), MinDesiredWidth.Get(), MaxDesiredWidth.Get()),
                     Constrain(Wanted.Y, HeightOverride.Get(), MinDesiredHeight.Get(), MaxDesiredHeight.Get()));
}

void SBox::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
    const std::shared_ptr<SWidget>& Content = ChildSlot.GetWidget();
    const EVisibility ContentVisibility = Content->GetVisibility();
    if (ContentVisibility == EVisibility::Collapsed) return;
    FVector2D Offset, Size;
    AlignChildBoth(ChildSlot.GetHorizontalAlignment(), ChildSlot.GetVerticalAlignment(), AllottedGeometry.GetLocalSize(),
                   Content->GetDesiredSize(), ChildSlot.GetPadding(), Offset, Size);
    ArrangedChildren.AddWidget(ContentVisibility, {Content, AllottedGeometry.MakeChild(Offset, Size)});
}
