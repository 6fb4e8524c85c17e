#include "UMG/EditableTextBox.h"

#include "Object/WeakObjectPtr.h"
#include "Slate/Styling/CoreStyle.h"
#include "Slate/Widgets/SEditableTextBox.h"

IMPLEMENT_CLASS(UEditableTextBox, "/Script/UMG", CLASS_None)
IMPLEMENT_DYNAMIC_DELEGATE(FOnEditableTextBoxChangedEvent, "/Script/UMG", "Text")
IMPLEMENT_DYNAMIC_DELEGATE(FOnEditableTextBoxCommittedEvent, "/Script/UMG", "Text", "CommitMethod")

void UEditableTextBox::BindMembers(TClassBuilder<UEditableTextBox>& B)
{
    B.Property<&UEditableTextBox::Text>("Text", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UEditableTextBox::HintText>("HintText", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UEditableTextBox::IsReadOnly>("IsReadOnly", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UEditableTextBox::OnTextChanged>("OnTextChanged", CPF_BlueprintAssignable);
    B.Property<&UEditableTextBox::OnTextCommitted>("OnTextCommitted", CPF_BlueprintAssignable);
    B.Function("GetText", &UEditableTextBox::GetText, {}, FUNC_BlueprintPure);
    B.Function("SetText", &UEditableTextBox::SetText, {"InText"});
    B.Function("SetHintText", &UEditableTextBox::SetHintText, {"InText"});
    B.Function("SetIsReadOnly", &UEditableTextBox::SetIsReadOnly, {"bReadOnly"});
}

UEditableTextBox::UEditableTextBox() : WidgetStyle(FCoreStyle::Get().GetWidgetStyle<FEditableTextBoxStyle>("NormalEditableTextBox")) {}

std::shared_ptr<SWidget> UEditableTextBox::RebuildWidget()
{
    const TWeakObjectPtr<UEditableTextBox> Self(this);
    MyEditableTextBlock = SNew(SEditableTextBox)
                              .Style(&WidgetStyle)
                              .Text(Text.ToString())
                              .OnTextChanged_Lambda([Self](const FText& Typed) {
                                  if (!Self.IsValid()) return;
                                  Self->Text = Typed;
                                  Self->OnTextChanged.Broadcast(Typed);
                              })
                              .OnTextCommitted_Lambda([Self](const FText& Typed, ETextCommit::Type How) {
                                  if (!Self.IsValid()) return;
                                  Self->Text = Typed;
                                  Self->OnTextCommitted.Broadcast(Typed, How);
                              });
    return MyEditableTextBlock;
}

void UEditableTextBox::SynchronizeProperties()
{
    UWidget::SynchronizeProperties();
    if (!MyEditableTextBlock) return;
    MyEditableTextBlock->SetStyle(&WidgetStyle);
    MyEditableTextBlock->SetText(TAttribute<std::string>(Text.ToString()));
    const FText Hint = HintText;
    MyEditableTextBlock->SetHintText(TAttribute<std::string>::CreateLambda([Hint] { return Hint.ToString(); }));
    MyEditableTextBlock->SetIsReadOnly(IsReadOnly);
}

void UEditableTextBox::ReleaseSlateResources(bool bReleaseChildren)
{
    UWidget::ReleaseSlateResources(bReleaseChildren);
    MyEditableTextBlock.reset();
}

FText UEditableTextBox::GetText() const
{
    return MyEditableTextBlock ? FText::FromString(MyEditableTextBlock->GetText()) : Text;
}

void UEditableTextBox::SetText(FText InText)
{
    Text = std::move(InText);
    if (MyEditableTextBlock) MyEditableTextBlock->SetText(TAttribute<std::string>(Text.ToString()));
}

void UEditableTextBox::SetHintText(FText InText)
{
    HintText = std::move(InText);
    SynchronizeProperties();
}

void UEditableTextBox::SetIsReadOnly(bool bReadOnly)
{
    IsReadOnly = bReadOnly;
    if (MyEditableTextBlock) MyEditableTextBlock->SetIsReadOnly(IsReadOnly);
}
