/*
 * Places children on an SConstraintCanvas by anchors, offsets, alignment and Z order. Each slot
 * keeps its layout in properties and, once BuildSlot has run, a pointer to its Slate slot; a
 * setter stores its value and calls SynchronizeProperties, which sends the whole layout.
 * UCanvasPanel holds the canvas and fills it through OnSlotsChanged, which RebuildWidget also
 * calls for a new canvas.
 */
#include "UMG/CanvasPanel.h"

IMPLEMENT_CLASS(UCanvasPanelSlot, "/Script/UMG", CLASS_None)
IMPLEMENT_CLASS(UCanvasPanel, "/Script/UMG", CLASS_None)

void UCanvasPanelSlot::BindMembers(TClassBuilder<UCanvasPanelSlot>& B)
{
    B.Property<&UCanvasPanelSlot::LayoutData>("LayoutData", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UCanvasPanelSlot::bAutoSize>("bAutoSize", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UCanvasPanelSlot::ZOrder>("ZOrder", CPF_Edit | CPF_BlueprintVisible);
    B.Function("SetPosition", &UCanvasPanelSlot::SetPosition, {"InPosition"});
    B.Function("GetPosition", &UCanvasPanelSlot::GetPosition, {}, FUNC_BlueprintPure);
    B.Function("SetSize", &UCanvasPanelSlot::SetSize, {"InSize"});
    B.Function("GetSize", &UCanvasPanelSlot::GetSize, {}, FUNC_BlueprintPure);
    B.Function("SetAutoSize", &UCanvasPanelSlot::SetAutoSize, {"InbAutoSize"});
    B.Function("SetZOrder", &UCanvasPanelSlot::SetZOrder, {"InZOrder"});
    B.Function("SetAlignment", &UCanvasPanelSlot::SetAlignment, {"InAlignment"});
}

void UCanvasPanelSlot::SetPosition(FVector2D InPosition)
{
    // A NaN in either coordinate leaves the slot as it was.
    if (InPosition.ContainsNaN()) return;
    // Position and size share Offsets: after SetPosition with (10, 20) and SetSize with (300, 40),
    // Left, Top, Right and Bottom are 10, 20, 300 and 40.
    LayoutData.Offsets.Left = static_cast<float>(InPosition.X);
    LayoutData.Offsets.Top = static_cast<float>(InPosition.Y);
    SynchronizeProperties();
}

void UCanvasPanelSlot::SetSize(FVector2D InSize)
{
    if (InSize.ContainsNaN()) return;
    LayoutData.Offsets.Right = static_cast<float>(InSize.X);
    LayoutData.Offsets.Bottom = static_cast<float>(InSize.Y);
    SynchronizeProperties();
}

void UCanvasPanelSlot::SetOffsets(FMargin InOffsets)
{
    // Replaces all four values, so a position and size set earlier are both lost.
    LayoutData.Offsets = InOffsets;
    SynchronizeProperties();
}

void UCanvasPanelSlot::SetAnchors(FAnchors InAnchors)
{
    LayoutData.Anchors = InAnchors;
    SynchronizeProperties();
}

void UCanvasPanelSlot::SetAlignment(FVector2D InAlignment)
{
    if (InAlignment.ContainsNaN()) return;
    LayoutData.Alignment = InAlignment;
    SynchronizeProperties();
}

void UCanvasPanelSlot::SetAutoSize(bool InbAutoSize)
{
    bAutoSize = InbAutoSize;
    SynchronizeProperties();
}

void UCanvasPanelSlot::SetZOrder(int32_t InZOrder)
{
    ZOrder = InZOrder;
    SynchronizeProperties();
}

void UCanvasPanelSlot::SynchronizeProperties()
{
    // Nothing to update before BuildSlot or after release; BuildSlot sends the stored values
    // later.
    if (!SlateSlot) return;
    SlateSlot->SetOffset(LayoutData.Offsets);
    SlateSlot->SetAnchors(LayoutData.Anchors);
    SlateSlot->SetAlignment(LayoutData.Alignment);
    SlateSlot->SetAutoSize(bAutoSize);
    SlateSlot->SetZOrder(static_cast<float>(ZOrder));
}

void UCanvasPanelSlot::ReleaseSlateResources(bool bReleaseChildren)
{
    // The Slate slot came from the canvas and may go with it, so the pointer is dropped and later
    // setters only store.
    SlateSlot = nullptr;
    UPanelSlot::ReleaseSlateResources(bReleaseChildren);
}

void UCanvasPanelSlot::BuildSlot(SConstraintCanvas& Canvas)
{
    SConstraintCanvas::FSlot& Slot = Canvas.AddSlot();
    Slot[IsValid(Content) ? Content->TakeWidget() : nullptr];
    // The pointer comes first, as SynchronizeProperties returns early while it is null.
    SlateSlot = &Slot;
    SynchronizeProperties();
}

void UCanvasPanel::BindMembers(TClassBuilder<UCanvasPanel>& B)
{
    B.Function("AddChildToCanvas", &UCanvasPanel::AddChildToCanvas, {"Content"});
}

UCanvasPanelSlot* UCanvasPanel::AddChildToCanvas(UWidget* Content)
{
    return Cast<UCanvasPanelSlot>(AddChild(Content));
}

std::shared_ptr<SWidget> UCanvasPanel::RebuildWidget()
{
    MyCanvas = SNew(SConstraintCanvas);
    // MyCanvas must already be set: OnSlotsChanged skips a missing canvas, and the new one would
    // stay empty.
    OnSlotsChanged();
    return MyCanvas;
}

void UCanvasPanel::OnSlotsChanged()
{
    if (MyCanvas) RebuildSlateChildren<UCanvasPanelSlot>(*MyCanvas);
}

void UCanvasPanel::ReleaseSlateResources(bool bReleaseChildren)
{
    UPanelWidget::ReleaseSlateResources(bReleaseChildren);
    // From here OnSlotsChanged does nothing until RebuildWidget makes another canvas.
    MyCanvas.reset();
}
