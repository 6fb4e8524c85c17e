/*
 * Answers questions about a world for callers that hold just some object in it. Each query turns
 * that context object into a world through one local helper, then reads the answer from the world,
 * its player controllers or an actor iterator. The pawn, character and camera lookups go through
 * the player controller lookup, so its index rules hold for them too. No state is kept between
 * calls.
 */
#include "Engine/GameplayStatics.h"

#include "Engine/ActorIterator.h"
#include "Engine/Character.h"
#include "Engine/GameInstance.h"
#include "Engine/GameModeBase.h"
#include "Engine/Pawn.h"
#include "Engine/PlayerController.h"

IMPLEMENT_CLASS(UGameplayStatics, "/Script/Engine", CLASS_None)

namespace
{
    // The validity test comes first because GetWorld is a virtual call on the object itself.
    // Callers need to handle just one failure, a null world.
    UWorld* WorldOf(const UObject* WorldContextObject)
    {
        return IsValid(WorldContextObject) ? WorldContextObject->GetWorld() : nullptr;
    }
}

void UGameplayStatics::BindMembers(TClassBuilder<UGameplayStatics>& B)
{
    // Parameter names are listed in the order of the C++ signature. The queries not listed here
    // are not bound by this class.
    B.Function("GetPlayerController", &UGameplayStatics::GetPlayerController, {"WorldContextObject", "PlayerIndex"}, FUNC_BlueprintPure);
    B.Function("GetPlayerPawn", &UGameplayStatics::GetPlayerPawn, {"WorldContextObject", "PlayerIndex"}, FUNC_BlueprintPure);
    B.Function("GetGameInstance", &UGameplayStatics::GetGameInstance, {"WorldContextObject"}, FUNC_BlueprintPure);
    B.Function("GetTimeSeconds", &UGameplayStatics::GetTimeSeconds, {"WorldContextObject"}, FUNC_BlueprintPure);
}

UGameInstance* UGameplayStatics::GetGameInstance(const UObject* WorldContextObject)
{
    const UWorld* World = WorldOf(WorldContextObject);
    return World ? World->GetGameInstance() : nullptr;
}

AGameModeBase* UGameplayStatics::GetGameMode(const UObject* WorldContextObject)
{
    const UWorld* World = WorldOf(WorldContextObject);
    return World ? World->GetAuthGameMode() : nullptr;
}

APlayerController* UGameplayStatics::GetPlayerController(const UObject* WorldContextObject, int32_t PlayerIndex)
{
    const UWorld* World = WorldOf(WorldContextObject);
    // A negative index has to stop here: -1 would pass the upper bound test below, and its cast to
    // size_t would then index far past the end.
    if (!World || PlayerIndex < 0) return nullptr;
    const std::vector<APlayerController*> Controllers = World->GetPlayerControllers();
    // With two controllers, indices 0 and 1 give an entry and 2 gives null.
    return PlayerIndex < static_cast<int32_t>(Controllers.size()) ? Controllers[static_cast<size_t>(PlayerIndex)] : nullptr;
}

APawn* UGameplayStatics::GetPlayerPawn(const UObject* WorldContextObject, int32_t PlayerIndex)
{
    const APlayerController* Controller = GetPlayerController(WorldContextObject, PlayerIndex);
    return Controller ? Controller->GetPawn() : nullptr;
}

ACharacter* UGameplayStatics::GetPlayerCharacter(const UObject* WorldContextObject, int32_t PlayerIndex)
{
    // A player whose pawn is not an ACharacter gets null here, although GetPlayerPawn returns that
    // pawn.
    return Cast<ACharacter>(GetPlayerPawn(WorldContextObject, PlayerIndex));
}

APlayerCameraManager* UGameplayStatics::GetPlayerCameraManager(const UObject* WorldContextObject, int32_t PlayerIndex)
{
    const APlayerController* Controller = GetPlayerController(WorldContextObject, PlayerIndex);
    return Controller ? Controller->PlayerCameraManager : nullptr;
}

void UGameplayStatics::GetAllActorsOfClass(const UObject* WorldContextObject, UClass* ActorClass, std::vector<AActor*>& OutActors)
{
    // Emptied before the walk, so a reused vector holds just this call's matches.
    OutActors.clear();
    for (AActor* Actor : TActorRange<AActor>(WorldOf(WorldContextObject), ActorClass)) OutActors.push_back(Actor);
}

AActor* UGameplayStatics::GetActorOfClass(const UObject* WorldContextObject, UClass* ActorClass)
{
    TActorIterator<AActor> It(WorldOf(WorldContextObject), ActorClass);
    // The iterator tests false when nothing matches, so it is dereferenced on a found actor only.
    // The search ends at the first match.
    return It ? *It : nullptr;
}

double UGameplayStatics::GetTimeSeconds(const UObject* WorldContextObject)
{
    const UWorld* World = WorldOf(WorldContextObject);
    return World ? World->GetTimeSeconds() : 0.0;
}

double UGameplayStatics::GetRealTimeSeconds(const UObject* WorldContextObject)
{
    const UWorld* World = WorldOf(WorldContextObject);
    return World ? World->GetRealTimeSeconds() : 0.0;
}

float UGameplayStatics::GetWorldDeltaSeconds(const UObject* WorldContextObject)
{
    const UWorld* World = WorldOf(WorldContextObject);
    return World ? World->GetDeltaSeconds() : 0.0f;
}
