#pragma once
// The curve planner: a slice's curve record, its length along the curve axis
// (cm) and its pixel count become planned pieces and the numbers the user
// sees (pieces, total angle, radius, chord, depth), or the reason the curve
// cannot be built; then the side profile of the pieces as a polyline, and
// that profile moved so that the slice's anchor keeps its place.
//
//   const FSTRVPlanCurva Plan = PlanYPerfilCurva(CurvaDeSlice("LED 1"), 500.0, 1920);
//   if (Plan.bValido) Dibujar(Plan.Perfil); else Mostrar(TextoValidacionCurva(false, Curva, Plan));
//
// Profile space: x runs along the flat slice's curve axis (its width or
// height), y is the depth; the profile starts at (0, 0) heading along +x and
// inward pieces turn counter-clockwise (towards +y). Angles are stored in
// degrees and planned in radians. A plan that fails says why in Error and
// IndiceTramo; one that fails without an error (a flat record, a length of
// 0 or no pixels) leaves Error at Ninguno. Nothing else fails. Pure functions.

#include "Curves/StravikCurvas.h"
#include "Math/Vector2D.h"

#include <cstdint>
#include <vector>

// Most pieces that can curve one screen (cabinets, over all segments).
inline constexpr int32_t MaxPiezasCurva = 512;

struct FSTRVPiezaCurva
{
    // Length in cm along the surface.
    double Longitud = 0.0;
    ESTRVTipoTramo Tipo = ESTRVTipoTramo::Recto;
    // Cabinets of a Cabinets piece; 1 otherwise.
    int32_t Cantidad = 1;
    // Radians: per joint of a Cabinets piece, the whole arc of a Curvado one, 0 when straight.
    double Angulo = 0.0;
    // +1 inward, -1 outward.
    double Signo = 1.0;
};

enum class ESTRVErrorCurva : uint8_t
{
    Ninguno = 0,
    // The pixels do not divide into whole pieces.
    NoEncaja = 1,
    // A segment is left without pixels.
    TramosLargos = 2,
    // Fewer than 2 or more than 512 pieces.
    PiezasFuera = 3,
    // The curve turns by no more than 0.0001 degrees.
    SinAngulo = 4,
};

struct FSTRVPlanCurva
{
    // The plan and its profile are usable (set by PlanYPerfilCurva only).
    bool bValido = false;
    // Pieces in Cabinets mode.
    int32_t NumPiezas = 0;
    // NoEncaja: pixels left over, and the nearest lengths that fit (0: no smaller one).
    int32_t SobrantePx = 0;
    int32_t LargoMenorPx = 0;
    int32_t LargoMayorPx = 0;
    // One piece's width in cm (Cabinets mode).
    double LargoPieza = 0.0;
    // Degrees turned from one end to the other.
    double AnguloTotal = 0.0;
    // Cm (Cabinets and Curvada modes).
    double Radio = 0.0;
    // Cm: between the profile's ends, and the largest distance of a profile point from that chord.
    double Cuerda = 0.0;
    double Profundidad = 0.0;
    ESTRVErrorCurva Error = ESTRVErrorCurva::Ninguno;
    // The failing segment in Tramos mode, else -1.
    int32_t IndiceTramo = -1;
    // The slice's pixels along the curve axis, and cm per pixel (0 below 1 pixel).
    int32_t Px = 0;
    double CmPorPx = 0.0;
    // Pixels of each segment as used (Tramos mode).
    std::vector<int32_t> PxPorTramo;
    // The traced profile, cm, not anchored.
    std::vector<FVector2D> Perfil;
};

// A traced profile: points (cm) and the length along the surface to each one.
struct FSTRVTrazoCurva
{
    std::vector<FVector2D> Puntos;
    std::vector<double> Longitudes;
};

// Plans a record already clamped by SanearCurva. Piezas is emptied first;
// Plan gets the fields this plan computes, the others stay as the caller set them.
bool PlanificarCurva(const FSTRVCurvaSlice& Curva, double Longitud, int32_t Px, std::vector<FSTRVPiezaCurva>& Piezas, FSTRVPlanCurva& Plan);
// The profile of the pieces; true when it has more than one point.
bool TrazarPerfilCurva(const std::vector<FSTRVPiezaCurva>& Piezas, FSTRVTrazoCurva& Trazo);
// Moves the profile so that the anchor (surface length 0 for code 0, the
// length for code 2, half of it for any other) lands on (a, 0) with its
// tangent along +x; at a joint the tangent is the bisector of its two sides.
void AnclarPerfil(FSTRVTrazoCurva& Trazo, double Longitud, int32_t Ancla);
// The panel's entry: clamps a copy of the record, plans it, traces and
// measures its profile (chord, depth; not anchored).
FSTRVPlanCurva PlanYPerfilCurva(const FSTRVCurvaSlice& Curva, double Longitud, int32_t Px);
