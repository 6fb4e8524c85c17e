/*
 * Builds a Slate row or column from UMG slots and keeps each Slate slot in step with its UMG one.
 * RebuildWidget makes the box and has its children filled in; BuildSlot adds one child and
 * remembers the Slate slot it got. From then on each setter stores its value and
 * SynchronizeProperties sends all of them. The shared base does this work, while the two concrete
 * panels choose the box type and the slot class.
 */
#include "UMG/BoxPanel.h"


IMPLEMENT_CLASS(UBoxPanelSlot, "/Script/UMG", CLASS_Abstract)
IMPLEMENT_CLASS(UHorizontalBoxSlot, "/Script/UMG", CLASS_None)
IMPLEMENT_CLASS(UVerticalBoxSlot, "/Script/UMG", CLASS_None)
IMPLEMENT_CLASS(UBoxPanel, "/Script/UMG", CLASS_Abstract)
IMPLEMENT_CLASS(UHorizontalBox, "/Script/UMG", CLASS_None)
IMPLEMENT_CLASS(UVerticalBox, "/Script/UMG", CLASS_None)

void UBoxPanelSlot::BindMembers(TClassBuilder<UBoxPanelSlot>& B)
{
    B.Property<&UBoxPanelSlot::Padding>("Padding", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UBoxPanelSlot::Size>("Size", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UBoxPanelSlot::HorizontalAlignment>("HorizontalAlignment", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UBoxPanelSlot::VerticalAlignment>("VerticalAlignment", CPF_Edit | CPF_BlueprintVisible);
    B.Function("SetPadding", &UBoxPanelSlot::SetPadding, {"InPadding"});
    B.Function("SetSize", &UBoxPanelSlot::SetSize, {"InSize"});
    B.Function("SetHorizontalAlignment", &UBoxPanelSlot::SetHorizontalAlignment, {"InHorizontalAlignment"});
    B.Function("SetVerticalAlignment", &UBoxPanelSlot::SetVerticalAlignment, {"InVerticalAlignment"});
}

void UBoxPanelSlot::SetPadding(FMargin InPadding)
{
    Padding = InPadding;
    SynchronizeProperties();
}

void UBoxPanelSlot::SetSize(FSlateChildSize InSize)
{
    Size = InSize;
    SynchronizeProperties();
}

void UBoxPanelSlot::SetHorizontalAlignment(EHorizontalAlignment InAlignment)
{
    HorizontalAlignment = InAlignment;
    SynchronizeProperties();
}

void UBoxPanelSlot::SetVerticalAlignment(EVerticalAlignment InAlignment)
{
    VerticalAlignment = InAlignment;
    SynchronizeProperties();
}

void UBoxPanelSlot::SynchronizeProperties()
{
    SBoxPanel::FSlot* Slot = SlateSlot;
    // There is no Slate slot before BuildSlot or after ReleaseSlateResources; until the next
    // BuildSlot the values wait in the properties.
    if (!Slot) return;
    Slot->SetPadding(Padding);
    Slot->SetHorizontalAlignment(HorizontalAlignment);
    Slot->SetVerticalAlignment(VerticalAlignment);
    // The same two calls serve rows and columns, as both use SBoxPanel::FSlot. Size.Value matters
    // only for a fill size; with Automatic it is not read.
    if (Size.SizeRule == ESlateSizeRule::Automatic) Slot->SetAutoWidth();
    else Slot->SetFillWidth(Size.Value);
}

void UBoxPanelSlot::ReleaseSlateResources(bool bReleaseChildren)
{
    // Forgotten here because the box owns the slot: a later setter could otherwise write through a
    // dangling pointer.
    SlateSlot = nullptr;
    UPanelSlot::ReleaseSlateResources(bReleaseChildren);
}

void UBoxPanelSlot::BuildSlot(SBoxPanel& Box)
{
    SBoxPanel::FSlot& Slot = Box.AddSlot();
    // A slot whose child is missing or no longer valid is still added, with null content.
    Slot[IsValid(Content) ? Content->TakeWidget() : nullptr];
    // Must be set before synchronizing, which returns early without it.
    SlateSlot = &Slot;
    SynchronizeProperties();
}

std::shared_ptr<SWidget> UBoxPanel::RebuildWidget()
{
    // MyBox must be set first, since RebuildChildren does nothing without it. Slot changes made
    // before this point are ignored there too.
    MyBox = MakeBox();
    RebuildChildren();
    return MyBox;
}

void UBoxPanel::OnSlotsChanged()
{
    RebuildChildren();
}

void UBoxPanel::RebuildChildren()
{
    if (MyBox) RebuildSlateChildren<UBoxPanelSlot>(*MyBox);
}

void UBoxPanel::ReleaseSlateResources(bool bReleaseChildren)
{
    UPanelWidget::ReleaseSlateResources(bReleaseChildren);
    MyBox.reset();
}

void UHorizontalBox::BindMembers(TClassBuilder<UHorizontalBox>& B)
{
    B.Function("AddChildToHorizontalBox", &UHorizontalBox::AddChildToHorizontalBox, {"Content"});
}

UHorizontalBoxSlot* UHorizontalBox::AddChildToHorizontalBox(UWidget* Content)
{
    // The cast relies on GetSlotClass naming UHorizontalBoxSlot for this panel; change the two
    // together.
    return Cast<UHorizontalBoxSlot>(AddChild(Content));
}

std::shared_ptr<SBoxPanel> UHorizontalBox::MakeBox() const
{
    return SNew(SHorizontalBox);
}

void UVerticalBox::BindMembers(TClassBuilder<UVerticalBox>& B)
{
    B.Function("AddChildToVerticalBox", &UVerticalBox::AddChildToVerticalBox, {"Content"});
}

UVerticalBoxSlot* UVerticalBox::AddChildToVerticalBox(UWidget* Content)
{
    return Cast<UVerticalBoxSlot>(AddChild(Content));
}

std::shared_ptr<SBoxPanel> UVerticalBox::MakeBox() const
{
    return SNew(SVerticalBox);
}
