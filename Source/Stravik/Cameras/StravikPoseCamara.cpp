/*
 * Turns a room box and the user's path settings into the place, aim and field of view of a camera.
 * CalcularTrayectorias runs first, filling in automatic values and clamping them to the room;
 * CalcularPoseCamara combines its result with the motion phase, and PoseEnMundo carries the pose
 * out of room space. No state is kept, so equal input gives an equal pose.
 */
#include "Cameras/StravikPoseCamara.h"

#include "Math/MathUtility.h"

#include <algorithm>
#include <cmath>

namespace
{
    double Limitar(double Valor, double Bajo, double Alto)
    {
        // The lower bound is applied last, so it wins when the bounds cross: with a half-width of
        // 40, X(0) becomes Limitar(0, 10, -10) and gives 10.
        return std::max(std::min(Valor, Alto), Bajo);
    }

    double Radianes(double Grados) { return FMath::DegreesToRadians(Grados); }

    FRotator Hacia(const FVector& Desde, const FVector& Punto)
    {
        const FRotator Direccion = (Punto - Desde).Rotation();
        return FRotator(Direccion.Pitch, Direccion.Yaw, 0.0);
    }

    // The walls, floor and ceiling a placed camera keeps away from.
    struct FLimites
    {
        double MedioAncho;
        double MedioLargo;
        double ZMax;

        explicit FLimites(const FSTRVCajaRecinto& Caja)
            : MedioAncho(Caja.MedioAncho), MedioLargo(Caja.MedioLargo), ZMax(std::max(Caja.Alto - 30.0, 60.0))
        {
        }
        double X(double Valor) const { return Limitar(Valor, 50.0 - MedioAncho, MedioAncho - 50.0); }
        double Y(double Valor) const { return Limitar(Valor, 50.0 - MedioLargo, MedioLargo - 50.0); }
        double Z(double Valor) const { return Limitar(Valor, 50.0, ZMax); }
        FVector Dentro(const FVector& P) const { return FVector(X(P.X), Y(P.Y), Z(P.Z)); }
    };

    // A point on a circle around the room's centre at (angle - 90) degrees, so
    // that angle 0 lies on the audience side (-Y) and larger angles go toward +X.
    FVector EnCirculo(double AnguloMenos90, double Radio, double Z)
    {
        return FVector(std::cos(Radianes(AnguloMenos90)) * Radio, std::sin(Radianes(AnguloMenos90)) * Radio, Z);
    }
}

FSTRVTrayectorias CalcularTrayectorias(const FSTRVCajaRecinto& Caja, const FSTRVMovimiento& M)
{
    const double W = Caja.MedioAncho;
    const double L = Caja.MedioLargo;
    const double H = Caja.Alto;
    FSTRVTrayectorias T;
    const double R = M.orbRadio > 0.0f ? M.orbRadio * 100.0 : std::min(W, L) * 0.75;
    // With half sizes 600 and 1000 the automatic radius is 450, under the wall limit of 550. The
    // floor of 100 comes last, so it wins in a very narrow room.
    T.RadioOrbita = std::max(std::min(std::max(std::min(W, L) - 50.0, 100.0), R), 100.0);
    const double A = M.orbAltura > 0.0f ? M.orbAltura * 100.0 : H * 0.55;
    T.AlturaOrbita = std::max(std::min(H - 30.0, A), 30.0);
    T.MedioArco = Limitar(M.orbArco, 30.0, 160.0) * 0.5;
    const double S = M.travInicio > 0.0f ? M.travInicio * 100.0 : 150.0;
    T.InicioTravel = std::max(std::min(2.0 * L - 100.0, S), 50.0) - L;
    const double E = M.travFin > 0.0f ? M.travFin * 100.0 : 900.0;
    // Measured back from Caja.Fondo, then kept at least 100 past the start so the ride never runs
    // backwards. That last step can carry the end up to L; CalcularPoseCamara then holds the
    // position at L - 50.
    T.FinTravel = std::max(std::min(Caja.Fondo - std::max(std::min(2.0 * L, E), 100.0), L - 50.0), T.InicioTravel + 100.0);
    // An automatic height of -1 comes out as 30 here, so the pose checks the flag below and uses
    // 260 instead.
    T.AlturaTravel = std::max(std::min(M.travAltura * 100.0, H - 30.0), 30.0);
    T.bAlturaTravelAuto = !(M.travAltura > 0.0f);
    const double Diagonal = std::sqrt(W * W + L * L);
    T.DistMinRayosX = std::max(0.5 * Diagonal, 100.0);
    const double D = M.xrDist > 0.0f ? M.xrDist * 100.0 : 1.6 * Diagonal;
    T.DistRayosX = std::max(std::min(D, 50000.0), T.DistMinRayosX);
    // Needs the clamped distance from above: half sizes 600 and 800 give a distance of 1600, and
    // with H at 400 a height of 1280.
    const double Z = M.xrAltura > 0.0f ? M.xrAltura * 100.0 : T.DistRayosX * 0.55 + H;
    T.AlturaRayosX = std::max(std::min(Z, 50000.0), 50.0);
    return T;
}

FSTRVPose CalcularPoseCamara(const FSTRVCajaRecinto& Caja, int32_t Camara, int32_t Variante, float Fase,
                             const FSTRVTrayectorias& Caminos, int32_t ModoOrbita)
{
    const FLimites Limites(Caja);
    FSTRVPose Pose;
    switch (Camara)
    {
    case 1:
    case 3:
    case 4:
    {
        const double X = Camara == 1 ? 0.0 : Camara == 3 ? Caja.MedioAncho - 120.0 : 120.0 - Caja.MedioAncho;
        const double Y = Camara == 1 ? 150.0 - Caja.MedioLargo : 200.0 - Caja.MedioLargo;
        Pose.Ubicacion = Limites.Dentro(FVector(X, Y, AlturaDeVariante(Caja, Variante)));
        Pose.Rotacion = Hacia(Pose.Ubicacion, Caja.CentroPantallas);
        break;
    }
    case 2:
    {
        // The quarter turn is taken in single precision.
        Pose.Ubicacion = EnCirculo(static_cast<double>(Fase - 90.0f), Caminos.DistRayosX, Caminos.AlturaRayosX);
        Pose.Rotacion = Hacia(Pose.Ubicacion, FVector(0.0, 0.0, 0.3 * Caja.Alto));
        Pose.FOV = 65.0f;
        break;
    }
    case 5:
        if (Variante == 1)
        {
            Pose.Ubicacion = Limites.Dentro(FVector(Caja.CentroFrente.X, Caja.Fondo - 900.0, std::min(Limites.ZMax, 200.0)));
            Pose.Rotacion = Hacia(Pose.Ubicacion, Caja.CentroFrente);
        }
        else
        {
            const double Z = std::min({Caja.Alto - 50.0, 285.0, Limites.ZMax});
            Pose.Ubicacion = Limites.Dentro(FVector(Caja.CentroFrente.X, Caja.Fondo - 400.0, Z));
            Pose.Rotacion = FRotator(-6.0, -90.0, 0.0);
        }
        break;
    case 6:
    {
        // Modes 1 and 2 are alike here, so the loop's direction has to come from how the caller
        // advances Fase. In the swing, a phase of pi/2 with a half arc of 70 gives 70 degrees.
        const double Angulo = ModoOrbita != 0 ? static_cast<double>(Fase) : std::sin(Fase) * Caminos.MedioArco;
        Pose.Ubicacion = Limites.Dentro(EnCirculo(Angulo - 90.0, Caminos.RadioOrbita, Caminos.AlturaOrbita));
        Pose.Rotacion = Hacia(Pose.Ubicacion, Caja.CentroPantallas);
        break;
    }
    default:
    {
        // Runs from 0 at phase 0 to 1 at pi and back to 0 at 2 pi, slowing at both ends, so a
        // steadily growing phase rides there and back without a jump.
        const double Avance = 0.5 - 0.5 * std::cos(Fase);
        const double Z = Caminos.bAlturaTravelAuto ? 260.0 : Caminos.AlturaTravel;
        Pose.Ubicacion = Limites.Dentro(FVector(0.0, Caminos.InicioTravel + (Caminos.FinTravel - Caminos.InicioTravel) * Avance, Z));
        // Aimed from the middle of the ride, so the pitch holds along the whole path.
        const FVector Medio(0.0, Limites.Y((Caminos.InicioTravel + Caminos.FinTravel) * 0.5), Pose.Ubicacion.Z);
        Pose.Rotacion = FRotator(Limitar(Hacia(Medio, Caja.CentroFrente).Pitch, -12.0, 8.0), 90.0, 0.0);
        break;
    }
    }
    return Pose;
}

FTransform PoseEnMundo(const FSTRVCajaRecinto& Caja, const FSTRVPose& Pose)
{
    // The pose applies first and the room's transform second; swapped, the camera's rotation would
    // also turn the room's offset.
    return FTransform(Pose.Rotacion, Pose.Ubicacion) * Caja.Transform;
}
