/*
 * Connects an SButton to this object's properties and events. RebuildWidget creates the Slate
 * button and wires its five callbacks to the matching delegates through Raise; the setters store a
 * value and forward it only while MyButton exists. SynchronizeProperties sends the stored style,
 * colours and focus setting again, which also brings across values written straight to the fields.
 */
#include "UMG/Button.h"

#include "Object/WeakObjectPtr.h"
#include "Slate/Styling/CoreStyle.h"
#include "Slate/Widgets/SButton.h"
#include "UMG/ContentSlot.h"

IMPLEMENT_CLASS(UButton, "/Script/UMG", CLASS_None)
IMPLEMENT_DYNAMIC_DELEGATE(FOnButtonClickedEvent, "/Script/UMG")

void UButton::BindMembers(TClassBuilder<UButton>& B)
{
    B.Property<&UButton::ColorAndOpacity>("ColorAndOpacity", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UButton::BackgroundColor>("BackgroundColor", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UButton::IsFocusable>("IsFocusable", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UButton::OnClicked>("OnClicked", CPF_BlueprintAssignable);
    B.Property<&UButton::OnPressed>("OnPressed", CPF_BlueprintAssignable);
    B.Property<&UButton::OnReleased>("OnReleased", CPF_BlueprintAssignable);
    B.Property<&UButton::OnHovered>("OnHovered", CPF_BlueprintAssignable);
    B.Property<&UButton::OnUnhovered>("OnUnhovered", CPF_BlueprintAssignable);
    B.Function("SetColorAndOpacity", &UButton::SetColorAndOpacity, {"InColorAndOpacity"});
    B.Function("SetBackgroundColor", &UButton::SetBackgroundColor, {"InBackgroundColor"});
    B.Function("IsPressed", &UButton::IsPressed, {}, FUNC_BlueprintPure);
}

// WidgetStyle is a copy of the core style's "Button" entry, so changing it affects this button
// alone.
UButton::UButton() : WidgetStyle(FCoreStyle::Get().GetWidgetStyle<FButtonStyle>("Button")) {}

UClass* UButton::GetSlotClass() const
{
    return UButtonSlot::StaticClass();
}

std::shared_ptr<SWidget> UButton::RebuildWidget()
{
    // The callbacks may run after this object is gone, so they hold it weakly and check it on each
    // call.
    const TWeakObjectPtr<UButton> Self(this);
    // Raise takes a pointer to one of the delegate members and returns a callback that broadcasts
    // it. GetIsEnabled is asked when the event fires, not when the button is built, so disabling
    // the button later works without a rebuild.
    auto Raise = [Self](FOnButtonClickedEvent UButton::*Event) {
        return [Self, Event] {
            if (Self.IsValid() && Self->GetIsEnabled()) (Self.Get()->*Event).Broadcast();
        };
    };
    MyButton = SNew(SButton)
                   .ButtonStyle(&WidgetStyle)
                   .IsFocusable(IsFocusable)
                   .OnClicked_Lambda([Raise] {
                       // The first call makes the callback, the second runs it. The click is
                       // reported as handled even when nothing was broadcast.
                       Raise(&UButton::OnClicked)();
                       return FReply::Handled();
                   })
                   .OnPressed_Lambda(Raise(&UButton::OnPressed))
                   .OnReleased_Lambda(Raise(&UButton::OnReleased))
                   .OnHovered_Lambda(Raise(&UButton::OnHovered))
                   .OnUnhovered_Lambda(Raise(&UButton::OnUnhovered));
    // Comes after MyButton is set, as SetSlateContent and ApplyContentSlot do nothing without it.
    PushContent();
    return MyButton;
}

void UButton::SetSlateContent(const std::shared_ptr<SWidget>& Content)
{
    if (MyButton) MyButton->SetContent(Content);
}

void UButton::ApplyContentSlot(const UContentSlot& Slot)
{
    if (!MyButton) return;
    MyButton->SetContentPadding(Slot.Padding);
    MyButton->SetHAlign(Slot.HorizontalAlignment);
    MyButton->SetVAlign(Slot.VerticalAlignment);
}

void UButton::SynchronizeProperties()
{
    UContentWidget::SynchronizeProperties();
    if (!MyButton) return;
    MyButton->SetButtonStyle(&WidgetStyle);
    MyButton->SetColorAndOpacity(ColorAndOpacity);
    MyButton->SetButtonColorAndOpacity(FSlateColor(BackgroundColor));
    MyButton->SetIsFocusable(IsFocusable);
}

void UButton::ReleaseSlateResources(bool bReleaseChildren)
{
    UContentWidget::ReleaseSlateResources(bReleaseChildren);
    MyButton.reset();
}

void UButton::SetStyle(const FButtonStyle& InStyle)
{
    WidgetStyle = InStyle;
    if (MyButton) MyButton->SetButtonStyle(&WidgetStyle);
}

void UButton::SetColorAndOpacity(FLinearColor InColor)
{
    ColorAndOpacity = InColor;
    if (MyButton) MyButton->SetColorAndOpacity(ColorAndOpacity);
}

void UButton::SetBackgroundColor(FLinearColor InColor)
{
    BackgroundColor = InColor;
    if (MyButton) MyButton->SetButtonColorAndOpacity(FSlateColor(BackgroundColor));
}

bool UButton::IsPressed() const
{
    // False before the widget is built and after its release.
    return MyButton && MyButton->IsPressed();
}
