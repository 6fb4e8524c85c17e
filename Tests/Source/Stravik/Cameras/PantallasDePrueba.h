#pragma once
// Screens and rooms for the camera tests: flat, unlit, single-coloured
// panels (an actor whose root is a static-mesh component "StaticMesh" with
// the engine cube) listed in the data manager's "Pantallas_Activas", and the
// room size set on the data manager with its meshes laid out again.
//
//   AActor* Roja = AgregarPantalla(GetDataManager(), FVector(-600, 900, 300), FVector2D(400, 300), FLinearColor::Red);
//   FijarRecinto(GetDataManager(), 30.0, 20.0, 6.0);

#include "Math/Color.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"

class AActor;
class UObject;

// A panel Ancho x Alto cm facing the audience (-Y), centred on Centro.
AActor* AgregarPantalla(AActor* DataManager, const FVector& Centro, const FVector2D& Tamano, const FLinearColor& Color);
// Any object (or null) appended to "Pantallas_Activas" as it is.
void AgregarAPantallas(AActor* DataManager, UObject* Objeto);
void FijarRecinto(AActor* DataManager, double Ancho, double Largo, double Alto);
