#pragma once
// SWrapBox: children left to right, starting a new line when the next would
// pass the wrap width: PreferredSize, or with UseAllottedSize the width the
// box was given in the last layout. InnerSlotPadding separates items (X)
// and lines (Y). Each item is aligned in its cell (its size, the line's height).

#include "Slate/Widgets/SPanel.h"

class SWrapBox : public SPanel
{
public:
    class FSlot : public TSlotBase<FSlot>, public TPaddingSlotMixin<FSlot>, public TAlignmentSlotMixin<FSlot>
    {
    public:
        using TSlotBase<FSlot>::operator[];
        FSlot() : TAlignmentSlotMixin<FSlot>(HAlign_Left, VAlign_Top) {}
        FSlot& ForceNewLine(bool bInForce = true)
        {
            bForceNewLine = bInForce;
            return *this;
        }
        bool GetForceNewLine() const { return bForceNewLine; }

    private:
        bool bForceNewLine = false;
    };

    SLATE_BEGIN_ARGS(SWrapBox) : _PreferredSize(100.0f), _InnerSlotPadding(FVector2D::ZeroVector), _UseAllottedSize(false) {}
    SLATE_SLOT_ARGUMENT(FSlot, Slots)
    SLATE_ATTRIBUTE(float, PreferredSize)
    SLATE_ARGUMENT(FVector2D, InnerSlotPadding)
    SLATE_ARGUMENT(bool, UseAllottedSize)
    SLATE_END_ARGS()

    static FSlot Slot() { return FSlot(); }

    SWrapBox();
    void Construct(const FArguments& InArgs);
    FChildren* GetChildren() const override { return &Children; }
    FSlot& AddSlot() { return Children.Add(std::make_unique<FSlot>()); }
    int32_t RemoveSlot(const std::shared_ptr<SWidget>& Widget) { return Children.Remove(Widget); }
    void ClearChildren() { Children.Empty(); }
    void SetInnerSlotPadding(const FVector2D& InPadding) { InnerSlotPadding = InPadding; }
    void SetUseAllottedSize(bool bInUse) { bUseAllottedSize = bInUse; }
    void SetWrapSize(const TAttribute<float>& InSize) { PreferredSize = InSize; }

protected:
    FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
    void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;

private:
    struct FPlaced
    {
        int32_t Index;
        FVector2D Position;
        FVector2D CellSize;
        int32_t Line;
    };
    // Places every shown child for a wrap width; returns the size used.
    FVector2D Place(double WrapWidth, std::vector<FPlaced>& Out, std::vector<double>& LineHeights) const;
    double WrapWidth() const;

    mutable TPanelChildren<FSlot> Children;
    TAttribute<float> PreferredSize = 100.0f;
    FVector2D InnerSlotPadding;
    bool bUseAllottedSize = false;
    mutable double LastAllottedWidth = 0.0;
};
