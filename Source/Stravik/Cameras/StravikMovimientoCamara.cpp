/*
 * Adds one frame of movement to the angle or phase of the camera given, at a speed chosen by its
 * view. The caller keeps the three accumulators and passes the same ones each frame, since nothing
 * is stored here.
 */
#include "Cameras/StravikMovimientoCamara.h"

#include "Math/Saturate.h"

#include <algorithm>
#include <cmath>

namespace
{
    double Ritmo(int32_t Variante, double Lento, double Medio, double Rapido)
    {
        return Variante == 0 ? Lento : Variante == 2 ? Rapido : Medio;
    }
}

double EnvolverGrados(double Grados)
{
    double Resto = std::fmod(Saturate::FiniteOrZero(Grados), 360.0);
    if (Resto < 0.0) Resto += 360.0;
    // A tiny negative remainder rounds up to 360 itself when it is added.
    return Resto >= 360.0 ? 0.0 : Resto;
}

void AvanzarMovimiento(int32_t Camara, int32_t Variante, float DeltaSeconds, const FSTRVMovimiento& Movimiento,
                       double& FaseVaiven, double& Angulo, double& FaseTravel)
{
    const double Dt = DeltaSeconds;
    if (Camara == 2)
    {
        Angulo = EnvolverGrados(Angulo + Dt * Ritmo(Variante, 4.0, 8.0, 15.0));
    }
    else if (Camara == 6)
    {
        const double C = Ritmo(Variante, 3.0, 6.0, 12.0);
        const double Arco = std::max(std::min(static_cast<double>(Movimiento.orbArco), 160.0), 30.0);
        // The swing follows the sine of this phase over half the arc, so dividing by the arc makes
        // C the top speed in degrees per second. With an arc of 120 and C = 6 the phase gains 0.1
        // per second, and 60 * 0.1 = 6.
        if (Movimiento.orbModo == 0) FaseVaiven += 2.0 / Arco * (Dt * C);
        else if (Movimiento.orbModo == 1) Angulo = EnvolverGrados(Angulo + C * Dt);
        else Angulo = EnvolverGrados(Angulo - C * Dt);
    }
    else if (Camara == 7)
    {
        // pi/16, pi/9 from a single-precision pi, pi/5, as single-precision values.
        FaseTravel += Dt * Ritmo(Variante, 0.19634954631328583, 0.3490658601125081, 0.6283185482025146);
    }
}
