#pragma once
// Input modes, as a player controller sets them for the game and the interface.
//
// Game and UI: the game keeps its input and the interface takes the clicks
// it handles; the widget to focus (when given) takes the keyboard focus.
// Game only: the keyboard focus returns to the game's viewport. UI only:
// the game gets no keys. The player controller's mouse-cursor flag is left
// to the caller (bShowMouseCursor).

#include "Engine/BlueprintFunctionLibrary.h"
#include "Viewport/GameViewportClient.h"

class APlayerController;
class UWidget;

class UWidgetBlueprintLibrary : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(UWidgetBlueprintLibrary, UBlueprintFunctionLibrary)

public:
    static void BindMembers(TClassBuilder<UWidgetBlueprintLibrary>& B);

    static void SetInputMode_GameAndUIEx(APlayerController* PlayerController, UWidget* InWidgetToFocus = nullptr,
                                         EMouseLockMode InMouseLockMode = EMouseLockMode::DoNotLock, bool bHideCursorDuringCapture = true);
    static void SetInputMode_GameOnly(APlayerController* PlayerController);
    static void SetInputMode_UIOnlyEx(APlayerController* PlayerController, UWidget* InWidgetToFocus = nullptr,
                                      EMouseLockMode InMouseLockMode = EMouseLockMode::DoNotLock);
    static void SetFocusToGameViewport();
};
