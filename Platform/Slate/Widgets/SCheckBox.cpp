/*
 * Builds a check box out of an image and a content widget, and moves it to its next state on a
 * click or the space bar. Rebuild creates the child widgets from Style and Content, so changing
 * either runs it again. The image is bound to GetStateImage, so changes in check, press or hover
 * need no rebuild. Mouse and keyboard both end in ToggleCheckedState.
 */
#include "Slate/Widgets/SCheckBox.h"

#include "Slate/Widgets/SBorder.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/SImage.h"

void SCheckBox::Construct(const FArguments& InArgs)
{
    Style = InArgs._Style ? *InArgs._Style : FCheckBoxStyle::GetDefault();
    IsCheckboxChecked = InArgs._IsChecked;
    OnCheckStateChanged = InArgs._OnCheckStateChanged;
    PaddingOverride = InArgs._Padding;
    ContentHAlign = InArgs._HAlign;
    bIsFocusable = InArgs._IsFocusable;
    // Content is kept non-null, because Rebuild puts it into a slot without testing it.
    Content = InArgs._Content.Widget ? InArgs._Content.Widget : SNullWidget::NullWidget;
    Rebuild();
}

void SCheckBox::SetStyle(const FCheckBoxStyle* InStyle)
{
    Style = InStyle ? *InStyle : FCheckBoxStyle::GetDefault();
    // The style's CheckBoxType decides which widgets exist, so new images alone would not be
    // enough.
    Rebuild();
}

void SCheckBox::SetContent(std::shared_ptr<SWidget> InContent)
{
    Content = InContent ? std::move(InContent) : SNullWidget::NullWidget;
    Rebuild();
}

void SCheckBox::Rebuild()
{
    // Without an override the padding is read from Style each time it is asked for; an override
    // attribute is passed on as it is, binding included.
    const TAttribute<FMargin> Padding =
        PaddingOverride.IsSet() ? PaddingOverride : TAttribute<FMargin>::CreateLambda([this] { return Style.Padding; });
    const TAttribute<const FSlateBrush*> Image = TAttribute<const FSlateBrush*>::CreateLambda([this] { return GetStateImage(); });
    if (Style.CheckBoxType == ESlateCheckBoxType::ToggleButton)
    {
        // As a toggle button the state image becomes the border's brush and the content sits on
        // it, so there is no separate box.
        ChildSlot.AttachWidget(SNew(SBorder).BorderImage(Image).Padding(Padding).HAlign(ContentHAlign)[Content]);
        return;
    }
    ChildSlot.AttachWidget(SNew(SHorizontalBox)
                           + SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Center)[SNew(SImage).Image(Image)]
                           + SHorizontalBox::Slot().FillWidth(1.0f).VAlign(VAlign_Center).HAlign(ContentHAlign).Padding(Padding)[Content]);
}

const FSlateBrush* SCheckBox::GetStateImage() const
{
    const bool bHovered = IsHovered();
    // The check state picks a group of three images, and within it pressed beats hovered. Anything
    // but Checked or Undetermined falls to the unchecked group.
    switch (GetCheckedState())
    {
    case ECheckBoxState::Checked: return bIsPressed ? &Style.CheckedPressedImage : bHovered ? &Style.CheckedHoveredImage : &Style.CheckedImage;
    case ECheckBoxState::Undetermined:
        return bIsPressed ? &Style.UndeterminedPressedImage : bHovered ? &Style.UndeterminedHoveredImage : &Style.UndeterminedImage;
    default: return bIsPressed ? &Style.UncheckedPressedImage : bHovered ? &Style.UncheckedHoveredImage : &Style.UncheckedImage;
    }
}

void SCheckBox::ToggleCheckedState()
{
    // Keeps this widget, and the delegate being run, alive if the handler drops the last
    // reference.
    const std::shared_ptr<SWidget> Keep = shared_from_this();
    const ECheckBoxState Next = GetCheckedState() == ECheckBoxState::Checked ? ECheckBoxState::Unchecked : ECheckBoxState::Checked;
    // A bound state is left alone, since Set would replace the binding; it changes only if the
    // handler updates its source. A plain value is stored before the callback, so a handler that
    // calls IsChecked sees the new state.
    if (!IsCheckboxChecked.IsBound()) IsCheckboxChecked.Set(Next);
    OnCheckStateChanged.ExecuteIfBound(Next);
}

FReply SCheckBox::OnMouseButtonDown(const FGeometry&, const FPointerEvent& MouseEvent)
{
    if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton) return FReply::Unhandled();
    bIsPressed = true;
    return FReply::Handled().CaptureMouse(shared_from_this());
}

FReply SCheckBox::OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
    if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton) return FReply::Unhandled();
    const bool bWasPressed = bIsPressed;
    bIsPressed = false;
    // Only a press that began here and ends over the box toggles; dragging off before the release
    // cancels it.
    if (bWasPressed && MyGeometry.IsUnderLocation(MouseEvent.GetScreenSpacePosition())) ToggleCheckedState();
    return FReply::Handled().ReleaseMouseCapture();
}

FReply SCheckBox::OnKeyDown(const FGeometry&, const FKeyEvent& InKeyEvent)
{
    if (InKeyEvent.GetKey() != EKeys::SpaceBar) return FReply::Unhandled();
    // Without the repeat test a held space bar would flip the state over and over.
    if (!InKeyEvent.IsRepeat()) ToggleCheckedState();
    return FReply::Handled();
}
