#pragma once
// UStaticMesh: mesh data kept readable on the CPU: one LOD of positions,
// normals, texture coordinates and triangle indices, cut into sections that
// each draw with one material slot, and its bounding box. Drawing comes with
// the render area.
//
//   FStaticMeshRawData Raw;
//   Raw.Positions = {...}; Raw.Indices = {0, 1, 2, ...};
//   Mesh->SetStaticMaterials({{nullptr, "Pantalla"}});
//   std::string Error;
//   if (!Mesh->BuildFromRawData(Raw, Error)) UE_LOG(..., "%s", Error.c_str());
//
// Building checks the arrays (whole triangles, indices in range, normals and
// UVs absent or one per position, finite positions, sections inside the
// index list) and refuses bad data with a message, leaving the mesh as it
// was. Without sections the whole list is one section of slot 0; slots that
// sections name but the mesh lacks are added without a name.
//
// Run-time meshes come from mesh descriptions (Engine/MeshDescription.h):
// BuildFromMeshDescriptions makes one section per polygon group and names
// each slot after its group. Bounds extensions grow the bounds beyond the
// vertices (a cut screen keeps the bounds of the whole screen).
//
// Its collision is its body setup (made by the first build, or by
// CreateBodySetup): the triangles of LOD 0, cooked when a component's body
// first needs them; a new build drops what was cooked.

#include "Engine/BodySetup.h"
#include "Engine/MaterialInterface.h"
#include "Engine/MeshDescription.h"
#include "Math/Box.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"

#include <string>
#include <vector>

struct FStaticMaterial
{
    DECLARE_STRUCT(FStaticMaterial)
    static void BindMembers(TStructBuilder<FStaticMaterial>& B);

    UMaterialInterface* MaterialInterface = nullptr;
    FName MaterialSlotName;
    FName ImportedMaterialSlotName;

    bool operator==(const FStaticMaterial&) const = default;
};

// The built, drawable data of the first level of detail.
struct FStaticMeshLODResources : FStaticMeshRawData
{
    int32_t GetNumVertices() const { return static_cast<int32_t>(Positions.size()); }
    int32_t GetNumTriangles() const { return static_cast<int32_t>(Indices.size() / 3); }
};

class UStaticMesh : public UObject
{
    DECLARE_CLASS(UStaticMesh, UObject)

public:
    static void BindMembers(TClassBuilder<UStaticMesh>& B);

    bool bAllowCPUAccess = true;

    bool BuildFromRawData(const FStaticMeshRawData& Raw, std::string& OutError);
    // The same, taking the arrays over (they are left as they were on failure).
    bool BuildFromRawData(FStaticMeshRawData&& Raw, std::string& OutError);
    // Only the first description is used (one level of detail). Slots are the
    // groups' names, in group order; their materials are kept where a slot of
    // that index existed.
    bool BuildFromMeshDescriptions(const std::vector<const FMeshDescription*>& Descriptions, std::string& OutError);
    // Changes with every build, so drawn copies of the data know to follow.
    uint32_t GetRenderRevision() const { return RenderRevision; }

    // Null when the mesh has no LOD of that index (only LOD 0 is built).
    const FStaticMeshLODResources* GetLODResources(int32_t LODIndex = 0) const;
    int32_t GetNumLODs() const { return bHasLOD ? 1 : 0; }
    int32_t GetNumSections(int32_t LODIndex = 0) const;

    const std::vector<FStaticMaterial>& GetStaticMaterials() const { return StaticMaterials; }
    void SetStaticMaterials(std::vector<FStaticMaterial> Materials) { StaticMaterials = std::move(Materials); }
    UMaterialInterface* GetMaterial(int32_t MaterialIndex) const;
    void SetMaterial(int32_t MaterialIndex, UMaterialInterface* Material);
    // The slot of that name (case-blind), -1 when missing.
    int32_t GetMaterialIndex(FName MaterialSlotName) const;

    UBodySetup* GetBodySetup() const { return BodySetup; }
    void CreateBodySetup();

    // Invalid until built. Both include the bounds extensions.
    FBox GetBoundingBox() const;
    FBoxSphereBounds GetBounds() const;

    // Added to the vertices' box on its positive and negative sides (not negative).
    FVector PositiveBoundsExtension = FVector::ZeroVector;
    FVector NegativeBoundsExtension = FVector::ZeroVector;
    void SetPositiveBoundsExtension(const FVector& Extension) { PositiveBoundsExtension = Extension.ComponentMax(FVector::ZeroVector); }
    void SetNegativeBoundsExtension(const FVector& Extension) { NegativeBoundsExtension = Extension.ComponentMax(FVector::ZeroVector); }
    // Kept for callers written against the engine: the extended bounds are always current.
    void CalculateExtendedBounds() {}

private:
    std::vector<FStaticMaterial> StaticMaterials;
    UBodySetup* BodySetup = nullptr;
    FStaticMeshLODResources LOD0;
    FBox BoundingBox;
    bool bHasLOD = false;
    uint32_t RenderRevision = 0;
};
