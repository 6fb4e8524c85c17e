/*
 * Converts world and widget positions into positions in the game view, for Blueprint and native
 * callers. The view lookups go through GetGameViewport, which finds the viewport from a context
 * object and gives null when a link on the way is missing. Both conversions work out pixels first,
 * and the DPI scale then divides them into Slate units.
 */
#include "Viewport/SlateBlueprintLibrary.h"

#include "Engine/PlayerController.h"
#include "Engine/World.h"
#include "Object/MathStructs.h"
#include "Slate/Widgets/SWindow.h"
#include "Viewport/GameViewportClient.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <limits>

IMPLEMENT_CLASS(USlateBlueprintLibrary, "/Script/UMG", CLASS_None)
IMPLEMENT_CLASS(UWidgetLayoutLibrary, "/Script/UMG", CLASS_None)

void UWidgetLayoutLibrary::BindMembers(TClassBuilder<UWidgetLayoutLibrary>& B)
{
    B.Function("GetViewportScale", &UWidgetLayoutLibrary::GetViewportScale, {"WorldContextObject"}, FUNC_BlueprintPure);
    B.Function("GetViewportSize", &UWidgetLayoutLibrary::GetViewportSize, {"WorldContextObject"}, FUNC_BlueprintPure);
    B.Function("ProjectWorldLocationToWidgetPosition", &UWidgetLayoutLibrary::ProjectWorldLocationToWidgetPosition,
               {"PlayerController", "WorldLocation", "ScreenPosition", "bPlayerViewportRelative"});
}

UGameViewportClient* UWidgetLayoutLibrary::GetGameViewport(UObject* WorldContextObject)
{
    UWorld* World = GEngine ? GEngine->GetWorldFromContextObject(WorldContextObject) : nullptr;
    return World ? World->GetGameViewport() : nullptr;
}

float UWidgetLayoutLibrary::GetViewportScale(UObject* WorldContextObject)
{
    const UGameViewportClient* Viewport = GetGameViewport(WorldContextObject);
    return Viewport ? Viewport->GetDPIScale() : 1.0f;
}

namespace
{
    // Whole pixels as the engine rounds them; far points stay at the edge of the integer range.
    double PixelEntero(double Valor)
    {
        // Adding 0.5 before the floor rounds halves upwards: 2.5 gives 3 and -2.5 gives -2. The
        // clamp does not catch NaN, so the caller must test for finite values first.
        constexpr double Minimo = std::numeric_limits<int32_t>::min();
        constexpr double Maximo = std::numeric_limits<int32_t>::max();
        return std::floor(std::clamp(Valor + 0.5, Minimo, Maximo));
    }
}

bool UWidgetLayoutLibrary::ProjectWorldLocationToWidgetPosition(APlayerController* PlayerController, FVector WorldLocation,
                                                                FVector2D& ScreenPosition, bool bPlayerViewportRelative)
{
    FVector2D Pixel;
    // ScreenPosition is written only on success; both false returns leave the caller's value as it
    // was.
    if (!PlayerController || !PlayerController->ProjectWorldLocationToScreen(WorldLocation, Pixel, bPlayerViewportRelative)) return false;
    if (!std::isfinite(Pixel.X) || !std::isfinite(Pixel.Y)) return false;
    const float Scale = GetViewportScale(PlayerController);
    // Rounding comes before the division, so the result can be fractional: pixel 100.6 becomes
    // 101, which at scale 2 is 50.5. A scale of zero or less counts as 1.
    ScreenPosition = FVector2D(PixelEntero(Pixel.X), PixelEntero(Pixel.Y)) / (Scale > 0.0f ? Scale : 1.0f);
    return true;
}

FVector2D UWidgetLayoutLibrary::GetViewportSize(UObject* WorldContextObject)
{
    FVector2D Size;
    if (const UGameViewportClient* Viewport = GetGameViewport(WorldContextObject)) Viewport->GetViewportSize(Size);
    return Size;
}

void USlateBlueprintLibrary::LocalToViewport(UObject* WorldContextObject, const FGeometry& Geometry, FVector2D LocalCoordinate,
                                             FVector2D& PixelPosition, FVector2D& ViewportPosition)
{
    // Both outputs are set before the early return, so no stale value reaches the caller.
    PixelPosition = ViewportPosition = FVector2D::ZeroVector;
    const UGameViewportClient* Viewport = UWidgetLayoutLibrary::GetGameViewport(WorldContextObject);
    const std::shared_ptr<SWindow> Window = Viewport ? Viewport->GetWindow() : nullptr;
    if (!Window) return;
    // The geometry gives absolute positions, so the window's own is taken off: (500, 300) with the
    // window at (100, 50) is pixel (400, 250), and (200, 125) at scale 2.
    PixelPosition = Geometry.LocalToAbsolute(LocalCoordinate) - Window->GetPositionInScreen();
    const float Scale = Viewport->GetDPIScale();
    ViewportPosition = PixelPosition / (Scale > 0.0f ? Scale : 1.0f);
}
