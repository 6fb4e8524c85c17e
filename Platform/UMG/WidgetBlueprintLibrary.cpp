#include "UMG/WidgetBlueprintLibrary.h"

#include "Engine/PlayerController.h"
#include "Engine/World.h"
#include "Slate/Application/SlateApplication.h"
#include "UMG/Widget.h"

IMPLEMENT_CLASS(UWidgetBlueprintLibrary, "/Script/UMG", CLASS_None)

void UWidgetBlueprintLibrary::BindMembers(TClassBuilder<UWidgetBlueprintLibrary>& B)
{
    B.Function("SetInputMode_GameOnly", &UWidgetBlueprintLibrary::SetInputMode_GameOnly, {"PlayerController"});
    B.Function("SetFocusToGameViewport", &UWidgetBlueprintLibrary::SetFocusToGameViewport);
}

namespace
{
    UGameViewportClient* ViewportOf(APlayerController* PlayerController)
    {
        UWorld* World = IsValid(PlayerController) ? PlayerController->GetWorld() : nullptr;
        return World ? World->GetGameViewport() : nullptr;
    }

    void Focus(UWidget* Widget)
    {
        if (!FSlateApplication::IsInitialized()) return;
        if (IsValid(Widget) && Widget->GetCachedWidget()) FSlateApplication::Get().SetKeyboardFocus(Widget->GetCachedWidget(), EFocusCause::SetDirectly);
    }
}

void UWidgetBlueprintLibrary::SetInputMode_GameAndUIEx(APlayerController* PlayerController, UWidget* InWidgetToFocus,
                                                       EMouseLockMode InMouseLockMode, bool bHideCursorDuringCapture)
{
    if (UGameViewportClient* Viewport = ViewportOf(PlayerController))
    {
        Viewport->SetInputMode(EInputMode::GameAndUI, InMouseLockMode, bHideCursorDuringCapture);
        Focus(InWidgetToFocus);
    }
}

void UWidgetBlueprintLibrary::SetInputMode_GameOnly(APlayerController* PlayerController)
{
    if (UGameViewportClient* Viewport = ViewportOf(PlayerController))
    {
        Viewport->SetInputMode(EInputMode::GameOnly, EMouseLockMode::LockOnCapture, true);
        SetFocusToGameViewport();
    }
}

void UWidgetBlueprintLibrary::SetInputMode_UIOnlyEx(APlayerController* PlayerController, UWidget* InWidgetToFocus, EMouseLockMode InMouseLockMode)
{
    if (UGameViewportClient* Viewport = ViewportOf(PlayerController))
    {
        Viewport->SetInputMode(EInputMode::UIOnly, InMouseLockMode, false);
        Focus(InWidgetToFocus);
    }
}

void UWidgetBlueprintLibrary::SetFocusToGameViewport()
{
    if (FSlateApplication::IsInitialized()) FSlateApplication::Get().SetAllUserFocusToGameViewport(EFocusCause::SetDirectly);
}
