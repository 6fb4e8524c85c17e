/*
 * Declares a compound widget with one content child and one delegate for each kind of input it
 * forwards. The delegates are supplied in the declaration and stored by Construct, while the
 * content can be replaced later.
 */
#pragma once
// SViewport: the widget that stands for the game's view, holding the layers
// drawn over it. It takes keyboard focus, and the input no layer handles
// goes to its handlers (the game viewport client's input).

#include "Slate/Widgets/SBorder.h"
#include "Slate/Widgets/SCompoundWidget.h"

using FViewportKeyHandler = TDelegate<FReply(const FGeometry&, const FKeyEvent&)>;
using FViewportCharHandler = TDelegate<FReply(const FGeometry&, const FCharacterEvent&)>;

class SViewport : public SCompoundWidget
{
public:
    SLATE_BEGIN_ARGS(SViewport) {}
    // The default slot lets a declaration nest the content directly; Construct attaches it to
    // ChildSlot.
    SLATE_DEFAULT_SLOT(FArguments, Content)
    SLATE_EVENT(FViewportKeyHandler, OnKeyDown)
    SLATE_EVENT(FViewportKeyHandler, OnKeyUp)
    SLATE_EVENT(FViewportCharHandler, OnKeyChar)
    SLATE_EVENT(FPointerEventHandler, OnMouseButtonDown)
    SLATE_EVENT(FPointerEventHandler, OnMouseButtonUp)
    SLATE_EVENT(FPointerEventHandler, OnMouseMove)
    SLATE_EVENT(FPointerEventHandler, OnMouseWheel)
    SLATE_END_ARGS()

    void Construct(const FArguments& InArgs);
    // Replaces only the child; the input handlers stay as they were.
    void SetContent(std::shared_ptr<SWidget> InContent) { ChildSlot.AttachWidget(std::move(InContent)); }

    // SWidget answers false, so this override is what marks the viewport as able to take keyboard
    // focus.
    bool SupportsKeyboardFocus() const override { return true; }
    FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override;
    FReply OnKeyUp(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override;
    FReply OnKeyChar(const FGeometry& MyGeometry, const FCharacterEvent& InCharacterEvent) override;
    // SWidget's default double click calls this method, so with that default a double click
    // reaches the button down handler too.
    FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
    FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
    FReply OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
    FReply OnMouseWheel(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;

private:
    // The handlers may stay unbound; the matching event is then reported as unhandled.
    FViewportKeyHandler KeyDownHandler;
    FViewportKeyHandler KeyUpHandler;
    FViewportCharHandler KeyCharHandler;
    FPointerEventHandler MouseDownHandler;
    FPointerEventHandler MouseUpHandler;
    FPointerEventHandler MouseMoveHandler;
    FPointerEventHandler MouseWheelHandler;
};
