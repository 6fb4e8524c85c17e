#pragma once
// UGameplayStatics: the engine's helpers reached from a world context
// object (any object in a world). Each answers null, empty or 0 when the
// context has no world.

#include "Engine/BlueprintFunctionLibrary.h"

#include <vector>

class AActor;
class ACharacter;
class AGameModeBase;
class APawn;
class APlayerCameraManager;
class APlayerController;
class UGameInstance;

class UGameplayStatics : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(UGameplayStatics, UBlueprintFunctionLibrary)

public:
    static void BindMembers(TClassBuilder<UGameplayStatics>& B);

    static UGameInstance* GetGameInstance(const UObject* WorldContextObject);
    static AGameModeBase* GetGameMode(const UObject* WorldContextObject);
    // The player controllers of the world in joining order.
    static APlayerController* GetPlayerController(const UObject* WorldContextObject, int32_t PlayerIndex);
    static APawn* GetPlayerPawn(const UObject* WorldContextObject, int32_t PlayerIndex);
    static ACharacter* GetPlayerCharacter(const UObject* WorldContextObject, int32_t PlayerIndex);
    static APlayerCameraManager* GetPlayerCameraManager(const UObject* WorldContextObject, int32_t PlayerIndex);
    static void GetAllActorsOfClass(const UObject* WorldContextObject, UClass* ActorClass, std::vector<AActor*>& OutActors);
    static AActor* GetActorOfClass(const UObject* WorldContextObject, UClass* ActorClass);
    static double GetTimeSeconds(const UObject* WorldContextObject);
    static double GetRealTimeSeconds(const UObject* WorldContextObject);
    static float GetWorldDeltaSeconds(const UObject* WorldContextObject);
};
