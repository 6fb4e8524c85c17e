/*
 * Holds a window's position, size, mode and scale, and tells listeners when one of the first three
 * is set. Moves and resizes both end in ReshapeWindow, while a new DPI scale is not announced and
 * shows only in the next geometry computed. Closing is handed to the application.
 */
#include "Slate/Widgets/SWindow.h"

#include "Slate/Application/SlateApplication.h"

#include <cmath>

void SWindow::Construct(const FArguments& InArgs)
{
    Title = InArgs._Title;
    Position = InArgs._ScreenPosition;
    Size = InArgs._ClientSize;
    ChildSlot.AttachWidget(InArgs._Content.Widget);
}

void SWindow::MoveWindowTo(const FVector2D& NewPosition)
{
    ReshapeWindow(NewPosition, Size);
}

void SWindow::Resize(const FVector2D& NewSize)
{
    ReshapeWindow(Position, NewSize);
}

void SWindow::ReshapeWindow(const FVector2D& NewPosition, const FVector2D& NewSize)
{
    if (NewPosition.ContainsNaN() || NewSize.ContainsNaN()) return;
    Position = NewPosition;
    // Negative extents become 0, so (-5, 300) is stored as (0, 300).
    Size = NewSize.ComponentMax(FVector2D::ZeroVector);
    // Sent even when the values equal the old ones, unlike a mode change.
    OnWindowChanged.Broadcast(*this);
}

void SWindow::SetWindowMode(EWindowMode::Type NewMode)
{
    if (NewMode == WindowMode) return;
    WindowMode = NewMode;
    OnWindowChanged.Broadcast(*this);
}

void SWindow::SetDPIScaleFactor(float Factor)
{
    if (std::isfinite(Factor) && Factor > 0.0f) DPIScaleFactor = Factor;
}

FGeometry SWindow::GetWindowGeometryInScreen(float ApplicationScale) const
{
    const float Scale = DPIScaleFactor * ApplicationScale;
    // At a combined scale of 2, 1280 pixels become 640 Slate units; the scale must not be 0.
    return FGeometry::MakeRoot(Size / Scale, Scale, Position);
}

void SWindow::RequestDestroyWindow()
{
    if (FSlateApplication::IsInitialized())
    {
        FSlateApplication::Get().RequestDestroyWindow(std::static_pointer_cast<SWindow>(shared_from_this()));
    }
}
