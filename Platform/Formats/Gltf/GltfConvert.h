#pragma once
// From a model tinygltf has read, and CheckGltfModel has passed, to the
// document: triangles unpacked into the engine's axes and units (see
// Formats/GltfDocument.h), materials, textures, lights and node transforms
// converted, decoded images moved out of the model.
//
//   if (CheckGltfModel(Model, Max, Error) && ConvertGltfModel(Model, Document, Error)) ...
//
// False, with Error, for an index at or past its primitive's vertex count;
// Out is then unspecified.

#include "Formats/GltfDocument.h"
#include "Formats/Gltf/TinyGltf.h"

#include <string>

bool ConvertGltfModel(tinygltf::Model& Model, FGltfDocument& Out, std::string& Error);
