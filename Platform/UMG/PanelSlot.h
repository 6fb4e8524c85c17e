#pragma once
// UPanelSlot: how a panel holds one child. Subclasses carry the layout
// properties (padding, alignment, size...) as reflected properties, so a
// slot's settings can be copied to another slot of its class by reflection;
// SynchronizeProperties pushes them to the Slate slot.

#include "Object/Object.h"
#include "Object/Reflection.h"

class UPanelWidget;
class UWidget;

class UPanelSlot : public UObject
{
    DECLARE_CLASS(UPanelSlot, UObject)

public:
    static void BindMembers(TClassBuilder<UPanelSlot>& B);

    UPanelWidget* Parent = nullptr;
    UWidget* Content = nullptr;

    virtual void SynchronizeProperties() {}
    // Forgets the Slate slot (the Slate panel is going).
    virtual void ReleaseSlateResources(bool bReleaseChildren);
};
