#pragma once
// UCheckBox: a check box with optional content (SCheckBox). CheckedState is
// the state; OnCheckStateChanged hears the user's changes (true = checked).

#include "Object/DynamicDelegate.h"
#include "Slate/Styling/SlateTypes.h"
#include "UMG/ContentWidget.h"

class SCheckBox;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnCheckBoxComponentStateChanged, bool)

class UCheckBox : public UContentWidget
{
    DECLARE_CLASS(UCheckBox, UContentWidget)

public:
    static void BindMembers(TClassBuilder<UCheckBox>& B);
    UCheckBox();

    ECheckBoxState CheckedState = ECheckBoxState::Unchecked;
    FCheckBoxStyle WidgetStyle;
    FOnCheckBoxComponentStateChanged OnCheckStateChanged;

    bool IsChecked() const { return CheckedState == ECheckBoxState::Checked; }
    ECheckBoxState GetCheckedState() const { return CheckedState; }
    void SetIsChecked(bool bChecked) { SetCheckedState(bChecked ? ECheckBoxState::Checked : ECheckBoxState::Unchecked); }
    void SetCheckedState(ECheckBoxState InState) { CheckedState = InState; }

    void SynchronizeProperties() override;
    void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
    std::shared_ptr<SWidget> RebuildWidget() override;
    void SetSlateContent(const std::shared_ptr<SWidget>& Content) override;

private:
    std::shared_ptr<SCheckBox> MyCheckbox;
};
