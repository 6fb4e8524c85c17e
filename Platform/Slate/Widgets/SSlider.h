#pragma once
// SSlider: a value between MinValue and MaxValue set by dragging a thumb along a bar.
//
// Pressing on the bar moves the value to that point and captures the mouse;
// moving while pressed follows the pointer. Values snap to StepSize steps
// from MinValue. OnValueChanged hears every change; a value given as a
// value also changes itself, a bound one follows its source (so a running
// animation moves the thumb).

#include "Slate/Styling/CoreStyle.h"
#include "Slate/Widgets/SLeafWidget.h"

using FOnFloatValueChanged = TDelegate<void(float)>;

class SSlider : public SLeafWidget
{
public:
    SLATE_BEGIN_ARGS(SSlider)
        : _Style(&FCoreStyle::Get().GetWidgetStyle<FSliderStyle>("Slider")), _Value(0.0f), _MinValue(0.0f), _MaxValue(1.0f), _StepSize(0.01f),
          _Orientation(Orient_Horizontal), _Locked(false), _IsFocusable(true)
    {
    }
    SLATE_STYLE_ARGUMENT(FSliderStyle, Style)
    SLATE_ATTRIBUTE(float, Value)
    SLATE_ARGUMENT(float, MinValue)
    SLATE_ARGUMENT(float, MaxValue)
    SLATE_ATTRIBUTE(float, StepSize)
    SLATE_ARGUMENT(EOrientation, Orientation)
    SLATE_ATTRIBUTE(bool, Locked)
    SLATE_ARGUMENT(bool, IsFocusable)
    SLATE_EVENT(FOnFloatValueChanged, OnValueChanged)
    SLATE_EVENT(FSimpleDelegate, OnMouseCaptureBegin)
    SLATE_EVENT(FSimpleDelegate, OnMouseCaptureEnd)
    SLATE_END_ARGS()

    void Construct(const FArguments& InArgs);

    float GetValue() const { return ValueAttribute.Get(); }
    void SetValue(const TAttribute<float>& InValue) { ValueAttribute = InValue; }
    void SetMinAndMaxValues(float InMin, float InMax);
    float GetMinValue() const { return MinValue; }
    float GetMaxValue() const { return MaxValue; }
    void SetStepSize(const TAttribute<float>& InStep) { StepSize = InStep; }
    // Where the value lies between min and max (0..1).
    float GetNormalizedValue() const;

    bool SupportsKeyboardFocus() const override { return bIsFocusable; }
    FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
    FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
    FReply OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
    void OnMouseCaptureLost() override;
    FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override;

protected:
    FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
    int32_t OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                    FSlateWindowElementList& OutDrawElements, int32_t LayerId, const FWidgetStyle& InWidgetStyle,
                    bool bParentEnabled) const override;

private:
    void CommitValue(float NewValue);
    float ValueAt(const FGeometry& MyGeometry, const FVector2D& ScreenPosition) const;

    FSliderStyle Style;
    TAttribute<float> ValueAttribute;
    float MinValue = 0.0f;
    float MaxValue = 1.0f;
    TAttribute<float> StepSize;
    EOrientation Orientation = Orient_Horizontal;
    TAttribute<bool> LockedAttribute;
    bool bIsFocusable = true;
    bool bDragging = false;
    FOnFloatValueChanged OnValueChanged;
    FSimpleDelegate OnMouseCaptureBegin;
    FSimpleDelegate OnMouseCaptureEnd;
};
