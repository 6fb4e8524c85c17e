#pragma once
// The cut geometry of a slice: the parts of its surface that its outline and
// holes keep, as boxes in slice coordinates (for the curved screens, which
// cut themselves) or as a flat cut mesh that replaces a flat screen mesh. The
// cut mesh lies in the plane of its source mesh and maps the picture as the
// source does, by a least-squares fit of the source's UV layout; a registry
// of weak references remembers the source of every cut.
//
//   std::vector<FBox2D> Cajas;
//   if (RectangulosDeRecorte("LED 1", Cajas)) ...               // the kept parts of a stored slice
//   UStaticMesh* Corte = MallaRecortada(Subsistema, Plano, Forma);  // null: show the source
//   UStaticMesh* Fuente = MallaOriginalDeRecorte(Corte);          // Plano
//
// Failures give nothing, silently: no shape to cut, a source mesh without
// usable render data or with a UV layout that cannot be inverted, no kept
// cell or more than MaximoRectangulos rectangles, a failed build. Results are
// cached under 32-bit hashes, each entry compared by its full key, so shapes
// whose hashes collide never share boxes or meshes. The fit cache follows a
// mesh by weak reference and render revision, so a freed or rebuilt mesh is
// fitted again. Game thread.

#include "Math/Box.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"
#include "Object/WeakObjectPtr.h"
#include "Shapes/ClavesForma.h"

#include <cstdint>
#include <string_view>
#include <vector>

class UObject;
class UStaticMesh;
class UStravikFormasSubsystem;

// The source mesh's map from a point (x, y) of its local plane to its
// texture coordinates: u = AU x + BU y + CU, v = AV x + BV y + CV.
struct FSTRVAjusteUV
{
    double AU = 0.01, BU = 0.0, CU = 0.5;
    double AV = 0.0, BV = 0.01, CV = 0.5;
    // The map is finite and can be inverted.
    bool bValido = false;

    // The texture coordinates of a point of the plane.
    FVector2D UVDe(double X, double Y) const { return {AU * X + BU * Y + CU, AV * X + BV * Y + CV}; }
    // The point of the plane whose texture coordinates are (U, V); only for a map that can be inverted.
    FVector2D PuntoDe(double U, double V) const
    {
        const double D = AU * BV - AV * BU;
        return {((U - CU) * BV - (V - CV) * BU) / D, ((V - CV) * AU - (U - CU) * AV) / D};
    }
};

// What a cut mesh is made from: its source as it was built, and the shape's cut.
struct FClaveMallaRecortada
{
    FWeakObjectPtr Fuente;
    uint32_t Revision = 0;
    FClaveCorte Corte;

    bool operator==(const FClaveMallaRecortada&) const = default;
};

// The stored slice's kept parts, one box per rectangle of its grid (Cajas is
// emptied first); false without a stored shape with a cut, or when nothing
// is kept. Cached for at most 65 shapes.
bool RectangulosDeRecorte(std::string_view NombreSlice, std::vector<FBox2D>& Cajas);

// Least squares over the vertices of level of detail 0 (more than 2, one UV
// each); the default map, not valid, when there are too few or the layout
// is degenerate.
FSTRVAjusteUV AjusteUVDeMalla(const UStaticMesh* Malla);
// The face normal of the first triangle (not normalised) and the stored
// normal of its first vertex (the face normal when none is stored); both
// (0, 0, 1) without a triangle. True when the face normal is not zero.
bool NormalDeMalla(const UStaticMesh* Malla, FVector3f& NormalCara, FVector3f& NormalVertice);

// The cut of Forma from Fuente, cached in the subsystem (a failed cut too,
// until the subsystem purges it); null when it cannot be cut.
UStaticMesh* MallaRecortada(UStravikFormasSubsystem* Subsistema, UStaticMesh* Fuente, const FSTRVFormaSlice& Forma);
// The build itself, uncached: one quad per box (slice coordinates) in the
// plane of Fuente, transient inside Outer, named "STRV_Recorte_N", slot
// "Pantalla" with the source's material, double-sided collision from its
// triangles, bounds equal to the source's; registered as a cut of Fuente.
// Null for no boxes, an invalid fit or a failed build.
UStaticMesh* ConstruirMallaRecortada(UObject* Outer, UStaticMesh* Fuente, const FSTRVAjusteUV& Ajuste, const std::vector<FBox2D>& Cajas);

// Remembers that Corte was made from Fuente (both by weak reference).
void RegistrarRecorte(UStaticMesh* Corte, UStaticMesh* Fuente);
// The live mesh Malla was cut from, else Malla itself (null stays null).
UStaticMesh* MallaOriginalDeRecorte(UStaticMesh* Malla);
// A mesh made at run time (flagged transient or in the transient package), as cut and curved meshes are.
bool EsMallaTransitoria(const UStaticMesh* Malla);
