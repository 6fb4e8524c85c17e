#pragma once
// A venue keeps its own copy of the model files it uses, in its own scenery
// folder (CarpetaEscenografiaDeVenue), so that it travels and survives the
// models leaving the library. Saving a venue calls CopiarModelosAVenue.

#include <string>
#include <vector>

// Copies the file of every found model that is not in the venue's own
// scenery folder yet to that folder under its "archivo" name, with the
// buffers and images a ".gltf" names beside it. Files already there are left
// as they are. False when a copy failed (the others are still made); a name
// that leads out of its folder through a symbolic link, at either end, is
// not copied and counts as failed.
bool CopiarModelosAVenue(const std::string& RutaVenue);

// The files beside a ".gltf" that it names, by their relative paths (buffers
// and images; embedded data and addresses with a scheme are left out, and so
// are paths that leave the folder by their text). Empty for a file that is
// not a readable glTF document.
std::vector<std::string> RecursosGltf(const std::string& Ruta);
