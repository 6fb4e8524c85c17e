/*
 * Collects the parts of a mesh in arrays and flattens them into vertex and index buffers. Each
 * Create method appends and returns the new item's index, which serves as its ID, so vertices must
 * exist before their instances, and groups and instances before the triangles that name them.
 * BuildLOD only reads the description: it copies the corner data first, then gathers the triangles
 * group by group.
 */
#include "Engine/MeshDescription.h"

#include <cmath>

int32_t FMeshDescription::CreateVertex(const FVector3f& Position)
{
    VertexPositions.push_back(Position);
    return static_cast<int32_t>(VertexPositions.size()) - 1;
}

int32_t FMeshDescription::CreateVertexInstance(int32_t VertexID)
{
    if (VertexID < 0 || VertexID >= static_cast<int32_t>(VertexPositions.size())) return -1;
    FMeshVertexInstance Instance;
    Instance.VertexID = VertexID;
    VertexInstances.push_back(Instance);
    return static_cast<int32_t>(VertexInstances.size()) - 1;
}

int32_t FMeshDescription::CreatePolygonGroup(FName ImportedMaterialSlotName)
{
    PolygonGroupSlotNames.push_back(ImportedMaterialSlotName);
    return static_cast<int32_t>(PolygonGroupSlotNames.size()) - 1;
}

int32_t FMeshDescription::CreateTriangle(int32_t PolygonGroupID, int32_t A, int32_t B, int32_t C)
{
    const int32_t NumInstances = static_cast<int32_t>(VertexInstances.size());
    if (PolygonGroupID < 0 || PolygonGroupID >= static_cast<int32_t>(PolygonGroupSlotNames.size())) return -1;
    for (int32_t Id : {A, B, C})
    {
        if (Id < 0 || Id >= NumInstances) return -1;
    }
    Triangles.push_back({PolygonGroupID, {A, B, C}});
    return static_cast<int32_t>(Triangles.size()) - 1;
}

bool BuildLOD(const FMeshDescription& Description, FMeshLODData& OutLOD, std::string& OutError)
{
    if (Description.Triangles.empty())
    {
        OutError = "the mesh description has no triangle";
        return false;
    }
    // Built in a local and moved out at the end, so OutLOD is left as it was on each failing
    // return.
    FMeshLODData LOD;
    for (const FMeshVertexInstance& Instance : Description.VertexInstances)
    {
        // CreateVertexInstance refuses such IDs, but the arrays are public and can be changed
        // directly, so the index is tested before use.
        if (Instance.VertexID < 0 || Instance.VertexID >= static_cast<int32_t>(Description.VertexPositions.size()))
        {
            OutError = "a vertex instance names a vertex that does not exist";
            return false;
        }
        const FVector3f& Position = Description.VertexPositions[Instance.VertexID];
        if (Position.ContainsNaN() || !std::isfinite(Instance.UV0.X) || !std::isfinite(Instance.UV0.Y))
        {
            OutError = "a vertex position or texture coordinate is not finite";
            return false;
        }
        LOD.Positions.push_back(Position);
        LOD.Normals.push_back(Instance.Normal);
        LOD.Tangents.push_back(Instance.Tangent);
        LOD.BinormalSigns.push_back(Instance.BinormalSign < 0.0f ? -1.0f : 1.0f);
        LOD.UV0.push_back(Instance.UV0);
        LOD.Bounds += FVector(Position);
    }
    LOD.SlotNames = Description.PolygonGroupSlotNames;
    for (int32_t Group = 0; Group < static_cast<int32_t>(Description.PolygonGroupSlotNames.size()); ++Group)
    {
        FStaticMeshSection Section;
        Section.MaterialIndex = Group;
        // With two triangles in group 0 and one in group 1, the sections start at indices 0 and 6.
        Section.FirstIndex = static_cast<uint32_t>(LOD.Indices.size());
        for (const FMeshTriangle& Triangle : Description.Triangles)
        {
            if (Triangle.PolygonGroupID != Group) continue;
            // Instances were copied in order, so an instance ID is also the index of its output
            // vertex.
            for (int32_t Corner : Triangle.VertexInstanceIDs) LOD.Indices.push_back(static_cast<uint32_t>(Corner));
            ++Section.NumTriangles;
        }
        // An unused group gets no section but keeps its slot name, so MaterialIndex can skip
        // numbers.
        if (Section.NumTriangles > 0) LOD.Sections.push_back(Section);
    }
    OutLOD = std::move(LOD);
    return true;
}
