#pragma once
// IMenu: a pop-up menu on the application's menu stack.

#include "Core/Delegate.h"
#include "Math/Vector2D.h"

#include <memory>

class SWidget;
class SWindow;

class IMenu : public std::enable_shared_from_this<IMenu>
{
public:
    using FOnMenuDismissed = TMulticastDelegate<void(const std::shared_ptr<IMenu>&)>;

    IMenu(std::shared_ptr<SWidget> InContent, std::weak_ptr<SWindow> InWindow, const FVector2D& InPosition)
        : Content(std::move(InContent)), Window(std::move(InWindow)), Position(InPosition)
    {
    }
    virtual ~IMenu() = default;

    const std::shared_ptr<SWidget>& GetContent() const { return Content; }
    std::shared_ptr<SWindow> GetOwnedWindow() const { return Window.lock(); }
    // Top-left corner in screen pixels, inside the window.
    const FVector2D& GetPosition() const { return Position; }
    void SetPosition(const FVector2D& InPosition) { Position = InPosition; }
    bool IsDismissed() const { return bDismissed; }
    // Takes the menu (and every menu opened after it) off the stack.
    void Dismiss();
    FOnMenuDismissed& GetOnMenuDismissed() { return OnMenuDismissed; }

private:
    friend class FSlateApplication;
    std::shared_ptr<SWidget> Content;
    std::weak_ptr<SWindow> Window;
    FVector2D Position;
    bool bDismissed = false;
    FOnMenuDismissed OnMenuDismissed;
};
