#pragma once
// UPanelWidget: a widget with children, each held by a slot of the panel's
// slot class.
//
// AddChild takes the widget from its old panel first and gives it a new
// slot; InsertChildAt places it (the index clamped to 0..count). While the
// Slate panel exists, its children follow every change. Content widgets
// (one child) refuse a second child.

#include "UMG/PanelSlot.h"
#include "UMG/Widget.h"

#include <vector>

class UPanelWidget : public UWidget
{
    DECLARE_CLASS(UPanelWidget, UWidget)

public:
    static void BindMembers(TClassBuilder<UPanelWidget>& B);

    std::vector<UPanelSlot*> Slots;

    int32_t GetChildrenCount() const { return static_cast<int32_t>(Slots.size()); }
    UWidget* GetChildAt(int32_t Index) const;
    std::vector<UWidget*> GetAllChildren() const;
    // -1 when not a child.
    int32_t GetChildIndex(const UWidget* Content) const;
    bool HasChild(const UWidget* Content) const { return GetChildIndex(Content) >= 0; }
    bool CanAddMoreChildren() const { return bCanHaveMultipleChildren || Slots.empty(); }

    // The new slot, or null (no widget, or no room).
    UPanelSlot* AddChild(UWidget* Content);
    UPanelSlot* InsertChildAt(int32_t Index, UWidget* Content);
    bool RemoveChildAt(int32_t Index);
    bool RemoveChild(UWidget* Content);
    void ClearChildren();

    void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
    virtual UClass* GetSlotClass() const;
    // A new slot, before the panel takes it: a panel may give it its own settings.
    virtual void OnSlotAdded(UPanelSlot*) {}
    // Rebuilds the Slate panel's children from the slots (when it exists).
    virtual void OnSlotsChanged() {}
    // Gives the Slate panel its children anew: every slot forgets its Slate
    // slot, the panel is emptied, and each slot of TSlot adds its child (BuildSlot).
    template <class TSlot, class TSlatePanel>
    void RebuildSlateChildren(TSlatePanel& Panel)
    {
        for (UPanelSlot* Slot : Slots)
        {
            if (IsValid(Slot)) Slot->ReleaseSlateResources(false);
        }
        Panel.ClearChildren();
        for (UPanelSlot* Slot : Slots)
        {
            if (auto* Typed = Cast<TSlot>(Slot)) Typed->BuildSlot(Panel);
        }
    }

    bool bCanHaveMultipleChildren = true;
};
