#pragma once
// Where each placed camera stands for a room: the moving paths resolved
// from the room and the user's path settings, and the pose of a camera, a
// view and a motion phase, in the room's local frame.
//
//   const FSTRVTrayectorias Caminos = CalcularTrayectorias(Caja, Movimiento);
//   const FSTRVPose Pose = CalcularPoseCamara(Caja, 6, 1, Angulo, Caminos, Movimiento.orbModo);
//   const FTransform Vista = PoseEnMundo(Caja, Pose);
//
// Cameras 1, 3..7 stay 50 cm inside the room's walls and floor and below
// max(height - 30, 60); X-RAY circles outside it. A camera outside 1..6 is
// posed as TRAVEL; the view must already be brought into the camera's range.
// Nothing fails; path settings not above 0 are automatic.

#include "Cameras/StravikCajaRecinto.h"

#include "Math/Rotator.h"
#include "Math/Transform.h"

#include <cstdint>

// The user's path settings: metres, degrees for orbArco; not above 0 = automatic.
struct FSTRVMovimiento
{
    float orbRadio = -1.0f;
    float orbAltura = -1.0f;
    // The whole swing arc; used within [30, 160].
    float orbArco = 140.0f;
    // 0 swing, 1 loop clockwise seen from above, 2 loop counter-clockwise.
    int32_t orbModo = 0;
    // Travel start from the back of the room, travel end before the front screens.
    float travInicio = -1.0f;
    float travFin = -1.0f;
    float travAltura = -1.0f;
    float xrDist = -1.0f;
    float xrAltura = -1.0f;

    bool operator==(const FSTRVMovimiento&) const = default;
};

// The resolved paths, centimetres (MedioArco in degrees).
struct FSTRVTrayectorias
{
    double RadioOrbita = 0.0;
    double AlturaOrbita = 0.0;
    double MedioArco = 0.0;
    double InicioTravel = 0.0;
    double FinTravel = 0.0;
    double AlturaTravel = 0.0;
    bool bAlturaTravelAuto = true;
    double DistRayosX = 0.0;
    double AlturaRayosX = 0.0;
    double DistMinRayosX = 0.0;
};

struct FSTRVPose
{
    FVector Ubicacion;
    FRotator Rotacion;
    // The automatic field of view: 65 for X-RAY, 90 for the others.
    float FOV = 90.0f;
};

FSTRVTrayectorias CalcularTrayectorias(const FSTRVCajaRecinto& Caja, const FSTRVMovimiento& Movimiento);

// Fase: the X-RAY angle (degrees), the ORBIT loop angle (degrees, modes 1 and
// 2) or swing phase (radians, mode 0), the TRAVEL phase (radians); the fixed
// cameras ignore it.
FSTRVPose CalcularPoseCamara(const FSTRVCajaRecinto& Caja, int32_t Camara, int32_t Variante, float Fase,
                             const FSTRVTrayectorias& Caminos, int32_t ModoOrbita);

// The pose (scale 1) carried into the world by the room's transform.
FTransform PoseEnMundo(const FSTRVCajaRecinto& Caja, const FSTRVPose& Pose);
