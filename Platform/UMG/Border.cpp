/*
 * Keeps the border's look in this object and passes it on to an SBorder while one exists. The
 * setters store the value first and touch MyBorder only if it is set, so they also work before the
 * widget is built; SynchronizeProperties sends the stored look again. Padding lives both here and
 * in the content slot, and OnSlotAdded, ApplyContentSlot and SetPadding carry it between the two.
 */
#include "UMG/Border.h"

#include "Slate/Widgets/SBorder.h"
#include "UMG/ContentSlot.h"

IMPLEMENT_CLASS(UBorder, "/Script/UMG", CLASS_None)

void UBorder::BindMembers(TClassBuilder<UBorder>& B)
{
    B.Property<&UBorder::BrushColor>("BrushColor", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UBorder::ContentColorAndOpacity>("ContentColorAndOpacity", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UBorder::Padding>("Padding", CPF_Edit | CPF_BlueprintVisible);
    // The registered parameter names stand on their own: InBrushColor here is InColor in the C++
    // method.
    B.Function("SetBrushColor", &UBorder::SetBrushColor, {"InBrushColor"});
    B.Function("SetContentColorAndOpacity", &UBorder::SetContentColorAndOpacity, {"InContentColorAndOpacity"});
    B.Function("SetPadding", &UBorder::SetPadding, {"InPadding"});
}

UBorder::~UBorder()
{
    if (MyBorder) MyBorder->SetBorderImage(nullptr);
}

UClass* UBorder::GetSlotClass() const
{
    return UBorderSlot::StaticClass();
}

void UBorder::OnSlotAdded(UPanelSlot* Slot)
{
    if (auto* ContentSlot = Cast<UContentSlot>(Slot)) ContentSlot->Padding = Padding;
}

std::shared_ptr<SWidget> UBorder::RebuildWidget()
{
    MyBorder = SNew(SBorder).BorderImage(&Background);
    // Comes after MyBorder is assigned, because SetSlateContent and ApplyContentSlot cannot reach
    // the border without it.
    PushContent();
    return MyBorder;
}

void UBorder::SetSlateContent(const std::shared_ptr<SWidget>& Content)
{
    if (MyBorder) MyBorder->SetContent(Content);
}

void UBorder::ApplyContentSlot(const UContentSlot& Slot)
{
    // Taken over even with no border, so a later SynchronizeProperties does not bring back the old
    // padding.
    Padding = Slot.Padding;
    if (!MyBorder) return;
    MyBorder->SetPadding(Slot.Padding);
    MyBorder->SetHAlign(Slot.HorizontalAlignment);
    MyBorder->SetVAlign(Slot.VerticalAlignment);
}

void UBorder::SynchronizeProperties()
{
    UContentWidget::SynchronizeProperties();
    if (!MyBorder) return;
    MyBorder->SetBorderImage(&Background);
    MyBorder->SetBorderBackgroundColor(FSlateColor(BrushColor));
    MyBorder->SetColorAndOpacity(ContentColorAndOpacity);
    MyBorder->SetPadding(Padding);
}

void UBorder::ReleaseSlateResources(bool bReleaseChildren)
{
    UContentWidget::ReleaseSlateResources(bReleaseChildren);
    MyBorder.reset();
}

void UBorder::SetBrush(const FSlateBrush& InBrush)
{
    Background = InBrush;
    SynchronizeProperties();
}

void UBorder::SetBrushColor(FLinearColor InColor)
{
    BrushColor = InColor;
    if (MyBorder) MyBorder->SetBorderBackgroundColor(FSlateColor(BrushColor));
}

void UBorder::SetContentColorAndOpacity(FLinearColor InColor)
{
    ContentColorAndOpacity = InColor;
    if (MyBorder) MyBorder->SetColorAndOpacity(ContentColorAndOpacity);
}

void UBorder::SetPadding(FMargin InPadding)
{
    Padding = InPadding;
    // The slot is updated too; otherwise the next ApplyContentSlot would put its old padding back.
    if (auto* Slot = Cast<UContentSlot>(GetContentSlot())) Slot->Padding = InPadding;
    if (MyBorder) MyBorder->SetPadding(Padding);
}
