/*
 * Checks raw mesh arrays, moves them into LOD 0 and derives sections, material slots and the
 * bounding box from them. Every build ends in the rvalue BuildFromRawData: the const overload
 * copies first, and BuildFromMeshDescriptions converts a description and prepares the slots first.
 * Checking comes before any member is touched, so a refused build leaves the previous mesh in
 * place. The queries below read the stored result and answer null, 0 or -1 when the index or name
 * has no match.
 */
#include "Engine/StaticMesh.h"

#include "Core/StringUtil.h"
#include "Object/ObjectGlobals.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_STRUCT(FStaticMaterial, "/Script/Engine")
IMPLEMENT_CLASS(UStaticMesh, "/Script/Engine", CLASS_None)

void FStaticMaterial::BindMembers(TStructBuilder<FStaticMaterial>& B)
{
    B.Property<&FStaticMaterial::MaterialInterface>("MaterialInterface");
    B.Property<&FStaticMaterial::MaterialSlotName>("MaterialSlotName");
    B.Property<&FStaticMaterial::ImportedMaterialSlotName>("ImportedMaterialSlotName");
}

void UStaticMesh::BindMembers(TClassBuilder<UStaticMesh>& B)
{
    B.Property<&UStaticMesh::StaticMaterials>("StaticMaterials", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UStaticMesh::BodySetup>("BodySetup", CPF_BlueprintVisible | CPF_BlueprintReadOnly);
}

void UStaticMesh::CreateBodySetup()
{
    // An existing setup is kept, so its pointer stays the same from one build to the next; only
    // its cooked data is dropped.
    if (!BodySetup) BodySetup = NewObject<UBodySetup>(this, UBodySetup::StaticClass(), "BodySetup");
}

namespace
{
    bool IsFinite(const FVector3f& V)
    {
        return std::isfinite(V.X) && std::isfinite(V.Y) && std::isfinite(V.Z);
    }

    // The message for the first fault of the arrays, empty when they are sound.
    std::string CheckRawData(const FStaticMeshRawData& Raw)
    {
        // The position count is the reference for every per-vertex array and for the index range.
        // An empty optional array passes, a partly filled one does not.
        const size_t NumVertices = Raw.Positions.size();
        if (Raw.Indices.size() % 3 != 0) return Printf("%zu indices do not make whole triangles", Raw.Indices.size());
        if (!Raw.Normals.empty() && Raw.Normals.size() != NumVertices)
        {
            return Printf("%zu normals for %zu positions", Raw.Normals.size(), NumVertices);
        }
        if (!Raw.UV0.empty() && Raw.UV0.size() != NumVertices) return Printf("%zu UVs for %zu positions", Raw.UV0.size(), NumVertices);
        if (!Raw.Tangents.empty() && Raw.Tangents.size() != NumVertices)
        {
            return Printf("%zu tangents for %zu positions", Raw.Tangents.size(), NumVertices);
        }
        if (!Raw.BinormalSigns.empty() && Raw.BinormalSigns.size() != NumVertices)
        {
            return Printf("%zu binormal signs for %zu positions", Raw.BinormalSigns.size(), NumVertices);
        }
        for (size_t Index = 0; Index < NumVertices; ++Index)
        {
            if (!IsFinite(Raw.Positions[Index])) return Printf("position %zu is not finite", Index);
        }
        for (size_t Index = 0; Index < Raw.Indices.size(); ++Index)
        {
            if (Raw.Indices[Index] >= NumVertices) return Printf("index %zu (%u) is past the %zu positions", Index, Raw.Indices[Index], NumVertices);
        }
        for (size_t Index = 0; Index < Raw.Sections.size(); ++Index)
        {
            const FStaticMeshSection& Section = Raw.Sections[Index];
            // Summed in 64 bits because 32 would wrap: 1431655766 triangles times 3 would come out
            // as 2 and pass the range test.
            const uint64_t End = uint64_t(Section.FirstIndex) + uint64_t(Section.NumTriangles) * 3;
            // FirstIndex must be a multiple of 3 so that a section starts on a triangle, not in
            // the middle of one.
            if (Section.FirstIndex % 3 != 0 || End > Raw.Indices.size()) return Printf("section %zu lies outside the indices", Index);
            if (Section.MaterialIndex < 0) return Printf("section %zu has a negative material index", Index);
        }
        return {};
    }
}

bool UStaticMesh::BuildFromRawData(const FStaticMeshRawData& Raw, std::string& OutError)
{
    // The copy leaves the caller's arrays intact, and std::move selects the overload that takes
    // them over.
    FStaticMeshRawData Copy = Raw;
    return BuildFromRawData(std::move(Copy), OutError);
}

bool UStaticMesh::BuildFromRawData(FStaticMeshRawData&& Raw, std::string& OutError)
{
    // Must run before the move below: on failure the caller still owns its arrays. The iterator
    // arithmetic further down also relies on the section ranges checked here.
    OutError = CheckRawData(Raw);
    if (!OutError.empty()) return false;

    FStaticMeshLODResources Built;
    // Assigns only the base part, which is where the derived struct keeps all its data.
    static_cast<FStaticMeshRawData&>(Built) = std::move(Raw);
    // A mesh with neither sections nor indices stays without sections.
    if (Built.Sections.empty() && !Built.Indices.empty())
    {
        FStaticMeshSection Whole;
        Whole.NumTriangles = static_cast<uint32_t>(Built.Indices.size() / 3);
        Built.Sections.push_back(Whole);
    }
    // Starting at -1 means that a mesh without sections adds no slots.
    int32_t MaxMaterial = -1;
    for (FStaticMeshSection& Section : Built.Sections)
    {
        MaxMaterial = std::max(MaxMaterial, Section.MaterialIndex);
        const auto First = Built.Indices.begin() + Section.FirstIndex;
        const auto Last = First + Section.NumTriangles * 3;
        // An empty section has no smallest or largest index to dereference, so its vertex range
        // stays as it was given.
        if (First == Last) continue;
        const auto [Min, Max] = std::minmax_element(First, Last);
        Section.MinVertexIndex = *Min;
        Section.MaxVertexIndex = *Max;
    }
    // Slots only grow here: a highest index of 2 with one slot present makes three, the new ones
    // without material or name.
    if (MaxMaterial >= static_cast<int32_t>(StaticMaterials.size())) StaticMaterials.resize(static_cast<size_t>(MaxMaterial) + 1);

    FBox Box;
    for (const FVector3f& Position : Built.Positions) Box += FVector(Position);
    BoundingBox = Box;
    LOD0 = std::move(Built);
    bHasLOD = true;
    CreateBodySetup();
    // Collision cooked from the previous triangles would otherwise outlive them.
    BodySetup->InvalidatePhysicsData();
    ++RenderRevision;
    return true;
}

bool UStaticMesh::BuildFromMeshDescriptions(const std::vector<const FMeshDescription*>& Descriptions, std::string& OutError)
{
    if (Descriptions.empty() || !Descriptions[0])
    {
        OutError = "no mesh description";
        return false;
    }
    FMeshLODData LOD;
    if (!BuildLOD(*Descriptions[0], LOD, OutError)) return false;
    std::vector<FStaticMaterial> Slots = StaticMaterials;
    // Fewer groups than before drop the surplus slots; extra groups get slots with a null
    // material.
    Slots.resize(LOD.SlotNames.size());
    for (size_t Index = 0; Index < LOD.SlotNames.size(); ++Index)
    {
        Slots[Index].MaterialSlotName = LOD.SlotNames[Index];
        Slots[Index].ImportedMaterialSlotName = LOD.SlotNames[Index];
    }
    const std::vector<FStaticMaterial> Previous = StaticMaterials;
    // The slots go in before the build, so its slot count test already sees the named ones. A
    // failed build puts the previous list back.
    StaticMaterials = Slots;
    if (!BuildFromRawData(LOD, OutError))
    {
        StaticMaterials = Previous;
        return false;
    }
    return true;
}

const FStaticMeshLODResources* UStaticMesh::GetLODResources(int32_t LODIndex) const
{
    return bHasLOD && LODIndex == 0 ? &LOD0 : nullptr;
}

int32_t UStaticMesh::GetNumSections(int32_t LODIndex) const
{
    const FStaticMeshLODResources* LOD = GetLODResources(LODIndex);
    return LOD ? static_cast<int32_t>(LOD->Sections.size()) : 0;
}

UMaterialInterface* UStaticMesh::GetMaterial(int32_t MaterialIndex) const
{
    return MaterialIndex >= 0 && MaterialIndex < static_cast<int32_t>(StaticMaterials.size())
               ? StaticMaterials[static_cast<size_t>(MaterialIndex)].MaterialInterface
               : nullptr;
}

void UStaticMesh::SetMaterial(int32_t MaterialIndex, UMaterialInterface* Material)
{
    if (MaterialIndex >= 0 && MaterialIndex < static_cast<int32_t>(StaticMaterials.size()))
    {
        StaticMaterials[static_cast<size_t>(MaterialIndex)].MaterialInterface = Material;
    }
}

int32_t UStaticMesh::GetMaterialIndex(FName MaterialSlotName) const
{
    for (size_t Index = 0; Index < StaticMaterials.size(); ++Index)
    {
        if (StaticMaterials[Index].MaterialSlotName == MaterialSlotName) return static_cast<int32_t>(Index);
    }
    return -1;
}

FBox UStaticMesh::GetBoundingBox() const
{
    // An invalid box is returned untouched, so callers can still test bIsValid after the
    // extensions are set.
    if (!BoundingBox.bIsValid) return BoundingBox;
    return FBox(BoundingBox.Min - NegativeBoundsExtension, BoundingBox.Max + PositiveBoundsExtension);
}

FBoxSphereBounds UStaticMesh::GetBounds() const
{
    return FBoxSphereBounds(GetBoundingBox());
}
