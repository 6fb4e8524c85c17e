/*
 * Joins a player to a world through its game mode and passes input on to the player's subsystems.
 * PlayerAdded sets the subsystems up and PlayerRemoved shuts them down, so input reaches them
 * between those two calls.
 */
#include "Engine/LocalPlayer.h"

#include "Core/Logging.h"
#include "Engine/GameInstance.h"
#include "Engine/GameModeBase.h"
#include "Engine/PlayerController.h"
#include "Engine/World.h"

DEFINE_LOG_CATEGORY_STATIC(LogPlayer, Log, All);

IMPLEMENT_CLASS(ULocalPlayer, "/Script/Engine", CLASS_None)

void ULocalPlayer::BindMembers(TClassBuilder<ULocalPlayer>& B)
{
    B.Property<&ULocalPlayer::PlayerController>("PlayerController", CPF_Transient);
}

UGameInstance* ULocalPlayer::GetGameInstance() const
{
    // The game instance is found as this object's outer; with an outer of another type the result
    // is null.
    return Cast<UGameInstance>(GetOuter());
}

UWorld* ULocalPlayer::GetWorld() const
{
    // The controller's world is preferred; the game instance answers while there is no valid
    // controller.
    if (IsValid(PlayerController)) return PlayerController->GetWorld();
    const UGameInstance* GameInstance = GetGameInstance();
    return GameInstance ? GameInstance->GetWorld() : nullptr;
}

bool ULocalPlayer::SpawnPlayActor(UWorld* World)
{
    AGameModeBase* GameMode = World ? World->GetAuthGameMode() : nullptr;
    if (!GameMode)
    {
        UE_LOG(LogPlayer, Error, "The player cannot join: the world has no game mode");
        return false;
    }
    APlayerController* Controller = GameMode->Login(this);
    // A refused login leaves the previous PlayerController untouched.
    if (!Controller) return false;
    // Stored before PostLogin, so code run from there can already reach the controller through
    // this player.
    PlayerController = Controller;
    GameMode->PostLogin(Controller);
    return true;
}

void ULocalPlayer::PlayerAdded()
{
    Subsystems.Initialize(this);
}

void ULocalPlayer::PlayerRemoved()
{
    Subsystems.Deinitialize();
}

bool ULocalPlayer::InputKey(const FKey& Key, EInputEvent Event)
{
    for (ULocalPlayerSubsystem* Subsystem : Subsystems.GetSubsystemArray<ULocalPlayerSubsystem>())
    {
        // The first subsystem to take the key ends the loop, so later ones do not see it.
        if (IsValid(Subsystem) && Subsystem->InputKey(Key, Event)) return true;
    }
    return false;
}

bool ULocalPlayer::InputAxis(const FKey& Key, float Delta)
{
    for (ULocalPlayerSubsystem* Subsystem : Subsystems.GetSubsystemArray<ULocalPlayerSubsystem>())
    {
        if (IsValid(Subsystem) && Subsystem->InputAxis(Key, Delta)) return true;
    }
    return false;
}
