/*
 * Registers the fields of the three config structs with reflection, each under a fixed string
 * name. A field that isn't bound here still works in C++ but can't be reached by name, and
 * changing a string breaks whatever reads or writes the setting by its old name.
 */
#include "GltfRuntime/glTFRuntimeConfig.h"

IMPLEMENT_STRUCT(FglTFRuntimeImagesConfig, "/Script/glTFRuntime")
IMPLEMENT_STRUCT(FglTFRuntimeMaterialsConfig, "/Script/glTFRuntime")
IMPLEMENT_STRUCT(FglTFRuntimeStaticMeshConfig, "/Script/glTFRuntime")

void FglTFRuntimeImagesConfig::BindMembers(TStructBuilder<FglTFRuntimeImagesConfig>& B)
{
    B.Property<&FglTFRuntimeImagesConfig::MaxWidth>("MaxWidth");
    B.Property<&FglTFRuntimeImagesConfig::MaxHeight>("MaxHeight");
}

void FglTFRuntimeMaterialsConfig::BindMembers(TStructBuilder<FglTFRuntimeMaterialsConfig>& B)
{
    B.Property<&FglTFRuntimeMaterialsConfig::bGeneratesMipMaps>("bGeneratesMipMaps");
    // Bound as a whole struct; its own fields are found through the binding of
    // FglTFRuntimeImagesConfig.
    B.Property<&FglTFRuntimeMaterialsConfig::ImagesConfig>("ImagesConfig");
}

void FglTFRuntimeStaticMeshConfig::BindMembers(TStructBuilder<FglTFRuntimeStaticMeshConfig>& B)
{
    B.Property<&FglTFRuntimeStaticMeshConfig::bBuildComplexCollision>("bBuildComplexCollision");
    B.Property<&FglTFRuntimeStaticMeshConfig::CollisionComplexity>("CollisionComplexity");
    B.Property<&FglTFRuntimeStaticMeshConfig::bAllowCPUAccess>("bAllowCPUAccess");
    B.Property<&FglTFRuntimeStaticMeshConfig::MaterialsConfig>("MaterialsConfig");
}
