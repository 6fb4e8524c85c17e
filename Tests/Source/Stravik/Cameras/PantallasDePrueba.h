#pragma once
// Screens and rooms for the camera tests: the content's own screens, built
// from a venue text (ScreenTesting.h), each placed where the test says and
// drawn in one flat, unlit colour; and the room size set on the data manager
// with its meshes laid out again.
//
//   const std::vector<AActor*> Pantallas = ColocarPantallas(GetWorld(), {{FVector(-600, 900, 300), FVector2D(390, 312), FLinearColor::Red}});
//   FijarRecinto(GetDataManager(), 30.0, 20.0, 6.0);

#include "Math/Color.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"

#include <vector>

class AActor;
class UObject;
class UWorld;

struct FPantallaDePrueba
{
    FVector Centro;
    // Centimetres (whole pixels of 3.9 mm).
    FVector2D Tamano = FVector2D(390.0, 312.0);
    FLinearColor Color = FLinearColor::White;
};

// The venue's screens, in order; they replace the world's earlier ones (and the room takes its default size).
std::vector<AActor*> ColocarPantallas(UWorld* World, const std::vector<FPantallaDePrueba>& Pantallas);
// Any object (or null) appended to "Pantallas_Activas" as it is.
void AgregarAPantallas(AActor* DataManager, UObject* Objeto);
void FijarRecinto(AActor* DataManager, double Ancho, double Largo, double Alto);
