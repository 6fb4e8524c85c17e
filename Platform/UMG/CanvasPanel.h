#pragma once
// UCanvasPanel: children placed by anchors, offsets and alignment
// (SConstraintCanvas). A slot's position is its offsets' left and top, its
// size their right and bottom (unless it sizes to its content); a higher
// ZOrder lies above.

#include "Slate/Widgets/SConstraintCanvas.h"
#include "UMG/PanelWidget.h"

class UCanvasPanelSlot : public UPanelSlot
{
    DECLARE_CLASS(UCanvasPanelSlot, UPanelSlot)

public:
    static void BindMembers(TClassBuilder<UCanvasPanelSlot>& B);

    FAnchorData LayoutData;
    bool bAutoSize = false;
    int32_t ZOrder = 0;

    void SetPosition(FVector2D InPosition);
    FVector2D GetPosition() const { return LayoutData.Offsets.GetTopLeft(); }
    void SetSize(FVector2D InSize);
    FVector2D GetSize() const { return FVector2D(LayoutData.Offsets.Right, LayoutData.Offsets.Bottom); }
    void SetOffsets(FMargin InOffsets);
    void SetAnchors(FAnchors InAnchors);
    void SetAlignment(FVector2D InAlignment);
    void SetAutoSize(bool InbAutoSize);
    bool GetAutoSize() const { return bAutoSize; }
    void SetZOrder(int32_t InZOrder);
    int32_t GetZOrder() const { return ZOrder; }

    void SynchronizeProperties() override;
    void ReleaseSlateResources(bool bReleaseChildren) override;
    void BuildSlot(SConstraintCanvas& Canvas);

private:
    SConstraintCanvas::FSlot* SlateSlot = nullptr;
};

class UCanvasPanel : public UPanelWidget
{
    DECLARE_CLASS(UCanvasPanel, UPanelWidget)

public:
    static void BindMembers(TClassBuilder<UCanvasPanel>& B);
    UCanvasPanelSlot* AddChildToCanvas(UWidget* Content);
    void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
    UClass* GetSlotClass() const override { return UCanvasPanelSlot::StaticClass(); }
    std::shared_ptr<SWidget> RebuildWidget() override;
    void OnSlotsChanged() override;

private:
    std::shared_ptr<SConstraintCanvas> MyCanvas;
};
