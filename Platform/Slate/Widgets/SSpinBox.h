/*
 * Edits one number in two modes, dragging and typing, which share the value attribute and meet in
 * SetInternal, where limits are applied and listeners told. A press only arms the drag: moving
 * past the threshold makes it a drag, while releasing earlier opens the text field. bPressed,
 * bDragging and bTyping hold that state, and the visibility of the two stacked text widgets
 * follows bTyping. Dragged values pass through Snap before SetInternal, typed ones do not. OnPaint
 * draws the fill with the inverse of the curve used in OnMouseMove, so the two must be changed
 * together.
 */
#pragma once
// SSpinBox<T>: a number shown in a field, changed by dragging or typing.
//
// Dragging sideways (more than a few pixels after a press) changes the
// value: with a slider range (MinSliderValue and MaxSliderValue, or else
// MinValue and MaxValue) the pointer's place in the field picks the value,
// with SliderExponent bending the scale; without one each pixel moves it by
// Delta (1 when Delta is 0). Dragged values snap to Delta. A press and
// release without dragging opens the field for typing: Enter or moving the
// focus away commits a number read strictly (anything else keeps the old
// value), Escape cancels. Values stay within MinValue..MaxValue.
// OnValueChanged hears each change, OnValueCommitted the end of a drag
// (OnEnter) and each typed commit. The shown text has at least
// MinFractionalDigits and at most MaxFractionalDigits decimals.

#include "Core/Lex.h"
#include "Core/StringUtil.h"
#include "Math/Saturate.h"
#include "Slate/Styling/CoreStyle.h"
#include "Slate/Widgets/SCompoundWidget.h"
#include "Slate/Widgets/SEditableTextBase.h"
#include "Slate/Widgets/SOverlay.h"
#include "Slate/Widgets/STextBlock.h"

#include <algorithm>
#include <cmath>
#include <optional>

// NumericType may be an integer or a floating type: the arithmetic runs in double, and Clamp
// converts back at the end.
template <class NumericType>
class SSpinBox : public SCompoundWidget
{
public:
    using FOnValueChanged = TDelegate<void(NumericType)>;
    using FOnValueCommitted = TDelegate<void(NumericType, ETextCommit::Type)>;

    SLATE_BEGIN_ARGS(SSpinBox)
        : _Style(&FCoreStyle::Get().GetWidgetStyle<FSpinBoxStyle>("SpinBox")), _Value(NumericType(0)), _Delta(NumericType(0)),
          _SliderExponent(1.0f), _MinFractionalDigits(std::optional<int32_t>(1)), _MaxFractionalDigits(std::optional<int32_t>(6)),
          _Font(FCoreStyle::GetDefaultFontStyle("Regular", 9.0f)), _MinDesiredWidth(0.0f)
    {
    }
    SLATE_STYLE_ARGUMENT(FSpinBoxStyle, Style)
    SLATE_ATTRIBUTE(NumericType, Value)
    SLATE_ATTRIBUTE(std::optional<NumericType>, MinValue)
    SLATE_ATTRIBUTE(std::optional<NumericType>, MaxValue)
    SLATE_ATTRIBUTE(std::optional<NumericType>, MinSliderValue)
    SLATE_ATTRIBUTE(std::optional<NumericType>, MaxSliderValue)
    SLATE_ATTRIBUTE(NumericType, Delta)
    SLATE_ATTRIBUTE(float, SliderExponent)
    SLATE_ATTRIBUTE(std::optional<int32_t>, MinFractionalDigits)
    SLATE_ATTRIBUTE(std::optional<int32_t>, MaxFractionalDigits)
    SLATE_ATTRIBUTE(FSlateFontInfo, Font)
    SLATE_ATTRIBUTE(float, MinDesiredWidth)
    SLATE_EVENT(FOnValueChanged, OnValueChanged)
    SLATE_EVENT(FOnValueCommitted, OnValueCommitted)
    SLATE_EVENT(FSimpleDelegate, OnBeginSliderMovement)
    SLATE_EVENT(TDelegate<void(NumericType)>, OnEndSliderMovement)
    SLATE_END_ARGS()

    void Construct(const FArguments& InArgs)
    {
        Style = InArgs._Style ? *InArgs._Style : FSpinBoxStyle::GetDefault();
        ValueAttribute = InArgs._Value;
        MinValue = InArgs._MinValue;
        MaxValue = InArgs._MaxValue;
        MinSliderValue = InArgs._MinSliderValue;
        MaxSliderValue = InArgs._MaxSliderValue;
        Delta = InArgs._Delta;
        SliderExponent = InArgs._SliderExponent;
        MinFractionalDigits = InArgs._MinFractionalDigits;
        MaxFractionalDigits = InArgs._MaxFractionalDigits;
        Font = InArgs._Font;
        OnValueChanged = InArgs._OnValueChanged;
        OnValueCommitted = InArgs._OnValueCommitted;
        OnBeginSliderMovement = InArgs._OnBeginSliderMovement;
        OnEndSliderMovement = InArgs._OnEndSliderMovement;

        // The lambdas take a raw pointer because a shared one, held by a child that this widget
        // owns, would form a cycle and keep the widget alive for good.
        auto Self = this;
        // Hidden from hit tests, so presses on the number reach the spin box, which has to tell a
        // click from a drag.
        TextBlock = SNew(STextBlock)
                        .Text_Lambda([Self] { return Self->FormatValue(Self->GetValue()); })
                        .Font(Font)
                        .MinDesiredWidth(InArgs._MinDesiredWidth)
                        .Justification(ETextJustify::Center)
                        .Visibility_Lambda([Self] { return Self->bTyping ? EVisibility::Collapsed : EVisibility::HitTestInvisible; });
        // Its visibility is the opposite of TextBlock's, so flipping bTyping swaps the two with no
        // further call.
        EditableText = SNew(SEditableText)
                           .Font(Font)
                           .SelectAllTextWhenFocused(true)
                           .Visibility_Lambda([Self] { return Self->bTyping ? EVisibility::Visible : EVisibility::Collapsed; })
                           .OnTextCommitted_Lambda([Self](const FText& Text, ETextCommit::Type How) { Self->TextCommitted(Text.ToString(), How); });
        ForegroundColor = TAttribute<FSlateColor>::CreateLambda([Self] { return Self->Style.ForegroundColor; });
        ChildSlot.Padding(TAttribute<FMargin>::CreateLambda([Self] { return Self->Style.TextPadding; }))
        [
            SNew(SOverlay)
            + SOverlay::Slot().VAlign(VAlign_Center)[TextBlock]
            + SOverlay::Slot().VAlign(VAlign_Center)[EditableText]
        ];
    }

    NumericType GetValue() const { return ValueAttribute.Get(); }
    void SetValue(const TAttribute<NumericType>& InValue) { ValueAttribute = InValue; }
    void SetMinValue(const std::optional<NumericType>& InMin) { MinValue = InMin; }
    void SetMaxValue(const std::optional<NumericType>& InMax) { MaxValue = InMax; }
    void SetMinSliderValue(const std::optional<NumericType>& InMin) { MinSliderValue = InMin; }
    void SetMaxSliderValue(const std::optional<NumericType>& InMax) { MaxSliderValue = InMax; }
    std::optional<NumericType> GetMinValue() const { return MinValue.Get(); }
    std::optional<NumericType> GetMaxValue() const { return MaxValue.Get(); }
    void SetDelta(const TAttribute<NumericType>& InDelta) { Delta = InDelta; }
    void SetSliderExponent(const TAttribute<float>& InExponent) { SliderExponent = InExponent; }
    void SetMinFractionalDigits(const TAttribute<std::optional<int32_t>>& InDigits) { MinFractionalDigits = InDigits; }
    void SetMaxFractionalDigits(const TAttribute<std::optional<int32_t>>& InDigits) { MaxFractionalDigits = InDigits; }
    bool IsInTextMode() const { return bTyping; }
    // The text shown for a value.
    std::string FormatValue(NumericType InValue) const
    {
        // The upper count is limited to 0..12 first, then the lower one to at most that, so the
        // range stays valid even if the attributes contradict each other.
        const int32_t MaxDigits = std::clamp(MaxFractionalDigits.Get().value_or(6), 0, 12);
        const int32_t MinDigits = std::clamp(MinFractionalDigits.Get().value_or(0), 0, MaxDigits);
        std::string Text = Printf("%.*f", MaxDigits, static_cast<double>(InValue));
        // Only zeros behind a decimal point may go: with no decimals there is no point, and "10"
        // must keep its zero.
        if (const size_t Dot = Text.find('.'); Dot != std::string::npos)
        {
            // With 1 to 6 digits, 2.5 is printed as "2.500000" and cut to "2.5", while 3 stops at
            // "3.0". With a minimum of 0, 3 shrinks to "3." and the next step drops the point as
            // well.
            size_t Keep = Text.size();
            while (Keep > Dot + 1 + static_cast<size_t>(MinDigits) && Text[Keep - 1] == '0') --Keep;
            if (Keep == Dot + 1) --Keep;
            Text.resize(Keep);
        }
        // A tiny negative such as -0.0000001 rounds to "-0.000000" and can be trimmed to "-0".
        if (Text == "-0") Text = "0";
        return Text;
    }

    bool SupportsKeyboardFocus() const override { return true; }

    FReply OnMouseButtonDown(const FGeometry&, const FPointerEvent& MouseEvent) override
    {
        // While typing, presses are left alone so that they don't start a drag under the open
        // field.
        if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || bTyping) return FReply::Unhandled();
        bPressed = true;
        bDragging = false;
        PressPosition = MouseEvent.GetScreenSpacePosition();
        // The starting point for dragging without a range, taken once here so that the later pixel
        // steps add up from it.
        DragValue = static_cast<double>(GetValue());
        return FReply::Handled().CaptureMouse(shared_from_this());
    }

    FReply OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override
    {
        if (!bPressed) return FReply::Unhandled();
        if (!bDragging)
        {
            // Measured in screen units. A distance of exactly 3 still counts as a click, and
            // movement up to here does not change the value.
            if (FVector2D::Distance(MouseEvent.GetScreenSpacePosition(), PressPosition) <= DragThreshold) return FReply::Handled();
            bDragging = true;
            OnBeginSliderMovement.ExecuteIfBound();
        }
        // Each end falls back on its own: a slider minimum of 0 with no slider maximum and a
        // MaxValue of 100 gives 0..100. A slider range narrower than the limits restricts dragging
        // only; typing can still go beyond it.
        std::optional<NumericType> Low = MinSliderValue.Get() ? MinSliderValue.Get() : MinValue.Get();
        std::optional<NumericType> High = MaxSliderValue.Get() ? MaxSliderValue.Get() : MaxValue.Get();
        double NewValue = DragValue;
        if (Low && High && *High > *Low)
        {
            const double Width = MyGeometry.GetLocalSize().X;
            const double Fraction = Width > 0.0 ? std::clamp(MyGeometry.AbsoluteToLocal(MouseEvent.GetScreenSpacePosition()).X / Width, 0.0, 1.0) : 0.0;
            const double Exponent = SliderExponent.Get() > 0.0f ? SliderExponent.Get() : 1.0;
            // An exponent above 1 gives the low end more room: on 0..100 with exponent 2, the
            // middle of the field picks 100 * 0.5^2 = 25. Zero or negative exponents were replaced
            // by 1 above.
            NewValue = static_cast<double>(*Low) + (static_cast<double>(*High) - static_cast<double>(*Low)) * std::pow(Fraction, Exponent);
        }
        else
        {
            const double Step = static_cast<double>(Delta.Get()) != 0.0 ? static_cast<double>(Delta.Get()) : 1.0;
            // DragValue stays unsnapped, so movements smaller than a step add up instead of being
            // rounded away. At layout scale 4 with Delta 1 a pixel adds 0.25: from 10, the first
            // gives 10.25, shown as 10, and the second 10.5, shown as 11. The lower bound on the
            // scale avoids a division by zero.
            DragValue += MouseEvent.GetCursorDelta().X / std::max(0.01f, MyGeometry.GetAccumulatedLayoutScale()) * Step;
            NewValue = DragValue;
        }
        // Not a commit: OnValueChanged runs only when the snapped and clamped result differs, and
        // OnValueCommitted waits for the release.
        SetInternal(Snap(NewValue), ETextCommit::Default, false);
        return FReply::Handled();
    }

    FReply OnMouseButtonUp(const FGeometry&, const FPointerEvent& MouseEvent) override
    {
        if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !bPressed) return FReply::Unhandled();
        // The handlers below may drop the last outside reference to this widget.
        const std::shared_ptr<SWidget> Keep = shared_from_this();
        bPressed = false;
        FReply Reply = FReply::Handled().ReleaseMouseCapture();
        if (bDragging)
        {
            bDragging = false;
            // Read back rather than remembered, so with a bound value the listeners get what the
            // source now holds.
            const NumericType Final = GetValue();
            OnEndSliderMovement.ExecuteIfBound(Final);
            OnValueCommitted.ExecuteIfBound(Final, ETextCommit::OnEnter);
            return Reply;
        }
        // Text mode comes before the focus request, so the field is visible and filled when focus
        // arrives and selects its text.
        EnterTextMode();
        return Reply.SetUserFocus(EditableText, EFocusCause::Mouse);
    }

    void OnMouseCaptureLost() override
    {
        // The press is abandoned: changes already made by the drag stay, but nothing is committed
        // and the text field does not open.
        bPressed = false;
        bDragging = false;
    }

    FReply OnFocusReceived(const FGeometry&, const FFocusEvent& InFocusEvent) override
    {
        // Focus from a mouse press must not open the field, as the press may become a drag;
        // OnMouseButtonUp decides that. Focus gained another way, such as by keyboard, goes
        // straight to typing.
        if (InFocusEvent.GetCause() == EFocusCause::Mouse) return FReply::Handled();
        EnterTextMode();
        return FReply::Handled().SetUserFocus(EditableText, InFocusEvent.GetCause());
    }

protected:
    int32_t OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                    FSlateWindowElementList& OutDrawElements, int32_t LayerId, const FWidgetStyle& InWidgetStyle,
                    bool bParentEnabled) const override
    {
        const bool bEnabled = ShouldBeEnabled(bParentEnabled);
        const ESlateDrawEffect::Type Effects = bEnabled ? ESlateDrawEffect::None : ESlateDrawEffect::DisabledEffect;
        const FLinearColor Tint = InWidgetStyle.GetColorAndOpacityTint() * ColorAndOpacity.Get();
        const FSlateBrush& Background = IsHovered() ? Style.HoveredBackgroundBrush : Style.BackgroundBrush;
        FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), &Background, Effects,
                                   Background.GetTint(InWidgetStyle) * Tint);
        const std::optional<NumericType> Low = MinSliderValue.Get() ? MinSliderValue.Get() : MinValue.Get();
        const std::optional<NumericType> High = MaxSliderValue.Get() ? MaxSliderValue.Get() : MaxValue.Get();
        // Without a usable range there is no proportion to show, and while typing the fill would
        // lie behind the edited text.
        if (Low && High && *High > *Low && !bTyping)
        {
            const double Linear = std::clamp((static_cast<double>(GetValue()) - static_cast<double>(*Low)) /
                                                 (static_cast<double>(*High) - static_cast<double>(*Low)),
                                             0.0, 1.0);
            const double Exponent = SliderExponent.Get() > 0.0f ? SliderExponent.Get() : 1.0;
            // The inverse of the drag curve, so the fill ends under the pointer: on 0..100 with
            // exponent 2, the value 25 gives 0.25^(1/2) = 0.5, half the width.
            const double Fraction = std::pow(Linear, 1.0 / Exponent);
            const FSlateBrush& Fill = bDragging ? Style.ActiveFillBrush : IsHovered() ? Style.HoveredFillBrush : Style.InactiveFillBrush;
            const FVector2D Size = AllottedGeometry.GetLocalSize();
            FSlateDrawElement::MakeBox(OutDrawElements, LayerId + 1, AllottedGeometry.ToPaintGeometry({Size.X * Fraction, Size.Y}, {0.0, 0.0}), &Fill,
                                       Effects, Fill.GetTint(InWidgetStyle) * Tint);
        }
        // Background and fill take LayerId and LayerId + 1; the text starts at + 2 whether or not
        // a fill was drawn.
        return SCompoundWidget::OnPaint(Args, AllottedGeometry, MyCullingRect, OutDrawElements, LayerId + 2, InWidgetStyle, bParentEnabled);
    }

private:
    static constexpr double DragThreshold = 3.0;

    double Snap(double InValue) const
    {
        const double Step = static_cast<double>(Delta.Get());
        // Multiples count from zero, not from MinValue, and limits are applied afterwards. With
        // Delta 5 and MaxValue 13, dragging to 13 gives round(2.6) * 5 = 15, which Clamp then
        // lowers to 13. A Delta of 0 leaves the value as it is.
        if (Step > 0.0) InValue = std::round(InValue / Step) * Step;
        return InValue;
    }

    NumericType Clamp(double InValue) const
    {
        // An empty limit leaves that side open. The maximum is applied last, so it wins if the two
        // limits cross.
        if (const std::optional<NumericType> Low = MinValue.Get()) InValue = std::max(InValue, static_cast<double>(*Low));
        if (const std::optional<NumericType> High = MaxValue.Get()) InValue = std::min(InValue, static_cast<double>(*High));
        if constexpr (std::is_integral_v<NumericType>)
        {
            // Integers round to the nearest, halves away from zero: 2.6 becomes 3 and -2.5 becomes
            // -3. The inner clamp keeps llround within what 64 bits can hold before the value is
            // narrowed to the target type.
            return Saturate::Narrow<NumericType>(static_cast<int64_t>(std::llround(std::clamp(InValue, -9.0e18, 9.0e18))));
        }
        else
        {
            return static_cast<NumericType>(InValue);
        }
    }

    void SetInternal(double InValue, ETextCommit::Type How, bool bCommit)
    {
        // NaN would pass through the min and max in Clamp unchanged and has no integer to round
        // to.
        if (!std::isfinite(InValue)) return;
        // Two delegates may run below, and the first may release the widget.
        const std::shared_ptr<SWidget> Keep = shared_from_this();
        const NumericType NewValue = Clamp(InValue);
        // Compared before the store, which would otherwise make the two equal.
        const bool bChanged = NewValue != GetValue();
        // A bound value is only reported, and moves when a listener updates its source. Until then
        // GetValue returns the old number, so further drag moves count as changes again.
        if (!ValueAttribute.IsBound()) ValueAttribute.Set(NewValue);
        // A typed commit reports here even when the number is the same, and before
        // OnValueCommitted.
        if (bChanged || bCommit) OnValueChanged.ExecuteIfBound(NewValue);
        if (bCommit) OnValueCommitted.ExecuteIfBound(NewValue, How);
    }

    void EnterTextMode()
    {
        bTyping = true;
        // The text is a fixed copy of the current value, so a bound value that keeps changing does
        // not overwrite what the user types.
        EditableText->SetText(TAttribute<std::string>(FormatValue(GetValue())));
    }

    void TextCommitted(const std::string& Text, ETextCommit::Type How)
    {
        if (!bTyping) return;
        // Cleared before the handlers run: if one of them moves the focus and causes another
        // commit, the check above ends that call.
        bTyping = false;
        if (How == ETextCommit::OnCleared) return;
        double Parsed = 0.0;
        // The number is not snapped to Delta but does pass the limits: 300 with a MaxValue of 100
        // commits 100. Text that does not parse ends typing with the value unchanged and no
        // delegate run.
        if (LexTryParseString(Parsed, StringUtil::Trim(Text)) && std::isfinite(Parsed)) SetInternal(Parsed, How, true);
    }

    // A copy of the style passed in, so later changes to that object do not show here.
    FSpinBoxStyle Style;
    TAttribute<NumericType> ValueAttribute;
    TAttribute<std::optional<NumericType>> MinValue;
    TAttribute<std::optional<NumericType>> MaxValue;
    TAttribute<std::optional<NumericType>> MinSliderValue;
    TAttribute<std::optional<NumericType>> MaxSliderValue;
    TAttribute<NumericType> Delta;
    TAttribute<float> SliderExponent;
    TAttribute<std::optional<int32_t>> MinFractionalDigits;
    TAttribute<std::optional<int32_t>> MaxFractionalDigits;
    TAttribute<FSlateFontInfo> Font;
    FOnValueChanged OnValueChanged;
    FOnValueCommitted OnValueCommitted;
    FSimpleDelegate OnBeginSliderMovement;
    TDelegate<void(NumericType)> OnEndSliderMovement;

    std::shared_ptr<STextBlock> TextBlock;
    std::shared_ptr<SEditableText> EditableText;
    // Set from an accepted left press until release or capture loss; bDragging is set only while
    // this is, once the threshold is passed.
    bool bPressed = false;
    bool bDragging = false;
    bool bTyping = false;
    FVector2D PressPosition;
    // Running value of a drag without a range, before snapping and limits.
    double DragValue = 0.0;
};
