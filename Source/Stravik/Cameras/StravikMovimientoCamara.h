#pragma once
// One frame of the three moving cameras: X-RAY turns around the venue,
// ORBIT swings in an arc (mode 0) or loops (modes 1 and 2), TRAVEL rides to
// the stage and back. Views: 0 SLOW, 2 FAST, any other MEDIUM.
//
//   AvanzarMovimiento(Camara, Variante, DeltaSeconds, Movimiento, FaseVaiven, Angulo, FaseTravel);
//
// Angulo is the X-RAY angle for camera 2 and the ORBIT loop angle for
// camera 6; angles stay in [0, 360) whatever the frame time, the swing and
// travel phases grow without wrapping. Other cameras change nothing.

#include "Cameras/StravikPoseCamara.h"

#include <cstdint>

void AvanzarMovimiento(int32_t Camara, int32_t Variante, float DeltaSeconds, const FSTRVMovimiento& Movimiento,
                       double& FaseVaiven, double& Angulo, double& FaseTravel);

// Degrees into [0, 360); a value that is not finite becomes 0.
double EnvolverGrados(double Grados);
