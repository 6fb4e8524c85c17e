/*
 * Flows children into lines and reports the space they take. Measuring and arranging both run
 * Place with the width from WrapWidth, so they break lines by the same rules. Arranging also
 * records the allotted width, which the next measurement may use, so a box that follows its
 * allotted size measures with PreferredSize until it has been arranged once.
 */
#include "Slate/Widgets/SWrapBox.h"

#include "Slate/Layout/LayoutUtils.h"

#include <algorithm>

SWrapBox::SWrapBox() : Children(this) {}

void SWrapBox::Construct(const FArguments& InArgs)
{
    for (std::unique_ptr<FSlot>& Slot : InArgs._Slots) Children.Add(std::move(Slot));
    // The moved-from pointers are null; clearing them leaves no empty slots behind in the
    // arguments.
    InArgs._Slots.clear();
    PreferredSize = InArgs._PreferredSize;
    InnerSlotPadding = InArgs._InnerSlotPadding;
    bUseAllottedSize = InArgs._UseAllottedSize;
}

double SWrapBox::WrapWidth() const
{
    if (bUseAllottedSize && LastAllottedWidth > 0.0) return LastAllottedWidth;
    return PreferredSize.Get();
}

// Appends to Out and LineHeights, so both must start empty; an item's Line is its index into
// LineHeights.
FVector2D SWrapBox::Place(double Width, std::vector<FPlaced>& Out, std::vector<double>& LineHeights) const
{
    double X = 0.0, Y = 0.0, LineHeight = 0.0, Widest = 0.0;
    int32_t Line = 0;
    bool bAny = false;
    for (int32_t I = 0; I < Children.Num(); ++I)
    {
        const FSlot& Slot = Children[I];
        if (Slot.GetWidget()->GetVisibility() == EVisibility::Collapsed) continue;
        const FVector2D Cell = Slot.GetWidget()->GetDesiredSize() + Slot.GetPadding().GetDesiredSize();
        // The first shown child never wraps, even if forced or too wide. With width 100, padding
        // 10 and cells 40 wide, items start at 0 and 50; the third would end at 140 and wraps. An
        // exact fit stays.
        if (bAny && (Slot.GetForceNewLine() || X + Cell.X > Width))
        {
            LineHeights.push_back(LineHeight);
            Y += LineHeight + InnerSlotPadding.Y;
            X = 0.0;
            LineHeight = 0.0;
            ++Line;
        }
        Out.push_back({I, FVector2D(X, Y), Cell, Line});
        // Measured before the padding is added, so the gap after a line's last item does not
        // count.
        Widest = std::max(Widest, X + Cell.X);
        X += Cell.X + InnerSlotPadding.X;
        LineHeight = std::max(LineHeight, Cell.Y);
        bAny = true;
    }
    if (bAny) LineHeights.push_back(LineHeight);
    return bAny ? FVector2D(Widest, Y + LineHeight) : FVector2D::ZeroVector;
}

FVector2D SWrapBox::ComputeDesiredSize(float) const
{
    std::vector<FPlaced> Placed;
    std::vector<double> Lines;
    return Place(WrapWidth(), Placed, Lines);
}

void SWrapBox::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
    // Must come before WrapWidth is called, or this pass would wrap at the previous width.
    LastAllottedWidth = AllottedGeometry.GetLocalSize().X;
    std::vector<FPlaced> Placed;
    std::vector<double> Lines;
    Place(WrapWidth(), Placed, Lines);
    for (const FPlaced& Item : Placed)
    {
        const FSlot& Slot = Children[Item.Index];
        const std::shared_ptr<SWidget>& Child = Slot.GetWidget();
        FVector2D Offset, Size;
        // The line's height is known only once the whole line is placed, hence this second pass.
        AlignChildBoth(Slot.GetHorizontalAlignment(), Slot.GetVerticalAlignment(), FVector2D(Item.CellSize.X, Lines[static_cast<size_t>(Item.Line)]),
                       Child->GetDesiredSize(), Slot.GetPadding(), Offset, Size);
        ArrangedChildren.AddWidget(Child->GetVisibility(), {Child, AllottedGeometry.MakeChild(Item.Position + Offset, Size)});
    }
}
