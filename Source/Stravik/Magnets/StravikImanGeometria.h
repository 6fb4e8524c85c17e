#pragma once
// Where a magnet joint puts its moving piece, and which joint two pieces
// make where they stand now. A piece is the flat rectangle of its actor's
// first static mesh component: the mesh's bounding box in the mesh's local
// XY plane, thickness ignored, read live on every call (nothing is cached).
//
//   FSTRVMarcoPieza Marco;
//   if (ImanMarcoPieza(Pieza, Marco)) ... Marco.Centro, Marco.MitadX ...
//   FSTRVUnionIman Union;
//   if (ImanDetectarPar(Ancla, Movil, Union) >= 0) UStravikIman::ImanAplicar(Union);
//
// The anchor's edge (Lado), the alignment and slide along it (Alineacion,
// Desliz, clamped so that the pieces share at least 1 cm of edge), the
// quarter turns in the plane (Giro) and the fold about the edge (Angulo)
// place the moving mesh; its actor's placement makes up for the mesh's
// offset and rotation inside it. Frames fail, changing nothing, for a dead
// actor, a missing component or mesh, or a mesh under 0.0001 cm wide.
// Lengths centimetres, angles degrees. The UStravikIman functions of this
// part (ImanPose, ImanMarcoBisagra, ImanDeslizDesdeUbicacion,
// ImanAutoDetectar, ImanAutoDetectarGrupos) are built on these.

#include "Magnets/StravikUnionIman.h"
#include "Math/Quat.h"
#include "Math/Vector.h"

#include <vector>

// A piece's mesh rectangle in the world.
struct FSTRVMarcoPieza
{
    // The box centre, world.
    FVector Centro = FVector::ZeroVector;
    FVector EjeX = FVector::XAxisVector;
    FVector EjeMenosY = -FVector::YAxisVector;
    // The piece's normal for hinges.
    FVector EjeMenosZ = -FVector::ZAxisVector;
    FQuat RotacionMundo = FQuat::Identity;
    // The mesh's rotation and box centre inside its actor (not divided by scale).
    FQuat RotacionMalla = FQuat::Identity;
    FVector CentroLocal = FVector::ZeroVector;
    // Half sizes along the mesh's local X and Y, scaled.
    double MitadX = 0.0;
    double MitadY = 0.0;
};

// An anchor edge seen from the two pieces.
struct FSTRVLadoIman
{
    // Out of the anchor, across the edge.
    FVector Afuera = FVector::XAxisVector;
    // Along the edge.
    FVector Borde = -FVector::YAxisVector;
    double MitadAnclaAfuera = 0.0;
    double MitadAnclaBorde = 0.0;
    double MitadMovilAfuera = 0.0;
    double MitadMovilBorde = 0.0;
};

// A joint made concrete: everything its pose, hinge and slide are read from.
struct FSTRVMarcoUnion
{
    FSTRVMarcoPieza Ancla;
    // Half sizes swapped when the joint turns the piece an odd number of quarters.
    FSTRVMarcoPieza Movil;
    FSTRVLadoIman Lado;
    // The alignment's offset along the edge, and the slide's limit either way.
    double Desfase = 0.0;
    double Limite = 0.0;
    // On the anchor's edge line.
    FVector Pivote = FVector::ZeroVector;
    FVector EjeBisagra = FVector::ZeroVector;
    FQuat Bisagra = FQuat::Identity;
};

// False (Marco untouched) for a piece without a frame.
bool ImanMarcoPieza(const AActor* Pieza, FSTRVMarcoPieza& Marco);
// Lado is clamped to 0..3.
FSTRVLadoIman ImanLadoMarco(const FSTRVMarcoPieza& Ancla, const FSTRVMarcoPieza& Movil, int32_t Lado);
// False for dead or equal pieces, a piece without a frame or an edge without a hinge axis.
bool ImanMarcoUnion(const FSTRVUnionIman& Union, FSTRVMarcoUnion& Marco);
// The moving actor's place under the joint; false when the joint cannot be built.
bool ImanPoseCuaternion(const FSTRVUnionIman& Union, FVector& Ubicacion, FQuat& Rotacion);
// The joint two pieces make where they stand, with its score (the distance
// to the best candidate plus twice the angle between the orientations, cm
// and degrees); -1, with the default joint of the two pieces, when none.
double ImanDetectarPar(AActor* Ancla, AActor* Movil, FSTRVUnionIman& Union);
// Each Bloque member's transform relative to the moving actor (the identity for a dead one).
std::vector<FTransform> ImanCalcularBloqueRel(const AActor* Movil, const std::vector<AActor*>& Bloque);
