#pragma once
// The kit's parent materials, one per kind of glTF material: opaque, masked
// (alphaMode MASK), translucent (BLEND) and unlit (KHR_materials_unlit,
// whatever its alpha mode). Each has the parameters a model's dynamic
// materials set:
//
//   "baseColorFactor" (vector), "baseColorTexture" (texture, sRGB),
//   "emissiveFactor" (vector), "emissiveStrength" (scalar, 1 unless the model
//   says otherwise), "emissiveTexture" (texture), "alphaCutoff" (scalar: the
//   masked material's clip).
//
//   UMaterialInstanceDynamic* Mid = UMaterialInstanceDynamic::Create(glTFRuntimeParentMaterial(Material), Outer);
//
// They are made on first use in the transient package and made again if
// they have been collected. Game thread only.

#include "Formats/GltfDocument.h"

class UMaterial;

UMaterial* glTFRuntimeParentMaterial(const FGltfMaterial& Material);
