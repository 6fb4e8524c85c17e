/*
 * Edits a UTF-32 copy of the text while the widget has the focus. OnFocusReceived fills the copy,
 * the key handlers change it through EraseSelection and MoveCaret, and Commit sends it out as
 * UTF-8. Caret and SelectionAnchor are indices into that copy; what lies between them is the
 * selection, empty when they are equal. Measuring and painting both lay out ShownCharacters within
 * WrapWidth, so the two agree. Handlers that run delegates hold a shared pointer to the widget
 * until they return.
 */
#include "Slate/Widgets/SEditableTextBase.h"

#include "Slate/Application/SlateApplication.h"
#include "Slate/Fonts/FontMeasure.h"
#include "Slate/Fonts/TextLayout.h"
#include "Core/Utf8.h"

#include <algorithm>

namespace
{
    // Room kept for a caret standing after the last character: ComputeDesiredSize adds it and
    // WrapWidth takes it off again.
    constexpr float CaretWidth = 2.0f;

    // A key that types a character belongs to the text, not to whatever lies under it (the game).
    bool TypesCharacter(const FKeyEvent& Event)
    {
        const bool bCommand = Event.IsControlDown() || Event.IsAltDown() || Event.IsCommandDown();
        return !bCommand && Event.GetCharacter() >= 0x20 && Event.GetCharacter() != 0x7F;
    }
    constexpr char32_t PasswordBullet = U'\u2022';
}

void SEditableTextBase::ConstructEditing(FEditArgs Args)
{
    Edit = std::move(Args);
}

void SEditableText::Construct(const FArguments& InArgs)
{
    // The values are positional, in the order of FEditArgs. The 0.0f and false fill WrapTextAt and
    // AutoWrapText, which a single line does not offer.
    ConstructEditing({InArgs._Text, InArgs._HintText, InArgs._Font, InArgs._ColorAndOpacity, InArgs._IsReadOnly, InArgs._MinDesiredWidth,
                      0.0f, false, InArgs._SelectAllTextWhenFocused, InArgs._ClearKeyboardFocusOnCommit, InArgs._RevertTextOnEscape,
                      InArgs._IsPassword, InArgs._OnTextChanged, InArgs._OnTextCommitted});
}

void SMultiLineEditableText::Construct(const FArguments& InArgs)
{
    // The lone false is bClearKeyboardFocusOnCommit: a commit by Ctrl+Enter leaves the focus here
    // so that editing can go on.
    ConstructEditing({InArgs._Text, InArgs._HintText, InArgs._Font, InArgs._ColorAndOpacity, InArgs._IsReadOnly, InArgs._MinDesiredWidth,
                      InArgs._WrapTextAt, InArgs._AutoWrapText, InArgs._SelectAllTextWhenFocused, false, InArgs._RevertTextOnEscape,
                      InArgs._IsPassword, InArgs._OnTextChanged, InArgs._OnTextCommitted});
}

std::string SEditableTextBase::GetText() const
{
    return bEditing ? Utf8::Encode(Edited) : Edit.Text.Get();
}

void SEditableTextBase::SetText(const TAttribute<std::string>& InText)
{
    Edit.Text = InText;
    // While editing, the copy is what is shown, so it has to be replaced too. The caret and anchor
    // are reset because the old indices may lie past the end of the new text. OnTextChanged is not
    // raised.
    if (bEditing)
    {
        Edited = Utf8::Decode(Edit.Text.Get());
        Caret = SelectionAnchor = Edited.size();
    }
}

void SEditableTextBase::SelectAllText()
{
    // Outside editing there is no copy to select in, and the next focus sets both indices anyway.
    if (!bEditing) return;
    SelectionAnchor = 0;
    Caret = Edited.size();
}

std::u32string SEditableTextBase::ShownCharacters() const
{
    std::u32string Shown = bEditing ? Edited : Utf8::Decode(Edit.Text.Get());
    // One bullet replaces one character, so the length stays the same and Caret still indexes the
    // shown text.
    if (Edit.bIsPassword) std::fill(Shown.begin(), Shown.end(), PasswordBullet);
    return Shown;
}

// The width to wrap at, where 0 means no wrapping. With automatic wrapping the narrower limit
// wins: WrapTextAt 300 in a widget 202 wide gives 200, and WrapTextAt 0 gives 200 as well.
float SEditableTextBase::WrapWidth() const
{
    if (!bMultiLine) return 0.0f;
    float Wrap = Edit.WrapTextAt.Get();
    // This is the width from an earlier layout. When it leaves no room after the caret, the test
    // below ignores it.
    const float Given = static_cast<float>(GetCachedGeometry().GetLocalSize().X) - CaretWidth;
    if (Edit.AutoWrapText.Get() && Given > 0.0f) Wrap = Wrap > 0.0f ? std::min(Wrap, Given) : Given;
    return Wrap;
}

FVector2D SEditableTextBase::ComputeDesiredSize(float) const
{
    const FSlateFontInfo CurrentFont = Edit.Font.Get();
    std::u32string Shown = ShownCharacters();
    // An empty text is measured by its hint, so the hint fits. With no hint either, the widget
    // still keeps the height of one line.
    if (Shown.empty()) Shown = Utf8::Decode(Edit.HintText.Get());
    const float LineHeight = FSlateFontMeasure::Get().GetMaxCharacterHeight(CurrentFont);
    FVector2D Size(0.0, LineHeight);
    if (!Shown.empty())
    {
        const FTextLayoutResult Layout = LayoutText(Utf8::Encode(Shown), CurrentFont, WrapWidth());
        Size = Layout.Size.ComponentMax(FVector2D(0.0, LineHeight));
    }
    return FVector2D(std::max<double>(Size.X + CaretWidth, Edit.MinDesiredWidth.Get()), Size.Y);
}

// Draws the selection and the hint on LayerId, and the text and caret one layer higher so that the
// selection stays behind them. The highest layer used is returned.
int32_t SEditableTextBase::OnPaint(const FPaintArgs&, const FGeometry& AllottedGeometry, const FSlateRect&,
                                   FSlateWindowElementList& OutDrawElements, int32_t LayerId, const FWidgetStyle& InWidgetStyle,
                                   bool bParentEnabled) const
{
    const FSlateFontInfo CurrentFont = Edit.Font.Get();
    const ESlateDrawEffect::Type Effects = ShouldBeEnabled(bParentEnabled) ? ESlateDrawEffect::None : ESlateDrawEffect::DisabledEffect;
    const FLinearColor Color = Edit.ColorAndOpacity.Get().GetColor(InWidgetStyle) * InWidgetStyle.GetColorAndOpacityTint();
    const std::u32string Shown = ShownCharacters();
    const FSlateBrush* White = FCoreStyle::Get().GetBrush("WhiteBrush");

    // There is no return after the hint: a focused empty field still needs its caret, drawn at the
    // end.
    if (Shown.empty())
    {
        const std::string Hint = Edit.HintText.Get();
        if (!Hint.empty())
        {
            const FTextLayoutResult Layout = LayoutText(Hint, CurrentFont, WrapWidth());
            double Y = 0.0;
            for (const FTextLine& Line : Layout.Lines)
            {
                FSlateDrawElement::MakeText(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry({Line.Width, Layout.LineHeight}, {0.0, Y}),
                                            Utf8::Encode(Line.Text), CurrentFont, Effects, Color.CopyWithNewOpacity(Color.A * 0.5f));
                Y += Layout.LineHeight;
            }
        }
    }
    const FTextLayoutResult Layout = LayoutText(Utf8::Encode(Shown), CurrentFont, WrapWidth());
    const float LineHeight = Layout.LineHeight;
    const FSlateFontMeasure& Measure = FSlateFontMeasure::Get();

    // Where character Index lies: its line and the x of its left edge.
    auto Locate = [&](size_t Index, size_t& OutLine, float& OutX) {
        size_t Consumed = 0;
        for (size_t L = 0; L < Layout.Lines.size(); ++L)
        {
            const size_t Length = Layout.Lines[L].Text.size();
            // An index equal to the line's length belongs to this line, which puts the caret at
            // its end. The last line takes whatever index is left.
            if (Index <= Consumed + Length || L + 1 == Layout.Lines.size())
            {
                OutLine = L;
                // Both clamps keep the prefix within the line; the inner one stops the unsigned
                // subtraction from going below zero.
                OutX = Measure.MeasurePrefix(Layout.Lines[L].Text, CurrentFont, std::min(Index - std::min(Index, Consumed), Length));
                return;
            }
            Consumed += Length + 1;
        }
        // Reached only when the layout has no lines.
        OutLine = 0;
        OutX = 0.0f;
    };

    if (bEditing && Caret != SelectionAnchor)
    {
        size_t LineA = 0, LineB = 0;
        float XA = 0.0f, XB = 0.0f;
        // The caret may stand before the anchor, as after Shift+Left, so the two ends are put in
        // order first.
        Locate(std::min(Caret, SelectionAnchor), LineA, XA);
        Locate(std::max(Caret, SelectionAnchor), LineB, XB);
        for (size_t L = LineA; L <= LineB && L < std::max<size_t>(Layout.Lines.size(), 1); ++L)
        {
            // One box is drawn per line: the first starts at XA, the last ends at XB, and lines
            // between are covered over their full width.
            const float Start = L == LineA ? XA : 0.0f;
            const float End = L == LineB ? XB : (L < Layout.Lines.size() ? Layout.Lines[L].Width : 0.0f);
            FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry({End - Start, LineHeight}, {Start, L * LineHeight}),
                                       White, Effects, FLinearColor(0.1f, 0.3f, 0.8f, 0.6f) * InWidgetStyle.GetColorAndOpacityTint());
        }
    }
    double Y = 0.0;
    for (const FTextLine& Line : Layout.Lines)
    {
        FSlateDrawElement::MakeText(OutDrawElements, LayerId + 1, AllottedGeometry.ToPaintGeometry({Line.Width, LineHeight}, {0.0, Y}),
                                    Utf8::Encode(Line.Text), CurrentFont, Effects, Color);
        Y += LineHeight;
    }
    if (bEditing && HasKeyboardFocus())
    {
        size_t CaretLine = 0;
        float CaretX = 0.0f;
        Locate(Caret, CaretLine, CaretX);
        FSlateDrawElement::MakeBox(OutDrawElements, LayerId + 1,
                                   AllottedGeometry.ToPaintGeometry({1.0, LineHeight}, {CaretX, static_cast<double>(CaretLine) * LineHeight}), White,
                                   Effects, Color);
    }
    return LayerId + 1;
}

FReply SEditableTextBase::OnFocusReceived(const FGeometry&, const FFocusEvent&)
{
    bEditing = true;
    bJustCommitted = false;
    Edited = Utf8::Decode(Edit.Text.Get());
    // Kept for Escape, which puts this text back when bRevertTextOnEscape is set.
    OriginalText = Edited;
    Caret = SelectionAnchor = Edited.size();
    // With the caret at the end and the anchor at 0 everything is selected, so the first character
    // typed replaces the whole text.
    if (Edit.bSelectAllTextWhenFocused) SelectionAnchor = 0;
    return FReply::Handled();
}

void SEditableTextBase::OnFocusLost(const FFocusEvent&)
{
    if (!bEditing) return;
    // The commit delegate may drop the last other reference to this widget; without this one, the
    // writes below could reach a destroyed object.
    const std::shared_ptr<SWidget> Keep = shared_from_this();
    // Enter and Escape set bJustCommitted before they give up the focus, which keeps the same text
    // from being committed twice. The commit runs while bEditing is still true, so a handler
    // calling GetText gets the typed text.
    if (!bJustCommitted) Commit(ETextCommit::OnUserMovedFocus);
    bEditing = false;
    bJustCommitted = false;
}

void SEditableTextBase::Commit(ETextCommit::Type How)
{
    const std::string Committed = Utf8::Encode(Edited);
    // A text given as a value keeps what was typed; a bound one follows its source.
    if (!Edit.Text.IsBound()) Edit.Text.Set(Committed);
    // Runs after the attribute is set, so a handler that calls SetText has the last word.
    Edit.OnTextCommitted.ExecuteIfBound(FText::FromString(Committed), How);
}

// Only tells the listener: Edit.Text keeps its old value until Commit.
void SEditableTextBase::Changed()
{
    Edit.OnTextChanged.ExecuteIfBound(FText::FromString(Utf8::Encode(Edited)));
}

// Leaves the caret where the selection began: "hello" with caret 1 and anchor 4 becomes "ho" with
// both at 1. With nothing selected it erases nothing, so callers need not check first.
void SEditableTextBase::EraseSelection()
{
    const size_t Start = std::min(Caret, SelectionAnchor);
    const size_t End = std::max(Caret, SelectionAnchor);
    Edited.erase(Start, End - Start);
    Caret = SelectionAnchor = Start;
}

// Limits the caret to the end of the text only. The index is unsigned, so callers must not step
// below 0 themselves.
void SEditableTextBase::MoveCaret(size_t NewCaret, bool bExtendSelection)
{
    Caret = std::min(NewCaret, Edited.size());
    if (!bExtendSelection) SelectionAnchor = Caret;
}

FReply SEditableTextBase::OnKeyChar(const FGeometry&, const FCharacterEvent& InCharacterEvent)
{
    if (!bEditing) return FReply::Unhandled();
    const char32_t Character = InCharacterEvent.GetCharacter();
    // Control characters come as keys; Ctrl and Cmd chords are commands, not text.
    if (Character < 0x20 || Character == 0x7F || InCharacterEvent.IsControlDown() || InCharacterEvent.IsCommandDown()) return FReply::Unhandled();
    // Read-only text still swallows the character, so it does not travel on to other widgets.
    if (Edit.IsReadOnly.Get()) return FReply::Handled();
    const std::shared_ptr<SWidget> Keep = shared_from_this();
    // Typing replaces the selection. This must come before the insertion, as it moves Caret to
    // where the new character goes.
    EraseSelection();
    Edited.insert(Edited.begin() + static_cast<ptrdiff_t>(Caret), Character);
    MoveCaret(Caret + 1, false);
    Changed();
    return FReply::Handled();
}

FReply SEditableTextBase::OnKeyDown(const FGeometry&, const FKeyEvent& InKeyEvent)
{
    if (!bEditing) return FReply::Unhandled();
    const std::shared_ptr<SWidget> Keep = shared_from_this();
    const FKey& Key = InKeyEvent.GetKey();
    const bool bShift = InKeyEvent.IsShiftDown();
    const bool bReadOnly = Edit.IsReadOnly.Get();

    if (Key == EKeys::Enter)
    {
        if (bMultiLine && !bReadOnly && !InKeyEvent.IsControlDown())
        {
            EraseSelection();
            Edited.insert(Edited.begin() + static_cast<ptrdiff_t>(Caret), U'\n');
            MoveCaret(Caret + 1, false);
            Changed();
            return FReply::Handled();
        }
        // Reached by Enter in a single line, by Ctrl+Enter in many lines, and by Enter in
        // read-only text.
        Commit(ETextCommit::OnEnter);
        if (Edit.bClearKeyboardFocusOnCommit)
        {
            bJustCommitted = true;
            return FReply::Handled().ClearUserFocus(EFocusCause::SetDirectly);
        }
        // The focus stays, so the committed text becomes the one a later Escape returns to.
        OriginalText = Edited;
        return FReply::Handled();
    }
    if (Key == EKeys::Escape)
    {
        // Without the revert, Escape still commits what was typed, marked OnCleared.
        if (Edit.bRevertTextOnEscape)
        {
            Edited = OriginalText;
            MoveCaret(Edited.size(), false);
            Changed();
        }
        Commit(ETextCommit::OnCleared);
        bJustCommitted = true;
        return FReply::Handled().ClearUserFocus(EFocusCause::SetDirectly);
    }
    if ((Key == EKeys::A) && (InKeyEvent.IsControlDown() || InKeyEvent.IsCommandDown()))
    {
        SelectAllText();
        return FReply::Handled();
    }
    if (Key == EKeys::Left)
    {
        // Without Shift a selection collapses to its left end: from 2 to 5 the caret goes to 2. At
        // 0 the subtraction is skipped, since it would wrap around.
        MoveCaret(Caret > 0 && (bShift || Caret == SelectionAnchor) ? Caret - 1 : std::min(Caret, SelectionAnchor), bShift);
        return FReply::Handled();
    }
    if (Key == EKeys::Right)
    {
        // The mirror of Left: a selection from 2 to 5 collapses to 5. Stepping past the end is
        // harmless because MoveCaret limits it.
        MoveCaret(bShift || Caret == SelectionAnchor ? Caret + 1 : std::max(Caret, SelectionAnchor), bShift);
        return FReply::Handled();
    }
    // Home and End go to the ends of the whole text, not of the current line.
    if (Key == EKeys::Home)
    {
        MoveCaret(0, bShift);
        return FReply::Handled();
    }
    if (Key == EKeys::End)
    {
        MoveCaret(Edited.size(), bShift);
        return FReply::Handled();
    }
    if (Key == EKeys::BackSpace || Key == EKeys::Delete)
    {
        if (bReadOnly) return FReply::Handled();
        if (Caret != SelectionAnchor) EraseSelection();
        else if (Key == EKeys::BackSpace && Caret > 0)
        {
            Edited.erase(Caret - 1, 1);
            MoveCaret(Caret - 1, false);
        }
        else if (Key == EKeys::Delete && Caret < Edited.size()) Edited.erase(Caret, 1);
        else return FReply::Handled();
        // Reached only when something was erased; Backspace at the start and Delete at the end
        // return above without raising OnTextChanged.
        Changed();
        return FReply::Handled();
    }
    // The character itself is inserted by OnKeyChar; here the key is only claimed.
    return TypesCharacter(InKeyEvent) ? FReply::Handled() : FReply::Unhandled();
}

FReply SEditableTextBase::OnKeyUp(const FGeometry&, const FKeyEvent& InKeyEvent)
{
    return bEditing && TypesCharacter(InKeyEvent) ? FReply::Handled() : FReply::Unhandled();
}

FReply SEditableTextBase::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
    if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton) return FReply::Unhandled();
    const std::shared_ptr<SWidget> Self = shared_from_this();
    // The click that brings the focus finds bEditing false and leaves the caret to
    // OnFocusReceived; later clicks place it. The lookup takes only an x, so it serves a single
    // line alone.
    if (bEditing && !bMultiLine)
    {
        const FVector2D Local = MyGeometry.AbsoluteToLocal(MouseEvent.GetScreenSpacePosition());
        // Searches the shown characters, so in a password the click is matched against the bullets
        // on screen.
        MoveCaret(static_cast<size_t>(FSlateFontMeasure::Get().FindCaretIndexAtOffset(ShownCharacters(), Edit.Font.Get(), static_cast<float>(Local.X))),
                  MouseEvent.IsShiftDown());
    }
    return FReply::Handled().SetUserFocus(Self, EFocusCause::Mouse);
}

FCursorReply SEditableTextBase::OnCursorQuery(const FGeometry&, const FPointerEvent&) const
{
    return FCursorReply::Cursor(EMouseCursor::TextEditBeam);
}
