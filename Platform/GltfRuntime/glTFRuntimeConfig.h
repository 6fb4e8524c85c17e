#pragma once
// What a glTF model's actor is built with, as the kit's reflected settings
// (read and written by name: "StaticMeshConfig", "MaterialsConfig",
// "ImagesConfig", ...).
//
//   Actor->StaticMeshConfig.CollisionComplexity = CTF_UseComplexAsSimple;
//   Actor->StaticMeshConfig.MaterialsConfig.ImagesConfig.MaxWidth = 2048;
//
// Images larger than MaxWidth or MaxHeight (0: no limit) shrink to fit,
// keeping their shape. Without bBuildComplexCollision a mesh's body setup
// takes CollisionComplexity and needs no cooked triangles, so nothing is
// cooked until someone asks for it; with it, the triangles are cooked as the
// mesh is built.

#include "Engine/CollisionTypes.h"
#include "Object/Reflection.h"

#include <cstdint>

struct FglTFRuntimeImagesConfig
{
    DECLARE_STRUCT(FglTFRuntimeImagesConfig)
    static void BindMembers(TStructBuilder<FglTFRuntimeImagesConfig>& B);

    int32_t MaxWidth = 0;
    int32_t MaxHeight = 0;

    bool operator==(const FglTFRuntimeImagesConfig&) const = default;
};

struct FglTFRuntimeMaterialsConfig
{
    DECLARE_STRUCT(FglTFRuntimeMaterialsConfig)
    static void BindMembers(TStructBuilder<FglTFRuntimeMaterialsConfig>& B);

    // Textures get their whole mip chain.
    bool bGeneratesMipMaps = false;
    FglTFRuntimeImagesConfig ImagesConfig;

    bool operator==(const FglTFRuntimeMaterialsConfig&) const = default;
};

struct FglTFRuntimeStaticMeshConfig
{
    DECLARE_STRUCT(FglTFRuntimeStaticMeshConfig)
    static void BindMembers(TStructBuilder<FglTFRuntimeStaticMeshConfig>& B);

    bool bBuildComplexCollision = false;
    ECollisionTraceFlag CollisionComplexity = CTF_UseDefault;
    bool bAllowCPUAccess = false;
    FglTFRuntimeMaterialsConfig MaterialsConfig;

    bool operator==(const FglTFRuntimeStaticMeshConfig&) const = default;
};
