#pragma once
// USizeBox: one child with size overrides and limits (SBox). Its slot
// (USizeBoxSlot) gives the child's padding and alignment.
//
//   USizeBox* Left = WidgetTree->ConstructWidget<USizeBox>(nullptr, "SZ_Izq");
//   Left->SetWidthOverride(330.0f); Left->SetMaxDesiredHeight(640.0f);
//
// Each size is unset until set (the content decides it), and Clear... unsets
// it again; bOverride_... tells whether it is set. The desired size is the
// override when set, else the content's raised to the minimum and lowered
// to the maximum. A non-finite or negative size is ignored.

#include "UMG/ContentSlot.h"
#include "UMG/ContentWidget.h"

class SBox;

class USizeBoxSlot : public UContentSlot
{
    DECLARE_CLASS(USizeBoxSlot, UContentSlot)
};

class USizeBox : public UContentWidget
{
    DECLARE_CLASS(USizeBox, UContentWidget)

public:
    static void BindMembers(TClassBuilder<USizeBox>& B);

    float WidthOverride = 0.0f;
    float HeightOverride = 0.0f;
    float MinDesiredWidth = 0.0f;
    float MinDesiredHeight = 0.0f;
    float MaxDesiredWidth = 0.0f;
    float MaxDesiredHeight = 0.0f;
    bool bOverride_WidthOverride = false;
    bool bOverride_HeightOverride = false;
    bool bOverride_MinDesiredWidth = false;
    bool bOverride_MinDesiredHeight = false;
    bool bOverride_MaxDesiredWidth = false;
    bool bOverride_MaxDesiredHeight = false;

    void SetWidthOverride(float InWidthOverride) { Set(WidthOverride, bOverride_WidthOverride, InWidthOverride); }
    void ClearWidthOverride() { Clear(bOverride_WidthOverride); }
    void SetHeightOverride(float InHeightOverride) { Set(HeightOverride, bOverride_HeightOverride, InHeightOverride); }
    void ClearHeightOverride() { Clear(bOverride_HeightOverride); }
    void SetMinDesiredWidth(float InMinDesiredWidth) { Set(MinDesiredWidth, bOverride_MinDesiredWidth, InMinDesiredWidth); }
    void ClearMinDesiredWidth() { Clear(bOverride_MinDesiredWidth); }
    void SetMinDesiredHeight(float InMinDesiredHeight) { Set(MinDesiredHeight, bOverride_MinDesiredHeight, InMinDesiredHeight); }
    void ClearMinDesiredHeight() { Clear(bOverride_MinDesiredHeight); }
    void SetMaxDesiredWidth(float InMaxDesiredWidth) { Set(MaxDesiredWidth, bOverride_MaxDesiredWidth, InMaxDesiredWidth); }
    void ClearMaxDesiredWidth() { Clear(bOverride_MaxDesiredWidth); }
    void SetMaxDesiredHeight(float InMaxDesiredHeight) { Set(MaxDesiredHeight, bOverride_MaxDesiredHeight, InMaxDesiredHeight); }
    void ClearMaxDesiredHeight() { Clear(bOverride_MaxDesiredHeight); }

    void SynchronizeProperties() override;
    void ReleaseSlateResources(bool bReleaseChildren) override;
    void ApplyContentSlot(const UContentSlot& Slot) override;

protected:
    UClass* GetSlotClass() const override { return USizeBoxSlot::StaticClass(); }
    std::shared_ptr<SWidget> RebuildWidget() override;
    void SetSlateContent(const std::shared_ptr<SWidget>& Content) override;

private:
    void Set(float& Size, bool& bOverride, float NewSize);
    void Clear(bool& bOverride);

    std::shared_ptr<SBox> MyBox;
};
