/*
 * Keeps a text widget's settings on the object and mirrors them onto an STextBlock while one
 * exists. The style setters store the value first and forward it only if the Slate widget is
 * there; SynchronizeProperties pushes the stored values when the widget is made, so earlier calls
 * are not lost. The text goes the other way: the Slate widget reads it through a lambda.
 */
#include "UMG/TextBlock.h"

#include "Object/WeakObjectPtr.h"
#include "Slate/Styling/CoreStyle.h"
#include "Slate/Widgets/STextBlock.h"

IMPLEMENT_CLASS(UTextBlock, "/Script/UMG", CLASS_None)

void UTextBlock::BindMembers(TClassBuilder<UTextBlock>& B)
{
    B.Property<&UTextBlock::Text>("Text", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UTextBlock::ShadowOffset>("ShadowOffset", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UTextBlock::ShadowColorAndOpacity>("ShadowColorAndOpacity", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UTextBlock::AutoWrapText>("AutoWrapText", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UTextBlock::WrapTextAt>("WrapTextAt", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UTextBlock::MinDesiredWidth>("MinDesiredWidth", CPF_Edit | CPF_BlueprintVisible);
    B.Function("GetText", &UTextBlock::GetText, {}, FUNC_BlueprintPure);
    B.Function("SetText", &UTextBlock::SetText, {"InText"});
    B.Function("SetAutoWrapText", &UTextBlock::SetAutoWrapText, {"InAutoTextWrap"});
}

UTextBlock::UTextBlock() : Font(FCoreStyle::GetDefaultFontStyle("Regular", 24.0f)) {}

std::shared_ptr<SWidget> UTextBlock::RebuildWidget()
{
    // The lambda lives in the Slate widget, which other shared pointers may keep after this object
    // is gone. A captured this would then dangle; the weak pointer gives an empty string.
    const TWeakObjectPtr<UTextBlock> Self(this);
    MyTextBlock = SNew(STextBlock).Text_Lambda([Self] { return Self.IsValid() ? Self->Text.ToString() : std::string(); });
    // The typed pointer is kept beside the base's MyWidget, and both refer to the same widget, so
    // the setters need no cast.
    return MyTextBlock;
}

void UTextBlock::SynchronizeProperties()
{
    UWidget::SynchronizeProperties();
    // The base's SetToolTipText calls this function even before a Slate widget has been made.
    if (!MyTextBlock) return;
    MyTextBlock->SetFont(Font);
    MyTextBlock->SetColorAndOpacity(ColorAndOpacity);
    MyTextBlock->SetShadowOffset(ShadowOffset);
    MyTextBlock->SetShadowColorAndOpacity(ShadowColorAndOpacity);
    MyTextBlock->SetJustification(Justification);
    MyTextBlock->SetAutoWrapText(AutoWrapText);
    // WrapTextAt has no setter, so a new value reaches the Slate widget through this call.
    MyTextBlock->SetWrapTextAt(WrapTextAt);
    MyTextBlock->SetMinDesiredWidth(MinDesiredWidth);
}

void UTextBlock::ReleaseSlateResources(bool bReleaseChildren)
{
    UWidget::ReleaseSlateResources(bReleaseChildren);
    // The base drops only MyWidget. Without this reset the old text block would stay alive and go
    // on receiving the setters' values.
    MyTextBlock.reset();
}

void UTextBlock::SetText(FText InText)
{
    // Nothing is pushed, because the lambda made in RebuildWidget reads Text whenever it is
    // evaluated.
    Text = std::move(InText);
}

void UTextBlock::SetFont(const FSlateFontInfo& InFont)
{
    Font = InFont;
    if (MyTextBlock) MyTextBlock->SetFont(Font);
}

void UTextBlock::SetColorAndOpacity(FSlateColor InColor)
{
    ColorAndOpacity = InColor;
    if (MyTextBlock) MyTextBlock->SetColorAndOpacity(ColorAndOpacity);
}

void UTextBlock::SetShadowOffset(FVector2D InOffset)
{
    ShadowOffset = InOffset;
    if (MyTextBlock) MyTextBlock->SetShadowOffset(ShadowOffset);
}

void UTextBlock::SetShadowColorAndOpacity(FLinearColor InColor)
{
    ShadowColorAndOpacity = InColor;
    if (MyTextBlock) MyTextBlock->SetShadowColorAndOpacity(ShadowColorAndOpacity);
}

void UTextBlock::SetJustification(ETextJustify::Type InJustification)
{
    Justification = InJustification;
    if (MyTextBlock) MyTextBlock->SetJustification(Justification);
}

void UTextBlock::SetAutoWrapText(bool bInAutoWrapText)
{
    AutoWrapText = bInAutoWrapText;
    if (MyTextBlock) MyTextBlock->SetAutoWrapText(AutoWrapText);
}

void UTextBlock::SetMinDesiredWidth(float InWidth)
{
    MinDesiredWidth = InWidth;
    if (MyTextBlock) MyTextBlock->SetMinDesiredWidth(MinDesiredWidth);
}
