/*
 * Lays out children one after another along an orientation fixed at construction, with one
 * implementation for rows and columns. Along, Across and Make translate between X/Y and the box's
 * own axes. ComputeDesiredSize totals what the children ask for; OnArrangeChildren then divides
 * the allotted length in two passes, first totalling fixed lengths and fill coefficients, then
 * placing each child.
 */
#include "Slate/Widgets/SBoxPanel.h"

#include "Slate/Layout/LayoutUtils.h"

#include <algorithm>

SBoxPanel::SBoxPanel(EOrientation InOrientation) : Orientation(InOrientation), Children(this) {}

// Takes ownership of the slots in order and leaves the caller's list empty, so passing the same
// list again adds nothing.
void SBoxPanel::AddSlots(std::vector<std::unique_ptr<FSlot>>& Slots)
{
    for (std::unique_ptr<FSlot>& Slot : Slots) Children.Add(std::move(Slot));
    Slots.clear();
}

namespace
{
    double Along(const FVector2D& V, EOrientation O) { return O == Orient_Horizontal ? V.X : V.Y; }
    double Across(const FVector2D& V, EOrientation O) { return O == Orient_Horizontal ? V.Y : V.X; }
    FVector2D Make(double AlongValue, double AcrossValue, EOrientation O)
    {
        return O == Orient_Horizontal ? FVector2D(AlongValue, AcrossValue) : FVector2D(AcrossValue, AlongValue);
    }

    // Zero or a negative MaxSize means no limit.
    double LimitedSize(double Size, float MaxSize) { return MaxSize > 0.0f ? std::min<double>(Size, MaxSize) : Size; }
}

FVector2D SBoxPanel::ComputeDesiredSize(float) const
{
    double AlongSum = 0.0;
    double AcrossMax = 0.0;
    for (int32_t I = 0; I < Children.Num(); ++I)
    {
        const FSlot& Slot = Children[I];
        const std::shared_ptr<SWidget>& Child = Slot.GetWidget();
        if (Child->GetVisibility() == EVisibility::Collapsed) continue;
        const FMargin Padding = Slot.GetPadding();
        const FVector2D Pad = Padding.GetDesiredSize();
        const FVector2D Desired = Child->GetDesiredSize();
        // Fill slots also count at their desired length here, although arranging ignores it. The
        // limit applies to the child alone, with padding added outside it: a desired 100 with
        // MaxSize 40 and padding of 5 on both sides adds 50.
        AlongSum += LimitedSize(Along(Desired, Orientation), Slot.GetMaxSize()) + Along(Pad, Orientation);
        AcrossMax = std::max(AcrossMax, Across(Desired, Orientation) + Across(Pad, Orientation));
    }
    return Make(AlongSum, AcrossMax, Orientation);
}

void SBoxPanel::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
    const FVector2D Allotted = AllottedGeometry.GetLocalSize();
    double Fixed = 0.0;
    double Coefficients = 0.0;
    for (int32_t I = 0; I < Children.Num(); ++I)
    {
        const FSlot& Slot = Children[I];
        const std::shared_ptr<SWidget>& Child = Slot.GetWidget();
        // Both passes must skip the same children and limit Auto sizes alike, or the shares would
        // not match the space left.
        if (Child->GetVisibility() == EVisibility::Collapsed) continue;
        Fixed += Along(Slot.GetPadding().GetDesiredSize(), Orientation);
        if (Slot.IsAutoSize()) Fixed += LimitedSize(Along(Child->GetDesiredSize(), Orientation), Slot.GetMaxSize());
        else Coefficients += std::max(0.0f, Slot.GetFillCoefficient());
    }
    // With 300 allotted, an Auto child of 80 and 20 of padding in total, Free is 200; coefficients
    // 1 and 3 then get 50 and 150. When Fixed exceeds the allotment, Free is 0 and Auto children
    // keep their size, running past the end.
    const double Free = std::max(0.0, Along(Allotted, Orientation) - Fixed);

    double Position = 0.0;
    for (int32_t I = 0; I < Children.Num(); ++I)
    {
        const FSlot& Slot = Children[I];
        const std::shared_ptr<SWidget>& Child = Slot.GetWidget();
        const EVisibility ChildVisibility = Child->GetVisibility();
        if (ChildVisibility == EVisibility::Collapsed) continue;
        const FMargin Padding = Slot.GetPadding();
        const FVector2D Desired = Child->GetDesiredSize();
        // Stays 0 for a Fill slot when no coefficient is positive, which also avoids dividing by
        // zero. Length cut off by MaxSize is not shared out among the other Fill slots.
        double Size = 0.0;
        if (Slot.IsAutoSize()) Size = LimitedSize(Along(Desired, Orientation), Slot.GetMaxSize());
        else if (Coefficients > 0.0) Size = LimitedSize(Free * std::max(0.0f, Slot.GetFillCoefficient()) / Coefficients, Slot.GetMaxSize());

        const float PadStart = Orientation == Orient_Horizontal ? Padding.Left : Padding.Top;
        const float PadEnd = Orientation == Orient_Horizontal ? Padding.Right : Padding.Bottom;
        const FAlignmentArrangeResult Cross =
            Orientation == Orient_Horizontal
                ? AlignChild(AlignAlong(Slot.GetVerticalAlignment()), Allotted.Y, Desired.Y, Padding.Top,
                             Padding.Bottom)
                : AlignChild(AlignAlong(Slot.GetHorizontalAlignment()), Allotted.X, Desired.X,
                             Padding.Left, Padding.Right);
        // Along the box, an Auto child smaller than its slot (a MaxSize) keeps its alignment.
        FAlignmentArrangeResult Main{Position + PadStart, Size};
        if (Orientation == Orient_Horizontal && Slot.GetHorizontalAlignment() != HAlign_Fill)
        {
            // Padding is passed as zero because PadStart is already in the offset and Size
            // excludes padding.
            const FAlignmentArrangeResult Inside = AlignChild(AlignAlong(Slot.GetHorizontalAlignment()), Size,
                                                              Desired.X, 0.0f, 0.0f);
            Main = {Position + PadStart + Inside.Offset, Inside.Size};
        }
        else if (Orientation == Orient_Vertical && Slot.GetVerticalAlignment() != VAlign_Fill)
        {
            const FAlignmentArrangeResult Inside =
                AlignChild(AlignAlong(Slot.GetVerticalAlignment()), Size, Desired.Y, 0.0f, 0.0f);
            Main = {Position + PadStart + Inside.Offset, Inside.Size};
        }
        const FVector2D Offset = Make(Main.Offset, Cross.Offset, Orientation);
        const FVector2D ChildSize = Make(Main.Size, Cross.Size, Orientation);
        ArrangedChildren.AddWidget(ChildVisibility, {Child, AllottedGeometry.MakeChild(Offset, ChildSize)});
        // Advances by the slot's Size, not the aligned Main.Size, so a child's alignment within
        // its slot never shifts the children after it.
        Position += PadStart + Size + PadEnd;
    }
}
