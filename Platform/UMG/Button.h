#pragma once
// UButton: a clickable content widget (SButton).
//
// OnClicked, OnPressed, OnReleased, OnHovered and OnUnhovered are dynamic
// multicast events: the content binds functions to them by name
// (OnClicked.AddUniqueDynamic(Menu, "AlPulsarGuardar")), and code may
// broadcast them itself. A disabled button raises nothing.

#include "Object/DynamicDelegate.h"
#include "Slate/Styling/SlateTypes.h"
#include "UMG/ContentWidget.h"

class SButton;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnButtonClickedEvent)

class UButton : public UContentWidget
{
    DECLARE_CLASS(UButton, UContentWidget)

public:
    static void BindMembers(TClassBuilder<UButton>& B);
    UButton();

    FButtonStyle WidgetStyle;
    FLinearColor ColorAndOpacity = FLinearColor::White;
    FLinearColor BackgroundColor = FLinearColor::White;
    bool IsFocusable = true;
    FOnButtonClickedEvent OnClicked;
    FOnButtonClickedEvent OnPressed;
    FOnButtonClickedEvent OnReleased;
    FOnButtonClickedEvent OnHovered;
    FOnButtonClickedEvent OnUnhovered;

    void SetStyle(const FButtonStyle& InStyle);
    void SetColorAndOpacity(FLinearColor InColor);
    void SetBackgroundColor(FLinearColor InColor);
    bool IsPressed() const;

    void SynchronizeProperties() override;
    void ReleaseSlateResources(bool bReleaseChildren) override;
    void ApplyContentSlot(const UContentSlot& Slot) override;

protected:
    UClass* GetSlotClass() const override;
    std::shared_ptr<SWidget> RebuildWidget() override;
    void SetSlateContent(const std::shared_ptr<SWidget>& Content) override;

private:
    std::shared_ptr<SButton> MyButton;
};
