/*
 * Turns mouse and key input into press, release, hover and click callbacks, and derives the
 * button's look from the same state. Construct copies the arguments and binds padding, brush and
 * foreground to getters, so these follow the current style and bIsPressed without a rebuild. A
 * left press sets bIsPressed and captures the mouse; the release or a lost capture clears it.
 * Mouse, keyboard and simulated clicks all end in ExecuteOnClick, whose reply goes back to the
 * caller.
 */
#include "Slate/Widgets/SButton.h"

#include "Slate/Widgets/STextBlock.h"

void SButton::Construct(const FArguments& InArgs)
{
    Style = InArgs._ButtonStyle ? *InArgs._ButtonStyle : FButtonStyle::GetDefault();
    ContentPadding = InArgs._ContentPadding;
    ButtonForeground = InArgs._ForegroundColor;
    OnClickedHandler = InArgs._OnClicked;
    OnPressedHandler = InArgs._OnPressed;
    OnReleasedHandler = InArgs._OnReleased;
    OnHoveredHandler = InArgs._OnHovered;
    OnUnhoveredHandler = InArgs._OnUnhovered;
    ClickMethod = InArgs._ClickMethod;
    bIsFocusable = InArgs._IsFocusable;
    BorderBackgroundColor = InArgs._ButtonColorAndOpacity;
    ColorAndOpacity = InArgs._ColorAndOpacity;
    ChildSlot.HAlign(InArgs._HAlign).VAlign(InArgs._VAlign);
    // Bound to a getter rather than computed once, so a press, a new style or a new ContentPadding
    // takes effect the next time the attribute is read.
    ChildSlot.SetPadding(TAttribute<FMargin>::CreateLambda([this] { return GetCombinedPadding(); }));
    BorderImage = TAttribute<const FSlateBrush*>::CreateLambda([this] { return GetStateBrush(); });
    ForegroundColor = TAttribute<FSlateColor>::CreateLambda([this] { return GetStateForeground(); });

    std::shared_ptr<SWidget> Content = InArgs._Content.Widget;
    // Content given by the caller wins; a text block is made from Text only when there is none.
    if (!Content && InArgs._Text.IsSet())
    {
        Content = SNew(STextBlock).Text(InArgs._Text).TextStyle(InArgs._TextStyle ? InArgs._TextStyle : &FTextBlockStyle::GetDefault());
    }
    ChildSlot.AttachWidget(Content);
}

void SButton::SetButtonStyle(const FButtonStyle* InStyle)
{
    // Overwrites the member in place, so pointers handed out earlier by GetStateBrush and
    // GetButtonStyle still point into Style and now see the new values.
    Style = InStyle ? *InStyle : FButtonStyle::GetDefault();
}

FMargin SButton::GetCombinedPadding() const
{
    // The two margins add up: a content padding of 4 on the left and a style padding of 2 there
    // put the content 6 in.
    return ContentPadding.Get() + (bIsPressed ? Style.PressedPadding : Style.NormalPadding);
}

const FSlateBrush* SButton::GetStateBrush() const
{
    // The order sets the priority: disabled beats pressed, and pressed beats hovered.
    // GetStateForeground tests in the same order, so brush and text colour agree.
    if (!IsEnabledInHierarchy()) return &Style.Disabled;
    if (bIsPressed) return &Style.Pressed;
    if (IsHovered()) return &Style.Hovered;
    return &Style.Normal;
}

FSlateColor SButton::GetStateForeground() const
{
    const FSlateColor Given = ButtonForeground.Get();
    // A colour given by the caller holds in every state, disabled included; only UseStyle lets the
    // style choose per state.
    if (Given.GetColorUseRule() != FSlateColor::ERule::UseStyle) return Given;
    if (!IsEnabledInHierarchy()) return Style.DisabledForeground;
    if (bIsPressed) return Style.PressedForeground;
    if (IsHovered()) return Style.HoveredForeground;
    return Style.NormalForeground;
}

FVector2D SButton::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
    // A button without content takes the size of its normal image, whatever its state and without
    // padding.
    if (ChildSlot.GetWidget() == SNullWidget::NullWidget) return Style.Normal.ImageSize;
    return SCompoundWidget::ComputeDesiredSize(LayoutScaleMultiplier);
}

FReply SButton::ExecuteOnClick()
{
    // The handler may drop the last reference to this button.
    const std::shared_ptr<SWidget> Keep = shared_from_this();
    // A click with no handler bound still counts as handled.
    if (OnClickedHandler.IsBound()) return OnClickedHandler.Execute();
    return FReply::Handled();
}

FReply SButton::SimulateClick()
{
    // Goes straight to the click: bIsPressed, the pressed and released handlers and ClickMethod
    // play no part.
    if (!IsEnabledInHierarchy()) return FReply::Unhandled();
    return ExecuteOnClick();
}

FReply SButton::OnMouseButtonDown(const FGeometry&, const FPointerEvent& MouseEvent)
{
    if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton) return FReply::Unhandled();
    // The pressed handler may drop the last outside reference, yet ClickMethod and
    // shared_from_this are still needed after it.
    const std::shared_ptr<SWidget> Keep = shared_from_this();
    bIsPressed = true;
    OnPressedHandler.ExecuteIfBound();
    if (ClickMethod == EButtonClickMethod::MouseDown)
    {
        // This path takes no capture and ends the press at once, so the later button-up finds
        // bIsPressed false and raises no released callback.
        bIsPressed = false;
        return ExecuteOnClick();
    }
    // Capture brings the button-up here even when the pointer has left the button; without it
    // bIsPressed could stay set.
    return FReply::Handled().CaptureMouse(shared_from_this());
}

FReply SButton::OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
    // The second press of a fast pair arrives as a double click, so it is treated as a plain press
    // to make rapid clicking count each time.
    return OnMouseButtonDown(MyGeometry, MouseEvent);
}

FReply SButton::OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
    if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton) return FReply::Unhandled();
    const std::shared_ptr<SWidget> Keep = shared_from_this();
    // Remembered before clearing, so the released and clicked handlers already see IsPressed() as
    // false.
    const bool bWasPressed = bIsPressed;
    bIsPressed = false;
    if (bWasPressed) OnReleasedHandler.ExecuteIfBound();
    FReply Reply = FReply::Handled();
    const bool bOver = MyGeometry.IsUnderLocation(MouseEvent.GetScreenSpacePosition());
    // MouseUp accepts any release over the button, even if the press began elsewhere; MouseDown
    // has already clicked; the rest need the press to have begun here. Pressing, dragging off and
    // releasing raises OnReleasedHandler but no click.
    if (bOver && (ClickMethod == EButtonClickMethod::MouseUp || (bWasPressed && ClickMethod != EButtonClickMethod::MouseDown)))
    {
        Reply = ExecuteOnClick();
    }
    // Added to whatever the click handler replied, so capture ends in either case.
    return Reply.ReleaseMouseCapture();
}

void SButton::OnMouseEnter(const FGeometry&, const FPointerEvent&)
{
    OnHoveredHandler.ExecuteIfBound();
}

void SButton::OnMouseLeave(const FPointerEvent&)
{
    OnUnhoveredHandler.ExecuteIfBound();
}

void SButton::OnMouseCaptureLost()
{
    // The press is abandoned silently: no released callback, and a later button-up no longer
    // counts as its end.
    bIsPressed = false;
}

FReply SButton::OnKeyDown(const FGeometry&, const FKeyEvent& InKeyEvent)
{
    if (InKeyEvent.GetKey() == EKeys::Enter || InKeyEvent.GetKey() == EKeys::SpaceBar)
    {
        // Repeats are swallowed, so a held key clicks once and does not reach other widgets as
        // unhandled input.
        if (InKeyEvent.IsRepeat()) return FReply::Handled();
        // Keys click on the way down and leave bIsPressed alone, so they show no pressed look.
        return ExecuteOnClick();
    }
    return FReply::Unhandled();
}

FReply SButton::OnKeyUp(const FGeometry&, const FKeyEvent& InKeyEvent)
{
    if (InKeyEvent.GetKey() == EKeys::Enter || InKeyEvent.GetKey() == EKeys::SpaceBar) return FReply::Handled();
    return FReply::Unhandled();
}
