#include "UMG/ScrollBox.h"

#include <cmath>

IMPLEMENT_DYNAMIC_DELEGATE(FOnUserScrolledEvent, "/Script/UMG", "CurrentOffset")
IMPLEMENT_CLASS(UScrollBoxSlot, "/Script/UMG", CLASS_None)
IMPLEMENT_CLASS(UScrollBox, "/Script/UMG", CLASS_None)

void UScrollBoxSlot::SynchronizeProperties()
{
    if (!SlateSlot) return;
    SlateSlot->SetPadding(Padding);
    SlateSlot->SetHorizontalAlignment(HorizontalAlignment);
    SlateSlot->SetVerticalAlignment(VerticalAlignment);
}

void UScrollBoxSlot::ReleaseSlateResources(bool bReleaseChildren)
{
    SlateSlot = nullptr;
    UContentSlot::ReleaseSlateResources(bReleaseChildren);
}

void UScrollBoxSlot::BuildSlot(SScrollBox& ScrollBox)
{
    SScrollBox::FSlot& Slot = ScrollBox.AddSlot();
    Slot[IsValid(Content) ? Content->TakeWidget() : nullptr];
    SlateSlot = &Slot;
    SynchronizeProperties();
}

void UScrollBox::BindMembers(TClassBuilder<UScrollBox>& B)
{
    B.Property<&UScrollBox::Orientation>("Orientation", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UScrollBox::ScrollBarVisibility>("ScrollBarVisibility", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UScrollBox::AlwaysShowScrollbar>("AlwaysShowScrollbar", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UScrollBox::ScrollbarThickness>("ScrollbarThickness", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UScrollBox::OnUserScrolled>("OnUserScrolled", CPF_BlueprintAssignable);
    B.Function("SetOrientation", &UScrollBox::SetOrientation, {"NewOrientation"});
    B.Function("SetScrollBarVisibility", &UScrollBox::SetScrollBarVisibility, {"NewScrollBarVisibility"});
    B.Function("SetAlwaysShowScrollbar", &UScrollBox::SetAlwaysShowScrollbar, {"NewAlwaysShowScrollbar"});
    B.Function("SetScrollbarThickness", &UScrollBox::SetScrollbarThickness, {"NewScrollbarThickness"});
    B.Function("GetScrollOffset", &UScrollBox::GetScrollOffset, {}, FUNC_BlueprintPure);
    B.Function("SetScrollOffset", &UScrollBox::SetScrollOffset, {"NewScrollOffset"});
    B.Function("GetScrollOffsetOfEnd", &UScrollBox::GetScrollOffsetOfEnd, {}, FUNC_BlueprintPure);
    B.Function("ScrollToStart", &UScrollBox::ScrollToStart);
    B.Function("ScrollToEnd", &UScrollBox::ScrollToEnd);
}

std::shared_ptr<SWidget> UScrollBox::RebuildWidget()
{
    const TWeakObjectPtr<UScrollBox> Self(this);
    MyScrollBox = SNew(SScrollBox).OnUserScrolled_Lambda([Self](float Offset) {
        if (Self.IsValid()) Self->OnUserScrolled.Broadcast(Offset);
    });
    MyScrollBox->SetScrollOffset(DesiredScrollOffset);
    if (bScrollToEndPending) MyScrollBox->ScrollToEnd();
    bScrollToEndPending = false;
    OnSlotsChanged();
    return MyScrollBox;
}

void UScrollBox::SynchronizeProperties()
{
    UPanelWidget::SynchronizeProperties();
    if (!MyScrollBox) return;
    MyScrollBox->SetOrientation(Orientation);
    MyScrollBox->SetScrollBarThickness(ScrollbarThickness);
    const bool bShown = ToSlateVisibility(ScrollBarVisibility).IsVisible();
    MyScrollBox->SetScrollBarVisibility(!bShown ? EScrollBarVisibility::Hidden
                                                : (AlwaysShowScrollbar ? EScrollBarVisibility::AlwaysVisible : EScrollBarVisibility::Auto));
}

void UScrollBox::OnSlotsChanged()
{
    if (MyScrollBox) RebuildSlateChildren<UScrollBoxSlot>(*MyScrollBox);
}

void UScrollBox::ReleaseSlateResources(bool bReleaseChildren)
{
    UPanelWidget::ReleaseSlateResources(bReleaseChildren);
    MyScrollBox.reset();
}

void UScrollBox::SetOrientation(EOrientation InOrientation)
{
    Orientation = InOrientation;
    SynchronizeProperties();
}

void UScrollBox::SetScrollBarVisibility(ESlateVisibility InVisibility)
{
    ScrollBarVisibility = InVisibility;
    SynchronizeProperties();
}

void UScrollBox::SetAlwaysShowScrollbar(bool bInAlwaysShowScrollbar)
{
    AlwaysShowScrollbar = bInAlwaysShowScrollbar;
    SynchronizeProperties();
}

void UScrollBox::SetScrollbarThickness(const FVector2D& InThickness)
{
    if (InThickness.ContainsNaN() || InThickness.X < 0.0 || InThickness.Y < 0.0) return;
    ScrollbarThickness = InThickness;
    SynchronizeProperties();
}

float UScrollBox::GetScrollOffset() const
{
    return MyScrollBox ? MyScrollBox->GetScrollOffset() : DesiredScrollOffset;
}

void UScrollBox::SetScrollOffset(float NewScrollOffset)
{
    if (!std::isfinite(NewScrollOffset)) return;
    DesiredScrollOffset = std::max(0.0f, NewScrollOffset);
    bScrollToEndPending = false;
    if (MyScrollBox) MyScrollBox->SetScrollOffset(DesiredScrollOffset);
}

float UScrollBox::GetScrollOffsetOfEnd() const
{
    return MyScrollBox ? MyScrollBox->GetScrollOffsetOfEnd() : 0.0f;
}

void UScrollBox::ScrollToEnd()
{
    if (MyScrollBox) MyScrollBox->ScrollToEnd();
    else bScrollToEndPending = true;
}
