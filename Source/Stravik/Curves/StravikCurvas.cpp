/*
 * Keeps one process-wide map of curve records and two counters. FijarCurvaSlice passes a record
 * through SanearCurva, stores it and raises the version, while HashCurva gives a signature of the
 * fields that shape the geometry. Nothing here rebuilds a screen or takes a lock.
 */
#include "Curves/StravikCurvas.h"

#include "Math/MathUtility.h"
#include "Math/TypeHash.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
    int32_t& Version()
    {
        static int32_t Valor = 1;
        return Valor;
    }

    int32_t& Refresco()
    {
        static int32_t Valor = 0;
        return Valor;
    }

    // Viewers only compare the counters, so wrapping around is harmless.
    void Avanzar(int32_t& Contador)
    {
        // Adding as unsigned avoids signed overflow, which is undefined; 2147483647 becomes
        // -2147483648.
        Contador = static_cast<int32_t>(static_cast<uint32_t>(Contador) + 1u);
    }

    float SanearAngulo(float Angulo, float Maximo)
    {
        // Tested first because std::min(NaN, Maximo) would return the NaN.
        if (std::isnan(Angulo)) return Maximo;
        return std::min(std::fabs(Angulo), Maximo);
    }

    uint32_t Milesimas(float Angulo)
    {
        // Angles count to a thousandth of a degree, so 5.0 and 5.0004 both give 5000 and hash
        // alike.
        return static_cast<uint32_t>(FMath::RoundToInt(static_cast<double>(Angulo) * 1000.0));
    }
}

// An edit through this reference bypasses SanearCurva, so the caller has to clamp the record as
// well as mark the change.
FMapaCurvas& CurvasPorSlice()
{
    static FMapaCurvas Mapa;
    return Mapa;
}

int32_t VersionCurvas()
{
    return Version();
}

int32_t RefrescoCurvas()
{
    return Refresco();
}

void PedirRefrescoCurvas()
{
    Avanzar(Refresco());
}

FSTRVCurvaSlice CurvaDeSlice(std::string_view NombreSlice)
{
    const FMapaCurvas& Mapa = CurvasPorSlice();
    const auto Entrada = Mapa.find(NombreSlice);
    return Entrada != Mapa.end() ? Entrada->second : FSTRVCurvaSlice();
}

void FijarCurvaSlice(std::string_view NombreSlice, const FSTRVCurvaSlice& Curva)
{
    FMapaCurvas& Mapa = CurvasPorSlice();
    FSTRVCurvaSlice Saneada = SanearCurva(Curva);
    if (const auto Entrada = Mapa.find(NombreSlice); Entrada != Mapa.end())
    {
        // Only the value is replaced: storing "led 1" over "LED 1" keeps the first spelling as the
        // key.
        Entrada->second = std::move(Saneada);
    }
    else
    {
        Mapa.emplace(std::string(NombreSlice), std::move(Saneada));
    }
    MarcarCambioCurvas();
}

void BorrarCurvas()
{
    CurvasPorSlice().clear();
    MarcarCambioCurvas();
}

void MarcarCambioCurvas()
{
    Avanzar(Version());
}

FSTRVCurvaSlice SanearCurva(FSTRVCurvaSlice Curva)
{
    Curva.Modo = std::min(Curva.Modo, ESTRVModoCurva::Tramos);
    if (Curva.Tramos.size() > MaxTramosCurva) Curva.Tramos.resize(MaxTramosCurva);
    for (FSTRVTramoCurva& Tramo : Curva.Tramos)
    {
        Tramo.Px = Tramo.Px < 1 ? 0 : std::min(Tramo.Px, 1'000'000);
        Tramo.Tipo = std::min(Tramo.Tipo, ESTRVTipoTramo::Curvado);
        Tramo.AnguloUnion = SanearAngulo(Tramo.AnguloUnion, 45.0f);
        Tramo.AnguloTotal = SanearAngulo(Tramo.AnguloTotal, 360.0f);
    }
    Curva.PiezaPx = std::clamp(Curva.PiezaPx, 1, 100'000);
    Curva.AnguloUnion = SanearAngulo(Curva.AnguloUnion, 45.0f);
    Curva.AnguloTotal = SanearAngulo(Curva.AnguloTotal, 360.0f);
    return Curva;
}

uint32_t HashCurva(const FSTRVCurvaSlice& Curva)
{
    if (Curva.Modo == ESTRVModoCurva::Plana) return 0;
    uint32_t H = GetTypeHash(Curva.Modo);
    H = HashCombine(H, Curva.bEjeVertical);
    H = HashCombine(H, Curva.bHaciaAdentro);
    // Each mode mixes in its own fields, so in Curvada mode an edit of PiezaPx or AnguloUnion
    // leaves the signature alone. bPiezaModulo is left out because it changes only a label.
    switch (Curva.Modo)
    {
    case ESTRVModoCurva::Tramos:
        H = HashCombine(H, static_cast<uint32_t>(Curva.PiezaPx));
        for (const FSTRVTramoCurva& Tramo : Curva.Tramos)
        {
            H = HashCombine(H, static_cast<uint32_t>(Tramo.Px));
            H = HashCombine(H, GetTypeHash(Tramo.Tipo));
            H = HashCombine(H, Tramo.bHaciaAdentro);
            H = HashCombine(H, Milesimas(Tramo.Tipo == ESTRVTipoTramo::Cabinets ? Tramo.AnguloUnion : Tramo.AnguloTotal));
        }
        break;
    case ESTRVModoCurva::Cabinets:
        H = HashCombine(H, static_cast<uint32_t>(Curva.PiezaPx));
        H = HashCombine(H, Milesimas(Curva.AnguloUnion));
        break;
    default:
        H = HashCombine(H, Milesimas(Curva.AnguloTotal));
        break;
    }
    // Zero is reserved for a flat record, so a curved one that happens to hash to 0 returns 1.
    return H == 0 ? 1u : H;
}
