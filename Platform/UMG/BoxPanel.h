#pragma once
// The rows and columns of UMG: UHorizontalBox and UVerticalBox with their
// slots (Padding, Size: automatic or a fill share, and the two alignments),
// over SHorizontalBox and SVerticalBox. UBoxPanel and UBoxPanelSlot hold
// what both kinds share.

#include "Slate/Widgets/SBoxPanel.h"
#include "UMG/PanelWidget.h"

#include <memory>

class UBoxPanelSlot : public UPanelSlot
{
    DECLARE_CLASS(UBoxPanelSlot, UPanelSlot)

public:
    static void BindMembers(TClassBuilder<UBoxPanelSlot>& B);

    FMargin Padding;
    FSlateChildSize Size;
    EHorizontalAlignment HorizontalAlignment = HAlign_Fill;
    EVerticalAlignment VerticalAlignment = VAlign_Fill;

    void SetPadding(FMargin InPadding);
    void SetSize(FSlateChildSize InSize);
    void SetHorizontalAlignment(EHorizontalAlignment InAlignment);
    void SetVerticalAlignment(EVerticalAlignment InAlignment);

    void SynchronizeProperties() override;
    void ReleaseSlateResources(bool bReleaseChildren) override;
    // Adds this slot's child to the Slate box.
    void BuildSlot(SBoxPanel& Box);

private:
    // The Slate slot while the box exists; the box owns it.
    SBoxPanel::FSlot* SlateSlot = nullptr;
};

class UHorizontalBoxSlot : public UBoxPanelSlot
{
    DECLARE_CLASS(UHorizontalBoxSlot, UBoxPanelSlot)
};

class UVerticalBoxSlot : public UBoxPanelSlot
{
    DECLARE_CLASS(UVerticalBoxSlot, UBoxPanelSlot)
};

class UBoxPanel : public UPanelWidget
{
    DECLARE_CLASS(UBoxPanel, UPanelWidget)

public:
    void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
    std::shared_ptr<SWidget> RebuildWidget() override;
    void OnSlotsChanged() override;
    virtual std::shared_ptr<SBoxPanel> MakeBox() const = 0;

private:
    void RebuildChildren();
    std::shared_ptr<SBoxPanel> MyBox;
};

class UHorizontalBox : public UBoxPanel
{
    DECLARE_CLASS(UHorizontalBox, UBoxPanel)

public:
    static void BindMembers(TClassBuilder<UHorizontalBox>& B);
    UHorizontalBoxSlot* AddChildToHorizontalBox(UWidget* Content);

protected:
    UClass* GetSlotClass() const override { return UHorizontalBoxSlot::StaticClass(); }
    std::shared_ptr<SBoxPanel> MakeBox() const override;
};

class UVerticalBox : public UBoxPanel
{
    DECLARE_CLASS(UVerticalBox, UBoxPanel)

public:
    static void BindMembers(TClassBuilder<UVerticalBox>& B);
    UVerticalBoxSlot* AddChildToVerticalBox(UWidget* Content);

protected:
    UClass* GetSlotClass() const override { return UVerticalBoxSlot::StaticClass(); }
    std::shared_ptr<SBoxPanel> MakeBox() const override;
};
