#pragma once
// The room box: the venue condensed into the numbers the camera poses need,
// in the local frame of the content's data manager (X across the room, Y
// along it with the screens toward +Y, Z up; centimetres).
//
//   const FSTRVCajaRecinto Caja = CalcularCajaRecinto(World);
//   const double Z = AlturaDeVariante(Caja, 1);              // EYES: 165
//
// Never fails: without a data manager the room is 30 x 20 x 6 m at the
// origin; a room size that is missing, not a double or float property, or
// not above 0.5 m takes its default; without screens the screen points take
// fixed places in the room.

#include "Math/Transform.h"

#include <cstdint>
#include <vector>

class AActor;
class UWorld;

struct FSTRVCajaRecinto
{
    // The data manager root's world transform.
    FTransform Transform;
    double MedioAncho = 1500.0;
    double MedioLargo = 1000.0;
    double Alto = 600.0;
    // Centre of the box around every screen.
    FVector CentroPantallas = FVector(0.0, 800.0, 240.0);
    // The largest screen Y: the front screens' depth.
    double Fondo = 900.0;
    // Centre of the box around the front screens (those within 300 cm of Fondo).
    FVector CentroFrente = FVector(0.0, 900.0, 270.0);
};

// The data manager's screens (PantallasActivas, Shapes/StravikPantallas.h)
// that are not hidden, in array order.
void PantallasVisibles(const AActor* DataManager, std::vector<AActor*>& Pantallas);

FSTRVCajaRecinto CalcularCajaRecinto(UWorld* World);
// Heights of FLOOR, EYES, MID and HIGH; MID for any other view.
double AlturaDeVariante(const FSTRVCajaRecinto& Caja, int32_t Variante);
