#pragma once
// UEditableTextBox: one line of text entry (SEditableTextBox). OnTextChanged
// and OnTextCommitted are dynamic events; Text follows what was typed.

#include "Object/DynamicDelegate.h"
#include "Slate/Styling/SlateTypes.h"
#include "UMG/Widget.h"

class SEditableTextBox;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnEditableTextBoxChangedEvent, FText)
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnEditableTextBoxCommittedEvent, FText, ETextCommit::Type)

class UEditableTextBox : public UWidget
{
    DECLARE_CLASS(UEditableTextBox, UWidget)

public:
    static void BindMembers(TClassBuilder<UEditableTextBox>& B);
    UEditableTextBox();

    FText Text;
    FText HintText;
    bool IsReadOnly = false;
    FEditableTextBoxStyle WidgetStyle;
    FOnEditableTextBoxChangedEvent OnTextChanged;
    FOnEditableTextBoxCommittedEvent OnTextCommitted;

    FText GetText() const;
    void SetText(FText InText);
    void SetHintText(FText InText);
    void SetIsReadOnly(bool bReadOnly);

    void SynchronizeProperties() override;
    void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
    std::shared_ptr<SWidget> RebuildWidget() override;

private:
    std::shared_ptr<SEditableTextBox> MyEditableTextBlock;
};
