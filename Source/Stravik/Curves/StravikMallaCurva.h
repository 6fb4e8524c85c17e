#pragma once
// The curved screen mesh: a new transient static mesh made from a screen's
// flat mesh, bent along the profile of its slice's curve (StravikPlanCurva.h).
// The pixels stay evenly spread along the bent surface (texture coordinates
// follow the unbent length), the slice's anchor keeps its place and tangent,
// and the flat mesh's texture map carries over, so that the picture lands
// as on the flat screen. A slice with a cut (StravikRecorte.h) keeps only its
// kept rectangles, split at every joint, with the bounds of the whole slice.
//
//   UStaticMesh* Curva = ConstruirMallaCurva(Subsistema, Componente, Plana, CurvaDeSlice("LED 1"), 1920, 1, "LED 1");
//   if (Curva) Componente->SetStaticMesh(Curva);          // null: the screen stays flat
//
// Local axes: a horizontal curve bends local x (along) and keeps y (across),
// a vertical one bends y and keeps x; the depth is local z. Surface length 0
// is the end towards the actor root's +X (horizontal) or -Z (vertical).
// Inward pieces bend towards the world-origin side of a screen whose world
// scale z is positive. Nothing is reported: a degenerate box or scale, a
// plan that fails, a cut whose texture map cannot be inverted or a failed
// build give null and leave everything as it was; a cut that keeps nothing
// is no cut (the whole surface is built). Game thread.

#include "Curves/StravikCurvas.h"
#include "Engine/MeshDescription.h"
#include "Math/Box.h"
#include "Math/Vector.h"
#include "Shapes/StravikRecorte.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class AActor;
class UMaterialInterface;
class UObject;
class USceneComponent;
class UStaticMesh;
class UStaticMeshComponent;

// Most quads of a cut surface; later ones are dropped.
inline constexpr int32_t MaxQuadsCurva = 400'000;

// What the bending reads of a screen.
struct FSTRVPantallaCurva
{
    // The flat mesh's local bounds.
    FBox Caja;
    // The component's world scale, absolute.
    FVector Escala = FVector::OneVector;
    int32_t SignoX = 1;
    int32_t SignoY = 1;
    int32_t SignoZ = 1;
    // The flat mesh's texture map (used even when not valid).
    FSTRVAjusteUV Ajuste;
    // The flat face's turn in local x, y from its first triangle: +1, -1, or 0 when it does not tell.
    int32_t Orientacion = 0;
};

// The bent surface, ready to build.
struct FSTRVSuperficieCurva
{
    FMeshDescription Malla;
    int32_t Quads = 0;
    // What the cut surface's bounds need to cover the whole curved slice (zero without a cut).
    FVector ExtensionPositiva = FVector::ZeroVector;
    FVector ExtensionNegativa = FVector::ZeroVector;
};

// +1 when the component's local +X, turned by its world rotation and seen in
// the frame of the actor's root (the world without one), has an x that is not
// negative, else -1. SignoEjeY: the same with local +Y and its z.
int32_t SignoEjeX(const AActor* Actor, const USceneComponent* Componente);
int32_t SignoEjeY(const AActor* Actor, const USceneComponent* Componente);
// +1 when the component's local +Z, in the horizontal plane, does not point away from the world origin.
int32_t SignoProfundidad(const USceneComponent* Componente);

// The screen as the bending reads it: the flat mesh's box, map and first triangle, the component's scale and signs.
FSTRVPantallaCurva PantallaDeCurva(const UStaticMeshComponent* Componente, const UStaticMesh* Plana);
// The bent surface: the whole one without boxes, else the boxes (normalised
// slice coordinates, as texture coordinates) split at the joints.
std::optional<FSTRVSuperficieCurva> SuperficieCurva(const FSTRVPantallaCurva& Pantalla, const FSTRVCurvaSlice& Curva, int32_t Px, int32_t Ancla,
                                                    const std::vector<FBox2D>& Cajas);
// A transient mesh of the surface inside Dueno: slot "Pantalla" with Material,
// CPU access, its triangles as collision (both sides), the surface's bounds
// extensions. Null when the build fails.
UStaticMesh* MallaDeSuperficieCurva(UObject* Dueno, const FSTRVSuperficieCurva& Superficie, UMaterialInterface* Material);

// Pixels along the curve axis; the anchor code (0, 1, 2) on that axis; the
// slice name for its cut. The new mesh carries the flat mesh's slot-0 material.
UStaticMesh* ConstruirMallaCurva(UObject* Dueno, const UStaticMeshComponent* Componente, UStaticMesh* Plana, const FSTRVCurvaSlice& Curva, int32_t Px,
                                 int32_t Ancla, std::string_view NombreSlice);
