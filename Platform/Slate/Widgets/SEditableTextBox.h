#pragma once
// SEditableTextBox and SMultiLineEditableTextBox: editable text in a framed box.
//
// The box draws the style's background for its state (normal, hovered,
// focused, read-only) and pads the text by the style's padding (or the
// Padding argument). Focusing the box focuses its text; HasKeyboardFocus is
// true while the text inside has it. The text widgets are SEditableText and
// SMultiLineEditableText, the type names a focus test sees.

#include "Slate/Widgets/SBorder.h"
#include "Slate/Widgets/SEditableTextBase.h"

#include <optional>

class SEditableTextBoxBase : public SBorder
{
public:
    std::string GetText() const { return Editable->GetText(); }
    void SetText(const TAttribute<std::string>& InText) { Editable->SetText(InText); }
    void SetText(const FText& InText) { Editable->SetText(InText); }
    void SetHintText(const TAttribute<std::string>& InHint) { Editable->SetHintText(InHint); }
    void SetIsReadOnly(const TAttribute<bool>& InReadOnly) { Editable->SetIsReadOnly(InReadOnly); }
    void SetFont(const TAttribute<FSlateFontInfo>& InFont) { Editable->SetFont(InFont); }
    void SetStyle(const FEditableTextBoxStyle* InStyle);
    void SelectAllText() { Editable->SelectAllText(); }
    const std::shared_ptr<SEditableTextBase>& GetEditableText() const { return Editable; }

    bool SupportsKeyboardFocus() const override { return true; }
    bool HasKeyboardFocus() const override;
    FReply OnFocusReceived(const FGeometry& MyGeometry, const FFocusEvent& InFocusEvent) override;

protected:
    // Takes the style and wraps the text widget.
    void ConstructBox(const FEditableTextBoxStyle* InStyle, std::shared_ptr<SEditableTextBase> InEditable,
                      const TAttribute<FMargin>& InPadding, const TAttribute<FSlateColor>& InForeground,
                      const TAttribute<FSlateColor>& InBackground);

    FEditableTextBoxStyle Style;
    std::shared_ptr<SEditableTextBase> Editable;

private:
    const FSlateBrush* GetStateBrush() const;
};

#define STRAVIK_TEXT_BOX_ARGS                          \
    SLATE_STYLE_ARGUMENT(FEditableTextBoxStyle, Style) \
    SLATE_TEXT_ATTRIBUTE(Text)                         \
    SLATE_TEXT_ATTRIBUTE(HintText)                     \
    SLATE_ATTRIBUTE(FSlateFontInfo, Font)              \
    SLATE_ATTRIBUTE(FSlateColor, ForegroundColor)      \
    SLATE_ATTRIBUTE(FSlateColor, BackgroundColor)      \
    SLATE_ATTRIBUTE(bool, IsReadOnly)                  \
    SLATE_ATTRIBUTE(FMargin, Padding)                  \
    SLATE_ATTRIBUTE(float, MinDesiredWidth)            \
    SLATE_ARGUMENT(bool, SelectAllTextWhenFocused)     \
    SLATE_ARGUMENT(bool, RevertTextOnEscape)           \
    SLATE_ARGUMENT(bool, IsPassword)                   \
    SLATE_EVENT(FOnTextChanged, OnTextChanged)         \
    SLATE_EVENT(FOnTextCommitted, OnTextCommitted)

#define STRAVIK_TEXT_BOX_DEFAULTS                                                                                            \
    _Style(&FCoreStyle::Get().GetWidgetStyle<FEditableTextBoxStyle>("NormalEditableTextBox")), _IsReadOnly(false), \
        _MinDesiredWidth(0.0f), _SelectAllTextWhenFocused(false), _RevertTextOnEscape(false), _IsPassword(false)

class SEditableTextBox : public SEditableTextBoxBase
{
public:
    SLATE_BEGIN_ARGS(SEditableTextBox) : STRAVIK_TEXT_BOX_DEFAULTS, _ClearKeyboardFocusOnCommit(true) {}
    STRAVIK_TEXT_BOX_ARGS
    SLATE_ARGUMENT(bool, ClearKeyboardFocusOnCommit)
    SLATE_END_ARGS()

    void Construct(const FArguments& InArgs);
};

class SMultiLineEditableTextBox : public SEditableTextBoxBase
{
public:
    SLATE_BEGIN_ARGS(SMultiLineEditableTextBox) : STRAVIK_TEXT_BOX_DEFAULTS, _WrapTextAt(0.0f), _AutoWrapText(false) {}
    STRAVIK_TEXT_BOX_ARGS
    SLATE_ATTRIBUTE(float, WrapTextAt)
    SLATE_ATTRIBUTE(bool, AutoWrapText)
    SLATE_END_ARGS()

    void Construct(const FArguments& InArgs);
};
