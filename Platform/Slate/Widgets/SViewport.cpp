/*
 * Passes keyboard and mouse events to the delegates given at construction. Each override goes
 * through one shared helper, so all events treat a missing handler alike.
 */
#include "Slate/Widgets/SViewport.h"

void SViewport::Construct(const FArguments& InArgs)
{
    ChildSlot.AttachWidget(InArgs._Content.Widget);
    KeyDownHandler = InArgs._OnKeyDown;
    KeyUpHandler = InArgs._OnKeyUp;
    KeyCharHandler = InArgs._OnKeyChar;
    MouseDownHandler = InArgs._OnMouseButtonDown;
    MouseUpHandler = InArgs._OnMouseButtonUp;
    MouseMoveHandler = InArgs._OnMouseMove;
    MouseWheelHandler = InArgs._OnMouseWheel;
}

namespace
{
    template <class D, class E>
    FReply Forward(const D& Handler, const FGeometry& Geometry, const E& Event)
    {
        // An unbound delegate must not be executed, so it yields an unhandled reply. A bound one
        // has its reply returned unchanged, which lets the handler itself decide whether the event
        // counts as handled.
        return Handler.IsBound() ? Handler.Execute(Geometry, Event) : FReply::Unhandled();
    }
}

FReply SViewport::OnKeyDown(const FGeometry& G, const FKeyEvent& E) { return Forward(KeyDownHandler, G, E); }
FReply SViewport::OnKeyUp(const FGeometry& G, const FKeyEvent& E) { return Forward(KeyUpHandler, G, E); }
FReply SViewport::OnKeyChar(const FGeometry& G, const FCharacterEvent& E) { return Forward(KeyCharHandler, G, E); }
FReply SViewport::OnMouseButtonDown(const FGeometry& G, const FPointerEvent& E) { return Forward(MouseDownHandler, G, E); }
FReply SViewport::OnMouseButtonUp(const FGeometry& G, const FPointerEvent& E) { return Forward(MouseUpHandler, G, E); }
FReply SViewport::OnMouseMove(const FGeometry& G, const FPointerEvent& E) { return Forward(MouseMoveHandler, G, E); }
FReply SViewport::OnMouseWheel(const FGeometry& G, const FPointerEvent& E) { return Forward(MouseWheelHandler, G, E); }
