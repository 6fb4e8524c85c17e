#pragma once
// SWidget: the base of every widget.
//
// Each frame the application lays out and paints each window's tree in
// three passes:
//   1. SlatePrepass, children first: ComputeDesiredSize caches the size a
//      widget wants (GetDesiredSize). Collapsed widgets are skipped and take
//      no space; Hidden ones keep their size.
//   2. ArrangeChildren: a parent gives each child a geometry (OnArrangeChildren);
//      a child's render translation moves it when drawn and hit, not in layout.
//   3. Paint: OnPaint adds draw elements on layers and returns the highest
//      layer used; the widget's geometry is cached (GetCachedGeometry) and
//      widgets that can be hit are recorded for pointer routing.
// Visibility, enabled state, opacity, tool tip and cursor are attributes,
// evaluated when read. Render opacity and the colour-and-opacity of compound
// widgets tint everything under them. Widgets are owned by std::shared_ptr;
// the parent link is weak and refreshed by every layout and paint.

#include "Core/Name.h"
#include "Input/Keys.h"
#include "Slate/Layout/ArrangedChildren.h"
#include "Slate/Layout/Children.h"
#include "Slate/Rendering/DrawElements.h"
#include "Slate/Types/Attribute.h"
#include "Slate/Types/Events.h"
#include "Slate/Types/Geometry.h"
#include "Slate/Types/SlateColor.h"
#include "Slate/Types/SlateEnums.h"
#include "Slate/Types/Visibility.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class SWidget;
class FHitTestRecorder;

// What parents hand to children while painting.
class FPaintArgs
{
public:
    FPaintArgs(FHitTestRecorder* InHitTest, double InCurrentTime, float InDeltaTime)
        : HitTest(InHitTest), CurrentTime(InCurrentTime), DeltaTime(InDeltaTime)
    {
    }
    // The arguments for the children of Parent.
    FPaintArgs WithNewParent(const SWidget* Parent) const;

    FHitTestRecorder* GetHitTest() const { return HitTest; }
    const SWidget* GetParent() const { return Parent; }
    bool AreChildrenHitTestable() const { return bHitTestable; }
    double GetCurrentTime() const { return CurrentTime; }
    float GetDeltaTime() const { return DeltaTime; }

private:
    FHitTestRecorder* HitTest = nullptr;
    const SWidget* Parent = nullptr;
    bool bHitTestable = true;
    double CurrentTime = 0.0;
    float DeltaTime = 0.0f;
};

using FWidgetActiveTimerDelegate = TDelegate<EActiveTimerReturnType(double, float)>;
using FSimpleDelegate = TDelegate<void()>;

// A registered active timer; keep it to unregister.
struct FActiveTimerHandle
{
    FActiveTimerHandle(float InPeriod, FWidgetActiveTimerDelegate InDelegate, double InNextTime)
        : Period(InPeriod), Delegate(std::move(InDelegate)), NextExecutionTime(InNextTime)
    {
    }
    float Period;
    FWidgetActiveTimerDelegate Delegate;
    double NextExecutionTime;
    double LastExecutionTime = -1.0;
    bool bStopped = false;
};

// The arguments every widget takes in a declaration.
struct FSlateBaseNamedArgs
{
    TAttribute<EVisibility> _Visibility = EVisibility::Visible;
    TAttribute<bool> _IsEnabled = true;
    TAttribute<std::string> _ToolTipText;
    TAttribute<std::optional<EMouseCursor::Type>> _Cursor;
    float _RenderOpacity = 1.0f;
    TAttribute<std::optional<FSlateRenderTransform>> _RenderTransform;
    FName _Tag;
    EWidgetClipping _Clipping = EWidgetClipping::Inherit;
};

class SWidget : public std::enable_shared_from_this<SWidget>
{
public:
    SWidget();
    virtual ~SWidget();
    SWidget(const SWidget&) = delete;
    SWidget& operator=(const SWidget&) = delete;

    // Applies the common declaration arguments; SNew calls it before Construct.
    void SWidgetConstruct(const FSlateBaseNamedArgs& Args);
    // The widget class's name ("SButton"), as the declaration gave it.
    const std::string& GetTypeAsString() const { return TypeName; }
    void SetTypeName(std::string InTypeName) { TypeName = std::move(InTypeName); }

    // Layout
    void SlatePrepass(float LayoutScaleMultiplier = 1.0f);
    const FVector2D& GetDesiredSize() const { return DesiredSize; }
    // Arranges the children (collapsed ones left out), render translations applied.
    void ArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const;
    virtual FChildren* GetChildren() const = 0;
    // Layout scale of a child relative to this widget (scalers change it).
    virtual float GetRelativeLayoutScale(int32_t ChildIndex, float LayoutScaleMultiplier) const;
    // The geometry of the last paint (zero-sized before the first).
    const FGeometry& GetCachedGeometry() const { return CachedGeometry; }
    const FGeometry& GetPaintSpaceGeometry() const { return CachedGeometry; }
    const FGeometry& GetTickSpaceGeometry() const { return CachedGeometry; }

    int32_t Paint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                  FSlateWindowElementList& OutDrawElements, int32_t LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const;
    // Called once a frame while painted.
    virtual void Tick(const FGeometry& AllottedGeometry, double InCurrentTime, float InDeltaTime);

    // State
    EVisibility GetVisibility() const { return Visibility.Get(); }
    virtual void SetVisibility(TAttribute<EVisibility> InVisibility) { Visibility = std::move(InVisibility); }
    bool IsEnabled() const { return EnabledState.Get(); }
    void SetEnabled(TAttribute<bool> InEnabled) { EnabledState = std::move(InEnabled); }
    // Enabled, and so are all its parents.
    bool IsEnabledInHierarchy() const;
    float GetRenderOpacity() const { return RenderOpacity; }
    void SetRenderOpacity(float InOpacity) { RenderOpacity = InOpacity; }
    std::optional<FSlateRenderTransform> GetRenderTransform() const { return RenderTransform.Get(); }
    void SetRenderTransform(TAttribute<std::optional<FSlateRenderTransform>> InTransform) { RenderTransform = std::move(InTransform); }
    EWidgetClipping GetClipping() const { return Clipping; }
    void SetClipping(EWidgetClipping InClipping) { Clipping = InClipping; }
    FName GetTag() const { return Tag; }
    void SetTag(FName InTag) { Tag = InTag; }
    std::optional<EMouseCursor::Type> GetCursor() const { return Cursor.Get(); }
    void SetCursor(TAttribute<std::optional<EMouseCursor::Type>> InCursor) { Cursor = std::move(InCursor); }

    // The tool tip's text, evaluated now; empty means no tool tip.
    std::string GetToolTipText() const { return ToolTipText.Get(); }
    bool HasToolTip() const { return ToolTipText.IsSet() && !ToolTipText.Get().empty(); }
    void SetToolTipText(TAttribute<std::string> InText) { ToolTipText = std::move(InText); }

    std::shared_ptr<SWidget> GetParentWidget() const { return ParentWidget.lock(); }
    void AssignParentWidget(const std::shared_ptr<SWidget>& InParent) { ParentWidget = InParent; }
    // Follows the parent links up.
    bool IsChildOf(const SWidget* Ancestor) const;

    bool IsHovered() const { return bIsHovered; }
    bool IsDirectlyHovered() const { return bIsDirectlyHovered; }
    void SetHoverState(bool bHovered, bool bDirectly)
    {
        bIsHovered = bHovered;
        bIsDirectlyHovered = bDirectly;
    }
    virtual bool SupportsKeyboardFocus() const { return false; }
    virtual bool HasKeyboardFocus() const;
    bool HasFocusedDescendants() const;
    bool HasAnyUserFocusOrFocusedDescendants() const { return HasKeyboardFocus() || HasFocusedDescendants(); }

    // Layout and paint are redone every frame; this only notes why a change was made.
    void Invalidate(EInvalidateWidgetReason Reason) { LastInvalidation = LastInvalidation | Reason; }

    // Runs Delegate(CurrentTime, DeltaTime) every Period seconds of the engine clock (0: every frame)
    // until it returns Stop, is unregistered or the widget dies; the first run is one Period after
    // now. The application runs the timers: none run before FSlateApplication::Create.
    std::shared_ptr<FActiveTimerHandle> RegisterActiveTimer(float Period, FWidgetActiveTimerDelegate Delegate);
    void UnRegisterActiveTimer(const std::shared_ptr<FActiveTimerHandle>& Handle);

    // Events; all default to unhandled.
    virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);
    virtual FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);
    virtual FReply OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);
    virtual FReply OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);
    virtual FReply OnMouseWheel(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);
    virtual void OnMouseEnter(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);
    virtual void OnMouseLeave(const FPointerEvent& MouseEvent);
    virtual void OnMouseCaptureLost();
    virtual FCursorReply OnCursorQuery(const FGeometry& MyGeometry, const FPointerEvent& CursorEvent) const;
    virtual FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent);
    virtual FReply OnKeyUp(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent);
    virtual FReply OnKeyChar(const FGeometry& MyGeometry, const FCharacterEvent& InCharacterEvent);
    virtual FReply OnFocusReceived(const FGeometry& MyGeometry, const FFocusEvent& InFocusEvent);
    virtual void OnFocusLost(const FFocusEvent& InFocusEvent);

protected:
    virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const = 0;
    virtual void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const = 0;
    virtual int32_t OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                            FSlateWindowElementList& OutDrawElements, int32_t LayerId, const FWidgetStyle& InWidgetStyle,
                            bool bParentEnabled) const = 0;
    bool ShouldBeEnabled(bool bParentEnabled) const { return bParentEnabled && IsEnabled(); }

    // Paints every arranged child on LayerId, or, stacked, each child above
    // everything the one before it drew (overlays); returns the highest layer used.
    int32_t PaintArrangedChildren(const FPaintArgs& Args, const FArrangedChildren& Children, const FSlateRect& MyCullingRect,
                                  FSlateWindowElementList& OutDrawElements, int32_t LayerId, const FWidgetStyle& InWidgetStyle,
                                  bool bParentEnabled, bool bStacked = false) const;

    template <class T>
    std::shared_ptr<T> SharedThis(T* Self)
    {
        return std::static_pointer_cast<T>(Self->shared_from_this());
    }

private:
    std::string TypeName = "SWidget";
    FVector2D DesiredSize;
    mutable FGeometry CachedGeometry;
    std::weak_ptr<SWidget> ParentWidget;

    TAttribute<EVisibility> Visibility = EVisibility::Visible;
    TAttribute<bool> EnabledState = true;
    TAttribute<std::string> ToolTipText;
    TAttribute<std::optional<EMouseCursor::Type>> Cursor;
    TAttribute<std::optional<FSlateRenderTransform>> RenderTransform;
    float RenderOpacity = 1.0f;
    EWidgetClipping Clipping = EWidgetClipping::Inherit;
    FName Tag;
    bool bIsHovered = false;
    bool bIsDirectlyHovered = false;
    EInvalidateWidgetReason LastInvalidation = EInvalidateWidgetReason::None;
};
