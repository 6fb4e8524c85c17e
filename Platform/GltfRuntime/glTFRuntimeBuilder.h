#pragma once
// FglTFRuntimeBuilder: the engine objects of one asset's model, made inside
// Outer for one actor, each at most once however many nodes or slots use it:
// a static mesh per glTF mesh (one section and material slot per
// primitive), a dynamic material per glTF material (of the kit's parent
// materials, glTFRuntimeMaterials.h), a texture per glTF texture (sRGB,
// shrunk to the configured size, with mips when asked).
//
//   FglTFRuntimeBuilder Builder(Asset, Actor, Actor->StaticMeshConfig);
//   Component->SetStaticMesh(Builder.LoadStaticMesh(Node.Mesh));
//
// A mesh takes over the asset's arrays as it is built. Null for a mesh
// without triangles, or one the engine refused (logged); for a primitive
// without material the opaque parent itself is used; a texture whose
// picture did not decode is left out. Game thread only.

#include "GltfRuntime/glTFRuntimeConfig.h"

#include <map>

class UglTFRuntimeAsset;
class UMaterialInterface;
class UStaticMesh;
class UTexture2D;
class UObject;

class FglTFRuntimeBuilder
{
public:
    FglTFRuntimeBuilder(UglTFRuntimeAsset* InAsset, UObject* InOuter, const FglTFRuntimeStaticMeshConfig& InConfig);

    UStaticMesh* LoadStaticMesh(int32_t MeshIndex);
    UMaterialInterface* LoadMaterial(int32_t MaterialIndex);
    UTexture2D* LoadTexture(int32_t TextureIndex);

private:
    UStaticMesh* BuildStaticMesh(int32_t MeshIndex);
    UMaterialInterface* BuildMaterial(int32_t MaterialIndex);
    UTexture2D* BuildTexture(int32_t TextureIndex);

    UglTFRuntimeAsset* Asset;
    UObject* Outer;
    FglTFRuntimeStaticMeshConfig Config;
    std::map<int32_t, UStaticMesh*> Meshes;
    std::map<int32_t, UMaterialInterface*> Materials;
    std::map<int32_t, UTexture2D*> Textures;
};
