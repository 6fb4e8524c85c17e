/*
 * Turns the parsed document's meshes, materials and textures into engine objects on demand.
 * Loading a mesh pulls in the material of each section, and a material pulls in its textures, so a
 * caller needs to ask only for meshes. Each Load method looks in its own map by glTF index and
 * calls the matching Build method on a miss. Materials and textures read the document without
 * changing it, but building a mesh empties that mesh's arrays in it, so the mesh map is needed for
 * correct results and not just for speed.
 */
#include "GltfRuntime/glTFRuntimeBuilder.h"

#include "Core/Logging.h"
#include "Core/StringUtil.h"
#include "Engine/StaticMesh.h"
#include "Formats/ImageResize.h"
#include "GltfRuntime/glTFRuntimeAsset.h"
#include "GltfRuntime/glTFRuntimeMaterials.h"
#include "Render/Materials/Material.h"
#include "Render/Textures/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

DEFINE_LOG_CATEGORY_STATIC(LogglTFRuntimeBuild, Log, All);

namespace
{
    // The size that fits inside the limits (0: none) with the same shape, never below 1.
    void FitInside(int32_t Width, int32_t Height, int32_t MaxWidth, int32_t MaxHeight, int32_t& OutWidth, int32_t& OutHeight)
    {
        // The tighter limit wins and nothing is enlarged, since Scale starts at 1. With MaxWidth
        // 2048 and no height limit, 4096x1024 gives Scale 0.5 and 2048x512; 4096x1 gives 2048x1,
        // because the floored height of 0 is raised to 1.
        double Scale = 1.0;
        if (MaxWidth > 0) Scale = std::min(Scale, double(MaxWidth) / Width);
        if (MaxHeight > 0) Scale = std::min(Scale, double(MaxHeight) / Height);
        OutWidth = Scale < 1.0 ? std::max(1, static_cast<int32_t>(std::floor(Width * Scale))) : Width;
        OutHeight = Scale < 1.0 ? std::max(1, static_cast<int32_t>(std::floor(Height * Scale))) : Height;
    }

    TextureAddress AddressOf(EGltfWrap Wrap)
    {
        return Wrap == EGltfWrap::Clamp ? TA_Clamp : (Wrap == EGltfWrap::Mirror ? TA_Mirror : TA_Wrap);
    }

    void SetMip(FTexture2DMipMap& Mip, const FImage& Picture)
    {
        Mip.SizeX = Picture.Width;
        Mip.SizeY = Picture.Height;
        // The bulk data is sized in bytes from the pixel array, and may be written only between
        // Lock and Unlock.
        Mip.BulkData.Realloc(static_cast<int64_t>(Picture.Pixels.size()));
        std::memcpy(Mip.BulkData.Lock(LOCK_READ_WRITE), Picture.Pixels.data(), Picture.Pixels.size());
        Mip.BulkData.Unlock();
    }
}

FglTFRuntimeBuilder::FglTFRuntimeBuilder(UglTFRuntimeAsset* InAsset, UObject* InOuter, const FglTFRuntimeStaticMeshConfig& InConfig)
    : Asset(InAsset), Outer(InOuter), Config(InConfig)
{
}

UStaticMesh* FglTFRuntimeBuilder::LoadStaticMesh(int32_t MeshIndex)
{
    const auto Found = Meshes.find(MeshIndex);
    // Tests for the entry, not for a non-null pointer, so a mesh that failed or was empty is
    // remembered as null and is neither tried nor logged again.
    if (Found != Meshes.end()) return Found->second;
    return Meshes[MeshIndex] = BuildStaticMesh(MeshIndex);
}

UMaterialInterface* FglTFRuntimeBuilder::LoadMaterial(int32_t MaterialIndex)
{
    const auto Found = Materials.find(MaterialIndex);
    if (Found != Materials.end()) return Found->second;
    return Materials[MaterialIndex] = BuildMaterial(MaterialIndex);
}

UTexture2D* FglTFRuntimeBuilder::LoadTexture(int32_t TextureIndex)
{
    const auto Found = Textures.find(TextureIndex);
    if (Found != Textures.end()) return Found->second;
    return Textures[TextureIndex] = BuildTexture(TextureIndex);
}

UStaticMesh* FglTFRuntimeBuilder::BuildStaticMesh(int32_t MeshIndex)
{
    FGltfDocument* Document = Asset ? Asset->GetDocument() : nullptr;
    if (!Document || MeshIndex < 0 || static_cast<size_t>(MeshIndex) >= Document->Meshes.size()) return nullptr;
    FGltfMesh& Source = Document->Meshes[static_cast<size_t>(MeshIndex)];
    // Comes before anything is created, so a mesh without triangles costs no object and loads no
    // material.
    if (Source.Indices.empty()) return nullptr;

    std::vector<FStaticMaterial> Slots;
    FStaticMeshRawData Raw;
    for (const FGltfSection& Section : Source.Sections)
    {
        FStaticMeshSection Built;
        // Sections and slots grow together, so section 2 uses slot 2. Two primitives with the same
        // glTF material get two slots that share one material object.
        Built.MaterialIndex = static_cast<int32_t>(Slots.size());
        Built.FirstIndex = Section.FirstIndex;
        Built.NumTriangles = Section.NumTriangles;
        Raw.Sections.push_back(Built);
        const FName SlotName(Printf("Slot_%zu", Slots.size()));
        Slots.push_back({LoadMaterial(Section.Material), SlotName, SlotName});
    }
    // Moved, not copied, to avoid holding large arrays twice. The source mesh can't be built a
    // second time after this, even if the engine refuses it below; its name and sections stay.
    Raw.Positions = std::move(Source.Positions);
    Raw.Normals = std::move(Source.Normals);
    Raw.UV0 = std::move(Source.UV0);
    Raw.Indices = std::move(Source.Indices);

    auto* Mesh = NewObject<UStaticMesh>(Outer, nullptr, MakeUniqueObjectName(Outer, UStaticMesh::StaticClass(), "glTFMesh"));
    Mesh->bAllowCPUAccess = Config.bAllowCPUAccess;
    Mesh->SetStaticMaterials(std::move(Slots));
    std::string Error;
    if (!Mesh->BuildFromRawData(std::move(Raw), Error))
    {
        UE_LOG(LogglTFRuntimeBuild, Warning, "Mesh %d (\"%s\") was left out: %s", MeshIndex, Source.Name.c_str(), Error.c_str());
        // The refused mesh already exists inside Outer, so it is given up for collection here.
        Mesh->MarkAsGarbage();
        return nullptr;
    }
    UBodySetup* Body = Mesh->GetBodySetup();
    Body->CollisionTraceFlag = Config.CollisionComplexity;
    Body->bNeverNeedsCookedCollisionData = !Config.bBuildComplexCollision;
    if (Config.bBuildComplexCollision) Body->CreatePhysicsMeshes();
    return Mesh;
}

UMaterialInterface* FglTFRuntimeBuilder::BuildMaterial(int32_t MaterialIndex)
{
    const FGltfDocument* Document = Asset ? Asset->GetDocument() : nullptr;
    if (!Document || MaterialIndex < 0 || static_cast<size_t>(MaterialIndex) >= Document->Materials.size())
    {
        // Also the way for an index of -1. This is the shared parent and not an instance, so a
        // caller must not change it as if it belonged to one model.
        return glTFRuntimeParentMaterial(FGltfMaterial());
    }
    const FGltfMaterial& Source = Document->Materials[static_cast<size_t>(MaterialIndex)];
    UMaterialInstanceDynamic* Material = UMaterialInstanceDynamic::Create(
        glTFRuntimeParentMaterial(Source), Outer, MakeUniqueObjectName(Outer, UMaterialInstanceDynamic::StaticClass(), "glTFMaterial"));
    Material->SetVectorParameterValue("baseColorFactor", Source.BaseColorFactor);
    Material->SetVectorParameterValue("emissiveFactor", Source.EmissiveFactor);
    Material->SetScalarParameterValue("emissiveStrength", Source.EmissiveStrength);
    Material->SetScalarParameterValue("alphaCutoff", Source.AlphaCutoff);
    // A texture that could not be made leaves the parameter unset, so the instance keeps the
    // parent's value, which is no texture.
    if (UTexture2D* Base = LoadTexture(Source.BaseColorTexture)) Material->SetTextureParameterValue("baseColorTexture", Base);
    if (UTexture2D* Emissive = LoadTexture(Source.EmissiveTexture)) Material->SetTextureParameterValue("emissiveTexture", Emissive);
    return Material;
}

UTexture2D* FglTFRuntimeBuilder::BuildTexture(int32_t TextureIndex)
{
    const FGltfDocument* Document = Asset ? Asset->GetDocument() : nullptr;
    if (!Document || TextureIndex < 0 || static_cast<size_t>(TextureIndex) >= Document->Textures.size()) return nullptr;
    const FGltfTexture& Source = Document->Textures[static_cast<size_t>(TextureIndex)];
    // A negative image index means the texture has no picture, and must be caught before it is
    // used as a subscript.
    if (Source.Image < 0 || !Document->Images[static_cast<size_t>(Source.Image)].Picture.IsValid()) return nullptr;
    // A copy, because the resize below writes its result back into it, while another texture may
    // use the same image at its full size.
    FImage Picture = Document->Images[static_cast<size_t>(Source.Image)].Picture;

    const FglTFRuntimeImagesConfig& Limits = Config.MaterialsConfig.ImagesConfig;
    int32_t Width = 0, Height = 0;
    FitInside(Picture.Width, Picture.Height, Limits.MaxWidth, Limits.MaxHeight, Width, Height);
    std::string Error;
    // Skipped when the size already fits. The picture is both source and target, and is treated as
    // sRGB like the finished texture.
    if ((Width != Picture.Width || Height != Picture.Height) && !ResizeImage(Picture, Width, Height, EImageColorSpace::SRGB, Picture, Error))
    {
        UE_LOG(LogglTFRuntimeBuild, Warning, "Texture %d was left out: %s", TextureIndex, Error.c_str());
        return nullptr;
    }
    std::vector<FImage> Mips;
    // Unlike a failed resize, a failed mip chain is only logged and the texture is still made.
    if (Config.MaterialsConfig.bGeneratesMipMaps && !MakeMipChain(Picture, EImageColorSpace::SRGB, Mips, Error))
    {
        UE_LOG(LogglTFRuntimeBuild, Warning, "Texture %d has no mips: %s", TextureIndex, Error.c_str());
    }
    UTexture2D* Texture = UTexture2D::CreateTransient(Picture.Width, Picture.Height, PF_R8G8B8A8,
                                                      MakeUniqueObjectName(Outer, UTexture2D::StaticClass(), "glTFTexture"), Outer);
    if (!Texture) return nullptr;
    FTexturePlatformData& Data = *Texture->GetPlatformData();
    // Level 0 already exists in the new texture and is filled in place; the chain holds the
    // smaller levels, appended in order. An 8x4 picture is followed by 4x2, 2x1 and 1x1.
    SetMip(Data.Mips[0], Picture);
    for (const FImage& Mip : Mips) SetMip(Data.Mips.emplace_back(), Mip);
    Texture->SRGB = true;
    Texture->Filter = Source.bNearest ? TF_Nearest : TF_Default;
    Texture->AddressX = AddressOf(Source.WrapS);
    Texture->AddressY = AddressOf(Source.WrapT);
    // Comes last, because the render resource is made from the pixels and sampling settings set
    // above.
    Texture->UpdateResource();
    return Texture;
}
