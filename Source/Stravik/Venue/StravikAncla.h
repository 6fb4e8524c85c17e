#pragma once
// Measuring anchors of screen actors: the point of a screen (an edge or the
// centre on each axis) from which the user measures and places it.
//
// UStravikAncla holds the content's four functions: the common anchor of a
// selection, setting it, its world point and the centre that puts a
// screen's anchor point on a wanted point under a new rotation. A screen's
// slice name (which keys its anchor, see AnclasSlices.h) comes from the
// content's data manager (Shapes/StravikPantallas.h), never from the actor.
// Screens that are missing or being destroyed are skipped everywhere.
// Positions are world centimetres.

#include "Engine/BlueprintFunctionLibrary.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

#include <cstdint>
#include <string>
#include <vector>

class AActor;

// Half extents of a screen as world vectors: EjeH from the centre to the
// middle of its local +X edge (left), EjeV to the middle of its local +Z edge (top).
struct EjesPantalla
{
    FVector EjeH = FVector::ZeroVector;
    FVector EjeV = FVector::ZeroVector;
};

class UStravikAncla : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(UStravikAncla, UBlueprintFunctionLibrary)
public:
    // Each axis the screens' common value, -1 where they differ; both -1 without a valid screen.
    static void AnclaDeSeleccion(const std::vector<AActor*>& Seleccion, int32_t& H, int32_t& V);
    // Centre/centre of a screen moved to PuntoDeseado, once it has NuevaRotacion.
    static FVector CentroDesdeAncla(AActor* Pantalla, FVector PuntoDeseado, FRotator NuevaRotacion);
    // A negative value keeps that axis; values above 2 count as 2.
    static void FijarAncla(const std::vector<AActor*>& Seleccion, int32_t H, int32_t V);
    // The anchor point of one screen, or of the box around several.
    static FVector PuntoAncla(const std::vector<AActor*>& Seleccion);

    static void BindMembers(TClassBuilder<UStravikAncla>& B);
};

// The move that keeps a screen's anchor point in place when its width and
// height change by these factors; zero for centre/centre or a missing screen.
FVector DesplazamientoAncla(AActor* Pantalla, double FactorAncho, double FactorAlto);
EjesPantalla EjesDePantalla(AActor* Pantalla);
