#pragma once
// SBorder: a brush behind one child.
//
// The brush is drawn over the whole border, tinted by its own tint, the
// BorderBackgroundColor, the border's ColorAndOpacity and the parents'
// tint; the content is tinted by ColorAndOpacity and takes ForegroundColor
// when one is given. Default padding 2, default brush the core "Border".

#include "Slate/Styling/CoreStyle.h"
#include "Slate/Widgets/SCompoundWidget.h"

using FPointerEventHandler = TDelegate<FReply(const FGeometry&, const FPointerEvent&)>;

class SBorder : public SCompoundWidget
{
public:
    SLATE_BEGIN_ARGS(SBorder)
        : _HAlign(HAlign_Fill), _VAlign(VAlign_Fill), _Padding(FMargin(2.0f)), _BorderImage(FCoreStyle::Get().GetBrush("Border")),
          _BorderBackgroundColor(FLinearColor::White), _ColorAndOpacity(FLinearColor::White), _ForegroundColor(FSlateColor::UseForeground()),
          _ShowEffectWhenDisabled(true)
    {
    }
    SLATE_ARGUMENT(EHorizontalAlignment, HAlign)
    SLATE_ARGUMENT(EVerticalAlignment, VAlign)
    SLATE_ATTRIBUTE(FMargin, Padding)
    SLATE_ATTRIBUTE(const FSlateBrush*, BorderImage)
    SLATE_ATTRIBUTE(FSlateColor, BorderBackgroundColor)
    SLATE_ATTRIBUTE(FLinearColor, ColorAndOpacity)
    SLATE_ATTRIBUTE(FSlateColor, ForegroundColor)
    SLATE_ARGUMENT(bool, ShowEffectWhenDisabled)
    SLATE_EVENT(FPointerEventHandler, OnMouseButtonDown)
    SLATE_DEFAULT_SLOT(FArguments, Content)
    SLATE_END_ARGS()

    void Construct(const FArguments& InArgs);

    void SetContent(std::shared_ptr<SWidget> InContent) { ChildSlot.AttachWidget(std::move(InContent)); }
    const std::shared_ptr<SWidget>& GetContent() const { return ChildSlot.GetWidget(); }
    void ClearContent() { ChildSlot.DetachWidget(); }
    void SetBorderImage(const TAttribute<const FSlateBrush*>& InBrush) { BorderImage = InBrush; }
    const FSlateBrush* GetBorderImage() const { return BorderImage.Get(); }
    void SetBorderBackgroundColor(const TAttribute<FSlateColor>& InColor) { BorderBackgroundColor = InColor; }
    FSlateColor GetBorderBackgroundColor() const { return BorderBackgroundColor.Get(); }
    void SetPadding(const TAttribute<FMargin>& InPadding) { ChildSlot.SetPadding(InPadding); }
    void SetHAlign(EHorizontalAlignment H) { ChildSlot.SetHorizontalAlignment(H); }
    void SetVAlign(EVerticalAlignment V) { ChildSlot.SetVerticalAlignment(V); }

    FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;

protected:
    int32_t OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                    FSlateWindowElementList& OutDrawElements, int32_t LayerId, const FWidgetStyle& InWidgetStyle,
                    bool bParentEnabled) const override;
    // The brush's tint after every rule, for subclasses that draw their own brush.
    FLinearColor GetBrushTint(const FSlateBrush& Brush, const FWidgetStyle& InWidgetStyle) const;

    TAttribute<const FSlateBrush*> BorderImage;
    TAttribute<FSlateColor> BorderBackgroundColor = FSlateColor(FLinearColor::White);
    bool bShowDisabledEffect = true;
    FPointerEventHandler MouseButtonDownHandler;
};
