#include "Cameras/PantallasDePrueba.h"

#include "Content/Recinto.h"

#include "Engine/Actor.h"
#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"
#include "Object/PropertyKinds.h"
#include "Object/PropertyValue.h"
#include "Render/EngineResources.h"
#include "Render/Materials/Material.h"

void AgregarAPantallas(AActor* DataManager, UObject* Objeto)
{
    auto* Array = CastField<FArrayProperty>(DataManager->GetClass()->FindPropertyByName("Pantallas_Activas"));
    FScriptArrayHelper Lista(Array, Array->ContainerPtrToValuePtr<void>(DataManager));
    *reinterpret_cast<UObject**>(Lista.GetRawPtr(Lista.AddValue())) = Objeto;
}

AActor* AgregarPantalla(AActor* DataManager, const FVector& Centro, const FVector2D& Tamano, const FLinearColor& Color)
{
    AActor* Pantalla = DataManager->GetWorld()->SpawnActor(AActor::StaticClass(), &Centro);
    auto* Malla = NewObject<UStaticMeshComponent>(Pantalla, UStaticMeshComponent::StaticClass(), "StaticMesh");
    Pantalla->SetRootComponent(Malla);
    Malla->SetStaticMesh(LoadObject<UStaticMesh>(nullptr, EngineResources::Cube));
    auto* Material = NewObject<UMaterial>(Pantalla);
    Material->ShadingModel = MSM_Unlit;
    Material->AddVectorParameter("Color", Color, EMaterialInput::BaseColor);
    Malla->SetMaterial(0, Material);
    Malla->SetRelativeScale3D(FVector(Tamano.X / 100.0, 0.05, Tamano.Y / 100.0));
    Malla->RegisterComponent();
    Pantalla->SetActorLocation(Centro);
    AgregarAPantallas(DataManager, Pantalla);
    return Pantalla;
}

void FijarRecinto(AActor* DataManager, double Ancho, double Largo, double Alto)
{
    SetPropertyByName(DataManager, "Recinto_Ancho", Ancho);
    SetPropertyByName(DataManager, "Recinto_Largo", Largo);
    SetPropertyByName(DataManager, "Recinto_Alto", Alto);
    Content::DisponerRecinto(*DataManager);
}
