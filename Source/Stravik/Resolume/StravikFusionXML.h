#pragma once
// The merge of an open venue with the venue document of its Resolume XML,
// slice by slice: what Resolume defines (mapping, sizes, rotations, names,
// the disabled state, shapes) comes from the XML, and what the user did
// (placement, rotation, curves, groups, magnet joints, pitch, anchors and
// every other field of the slices) is kept.
//
//   FResultadoActualizacionXML Resultado;
//   Resultado.RutaXML = Ruta;
//   FusionarDocumentosXML(*Venue, *Xml, Desplazar, Resultado);   // Resultado.TextoFusionado
//
// XML slices find their venue slice by "iD_Interno" first (every id match
// before any name match), then by "nombre_Slice" ignoring ASCII letter case;
// each venue slice is taken once, the first one in venue order. Names and
// ids are looked up through maps, so large venues merge in n log n. Only
// computes: neither document changes, and nothing of the open venue does.

#include "Formats/Json.h"

#include "Core/DateTime.h"
#include "Math/Vector.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct FResultadoActualizacionXML
{
    std::string RutaXML;
    // The XML's time stamp, taken before the XML was read.
    FDateTime SelloXML;
    // The merged venue document, condensed.
    std::string TextoFusionado;
    // As the XML names them, in XML order; removed ones in venue order.
    std::vector<std::string> Actualizados;
    std::vector<std::string> Nuevos;
    std::vector<std::string> Eliminados;
    // "old  →  new", in XML order.
    std::vector<std::string> Renombrados;
    int32_t SinCambios = 0;
    int32_t Emparejados = 0;
    bool HayDeshabilitadas = false;

    size_t Diferencias() const { return Actualizados.size() + Nuevos.size() + Eliminados.size() + Renombrados.size(); }
};

// The move that keeps the measuring point of the venue's slice of that name
// in place when it grows by these factors; nothing when no screen shows it.
using FDesplazamientoSlice = std::function<std::optional<FVector>(const std::string& Slice, double FactorAncho, double FactorAlto)>;

// Fills Resultado's lists and merged text (its "xml_Origen" is RutaXML, set
// by the caller); false when the merged text could not be written.
bool FusionarDocumentosXML(const FJsonObject& Venue, const FJsonObject& Xml, const FDesplazamientoSlice& Desplazar,
                           FResultadoActualizacionXML& Resultado);
