#include "UMG/ContentSlot.h"

#include "UMG/ContentWidget.h"

IMPLEMENT_CLASS(UContentSlot, "/Script/UMG", CLASS_None)
IMPLEMENT_CLASS(UBorderSlot, "/Script/UMG", CLASS_None)
IMPLEMENT_CLASS(UButtonSlot, "/Script/UMG", CLASS_None)

void UContentSlot::BindMembers(TClassBuilder<UContentSlot>& B)
{
    B.Property<&UContentSlot::Padding>("Padding", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UContentSlot::HorizontalAlignment>("HorizontalAlignment", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UContentSlot::VerticalAlignment>("VerticalAlignment", CPF_Edit | CPF_BlueprintVisible);
    B.Function("SetPadding", &UContentSlot::SetPadding, {"InPadding"});
    B.Function("SetHorizontalAlignment", &UContentSlot::SetHorizontalAlignment, {"InHorizontalAlignment"});
    B.Function("SetVerticalAlignment", &UContentSlot::SetVerticalAlignment, {"InVerticalAlignment"});
}

void UContentSlot::SetPadding(FMargin InPadding)
{
    Padding = InPadding;
    SynchronizeProperties();
}

void UContentSlot::SetHorizontalAlignment(EHorizontalAlignment InAlignment)
{
    HorizontalAlignment = InAlignment;
    SynchronizeProperties();
}

void UContentSlot::SetVerticalAlignment(EVerticalAlignment InAlignment)
{
    VerticalAlignment = InAlignment;
    SynchronizeProperties();
}

void UContentSlot::SynchronizeProperties()
{
    if (auto* Owner = Cast<UContentWidget>(Parent)) Owner->ApplyContentSlot(*this);
}
