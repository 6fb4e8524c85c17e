/*
 * Turns a pointer position or an arrow key into a value between the two limits and draws the thumb
 * where that value lies. A press starts a drag, later moves go through ValueAt to a snapped value,
 * and CommitValue stores it, or leaves a bound value to its source, before telling the listener.
 * bDragging ties press, move, release and capture loss together. ValueAt and OnPaint rely on the
 * same geometry, with the thumb's centre travelling from half a thumb inside one end to half a
 * thumb inside the other, so they must change together.
 */
#include "Slate/Widgets/SSlider.h"

#include <algorithm>
#include <cmath>

void SSlider::Construct(const FArguments& InArgs)
{
    Style = InArgs._Style ? *InArgs._Style : FSliderStyle::GetDefault();
    ValueAttribute = InArgs._Value;
    SetMinAndMaxValues(InArgs._MinValue, InArgs._MaxValue);
    StepSize = InArgs._StepSize;
    Orientation = InArgs._Orientation;
    LockedAttribute = InArgs._Locked;
    bIsFocusable = InArgs._IsFocusable;
    OnValueChanged = InArgs._OnValueChanged;
    OnMouseCaptureBegin = InArgs._OnMouseCaptureBegin;
    OnMouseCaptureEnd = InArgs._OnMouseCaptureEnd;
}

void SSlider::SetMinAndMaxValues(float InMin, float InMax)
{
    // NaN or infinite limits leave both old ones in place. Swapped limits are put in order,
    // because the std::clamp calls need MinValue <= MaxValue.
    if (!std::isfinite(InMin) || !std::isfinite(InMax)) return;
    MinValue = std::min(InMin, InMax);
    MaxValue = std::max(InMin, InMax);
}

float SSlider::GetNormalizedValue() const
{
    // Equal limits would divide by zero below. A bound source may give a value outside the limits,
    // which is pinned to 0 or 1.
    if (MaxValue <= MinValue) return 0.0f;
    return std::clamp((GetValue() - MinValue) / (MaxValue - MinValue), 0.0f, 1.0f);
}

FVector2D SSlider::ComputeDesiredSize(float) const
{
    const FVector2D Thumb = Style.NormalThumbImage.ImageSize;
    // Two thumbs of length leave one thumb of travel: a 10 by 16 thumb on a bar 4 thick asks for
    // 20 by 16 when horizontal.
    const double Thickness = std::max<double>(Style.BarThickness, Orientation == Orient_Horizontal ? Thumb.Y : Thumb.X);
    return Orientation == Orient_Horizontal ? FVector2D(Thumb.X * 2.0, Thickness) : FVector2D(Thickness, Thumb.Y * 2.0);
}

float SSlider::ValueAt(const FGeometry& MyGeometry, const FVector2D& ScreenPosition) const
{
    const FVector2D Local = MyGeometry.AbsoluteToLocal(ScreenPosition);
    const FVector2D Size = MyGeometry.GetLocalSize();
    const FVector2D Thumb = Style.NormalThumbImage.ImageSize;
    double Fraction = 0.0;
    if (Orientation == Orient_Horizontal)
    {
        const double Track = Size.X - Thumb.X;
        // With a width of 110 and a thumb of 10 the track is 100, so a pointer at 30 gives (30 -
        // 5) / 100 = 0.25.
        Fraction = Track > 0.0 ? (Local.X - Thumb.X * 0.5) / Track : 0.0;
    }
    else
    {
        const double Track = Size.Y - Thumb.Y;
        // Local Y grows downwards, so the fraction is turned round to put the maximum at the top.
        Fraction = Track > 0.0 ? 1.0 - (Local.Y - Thumb.Y * 0.5) / Track : 0.0;
    }
    Fraction = std::clamp(Fraction, 0.0, 1.0);
    double Value = MinValue + Fraction * (MaxValue - MinValue);
    const float Step = StepSize.Get();
    // Steps count from MinValue. For 0..1 with step 0.625, a pointer at the far end gives
    // round(1.6) * 0.625 = 1.25, which the clamp below brings back to 1.
    if (Step > 0.0f && std::isfinite(Step)) Value = MinValue + std::round((Value - MinValue) / Step) * Step;
    return static_cast<float>(std::clamp<double>(Value, MinValue, MaxValue));
}

void SSlider::CommitValue(float NewValue)
{
    if (!std::isfinite(NewValue)) return;
    // The handler may drop the last outside reference to this widget; this one keeps it alive
    // until the call returns.
    const std::shared_ptr<SWidget> Keep = shared_from_this();
    // Stored before the delegate runs, so a handler calling GetValue sees the new value. Setting a
    // bound attribute would cut it off from its source.
    if (!ValueAttribute.IsBound()) ValueAttribute.Set(NewValue);
    OnValueChanged.ExecuteIfBound(NewValue);
}

FReply SSlider::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
    if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || LockedAttribute.Get()) return FReply::Unhandled();
    bDragging = true;
    OnMouseCaptureBegin.ExecuteIfBound();
    CommitValue(ValueAt(MyGeometry, MouseEvent.GetScreenSpacePosition()));
    return FReply::Handled().CaptureMouse(shared_from_this());
}

FReply SSlider::OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
    if (!bDragging) return FReply::Unhandled();
    const float NewValue = ValueAt(MyGeometry, MouseEvent.GetScreenSpacePosition());
    // CommitValue reports without comparing, so moves within one step are filtered out here.
    if (NewValue != GetValue()) CommitValue(NewValue);
    return FReply::Handled();
}

FReply SSlider::OnMouseButtonUp(const FGeometry&, const FPointerEvent& MouseEvent)
{
    if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !bDragging) return FReply::Unhandled();
    // Cleared before the delegate and the release, so a capture loss that follows finds no drag
    // and does not report the end again.
    bDragging = false;
    OnMouseCaptureEnd.ExecuteIfBound();
    return FReply::Handled().ReleaseMouseCapture();
}

void SSlider::OnMouseCaptureLost()
{
    if (!bDragging) return;
    bDragging = false;
    OnMouseCaptureEnd.ExecuteIfBound();
}

FReply SSlider::OnKeyDown(const FGeometry&, const FKeyEvent& InKeyEvent)
{
    const FKey& Key = InKeyEvent.GetKey();
    const bool bUp = Key == EKeys::Right || Key == EKeys::Up;
    const bool bDown = Key == EKeys::Left || Key == EKeys::Down;
    if ((!bUp && !bDown) || LockedAttribute.Get()) return FReply::Unhandled();
    // Without a positive step a key moves by a hundredth of the range, 2 for 0..200. The result is
    // clamped but not snapped to the step grid.
    const float Step = StepSize.Get() > 0.0f ? StepSize.Get() : (MaxValue - MinValue) * 0.01f;
    CommitValue(std::clamp(GetValue() + (bUp ? Step : -Step), MinValue, MaxValue));
    return FReply::Handled();
}

int32_t SSlider::OnPaint(const FPaintArgs&, const FGeometry& AllottedGeometry, const FSlateRect&, FSlateWindowElementList& OutDrawElements,
                         int32_t LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
    const bool bEnabled = ShouldBeEnabled(bParentEnabled);
    const FVector2D Size = AllottedGeometry.GetLocalSize();
    const FVector2D Thumb = Style.NormalThumbImage.ImageSize;
    const float Fraction = GetNormalizedValue();
    const FLinearColor Tint = InWidgetStyle.GetColorAndOpacityTint();
    const FSlateBrush& Bar = !bEnabled ? Style.DisabledBarImage : IsHovered() ? Style.HoveredBarImage : Style.NormalBarImage;
    const FSlateBrush& ThumbBrush = !bEnabled ? Style.DisabledThumbImage : IsHovered() ? Style.HoveredThumbImage : Style.NormalThumbImage;
    FVector2D BarOffset, BarSize, ThumbOffset;
    if (Orientation == Orient_Horizontal)
    {
        BarOffset = FVector2D(Thumb.X * 0.5, (Size.Y - Style.BarThickness) * 0.5);
        BarSize = FVector2D(std::max(0.0, Size.X - Thumb.X), Style.BarThickness);
        ThumbOffset = FVector2D((Size.X - Thumb.X) * Fraction, (Size.Y - Thumb.Y) * 0.5);
    }
    else
    {
        BarOffset = FVector2D((Size.X - Style.BarThickness) * 0.5, Thumb.Y * 0.5);
        BarSize = FVector2D(Style.BarThickness, std::max(0.0, Size.Y - Thumb.Y));
        // Mirrors the inversion in ValueAt: fraction 1 puts the thumb at offset 0, the top.
        ThumbOffset = FVector2D((Size.X - Thumb.X) * 0.5, (Size.Y - Thumb.Y) * (1.0f - Fraction));
    }
    const ESlateDrawEffect::Type Effects = bEnabled ? ESlateDrawEffect::None : ESlateDrawEffect::DisabledEffect;
    FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(BarSize, BarOffset), &Bar, Effects,
                               Bar.GetTint(InWidgetStyle) * Tint);
    // One layer above the bar, so the thumb covers it; that layer is also the highest used and is
    // returned.
    FSlateDrawElement::MakeBox(OutDrawElements, LayerId + 1, AllottedGeometry.ToPaintGeometry(Thumb, ThumbOffset), &ThumbBrush, Effects,
                               ThumbBrush.GetTint(InWidgetStyle) * Tint);
    return LayerId + 1;
}
