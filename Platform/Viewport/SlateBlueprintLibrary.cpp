#include "Viewport/SlateBlueprintLibrary.h"

#include "Engine/World.h"
#include "Object/MathStructs.h"
#include "Slate/Widgets/SWindow.h"
#include "Viewport/GameViewportClient.h"

IMPLEMENT_CLASS(USlateBlueprintLibrary, "/Script/UMG", CLASS_None)
IMPLEMENT_CLASS(UWidgetLayoutLibrary, "/Script/UMG", CLASS_None)

void UWidgetLayoutLibrary::BindMembers(TClassBuilder<UWidgetLayoutLibrary>& B)
{
    B.Function("GetViewportScale", &UWidgetLayoutLibrary::GetViewportScale, {"WorldContextObject"}, FUNC_BlueprintPure);
    B.Function("GetViewportSize", &UWidgetLayoutLibrary::GetViewportSize, {"WorldContextObject"}, FUNC_BlueprintPure);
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

FVector2D UWidgetLayoutLibrary::GetViewportSize(UObject* WorldContextObject)
{
    FVector2D Size;
    if (const UGameViewportClient* Viewport = GetGameViewport(WorldContextObject)) Viewport->GetViewportSize(Size);
    return Size;
}

void USlateBlueprintLibrary::LocalToViewport(UObject* WorldContextObject, const FGeometry& Geometry, FVector2D LocalCoordinate,
                                             FVector2D& PixelPosition, FVector2D& ViewportPosition)
{
    PixelPosition = ViewportPosition = FVector2D::ZeroVector;
    const UGameViewportClient* Viewport = UWidgetLayoutLibrary::GetGameViewport(WorldContextObject);
    const std::shared_ptr<SWindow> Window = Viewport ? Viewport->GetWindow() : nullptr;
    if (!Window) return;
    PixelPosition = Geometry.LocalToAbsolute(LocalCoordinate) - Window->GetPositionInScreen();
    const float Scale = Viewport->GetDPIScale();
    ViewportPosition = PixelPosition / (Scale > 0.0f ? Scale : 1.0f);
}
