#pragma once
// UWidget: an engine object that stands for a Slate widget.
//
// TakeWidget makes the Slate widget on first use (RebuildWidget) and pushes
// the object's properties onto it (SynchronizeProperties); later calls give
// the same widget until ReleaseSlateResources drops it. Visibility, enabled
// state, tool tip and opacity are reflected properties, kept on the Slate
// widget when set. A widget inside a panel knows its slot (Slot) and so its
// parent; widgets built by a user widget's tree have that tree as outer,
// so GetTypedOuter<UUserWidget>() finds their owner. Widget classes are
// instanced by default (CLASS_DefaultToInstanced), which every subclass inherits.

#include "Core/Text.h"
#include "Object/Object.h"
#include "Object/Reflection.h"
#include "Object/TextProperty.h"
#include "Slate/Types/Geometry.h"
#include "UMG/SlateWrapperTypes.h"

#include <memory>

class SWidget;
class UPanelSlot;
class UPanelWidget;

class UWidget : public UObject
{
    DECLARE_CLASS(UWidget, UObject)

public:
    static void BindMembers(TClassBuilder<UWidget>& B);
    ~UWidget() override;

    UPanelSlot* Slot = nullptr;
    ESlateVisibility Visibility = ESlateVisibility::Visible;
    bool bIsEnabled = true;
    FText ToolTipText;
    float RenderOpacity = 1.0f;

    std::shared_ptr<SWidget> TakeWidget();
    // The Slate widget if made, else null.
    std::shared_ptr<SWidget> GetCachedWidget() const { return MyWidget; }
    // Pushes the properties onto the Slate widget (when there is one).
    virtual void SynchronizeProperties();
    // Drops the Slate widget (and, for panels with bReleaseChildren, the children's).
    virtual void ReleaseSlateResources(bool bReleaseChildren);

    ESlateVisibility GetVisibility() const { return Visibility; }
    virtual void SetVisibility(ESlateVisibility InVisibility);
    // Any of the visible states.
    bool IsVisible() const;
    bool GetIsEnabled() const { return bIsEnabled; }
    virtual void SetIsEnabled(bool bInIsEnabled);
    void SetToolTipText(const FText& InToolTipText);
    void SetRenderOpacity(float InOpacity);
    void SetRenderTranslation(const FVector2D& Translation);

    UPanelWidget* GetParent() const;
    // Leaves its panel (a user widget on the viewport leaves the viewport).
    virtual void RemoveFromParent();

    bool IsHovered() const;
    bool HasKeyboardFocus() const;
    void SetKeyboardFocus();
    const FGeometry& GetCachedGeometry() const;
    FVector2D GetDesiredSize() const;
    // Lays the Slate widget out now at the application scale.
    void ForceLayoutPrepass();

protected:
    // Makes the Slate widget; the default is an empty spacer.
    virtual std::shared_ptr<SWidget> RebuildWidget();

    std::shared_ptr<SWidget> MyWidget;

private:
    FVector2D RenderTranslation;
    bool bHasRenderTranslation = false;
};
