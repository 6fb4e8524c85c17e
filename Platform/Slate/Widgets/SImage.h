#pragma once
// SImage: one brush, at the brush's image size unless DesiredSizeOverride says otherwise.

#include "Slate/Widgets/SBorder.h"
#include "Slate/Widgets/SLeafWidget.h"

#include <optional>

class SImage : public SLeafWidget
{
public:
    SLATE_BEGIN_ARGS(SImage) : _Image(FCoreStyle::Get().GetBrush("Default")), _ColorAndOpacity(FLinearColor::White) {}
    SLATE_ATTRIBUTE(const FSlateBrush*, Image)
    SLATE_ATTRIBUTE(FSlateColor, ColorAndOpacity)
    SLATE_ATTRIBUTE(std::optional<FVector2D>, DesiredSizeOverride)
    SLATE_EVENT(FPointerEventHandler, OnMouseButtonDown)
    SLATE_END_ARGS()

    void Construct(const FArguments& InArgs);

    void SetImage(const TAttribute<const FSlateBrush*>& InImage) { Image = InImage; }
    const FSlateBrush* GetImage() const { return Image.Get(); }
    void SetColorAndOpacity(const TAttribute<FSlateColor>& InColor) { ColorAndOpacity = InColor; }
    void SetDesiredSizeOverride(const TAttribute<std::optional<FVector2D>>& InSize) { DesiredSizeOverride = InSize; }

    FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;

protected:
    FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
    int32_t OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                    FSlateWindowElementList& OutDrawElements, int32_t LayerId, const FWidgetStyle& InWidgetStyle,
                    bool bParentEnabled) const override;

private:
    TAttribute<const FSlateBrush*> Image;
    TAttribute<FSlateColor> ColorAndOpacity;
    TAttribute<std::optional<FVector2D>> DesiredSizeOverride;
    FPointerEventHandler MouseButtonDownHandler;
};
