#pragma once
// The curve settings of every slice, by slice name (ASCII letter case
// ignored), shared by all worlds: flat, cabinet by cabinet, one arc, or a
// chain of segments, along the slice's width or height, inward or outward.
//
//   FSTRVCurvaSlice Curva = CurvaDeSlice("LED 1");   // the defaults when none is stored
//   Curva.Modo = ESTRVModoCurva::Curvada;
//   FijarCurvaSlice("LED 1", Curva);                 // clamped by SanearCurva
//
// Every stored record has passed SanearCurva. `VersionCurvas` moves on every
// store and read, `RefrescoCurvas` on every refresh request; both only grow,
// so viewers compare them with the value they saw last. Game thread only.

#include "Core/CaseBlind.h"

#include <cstdint>
#include <string_view>
#include <vector>

enum class ESTRVModoCurva : uint8_t
{
    Plana = 0,
    // Pieces of equal pixel width, flat each, joined at a fixed angle.
    Cabinets = 1,
    // One continuous arc.
    Curvada = 2,
    // A chain of segments.
    Tramos = 3,
};

enum class ESTRVTipoTramo : uint8_t
{
    Recto = 0,
    Cabinets = 1,
    Curvado = 2,
};

struct FSTRVTramoCurva
{
    // Length in slice pixels along the curve axis; the last segment takes the rest.
    int32_t Px = 0;
    ESTRVTipoTramo Tipo = ESTRVTipoTramo::Recto;
    // Degrees between neighbouring cabinets of a Cabinets segment.
    float AnguloUnion = 5.0f;
    // Degrees turned over a Curvado segment.
    float AnguloTotal = 30.0f;
    bool bHaciaAdentro = true;

    bool operator==(const FSTRVTramoCurva&) const = default;
};

struct FSTRVCurvaSlice
{
    ESTRVModoCurva Modo = ESTRVModoCurva::Plana;
    // Bends along the slice's height instead of its width.
    bool bEjeVertical = false;
    // Used in Tramos mode, carried unchanged in the others.
    std::vector<FSTRVTramoCurva> Tramos;
    // The turning piece is a module rather than a cabinet (only a label depends on it).
    bool bPiezaModulo = false;
    // Width in pixels of one turning piece.
    int32_t PiezaPx = 192;
    // Degrees per joint in Cabinets mode.
    float AnguloUnion = 5.0f;
    // Degrees of the whole arc in Curvada mode.
    float AnguloTotal = 30.0f;
    bool bHaciaAdentro = true;

    bool operator==(const FSTRVCurvaSlice&) const = default;
};

inline constexpr size_t MaxTramosCurva = 8;

using FMapaCurvas = TAsciiCaseBlindHashMap<FSTRVCurvaSlice>;

FMapaCurvas& CurvasPorSlice();
int32_t VersionCurvas();
int32_t RefrescoCurvas();
// Asks for every curved screen to be rebuilt.
void PedirRefrescoCurvas();

// A copy of the slice's record, or the defaults.
FSTRVCurvaSlice CurvaDeSlice(std::string_view NombreSlice);
// Stores the clamped record under the name (replacing a key equal ignoring ASCII case).
void FijarCurvaSlice(std::string_view NombreSlice, const FSTRVCurvaSlice& Curva);
// Empties the store (every slice flat).
void BorrarCurvas();
// Raises VersionCurvas after a change made through CurvasPorSlice directly.
void MarcarCambioCurvas();

// The record inside its valid ranges: at most 8 segments, segment Px
// 0..1,000,000, PiezaPx 1..100,000, angles by absolute value up to 45 (joint)
// or 360 (total); an angle that is not a number becomes its maximum.
FSTRVCurvaSlice SanearCurva(FSTRVCurvaSlice Curva);
// Change signature of the geometry: 0 exactly for a flat record.
uint32_t HashCurva(const FSTRVCurvaSlice& Curva);
