#pragma once
// SScrollBox: children one after another along an axis, seen through a window
// that scrolls.
//
// It wants what its children want (along the axis their sum, across the
// largest) plus the bar's thickness while the bar shows; a parent box may
// give it less, and then it scrolls: the wheel moves the offset by
// GetWheelScrollAmount() units per notch, never before the start or past the
// end. The bar shows while the content does not fit (Auto), always, or
// never; it is drawn, not a child, along the far edge (right or bottom).
// Dragging its thumb scrolls with the pointer (the thumb's travel spans the
// whole scroll range); a press on the track beside the thumb scrolls one
// view towards the press. The user's scrolling (wheel, thumb, track) runs
// OnUserScrolled with the new offset; SetScrollOffset and ScrollToEnd do
// not. Children are clipped to the box. ScrollToEnd takes effect at the
// next layout, once the content's size is known.
//
//   SNew(SScrollBox).OnUserScrolled_Lambda([](float Offset) { ... }) + SScrollBox::Slot()[Content]

#include "Slate/Styling/CoreStyle.h"
#include "Slate/Widgets/SPanel.h"

using FOnUserScrolled = TDelegate<void(float)>;

class SScrollBox : public SPanel
{
public:
    class FSlot : public TSlotBase<FSlot>, public TPaddingSlotMixin<FSlot>, public TAlignmentSlotMixin<FSlot>
    {
    public:
        using TSlotBase<FSlot>::operator[];
    };

    SLATE_BEGIN_ARGS(SScrollBox)
        : _Orientation(Orient_Vertical), _ScrollBarStyle(&FCoreStyle::Get().GetWidgetStyle<FScrollBarStyle>("ScrollBar")),
          _ScrollBarVisibility(EScrollBarVisibility::Auto), _ScrollBarThickness(FVector2D(9.0, 9.0))
    {
    }
    SLATE_SLOT_ARGUMENT(FSlot, Slots)
    SLATE_ARGUMENT(EOrientation, Orientation)
    SLATE_STYLE_ARGUMENT(FScrollBarStyle, ScrollBarStyle)
    SLATE_ARGUMENT(EScrollBarVisibility, ScrollBarVisibility)
    SLATE_ARGUMENT(FVector2D, ScrollBarThickness)
    SLATE_EVENT(FOnUserScrolled, OnUserScrolled)
    SLATE_END_ARGS()

    static FSlot Slot() { return FSlot(); }
    static float GetWheelScrollAmount() { return 32.0f; }

    SScrollBox();
    void Construct(const FArguments& InArgs);
    FChildren* GetChildren() const override { return &Children; }

    FSlot& AddSlot() { return Children.Add(std::make_unique<FSlot>()); }
    int32_t RemoveSlot(const std::shared_ptr<SWidget>& Widget) { return Children.Remove(Widget); }
    void ClearChildren() { Children.Empty(); }
    int32_t NumSlots() const { return Children.Num(); }

    float GetScrollOffset() const { return static_cast<float>(ScrollOffset); }
    // Clamped to the content at the next layout.
    void SetScrollOffset(float NewOffset);
    float GetScrollOffsetOfEnd() const;
    void ScrollToStart() { SetScrollOffset(0.0f); }
    void ScrollToEnd() { bScrollToEndPending = true; }
    // The part of the content in view (1 when it all fits).
    float GetViewFraction() const;
    bool IsScrollBarVisible() const;
    void SetScrollBarVisibility(EScrollBarVisibility InVisibility) { BarVisibility = InVisibility; }
    void SetScrollBarThickness(const FVector2D& InThickness) { BarThickness = InThickness; }
    void SetOrientation(EOrientation InOrientation) { Orientation = InOrientation; }

    // The thumb is being dragged.
    bool IsScrollBarDragged() const { return bDraggingThumb; }

    FReply OnMouseWheel(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
    FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
    FReply OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
    FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
    void OnMouseCaptureLost() override;

protected:
    FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
    void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
    int32_t OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                    FSlateWindowElementList& OutDrawElements, int32_t LayerId, const FWidgetStyle& InWidgetStyle,
                    bool bParentEnabled) const override;

private:
    // Where the thumb lies along the track, in local units.
    struct FThumb
    {
        double Start = 0.0;
        double Length = 0.0;
    };

    FVector2D ContentDesiredSize() const;
    double Thickness() const { return Orientation == Orient_Vertical ? BarThickness.X : BarThickness.Y; }
    double Along(const FVector2D& V) const { return Orientation == Orient_Vertical ? V.Y : V.X; }
    double Across(const FVector2D& V) const { return Orientation == Orient_Vertical ? V.X : V.Y; }
    FThumb ThumbIn(double TrackLength) const;
    // Moves to Offset (clamped); runs OnUserScrolled and returns true when it moved.
    bool UserScrollTo(double Offset);

    mutable TPanelChildren<FSlot> Children;
    EOrientation Orientation = Orient_Vertical;
    FScrollBarStyle BarStyle;
    EScrollBarVisibility BarVisibility = EScrollBarVisibility::Auto;
    FVector2D BarThickness = FVector2D(9.0, 9.0);
    FOnUserScrolled OnUserScrolled;

    mutable double ScrollOffset = 0.0;
    mutable bool bScrollToEndPending = false;
    // From the last layout: the content's and the view's length along the axis.
    mutable double ContentLength = 0.0;
    mutable double ViewLength = 0.0;
    bool bDraggingThumb = false;
    // Along the track: from the thumb's start to where it was grabbed.
    double ThumbGrabOffset = 0.0;
};
