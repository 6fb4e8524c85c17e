/*
 * Frames an editable text widget in a border that follows its state. Each Construct builds the
 * inner widget from its arguments and hands it to ConstructBox, which must run before the text or
 * brush is asked for, as Editable is null until then. Brush, colours and padding are lambdas that
 * read Style and the inner widget when evaluated, so nothing has to be pushed on a change of
 * focus. The inner widget does the editing; the box passes its focus on to it.
 */
#include "Slate/Widgets/SEditableTextBox.h"

void SEditableTextBoxBase::SetStyle(const FEditableTextBoxStyle* InStyle)
{
    // The style is copied, so the caller's object need not outlive this call; null selects the
    // default.
    Style = InStyle ? *InStyle : FEditableTextBoxStyle::GetDefault();
}

void SEditableTextBoxBase::ConstructBox(const FEditableTextBoxStyle* InStyle, std::shared_ptr<SEditableTextBase> InEditable,
                                        const TAttribute<FMargin>& InPadding, const TAttribute<FSlateColor>& InForeground,
                                        const TAttribute<FSlateColor>& InBackground)
{
    SetStyle(InStyle);
    Editable = std::move(InEditable);
    BorderImage = TAttribute<const FSlateBrush*>::CreateLambda([this] { return GetStateBrush(); });
    // An argument that was set wins over the style. Otherwise the lambda reads Style each time, so
    // a later SetStyle changes the colour too.
    BorderBackgroundColor = InBackground.IsSet() ? InBackground : TAttribute<FSlateColor>::CreateLambda([this] { return Style.BackgroundColor; });
    ForegroundColor = InForeground.IsSet() ? InForeground : TAttribute<FSlateColor>::CreateLambda([this] {
        // Read-only is tested first, so such a text keeps its read-only colour even while focused.
        if (Editable->GetIsReadOnly()) return Style.ReadOnlyForegroundColor;
        return Editable->HasKeyboardFocus() ? Style.FocusedForegroundColor : Style.ForegroundColor;
    });
    ChildSlot.SetPadding(InPadding.IsSet() ? InPadding : TAttribute<FMargin>::CreateLambda([this] { return Style.Padding; }));
    ChildSlot.HAlign(HAlign_Fill).VAlign(VAlign_Center);
    ChildSlot.AttachWidget(Editable);
}

// The order of the tests is the priority: a focused box under the mouse shows the focused brush.
// The pointers lead into Style, so they are valid only as long as the box.
const FSlateBrush* SEditableTextBoxBase::GetStateBrush() const
{
    if (Editable->GetIsReadOnly()) return &Style.BackgroundImageReadOnly;
    if (Editable->HasKeyboardFocus()) return &Style.BackgroundImageFocused;
    if (IsHovered()) return &Style.BackgroundImageHovered;
    return &Style.BackgroundImageNormal;
}

bool SEditableTextBoxBase::HasKeyboardFocus() const
{
    // Counts the inner widget's focus as the box's own. The null test covers calls made before
    // ConstructBox.
    return SWidget::HasKeyboardFocus() || (Editable && Editable->HasKeyboardFocus());
}

FReply SEditableTextBoxBase::OnFocusReceived(const FGeometry&, const FFocusEvent& InFocusEvent)
{
    // The original cause goes along, so the inner widget receives the focus as if it had been
    // targeted directly.
    return FReply::Handled().SetUserFocus(Editable, InFocusEvent.GetCause());
}

namespace
{
    // A template because the two boxes have separate FArguments types; it needs only _Font and
    // _Style in them.
    template <class Args>
    TAttribute<FSlateFontInfo> FontOf(const Args& InArgs)
    {
        if (InArgs._Font.IsSet()) return InArgs._Font;
        // Read once, at construction: SetStyle does not touch the inner widget's font, which is
        // changed through SetFont.
        const FSlateFontInfo StyleFont = (InArgs._Style ? *InArgs._Style : FEditableTextBoxStyle::GetDefault()).TextStyle.Font;
        return StyleFont;
    }
}

void SEditableTextBox::Construct(const FArguments& InArgs)
{
    // No ColorAndOpacity is passed, so the text keeps its default, UseForeground, and is drawn in
    // the ForegroundColor that ConstructBox sets up.
    std::shared_ptr<SEditableText> Text = SNew(SEditableText)
                                              .Text(InArgs._Text)
                                              .HintText(InArgs._HintText)
                                              .Font(FontOf(InArgs))
                                              .IsReadOnly(InArgs._IsReadOnly)
                                              .MinDesiredWidth(InArgs._MinDesiredWidth)
                                              .SelectAllTextWhenFocused(InArgs._SelectAllTextWhenFocused)
                                              .ClearKeyboardFocusOnCommit(InArgs._ClearKeyboardFocusOnCommit)
                                              .RevertTextOnEscape(InArgs._RevertTextOnEscape)
                                              .IsPassword(InArgs._IsPassword)
                                              .OnTextChanged(InArgs._OnTextChanged)
                                              .OnTextCommitted(InArgs._OnTextCommitted);
    ConstructBox(InArgs._Style, Text, InArgs._Padding, InArgs._ForegroundColor, InArgs._BackgroundColor);
}

void SMultiLineEditableTextBox::Construct(const FArguments& InArgs)
{
    // ClearKeyboardFocusOnCommit is absent because the multi-line widget fixes it to false; the
    // two wrapping attributes are passed instead.
    std::shared_ptr<SMultiLineEditableText> Text = SNew(SMultiLineEditableText)
                                                       .Text(InArgs._Text)
                                                       .HintText(InArgs._HintText)
                                                       .Font(FontOf(InArgs))
                                                       .IsReadOnly(InArgs._IsReadOnly)
                                                       .MinDesiredWidth(InArgs._MinDesiredWidth)
                                                       .SelectAllTextWhenFocused(InArgs._SelectAllTextWhenFocused)
                                                       .RevertTextOnEscape(InArgs._RevertTextOnEscape)
                                                       .IsPassword(InArgs._IsPassword)
                                                       .WrapTextAt(InArgs._WrapTextAt)
                                                       .AutoWrapText(InArgs._AutoWrapText)
                                                       .OnTextChanged(InArgs._OnTextChanged)
                                                       .OnTextCommitted(InArgs._OnTextCommitted);
    ConstructBox(InArgs._Style, Text, InArgs._Padding, InArgs._ForegroundColor, InArgs._BackgroundColor);
}
