#pragma once
// AGameModeBase: the rules of a map. It gives each joining player a
// controller of PlayerControllerClass and, at a player start (or the
// origin), a pawn of DefaultPawnClass that the controller possesses; its
// StartPlay begins play for every actor of the world.
// APlayerStart: where players appear.

#include "Engine/Actor.h"
#include "Object/SubclassOf.h"

class AController;
class APawn;
class APlayerController;
class ULocalPlayer;

class AGameModeBase : public AActor
{
    DECLARE_CLASS(AGameModeBase, AActor)

public:
    AGameModeBase();
    static void BindMembers(TClassBuilder<AGameModeBase>& B);

    TSubclassOf<APawn> DefaultPawnClass;
    TSubclassOf<APlayerController> PlayerControllerClass;

    virtual APlayerController* Login(ULocalPlayer* NewPlayer);
    virtual void PostLogin(APlayerController* NewPlayer);
    virtual APlayerController* SpawnPlayerController();
    virtual void RestartPlayer(AController* NewPlayer);
    virtual AActor* FindPlayerStart(AController* Player);
    virtual APawn* SpawnDefaultPawnAtTransform(AController* NewPlayer, const FTransform& SpawnTransform);
    virtual void StartPlay();
};

class APlayerStart : public AActor
{
    DECLARE_CLASS(APlayerStart, AActor)

public:
    APlayerStart();
};
