/*
 * Brings up and tears down the state that outlives a single map. InitializeStandalone obtains a
 * world context from GEngine and then calls Init, which starts the subsystems; local players are
 * added later through CreateInitialPlayer. Shutdown removes the players first, then the
 * subsystems, then the registered objects and the timers. The current world is read through the
 * context on each call, so it follows a change of map.
 */
#include "Engine/GameInstance.h"

#include "Engine/Engine.h"
#include "Engine/LocalPlayer.h"
#include "Engine/PlayerController.h"
#include "Engine/World.h"

#include <algorithm>

IMPLEMENT_CLASS(UGameInstance, "/Script/Engine", CLASS_None)

void UGameInstance::BindMembers(TClassBuilder<UGameInstance>& B)
{
    B.Property<&UGameInstance::LocalPlayers>("LocalPlayers", CPF_Transient);
    B.Property<&UGameInstance::ReferencedObjects>("ReferencedObjects", CPF_Transient);
}

UGameInstance::UGameInstance() : TimerManager(std::make_unique<FTimerManager>())
{
}

UGameInstance::~UGameInstance() = default;

void UGameInstance::InitializeStandalone()
{
    // A context already set through SetWorldContext is kept, and without GEngine none is made;
    // Init runs in every case.
    if (GEngine && !WorldContext)
    {
        WorldContext = &GEngine->CreateNewWorldContext(EWorldType::Game);
        WorldContext->OwningGameInstance = this;
    }
    Init();
}

void UGameInstance::Init()
{
    Subsystems.Initialize(this);
}

void UGameInstance::Shutdown()
{
    for (ULocalPlayer* Player : LocalPlayers)
    {
        if (!Player) continue;
        Player->PlayerRemoved();
        Player->MarkAsGarbage();
    }
    // Emptied before the subsystems deinitialise, so from here GetFirstGamePlayer gives them null
    // instead of a player marked as garbage.
    LocalPlayers.clear();
    Subsystems.Deinitialize();
    // Actions still registered will never finish now.
    for (UObject* Object : ReferencedObjects)
    {
        if (Object) Object->MarkAsGarbage();
    }
    ReferencedObjects.clear();
    TimerManager->ClearAllTimers();
}

UWorld* UGameInstance::GetWorld() const
{
    return WorldContext ? WorldContext->World() : nullptr;
}

ULocalPlayer* UGameInstance::CreateInitialPlayer()
{
    // A repeated call returns the existing first player and adds none.
    if (!LocalPlayers.empty()) return LocalPlayers.front();
    ULocalPlayer* Player = NewObject<ULocalPlayer>(this);
    LocalPlayers.push_back(Player);
    // The player is already listed here, so code run by PlayerAdded can find it through
    // GetLocalPlayers.
    Player->PlayerAdded();
    return Player;
}

APlayerController* UGameInstance::GetFirstLocalPlayerController(const UWorld* World) const
{
    for (ULocalPlayer* Player : LocalPlayers)
    {
        APlayerController* Controller = Player ? Player->PlayerController : nullptr;
        // A null World accepts a valid controller from any world.
        if (IsValid(Controller) && (!World || Controller->GetWorld() == World)) return Controller;
    }
    return nullptr;
}

void UGameInstance::RegisterReferencedObject(UObject* Object)
{
    if (Object && std::find(ReferencedObjects.begin(), ReferencedObjects.end(), Object) == ReferencedObjects.end())
    {
        ReferencedObjects.push_back(Object);
    }
}

void UGameInstance::UnregisterReferencedObject(UObject* Object)
{
    std::erase(ReferencedObjects, Object);
}
