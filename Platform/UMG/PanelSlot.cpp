#include "UMG/PanelSlot.h"

#include "UMG/PanelWidget.h"

IMPLEMENT_CLASS(UPanelSlot, "/Script/UMG", CLASS_None)

void UPanelSlot::BindMembers(TClassBuilder<UPanelSlot>& B)
{
    B.Property<&UPanelSlot::Parent>("Parent");
    B.Property<&UPanelSlot::Content>("Content");
}

void UPanelSlot::ReleaseSlateResources(bool bReleaseChildren)
{
    if (bReleaseChildren && IsValid(Content)) Content->ReleaseSlateResources(true);
}
