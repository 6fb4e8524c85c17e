#pragma once
// SWindow: a top-level window of the application, holding the content of a frame.
//
// Its size and position are in screen pixels; its content is laid out in
// Slate units at the window's DPI scale times the application scale. Moves,
// resizes and mode changes are announced through OnWindowChanged, so that
// the platform's native window can follow.

#include "Core/Delegate.h"
#include "Core/WindowMode.h"
#include "Slate/Widgets/SCompoundWidget.h"

#include <string>

class SWindow : public SCompoundWidget
{
public:
    using FOnWindowEvent = TDelegate<void(const std::shared_ptr<SWindow>&)>;
    using FOnWindowChanged = TMulticastDelegate<void(SWindow&)>;

    SLATE_BEGIN_ARGS(SWindow) : _Title("Window"), _ClientSize(1280.0, 720.0), _ScreenPosition(0.0, 0.0) {}
    SLATE_ARGUMENT(std::string, Title)
    SLATE_ARGUMENT(FVector2D, ClientSize)
    SLATE_ARGUMENT(FVector2D, ScreenPosition)
    SLATE_DEFAULT_SLOT(FArguments, Content)
    SLATE_END_ARGS()

    void Construct(const FArguments& InArgs);

    void SetContent(std::shared_ptr<SWidget> InContent) { ChildSlot.AttachWidget(std::move(InContent)); }
    const std::shared_ptr<SWidget>& GetContent() const { return ChildSlot.GetWidget(); }

    const std::string& GetTitle() const { return Title; }
    void SetTitle(const std::string& InTitle) { Title = InTitle; }

    FVector2D GetPositionInScreen() const { return Position; }
    FVector2D GetSizeInScreen() const { return Size; }
    FVector2D GetClientSizeInScreen() const { return Size; }
    void MoveWindowTo(const FVector2D& NewPosition);
    void Resize(const FVector2D& NewSize);
    void ReshapeWindow(const FVector2D& NewPosition, const FVector2D& NewSize);
    EWindowMode::Type GetWindowMode() const { return WindowMode; }
    void SetWindowMode(EWindowMode::Type NewMode);

    // Pixels per Slate unit of this window's monitor (the application scale comes on top).
    float GetDPIScaleFactor() const { return DPIScaleFactor; }
    void SetDPIScaleFactor(float Factor);
    // The geometry the content is laid out in, at the given application scale.
    FGeometry GetWindowGeometryInScreen(float ApplicationScale) const;

    // Asks the application to close the window; the override, when bound, decides instead.
    void RequestDestroyWindow();
    void SetRequestDestroyWindowOverride(const FOnWindowEvent& Override) { RequestDestroyOverride = Override; }
    const FOnWindowEvent& GetRequestDestroyWindowOverride() const { return RequestDestroyOverride; }
    void SetOnWindowClosed(const FOnWindowEvent& Delegate) { OnWindowClosed = Delegate; }
    const FOnWindowEvent& GetOnWindowClosed() const { return OnWindowClosed; }
    FOnWindowChanged& GetOnWindowChanged() { return OnWindowChanged; }

private:
    std::string Title;
    FVector2D Position;
    FVector2D Size;
    EWindowMode::Type WindowMode = EWindowMode::Windowed;
    float DPIScaleFactor = 1.0f;
    FOnWindowEvent RequestDestroyOverride;
    FOnWindowEvent OnWindowClosed;
    FOnWindowChanged OnWindowChanged;
};
