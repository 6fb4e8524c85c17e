#pragma once
// Converting a Resolume Advanced Output preset into a venue document.
//
//   std::string Json, Nombre; int32_t Cantidad = 0;
//   if (ConvertirXMLResolume(Ruta, Json, Nombre, Cantidad, true)) ...
//
// One slice record per slice of the preset, uniquely named, with its output
// and input rectangles, its screen's output size, its rotations and its
// disabled state; the shapes of the slices go to the slice shape store and
// into the document's "formas_Slices". A new venue also forgets the measuring
// anchors and the scenery of the previous one. Nothing of the open venue
// changes unless the conversion succeeds. Failures are logged and return
// false with an empty document.

#include "Formats/Json.h"
#include "Resolume/ResolumeAdvancedOutput.h"
#include "Shapes/StravikFormas.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// x rounded to 0.001, halves away from zero; non-finite values and values
// that round to zero give 0.
double Redondear3(double X);

// Unique names, case ignored: a later copy of a taken name gets "%s_%d" with
// the first free n from 2; an empty name becomes "Slice".
std::vector<std::string> NombresUnicosSlices(const std::vector<std::string>& Candidatos);

struct FVenueResolume
{
    // The venue document, written indented, its shapes section included.
    std::string Texto;
    FMapaFormas Formas;
    int32_t CantidadSlices = 0;
};

// The venue of a read preset (LeerPresetResolume); nothing when the preset
// has no slice with a valid rectangle. Changes no module state.
std::optional<FVenueResolume> VenueDeResolume(const ResultadoSlicesResolume& Slices, const ResultadoPantallasResolume& Pantallas,
                                             std::string_view NombreVenue);

bool ConvertirXMLResolume(const std::string& RutaXML, std::string& JsonVenue, std::string& NombreVenue, int32_t& CantidadSlices,
                          bool bVenueNuevo);
// For the update of an open venue: anchors, scenery and XML origin stay as they are.
bool LeerXMLResolumeParaActualizar(const std::string& RutaXML, std::string& JsonVenue, int32_t& CantidadSlices);
