#pragma once
// The venue package (".strv"): a stored ZIP archive (ZipAlmacenado.h) of the
// venue document and every file of its scenery folder, laid out as in a
// venues folder, the document first:
//
//   Gira.json
//   Escenografia/Gira/sala.glb
//   Escenografia/Gira/truss/truss.gltf
//
// EmpaquetarVenue writes the package atomically (the target is either the
// old file or the whole package). DesempaquetarVenue checks every member
// before anything shows in the venues folder and unpacks under a name that
// collides with nothing there ("Gira", "Gira (2)", ...); on failure it
// leaves nothing behind. Both stream through one buffer, block while they
// work, and give a translated message in Error on failure. Game thread.

#include "Core/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>

// The venue's own scenery folder: its folder, "Escenografia", then its name without extension.
std::string CarpetaEscenografiaDeVenue(std::string_view RutaVenue);

// Packs the venue file and its scenery folder (regular files at any depth;
// links are left out) into RutaDestino.
bool EmpaquetarVenue(const std::string& RutaVenue, const std::string& RutaDestino, std::string& Error);
// The same with the members' time stamp given (local time).
bool EmpaquetarVenueConFecha(const std::string& RutaVenue, const std::string& RutaDestino, std::string& Error, const FDateTime& Local);
// Sources of more bytes than this in total are refused as too big.
inline constexpr uint64_t MaxBytesPaquete = 0xEFFFFFFF;
inline constexpr bool VenueDemasiadoGrande(uint64_t BytesFuentes) { return BytesFuentes > MaxBytesPaquete; }

// Unpacks the package into the venues folder CarpetaDestino; RutaJson is the
// unpacked document's full path.
bool DesempaquetarVenue(const std::string& RutaPaquete, const std::string& CarpetaDestino, std::string& RutaJson, std::string& Error);
// The first of Base, "Base (2)", "Base (3)", ... for which neither
// Carpeta/name.json nor Carpeta/Escenografia/name exists; "" when none is free.
std::string NombreLibreVenue(const std::string& Carpeta, const std::string& Base);
