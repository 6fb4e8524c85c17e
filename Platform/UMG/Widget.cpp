/*
 * Ties an engine object to a Slate widget that is made on demand and may be dropped and made
 * again. The object's fields hold the lasting state: setters store there first and forward to the
 * Slate widget if it exists, and TakeWidget replays them onto a new one. Queries about focus,
 * hover or layout read the Slate widget and fall back to a neutral answer without it. The parent
 * is reached through the slot.
 */
#include "UMG/Widget.h"

#include "Slate/Application/SlateApplication.h"
#include "Slate/Widgets/SSpacer.h"
#include "UMG/PanelSlot.h"
#include "UMG/PanelWidget.h"

#include <cmath>

IMPLEMENT_CLASS(UWidget, "/Script/UMG", CLASS_Abstract | CLASS_DefaultToInstanced)

void UWidget::BindMembers(TClassBuilder<UWidget>& B)
{
    B.Property<&UWidget::Slot>("Slot");
    B.Property<&UWidget::Visibility>("Visibility", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UWidget::bIsEnabled>("bIsEnabled", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UWidget::ToolTipText>("ToolTipText", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UWidget::RenderOpacity>("RenderOpacity", CPF_Edit | CPF_BlueprintVisible);
    B.Function("GetVisibility", &UWidget::GetVisibility, {}, FUNC_BlueprintPure);
    B.Function("SetVisibility", &UWidget::SetVisibility, {"InVisibility"});
    B.Function("IsVisible", &UWidget::IsVisible, {}, FUNC_BlueprintPure);
    B.Function("GetIsEnabled", &UWidget::GetIsEnabled, {}, FUNC_BlueprintPure);
    B.Function("SetIsEnabled", &UWidget::SetIsEnabled, {"bInIsEnabled"});
    B.Function("RemoveFromParent", &UWidget::RemoveFromParent);
    B.Function("GetParent", &UWidget::GetParent, {}, FUNC_BlueprintPure);
}

UWidget::~UWidget() = default;

std::shared_ptr<SWidget> UWidget::TakeWidget()
{
    if (!MyWidget)
    {
        // MyWidget must be assigned before SynchronizeProperties, which returns at once while it
        // is null.
        MyWidget = RebuildWidget();
        // A subclass may return null from RebuildWidget; the spacer still gives callers a widget
        // to place.
        if (!MyWidget) MyWidget = SNew(SSpacer);
        SynchronizeProperties();
    }
    return MyWidget;
}

std::shared_ptr<SWidget> UWidget::RebuildWidget()
{
    return SNew(SSpacer);
}

void UWidget::SynchronizeProperties()
{
    if (!MyWidget) return;
    MyWidget->SetVisibility(ToSlateVisibility(Visibility));
    MyWidget->SetEnabled(bIsEnabled);
    MyWidget->SetRenderOpacity(RenderOpacity);
    if (!ToolTipText.IsEmpty())
    {
        // The lambda holds its own copy of the text, so the tip does not depend on this object's
        // lifetime. A later text therefore needs a new lambda.
        const FText Tip = ToolTipText;
        MyWidget->SetToolTipText(TAttribute<std::string>::CreateLambda([Tip] { return Tip.ToString(); }));
    }
    // The flag tells a translation that was never set from one set to zero; only the latter pushes
    // a transform.
    if (bHasRenderTranslation) MyWidget->SetRenderTransform(std::optional<FSlateRenderTransform>(FSlateRenderTransform(RenderTranslation)));
}

void UWidget::ReleaseSlateResources(bool)
{
    MyWidget.reset();
}

void UWidget::SetVisibility(ESlateVisibility InVisibility)
{
    Visibility = InVisibility;
    if (MyWidget) MyWidget->SetVisibility(ToSlateVisibility(Visibility));
}

bool UWidget::IsVisible() const
{
    // Looks at this widget's own property and not at its parents: a Visible child of a Collapsed
    // panel still gives true.
    return ToSlateVisibility(Visibility).IsVisible();
}

void UWidget::SetIsEnabled(bool bInIsEnabled)
{
    bIsEnabled = bInIsEnabled;
    if (MyWidget) MyWidget->SetEnabled(bIsEnabled);
}

void UWidget::SetToolTipText(const FText& InToolTipText)
{
    ToolTipText = InToolTipText;
    // Goes through the virtual function, so a subclass pushes its own properties again too.
    SynchronizeProperties();
}

void UWidget::SetRenderOpacity(float InOpacity)
{
    // NaN or infinity leaves the previous opacity in place.
    if (!std::isfinite(InOpacity)) return;
    RenderOpacity = InOpacity;
    if (MyWidget) MyWidget->SetRenderOpacity(RenderOpacity);
}

void UWidget::SetRenderTranslation(const FVector2D& Translation)
{
    if (Translation.ContainsNaN()) return;
    RenderTranslation = Translation;
    bHasRenderTranslation = true;
    if (MyWidget) MyWidget->SetRenderTransform(std::optional<FSlateRenderTransform>(FSlateRenderTransform(RenderTranslation)));
}

UPanelWidget* UWidget::GetParent() const
{
    // Null for a widget without a valid slot, such as one placed straight on the viewport.
    return IsValid(Slot) ? Slot->Parent : nullptr;
}

void UWidget::RemoveFromParent()
{
    if (UPanelWidget* Parent = GetParent()) Parent->RemoveChild(this);
}

bool UWidget::IsHovered() const
{
    return MyWidget && MyWidget->IsHovered();
}

bool UWidget::HasKeyboardFocus() const
{
    return MyWidget && MyWidget->HasKeyboardFocus();
}

void UWidget::SetKeyboardFocus()
{
    // The application is checked first because Get needs an initialized one; otherwise the request
    // is dropped, not kept for later.
    if (MyWidget && FSlateApplication::IsInitialized()) FSlateApplication::Get().SetKeyboardFocus(MyWidget, EFocusCause::SetDirectly);
}

const FGeometry& UWidget::GetCachedGeometry() const
{
    // The function returns a reference, so the fallback must outlive the call; a local object
    // would dangle.
    static const FGeometry None;
    return MyWidget ? MyWidget->GetCachedGeometry() : None;
}

FVector2D UWidget::GetDesiredSize() const
{
    return MyWidget ? MyWidget->GetDesiredSize() : FVector2D::ZeroVector;
}

void UWidget::ForceLayoutPrepass()
{
    // The prepass computes the size that GetDesiredSize reads, so call this first when a size is
    // needed before the next layout. Without an application the scale is 1.
    if (MyWidget) MyWidget->SlatePrepass(FSlateApplication::IsInitialized() ? FSlateApplication::Get().GetApplicationScale() : 1.0f);
}
