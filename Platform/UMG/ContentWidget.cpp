#include "UMG/ContentWidget.h"

#include "UMG/ContentSlot.h"

IMPLEMENT_CLASS(UContentWidget, "/Script/UMG", CLASS_Abstract)

void UContentWidget::BindMembers(TClassBuilder<UContentWidget>& B)
{
    B.Function("GetContent", &UContentWidget::GetContent, {}, FUNC_BlueprintPure);
    B.Function("SetContent", &UContentWidget::SetContent, {"Content"});
}

UPanelSlot* UContentWidget::SetContent(UWidget* Content)
{
    ClearChildren();
    return Content ? AddChild(Content) : nullptr;
}

UClass* UContentWidget::GetSlotClass() const
{
    return UContentSlot::StaticClass();
}

void UContentWidget::OnSlotsChanged()
{
    if (MyWidget) PushContent();
}

void UContentWidget::PushContent()
{
    UWidget* Content = GetContent();
    SetSlateContent(IsValid(Content) ? Content->TakeWidget() : nullptr);
    if (auto* Slot = Cast<UContentSlot>(GetContentSlot())) ApplyContentSlot(*Slot);
}
