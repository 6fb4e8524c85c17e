#include "UMG/PanelWidget.h"

#include "Object/ObjectGlobals.h"

#include <algorithm>

IMPLEMENT_CLASS(UPanelWidget, "/Script/UMG", CLASS_Abstract)

void UPanelWidget::BindMembers(TClassBuilder<UPanelWidget>& B)
{
    B.Property<&UPanelWidget::Slots>("Slots");
    B.Function("GetChildrenCount", &UPanelWidget::GetChildrenCount, {}, FUNC_BlueprintPure);
    B.Function("GetChildAt", &UPanelWidget::GetChildAt, {"Index"}, FUNC_BlueprintPure);
    B.Function("GetChildIndex", &UPanelWidget::GetChildIndex, {"Content"}, FUNC_BlueprintPure);
    B.Function("HasChild", &UPanelWidget::HasChild, {"Content"}, FUNC_BlueprintPure);
    B.Function("AddChild", &UPanelWidget::AddChild, {"Content"});
    B.Function("InsertChildAt", &UPanelWidget::InsertChildAt, {"Index", "Content"});
    B.Function("RemoveChildAt", &UPanelWidget::RemoveChildAt, {"Index"});
    B.Function("RemoveChild", &UPanelWidget::RemoveChild, {"Content"});
    B.Function("ClearChildren", &UPanelWidget::ClearChildren);
}

UClass* UPanelWidget::GetSlotClass() const
{
    return UPanelSlot::StaticClass();
}

UWidget* UPanelWidget::GetChildAt(int32_t Index) const
{
    if (Index < 0 || Index >= GetChildrenCount()) return nullptr;
    const UPanelSlot* Slot = Slots[static_cast<size_t>(Index)];
    return IsValid(Slot) ? Slot->Content : nullptr;
}

std::vector<UWidget*> UPanelWidget::GetAllChildren() const
{
    std::vector<UWidget*> Children;
    for (int32_t I = 0; I < GetChildrenCount(); ++I) Children.push_back(GetChildAt(I));
    return Children;
}

int32_t UPanelWidget::GetChildIndex(const UWidget* Content) const
{
    if (!Content) return -1;
    for (int32_t I = 0; I < GetChildrenCount(); ++I)
    {
        if (GetChildAt(I) == Content) return I;
    }
    return -1;
}

UPanelSlot* UPanelWidget::AddChild(UWidget* Content)
{
    return InsertChildAt(GetChildrenCount(), Content);
}

UPanelSlot* UPanelWidget::InsertChildAt(int32_t Index, UWidget* Content)
{
    if (!IsValid(Content) || Content == this || !CanAddMoreChildren()) return nullptr;
    Content->RemoveFromParent();
    UPanelSlot* Slot = NewObject<UPanelSlot>(this, GetSlotClass());
    Slot->Parent = this;
    Slot->Content = Content;
    Content->Slot = Slot;
    Index = std::clamp(Index, 0, GetChildrenCount());
    Slots.insert(Slots.begin() + Index, Slot);
    OnSlotAdded(Slot);
    OnSlotsChanged();
    return Slot;
}

bool UPanelWidget::RemoveChildAt(int32_t Index)
{
    if (Index < 0 || Index >= GetChildrenCount()) return false;
    UPanelSlot* Slot = Slots[static_cast<size_t>(Index)];
    Slots.erase(Slots.begin() + Index);
    if (IsValid(Slot))
    {
        if (IsValid(Slot->Content) && Slot->Content->Slot == Slot) Slot->Content->Slot = nullptr;
        Slot->ReleaseSlateResources(false);
        Slot->Parent = nullptr;
        Slot->Content = nullptr;
    }
    OnSlotsChanged();
    return true;
}

bool UPanelWidget::RemoveChild(UWidget* Content)
{
    return RemoveChildAt(GetChildIndex(Content));
}

void UPanelWidget::ClearChildren()
{
    while (!Slots.empty()) RemoveChildAt(GetChildrenCount() - 1);
}

void UPanelWidget::ReleaseSlateResources(bool bReleaseChildren)
{
    for (UPanelSlot* Slot : Slots)
    {
        if (IsValid(Slot)) Slot->ReleaseSlateResources(bReleaseChildren);
    }
    UWidget::ReleaseSlateResources(bReleaseChildren);
}
