#pragma once
// Children and slots of widgets.
//
// A slot holds one child widget and the settings its parent lays it out
// with (padding, alignment, size rule). Slots are made in declarations:
//
//   SNew(SVerticalBox)
//   + SVerticalBox::Slot().AutoHeight().Padding(0, 0, 0, 4)[ SNew(STextBlock).Text("A") ]
//
// or added later: Box->AddSlot().FillHeight(1.0f)[ Widget ];
// A slot without a widget holds SNullWidget::NullWidget.

#include "Math/Margin.h"
#include "Slate/Types/Attribute.h"
#include "Slate/Types/SlateEnums.h"

#include <algorithm>
#include <memory>
#include <vector>

class SWidget;

namespace SNullWidget
{
    extern const std::shared_ptr<SWidget> NullWidget;
}

class FChildren
{
public:
    virtual ~FChildren() = default;
    virtual int32_t Num() const = 0;
    virtual std::shared_ptr<SWidget> GetChildAt(int32_t Index) const = 0;
};

class FNoChildren final : public FChildren
{
public:
    static FNoChildren& Get()
    {
        static FNoChildren None;
        return None;
    }
    int32_t Num() const override { return 0; }
    std::shared_ptr<SWidget> GetChildAt(int32_t) const override { return nullptr; }
};

class FSlotBase
{
public:
    FSlotBase();
    virtual ~FSlotBase() = default;
    FSlotBase(FSlotBase&&) = default;
    FSlotBase& operator=(FSlotBase&&) = default;

    const std::shared_ptr<SWidget>& GetWidget() const { return Widget; }
    // Null means SNullWidget::NullWidget.
    void AttachWidget(std::shared_ptr<SWidget> InWidget);
    std::shared_ptr<SWidget> DetachWidget();
    // The widget this slot belongs to; the child's parent.
    void SetOwner(SWidget* InOwner);
    SWidget* GetOwner() const { return Owner; }

private:
    SWidget* Owner = nullptr;
    std::shared_ptr<SWidget> Widget;
};

template <class SlotType>
class TSlotBase : public FSlotBase
{
public:
    SlotType& operator[](std::shared_ptr<SWidget> InWidget)
    {
        AttachWidget(std::move(InWidget));
        return static_cast<SlotType&>(*this);
    }
};

template <class Mixed>
class TPaddingSlotMixin
{
public:
    Mixed& Padding(const TAttribute<FMargin>& InPadding)
    {
        SlotPadding = InPadding;
        return static_cast<Mixed&>(*this);
    }
    Mixed& Padding(float Horizontal, float Vertical) { return Padding(FMargin(Horizontal, Vertical)); }
    Mixed& Padding(float Left, float Top, float Right, float Bottom) { return Padding(FMargin(Left, Top, Right, Bottom)); }
    void SetPadding(const TAttribute<FMargin>& InPadding) { SlotPadding = InPadding; }
    FMargin GetPadding() const { return SlotPadding.Get(); }

protected:
    TAttribute<FMargin> SlotPadding = FMargin(0.0f);
};

template <class Mixed>
class TAlignmentSlotMixin
{
public:
    TAlignmentSlotMixin(EHorizontalAlignment InH = HAlign_Fill, EVerticalAlignment InV = VAlign_Fill) : HAlignment(InH), VAlignment(InV) {}

    Mixed& HAlign(EHorizontalAlignment InH)
    {
        HAlignment = InH;
        return static_cast<Mixed&>(*this);
    }
    Mixed& VAlign(EVerticalAlignment InV)
    {
        VAlignment = InV;
        return static_cast<Mixed&>(*this);
    }
    void SetHorizontalAlignment(EHorizontalAlignment InH) { HAlignment = InH; }
    void SetVerticalAlignment(EVerticalAlignment InV) { VAlignment = InV; }
    EHorizontalAlignment GetHorizontalAlignment() const { return HAlignment; }
    EVerticalAlignment GetVerticalAlignment() const { return VAlignment; }

protected:
    EHorizontalAlignment HAlignment;
    EVerticalAlignment VAlignment;
};

// The one child of a compound widget, a box or a border: padding and alignment.
class FSimpleSlot : public TSlotBase<FSimpleSlot>, public TPaddingSlotMixin<FSimpleSlot>, public TAlignmentSlotMixin<FSimpleSlot>
{
public:
    using TSlotBase<FSimpleSlot>::operator[];
};

// A child list seen as FChildren: the one slot of a compound widget.
class FSimpleSlotChildren final : public FChildren
{
public:
    explicit FSimpleSlotChildren(const FSimpleSlot& InSlot) : Slot(InSlot) {}
    int32_t Num() const override { return 1; }
    std::shared_ptr<SWidget> GetChildAt(int32_t) const override { return Slot.GetWidget(); }

private:
    const FSimpleSlot& Slot;
};

// The slots of a panel, in order.
template <class SlotType>
class TPanelChildren final : public FChildren
{
public:
    explicit TPanelChildren(SWidget* InOwner) : Owner(InOwner) {}

    int32_t Num() const override { return static_cast<int32_t>(Slots.size()); }
    std::shared_ptr<SWidget> GetChildAt(int32_t Index) const override { return Slots[static_cast<size_t>(Index)]->GetWidget(); }

    SlotType& operator[](int32_t Index) { return *Slots[static_cast<size_t>(Index)]; }
    const SlotType& operator[](int32_t Index) const { return *Slots[static_cast<size_t>(Index)]; }

    SlotType& Add(std::unique_ptr<SlotType> Slot) { return Insert(std::move(Slot), Num()); }
    // Index is clamped to 0..Num().
    SlotType& Insert(std::unique_ptr<SlotType> Slot, int32_t Index)
    {
        Index = std::clamp(Index, 0, Num());
        Slot->SetOwner(Owner);
        return **Slots.insert(Slots.begin() + Index, std::move(Slot));
    }
    void RemoveAt(int32_t Index)
    {
        if (Index >= 0 && Index < Num()) Slots.erase(Slots.begin() + Index);
    }
    // The index the widget had, or -1.
    int32_t Remove(const std::shared_ptr<SWidget>& Widget)
    {
        for (int32_t I = 0; I < Num(); ++I)
        {
            if (Slots[static_cast<size_t>(I)]->GetWidget() == Widget)
            {
                RemoveAt(I);
                return I;
            }
        }
        return -1;
    }
    void Empty() { Slots.clear(); }

private:
    SWidget* Owner;
    std::vector<std::unique_ptr<SlotType>> Slots;
};
