#include "UMG/SizeBox.h"

#include "Slate/Widgets/SBox.h"

#include <cmath>

IMPLEMENT_CLASS(USizeBoxSlot, "/Script/UMG", CLASS_None)
IMPLEMENT_CLASS(USizeBox, "/Script/UMG", CLASS_None)

void USizeBox::BindMembers(TClassBuilder<USizeBox>& B)
{
    B.Property<&USizeBox::WidthOverride>("WidthOverride", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&USizeBox::HeightOverride>("HeightOverride", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&USizeBox::MinDesiredWidth>("MinDesiredWidth", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&USizeBox::MinDesiredHeight>("MinDesiredHeight", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&USizeBox::MaxDesiredWidth>("MaxDesiredWidth", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&USizeBox::MaxDesiredHeight>("MaxDesiredHeight", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&USizeBox::bOverride_WidthOverride>("bOverride_WidthOverride", CPF_Edit);
    B.Property<&USizeBox::bOverride_HeightOverride>("bOverride_HeightOverride", CPF_Edit);
    B.Property<&USizeBox::bOverride_MinDesiredWidth>("bOverride_MinDesiredWidth", CPF_Edit);
    B.Property<&USizeBox::bOverride_MinDesiredHeight>("bOverride_MinDesiredHeight", CPF_Edit);
    B.Property<&USizeBox::bOverride_MaxDesiredWidth>("bOverride_MaxDesiredWidth", CPF_Edit);
    B.Property<&USizeBox::bOverride_MaxDesiredHeight>("bOverride_MaxDesiredHeight", CPF_Edit);
    B.Function("SetWidthOverride", &USizeBox::SetWidthOverride, {"InWidthOverride"});
    B.Function("ClearWidthOverride", &USizeBox::ClearWidthOverride);
    B.Function("SetHeightOverride", &USizeBox::SetHeightOverride, {"InHeightOverride"});
    B.Function("ClearHeightOverride", &USizeBox::ClearHeightOverride);
    B.Function("SetMinDesiredWidth", &USizeBox::SetMinDesiredWidth, {"InMinDesiredWidth"});
    B.Function("ClearMinDesiredWidth", &USizeBox::ClearMinDesiredWidth);
    B.Function("SetMinDesiredHeight", &USizeBox::SetMinDesiredHeight, {"InMinDesiredHeight"});
    B.Function("ClearMinDesiredHeight", &USizeBox::ClearMinDesiredHeight);
    B.Function("SetMaxDesiredWidth", &USizeBox::SetMaxDesiredWidth, {"InMaxDesiredWidth"});
    B.Function("ClearMaxDesiredWidth", &USizeBox::ClearMaxDesiredWidth);
    B.Function("SetMaxDesiredHeight", &USizeBox::SetMaxDesiredHeight, {"InMaxDesiredHeight"});
    B.Function("ClearMaxDesiredHeight", &USizeBox::ClearMaxDesiredHeight);
}

std::shared_ptr<SWidget> USizeBox::RebuildWidget()
{
    MyBox = SNew(SBox);
    PushContent();
    return MyBox;
}

void USizeBox::SetSlateContent(const std::shared_ptr<SWidget>& Content)
{
    if (MyBox) MyBox->SetContent(Content);
}

void USizeBox::ApplyContentSlot(const UContentSlot& Slot)
{
    if (!MyBox) return;
    MyBox->SetPadding(Slot.Padding);
    MyBox->SetHAlign(Slot.HorizontalAlignment);
    MyBox->SetVAlign(Slot.VerticalAlignment);
}

void USizeBox::SynchronizeProperties()
{
    UContentWidget::SynchronizeProperties();
    if (!MyBox) return;
    auto Size = [](bool bOverride, float Value) { return bOverride ? FOptionalSize(Value) : FOptionalSize(); };
    MyBox->SetWidthOverride(Size(bOverride_WidthOverride, WidthOverride));
    MyBox->SetHeightOverride(Size(bOverride_HeightOverride, HeightOverride));
    MyBox->SetMinDesiredWidth(Size(bOverride_MinDesiredWidth, MinDesiredWidth));
    MyBox->SetMinDesiredHeight(Size(bOverride_MinDesiredHeight, MinDesiredHeight));
    MyBox->SetMaxDesiredWidth(Size(bOverride_MaxDesiredWidth, MaxDesiredWidth));
    MyBox->SetMaxDesiredHeight(Size(bOverride_MaxDesiredHeight, MaxDesiredHeight));
}

void USizeBox::ReleaseSlateResources(bool bReleaseChildren)
{
    UContentWidget::ReleaseSlateResources(bReleaseChildren);
    MyBox.reset();
}

void USizeBox::Set(float& Size, bool& bOverride, float NewSize)
{
    if (!std::isfinite(NewSize) || NewSize < 0.0f) return;
    Size = NewSize;
    bOverride = true;
    SynchronizeProperties();
}

void USizeBox::Clear(bool& bOverride)
{
    bOverride = false;
    SynchronizeProperties();
}
