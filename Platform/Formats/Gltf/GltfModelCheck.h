#pragma once
// The structure of a model tinygltf has read, checked before anything is
// unpacked: the extensions it requires are ones we read; every reference
// (buffer, view, accessor, image, sampler, texture, material, mesh, node,
// light, scene) names something that exists; every view lies inside its
// buffer and every accessor inside its view, with a stride no shorter than
// its element; index accessors hold unsigned integers; the nodes form trees
// (one parent at most, no cycle, scene roots without a parent); and the
// triangle primitives unpack to at most MaxUnpacked vertices and as many
// triangles in all.
//
//   if (!CheckGltfModel(Model, Limits.MaxUnpacked, Error)) ...
//
// False with Error naming the first fault. After it passes, every index and
// extent the converter follows is safe, except the values inside index
// accessors (the converter checks them as it reads them).

#include "Formats/Gltf/TinyGltf.h"

#include <cstdint>
#include <string>

bool CheckGltfModel(const tinygltf::Model& Model, uint64_t MaxUnpacked, std::string& Error);

// The light a node names through KHR_lights_punctual: -1 for none, -2 for
// a value that is not a whole number, else the number as written.
int64_t GltfNodeLight(const tinygltf::Node& Node);
