/*
 * Takes a player from joining to controlling a pawn. Login spawns a controller and ties it to the
 * local player; PostLogin passes that controller to RestartPlayer, which picks a start, spawns the
 * pawn there and has the controller possess it. StartPlay is separate and only tells the world to
 * begin play. The steps are virtual, so a derived mode can replace one and keep the others.
 */
#include "Engine/GameModeBase.h"

#include "Engine/ActorIterator.h"
#include "Engine/LocalPlayer.h"
#include "Engine/Pawn.h"
#include "Engine/PlayerController.h"
#include "Engine/SceneComponent.h"
#include "Engine/World.h"

IMPLEMENT_CLASS(AGameModeBase, "/Script/Engine", CLASS_None)
IMPLEMENT_CLASS(APlayerStart, "/Script/Engine", CLASS_None)

void AGameModeBase::BindMembers(TClassBuilder<AGameModeBase>& B)
{
    B.Property<&AGameModeBase::DefaultPawnClass>("DefaultPawnClass", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&AGameModeBase::PlayerControllerClass>("PlayerControllerClass", CPF_Edit | CPF_BlueprintVisible);
}

AGameModeBase::AGameModeBase()
{
    DefaultPawnClass = APawn::StaticClass();
    PlayerControllerClass = APlayerController::StaticClass();
}

APlayerController* AGameModeBase::Login(ULocalPlayer* NewPlayer)
{
    APlayerController* Controller = SpawnPlayerController();
    // Set only after the spawn has returned, so code that runs during spawning does not see the
    // player yet.
    if (Controller) Controller->Player = NewPlayer;
    return Controller;
}

void AGameModeBase::PostLogin(APlayerController* NewPlayer)
{
    RestartPlayer(NewPlayer);
}

APlayerController* AGameModeBase::SpawnPlayerController()
{
    UWorld* World = GetWorld();
    if (!World) return nullptr;
    // A cleared controller class falls back to the engine's own, whereas a cleared
    // DefaultPawnClass means that no pawn is spawned.
    UClass* Class = PlayerControllerClass ? PlayerControllerClass.Get() : APlayerController::StaticClass();
    return World->SpawnActor<APlayerController>(Class, FTransform::Identity);
}

AActor* AGameModeBase::FindPlayerStart(AController* /*Player*/)
{
    // The first start the iterator yields serves every player; override this to spread players
    // out.
    TActorIterator<APlayerStart> Start(GetWorld());
    return Start ? *Start : nullptr;
}

APawn* AGameModeBase::SpawnDefaultPawnAtTransform(AController* NewPlayer, const FTransform& SpawnTransform)
{
    UWorld* World = GetWorld();
    if (!World || !DefaultPawnClass) return nullptr;
    FActorSpawnParameters Parameters;
    Parameters.Instigator = nullptr;
    Parameters.Owner = NewPlayer;
    const FVector Location = SpawnTransform.GetLocation();
    const FRotator Rotation = SpawnTransform.Rotator();
    return World->SpawnActor<APawn>(DefaultPawnClass.Get(), Location, Rotation, Parameters);
}

void AGameModeBase::RestartPlayer(AController* NewPlayer)
{
    // A controller that already has a pawn keeps it, so calling this twice does not spawn a second
    // one.
    if (!IsValid(NewPlayer) || NewPlayer->GetPawn()) return;
    const AActor* Start = FindPlayerStart(NewPlayer);
    // Players stand upright: only the start's yaw is kept.
    const FRotator StartRotation = Start ? FRotator(0.0, Start->GetActorRotation().Yaw, 0.0) : FRotator::ZeroRotator;
    // A start with pitch 10, yaw 90 and roll 5 gives a pawn rotation of 0, 90, 0.
    const FTransform SpawnTransform(StartRotation, Start ? Start->GetActorLocation() : FVector::ZeroVector);
    if (APawn* Pawn = SpawnDefaultPawnAtTransform(NewPlayer, SpawnTransform)) NewPlayer->Possess(Pawn);
}

void AGameModeBase::StartPlay()
{
    if (UWorld* World = GetWorld()) World->NotifyBeginPlay();
}

APlayerStart::APlayerStart()
{
    // An actor takes its transform from its root component, so this is what gives the start a
    // place and a yaw.
    SetRootComponent(CreateDefaultSubobject<USceneComponent>("Root"));
}
