// The room's floor: a wide, thin box that the technician stands on; the map
// places it so that its top face is at Z 0.

#include "ContentNames.h"
#include "ContentRegistry.h"

#include "Engine/ShapeComponent.h"

namespace
{
    void DefineSuelo()
    {
        Content::DefineBlueprintClass(ContentNames::FloorAsset, AActor::StaticClass(), {}, [](AActor& Actor) {
            auto* Floor = NewObject<UBoxComponent>(&Actor, UBoxComponent::StaticClass(), "Suelo");
            // Half sizes: a 1 km square, 20 cm thick.
            Floor->SetBoxExtent(FVector(50000.0, 50000.0, 10.0));
            Floor->SetCollisionProfileName("BlockAll");
            Actor.SetRootComponent(Floor);
        });
    }

    const FContentRegistrant Registrant("BP_Suelo", &DefineSuelo);
}
