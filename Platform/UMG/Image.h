#pragma once
// UImage: one brush (SImage). The brush's resource is a texture or material object, or none.

#include "Slate/Styling/SlateBrush.h"
#include "UMG/Widget.h"

class SImage;

class UImage : public UWidget
{
    DECLARE_CLASS(UImage, UWidget)

public:
    static void BindMembers(TClassBuilder<UImage>& B);
    // The Slate image may outlive this object: it stops drawing the brush kept here.
    ~UImage() override;

    FSlateBrush Brush;
    FLinearColor ColorAndOpacity = FLinearColor::White;

    void SetBrush(const FSlateBrush& InBrush);
    void SetBrushResourceObject(UObject* Resource);
    void SetColorAndOpacity(FLinearColor InColor);
    void SetDesiredSizeOverride(FVector2D Size);

    void SynchronizeProperties() override;
    void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
    std::shared_ptr<SWidget> RebuildWidget() override;

private:
    std::shared_ptr<SImage> MyImage;
};
