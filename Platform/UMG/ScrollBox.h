#pragma once
// UScrollBox: children one after another along an axis, in a view that
// scrolls (SScrollBox). Each child has a UScrollBoxSlot: its padding and its
// alignment across the axis.
//
//   UScrollBox* List = WidgetTree->ConstructWidget<UScrollBox>(nullptr, "SB_Lista");
//   List->AddChild(Row); List->ScrollToEnd();
//
// The bar follows ScrollBarVisibility: collapsed or hidden it never shows;
// otherwise it shows while the content does not fit, or always with
// AlwaysShowScrollbar. An offset set before the Slate box exists is where it
// starts, and ScrollToEnd then scrolls to the end at its first layout.
// OnUserScrolled hears the user's scrolling (wheel, thumb, track) with the
// new offset. A non-finite offset, or a non-finite or negative thickness,
// is ignored.

#include "Object/DynamicDelegate.h"
#include "Slate/Widgets/SScrollBox.h"
#include "UMG/ContentSlot.h"
#include "UMG/PanelWidget.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnUserScrolledEvent, float)

class UScrollBoxSlot : public UContentSlot
{
    DECLARE_CLASS(UScrollBoxSlot, UContentSlot)

public:
    void SynchronizeProperties() override;
    void ReleaseSlateResources(bool bReleaseChildren) override;
    // Adds this slot's child to the Slate scroll box.
    void BuildSlot(SScrollBox& ScrollBox);

private:
    // The Slate slot while the scroll box exists; the scroll box owns it.
    SScrollBox::FSlot* SlateSlot = nullptr;
};

class UScrollBox : public UPanelWidget
{
    DECLARE_CLASS(UScrollBox, UPanelWidget)

public:
    static void BindMembers(TClassBuilder<UScrollBox>& B);

    EOrientation Orientation = Orient_Vertical;
    ESlateVisibility ScrollBarVisibility = ESlateVisibility::Visible;
    bool AlwaysShowScrollbar = false;
    FVector2D ScrollbarThickness = FVector2D(9.0, 9.0);
    FOnUserScrolledEvent OnUserScrolled;

    void SetOrientation(EOrientation InOrientation);
    void SetScrollBarVisibility(ESlateVisibility InVisibility);
    void SetAlwaysShowScrollbar(bool bInAlwaysShowScrollbar);
    void SetScrollbarThickness(const FVector2D& InThickness);

    float GetScrollOffset() const;
    void SetScrollOffset(float NewScrollOffset);
    // 0 until the Slate box has been laid out.
    float GetScrollOffsetOfEnd() const;
    void ScrollToStart() { SetScrollOffset(0.0f); }
    void ScrollToEnd();

    void SynchronizeProperties() override;
    void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
    UClass* GetSlotClass() const override { return UScrollBoxSlot::StaticClass(); }
    std::shared_ptr<SWidget> RebuildWidget() override;
    void OnSlotsChanged() override;

private:
    std::shared_ptr<SScrollBox> MyScrollBox;
    float DesiredScrollOffset = 0.0f;
    bool bScrollToEndPending = false;
};
