/*
 * Runs the layout and paint passes shared by all widgets and calls the virtual hooks at fixed
 * points in them. The prepass goes down the tree and computes sizes on the way back up; Paint
 * stores geometry, ticks, records hit testing and then calls OnPaint, which can paint children
 * through PaintArrangedChildren. Both passes refresh the weak parent links that the enabled,
 * ancestor and focus queries follow. Input events default to unhandled, so a subclass overrides
 * just the ones it needs.
 */
#include "Slate/Widgets/SWidget.h"

#include "Slate/Application/HitTestRecorder.h"
#include "Slate/Application/SlateApplication.h"

FPaintArgs FPaintArgs::WithNewParent(const SWidget* InParent) const
{
    FPaintArgs Args = *this;
    Args.Parent = InParent;
    // The flag is combined with the inherited one, so once an ancestor turns hit testing off for
    // its children, nothing deeper can turn it on again. InParent must not be null.
    Args.bHitTestable = bHitTestable && InParent->GetVisibility().AreChildrenHitTestVisible();
    return Args;
}

SWidget::SWidget() = default;
SWidget::~SWidget() = default;

void SWidget::SWidgetConstruct(const FSlateBaseNamedArgs& Args)
{
    Visibility = Args._Visibility;
    EnabledState = Args._IsEnabled;
    ToolTipText = Args._ToolTipText;
    Cursor = Args._Cursor;
    RenderOpacity = Args._RenderOpacity;
    RenderTransform = Args._RenderTransform;
    Tag = Args._Tag;
    Clipping = Args._Clipping;
}

void SWidget::SlatePrepass(float LayoutScaleMultiplier)
{
    // DesiredSize keeps its old value here, so a parent has to check for Collapsed itself before
    // using a child's size.
    if (GetVisibility() == EVisibility::Collapsed) return;
    FChildren* Children = GetChildren();
    // Locking the weak pointer gives null for a widget not owned by a shared_ptr, where
    // shared_from_this would throw. Parent links are then left alone.
    const std::shared_ptr<SWidget> Self = weak_from_this().lock();
    for (int32_t I = 0; I < Children->Num(); ++I)
    {
        const std::shared_ptr<SWidget> Child = Children->GetChildAt(I);
        if (!Child) continue;
        // The null widget is one shared object that can stand under many parents, so it gets no
        // parent link.
        if (Self && Child != SNullWidget::NullWidget) Child->AssignParentWidget(Self);
        // Scales multiply down the tree: a scale of 2 here and a relative scale of 0.5 give the
        // child 1.
        Child->SlatePrepass(LayoutScaleMultiplier * GetRelativeLayoutScale(I, LayoutScaleMultiplier));
    }
    // This must follow the loop, because containers build their size from the children's fresh
    // desired sizes.
    DesiredSize = ComputeDesiredSize(LayoutScaleMultiplier);
}

float SWidget::GetRelativeLayoutScale(int32_t, float) const
{
    return 1.0f;
}

void SWidget::ArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
    OnArrangeChildren(AllottedGeometry, ArrangedChildren);
    for (FArrangedWidget& Arranged : ArrangedChildren)
    {
        if (const std::optional<FSlateRenderTransform> Transform = Arranged.Widget->GetRenderTransform())
        {
            // Only the translation is applied, and only after arranging, so siblings do not move
            // to make room.
            Arranged.Geometry = Arranged.Geometry.Translated(Transform->GetTranslation());
        }
    }
}

int32_t SWidget::Paint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                       FSlateWindowElementList& OutDrawElements, int32_t LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
    const EVisibility MyVisibility = GetVisibility();
    // A widget that is not visible is not ticked and keeps the geometry of its last paint.
    if (!MyVisibility.IsVisible()) return LayerId;
    // Stored before Tick and OnPaint because both may read it; STextBlock takes its automatic wrap
    // width from it while painting.
    CachedGeometry = AllottedGeometry;
    if (Args.GetParent() && this != SNullWidget::NullWidget.get())
    {
        const_cast<SWidget*>(this)->ParentWidget = std::const_pointer_cast<SWidget>(Args.GetParent()->weak_from_this().lock());
    }
    // Ticking before OnPaint lets state changed in Tick show in the same frame.
    const_cast<SWidget*>(this)->Tick(AllottedGeometry, Args.GetCurrentTime(), Args.GetDeltaTime());

    const bool bClip = Clipping == EWidgetClipping::ClipToBounds || Clipping == EWidgetClipping::ClipToBoundsAlways ||
                       Clipping == EWidgetClipping::ClipToBoundsWithoutIntersecting;
    // The clip is pushed before the hit test entry is added, so the recorded clip takes in this
    // widget's own bounds. It needs the matching PopClip after OnPaint, or later widgets would be
    // clipped by it too.
    if (bClip) OutDrawElements.PushClip(AllottedGeometry.GetLayoutBoundingRect());
    if (Args.GetHitTest() && Args.AreChildrenHitTestable() && MyVisibility.IsHitTestVisible())
    {
        Args.GetHitTest()->Add(*this, AllottedGeometry, OutDrawElements.GetClip());
    }
    FWidgetStyle Style = InWidgetStyle;
    // The opacity goes into a local copy of the style, so it reaches this widget and what it
    // paints but not its siblings.
    Style.BlendOpacity(RenderOpacity);
    const FSlateRect Culling = bClip ? MyCullingRect.IntersectionWith(AllottedGeometry.GetLayoutBoundingRect()) : MyCullingRect;
    const int32_t MaxLayer = OnPaint(Args, AllottedGeometry, Culling, OutDrawElements, LayerId, Style, bParentEnabled);
    if (bClip) OutDrawElements.PopClip();
    return MaxLayer;
}

int32_t SWidget::PaintArrangedChildren(const FPaintArgs& Args, const FArrangedChildren& Children, const FSlateRect& MyCullingRect,
                                       FSlateWindowElementList& OutDrawElements, int32_t LayerId, const FWidgetStyle& InWidgetStyle,
                                       bool bParentEnabled, bool bStacked) const
{
    const FPaintArgs ChildArgs = Args.WithNewParent(this);
    const bool bEnabled = ShouldBeEnabled(bParentEnabled);
    int32_t MaxLayer = LayerId;
    bool bFirst = true;
    for (const FArrangedWidget& Child : Children)
    {
        // With LayerId 5 and a first child that returns 7, a stacked second child starts at 8;
        // unstacked, both start at 5.
        const int32_t ChildLayer = bStacked && !bFirst ? MaxLayer + 1 : LayerId;
        bFirst = false;
        MaxLayer = std::max(MaxLayer, Child.Widget->Paint(ChildArgs, Child.Geometry, MyCullingRect, OutDrawElements, ChildLayer, InWidgetStyle, bEnabled));
    }
    return MaxLayer;
}

void SWidget::Tick(const FGeometry&, double, float) {}

bool SWidget::IsEnabledInHierarchy() const
{
    for (const SWidget* W = this; W;)
    {
        // One disabled widget on the way up settles the answer. The walk ends at a widget with no
        // live parent link.
        if (!W->IsEnabled()) return false;
        const std::shared_ptr<SWidget> Parent = W->GetParentWidget();
        W = Parent.get();
    }
    return true;
}

bool SWidget::IsChildOf(const SWidget* Ancestor) const
{
    // The search starts at the parent, so a widget is not a child of itself.
    for (std::shared_ptr<SWidget> W = GetParentWidget(); W; W = W->GetParentWidget())
    {
        if (W.get() == Ancestor) return true;
    }
    return false;
}

bool SWidget::HasKeyboardFocus() const
{
    // The check comes first so that the application is not asked for before it exists.
    return FSlateApplication::IsInitialized() && FSlateApplication::Get().GetKeyboardFocusedWidget().get() == this;
}

bool SWidget::HasFocusedDescendants() const
{
    if (!FSlateApplication::IsInitialized()) return false;
    const std::shared_ptr<SWidget> Focused = FSlateApplication::Get().GetKeyboardFocusedWidget();
    return Focused && Focused.get() != this && Focused->IsChildOf(this);
}

std::shared_ptr<FActiveTimerHandle> SWidget::RegisterActiveTimer(float Period, FWidgetActiveTimerDelegate Delegate)
{
    const double Now = FSlateApplication::GetTimeNow();
    // A negative period counts as 0 for the first run. At time 10, a period of 0.5 makes the first
    // run due at 10.5.
    auto Handle = std::make_shared<FActiveTimerHandle>(Period, std::move(Delegate), Now + std::max(0.0f, Period));
    // The widget is passed as a weak pointer, so registering a timer does not by itself keep the
    // widget alive.
    if (FSlateApplication::IsInitialized()) FSlateApplication::Get().RegisterActiveTimer(weak_from_this(), Handle);
    return Handle;
}

void SWidget::UnRegisterActiveTimer(const std::shared_ptr<FActiveTimerHandle>& Handle)
{
    if (!Handle) return;
    // Only a flag is set; the handle stays valid for whoever still holds it.
    Handle->bStopped = true;
}

FReply SWidget::OnMouseButtonDown(const FGeometry&, const FPointerEvent&) { return FReply::Unhandled(); }
FReply SWidget::OnMouseButtonUp(const FGeometry&, const FPointerEvent&) { return FReply::Unhandled(); }
FReply SWidget::OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
    // The call is virtual, so a widget that overrides only OnMouseButtonDown also gets the second
    // press of a fast double click.
    return OnMouseButtonDown(MyGeometry, MouseEvent);
}
FReply SWidget::OnMouseMove(const FGeometry&, const FPointerEvent&) { return FReply::Unhandled(); }
FReply SWidget::OnMouseWheel(const FGeometry&, const FPointerEvent&) { return FReply::Unhandled(); }
void SWidget::OnMouseEnter(const FGeometry&, const FPointerEvent&) {}
void SWidget::OnMouseLeave(const FPointerEvent&) {}
void SWidget::OnMouseCaptureLost() {}
FCursorReply SWidget::OnCursorQuery(const FGeometry&, const FPointerEvent&) const
{
    // The cursor attribute holds an optional, and an empty one gives an unhandled reply instead of
    // forcing a cursor.
    if (const std::optional<EMouseCursor::Type> Current = GetCursor()) return FCursorReply::Cursor(*Current);
    return FCursorReply::Unhandled();
}
FReply SWidget::OnKeyDown(const FGeometry&, const FKeyEvent&) { return FReply::Unhandled(); }
FReply SWidget::OnKeyUp(const FGeometry&, const FKeyEvent&) { return FReply::Unhandled(); }
FReply SWidget::OnKeyChar(const FGeometry&, const FCharacterEvent&) { return FReply::Unhandled(); }
FReply SWidget::OnFocusReceived(const FGeometry&, const FFocusEvent&) { return FReply::Unhandled(); }
void SWidget::OnFocusLost(const FFocusEvent&) {}
