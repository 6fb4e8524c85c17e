#pragma once
// A venue keeps its own copy of the model files it uses, in its own scenery
// folder (CarpetaEscenografiaDeVenue), so that it travels and survives the
// models leaving the library. Saving a venue calls CopiarModelosAVenue.

#include <string>

// Copies the file of every found model that is not in the venue's own
// scenery folder yet to that folder under its "archivo" name, with the
// buffers and images a ".gltf" names beside it. Files already there are left
// as they are. False when a copy failed (the others are still made); a name
// that leads out of its folder through a symbolic link, at either end, is
// not copied and counts as failed.
bool CopiarModelosAVenue(const std::string& RutaVenue);
