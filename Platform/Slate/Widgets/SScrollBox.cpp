#include "Slate/Widgets/SScrollBox.h"

#include "Slate/Layout/LayoutUtils.h"

#include <algorithm>
#include <cmath>

SScrollBox::SScrollBox() : Children(this) {}

void SScrollBox::Construct(const FArguments& InArgs)
{
    for (std::unique_ptr<FSlot>& Slot : InArgs._Slots) Children.Add(std::move(Slot));
    InArgs._Slots.clear();
    Orientation = InArgs._Orientation;
    BarStyle = InArgs._ScrollBarStyle ? *InArgs._ScrollBarStyle : FScrollBarStyle::GetDefault();
    BarVisibility = InArgs._ScrollBarVisibility;
    BarThickness = InArgs._ScrollBarThickness;
    OnUserScrolled = InArgs._OnUserScrolled;
    SetClipping(EWidgetClipping::ClipToBounds);
}

void SScrollBox::SetScrollOffset(float NewOffset)
{
    if (std::isfinite(NewOffset)) ScrollOffset = std::max(0.0f, NewOffset);
    bScrollToEndPending = false;
}

float SScrollBox::GetScrollOffsetOfEnd() const
{
    return static_cast<float>(std::max(0.0, ContentLength - ViewLength));
}

float SScrollBox::GetViewFraction() const
{
    return ContentLength <= 0.0 ? 1.0f : static_cast<float>(std::clamp(ViewLength / ContentLength, 0.0, 1.0));
}

bool SScrollBox::IsScrollBarVisible() const
{
    switch (BarVisibility)
    {
    case EScrollBarVisibility::AlwaysVisible: return true;
    case EScrollBarVisibility::Hidden: return false;
    default: return ContentLength > ViewLength + 0.001;
    }
}

FVector2D SScrollBox::ContentDesiredSize() const
{
    double Along = 0.0, Across = 0.0;
    for (int32_t I = 0; I < Children.Num(); ++I)
    {
        const std::shared_ptr<SWidget>& Child = Children[I].GetWidget();
        if (Child->GetVisibility() == EVisibility::Collapsed) continue;
        const FVector2D Size = Child->GetDesiredSize() + Children[I].GetPadding().GetDesiredSize();
        if (Orientation == Orient_Vertical)
        {
            Along += Size.Y;
            Across = std::max(Across, Size.X);
        }
        else
        {
            Along += Size.X;
            Across = std::max(Across, Size.Y);
        }
    }
    return Orientation == Orient_Vertical ? FVector2D(Across, Along) : FVector2D(Along, Across);
}

FVector2D SScrollBox::ComputeDesiredSize(float) const
{
    FVector2D Size = ContentDesiredSize();
    if (IsScrollBarVisible())
    {
        if (Orientation == Orient_Vertical) Size.X += Thickness();
        else Size.Y += Thickness();
    }
    return Size;
}

void SScrollBox::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
    const FVector2D Allotted = AllottedGeometry.GetLocalSize();
    const FVector2D Content = ContentDesiredSize();
    const bool bVertical = Orientation == Orient_Vertical;
    ContentLength = bVertical ? Content.Y : Content.X;
    ViewLength = bVertical ? Allotted.Y : Allotted.X;
    if (bScrollToEndPending)
    {
        ScrollOffset = GetScrollOffsetOfEnd();
        bScrollToEndPending = false;
    }
    ScrollOffset = std::clamp(ScrollOffset, 0.0, static_cast<double>(GetScrollOffsetOfEnd()));

    const double Bar = IsScrollBarVisible() ? Thickness() : 0.0;
    const double AcrossSpace = std::max(0.0, (bVertical ? Allotted.X : Allotted.Y) - Bar);
    double Position = -ScrollOffset;
    for (int32_t I = 0; I < Children.Num(); ++I)
    {
        const FSlot& Slot = Children[I];
        const std::shared_ptr<SWidget>& Child = Slot.GetWidget();
        const EVisibility ChildVisibility = Child->GetVisibility();
        if (ChildVisibility == EVisibility::Collapsed) continue;
        const FMargin Padding = Slot.GetPadding();
        const FVector2D Desired = Child->GetDesiredSize();
        FVector2D Offset, Size;
        if (bVertical)
        {
            const FAlignmentArrangeResult X = AlignChild(AlignAlong(Slot.GetHorizontalAlignment()), AcrossSpace,
                                                         Desired.X, Padding.Left, Padding.Right);
            Offset = FVector2D(X.Offset, Position + Padding.Top);
            Size = FVector2D(X.Size, Desired.Y);
            Position += Padding.Top + Desired.Y + Padding.Bottom;
        }
        else
        {
            const FAlignmentArrangeResult Y = AlignChild(AlignAlong(Slot.GetVerticalAlignment()), AcrossSpace,
                                                         Desired.Y, Padding.Top, Padding.Bottom);
            Offset = FVector2D(Position + Padding.Left, Y.Offset);
            Size = FVector2D(Desired.X, Y.Size);
            Position += Padding.Left + Desired.X + Padding.Right;
        }
        ArrangedChildren.AddWidget(ChildVisibility, {Child, AllottedGeometry.MakeChild(Offset, Size)});
    }
}

int32_t SScrollBox::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                            FSlateWindowElementList& OutDrawElements, int32_t LayerId, const FWidgetStyle& InWidgetStyle,
                            bool bParentEnabled) const
{
    int32_t MaxLayer = SPanel::OnPaint(Args, AllottedGeometry, MyCullingRect, OutDrawElements, LayerId, InWidgetStyle, bParentEnabled);
    if (!IsScrollBarVisible()) return MaxLayer;
    const FVector2D Size = AllottedGeometry.GetLocalSize();
    const bool bVertical = Orientation == Orient_Vertical;
    const FThumb Thumb = ThumbIn(Along(Size));
    const FVector2D ThumbOffset = bVertical ? FVector2D(Size.X - Thickness(), Thumb.Start) : FVector2D(Thumb.Start, Size.Y - Thickness());
    const FVector2D ThumbSize = bVertical ? FVector2D(Thickness(), Thumb.Length) : FVector2D(Thumb.Length, Thickness());
    const FSlateBrush& Brush = bDraggingThumb ? BarStyle.DraggedThumbImage : BarStyle.NormalThumbImage;
    const FLinearColor Tint = InWidgetStyle.GetColorAndOpacityTint();
    FSlateDrawElement::MakeBox(OutDrawElements, MaxLayer + 1, AllottedGeometry.ToPaintGeometry(ThumbSize, ThumbOffset), &Brush,
                               ESlateDrawEffect::None, Brush.GetTint(InWidgetStyle) * Tint);
    return MaxLayer + 1;
}

SScrollBox::FThumb SScrollBox::ThumbIn(double TrackLength) const
{
    FThumb Thumb;
    Thumb.Length = TrackLength * GetViewFraction();
    const double End = GetScrollOffsetOfEnd();
    Thumb.Start = End > 0.0 ? (TrackLength - Thumb.Length) * (ScrollOffset / End) : 0.0;
    return Thumb;
}

bool SScrollBox::UserScrollTo(double Offset)
{
    const double Before = ScrollOffset;
    ScrollOffset = std::clamp(Offset, 0.0, static_cast<double>(GetScrollOffsetOfEnd()));
    bScrollToEndPending = false;
    if (ScrollOffset == Before) return false;
    OnUserScrolled.ExecuteIfBound(static_cast<float>(ScrollOffset));
    return true;
}

FReply SScrollBox::OnMouseWheel(const FGeometry&, const FPointerEvent& MouseEvent)
{
    return UserScrollTo(ScrollOffset - MouseEvent.GetWheelDelta() * GetWheelScrollAmount()) ? FReply::Handled() : FReply::Unhandled();
}

FReply SScrollBox::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
    if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !IsScrollBarVisible()) return FReply::Unhandled();
    const FVector2D Local = MyGeometry.AbsoluteToLocal(MouseEvent.GetScreenSpacePosition());
    const FVector2D Size = MyGeometry.GetLocalSize();
    if (Across(Local) < Across(Size) - Thickness()) return FReply::Unhandled();
    const double Pointer = Along(Local);
    const FThumb Thumb = ThumbIn(Along(Size));
    if (Pointer < Thumb.Start) UserScrollTo(ScrollOffset - ViewLength);
    else if (Pointer > Thumb.Start + Thumb.Length) UserScrollTo(ScrollOffset + ViewLength);
    else
    {
        bDraggingThumb = true;
        ThumbGrabOffset = Pointer - Thumb.Start;
        return FReply::Handled().CaptureMouse(shared_from_this());
    }
    return FReply::Handled();
}

FReply SScrollBox::OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
    if (!bDraggingThumb) return FReply::Unhandled();
    const double Track = Along(MyGeometry.GetLocalSize());
    const double Travel = Track - ThumbIn(Track).Length;
    if (Travel > 0.0)
    {
        const double ThumbStart = Along(MyGeometry.AbsoluteToLocal(MouseEvent.GetScreenSpacePosition())) - ThumbGrabOffset;
        UserScrollTo(ThumbStart / Travel * GetScrollOffsetOfEnd());
    }
    return FReply::Handled();
}

FReply SScrollBox::OnMouseButtonUp(const FGeometry&, const FPointerEvent& MouseEvent)
{
    if (!bDraggingThumb || MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton) return FReply::Unhandled();
    bDraggingThumb = false;
    return FReply::Handled().ReleaseMouseCapture();
}

void SScrollBox::OnMouseCaptureLost()
{
    bDraggingThumb = false;
}
