/*
 * Places each child from its slot's anchors, offsets and alignment, handling the two axes
 * separately. PaintOrder sorts slot indices by ZOrder, and OnArrangeChildren walks that order, so
 * the arranged list that OnPaint passes on already has its layers in sequence. ComputeDesiredSize
 * ignores the order and only looks for the farthest edge. The slots themselves stay in the order
 * they were added.
 */
#include "Slate/Widgets/SConstraintCanvas.h"

#include <algorithm>
#include <numeric>

SConstraintCanvas::SConstraintCanvas() : Children(this) {}

void SConstraintCanvas::Construct(const FArguments& InArgs)
{
    // The slots are moved out of the arguments, which leaves null pointers there; the clear
    // removes them, so the same arguments cannot fill a second canvas.
    for (std::unique_ptr<FSlot>& Slot : InArgs._Slots) Children.Add(std::move(Slot));
    InArgs._Slots.clear();
}

std::vector<int32_t> SConstraintCanvas::PaintOrder() const
{
    std::vector<int32_t> Order(static_cast<size_t>(Children.Num()));
    std::iota(Order.begin(), Order.end(), 0);
    // A stable sort keeps ties in the order they were added: ZOrder values 1, 0, 1 give the
    // indices 1, 0, 2.
    std::stable_sort(Order.begin(), Order.end(), [this](int32_t A, int32_t B) { return Children[A].GetZOrder() < Children[B].GetZOrder(); });
    return Order;
}

FVector2D SConstraintCanvas::ComputeDesiredSize(float) const
{
    FVector2D Extent;
    for (int32_t I = 0; I < Children.Num(); ++I)
    {
        const FSlot& Slot = Children[I];
        const std::shared_ptr<SWidget>& Child = Slot.GetWidget();
        if (Child->GetVisibility() == EVisibility::Collapsed) continue;
        const FMargin Offset = Slot.GetOffset();
        const FAnchors Anchors = Slot.GetAnchors();
        // Right and Bottom serve as width and height here; on a stretched axis they are insets,
        // and the value is not used.
        const FVector2D Size = Slot.GetAutoSize() ? Child->GetDesiredSize() : FVector2D(Offset.Right, Offset.Bottom);
        const FVector2D Alignment = Slot.GetAlignment();
        // Only children pinned to the top-left corner make the canvas want space: up to their far edge.
        if (!Anchors.IsStretchedHorizontal() && Anchors.Minimum.X == 0.0)
        {
            // The far edge is the position plus the size, after the shift by alignment. With Left
            // 10, width 100 and alignment 0.5 the child runs from -40 to 60, so it asks for 60.
            Extent.X = std::max(Extent.X, Offset.Left + Size.X * (1.0 - Alignment.X));
        }
        if (!Anchors.IsStretchedVertical() && Anchors.Minimum.Y == 0.0)
        {
            Extent.Y = std::max(Extent.Y, Offset.Top + Size.Y * (1.0 - Alignment.Y));
        }
    }
    return Extent;
}

void SConstraintCanvas::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
    const FVector2D Allotted = AllottedGeometry.GetLocalSize();
    for (const int32_t I : PaintOrder())
    {
        const FSlot& Slot = Children[I];
        const std::shared_ptr<SWidget>& Child = Slot.GetWidget();
        const EVisibility ChildVisibility = Child->GetVisibility();
        if (ChildVisibility == EVisibility::Collapsed) continue;
        const FMargin Offset = Slot.GetOffset();
        const FAnchors Anchors = Slot.GetAnchors();
        const FVector2D Alignment = Slot.GetAlignment();
        // Holds the size for unstretched axes only; a child stretched on one axis can still use it
        // on the other.
        const FVector2D Desired = Slot.GetAutoSize() ? Child->GetDesiredSize() : FVector2D(Offset.Right, Offset.Bottom);
        // Anchor fractions become canvas units: anchors 0.25 and 0.75 on a width of 800 give 200
        // and 600.
        const FVector2D AnchorMin = Anchors.Minimum * Allotted;
        const FVector2D AnchorMax = Anchors.Maximum * Allotted;
        FVector2D Position, Size;
        if (Anchors.IsStretchedHorizontal())
        {
            Position.X = AnchorMin.X + Offset.Left;
            // Position.X must be set first, since the width is what remains after it. With anchors
            // at 200 and 600, Left 10 and Right 20, the child starts at 210 and is 370 wide;
            // insets larger than the gap give zero, not a negative width.
            Size.X = std::max(0.0, AnchorMax.X - Offset.Right - Position.X);
        }
        else
        {
            Size.X = Desired.X;
            // Alignment chooses which point of the child sits at the anchor. Anchor 0.5 on a width
            // of 800, Left 0, width 100 and alignment 0.5 give 400 - 50 = 350, which centres the
            // child.
            Position.X = AnchorMin.X + Offset.Left - Alignment.X * Size.X;
        }
        if (Anchors.IsStretchedVertical())
        {
            Position.Y = AnchorMin.Y + Offset.Top;
            Size.Y = std::max(0.0, AnchorMax.Y - Offset.Bottom - Position.Y);
        }
        else
        {
            Size.Y = Desired.Y;
            Position.Y = AnchorMin.Y + Offset.Top - Alignment.Y * Size.Y;
        }
        ArrangedChildren.AddWidget(ChildVisibility, {Child, AllottedGeometry.MakeChild(Position, Size)});
    }
}

int32_t SConstraintCanvas::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                                   FSlateWindowElementList& OutDrawElements, int32_t LayerId, const FWidgetStyle& InWidgetStyle,
                                   bool bParentEnabled) const
{
    FArrangedChildren Arranged;
    ArrangeChildren(AllottedGeometry, Arranged);
    // The incoming style goes to the children unchanged, as the canvas adds no tint or foreground
    // of its own.
    return PaintArrangedChildren(Args, Arranged, MyCullingRect, OutDrawElements, LayerId, InWidgetStyle, bParentEnabled, true);
}
