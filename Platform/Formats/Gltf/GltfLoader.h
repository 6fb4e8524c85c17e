#pragma once
// tinygltf set up for models from outside: side files are read only from the
// model's folder (regular files of at most MaxFileBytes, reached without
// leaving it, named without a scheme), never from the working directory; images are decoded by the
// shared decoder within the limits, and one that does not decode is left
// empty with a warning instead of failing the model.
//
//   tinygltf::Model Model;
//   if (!LoadTinyGltf(Text, BaseFolder, Limits.Images, Limits.MaxFileBytes, Model, Error, Warnings)) ...
//
// Text has passed the container checks (GltfContainer.h). False with
// tinygltf's error; Model is then unspecified. Warnings: what was left out,
// one line each.

#include "Formats/Gltf/GltfContainer.h"
#include "Formats/Gltf/TinyGltf.h"
#include "Formats/Image.h"

#include <cstdint>

#include <string>

bool LoadTinyGltf(const FGltfText& Text, const std::string& BaseFolder, const FImageLimits& ImageLimits, int64_t MaxFileBytes,
                  tinygltf::Model& Model, std::string& Error, std::string& OutWarnings);
