/*
 * Stateless ray geometry for a three-axis gizmo. GizmoElegirEje tells which handle a ray touches,
 * GizmoParamEje and GizmoAnguloEje turn a ray into a distance or an angle for a given axis, and
 * GizmoRotar applies an angle to a pose. They share GizmoVectorEje for axis directions and
 * normalise the ray themselves.
 */
#include "Frame/StravikGizmo.h"

#include "Math/Quat.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
    constexpr double RadianesAGrados = 57.29577951308232;

    // (Eje + Paso) mod 3, in 0..2 for any axis number.
    int32_t EjeSiguiente(int32_t Eje, int32_t Paso)
    {
        // Widened before adding so that an extreme axis number can't overflow. The remainder can
        // be negative: -2 plus 1 gives -1, which becomes 2.
        const int64_t Resto = (static_cast<int64_t>(Eje) + Paso) % 3;
        return static_cast<int32_t>(Resto < 0 ? Resto + 3 : Resto);
    }

    // Distance between the ray and the arrow segment of axis A.
    double DistanciaAFlecha(const FVector& O, const FVector& D, const FVector& P, const FVector& A, double S)
    {
        const FVector S0 = P + A * (12.0 * S);
        const FVector V = A * (80.0 * S);
        const FVector W = S0 - O;
        const double a = W | D;
        const double e = V | D;
        const double f = V | V;
        const double g = D | D;
        const double h = f * g - e * e;
        const double j = W | V;

        double K = 0.0;
        if (h > 1e-4)
        {
            // Minimises the distance between S0 + V*K and O + D*L, with K held to 0..1. For pivot
            // 0, S 1, axis X and a ray from (50, 5, 100) straight down, K is 3040 / 6400 = 0.475,
            // so the nearest arrow point is x = 50 and the distance is 5.
            K = std::min((a * e - j * g) / h, 1.0);
            if (K <= 0.0) K = 0.0;
        }
        double L = (e * K + a) / std::max(g, 1e-4);
        // The nearest point would lie behind the ray's start, so the start itself is used and K is
        // solved again for it.
        if (L < 0.0)
        {
            L = 0.0;
            K = std::clamp(-j / std::max(f, 1e-4), 0.0, 1.0);
        }
        return ((S0 + V * K) - (O + D * L)).Size();
    }
}

FVector GizmoVectorEje(int32_t Eje)
{
    if (Eje == 1) return FVector(0.0, 1.0, 0.0);
    if (Eje == 0) return FVector(1.0, 0.0, 0.0);
    return FVector(0.0, 0.0, 1.0);
}

int32_t GizmoElegirEje(const FVector& RayoOrigen, const FVector& RayoDireccion, const FVector& Pivote, float Escala, int32_t Modo)
{
    const FVector D = RayoDireccion.GetSafeNormal();
    const double S = std::max(Escala, 0.01f);

    int32_t Mejor = -1;
    float MejorDistancia = FLT_MAX;
    for (int32_t Eje = 0; Eje < 3; ++Eje)
    {
        const FVector A = GizmoVectorEje(Eje);
        double Distancia = 0.0;
        double Umbral = 0.0;
        if (Modo == 0)
        {
            Distancia = DistanciaAFlecha(RayoOrigen, D, Pivote, A, S);
            Umbral = 11.0 * S;
        }
        else
        {
            const double C = D | A;
            // A ring seen edge-on cannot be aimed at.
            if (std::fabs(C) < 0.05) continue;
            // Distance along the unit ray to the ring's plane; a negative one means the ring's
            // plane is behind the pointer.
            const double T = ((Pivote - RayoOrigen) | A) / C;
            if (T < 0.0) continue;
            const FVector Impacto = RayoOrigen + D * T;
            // Distance from the hit to the circle, not to its centre: at scale 1, a hit 115 units
            // from the pivot is 5 away and within the limit of 9.
            Distancia = std::fabs((Impacto - Pivote).Size() - 110.0 * S);
            Umbral = 9.0 * S;
        }
        const float DistanciaF = static_cast<float>(Distancia);
        // Strict comparison, so on a tie the lower axis number wins.
        if (DistanciaF < static_cast<float>(Umbral) && DistanciaF < MejorDistancia)
        {
            Mejor = Eje;
            MejorDistancia = DistanciaF;
        }
    }
    return Mejor;
}

// Signed world units from the pivot, not divided by the gizmo's scale. With pivot 0, a ray from
// (30, 0, 100) straight down gives 30 on X.
float GizmoParamEje(const FVector& RayoOrigen, const FVector& RayoDireccion, const FVector& Pivote, int32_t Eje)
{
    const FVector D = RayoDireccion.GetSafeNormal();
    const FVector A = GizmoVectorEje(Eje);
    const double L = D | A;
    const double Denominador = 1.0 - L * L;
    if (Denominador < 1e-6) return 0.0f;
    const FVector W = Pivote - RayoOrigen;
    return static_cast<float>(((W | D) * L - (W | A)) / Denominador);
}

float GizmoAnguloEje(const FVector& RayoOrigen, const FVector& RayoDireccion, const FVector& Pivote, int32_t Eje)
{
    const FVector D = RayoDireccion.GetSafeNormal();
    const FVector N = GizmoVectorEje(Eje);
    const FVector U1 = GizmoVectorEje(EjeSiguiente(Eje, 1));
    const FVector U2 = GizmoVectorEje(EjeSiguiente(Eje, 2));

    const double DN = D | N;
    // A ray almost parallel to the plane has no usable hit, so its point closest to the pivot
    // stands in.
    const double F = std::fabs(DN) > 1e-4 ? ((Pivote - RayoOrigen) | N) / DN : ((Pivote - RayoOrigen) | D);
    const FVector V = RayoOrigen + D * F - Pivote;
    // For axis Z, a hit at (0, 5) from the pivot measures 90, from X toward Y; this is the same
    // sense in which GizmoRotar turns.
    double Grados = std::atan2(V | U2, V | U1) * RadianesAGrados;
    // atan2 gives -180 for a negative zero; the range is (-180, 180].
    if (Grados <= -180.0) Grados += 360.0;
    return static_cast<float>(Grados);
}

void GizmoRotar(const FVector& PosInicial, const FRotator& RotInicial, const FVector& Pivote, int32_t Eje, float Grados,
                FVector& PosNueva, FRotator& RotNueva)
{
    const FVector A = GizmoVectorEje(Eje);
    const float MedioAngulo = Grados * 0.017453292f * 0.5f;
    const double Seno = std::sin(MedioAngulo);
    const FQuat Q(A.X * Seno, A.Y * Seno, A.Z * Seno, std::cos(MedioAngulo));
    PosNueva = Pivote + Q.RotateVector(PosInicial - Pivote);
    // Q multiplies from the left, so the turn is about the world's axis and not the object's own.
    RotNueva = (Q * FQuat(RotInicial)).Rotator();
}
