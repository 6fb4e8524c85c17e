/*
 * Wraps one child and answers the input events that bubble up to it, so the buttons and text boxes
 * inside get their turn first.
 */
#include "Library/StravikCapaLibreria.h"

void SSTRVCapaLibreria::Construct(const FArguments& InArgs)
{
    ChildSlot[InArgs._Content.Widget];
}

FReply SSTRVCapaLibreria::OnKeyDown(const FGeometry& /*MyGeometry*/, const FKeyEvent& InKeyEvent)
{
    // An unhandled reply lets Slate pass the key on to the parent widgets.
    return InKeyEvent.GetKey() == EKeys::Escape ? FReply::Unhandled() : FReply::Handled();
}

FReply SSTRVCapaLibreria::OnMouseButtonDown(const FGeometry&, const FPointerEvent&)
{
    return FReply::Handled();
}

FReply SSTRVCapaLibreria::OnMouseButtonUp(const FGeometry&, const FPointerEvent&)
{
    return FReply::Handled();
}

FReply SSTRVCapaLibreria::OnMouseWheel(const FGeometry&, const FPointerEvent&)
{
    return FReply::Handled();
}

FReply SSTRVCapaLibreria::OnMouseButtonDoubleClick(const FGeometry&, const FPointerEvent&)
{
    return FReply::Handled();
}
