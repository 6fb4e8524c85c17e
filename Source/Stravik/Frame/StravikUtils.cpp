/*
 * Registers the utility functions for the content and turns a Resolume preset into a venue text.
 * BindMembers mixes methods of this class with free functions, so the content finds them all under
 * one class. LeerXMLResolume leaves the conversion to ConvertirXMLResolume and records the preset
 * as the current XML origin once that has succeeded.
 */
#include "Frame/StravikUtils.h"

#include "Object/MathStructs.h"
#include "Resolume/ResolumeAVenue.h"
#include "Frame/StravikEnlaces.h"
#include "Frame/StravikGizmo.h"
#include "Resolume/StravikOrigenXML.h"

IMPLEMENT_CLASS(UStravikUtils, "/Script/Stravik", CLASS_None)

void UStravikUtils::BindMembers(TClassBuilder<UStravikUtils>& B)
{
    constexpr EFunctionFlags Pura = FUNC_BlueprintCallable | FUNC_BlueprintPure;
    B.Function("AbrirCarpetaEnExplorador", &AbrirCarpetaEnExplorador, {"Carpeta"});
    B.Function("GizmoAnguloEje", &GizmoAnguloEje, {"RayoOrigen", "RayoDireccion", "Pivote", "Eje"}, Pura);
    B.Function("GizmoElegirEje", &GizmoElegirEje, {"RayoOrigen", "RayoDireccion", "Pivote", "Escala", "Modo"}, Pura);
    B.Function("GizmoParamEje", &GizmoParamEje, {"RayoOrigen", "RayoDireccion", "Pivote", "Eje"}, Pura);
    B.Function("GizmoRotar", &GizmoRotar, {"PosInicial", "RotInicial", "Pivote", "Eje", "Grados", "PosNueva", "RotNueva"}, Pura);
    B.Function("GizmoVectorEje", &GizmoVectorEje, {"Eje"}, Pura);
    B.Function("GruposDeVenue", &UStravikUtils::GruposDeVenue, {"JsonVenue"}, Pura);
    B.Function("GrupoSepararMiembros", &UStravikUtils::GrupoSepararMiembros, {"Miembros"}, Pura);
    B.Function("GruposEscribir", &UStravikUtils::GruposEscribir, {"Nombres", "Miembros"}, Pura);
    // Output parameters are named as well, in signature order: the call fills Nombres and
    // Miembros.
    B.Function("GruposLeer", &UStravikUtils::GruposLeer, {"GruposJSON", "Nombres", "Miembros"}, Pura);
    B.Function("GrupoUnirMiembros", &UStravikUtils::GrupoUnirMiembros, {"Lista"}, Pura);
    // Bound without Pura because a successful call changes the current XML origin; a pure node has
    // no place of its own in the execution order and may run once for each use of its outputs.
    B.Function("LeerXMLResolume", &UStravikUtils::LeerXMLResolume, {"RutaXML", "JsonVenue", "NombreVenue", "CantidadSlices"});
    B.Function("PitchDeScreen", &UStravikUtils::PitchDeScreen, {"Pitches", "Screen", "PorDefecto"}, Pura);
    B.Function("PitchDeVenue", &UStravikUtils::PitchDeVenue, {"JsonVenue"}, Pura);
    B.Function("PitchFijar", &UStravikUtils::PitchFijar, {"Pitches", "Screen", "Pitch"}, Pura);
    B.Function("VenueAgregarPitch", &UStravikUtils::VenueAgregarPitch, {"JsonVenue", "Pitches"}, Pura);
}

bool UStravikUtils::LeerXMLResolume(std::string RutaXML, std::string& JsonVenue, std::string& NombreVenue, int32_t& CantidadSlices)
{
    // A failed conversion returns before the origin is touched, so the earlier one stays.
    if (!ConvertirXMLResolume(RutaXML, JsonVenue, NombreVenue, CantidadSlices, true)) return false;
    // The path is moved here because this is its last use.
    FijarXmlOrigenActual(std::move(RutaXML));
    return true;
}
