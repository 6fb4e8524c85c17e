#include "Slate/Widgets/SOverlay.h"

#include "Slate/Layout/LayoutUtils.h"
#include "Slate/Widgets/SCompoundWidget.h"

SOverlay::SOverlay() : Children(this) {}

void SOverlay::Construct(const FArguments& InArgs)
{
    int32_t Order = 0;
    for (std::unique_ptr<FOverlaySlot>& Slot : InArgs._Slots)
    {
        Slot->ZOrder = Order++;
        Children.Add(std::move(Slot));
    }
    InArgs._Slots.clear();
}

SOverlay::FOverlaySlot& SOverlay::AddSlot(int32_t ZOrder)
{
    int32_t Index = Children.Num();
    if (ZOrder < 0)
    {
        ZOrder = Children.Num() == 0 ? 0 : Children[Children.Num() - 1].ZOrder + 1;
    }
    else
    {
        for (int32_t I = 0; I < Children.Num(); ++I)
        {
            if (Children[I].ZOrder > ZOrder)
            {
                Index = I;
                break;
            }
        }
    }
    return Children.Insert(std::make_unique<FOverlaySlot>(ZOrder), Index);
}

bool SOverlay::RemoveSlot(const std::shared_ptr<SWidget>& Widget)
{
    return Children.Remove(Widget) >= 0;
}

void SOverlay::RemoveSlotAtZOrder(int32_t ZOrder)
{
    for (int32_t I = 0; I < Children.Num(); ++I)
    {
        if (Children[I].ZOrder == ZOrder)
        {
            Children.RemoveAt(I);
            return;
        }
    }
}

FVector2D SOverlay::ComputeDesiredSize(float) const
{
    FVector2D Max;
    for (int32_t I = 0; I < Children.Num(); ++I)
    {
        Max = Max.ComponentMax(DesiredSizeWithPadding(Children[I].GetWidget(), Children[I].GetPadding()));
    }
    return Max;
}

void SOverlay::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
    for (int32_t I = 0; I < Children.Num(); ++I)
    {
        const FOverlaySlot& Slot = Children[I];
        const std::shared_ptr<SWidget>& Child = Slot.GetWidget();
        const EVisibility ChildVisibility = Child->GetVisibility();
        if (ChildVisibility == EVisibility::Collapsed) continue;
        FVector2D Offset, Size;
        AlignChildBoth(Slot.GetHorizontalAlignment(), Slot.GetVerticalAlignment(), AllottedGeometry.GetLocalSize(), Child->GetDesiredSize(),
                       Slot.GetPadding(), Offset, Size);
        ArrangedChildren.AddWidget(ChildVisibility, {Child, AllottedGeometry.MakeChild(Offset, Size)});
    }
}

int32_t SOverlay::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                          FSlateWindowElementList& OutDrawElements, int32_t LayerId, const FWidgetStyle& InWidgetStyle,
                          bool bParentEnabled) const
{
    FArrangedChildren Arranged;
    ArrangeChildren(AllottedGeometry, Arranged);
    return PaintArrangedChildren(Args, Arranged, MyCullingRect, OutDrawElements, LayerId, InWidgetStyle, bParentEnabled, true);
}
