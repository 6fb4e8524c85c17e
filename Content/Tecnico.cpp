// The technician: the pawn the user walks or flies as (its controls in
// EntradasCamara.h), and the game mode that gives it to the player.

#include "ContentNames.h"
#include "ContentRegistry.h"
#include "EntradasCamara.h"

#include "Engine/CameraComponent.h"
#include "Engine/Character.h"
#include "Engine/GameModeBase.h"
#include "Engine/Pawn.h"

namespace
{
    void DefineTecnico()
    {
        UClass* Tecnico = Content::DefineBlueprintClass("/Game/Kestrune/Blueprints/BP_Tecnico", ACharacter::StaticClass(), {}, [](AActor& Actor) {
            auto* Camera = NewObject<UCameraComponent>(&Actor, UCameraComponent::StaticClass(), "Camara");
            Camera->SetupAttachment(Actor.GetRootComponent());
            Camera->SetRelativeLocation(FVector(0.0, 0.0, static_cast<APawn&>(Actor).BaseEyeHeight));
            Camera->bUsePawnControlRotation = true;
        });

        Content::AgregarMandosTecnico(Tecnico);

        UClass* GameMode = Content::DefineBlueprintClass("/Game/Kestrune/Blueprints/BP_GameMode", AGameModeBase::StaticClass());
        if (Tecnico && GameMode) GameMode->GetDefaultObject<AGameModeBase>()->DefaultPawnClass = Tecnico;
    }

    const FContentRegistrant Registrant("BP_Tecnico", &DefineTecnico);
}
