/*
 * Sizes and places children in a grid whose cells all have the same size. Both passes first derive
 * the grid's extent from the slots that are not collapsed, so collapsing a child can shrink the
 * grid. Measuring takes the largest child as the cell; arranging ignores that cell and divides the
 * space actually given.
 */
#include "Slate/Widgets/SUniformGridPanel.h"

#include "Slate/Layout/LayoutUtils.h"

#include <algorithm>

SUniformGridPanel::SUniformGridPanel() : Children(this) {}

void SUniformGridPanel::Construct(const FArguments& InArgs)
{
    // The slots are moved out of the arguments, which leaves null pointers behind; the list is
    // cleared for that reason.
    for (std::unique_ptr<FSlot>& Slot : InArgs._Slots) Children.Add(std::move(Slot));
    InArgs._Slots.clear();
    SlotPadding = InArgs._SlotPadding;
    MinDesiredSlotWidth = InArgs._MinDesiredSlotWidth;
    MinDesiredSlotHeight = InArgs._MinDesiredSlotHeight;
}

void SUniformGridPanel::CountCells(int32_t& OutColumns, int32_t& OutRows) const
{
    OutColumns = OutRows = 0;
    for (int32_t I = 0; I < Children.Num(); ++I)
    {
        if (Children[I].GetWidget()->GetVisibility() == EVisibility::Collapsed) continue;
        // Positions count from 0, so a lone child in column 3 makes four columns. Empty columns
        // before it still take their share of the width.
        OutColumns = std::max(OutColumns, Children[I].GetColumn() + 1);
        OutRows = std::max(OutRows, Children[I].GetRow() + 1);
    }
}

FVector2D SUniformGridPanel::ComputeDesiredSize(float) const
{
    int32_t Columns = 0, Rows = 0;
    CountCells(Columns, Rows);
    FVector2D Cell(MinDesiredSlotWidth.Get(), MinDesiredSlotHeight.Get());
    const FVector2D Pad = SlotPadding.Get().GetDesiredSize();
    for (int32_t I = 0; I < Children.Num(); ++I)
    {
        const std::shared_ptr<SWidget>& Child = Children[I].GetWidget();
        if (Child->GetVisibility() != EVisibility::Collapsed) Cell = Cell.ComponentMax(Child->GetDesiredSize() + Pad);
    }
    return FVector2D(Cell.X * Columns, Cell.Y * Rows);
}

void SUniformGridPanel::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
    int32_t Columns = 0, Rows = 0;
    CountCells(Columns, Rows);
    // Without a visible slot there is nothing to place, and the division below would be by zero.
    if (Columns == 0 || Rows == 0) return;
    // For example, 300 by 100 with three columns and two rows gives cells of 100 by 50, and the
    // slot at column 2, row 1 starts at (200, 50).
    const FVector2D Cell = AllottedGeometry.GetLocalSize() / FVector2D(Columns, Rows);
    const FMargin Padding = SlotPadding.Get();
    for (int32_t I = 0; I < Children.Num(); ++I)
    {
        const FSlot& Slot = Children[I];
        const std::shared_ptr<SWidget>& Child = Slot.GetWidget();
        const EVisibility ChildVisibility = Child->GetVisibility();
        if (ChildVisibility == EVisibility::Collapsed) continue;
        FVector2D Offset, Size;
        AlignChildBoth(Slot.GetHorizontalAlignment(), Slot.GetVerticalAlignment(), Cell, Child->GetDesiredSize(), Padding, Offset, Size);
        const FVector2D CellOrigin = Cell * FVector2D(Slot.GetColumn(), Slot.GetRow());
        ArrangedChildren.AddWidget(ChildVisibility, {Child, AllottedGeometry.MakeChild(CellOrigin + Offset, Size)});
    }
}
