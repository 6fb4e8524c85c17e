#include "Slate/Widgets/SImage.h"

void SImage::Construct(const FArguments& InArgs)
{
    Image = InArgs._Image;
    ColorAndOpacity = InArgs._ColorAndOpacity;
    DesiredSizeOverride = InArgs._DesiredSizeOverride;
    MouseButtonDownHandler = InArgs._OnMouseButtonDown;
}

FReply SImage::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
    if (MouseButtonDownHandler.IsBound()) return MouseButtonDownHandler.Execute(MyGeometry, MouseEvent);
    return FReply::Unhandled();
}

FVector2D SImage::ComputeDesiredSize(float) const
{
    if (const std::optional<FVector2D> Override = DesiredSizeOverride.Get()) return *Override;
    const FSlateBrush* Brush = Image.Get();
    return Brush ? Brush->ImageSize : FVector2D::ZeroVector;
}

int32_t SImage::OnPaint(const FPaintArgs&, const FGeometry& AllottedGeometry, const FSlateRect&, FSlateWindowElementList& OutDrawElements,
                        int32_t LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
    if (const FSlateBrush* Brush = Image.Get())
    {
        const FLinearColor Tint = Brush->GetTint(InWidgetStyle) * ColorAndOpacity.Get().GetColor(InWidgetStyle) * InWidgetStyle.GetColorAndOpacityTint();
        FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), Brush,
                                   ShouldBeEnabled(bParentEnabled) ? ESlateDrawEffect::None : ESlateDrawEffect::DisabledEffect, Tint);
    }
    return LayerId;
}
