#pragma once
// The technician on the scenery models' floors: the floor search that finds
// a place to stand (BuscarPisoTecnico), the test of a free spot with floor
// below (EsLugarLibreTecnico), the rescue after a model's collision is
// rebuilt (SacarTecnicoDelModelo) and the watchdog the scenery world
// subsystem runs every frame (VigilarTecnico).
//
//   FVector Punto;
//   if (BuscarPisoTecnico(World, Deseado, Capsula, Tecnico, Punto, 1e9)) Tecnico->SetActorLocation(Punto);
//   VigilarTecnico(Mundo);                              // once a frame; acts every 0.1 s
//
// A standing place is a floor with its normal's Z at least 0.6, room for
// the capsule and 30 cm more above it, and nothing in the capsule's way; of
// those, the nearest to the feet, a floor more than 150 cm above them only
// when nothing lower stands. Every query ignores the technician.
// The watchdog, on world time, while a model is loaded and neither the
// editor's look nor a collision refresh runs: lifts a technician that
// pushes against a step for 0.15 s without moving (up to its maximum step
// height, at least 10 cm), frees one caught in the geometry after 0.2 s by
// a short move or at 1.5 s onto a floor within 2 m (or its last good spot)
// with the toast "TECHNICIAN back on the floor (was stuck in the 3D model)",
// and puts back one that fell 5 m below the lowest floor, with the toast.
// A technician without capsule or movement, or whose movement is off, is
// left alone. Game thread only.

#include "Math/Vector.h"

class ACharacter;
class UWorld;
class USTRVEscenografiaMundo;

struct FSTRVCapsulaTecnico
{
    double MedioAlto = 88.0;
    double Radio = 34.0;
};

// The character's capsule in the world (scaled), or the default one without character or capsule.
FSTRVCapsulaTecnico CapsulaTecnico(const ACharacter* Tecnico);

// The best standing point for Punto, no more than SubidaMaxima above its feet; false when none.
bool BuscarPisoTecnico(const UWorld& World, const FVector& Punto, const FSTRVCapsulaTecnico& Capsula, const ACharacter* Ignorar,
                       FVector& Salida, double SubidaMaxima);
// The capsule fits at Punto and floor stands within Caida below it.
bool EsLugarLibreTecnico(const UWorld& World, const FVector& Punto, double Caida, const FSTRVCapsulaTecnico& Capsula, const ACharacter* Ignorar);

void SacarTecnicoDelModelo(UWorld* World);
void VigilarTecnico(USTRVEscenografiaMundo& Mundo);
