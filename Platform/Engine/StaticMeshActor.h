#pragma once
// AStaticMeshActor: an actor that shows one static mesh, its mesh component
// ("StaticMeshComponent") as its root.
//
//   auto* Esfera = World->SpawnActor<AStaticMeshActor>();
//   Esfera->GetStaticMeshComponent()->SetStaticMesh(Mesh);

#include "Engine/Actor.h"

class UStaticMeshComponent;

class AStaticMeshActor : public AActor
{
    DECLARE_CLASS(AStaticMeshActor, AActor)

public:
    AStaticMeshActor();
    UStaticMeshComponent* GetStaticMeshComponent() const { return StaticMeshComponent; }

private:
    UStaticMeshComponent* StaticMeshComponent = nullptr;
};
