/*
 * Drives a Slate application from a test: it builds or borrows a window, runs frames, looks
 * widgets up, reads their geometry and feeds in mouse and keyboard events. The finders all end in
 * FindAll, which walks the window's tree and then the open menus. The input methods hand events to
 * the application and then call Tick, so a handler's effects have had one frame when they return.
 * Positions come from cached geometry, so content must have been through a frame, usually by
 * Layout, before it is clicked or measured.
 */
#include "SlateTesting/SlateTestHarness.h"

#include "Core/Clock.h"
#include "Core/StringUtil.h"
#include "Core/Utf8.h"

#include <sstream>

FSlateTestHarness::FSlateTestHarness(const FVector2D& WindowSize, float DPIScale)
{
    // The clock turns manual before the application is created, so the application starts on the
    // time that Advance later moves on.
    FEngineClock::UseManual(1000.0);
    FSlateApplication::Create();
    Window = FSlateApplication::Get().AddWindow(SNew(SWindow).Title("Test").ClientSize(WindowSize));
    Window->SetDPIScaleFactor(DPIScale);
}

// With bOwnsApplication false the destructor leaves both application and clock alone. An empty
// InRunFrame falls back to the application's own Tick.
FSlateTestHarness::FSlateTestHarness(std::shared_ptr<SWindow> ExistingWindow, FFrameRunner InRunFrame)
    : Window(std::move(ExistingWindow)), RunFrame(std::move(InRunFrame)), bOwnsApplication(false)
{
}

FSlateTestHarness::~FSlateTestHarness()
{
    // The harness lets go of its window first, so it holds no widget while the application shuts
    // down.
    Window.reset();
    if (!bOwnsApplication) return;
    FSlateApplication::Shutdown();
    FEngineClock::UseReal();
}

void FSlateTestHarness::SetContent(std::shared_ptr<SWidget> Content)
{
    Window->SetContent(std::move(Content));
}

void FSlateTestHarness::SetDPIScale(float Scale)
{
    Window->SetDPIScaleFactor(Scale);
}

void FSlateTestHarness::Tick()
{
    // Zero seconds: a plain frame lets no time pass, whoever owns the clock.
    if (RunFrame) RunFrame(0.0);
    else FSlateApplication::Get().Tick();
}

void FSlateTestHarness::Layout()
{
    for (int Frame = 0; Frame < 3; ++Frame) Tick();
}

void FSlateTestHarness::Advance(double Seconds)
{
    // The runner moves the clock itself, so returning here keeps the time from being added twice
    // and a second frame from running.
    if (RunFrame)
    {
        RunFrame(Seconds);
        return;
    }
    // The clock moves before the frame, so that frame already sees the new time.
    FEngineClock::Advance(Seconds);
    Tick();
}

namespace
{
    // Walks depth first, a parent before its children. A match does not stop the descent, so
    // matches nested in one another are all collected.
    void Collect(const std::shared_ptr<SWidget>& Widget, const std::function<bool(const SWidget&)>& Predicate,
                 std::vector<std::shared_ptr<SWidget>>& Out)
    {
        if (!Widget || Widget == SNullWidget::NullWidget) return;
        if (Predicate(*Widget)) Out.push_back(Widget);
        FChildren* Children = Widget->GetChildren();
        for (int32_t I = 0; I < Children->Num(); ++I) Collect(Children->GetChildAt(I), Predicate, Out);
    }

    std::string ShownText(const SWidget& Widget)
    {
        if (const auto* Text = dynamic_cast<const STextBlock*>(&Widget)) return Text->GetText();
        if (const auto* Editable = dynamic_cast<const SEditableText*>(&Widget)) return Editable->GetText();
        if (const auto* MultiLine = dynamic_cast<const SMultiLineEditableText*>(&Widget)) return MultiLine->GetText();
        return {};
    }
}

// Window matches come before menu matches, and Find takes the front one, so a widget in the window
// wins over an equal one in an open menu.
std::vector<std::shared_ptr<SWidget>> FSlateTestHarness::FindAll(const std::function<bool(const SWidget&)>& Predicate) const
{
    std::vector<std::shared_ptr<SWidget>> Out;
    Collect(Window, Predicate, Out);
    for (const std::shared_ptr<IMenu>& Menu : FSlateApplication::Get().GetMenuStack()) Collect(Menu->GetContent(), Predicate, Out);
    return Out;
}

std::shared_ptr<SWidget> FSlateTestHarness::FindByTag(FName Tag) const
{
    return Find<SWidget>([Tag](const SWidget& W) { return W.GetTag() == Tag; });
}

std::shared_ptr<SWidget> FSlateTestHarness::FindByType(const std::string& TypeName) const
{
    return Find<SWidget>([&TypeName](const SWidget& W) { return W.GetTypeAsString() == TypeName; });
}

std::shared_ptr<SWidget> FSlateTestHarness::FindByText(const std::string& Text) const
{
    return Find<SWidget>([&Text](const SWidget& W) {
        // The type check is needed because ShownText gives an empty string for other widgets:
        // without it, looking for empty text would return the window itself.
        return (dynamic_cast<const STextBlock*>(&W) || dynamic_cast<const SEditableText*>(&W) ||
                dynamic_cast<const SMultiLineEditableText*>(&W)) &&
               ShownText(W) == Text;
    });
}

std::shared_ptr<SWidget> FSlateTestHarness::FindAncestorOfType(const std::shared_ptr<SWidget>& Widget, const std::string& TypeName)
{
    for (std::shared_ptr<SWidget> W = Widget; W; W = W->GetParentWidget())
    {
        if (W->GetTypeAsString() == TypeName) return W;
    }
    return nullptr;
}

FVector2D FSlateTestHarness::SizeOf(const std::shared_ptr<SWidget>& Widget)
{
    return Widget ? Widget->GetCachedGeometry().GetLocalSize() : FVector2D::ZeroVector;
}

FVector2D FSlateTestHarness::PositionOf(const std::shared_ptr<SWidget>& Widget)
{
    return Widget ? Widget->GetCachedGeometry().GetAbsolutePosition() : FVector2D::ZeroVector;
}

FVector2D FSlateTestHarness::CenterOf(const std::shared_ptr<SWidget>& Widget)
{
    if (!Widget) return FVector2D::ZeroVector;
    const FGeometry& Geometry = Widget->GetCachedGeometry();
    // Uses the absolute size, not the local one SizeOf gives, because the position is in window
    // pixels. At scale 2, a 40x10 widget at (100, 50) covers 80x20, so its centre is (140, 60).
    return Geometry.GetAbsolutePosition() + Geometry.GetAbsoluteSize() * 0.5;
}

// Walks up from Widget until it meets the window or the content of an open menu. A widget whose
// parents run out before that is detached, and so not shown.
bool FSlateTestHarness::IsShown(const std::shared_ptr<SWidget>& Widget) const
{
    if (!Widget) return false;
    for (std::shared_ptr<SWidget> W = Widget; W; W = W->GetParentWidget())
    {
        if (!W->GetVisibility().IsVisible()) return false;
        if (W == Window) return true;
        for (const std::shared_ptr<IMenu>& Menu : FSlateApplication::Get().GetMenuStack())
        {
            if (Menu->GetContent() == W) return true;
        }
    }
    return false;
}

const std::vector<FSlateDrawElement>& FSlateTestHarness::DrawElements() const
{
    // Static, so the returned reference stays valid when the window has no element list yet.
    static const std::vector<FSlateDrawElement> None;
    const FSlateWindowElementList* List = FSlateApplication::Get().GetDrawElements(*Window);
    return List ? List->GetDrawElements() : None;
}

namespace
{
    void Dump(const std::shared_ptr<SWidget>& Widget, int Depth, std::ostringstream& Out)
    {
        if (!Widget) return;
        // Two spaces for each level: a widget at depth 3 starts after six.
        Out << std::string(static_cast<size_t>(Depth) * 2, ' ') << Widget->GetTypeAsString();
        if (!Widget->GetTag().IsNone()) Out << " [" << Widget->GetTag().ToString() << "]";
        const FVector2D Size = Widget->GetCachedGeometry().GetLocalSize();
        Out << " " << Widget->GetVisibility().ToString() << Printf(" %gx%g", Size.X, Size.Y);
        if (const std::string Text = ShownText(*Widget); !Text.empty()) Out << " \"" << Text << "\"";
        if (!Widget->IsEnabled()) Out << " disabled";
        Out << "\n";
        FChildren* Children = Widget->GetChildren();
        for (int32_t I = 0; I < Children->Num(); ++I)
        {
            const std::shared_ptr<SWidget> Child = Children->GetChildAt(I);
            if (Child != SNullWidget::NullWidget) Dump(Child, Depth + 1, Out);
        }
    }
}

std::string FSlateTestHarness::DumpTree(const std::shared_ptr<SWidget>& Root)
{
    std::ostringstream Out;
    Dump(Root, 0, Out);
    return Out.str();
}

bool FSlateTestHarness::Click(const std::shared_ptr<SWidget>& Widget)
{
    // The click goes to whatever lies at the widget's centre, so true means that something handled
    // it, not necessarily Widget. Null gives false and sends nothing.
    return Widget && ClickAt(CenterOf(Widget));
}

bool FSlateTestHarness::ClickAt(const FVector2D& Position)
{
    // MoveMouse runs a frame of its own, so the pointer is in place before the press. Press and
    // release then share the next frame.
    MoveMouse(Position);
    const bool bDown = FSlateApplication::Get().OnMouseDown(EKeys::LeftMouseButton, Position);
    const bool bUp = FSlateApplication::Get().OnMouseUp(EKeys::LeftMouseButton, Position);
    Tick();
    return bDown || bUp;
}

bool FSlateTestHarness::MouseDown(const FVector2D& Position, const FKey& Button)
{
    const bool bHandled = FSlateApplication::Get().OnMouseDown(Button, Position);
    Tick();
    return bHandled;
}

bool FSlateTestHarness::MouseUp(const FVector2D& Position, const FKey& Button)
{
    const bool bHandled = FSlateApplication::Get().OnMouseUp(Button, Position);
    Tick();
    return bHandled;
}

void FSlateTestHarness::MoveMouse(const FVector2D& Position)
{
    FSlateApplication::Get().OnMouseMove(Position);
    Tick();
}

bool FSlateTestHarness::Wheel(const FVector2D& Position, float Delta)
{
    // Moves the pointer without a frame in between, unlike ClickAt, so the move and the wheel are
    // followed by a single frame.
    FSlateApplication::Get().OnMouseMove(Position);
    const bool bHandled = FSlateApplication::Get().OnMouseWheel(Delta, Position);
    Tick();
    return bHandled;
}

// The result is that of the key's press alone; what the modifiers and releases return is dropped.
// No character event is sent, so use TypeText for entering text.
bool FSlateTestHarness::PressKey(const FKey& Key, const std::vector<FKey>& Modifiers, bool bRepeat)
{
    FSlateApplication& App = FSlateApplication::Get();
    for (const FKey& Modifier : Modifiers) App.OnKeyDown(Modifier, 0, false);
    const bool bHandled = App.OnKeyDown(Key, 0, bRepeat);
    App.OnKeyUp(Key, 0, false);
    for (const FKey& Modifier : Modifiers) App.OnKeyUp(Modifier, 0, false);
    Tick();
    return bHandled;
}

void FSlateTestHarness::TypeText(const std::string& Utf8Text)
{
    // Goes by code point, not by byte: an accented letter of two bytes gives one character event.
    for (char32_t Character : Utf8::Decode(Utf8Text))
    {
        const FKey Key = EKeys::FromCharacter(Character);
        FSlateApplication& App = FSlateApplication::Get();
        // A character without a key of its own still arrives through OnKeyChar, just without the
        // press and release around it.
        if (Key.IsValid()) App.OnKeyDown(Key, static_cast<uint32_t>(Character), false);
        App.OnKeyChar(Character, false);
        if (Key.IsValid()) App.OnKeyUp(Key, static_cast<uint32_t>(Character), false);
    }
    Tick();
}
