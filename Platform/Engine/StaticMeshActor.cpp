/*
 * Creates the mesh component as a default subobject and makes it the actor's root.
 */
#include "Engine/StaticMeshActor.h"

#include "Engine/StaticMeshComponent.h"

IMPLEMENT_CLASS(AStaticMeshActor, "/Script/Engine", CLASS_None)

AStaticMeshActor::AStaticMeshActor()
{
    StaticMeshComponent = CreateDefaultSubobject<UStaticMeshComponent>("StaticMeshComponent");
    SetRootComponent(StaticMeshComponent);
}
