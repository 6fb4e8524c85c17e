/*
 * Keeps the windows and menus, routes input to widgets and paints them. Tick runs the processors,
 * timers, hover and tooltip and paints last; painting records what can be hit, and later input and
 * hover are resolved against those records. An input entry point builds an event from the stored
 * key, button and cursor state and offers it to the pre-processors, then to the mouse captor, the
 * widgets under the pointer or the focus path. The widget's reply goes to ProcessReply, which
 * changes capture and focus.
 */
#include "Slate/Application/SlateApplication.h"

#include "Core/Clock.h"
#include "Core/Logging.h"
#include "Slate/Widgets/SBorder.h"
#include "Slate/Widgets/STextBlock.h"
#include "Slate/Widgets/SWindow.h"

#include <algorithm>
#include <cmath>

DEFINE_LOG_CATEGORY_STATIC(LogSlate, Log, All);

// What one paint pass of a window leaves behind: the elements to draw and the widgets that can be
// hit. Both come from the same pass, so hit tests match the picture last painted.
struct FSlateApplication::FWindowPaint
{
    explicit FWindowPaint(const SWindow* Window) : Elements(Window) {}
    FSlateWindowElementList Elements;
    FHitTestRecorder HitTest;
};

namespace
{
    FSlateApplication* GApplication = nullptr;

    // Returns a snapshot to loop over, so a callback may add or remove entries in the member list
    // without breaking the iteration; the copied pointers also keep the entries alive until the
    // loop ends.
    template <class T>
    std::vector<std::shared_ptr<T>> Copy(const std::vector<std::shared_ptr<T>>& List)
    {
        return List;
    }
}

void FSlateApplication::Create()
{
    if (!GApplication) GApplication = new FSlateApplication();
}

bool FSlateApplication::IsInitialized()
{
    return GApplication != nullptr;
}

FSlateApplication& FSlateApplication::Get()
{
    if (!GApplication)
    {
        UE_LOG(LogSlate, Fatal, "FSlateApplication::Get before Create");
        std::abort();
    }
    return *GApplication;
}

void FSlateApplication::Shutdown()
{
    FSlateApplication* Application = GApplication;
    // Cleared before the delete, so that code run by the destructor finds IsInitialized false;
    // IMenu::Dismiss, for one, then returns at once.
    GApplication = nullptr;
    delete Application;
}

double FSlateApplication::GetTimeNow()
{
    return FPlatformTime::Seconds();
}

FSlateApplication::FSlateApplication()
    : DisplayMetrics(FDisplayMetrics::MakeSingleMonitor(1920, 1080)), Cursor(std::make_shared<FRecordedCursor>())
{
}

// Defined here because FWindowPaint is completed in this file, and destroying the unique_ptrs in
// WindowPaints needs the full type.
FSlateApplication::~FSlateApplication() = default;

// Windows

std::shared_ptr<SWindow> FSlateApplication::AddWindow(std::shared_ptr<SWindow> Window)
{
    if (!Window) return nullptr;
    if (std::find(Windows.begin(), Windows.end(), Window) == Windows.end()) Windows.push_back(Window);
    if (!ActiveWindow.lock()) ActiveWindow = Window;
    return Window;
}

void FSlateApplication::DestroyWindowImmediately(const std::shared_ptr<SWindow>& Window)
{
    const auto It = std::find(Windows.begin(), Windows.end(), Window);
    if (It == Windows.end()) return;
    // The list may hold the last other reference, so this one keeps the window alive until its
    // closed callback has run.
    const std::shared_ptr<SWindow> Keep = Window;
    Windows.erase(It);
    WindowPaints.erase(Window.get());
    for (size_t I = 0; I < Menus.size(); ++I)
    {
        if (Menus[I]->GetOwnedWindow() == Window)
        {
            // This also takes the menus opened after the window's first one, whichever window they
            // belong to, so one call is enough.
            RemoveMenusFrom(I);
            break;
        }
    }
    if (ActiveWindow.lock() == Window) ActiveWindow = Windows.empty() ? std::weak_ptr<SWindow>() : Windows.front();
    Window->GetOnWindowClosed().ExecuteIfBound(Window);
}

void FSlateApplication::RequestDestroyWindow(const std::shared_ptr<SWindow>& Window)
{
    if (!Window) return;
    if (Window->GetRequestDestroyWindowOverride().IsBound())
    {
        Window->GetRequestDestroyWindowOverride().Execute(Window);
        return;
    }
    DestroyWindowImmediately(Window);
}

void FSlateApplication::ActivateWindow(const std::shared_ptr<SWindow>& Window)
{
    if (Window && std::find(Windows.begin(), Windows.end(), Window) != Windows.end()) ActiveWindow = Window;
}

std::shared_ptr<SWindow> FSlateApplication::FindWidgetWindow(const std::shared_ptr<SWidget>& Widget) const
{
    if (!Widget) return nullptr;
    std::shared_ptr<SWidget> Root = Widget;
    while (std::shared_ptr<SWidget> Parent = Root->GetParentWidget()) Root = Parent;
    for (const std::shared_ptr<SWindow>& Window : Windows)
    {
        if (Window == Root) return Window;
    }
    // A menu's content has no parent, so the climb ends at the content itself and the menu
    // supplies the window. This is how a submenu opened from a menu finds its window.
    for (const std::shared_ptr<IMenu>& Menu : Menus)
    {
        if (Menu->GetContent() == Root) return Menu->GetOwnedWindow();
    }
    return nullptr;
}

const FSlateWindowElementList* FSlateApplication::GetDrawElements(const SWindow& Window) const
{
    const auto It = WindowPaints.find(&Window);
    return It == WindowPaints.end() ? nullptr : &It->second->Elements;
}

// The frame

void FSlateApplication::Tick()
{
    const double Now = GetTimeNow();
    // A negative LastTickTime stands for no earlier tick and gives 0, as does a clock that went
    // backwards.
    DeltaTime = LastTickTime < 0.0 ? 0.0 : std::max(0.0, Now - LastTickTime);
    LastTickTime = Now;

    for (const std::shared_ptr<IInputProcessor>& Processor : Copy(PreProcessors))
    {
        Processor->Tick(static_cast<float>(DeltaTime), *this, Cursor);
    }
    RunActiveTimers(Now);
    // Widgets may have moved under a resting pointer.
    UpdateHover(MakePointerEvent(CursorPosition, FKey(), 0.0f));
    // Needs the HoverPath just refreshed. That path comes from the hit lists of the previous
    // paint, because the windows are painted further down.
    UpdateToolTip(Now);

    for (const std::shared_ptr<SWindow>& Window : Copy(Windows))
    {
        std::unique_ptr<FWindowPaint>& Paint = WindowPaints[Window.get()];
        if (!Paint) Paint = std::make_unique<FWindowPaint>(Window.get());
        PaintWindow(*Window, *Paint, Now);
    }
}

void FSlateApplication::PaintWindow(SWindow& Window, FWindowPaint& Paint, double Now)
{
    const FGeometry Root = Window.GetWindowGeometryInScreen(ApplicationScale);
    const float Scale = Root.GetAccumulatedLayoutScale();
    Window.SlatePrepass(Scale);
    Paint.Elements.Reset();
    Paint.HitTest.Clear();
    const FPaintArgs Args(&Paint.HitTest, Now, static_cast<float>(DeltaTime));
    const FSlateRect Bounds = Root.GetLayoutBoundingRect();
    // The returned layer is where the pop-ups start: each is painted one layer above what the
    // previous Paint call returned.
    int32_t Layer = Window.Paint(Args, Root, Bounds, Paint.Elements, 0, FWidgetStyle(), true);

    // Pop-ups lie over the window, kept inside it.
    auto PaintPopup = [&](const std::shared_ptr<SWidget>& Content, const FVector2D& ScreenPosition, const FPaintArgs& PopupArgs) {
        // Makes the content the root of its own path; IsInsideAnyMenu and FindWidgetWindow
        // recognise a menu by comparing that root with its content.
        Content->AssignParentWidget(nullptr);
        Content->SlatePrepass(Scale);
        const FVector2D Size = Content->GetDesiredSize();
        FVector2D Local = Root.AbsoluteToLocal(ScreenPosition);
        // Moves the pop-up back inside: 200 wide and asked for at 700 in a window of 800, it lands
        // at 600. One wider than the window gets an upper bound of 0 and starts at the left edge;
        // without the inner max, std::clamp would have its bounds reversed.
        Local.X = std::clamp(Local.X, 0.0, std::max(0.0, Root.GetLocalSize().X - Size.X));
        Local.Y = std::clamp(Local.Y, 0.0, std::max(0.0, Root.GetLocalSize().Y - Size.Y));
        Layer = Content->Paint(PopupArgs, Root.MakeChild(Local, Size), Bounds, Paint.Elements, Layer + 1, FWidgetStyle(), true);
    };
    for (const std::shared_ptr<IMenu>& Menu : Copy(Menus))
    {
        if (Menu->GetOwnedWindow().get() == &Window) PaintPopup(Menu->GetContent(), Menu->GetPosition(), Args);
    }
    if (ToolTipWidget)
    {
        const std::shared_ptr<SWidget> Owner = ToolTipOwner.lock();
        if (Owner && FindWidgetWindow(Owner).get() == &Window)
        {
            // Painted last, above the menus, and beside the pointer. The null recorder keeps it
            // out of hit testing, so a tooltip cannot take the hover from its own owner.
            PaintPopup(ToolTipWidget, CursorPosition + FVector2D(12.0, 16.0), FPaintArgs(nullptr, Now, static_cast<float>(DeltaTime)));
        }
    }
}

void FSlateApplication::RunActiveTimers(double Now)
{
    // A copy, because a delegate may register further timers; those wait for the next call.
    const std::vector<FRegisteredTimer> Timers = ActiveTimers;
    for (const FRegisteredTimer& Timer : Timers)
    {
        const std::shared_ptr<SWidget> Widget = Timer.Widget.lock();
        FActiveTimerHandle& Handle = *Timer.Handle;
        if (!Widget || Handle.bStopped || Now < Handle.NextExecutionTime) continue;
        // The first run has no previous time, so it counts from one period before the due time:
        // due at 10.5 with a period of 0.5 and run at 10.6, it reports 0.6 seconds.
        const double Since = Handle.LastExecutionTime < 0.0 ? Now - (Handle.NextExecutionTime - Handle.Period) : Now - Handle.LastExecutionTime;
        Handle.LastExecutionTime = Now;
        // Scheduled from now and not from the old due time, so missed runs are not made up: with a
        // period of 0.5, due at 10.5 and run at 11.2, the next is at 11.7. A negative period
        // counts as 0, which makes the timer due again at the next call.
        Handle.NextExecutionTime = Now + std::max(0.0f, Handle.Period);
        if (!Handle.Delegate.IsBound() || Handle.Delegate.Execute(Now, static_cast<float>(Since)) == EActiveTimerReturnType::Stop)
        {
            Handle.bStopped = true;
        }
    }
    std::erase_if(ActiveTimers, [](const FRegisteredTimer& Timer) { return Timer.Handle->bStopped || Timer.Widget.expired(); });
}

void FSlateApplication::RegisterActiveTimer(std::weak_ptr<SWidget> Widget, const std::shared_ptr<FActiveTimerHandle>& Handle)
{
    // RunActiveTimers dereferences the handle without a test, so a null one must not get in.
    if (Handle) ActiveTimers.push_back({std::move(Widget), Handle});
}

void FSlateApplication::SetApplicationScale(float Scale)
{
    if (std::isfinite(Scale) && Scale > 0.0f) ApplicationScale = Scale;
}

void FSlateApplication::InvalidateAllWidgets(bool)
{
    // Nothing has to be marked, since Tick repaints the windows each time; only the count rises.
    ++InvalidationCount;
}

// Hit testing and hover

std::vector<std::shared_ptr<SWidget>> FSlateApplication::LocateWidgetsUnder(const FVector2D& ScreenPosition) const
{
    for (auto It = Windows.rbegin(); It != Windows.rend(); ++It)
    {
        const auto Paint = WindowPaints.find(It->get());
        // A window added since the last Tick has no hit list yet. One with nothing hittable at the
        // point lets the search go on to the windows below.
        if (Paint == WindowPaints.end()) continue;
        std::vector<std::shared_ptr<SWidget>> Path = Paint->second->HitTest.FindPathUnder(ScreenPosition);
        if (!Path.empty()) return Path;
    }
    return {};
}

void FSlateApplication::UpdateHover(const FPointerEvent& Event)
{
    const std::vector<std::shared_ptr<SWidget>> NewPath = LocateWidgetsUnder(Event.GetScreenSpacePosition());
    std::vector<std::shared_ptr<SWidget>> OldPath;
    for (const std::weak_ptr<SWidget>& Weak : HoverPath)
    {
        // Locked for the length of the call, so a handler that drops a widget cannot destroy it
        // while it is still to be told.
        if (std::shared_ptr<SWidget> Widget = Weak.lock()) OldPath.push_back(std::move(Widget));
    }
    auto Contains = [](const std::vector<std::shared_ptr<SWidget>>& Path, const std::shared_ptr<SWidget>& Widget) {
        return std::find(Path.begin(), Path.end(), Widget) != Path.end();
    };
    HoverPath.assign(NewPath.begin(), NewPath.end());
    for (auto It = OldPath.rbegin(); It != OldPath.rend(); ++It)
    {
        // Widgets on both paths are not left. Moving from one button to another in the same panel
        // leaves only the first button and enters only the second; the panel stays hovered.
        if (Contains(NewPath, *It)) continue;
        (*It)->SetHoverState(false, false);
        (*It)->OnMouseLeave(Event);
    }
    for (size_t I = 0; I < NewPath.size(); ++I)
    {
        const std::shared_ptr<SWidget>& Widget = NewPath[I];
        const bool bLeaf = I + 1 == NewPath.size();
        const bool bWasHovered = Contains(OldPath, Widget);
        // Set for the whole path, not only for new widgets, because a widget that was the leaf may
        // now be just an ancestor.
        Widget->SetHoverState(true, bLeaf);
        if (!bWasHovered && Widget->IsEnabledInHierarchy()) Widget->OnMouseEnter(Widget->GetCachedGeometry(), Event);
    }

    CurrentCursor = EMouseCursor::Default;
    for (auto It = NewPath.rbegin(); It != NewPath.rend(); ++It)
    {
        const FCursorReply Reply = (*It)->OnCursorQuery((*It)->GetCachedGeometry(), Event);
        if (Reply.IsEventHandled())
        {
            CurrentCursor = Reply.GetCursor();
            break;
        }
    }
    if (Cursor) Cursor->SetType(CurrentCursor);
}

void FSlateApplication::UpdateToolTip(double Now)
{
    std::shared_ptr<SWidget> Candidate;
    for (auto It = HoverPath.rbegin(); It != HoverPath.rend() && !Candidate; ++It)
    {
        std::shared_ptr<SWidget> Widget = It->lock();
        if (Widget && Widget->HasToolTip()) Candidate = std::move(Widget);
    }
    if (Candidate != ToolTipCandidate.lock())
    {
        ToolTipCandidate = Candidate;
        // A new candidate starts the waiting time again, and a tooltip still shown for another
        // widget closes.
        ToolTipCandidateSince = Now;
        if (ToolTipOwner.lock() != Candidate) CloseToolTip();
    }
    if (!Candidate || ToolTipOwner.lock() || Now - ToolTipCandidateSince < ToolTipDelay) return;
    ToolTipOwner = Candidate;
    // The text lambda holds the owner weakly, so an open tooltip does not keep its widget alive
    // and gives an empty text once it has gone.
    const std::weak_ptr<SWidget> Owner = Candidate;
    ToolTipWidget = SNew(SBorder)
                        .BorderImage(FCoreStyle::Get().GetBrush("WhiteBrush"))
                        .BorderBackgroundColor(FLinearColor(0.02f, 0.02f, 0.02f, 0.95f))
                        .Padding(FMargin(8.0f, 4.0f))
                        .Visibility(EVisibility::HitTestInvisible)
                        [
                            SNew(STextBlock)
                                .Text_Lambda([Owner] {
                                    const std::shared_ptr<SWidget> Pinned = Owner.lock();
                                    return Pinned ? Pinned->GetToolTipText() : std::string();
                                })
                                .ColorAndOpacity(FLinearColor::White)
                        ];
}

std::string FSlateApplication::GetActiveToolTipText() const
{
    const std::shared_ptr<SWidget> Owner = ToolTipOwner.lock();
    return Owner && ToolTipWidget ? Owner->GetToolTipText() : std::string();
}

void FSlateApplication::CloseToolTip()
{
    ToolTipOwner.reset();
    ToolTipWidget.reset();
}

// Input

FModifierKeysState FSlateApplication::GetModifierKeys() const
{
    // Read from PressedKeys, which OnKeyDown and OnKeyUp change before building their event: the
    // press of LeftShift already reports it held, and its release reports it up.
    auto Held = [this](const FKey& Key) { return PressedKeys.count(Key) > 0; };
    return FModifierKeysState(Held(EKeys::LeftShift), Held(EKeys::RightShift), Held(EKeys::LeftControl), Held(EKeys::RightControl),
                              Held(EKeys::LeftAlt), Held(EKeys::RightAlt), Held(EKeys::LeftCommand), Held(EKeys::RightCommand));
}

FPointerEvent FSlateApplication::MakePointerEvent(const FVector2D& Position, const FKey& Effecting, float WheelDelta) const
{
    // For incoming input CursorPosition is still the previous position here, so the event has to
    // be made before SetCursorPos runs. A move from (100, 50) to (110, 50) then carries both
    // points.
    return FPointerEvent(Position, CursorPosition, PressedButtons, Effecting, WheelDelta, GetModifierKeys());
}

void FSlateApplication::SetCursorPos(const FVector2D& Position)
{
    if (Position.ContainsNaN()) return;
    CursorPosition = Position;
    // The recorded cursor keeps fractions; a platform cursor gets whole pixels, 10.5 becoming 11.
    if (auto* Recorded = dynamic_cast<FRecordedCursor*>(Cursor.get())) Recorded->SetPositionPrecise(Position);
    else if (Cursor) Cursor->SetPosition(static_cast<int32_t>(std::lround(Position.X)), static_cast<int32_t>(std::lround(Position.Y)));
}

void FSlateApplication::SetPlatformCursor(std::shared_ptr<ICursor> InCursor)
{
    Cursor = InCursor ? std::move(InCursor) : std::make_shared<FRecordedCursor>();
}

bool FSlateApplication::OnMouseMove(const FVector2D& CursorPos)
{
    if (CursorPos.ContainsNaN()) return false;
    const FPointerEvent Event = MakePointerEvent(CursorPos, FKey(), 0.0f);
    return ProcessMouseMoveEvent(Event);
}

bool FSlateApplication::OnMouseDown(const FKey& Button, const FVector2D& CursorPos)
{
    if (CursorPos.ContainsNaN()) return false;
    PressedButtons.insert(Button);
    return ProcessMouseButtonDownEvent(MakePointerEvent(CursorPos, Button, 0.0f));
}

bool FSlateApplication::OnMouseUp(const FKey& Button, const FVector2D& CursorPos)
{
    if (CursorPos.ContainsNaN()) return false;
    // Removed first, so the event no longer counts this button and ProcessMouseButtonUpEvent can
    // see whether it was the last one held.
    PressedButtons.erase(Button);
    return ProcessMouseButtonUpEvent(MakePointerEvent(CursorPos, Button, 0.0f));
}

bool FSlateApplication::OnMouseDoubleClick(const FKey& Button, const FVector2D& CursorPos)
{
    if (CursorPos.ContainsNaN()) return false;
    PressedButtons.insert(Button);
    return ProcessMouseButtonDoubleClickEvent(MakePointerEvent(CursorPos, Button, 0.0f));
}

bool FSlateApplication::OnMouseWheel(float Delta, const FVector2D& CursorPos)
{
    if (CursorPos.ContainsNaN() || !std::isfinite(Delta)) return false;
    return ProcessMouseWheelOrGestureEvent(MakePointerEvent(CursorPos, FKey(), Delta));
}

bool FSlateApplication::OnKeyDown(const FKey& Key, uint32_t CharacterCode, bool bIsRepeat)
{
    PressedKeys.insert(Key);
    return ProcessKeyDownEvent(FKeyEvent(Key, GetModifierKeys(), bIsRepeat, CharacterCode));
}

bool FSlateApplication::OnKeyUp(const FKey& Key, uint32_t CharacterCode, bool bIsRepeat)
{
    PressedKeys.erase(Key);
    return ProcessKeyUpEvent(FKeyEvent(Key, GetModifierKeys(), bIsRepeat, CharacterCode));
}

bool FSlateApplication::OnKeyChar(char32_t Character, bool bIsRepeat)
{
    return ProcessKeyCharEvent(FCharacterEvent(Character, GetModifierKeys(), bIsRepeat));
}

namespace
{
    // Offers the event to each enabled widget of the path from the leaf up, until one handles it.
    template <class F>
    std::pair<FReply, std::shared_ptr<SWidget>> Bubble(const std::vector<std::shared_ptr<SWidget>>& Path, F&& Handler)
    {
        for (auto It = Path.rbegin(); It != Path.rend(); ++It)
        {
            const std::shared_ptr<SWidget>& Widget = *It;
            if (!Widget->IsEnabledInHierarchy()) continue;
            FReply Reply = Handler(*Widget);
            if (Reply.IsEventHandled()) return {Reply, Widget};
        }
        return {FReply::Unhandled(), nullptr};
    }

    // Root first, like the paths of FindPathUnder, so Bubble can take either. Null gives an empty
    // path, which nobody handles.
    std::vector<std::shared_ptr<SWidget>> PathToRoot(const std::shared_ptr<SWidget>& Leaf)
    {
        std::vector<std::shared_ptr<SWidget>> Path;
        for (std::shared_ptr<SWidget> W = Leaf; W; W = W->GetParentWidget()) Path.push_back(W);
        std::reverse(Path.begin(), Path.end());
        return Path;
    }
}

std::vector<std::shared_ptr<SWidget>> FSlateApplication::KeyEventPath() const
{
    std::shared_ptr<SWidget> Target = GetKeyboardFocusedWidget();
    if (!Target)
    {
        std::shared_ptr<SWidget> Game = GameViewport.lock();
        // The viewport stands in for a missing focus only while it sits in one of the windows or
        // menus; otherwise the path is empty and no widget gets the key.
        if (FindWidgetWindow(Game)) Target = std::move(Game);
    }
    return PathToRoot(Target);
}

bool FSlateApplication::ProcessMouseMoveEvent(const FPointerEvent& Event)
{
    for (const std::shared_ptr<IInputProcessor>& Processor : Copy(PreProcessors))
    {
        if (Processor->HandleMouseMoveEvent(*this, Event))
        {
            // The position is stored even for a consumed move, and the next Tick brings the hover
            // up to date. While the processors run, CursorPosition is still the old one, unlike in
            // the button events.
            SetCursorPos(Event.GetScreenSpacePosition());
            return true;
        }
    }
    SetCursorPos(Event.GetScreenSpacePosition());
    UpdateHover(Event);
    std::pair<FReply, std::shared_ptr<SWidget>> Result{FReply::Unhandled(), nullptr};
    if (const std::shared_ptr<SWidget> Captor = MouseCaptor.lock())
    {
        // The captor alone gets the move, wherever the pointer is, with no hit test and no
        // bubbling to its parents.
        Result = {Captor->OnMouseMove(Captor->GetCachedGeometry(), Event), Captor};
    }
    else
    {
        const std::vector<std::shared_ptr<SWidget>> Path = LocateWidgetsUnder(Event.GetScreenSpacePosition());
        Result = Bubble(Path, [&](SWidget& W) { return W.OnMouseMove(W.GetCachedGeometry(), Event); });
    }
    ProcessReply(Result.first);
    return Result.first.IsEventHandled();
}

bool FSlateApplication::IsInsideAnyMenu(const std::vector<std::shared_ptr<SWidget>>& Path) const
{
    if (Path.empty()) return false;
    for (const std::shared_ptr<IMenu>& Menu : Menus)
    {
        if (Menu->GetContent() == Path.front()) return true;
    }
    return false;
}

bool FSlateApplication::ProcessMouseButtonDownEvent(const FPointerEvent& Event)
{
    SetCursorPos(Event.GetScreenSpacePosition());
    for (const std::shared_ptr<IInputProcessor>& Processor : Copy(PreProcessors))
    {
        if (Processor->HandleMouseButtonDownEvent(*this, Event)) return true;
    }
    CloseToolTip();
    // Clearing the candidate as well makes the delay start over; with CloseToolTip alone the same
    // tooltip could come back on the next Tick.
    ToolTipCandidate.reset();

    // Taken before the menus go, so a press outside closes them and still reaches the widget under
    // it. A press in one of the menus keeps the whole stack open.
    const std::vector<std::shared_ptr<SWidget>> Path = LocateWidgetsUnder(Event.GetScreenSpacePosition());
    if (!Menus.empty() && !IsInsideAnyMenu(Path)) DismissAllMenus();

    std::pair<FReply, std::shared_ptr<SWidget>> Result{FReply::Unhandled(), nullptr};
    if (const std::shared_ptr<SWidget> Captor = MouseCaptor.lock())
    {
        Result = {Captor->OnMouseButtonDown(Captor->GetCachedGeometry(), Event), Captor};
    }
    else
    {
        Result = Bubble(Path, [&](SWidget& W) { return W.OnMouseButtonDown(W.GetCachedGeometry(), Event); });
    }
    const FReply& Reply = Result.first;
    // A reply that sets or clears the focus has the last word. Otherwise the innermost enabled,
    // focusable widget under the pointer gets it, and a press on none of them clears it.
    const bool bFocusDecided = Reply.GetUserFocusRecipient() || Reply.ShouldClearUserFocus();
    ProcessReply(Reply);
    if (!bFocusDecided)
    {
        std::shared_ptr<SWidget> Focusable;
        for (auto It = Path.rbegin(); It != Path.rend() && !Focusable; ++It)
        {
            if ((*It)->SupportsKeyboardFocus() && (*It)->IsEnabledInHierarchy()) Focusable = *It;
        }
        if (Focusable) SetKeyboardFocus(Focusable, EFocusCause::Mouse);
        else ClearKeyboardFocus(EFocusCause::Mouse);
    }
    return Reply.IsEventHandled();
}

bool FSlateApplication::ProcessMouseButtonUpEvent(const FPointerEvent& Event)
{
    SetCursorPos(Event.GetScreenSpacePosition());
    for (const std::shared_ptr<IInputProcessor>& Processor : Copy(PreProcessors))
    {
        if (Processor->HandleMouseButtonUpEvent(*this, Event)) return true;
    }
    std::pair<FReply, std::shared_ptr<SWidget>> Result{FReply::Unhandled(), nullptr};
    if (const std::shared_ptr<SWidget> Captor = MouseCaptor.lock())
    {
        Result = {Captor->OnMouseButtonUp(Captor->GetCachedGeometry(), Event), Captor};
    }
    else
    {
        const std::vector<std::shared_ptr<SWidget>> Path = LocateWidgetsUnder(Event.GetScreenSpacePosition());
        Result = Bubble(Path, [&](SWidget& W) { return W.OnMouseButtonUp(W.GetCachedGeometry(), Event); });
    }
    // Comes before the release below; a reply that asks for capture keeps it even with no button
    // held.
    ProcessReply(Result.first);
    // No button held: nobody keeps the mouse.
    if (PressedButtons.empty() && !Result.first.GetMouseCaptor()) MouseCaptor.reset();
    return Result.first.IsEventHandled();
}

bool FSlateApplication::ProcessMouseButtonDoubleClickEvent(const FPointerEvent& Event)
{
    SetCursorPos(Event.GetScreenSpacePosition());
    for (const std::shared_ptr<IInputProcessor>& Processor : Copy(PreProcessors))
    {
        if (Processor->HandleMouseButtonDoubleClickEvent(*this, Event)) return true;
    }
    const std::vector<std::shared_ptr<SWidget>> Path = LocateWidgetsUnder(Event.GetScreenSpacePosition());
    // Goes by position even while the mouse is captured. Unlike a press, it does not by itself
    // dismiss menus or move the focus.
    const auto Result = Bubble(Path, [&](SWidget& W) { return W.OnMouseButtonDoubleClick(W.GetCachedGeometry(), Event); });
    ProcessReply(Result.first);
    return Result.first.IsEventHandled();
}

bool FSlateApplication::ProcessMouseWheelOrGestureEvent(const FPointerEvent& Event)
{
    for (const std::shared_ptr<IInputProcessor>& Processor : Copy(PreProcessors))
    {
        if (Processor->HandleMouseWheelOrGestureEvent(*this, Event, nullptr)) return true;
    }
    const std::vector<std::shared_ptr<SWidget>> Path = LocateWidgetsUnder(Event.GetScreenSpacePosition());
    const auto Result = Bubble(Path, [&](SWidget& W) { return W.OnMouseWheel(W.GetCachedGeometry(), Event); });
    ProcessReply(Result.first);
    return Result.first.IsEventHandled();
}

bool FSlateApplication::ProcessKeyDownEvent(const FKeyEvent& Event)
{
    for (const std::shared_ptr<IInputProcessor>& Processor : Copy(PreProcessors))
    {
        if (Processor->HandleKeyDownEvent(*this, Event)) return true;
    }
    // Worked out after the processors, so a focus change made by one of them decides where this
    // key goes.
    const std::vector<std::shared_ptr<SWidget>> Path = KeyEventPath();
    const auto Result = Bubble(Path, [&](SWidget& W) { return W.OnKeyDown(W.GetCachedGeometry(), Event); });
    ProcessReply(Result.first);
    return Result.first.IsEventHandled();
}

bool FSlateApplication::ProcessKeyUpEvent(const FKeyEvent& Event)
{
    for (const std::shared_ptr<IInputProcessor>& Processor : Copy(PreProcessors))
    {
        if (Processor->HandleKeyUpEvent(*this, Event)) return true;
    }
    const std::vector<std::shared_ptr<SWidget>> Path = KeyEventPath();
    const auto Result = Bubble(Path, [&](SWidget& W) { return W.OnKeyUp(W.GetCachedGeometry(), Event); });
    ProcessReply(Result.first);
    return Result.first.IsEventHandled();
}

bool FSlateApplication::ProcessKeyCharEvent(const FCharacterEvent& Event)
{
    for (const std::shared_ptr<IInputProcessor>& Processor : Copy(PreProcessors))
    {
        if (Processor->HandleKeyCharEvent(*this, Event)) return true;
    }
    const std::vector<std::shared_ptr<SWidget>> Path = KeyEventPath();
    const auto Result = Bubble(Path, [&](SWidget& W) { return W.OnKeyChar(W.GetCachedGeometry(), Event); });
    ProcessReply(Result.first);
    return Result.first.IsEventHandled();
}

void FSlateApplication::ProcessReply(const FReply& Reply)
{
    // Release goes first, so a reply with both release and capture ends with the new captor. A
    // widget that lets go by its reply is not told of a loss.
    if (Reply.ShouldReleaseMouse()) MouseCaptor.reset();
    if (const std::shared_ptr<SWidget>& Captor = Reply.GetMouseCaptor())
    {
        const std::shared_ptr<SWidget> Previous = MouseCaptor.lock();
        // Changed before the old captor is told, so its handler already finds the new one. A
        // captor that asks again for the capture it holds is not notified.
        MouseCaptor = Captor;
        if (Previous && Previous != Captor) Previous->OnMouseCaptureLost();
    }
    if (const std::shared_ptr<SWidget>& Recipient = Reply.GetUserFocusRecipient()) SetKeyboardFocus(Recipient, Reply.GetFocusCause());
    else if (Reply.ShouldClearUserFocus()) ClearKeyboardFocus(Reply.GetFocusCause());
}

void FSlateApplication::ReleaseAllPointerCapture()
{
    if (const std::shared_ptr<SWidget> Captor = MouseCaptor.lock())
    {
        // Emptied before the call, so the handler finds no captor and a nested call here does
        // nothing.
        MouseCaptor.reset();
        Captor->OnMouseCaptureLost();
    }
}

// Pre-processors

bool FSlateApplication::RegisterInputPreProcessor(std::shared_ptr<IInputProcessor> Processor, int32_t Index)
{
    if (!Processor || std::find(PreProcessors.begin(), PreProcessors.end(), Processor) != PreProcessors.end()) return false;
    // A negative index, or one at or past the end, appends. With two processors, index 1 goes
    // between them and index 2 goes last.
    if (Index < 0 || Index >= static_cast<int32_t>(PreProcessors.size())) PreProcessors.push_back(std::move(Processor));
    else PreProcessors.insert(PreProcessors.begin() + Index, std::move(Processor));
    return true;
}

void FSlateApplication::UnregisterInputPreProcessor(const std::shared_ptr<IInputProcessor>& Processor)
{
    // May be called from inside a handler, since dispatch loops over a copy; a processor later in
    // that copy still gets the current event.
    std::erase(PreProcessors, Processor);
}

// Focus

bool FSlateApplication::SetKeyboardFocus(const std::shared_ptr<SWidget>& Widget, EFocusCause Cause)
{
    // Null passes this test and clears the focus; a widget that cannot take the focus leaves it
    // where it was.
    if (Widget && !Widget->SupportsKeyboardFocus()) return false;
    const std::shared_ptr<SWidget> Old = FocusedWidget.lock();
    if (Old == Widget) return true;
    FocusedWidget = Widget;
    if (Old) Old->OnFocusLost(FFocusEvent(Cause));
    // OnFocusLost may have moved the focus elsewhere; then this widget must not be told that it
    // has it.
    if (Widget && FocusedWidget.lock() == Widget)
    {
        const FReply Reply = Widget->OnFocusReceived(Widget->GetCachedGeometry(), FFocusEvent(Cause));
        if (Reply.GetMouseCaptor()) MouseCaptor = Reply.GetMouseCaptor();
        // A widget may pass its focus on (a text box to its text).
        if (const std::shared_ptr<SWidget>& Forward = Reply.GetUserFocusRecipient(); Forward && Forward != Widget)
        {
            // The nested call takes the focus from Widget, which then gets OnFocusLost. If Forward
            // cannot take it, the result is false and Widget keeps the focus.
            return SetKeyboardFocus(Forward, Cause);
        }
    }
    return true;
}

bool FSlateApplication::SetUserFocus(uint32_t, const std::shared_ptr<SWidget>& Widget, EFocusCause Cause)
{
    return SetKeyboardFocus(Widget, Cause);
}

void FSlateApplication::ClearKeyboardFocus(EFocusCause Cause)
{
    SetKeyboardFocus(nullptr, Cause);
}

void FSlateApplication::ClearUserFocus(uint32_t, EFocusCause Cause)
{
    ClearKeyboardFocus(Cause);
}

void FSlateApplication::SetAllUserFocusToGameViewport(EFocusCause Cause)
{
    const std::shared_ptr<SWidget> Viewport = GameViewport.lock();
    if (Viewport && Viewport->SupportsKeyboardFocus()) SetKeyboardFocus(Viewport, Cause);
    else ClearKeyboardFocus(Cause);
}

// Menus

std::shared_ptr<IMenu> FSlateApplication::PushMenu(const std::shared_ptr<SWidget>& ParentWidget, const std::shared_ptr<SWidget>& Content,
                                                   const FVector2D& SummonLocation, const FPopupTransitionEffect&, bool bFocusImmediately)
{
    if (!Content || SummonLocation.ContainsNaN()) return nullptr;
    std::shared_ptr<SWindow> Window = FindWidgetWindow(ParentWidget);
    if (!Window) Window = GetActiveTopLevelWindow();
    if (!Window) return nullptr;
    auto Menu = std::make_shared<IMenu>(Content, Window, SummonLocation);
    // Goes on top of the stack without closing the open menus. The position is kept as asked;
    // PaintWindow moves the picture inside the window without changing the stored value.
    Menus.push_back(Menu);
    if (bFocusImmediately && Content->SupportsKeyboardFocus()) SetKeyboardFocus(Content, EFocusCause::SetDirectly);
    return Menu;
}

void FSlateApplication::RemoveMenusFrom(size_t Index)
{
    while (Menus.size() > Index)
    {
        const std::shared_ptr<IMenu> Menu = Menus.back();
        // Popped and flagged before the broadcast, so a handler that calls Dismiss on this menu
        // returns at once. The loop reads the size anew each time, in case a handler closed more.
        // With four menus and Index 1, the top three go, newest first.
        Menus.pop_back();
        Menu->bDismissed = true;
        Menu->OnMenuDismissed.Broadcast(Menu);
    }
}

void FSlateApplication::DismissAllMenus()
{
    RemoveMenusFrom(0);
}

void FSlateApplication::DismissMenuByWidget(const std::shared_ptr<SWidget>& Widget)
{
    if (!Widget) return;
    for (size_t I = 0; I < Menus.size(); ++I)
    {
        const std::shared_ptr<SWidget>& Content = Menus[I]->GetContent();
        // The lowest matching menu goes together with those opened after it, so its submenus do
        // not stay behind.
        if (Content == Widget || Widget->IsChildOf(Content.get()))
        {
            RemoveMenusFrom(I);
            return;
        }
    }
}

void IMenu::Dismiss()
{
    // A menu can outlive the application through a caller's pointer; without this test Get would
    // abort.
    if (bDismissed || !FSlateApplication::IsInitialized()) return;
    FSlateApplication& App = FSlateApplication::Get();
    for (size_t I = 0; I < App.Menus.size(); ++I)
    {
        if (App.Menus[I].get() == this)
        {
            App.RemoveMenusFrom(I);
            return;
        }
    }
}
