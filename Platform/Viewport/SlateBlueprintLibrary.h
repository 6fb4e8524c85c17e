#pragma once
// Where widgets are in the game's view.
//
// USlateBlueprintLibrary::LocalToViewport turns a point of a widget's
// geometry into window pixels (PixelPosition) and into Slate units of the
// view (ViewportPosition: pixels divided by the view's DPI scale).
// UWidgetLayoutLibrary gives the view's size in pixels and its DPI scale,
// and projects a world point into Slate units of the view: the player's
// projection rounded to whole pixels (saturated to the int32 range), then
// divided by the DPI scale. It answers false behind the camera, without a
// view, or for a point that does not project to a finite position.

#include "Engine/BlueprintFunctionLibrary.h"
#include "Math/Vector2D.h"
#include "Slate/Types/Geometry.h"

class APlayerController;
class UGameViewportClient;
struct FVector;

class USlateBlueprintLibrary : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(USlateBlueprintLibrary, UBlueprintFunctionLibrary)

public:
    // Both outputs zero when the context has no game viewport.
    static void LocalToViewport(UObject* WorldContextObject, const FGeometry& Geometry, FVector2D LocalCoordinate, FVector2D& PixelPosition,
                                FVector2D& ViewportPosition);
    static FVector2D LocalToAbsolute(const FGeometry& Geometry, FVector2D LocalCoordinate) { return Geometry.LocalToAbsolute(LocalCoordinate); }
    static FVector2D GetLocalSize(const FGeometry& Geometry) { return Geometry.GetLocalSize(); }
};

class UWidgetLayoutLibrary : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(UWidgetLayoutLibrary, UBlueprintFunctionLibrary)

public:
    static void BindMembers(TClassBuilder<UWidgetLayoutLibrary>& B);

    // 1 without a game viewport.
    static float GetViewportScale(UObject* WorldContextObject);
    // Pixels; zero without a game viewport.
    static FVector2D GetViewportSize(UObject* WorldContextObject);
    static UGameViewportClient* GetGameViewport(UObject* WorldContextObject);
    static bool ProjectWorldLocationToWidgetPosition(APlayerController* PlayerController, FVector WorldLocation, FVector2D& ScreenPosition,
                                                     bool bPlayerViewportRelative);
};
