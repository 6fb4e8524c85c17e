#pragma once
// FSlateTestHarness: what a test of the interface does as a user would.
//
//   FSlateTestHarness UI({800, 600});          // application, one window, manual clock
//   UI.SetContent(SNew(SButton).Text("OK").OnClicked_Lambda(...));
//   UI.Layout();                               // frames until layout has settled
//   UI.Click(UI.FindByText("OK"));             // through the hit test, as the mouse would
//   EXPECT_EQ(UI.SizeOf(Widget).X, 52.0);
//
// The harness creates the Slate application (shutting it down at the end),
// puts the engine clock in manual mode and owns one window. Finders search
// the window's tree and open menus: by tag, by widget type name, by shown
// text. Geometry is that of the last paint, in Slate units (sizes) and
// window pixels (positions).

#include "Slate/Slate.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class FSlateTestHarness
{
public:
    // Runs one frame of the given seconds (engine and interface) when the harness does not own the clock.
    using FFrameRunner = std::function<void(double Seconds)>;

    explicit FSlateTestHarness(const FVector2D& WindowSize = FVector2D(1280.0, 720.0), float DPIScale = 1.0f);
    // Works in a window of an application someone else made and ticks (a booted engine):
    // frames run through RunFrame, and nothing is shut down at the end.
    FSlateTestHarness(std::shared_ptr<SWindow> ExistingWindow, FFrameRunner RunFrame);
    ~FSlateTestHarness();
    FSlateTestHarness(const FSlateTestHarness&) = delete;
    FSlateTestHarness& operator=(const FSlateTestHarness&) = delete;

    const std::shared_ptr<SWindow>& GetWindow() const { return Window; }
    FSlateApplication& App() const { return FSlateApplication::Get(); }
    void SetContent(std::shared_ptr<SWidget> Content);
    void SetDPIScale(float Scale);

    // One frame.
    void Tick();
    // Frames enough for layout that follows the last frame (wrapping, scrolling) to settle.
    void Layout();
    // Moves the engine clock on and runs a frame.
    void Advance(double Seconds);

    // Finding (first match in paint order, or null); All... gives every match.
    std::shared_ptr<SWidget> FindByTag(FName Tag) const;
    std::shared_ptr<SWidget> FindByType(const std::string& TypeName) const;
    // A text block showing exactly Text, or an editable text holding it.
    std::shared_ptr<SWidget> FindByText(const std::string& Text) const;
    std::vector<std::shared_ptr<SWidget>> FindAll(const std::function<bool(const SWidget&)>& Predicate) const;
    template <class T>
    std::shared_ptr<T> Find(const std::function<bool(const SWidget&)>& Predicate) const
    {
        const auto All = FindAll(Predicate);
        return All.empty() ? nullptr : std::static_pointer_cast<T>(All.front());
    }
    // The nearest parent of Widget (itself included) of that type.
    static std::shared_ptr<SWidget> FindAncestorOfType(const std::shared_ptr<SWidget>& Widget, const std::string& TypeName);

    // Reading
    static FVector2D SizeOf(const std::shared_ptr<SWidget>& Widget);
    static FVector2D PositionOf(const std::shared_ptr<SWidget>& Widget);
    static FVector2D CenterOf(const std::shared_ptr<SWidget>& Widget);
    // Shown: visible, and so is every parent up to the window.
    bool IsShown(const std::shared_ptr<SWidget>& Widget) const;
    // The draw elements of the window's last paint.
    const std::vector<FSlateDrawElement>& DrawElements() const;
    // A readable outline of a tree: type, tag, visibility, size and text per line.
    static std::string DumpTree(const std::shared_ptr<SWidget>& Root);
    std::string DumpWindow() const { return DumpTree(Window); }

    // Input, as the mouse and keyboard give it; each runs a frame after.
    bool Click(const std::shared_ptr<SWidget>& Widget);
    bool ClickAt(const FVector2D& Position);
    bool MouseDown(const FVector2D& Position, const FKey& Button = EKeys::LeftMouseButton);
    bool MouseUp(const FVector2D& Position, const FKey& Button = EKeys::LeftMouseButton);
    void MoveMouse(const FVector2D& Position);
    void Hover(const std::shared_ptr<SWidget>& Widget) { MoveMouse(CenterOf(Widget)); }
    bool Wheel(const FVector2D& Position, float Delta);
    // Held modifiers apply to the key; the modifiers are released after.
    bool PressKey(const FKey& Key, const std::vector<FKey>& Modifiers = {}, bool bRepeat = false);
    // Characters typed into whatever has keyboard focus.
    void TypeText(const std::string& Utf8Text);

private:
    std::shared_ptr<SWindow> Window;
    FFrameRunner RunFrame;
    bool bOwnsApplication = true;
};
