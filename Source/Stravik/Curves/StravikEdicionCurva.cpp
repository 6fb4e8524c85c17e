/*
 * Changes a curve record held by the caller; nothing here touches the store. The list edits keep
 * one rule: the last segment has Px 0 and takes what the others leave, so adding and removing
 * segments restore that 0 and a typed length is refused there. Lengths of Cabinets segments pass
 * through RedondearAPiezas. Typed text is read by LexFromString, for lengths and angles after
 * ConPunto has turned commas into points.
 */
#include "Curves/StravikEdicionCurva.h"

#include "Core/Lex.h"
#include "Core/StringUtil.h"
#include "Math/MathUtility.h"
#include "Math/Saturate.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
    std::string ConPunto(std::string_view Texto)
    {
        std::string Copia(Texto);
        std::replace(Copia.begin(), Copia.end(), ',', '.');
        return Copia;
    }

    bool EsUltimo(const FSTRVCurvaSlice& Curva, size_t I)
    {
        return I + 1 == Curva.Tramos.size();
    }

    // Pixels from a typed length; nothing when it cannot be used.
    std::optional<int32_t> LeerLargo(std::string_view Texto, double CmPorPx)
    {
        const std::string Limpio = ConPunto(StringUtil::Trim(Texto));
        int64_t Px = 0;
        if (!Limpio.empty() && (Limpio.back() == 'm' || Limpio.back() == 'M'))
        {
            if (!(CmPorPx > 0.0)) return std::nullopt;
            double Metros = 0.0;
            LexFromString(Metros, std::string_view(Limpio).substr(0, Limpio.size() - 1));
            // With 0.25 cm per pixel, "1,5m" gives 150 / 0.25 = 600 pixels.
            const double Pixeles = Metros * 100.0 / CmPorPx;
            if (!std::isfinite(Pixeles)) return std::nullopt;
            Px = FMath::RoundToInt64(Pixeles);
        }
        else
        {
            LexFromString(Px, Limpio);
        }
        // Catches zero, negative numbers and text without a leading number, which reads as 0.
        if (Px < 1) return std::nullopt;
        return Saturate::Narrow<int32_t>(Px);
    }
}

void CambiarModoCurva(FSTRVCurvaSlice& Curva, ESTRVModoCurva Modo)
{
    if (Modo == ESTRVModoCurva::Tramos && Curva.Tramos.empty())
    {
        FSTRVTramoCurva Primero;
        Primero.Px = 0;
        // Reads the mode being left, which is why Curva.Modo is assigned after this block.
        Primero.Tipo = Curva.Modo == ESTRVModoCurva::Cabinets ? ESTRVTipoTramo::Cabinets : ESTRVTipoTramo::Curvado;
        Primero.AnguloUnion = Curva.AnguloUnion;
        Primero.AnguloTotal = Curva.AnguloTotal;
        Primero.bHaciaAdentro = Curva.bHaciaAdentro;
        Curva.Tramos.push_back(Primero);
    }
    Curva.Modo = Modo;
}

void AnadirTramoCurva(FSTRVCurvaSlice& Curva, const std::vector<int32_t>& PxPorTramo)
{
    if (Curva.Tramos.empty() || Curva.Tramos.size() >= MaxTramosCurva) return;
    const size_t Ultimo = Curva.Tramos.size() - 1;
    FSTRVTramoCurva& L = Curva.Tramos[Ultimo];
    if (Ultimo < PxPorTramo.size() && PxPorTramo[Ultimo] > 1)
    {
        // The stored length of the last segment is 0, so the plan's figure is halved: 1001 pixels
        // give 500, or 576 for Cabinets pieces of 192 (2.6 rounds to 3).
        int32_t Mitad = std::max(PxPorTramo[Ultimo] / 2, 1);
        if (L.Tipo == ESTRVTipoTramo::Cabinets) Mitad = RedondearAPiezas(Mitad, Curva.PiezaPx);
        L.Px = Mitad;
    }
    // A copy, taken before push_back can move the vector and leave L dangling.
    FSTRVTramoCurva Resto = L;
    Resto.Px = 0;
    Curva.Tramos.push_back(Resto);
}

void QuitarTramoCurva(FSTRVCurvaSlice& Curva, size_t I)
{
    if (Curva.Tramos.size() < 2 || I >= Curva.Tramos.size()) return;
    Curva.Tramos.erase(Curva.Tramos.begin() + static_cast<std::ptrdiff_t>(I));
    Curva.Tramos.back().Px = 0;
}

void FijarTipoTramo(FSTRVCurvaSlice& Curva, size_t I, ESTRVTipoTramo Tipo)
{
    if (I >= Curva.Tramos.size()) return;
    FSTRVTramoCurva& Tramo = Curva.Tramos[I];
    Tramo.Tipo = Tipo;
    // The last segment keeps its 0, which RedondearAPiezas would turn into one whole piece.
    if (Tipo == ESTRVTipoTramo::Cabinets && !EsUltimo(Curva, I) && Tramo.Px >= 1) Tramo.Px = RedondearAPiezas(Tramo.Px, Curva.PiezaPx);
}

bool FijarLargoTramo(FSTRVCurvaSlice& Curva, size_t I, std::string_view Texto, double CmPorPx)
{
    // The last segment always takes the rest of the slice.
    if (I >= Curva.Tramos.size() || EsUltimo(Curva, I)) return false;
    std::optional<int32_t> Px = LeerLargo(Texto, CmPorPx);
    if (!Px) return false;
    FSTRVTramoCurva& Tramo = Curva.Tramos[I];
    Tramo.Px = Tramo.Tipo == ESTRVTipoTramo::Cabinets ? RedondearAPiezas(*Px, Curva.PiezaPx) : *Px;
    return true;
}

void FijarAnguloTramo(FSTRVCurvaSlice& Curva, size_t I, std::string_view Texto)
{
    if (I >= Curva.Tramos.size()) return;
    // The current type picks the field; the other angle is kept and applies again if the type is
    // switched back.
    FSTRVTramoCurva& Tramo = Curva.Tramos[I];
    (Tramo.Tipo == ESTRVTipoTramo::Cabinets ? Tramo.AnguloUnion : Tramo.AnguloTotal) = LeerAngulo(Texto);
}

std::optional<int32_t> LeerAnchoPieza(std::string_view Texto)
{
    int32_t Valor = 0;
    // No comma handling is needed for an integer: "192,5" stops at 192.
    LexFromString(Valor, Texto);
    if (Valor < 1) return std::nullopt;
    return Valor;
}

float LeerAngulo(std::string_view Texto)
{
    float Valor = 0.0f;
    LexFromString(Valor, ConPunto(Texto));
    return Valor;
}

int32_t RedondearAPiezas(int32_t Px, int32_t PiezaPx)
{
    const int64_t Pieza = std::max(PiezaPx, 1);
    // 500 pixels in pieces of 192 are 2.6, so 3 pieces and 576 pixels; 90 pixels round to 0 and
    // are raised to one piece, 192.
    const int64_t Piezas = std::max<int64_t>(1, FMath::RoundToInt64(static_cast<double>(Px) / static_cast<double>(Pieza)));
    // Both factors are below 2^31: the product fits in 64 bits, then saturates.
    return Saturate::Narrow<int32_t>(Pieza * Piezas);
}
