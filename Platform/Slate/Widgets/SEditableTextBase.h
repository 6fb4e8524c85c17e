#pragma once
// SEditableTextBase: the text editing shared by SEditableText (one line) and
// SMultiLineEditableText.
//
// While it has keyboard focus the widget edits its own copy of the text;
// otherwise it shows the Text attribute (so a bound text follows its source).
// Typing, Backspace, Delete, the arrows, Home, End and Ctrl+A edit; every
// change raises OnTextChanged. Enter commits a single line (OnEnter) and,
// by default, clears the focus; Escape reverts when asked (OnCleared);
// losing the focus commits (OnUserMovedFocus) unless the text was just
// committed. A Text given as a value takes the committed text. Keys that
// type characters stop here: the game under the text does not get them.

#include "Core/Text.h"
#include "Slate/Styling/CoreStyle.h"
#include "Slate/Widgets/SLeafWidget.h"

#include <string>

using FOnTextChanged = TDelegate<void(const FText&)>;
using FOnTextCommitted = TDelegate<void(const FText&, ETextCommit::Type)>;

class SEditableTextBase : public SLeafWidget
{
public:
    // The text shown now: the edited copy while focused, else the attribute.
    std::string GetText() const;
    void SetText(const TAttribute<std::string>& InText);
    void SetText(const FText& InText) { SetText(TAttribute<std::string>(InText.ToString())); }
    std::string GetHintText() const { return Edit.HintText.Get(); }
    void SetHintText(const TAttribute<std::string>& InHint) { Edit.HintText = InHint; }
    void SetFont(const TAttribute<FSlateFontInfo>& InFont) { Edit.Font = InFont; }
    FSlateFontInfo GetFont() const { return Edit.Font.Get(); }
    void SetColorAndOpacity(const TAttribute<FSlateColor>& InColor) { Edit.ColorAndOpacity = InColor; }
    void SetIsReadOnly(const TAttribute<bool>& InReadOnly) { Edit.IsReadOnly = InReadOnly; }
    bool GetIsReadOnly() const { return Edit.IsReadOnly.Get(); }
    void SetOnTextChanged(const FOnTextChanged& InDelegate) { Edit.OnTextChanged = InDelegate; }
    void SetOnTextCommitted(const FOnTextCommitted& InDelegate) { Edit.OnTextCommitted = InDelegate; }
    void SelectAllText();
    // Caret position in characters.
    int32_t GetCaretIndex() const { return static_cast<int32_t>(Caret); }

    bool SupportsKeyboardFocus() const override { return true; }
    FReply OnFocusReceived(const FGeometry& MyGeometry, const FFocusEvent& InFocusEvent) override;
    void OnFocusLost(const FFocusEvent& InFocusEvent) override;
    FReply OnKeyChar(const FGeometry& MyGeometry, const FCharacterEvent& InCharacterEvent) override;
    FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override;
    FReply OnKeyUp(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override;
    FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
    FCursorReply OnCursorQuery(const FGeometry& MyGeometry, const FPointerEvent& CursorEvent) const override;

protected:
    explicit SEditableTextBase(bool bInMultiLine) : bMultiLine(bInMultiLine) {}

    struct FEditArgs
    {
        TAttribute<std::string> Text;
        TAttribute<std::string> HintText;
        TAttribute<FSlateFontInfo> Font;
        TAttribute<FSlateColor> ColorAndOpacity;
        TAttribute<bool> IsReadOnly;
        TAttribute<float> MinDesiredWidth;
        TAttribute<float> WrapTextAt;
        TAttribute<bool> AutoWrapText;
        bool bSelectAllTextWhenFocused = false;
        bool bClearKeyboardFocusOnCommit = true;
        bool bRevertTextOnEscape = false;
        bool bIsPassword = false;
        FOnTextChanged OnTextChanged;
        FOnTextCommitted OnTextCommitted;
    };
    void ConstructEditing(FEditArgs Args);

    FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
    int32_t OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                    FSlateWindowElementList& OutDrawElements, int32_t LayerId, const FWidgetStyle& InWidgetStyle,
                    bool bParentEnabled) const override;

private:
    std::u32string ShownCharacters() const;
    float WrapWidth() const;
    void Commit(ETextCommit::Type How);
    void Changed();
    void EraseSelection();
    void MoveCaret(size_t NewCaret, bool bExtendSelection);

    bool bMultiLine;
    FEditArgs Edit;

    bool bEditing = false;
    bool bJustCommitted = false;
    std::u32string Edited;
    std::u32string OriginalText;
    size_t Caret = 0;
    size_t SelectionAnchor = 0;
};

#define STRAVIK_EDITABLE_TEXT_ARGS                                       \
    SLATE_TEXT_ATTRIBUTE(Text)                                           \
    SLATE_TEXT_ATTRIBUTE(HintText)                                       \
    SLATE_ATTRIBUTE(FSlateFontInfo, Font)                                \
    SLATE_ATTRIBUTE(FSlateColor, ColorAndOpacity)                        \
    SLATE_ATTRIBUTE(bool, IsReadOnly)                                    \
    SLATE_ATTRIBUTE(float, MinDesiredWidth)                              \
    SLATE_ARGUMENT(bool, SelectAllTextWhenFocused)                       \
    SLATE_ARGUMENT(bool, ClearKeyboardFocusOnCommit)                     \
    SLATE_ARGUMENT(bool, RevertTextOnEscape)                             \
    SLATE_ARGUMENT(bool, IsPassword)                                     \
    SLATE_EVENT(FOnTextChanged, OnTextChanged)                           \
    SLATE_EVENT(FOnTextCommitted, OnTextCommitted)

#define STRAVIK_EDITABLE_TEXT_DEFAULTS                                                                  \
    _Font(FCoreStyle::GetDefaultFontStyle("Regular", 9.0f)), _ColorAndOpacity(FSlateColor::UseForeground()), \
        _IsReadOnly(false), _MinDesiredWidth(0.0f), _SelectAllTextWhenFocused(false), _ClearKeyboardFocusOnCommit(true), \
        _RevertTextOnEscape(false), _IsPassword(false)

// One line of editable text.
class SEditableText : public SEditableTextBase
{
public:
    SLATE_BEGIN_ARGS(SEditableText) : STRAVIK_EDITABLE_TEXT_DEFAULTS {}
    STRAVIK_EDITABLE_TEXT_ARGS
    SLATE_END_ARGS()

    SEditableText() : SEditableTextBase(false) {}
    void Construct(const FArguments& InArgs);
};

// Editable text of many lines: Enter starts a new line; losing the focus commits.
class SMultiLineEditableText : public SEditableTextBase
{
public:
    SLATE_BEGIN_ARGS(SMultiLineEditableText) : STRAVIK_EDITABLE_TEXT_DEFAULTS, _WrapTextAt(0.0f), _AutoWrapText(false) {}
    STRAVIK_EDITABLE_TEXT_ARGS
    SLATE_ATTRIBUTE(float, WrapTextAt)
    SLATE_ATTRIBUTE(bool, AutoWrapText)
    SLATE_END_ARGS()

    SMultiLineEditableText() : SEditableTextBase(true) {}
    void Construct(const FArguments& InArgs);
};
