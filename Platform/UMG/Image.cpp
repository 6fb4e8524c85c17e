#include "UMG/Image.h"

#include "Slate/Widgets/SImage.h"

IMPLEMENT_CLASS(UImage, "/Script/UMG", CLASS_None)

void UImage::BindMembers(TClassBuilder<UImage>& B)
{
    B.Property<&UImage::ColorAndOpacity>("ColorAndOpacity", CPF_Edit | CPF_BlueprintVisible);
    B.Function("SetColorAndOpacity", &UImage::SetColorAndOpacity, {"InColorAndOpacity"});
    B.Function("SetBrushResourceObject", &UImage::SetBrushResourceObject, {"ResourceObject"});
    B.Function("SetDesiredSizeOverride", &UImage::SetDesiredSizeOverride, {"DesiredSize"});
}

UImage::~UImage()
{
    if (MyImage) MyImage->SetImage(nullptr);
}

std::shared_ptr<SWidget> UImage::RebuildWidget()
{
    MyImage = SNew(SImage).Image(&Brush);
    return MyImage;
}

void UImage::SynchronizeProperties()
{
    UWidget::SynchronizeProperties();
    if (!MyImage) return;
    MyImage->SetImage(&Brush);
    MyImage->SetColorAndOpacity(FSlateColor(ColorAndOpacity));
}

void UImage::ReleaseSlateResources(bool bReleaseChildren)
{
    UWidget::ReleaseSlateResources(bReleaseChildren);
    MyImage.reset();
}

void UImage::SetBrush(const FSlateBrush& InBrush)
{
    Brush = InBrush;
}

void UImage::SetBrushResourceObject(UObject* Resource)
{
    Brush.SetResourceObject(Resource);
}

void UImage::SetColorAndOpacity(FLinearColor InColor)
{
    ColorAndOpacity = InColor;
    if (MyImage) MyImage->SetColorAndOpacity(FSlateColor(ColorAndOpacity));
}

void UImage::SetDesiredSizeOverride(FVector2D Size)
{
    if (Size.ContainsNaN()) return;
    if (MyImage) MyImage->SetDesiredSizeOverride(std::optional<FVector2D>(Size));
    Brush.ImageSize = Size;
}
