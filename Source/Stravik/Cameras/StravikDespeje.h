#pragma once
// Clearance: a placed camera posed inside a loaded 3D scenery model steps
// forward along its line of sight until it stands in front of the first
// model surface in the way. Only loaded models count; screens, the room and
// every other actor are passed through.
//
//   FTransform Vista = PoseEnMundo(Caja, Pose);
//   DespejarCamara(World, ClaveDespeje(Rig, 6), 6, Variante, Caja, Vista, true, DeltaSeconds);
//
// Up to six sphere sweeps (radius 20, Pawn channel, complex geometry, the
// player's pawn ignored) run from a probe point ahead of the camera back to
// it. Each key keeps the fraction of the way the camera stands at: with
// smoothing a camera that clears eases back at 1.5 of the gap per second and
// jumps forward at once when a model comes in the way. X-RAY and STAGE
// AUDIENCE are never moved; only the location is ever changed. Game thread.

#include "Cameras/StravikCajaRecinto.h"

#include "Collision/CollisionQueryParams.h"
#include "Engine/HitResult.h"

#include <cstdint>
#include <functional>

class UObject;
class UWorld;

struct FEstadoDespeje
{
    // 1: where the pose put it.
    double Factor = 1.0;
    // World seconds of the last computation.
    double Tiempo = -1000.0;
};

// The sweep of a sphere from Inicio to Fin; true with the first blocking hit.
using FBarridoDespeje = std::function<bool(FHitResult& Hit, const FVector& Inicio, const FVector& Fin, const FCollisionQueryParams& Params)>;

// A rig's key for one of its cameras; CalcularCamaraFija uses the camera number alone.
uint64_t ClaveDespeje(const UObject* Rig, int32_t Camara);

void DespejarCamara(UWorld* World, uint64_t Clave, int32_t Camara, int32_t Variante, const FSTRVCajaRecinto& Caja,
                    FTransform& Vista, bool bSuavizar, float DeltaSeconds);
// The same with the sweep given, in place of the world's.
void DespejarCamaraCon(const FBarridoDespeje& Barrido, UWorld* World, uint64_t Clave, int32_t Camara, int32_t Variante,
                       const FSTRVCajaRecinto& Caja, FTransform& Vista, bool bSuavizar, float DeltaSeconds);

// The key's state; null before its first computation.
const FEstadoDespeje* EstadoDespeje(uint64_t Clave);
