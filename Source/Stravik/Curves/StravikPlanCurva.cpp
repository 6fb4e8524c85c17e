/*
 * Turns a curve record into numbers and a side profile in three stages: planning splits the slice
 * into pieces, tracing walks them into a polyline, and measuring takes chord and depth from it.
 * Planning handles each mode apart but emits the same piece type, so tracing need not know the
 * mode. Angles change from degrees to radians during planning, while the plan's total stays in
 * degrees. Anchoring is a separate step on a traced profile, which PlanYPerfilCurva does not run.
 */
#include "Curves/StravikPlanCurva.h"

#include "Math/MathUtility.h"
#include "Math/Saturate.h"

#include <algorithm>
#include <cmath>

namespace
{
    // One threshold for several units: centimetres for lengths, radians for piece angles and
    // degrees for the plan's total.
    constexpr double Minimo = 0.0001;

    double Radianes(float Grados)
    {
        return FMath::DegreesToRadians(static_cast<double>(Grados));
    }

    FVector2D Direccion(double Angulo)
    {
        return {std::cos(Angulo), std::sin(Angulo)};
    }

    // (Piezas + 1) x PiezaPx: the next whole length, which passes int32 for slices near 2^31 pixels.
    int32_t LargoSiguiente(int32_t Piezas, int32_t PiezaPx)
    {
        return Saturate::Narrow<int32_t>((int64_t{Piezas} + 1) * PiezaPx);
    }

    // With 1000 px and 128 px pieces, 7 fit and 104 px remain, so 896 and 1024 are offered.
    // PiezasMinimas suppresses the smaller length when it would hold too few pieces.
    void NoEncaja(FSTRVPlanCurva& Plan, int32_t Piezas, int32_t Sobrante, int32_t PiezaPx, int32_t PiezasMinimas)
    {
        Plan.Error = ESTRVErrorCurva::NoEncaja;
        Plan.SobrantePx = Sobrante;
        Plan.LargoMenorPx = Piezas >= PiezasMinimas ? Piezas * PiezaPx : 0;
        Plan.LargoMayorPx = LargoSiguiente(Piezas, PiezaPx);
    }

    bool PlanificarCabinets(const FSTRVCurvaSlice& Curva, double Longitud, int32_t Px, double Signo, std::vector<FSTRVPiezaCurva>& Piezas, FSTRVPlanCurva& Plan)
    {
        if (Px < 1) return false;
        // Divides by PiezaPx, which must therefore be at least 1 on entry.
        const int32_t N = Px / Curva.PiezaPx;
        Plan.NumPiezas = N;
        Plan.SobrantePx = Px - N * Curva.PiezaPx;
        if (Plan.SobrantePx != 0)
        {
            // One cabinet is no curve, so no smaller length is offered below two.
            NoEncaja(Plan, N, Plan.SobrantePx, Curva.PiezaPx, 2);
            return false;
        }
        if (N < 2 || N > MaxPiezasCurva)
        {
            Plan.Error = ESTRVErrorCurva::PiezasFuera;
            return false;
        }
        const double Angulo = Radianes(Curva.AnguloUnion);
        // N cabinets have N - 1 joints: 8 cabinets at 5 degrees over 400 cm are 50 cm wide, turn
        // 35 degrees in total and give a radius of 25 / sin(2.5 degrees), about 573 cm.
        Plan.LargoPieza = Longitud / N;
        Plan.AnguloTotal = static_cast<float>(N - 1) * Curva.AnguloUnion;
        // The radius of the circle through the joints.
        Plan.Radio = Angulo > Minimo ? 0.5 * Plan.LargoPieza / std::sin(Angulo / 2.0) : 0.0;
        Piezas.push_back({Longitud, ESTRVTipoTramo::Cabinets, N, Angulo, Signo});
        return true;
    }

    bool PlanificarTramos(const FSTRVCurvaSlice& Curva, int32_t Px, std::vector<FSTRVPiezaCurva>& Piezas, FSTRVPlanCurva& Plan)
    {
        if (Px < 1 || Curva.Tramos.empty()) return false;
        const int32_t Ultimo = static_cast<int32_t>(Curva.Tramos.size()) - 1;
        Plan.PxPorTramo.assign(Curva.Tramos.size(), 0);
        int64_t Suma = 0;
        for (int32_t J = 0; J < Ultimo; ++J)
        {
            if (Curva.Tramos[J].Px < 1)
            {
                Plan.Error = ESTRVErrorCurva::TramosLargos;
                Plan.IndiceTramo = J;
                return false;
            }
            Plan.PxPorTramo[J] = Curva.Tramos[J].Px;
            Suma += Curva.Tramos[J].Px;
        }
        // The last segment takes the rest, whatever its own length says.
        if (Px - Suma < 1)
        {
            // Segments of 600 and 400 px before the last one use up a 1000 px slice, so the last
            // segment is the one reported.
            Plan.Error = ESTRVErrorCurva::TramosLargos;
            Plan.IndiceTramo = Ultimo;
            return false;
        }
        Plan.PxPorTramo[Ultimo] = static_cast<int32_t>(Px - Suma);

        // Adds the turns without their direction: 45 degrees inward followed by 45 outward count
        // as 90, so an S-shaped curve is not taken for one without an angle.
        double Total = 0.0;
        int64_t Cabinets = 0;
        for (int32_t J = 0; J <= Ultimo; ++J)
        {
            const FSTRVTramoCurva& Tramo = Curva.Tramos[J];
            const int32_t P = Plan.PxPorTramo[J];
            FSTRVPiezaCurva Pieza{P * Plan.CmPorPx, Tramo.Tipo, 1, 0.0, Tramo.bHaciaAdentro ? 1.0 : -1.0};
            if (Tramo.Tipo == ESTRVTipoTramo::Cabinets)
            {
                const int32_t C = P / Curva.PiezaPx;
                const int32_t Resto = P - C * Curva.PiezaPx;
                if (Resto != 0 || C < 1)
                {
                    Plan.IndiceTramo = J;
                    NoEncaja(Plan, C, Resto, Curva.PiezaPx, 1);
                    return false;
                }
                Pieza.Cantidad = C;
                Pieza.Angulo = Radianes(Tramo.AnguloUnion);
                Total += (C - 1) * static_cast<double>(Tramo.AnguloUnion);
                Cabinets += C;
            }
            else if (Tramo.Tipo == ESTRVTipoTramo::Curvado)
            {
                Pieza.Angulo = Radianes(Tramo.AnguloTotal);
                Total += Tramo.AnguloTotal;
            }
            // A later segment can still fail, so Piezas may be partly filled when this returns
            // false.
            Piezas.push_back(Pieza);
        }
        if (Cabinets > MaxPiezasCurva)
        {
            Plan.Error = ESTRVErrorCurva::PiezasFuera;
            return false;
        }
        // Segments meet without a joint angle between them.
        Plan.AnguloTotal = Total;
        return true;
    }

    double DireccionDeTramo(const FSTRVTrazoCurva& Trazo, size_t Hasta)
    {
        const FVector2D D = Trazo.Puntos[Hasta] - Trazo.Puntos[Hasta - 1];
        return std::atan2(D.Y, D.X);
    }
}

bool PlanificarCurva(const FSTRVCurvaSlice& Curva, double Longitud, int32_t Px, std::vector<FSTRVPiezaCurva>& Piezas, FSTRVPlanCurva& Plan)
{
    Piezas.clear();
    Plan.Px = Px;
    Plan.CmPorPx = Px >= 1 ? Longitud / Px : 0.0;
    // The negated comparison also rejects a NaN length.
    if (Curva.Modo == ESTRVModoCurva::Plana || !(Longitud > Minimo)) return false;
    const double Signo = Curva.bHaciaAdentro ? 1.0 : -1.0;

    switch (Curva.Modo)
    {
    case ESTRVModoCurva::Cabinets:
        if (!PlanificarCabinets(Curva, Longitud, Px, Signo, Piezas, Plan)) return false;
        break;
    case ESTRVModoCurva::Curvada:
    {
        const double Angulo = Radianes(Curva.AnguloTotal);
        Plan.AnguloTotal = Curva.AnguloTotal;
        // Arc length over angle: 500 cm through 90 degrees gives about 318 cm.
        Plan.Radio = Angulo > Minimo ? Longitud / Angulo : 0.0;
        Piezas.push_back({Longitud, ESTRVTipoTramo::Curvado, 1, Angulo, Signo});
        break;
    }
    default:
        if (!PlanificarTramos(Curva, Px, Piezas, Plan)) return false;
        break;
    }
    if (!(Plan.AnguloTotal > Minimo))
    {
        Plan.Error = ESTRVErrorCurva::SinAngulo;
        return false;
    }
    return true;
}

bool TrazarPerfilCurva(const std::vector<FSTRVPiezaCurva>& Piezas, FSTRVTrazoCurva& Trazo)
{
    Trazo.Puntos.assign(1, FVector2D(0.0, 0.0));
    Trazo.Longitudes.assign(1, 0.0);
    FVector2D Punto(0.0, 0.0);
    double Rumbo = 0.0, Largo = 0.0;
    // Distancia moves the point in a straight line, while Recorrido counts the length along the
    // surface; the two differ only on arcs. Pushing to both arrays here keeps their indices
    // paired.
    const auto Paso = [&](double Angulo, double Distancia, double Recorrido) {
        Punto += Direccion(Angulo) * Distancia;
        Largo += Recorrido;
        Trazo.Puntos.push_back(Punto);
        Trazo.Longitudes.push_back(Largo);
    };
    for (const FSTRVPiezaCurva& Pieza : Piezas)
    {
        if (!(Pieza.Longitud > Minimo)) continue;
        if (Pieza.Tipo == ESTRVTipoTramo::Cabinets && Pieza.Cantidad >= 1)
        {
            const double Ancho = Pieza.Longitud / Pieza.Cantidad;
            for (int32_t I = 0; I < Pieza.Cantidad; ++I)
            {
                // Turning before every cabinet but the first gives three cabinets at 10 degrees
                // the headings 0, 10 and 20. The next piece then continues at 20, without an extra
                // joint.
                if (I > 0) Rumbo += Pieza.Signo * Pieza.Angulo;
                Paso(Rumbo, Ancho, Ancho);
            }
        }
        else if (Pieza.Tipo == ESTRVTipoTramo::Curvado && Pieza.Angulo > Minimo)
        {
            // About 3 degrees a step; the slack keeps 57 degrees at 19 steps despite the radians' rounding.
            const double Tercios = std::ceil(FMath::RadiansToDegrees(Pieza.Angulo) / 3.0 - 1e-9);
            // 90 degrees take 30 steps; 6 degrees would need 2 but get the minimum of 4.
            const int32_t Pasos = static_cast<int32_t>(std::clamp(Tercios, 4.0, 120.0));
            const double Giro = Pieza.Angulo / Pasos;
            // Chord of one step on a radius of length over angle. Heading each chord along the
            // middle of its step puts the points on the true arc: for 90 degrees in 30 steps, the
            // chords run from 1.5 to 88.5 degrees.
            const double Cuerda = 2.0 * (Pieza.Longitud / Pieza.Angulo) * std::sin(Giro / 2.0);
            // The lengths follow the true arc, the points its chords.
            for (int32_t I = 0; I < Pasos; ++I) Paso(Rumbo + Pieza.Signo * (I + 0.5) * Giro, Cuerda, Pieza.Longitud / Pasos);
            Rumbo += Pieza.Signo * Pieza.Angulo;
        }
        else
        {
            // Also takes arcs with almost no angle, which would otherwise divide by nearly zero.
            Paso(Rumbo, Pieza.Longitud, Pieza.Longitud);
        }
    }
    return Trazo.Puntos.size() > 1;
}

void AnclarPerfil(FSTRVTrazoCurva& Trazo, double Longitud, int32_t Ancla)
{
    const double A = Ancla == 0 ? 0.0 : (Ancla == 2 ? Longitud : Longitud / 2.0);
    FVector2D Referencia(0.0, 0.0);
    double Angulo = 0.0;
    const size_t N = Trazo.Puntos.size();
    if (N < 2)
    {
        if (N == 1) Referencia = Trazo.Puntos[0];
    }
    else
    {
        // Finds the stretch that contains the anchor, stopping at the last one if rounding leaves
        // the traced length short.
        size_t I = 1;
        while (I < N - 1 && Trazo.Longitudes[I] < A - Minimo) ++I;
        const double Antes = Trazo.Longitudes[I - 1];
        const double F = std::clamp((A - Antes) / std::max(Trazo.Longitudes[I] - Antes, Minimo), 0.0, 1.0);
        Referencia = Trazo.Puntos[I - 1] + (Trazo.Puntos[I] - Trazo.Puntos[I - 1]) * F;
        Angulo = DireccionDeTramo(Trazo, I);
        // Four 50 cm cabinets anchored at 100 cm hit the second joint; between headings of 10 and
        // 20 degrees the tangent is 15. Opposite headings cancel out, and the incoming one is
        // kept.
        if (std::fabs(A - Trazo.Longitudes[I]) <= Minimo && I < N - 1)
        {
            const FVector2D Suma = Direccion(Angulo) + Direccion(DireccionDeTramo(Trazo, I + 1));
            if (!Suma.IsNearlyZero(1e-12)) Angulo = std::atan2(Suma.Y, Suma.X);
        }
    }
    // Rotates around the reference point by the opposite of its tangent, then shifts x by A. A
    // lone point is only moved.
    const double C = std::cos(-Angulo), S = std::sin(-Angulo);
    for (FVector2D& P : Trazo.Puntos)
    {
        const FVector2D D = P - Referencia;
        P = FVector2D(C * D.X - S * D.Y + A, S * D.X + C * D.Y);
    }
}

FSTRVPlanCurva PlanYPerfilCurva(const FSTRVCurvaSlice& Curva, double Longitud, int32_t Px)
{
    FSTRVPlanCurva Plan;
    std::vector<FSTRVPiezaCurva> Piezas;
    FSTRVTrazoCurva Trazo;
    // On failure the plan still carries its error and the numbers computed so far, with an empty
    // profile.
    if (!PlanificarCurva(SanearCurva(Curva), Longitud, Px, Piezas, Plan) || !TrazarPerfilCurva(Piezas, Trazo)) return Plan;

    const FVector2D Primero = Trazo.Puntos.front();
    const FVector2D Cuerda = Trazo.Puntos.back() - Primero;
    Plan.Cuerda = Cuerda.Size();
    // A closed circle has no usable chord direction, so depth is then measured from the x axis.
    const FVector2D D = Plan.Cuerda > Minimo ? Cuerda / Plan.Cuerda : FVector2D(1.0, 0.0);
    // The cross product with a unit vector is the distance from the chord line: a half circle of
    // radius 100 cm has a 200 cm chord and a depth of 100.
    for (const FVector2D& P : Trazo.Puntos) Plan.Profundidad = std::max(Plan.Profundidad, std::fabs((P - Primero) ^ D));
    Plan.Perfil = std::move(Trazo.Puntos);
    Plan.bValido = true;
    return Plan;
}
