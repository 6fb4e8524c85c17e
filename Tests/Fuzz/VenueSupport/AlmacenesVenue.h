#pragma once
// The stores that the venue document's section readers fill (anchors,
// shapes, curves, scenery, Resolume origin), for the fuzz targets: emptied
// before every input, so an input behaves the same alone and in a run, and
// written out as one text to compare.
//
//   VaciarAlmacenesVenue();
//   const std::string Antes = EstadoAlmacenesVenue();
//   ComprobarSeccion(Texto, LeerAnclasSlices, EscribirAnclasSlices);

#include <string>
#include <string_view>

void VaciarAlmacenesVenue();
// Every store as text: equal texts, equal stores.
std::string EstadoAlmacenesVenue();

// Reads Texto, writes the section into it, reads the written text: the
// section comes out the same both times (read, write, read keeps the store).
void ComprobarSeccion(std::string_view Texto, void (*Leer)(std::string_view), std::string (*Escribir)(const std::string&));
