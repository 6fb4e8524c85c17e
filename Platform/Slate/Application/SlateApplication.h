#pragma once
// FSlateApplication: the windows, the frame, and everything input reaches.
//
//   FSlateApplication::Create();
//   auto Window = FSlateApplication::Get().AddWindow(SNew(SWindow).ClientSize({1280, 720})[ Content ]);
//   FSlateApplication::Get().Tick();                          // layout and paint every window
//   FSlateApplication::Get().OnMouseDown(EKeys::LeftMouseButton, {100, 40});
//
// Tick runs the widgets' active timers and the input pre-processors' ticks,
// lays out and paints every window into its draw-element list, then the
// window's pop-up menus and the tool tip on top. Time is FPlatformTime, so
// a manual engine clock drives timers and tool tips in tests.
//
// Pointer events go to the widget under the cursor (the hit test of the
// last paint) and bubble to its parents until one handles them, or to the
// widget that captured the mouse; key and character events go to the
// widget with keyboard focus (with none, to the game viewport while it is in
// a window) and bubble up. Input pre-processors see every
// event first and may consume it. Disabled widgets get no events. The route
// holds the widgets it visits, so a handler may remove or rebuild its own
// widget safely. A press outside every open menu dismisses the menus. A
// press gives keyboard focus to the nearest focusable widget under the
// cursor, or clears it. A tool tip shows after the pointer has rested on a
// widget with one for GetToolTipDelay() seconds.

#include "Core/Delegate.h"
#include "Input/Keys.h"
#include "Input/ModifierKeysState.h"
#include "Slate/Application/Cursor.h"
#include "Slate/Application/DisplayMetrics.h"
#include "Slate/Application/HitTestRecorder.h"
#include "Slate/Application/IInputProcessor.h"
#include "Slate/Application/Menu.h"
#include "Slate/Rendering/DrawElements.h"
#include "Slate/Types/Events.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class SWidget;
class SWindow;
struct FActiveTimerHandle;

class FSlateApplication
{
public:
    static void Create();
    static bool IsInitialized();
    static FSlateApplication& Get();
    static void Shutdown();
    // The engine clock now (FPlatformTime::Seconds()).
    static double GetTimeNow();

    // Windows
    std::shared_ptr<SWindow> AddWindow(std::shared_ptr<SWindow> Window);
    // Closes now, running the window's closed delegate.
    void DestroyWindowImmediately(const std::shared_ptr<SWindow>& Window);
    // The window's destroy override decides when bound; else the window closes.
    void RequestDestroyWindow(const std::shared_ptr<SWindow>& Window);
    const std::vector<std::shared_ptr<SWindow>>& GetInteractiveTopLevelWindows() const { return Windows; }
    std::shared_ptr<SWindow> GetActiveTopLevelWindow() const { return ActiveWindow.lock(); }
    void ActivateWindow(const std::shared_ptr<SWindow>& Window);
    // The window a widget is shown in (through its parents), or none.
    std::shared_ptr<SWindow> FindWidgetWindow(const std::shared_ptr<SWidget>& Widget) const;
    // The elements of the window's last paint.
    const FSlateWindowElementList* GetDrawElements(const SWindow& Window) const;

    // The frame
    void Tick();
    float GetDeltaTime() const { return static_cast<float>(DeltaTime); }

    // Scale and displays
    float GetApplicationScale() const { return ApplicationScale; }
    void SetApplicationScale(float Scale);
    void GetDisplayMetrics(FDisplayMetrics& OutMetrics) const { OutMetrics = DisplayMetrics; }
    void SetDisplayMetrics(const FDisplayMetrics& Metrics) { DisplayMetrics = Metrics; }
    // Layout and paint are redone every frame; this counts requests for whoever caches drawing.
    void InvalidateAllWidgets(bool bClearResourcesImmediately);
    uint64_t GetInvalidationCount() const { return InvalidationCount; }

    // Input from the platform, in screen pixels; modifiers and buttons held are tracked here.
    bool OnMouseMove(const FVector2D& CursorPos);
    bool OnMouseDown(const FKey& Button, const FVector2D& CursorPos);
    bool OnMouseUp(const FKey& Button, const FVector2D& CursorPos);
    bool OnMouseDoubleClick(const FKey& Button, const FVector2D& CursorPos);
    bool OnMouseWheel(float Delta, const FVector2D& CursorPos);
    bool OnKeyDown(const FKey& Key, uint32_t CharacterCode, bool bIsRepeat);
    bool OnKeyUp(const FKey& Key, uint32_t CharacterCode, bool bIsRepeat);
    bool OnKeyChar(char32_t Character, bool bIsRepeat);

    // The same, given whole events.
    bool ProcessMouseMoveEvent(const FPointerEvent& Event);
    bool ProcessMouseButtonDownEvent(const FPointerEvent& Event);
    bool ProcessMouseButtonUpEvent(const FPointerEvent& Event);
    bool ProcessMouseButtonDoubleClickEvent(const FPointerEvent& Event);
    bool ProcessMouseWheelOrGestureEvent(const FPointerEvent& Event);
    bool ProcessKeyDownEvent(const FKeyEvent& Event);
    bool ProcessKeyUpEvent(const FKeyEvent& Event);
    bool ProcessKeyCharEvent(const FCharacterEvent& Event);

    FModifierKeysState GetModifierKeys() const;
    const std::set<FKey>& GetPressedMouseButtons() const { return PressedButtons; }
    FVector2D GetCursorPos() const { return CursorPosition; }
    void SetCursorPos(const FVector2D& Position);
    const std::shared_ptr<ICursor>& GetPlatformCursor() const { return Cursor; }
    void SetPlatformCursor(std::shared_ptr<ICursor> InCursor);
    // The cursor the widgets under the pointer ask for.
    EMouseCursor::Type GetCurrentCursor() const { return CurrentCursor; }

    // Pre-processors: Index is the place in the list (-1 or past the end: last). False when null or already there.
    bool RegisterInputPreProcessor(std::shared_ptr<IInputProcessor> Processor, int32_t Index = -1);
    void UnregisterInputPreProcessor(const std::shared_ptr<IInputProcessor>& Processor);
    int32_t GetNumInputPreProcessors() const { return static_cast<int32_t>(PreProcessors.size()); }

    // Focus
    // False when the widget does not take keyboard focus; null clears the focus.
    bool SetKeyboardFocus(const std::shared_ptr<SWidget>& Widget, EFocusCause Cause = EFocusCause::SetDirectly);
    bool SetUserFocus(uint32_t UserIndex, const std::shared_ptr<SWidget>& Widget, EFocusCause Cause = EFocusCause::SetDirectly);
    void ClearKeyboardFocus(EFocusCause Cause = EFocusCause::SetDirectly);
    void ClearUserFocus(uint32_t UserIndex, EFocusCause Cause = EFocusCause::SetDirectly);
    std::shared_ptr<SWidget> GetKeyboardFocusedWidget() const { return FocusedWidget.lock(); }
    std::shared_ptr<SWidget> GetUserFocusedWidget(uint32_t) const { return GetKeyboardFocusedWidget(); }
    // The widget that stands for the game; SetAllUserFocusToGameViewport focuses it.
    void RegisterGameViewport(const std::shared_ptr<SWidget>& Viewport) { GameViewport = Viewport; }
    std::shared_ptr<SWidget> GetGameViewport() const { return GameViewport.lock(); }
    void SetAllUserFocusToGameViewport(EFocusCause Cause = EFocusCause::SetDirectly);
    std::shared_ptr<SWidget> GetMouseCaptor() const { return MouseCaptor.lock(); }
    void ReleaseAllPointerCapture();

    // Pop-up menus: Content shown at SummonLocation (screen pixels) over the window of ParentWidget.
    std::shared_ptr<IMenu> PushMenu(const std::shared_ptr<SWidget>& ParentWidget, const std::shared_ptr<SWidget>& Content,
                                    const FVector2D& SummonLocation, const FPopupTransitionEffect& Transition = {},
                                    bool bFocusImmediately = true);
    void DismissAllMenus();
    // Dismisses the menu holding Widget and the menus opened after it.
    void DismissMenuByWidget(const std::shared_ptr<SWidget>& Widget);
    bool AnyMenusVisible() const { return !Menus.empty(); }
    const std::vector<std::shared_ptr<IMenu>>& GetMenuStack() const { return Menus; }

    // Tool tips
    float GetToolTipDelay() const { return ToolTipDelay; }
    void SetToolTipDelay(float Seconds) { ToolTipDelay = Seconds; }
    // The widget whose tool tip shows, or none.
    std::shared_ptr<SWidget> GetToolTipOwner() const { return ToolTipOwner.lock(); }
    // The text of the tool tip on screen, read now; empty when none shows.
    std::string GetActiveToolTipText() const;
    void CloseToolTip();

    // Active timers (SWidget::RegisterActiveTimer calls this).
    void RegisterActiveTimer(std::weak_ptr<SWidget> Widget, const std::shared_ptr<FActiveTimerHandle>& Handle);

    // The widgets under a point, the window's root first.
    std::vector<std::shared_ptr<SWidget>> LocateWidgetsUnder(const FVector2D& ScreenPosition) const;

private:
    FSlateApplication();
    ~FSlateApplication();
    friend class IMenu;
    struct FWindowPaint;

    FPointerEvent MakePointerEvent(const FVector2D& Position, const FKey& Effecting, float WheelDelta) const;
    void RunActiveTimers(double Now);
    void PaintWindow(SWindow& Window, FWindowPaint& Paint, double Now);
    void UpdateHover(const FPointerEvent& Event);
    void UpdateToolTip(double Now);
    void ProcessReply(const FReply& Reply);
    void RemoveMenusFrom(size_t Index);
    bool IsInsideAnyMenu(const std::vector<std::shared_ptr<SWidget>>& Path) const;
    std::vector<std::shared_ptr<SWidget>> KeyEventPath() const;

    std::vector<std::shared_ptr<SWindow>> Windows;
    std::weak_ptr<SWindow> ActiveWindow;
    std::map<const SWindow*, std::unique_ptr<FWindowPaint>> WindowPaints;

    double LastTickTime = -1.0;
    double DeltaTime = 0.0;
    float ApplicationScale = 1.0f;
    FDisplayMetrics DisplayMetrics;
    uint64_t InvalidationCount = 0;

    std::vector<std::shared_ptr<IInputProcessor>> PreProcessors;
    std::set<FKey> PressedKeys;
    std::set<FKey> PressedButtons;
    FVector2D CursorPosition;
    std::shared_ptr<ICursor> Cursor;
    EMouseCursor::Type CurrentCursor = EMouseCursor::Default;

    std::weak_ptr<SWidget> FocusedWidget;
    std::weak_ptr<SWidget> GameViewport;
    std::weak_ptr<SWidget> MouseCaptor;
    std::vector<std::weak_ptr<SWidget>> HoverPath;

    std::vector<std::shared_ptr<IMenu>> Menus;

    float ToolTipDelay = 0.5f;
    std::weak_ptr<SWidget> ToolTipCandidate;
    double ToolTipCandidateSince = 0.0;
    std::weak_ptr<SWidget> ToolTipOwner;
    std::shared_ptr<SWidget> ToolTipWidget;

    struct FRegisteredTimer
    {
        std::weak_ptr<SWidget> Widget;
        std::shared_ptr<FActiveTimerHandle> Handle;
    };
    std::vector<FRegisteredTimer> ActiveTimers;
};
