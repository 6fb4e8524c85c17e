#include "UMG/CheckBox.h"

#include "Object/WeakObjectPtr.h"
#include "Slate/Styling/CoreStyle.h"
#include "Slate/Widgets/SCheckBox.h"

IMPLEMENT_CLASS(UCheckBox, "/Script/UMG", CLASS_None)
IMPLEMENT_DYNAMIC_DELEGATE(FOnCheckBoxComponentStateChanged, "/Script/UMG", "bIsChecked")

void UCheckBox::BindMembers(TClassBuilder<UCheckBox>& B)
{
    B.Property<&UCheckBox::CheckedState>("CheckedState", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UCheckBox::OnCheckStateChanged>("OnCheckStateChanged", CPF_BlueprintAssignable);
    B.Function("IsChecked", &UCheckBox::IsChecked, {}, FUNC_BlueprintPure);
    B.Function("GetCheckedState", &UCheckBox::GetCheckedState, {}, FUNC_BlueprintPure);
    B.Function("SetIsChecked", &UCheckBox::SetIsChecked, {"InIsChecked"});
    B.Function("SetCheckedState", &UCheckBox::SetCheckedState, {"InCheckedState"});
}

UCheckBox::UCheckBox() : WidgetStyle(FCoreStyle::Get().GetWidgetStyle<FCheckBoxStyle>("Checkbox")) {}

std::shared_ptr<SWidget> UCheckBox::RebuildWidget()
{
    const TWeakObjectPtr<UCheckBox> Self(this);
    MyCheckbox = SNew(SCheckBox)
                     .Style(&WidgetStyle)
                     .IsChecked_Lambda([Self] { return Self.IsValid() ? Self->CheckedState : ECheckBoxState::Unchecked; })
                     .OnCheckStateChanged_Lambda([Self](ECheckBoxState NewState) {
                         if (!Self.IsValid()) return;
                         Self->CheckedState = NewState;
                         Self->OnCheckStateChanged.Broadcast(NewState == ECheckBoxState::Checked);
                     });
    PushContent();
    return MyCheckbox;
}

void UCheckBox::SetSlateContent(const std::shared_ptr<SWidget>& Content)
{
    if (MyCheckbox) MyCheckbox->SetContent(Content);
}

void UCheckBox::SynchronizeProperties()
{
    UContentWidget::SynchronizeProperties();
    if (MyCheckbox) MyCheckbox->SetStyle(&WidgetStyle);
}

void UCheckBox::ReleaseSlateResources(bool bReleaseChildren)
{
    UContentWidget::ReleaseSlateResources(bReleaseChildren);
    MyCheckbox.reset();
}
