#pragma once
// UContentWidget: a panel of one child, its content.

#include "UMG/PanelWidget.h"

class UContentSlot;

class UContentWidget : public UPanelWidget
{
    DECLARE_CLASS(UContentWidget, UPanelWidget)

public:
    static void BindMembers(TClassBuilder<UContentWidget>& B);
    UContentWidget() { bCanHaveMultipleChildren = false; }

    UWidget* GetContent() const { return GetChildAt(0); }
    // Replaces the content; null clears it. The new slot, or null.
    UPanelSlot* SetContent(UWidget* Content);
    UPanelSlot* GetContentSlot() const { return Slots.empty() ? nullptr : Slots.front(); }

    // Puts the slot's padding and alignment on the Slate widget (when there is one).
    virtual void ApplyContentSlot(const UContentSlot&) {}

protected:
    UClass* GetSlotClass() const override;
    // The content's Slate widget goes into this widget's Slate widget.
    void OnSlotsChanged() override;
    virtual void SetSlateContent(const std::shared_ptr<SWidget>&) {}
    // The content's Slate widget (SNullWidget when none), with its slot applied.
    void PushContent();
};
