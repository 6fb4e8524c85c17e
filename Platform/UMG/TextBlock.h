/*
 * Declares a text widget whose public fields hold the settings, while a private pointer reaches
 * the Slate text block that shows them.
 */
#pragma once
// UTextBlock: a text (STextBlock). The Slate text follows Text at once.

#include "Slate/Styling/SlateFontInfo.h"
#include "Slate/Types/SlateColor.h"
#include "UMG/Widget.h"

class STextBlock;

class UTextBlock : public UWidget
{
    DECLARE_CLASS(UTextBlock, UWidget)

public:
    static void BindMembers(TClassBuilder<UTextBlock>& B);
    UTextBlock();

    FText Text;
    // Writing this or a style field below directly changes only the object; the Slate widget
    // follows after its setter or SynchronizeProperties runs.
    FSlateFontInfo Font;
    FSlateColor ColorAndOpacity = FLinearColor::White;
    FVector2D ShadowOffset = FVector2D(1.0, 1.0);
    // Transparent by default, so the shadow offset of (1, 1) shows nothing until a colour is set.
    FLinearColor ShadowColorAndOpacity = FLinearColor::Transparent;
    ETextJustify::Type Justification = ETextJustify::Left;
    bool AutoWrapText = false;
    float WrapTextAt = 0.0f;
    float MinDesiredWidth = 0.0f;

    FText GetText() const { return Text; }
    void SetText(FText InText);
    void SetFont(const FSlateFontInfo& InFont);
    void SetColorAndOpacity(FSlateColor InColor);
    void SetShadowOffset(FVector2D InOffset);
    void SetShadowColorAndOpacity(FLinearColor InColor);
    void SetJustification(ETextJustify::Type InJustification);
    void SetAutoWrapText(bool bInAutoWrapText);
    void SetMinDesiredWidth(float InWidth);

    void SynchronizeProperties() override;
    void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
    std::shared_ptr<SWidget> RebuildWidget() override;

private:
    // Null before RebuildWidget and after ReleaseSlateResources, so test it before use.
    std::shared_ptr<STextBlock> MyTextBlock;
};
