#pragma once
// UStravikIman: the magnet joint and pixel pitch functions the content calls
// (stateless, static, game thread). The content holds the open venue's joint
// list and passes it in; the functions that change it take it by reference.
//
//   FSTRVUnionIman Union;
//   if (UStravikIman::ImanAutoDetectar(Ancla, Movil, Union)) UStravikIman::ImanAplicar(Union);
//
// Nothing reports an error: a bad index, a dead piece, a piece without a
// mesh or a detection that finds nothing answers false, -1, 0 or an
// unchanged text, and leaves the list and the pieces as they were. Bodies:
// the text form in StravikUnionIman.cpp, the geometry in
// StravikImanGeometria.cpp, the list operations in StravikImanOperaciones.cpp,
// the pitch tools in StravikPitchSeleccion.cpp.

#include "Engine/BlueprintFunctionLibrary.h"
#include "Magnets/StravikUnionIman.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

#include <cstdint>
#include <string>
#include <vector>

class UStravikIman : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(UStravikIman, UBlueprintFunctionLibrary)
public:
    // Places the moving piece by the joint's pose (teleported, no sweep) and
    // carries its block; false when the pose cannot be built.
    static bool ImanAplicar(const FSTRVUnionIman& Union);
    // Applies, pass after pass, each joint whose anchor was reached from the
    // moved pieces (once each); its pieces are reached then. How many placed.
    static int32_t ImanAplicarCascada(const std::vector<FSTRVUnionIman>& Uniones, const std::vector<AActor*>& Movidas);
    // The best of the 16 edge and turn candidates; false without two valid pieces with meshes.
    static bool ImanAutoDetectar(AActor* Ancla, AActor* Movil, FSTRVUnionIman& Union);
    // The best pair between the groups, the rest of the moving group as its block.
    static bool ImanAutoDetectarGrupos(const std::vector<AActor*>& GrupoAncla, const std::vector<AActor*>& GrupoMovil, FSTRVUnionIman& Union);
    // The joint the selection shows: one piece's mover, two pieces' joint, a group's joint.
    static int32_t ImanBuscarActiva(const std::vector<FSTRVUnionIman>& Uniones, const std::vector<AActor*>& Seleccionadas);
    static int32_t ImanBuscarMovil(const std::vector<FSTRVUnionIman>& Uniones, AActor* Movil);
    // The first joint whose Movil and Bloque are exactly the selection.
    static int32_t ImanBuscarParaSeleccion(const std::vector<FSTRVUnionIman>& Uniones, const std::vector<AActor*>& Seleccionadas);
    static std::vector<FSTRVUnionIman> ImanDeserializar(std::string Texto, const std::vector<AActor*>& Pantallas, const std::vector<std::string>& Nombres);
    // Desliz from where the moving piece stands, then applied.
    static bool ImanDeslizarSegunMovil(std::vector<FSTRVUnionIman>& Uniones, int32_t Indice);
    // The Desliz that brings the moving actor nearest, along the edge, to the
    // location; the joint's own for a location that is not finite.
    static float ImanDeslizDesdeUbicacion(const FSTRVUnionIman& Union, FVector UbicacionDeseada);
    // Stored in (-180, 180], then applied; an angle that is not finite changes nothing.
    static bool ImanFijarAngulo(std::vector<FSTRVUnionIman>& Uniones, int32_t Indice, float Angulo);
    static bool ImanFijarGiro(std::vector<FSTRVUnionIman>& Uniones, int32_t Indice, int32_t Giro);
    // Desliz back to 0.
    static bool ImanFijarLado(std::vector<FSTRVUnionIman>& Uniones, int32_t Indice, int32_t Lado, int32_t Alineacion);
    // The joint seen from the other side, detected from where the pieces stand.
    static bool ImanInvertir(const std::vector<FSTRVUnionIman>& Uniones, int32_t Indice, FSTRVUnionIman& Nueva);
    // Removes joints with a dead anchor or moving piece (counted) and dead members of the others.
    static int32_t ImanLimpiarInvalidas(std::vector<FSTRVUnionIman>& Uniones);
    // The hinge: a point of the shared edge, X along the hinge axis, Z the folded anchor's -Z.
    static bool ImanMarcoBisagra(const FSTRVUnionIman& Union, FVector& Pivote, FRotator& Rotacion);
    static std::string ImanNombre(const FSTRVUnionIman& Union, bool bAncla, std::string PorDefecto);
    // Where the moving actor goes; its current place when the joint cannot be built.
    static bool ImanPose(const FSTRVUnionIman& Union, FVector& Ubicacion, FRotator& Rotacion);
    // Not when a joint already moves Movil or the new joint would close a loop.
    static bool ImanPuedeUnir(const std::vector<FSTRVUnionIman>& Uniones, AActor* Ancla, AActor* Movil);
    // Removes every joint the piece takes part in.
    static int32_t ImanSeparar(std::vector<FSTRVUnionIman>& Uniones, AActor* Pantalla);
    static std::string ImanSerializar(const std::vector<FSTRVUnionIman>& Uniones, const std::vector<AActor*>& Pantallas, const std::vector<std::string>& Nombres);
    // Joins group A to group B when together they are the selection, else
    // the first selected piece to the second; the new joint's index or -1.
    static int32_t ImanUnirSeleccion(std::vector<FSTRVUnionIman>& Uniones, const std::vector<AActor*>& Seleccionadas, const std::vector<AActor*>& GrupoA,
                                     const std::vector<AActor*>& GrupoB, std::string NombreA, std::string NombreB);
    // Sets the pitch (0.1 to 100 mm) of the selection's screens, resizes their
    // pieces about the middle of their bottom edge and re-places the joined
    // pieces; the new pitch text.
    static std::string PitchAplicar(const std::vector<AActor*>& Seleccionadas, const std::vector<AActor*>& Pantallas, std::string Pitches, float PitchDefecto,
                                    float PitchNuevo, const std::vector<FSTRVUnionIman>& Uniones, int32_t& Cambiadas);
    // The selection's screens' common pitch; -1 without screens or when they differ.
    static float PitchDeSeleccion(const std::vector<AActor*>& Seleccionadas, std::string Pitches, float PitchDefecto);
    // Two lines: the screens and their pitch, then the piece's size and pixels, or the slices and their area.
    static std::string PitchInfo(const std::vector<AActor*>& Seleccionadas, std::string Pitches, float PitchDefecto);

    static void BindMembers(TClassBuilder<UStravikIman>& B);
};
