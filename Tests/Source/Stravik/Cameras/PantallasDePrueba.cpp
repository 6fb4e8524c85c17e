/*
 * Builds the content's own screens and a room size for camera tests from plain numbers.
 * ColocarPantallas turns the wanted centimetre sizes into pixel counts, lets SpawnScreens make the
 * actors, then paints them one by one; position in the list is what ties an actor to its entry.
 * AgregarAPantallas and FijarRecinto reach the data manager's properties by name, so the names
 * here must match those of the content class.
 */
#include "Cameras/PantallasDePrueba.h"

#include "Content/Recinto.h"
#include "Shapes/StravikPantallas.h"
#include "ScreenTesting/ScreenTesting.h"

#include "Engine/Actor.h"
#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"
#include "Object/PropertyKinds.h"
#include "Object/PropertyValue.h"
#include "Render/Materials/Material.h"

#include <cmath>

namespace
{
    // The content's pitch for a screen without one: 3.9 mm.
    constexpr double CmPorPixel = 0.39;
}

std::vector<AActor*> ColocarPantallas(UWorld* World, const std::vector<FPantallaDePrueba>& Pantallas)
{
    std::vector<FScreenRecord> Registros;
    for (size_t I = 0; I < Pantallas.size(); ++I)
    {
        FScreenRecord Registro;
        Registro.Name = "Pantalla " + std::to_string(I + 1);
        // With the default size, 390 / 0.39 is 1000 pixels and 312 / 0.39 is 800; rounding removes
        // the floating-point error of the division.
        Registro.Width = std::round(Pantallas[I].Tamano.X / CmPorPixel);
        Registro.Height = std::round(Pantallas[I].Tamano.Y / CmPorPixel);
        Registro.Location = Pantallas[I].Centro;
        Registros.push_back(Registro);
    }
    const std::vector<AActor*> Actores = SpawnScreens(World, Registros);
    // Bounded by both lists, so a shorter result from SpawnScreens leaves the later entries
    // unpainted instead of reading past the end.
    for (size_t I = 0; I < Actores.size() && I < Pantallas.size(); ++I)
    {
        UStaticMeshComponent* Malla = ComponenteMallaPantalla(Actores[I]);
        auto* Plano = NewObject<UMaterial>(Actores[I]);
        Plano->ShadingModel = MSM_Unlit;
        Plano->TwoSided = true;
        Plano->AddVectorParameter("Color", Pantallas[I].Color, EMaterialInput::BaseColor);
        if (Malla) Malla->SetMaterial(0, Plano);
    }
    return Actores;
}

void AgregarAPantallas(AActor* DataManager, UObject* Objeto)
{
    auto* Array = CastField<FArrayProperty>(DataManager->GetClass()->FindPropertyByName("Pantallas_Activas"));
    FScriptArrayHelper Lista(Array, Array->ContainerPtrToValuePtr<void>(DataManager));
    *reinterpret_cast<UObject**>(Lista.GetRawPtr(Lista.AddValue())) = Objeto;
}

void FijarRecinto(AActor* DataManager, double Ancho, double Largo, double Alto)
{
    SetPropertyByName(DataManager, "Recinto_Ancho", Ancho);
    SetPropertyByName(DataManager, "Recinto_Largo", Largo);
    SetPropertyByName(DataManager, "Recinto_Alto", Alto);
    Content::DisponerRecinto(*DataManager);
}
