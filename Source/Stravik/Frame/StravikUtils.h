#pragma once
// UStravikUtils: the utility functions the content calls (stateless, static).
// LeerXMLResolume builds a new venue document from a Resolume Advanced
// Output preset (see ResolumeAVenue.h) and makes the preset the venue's XML
// origin. The group and pitch functions (StravikGruposPitch.cpp) work on the
// venue's "grupos_JSON" and "pitch_Screens" as condensed texts:
//
//   groups text:  [{"name":"Left","members":["A","B"]}]   member list: "A\nB"
//   pitch text:   {"LED 1":2.6}                           (millimetres, above 0)
//
// Add functions to BindMembers in the order the class lists them.

#include "Engine/BlueprintFunctionLibrary.h"

#include <cstdint>
#include <string>
#include <vector>

class UStravikUtils : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(UStravikUtils, UBlueprintFunctionLibrary)
public:
    // The venue's groups text ("grupos_JSON" as text, or its array condensed); "" without one.
    static std::string GruposDeVenue(std::string JsonVenue);
    // The member list split at "\n", empty pieces dropped.
    static std::vector<std::string> GrupoSepararMiembros(std::string Miembros);
    // One group per name; "" when there is no name.
    static std::string GruposEscribir(const std::vector<std::string>& Nombres, const std::vector<std::string>& Miembros);
    // Parallel lists of the groups with a name; both empty for anything but an array.
    static void GruposLeer(std::string GruposJSON, std::vector<std::string>& Nombres, std::vector<std::string>& Miembros);
    static std::string GrupoUnirMiembros(const std::vector<std::string>& Lista);
    static bool LeerXMLResolume(std::string RutaXML, std::string& JsonVenue, std::string& NombreVenue, int32_t& CantidadSlices);
    // The screen's pitch (name ignoring case) when above 0, else PorDefecto.
    static float PitchDeScreen(std::string Pitches, std::string Screen, float PorDefecto);
    // The venue's pitch text; from an object section only the pitches above 0.
    static std::string PitchDeVenue(std::string JsonVenue);
    // Sets the screen's pitch rounded to 0.001 (a pitch not above 0 changes nothing).
    static std::string PitchFijar(std::string Pitches, std::string Screen, float Pitch);
    // The venue text with "pitch_Screens" = the pitches: an existing member is
    // replaced, else the member is put before the last "}". Unchanged for
    // empty pitches or a text without "}".
    static std::string VenueAgregarPitch(std::string JsonVenue, std::string Pitches);

    static void BindMembers(TClassBuilder<UStravikUtils>& B);
};
