#pragma once
// FMeshDescription: editable mesh data for meshes built at run time (cut and
// curved screens): vertices (positions), vertex instances (a vertex's corner
// data: UV0, normal, tangent, binormal sign), polygon groups (one per
// material slot, named by the imported slot name) and triangles of vertex
// instances in a group.
//
//   FMeshDescription Mesh;
//   const int32_t Group = Mesh.CreatePolygonGroup("Pantalla");
//   const int32_t V = Mesh.CreateVertex(FVector3f(0, 0, 0));
//   const int32_t I = Mesh.CreateVertexInstance(V);   // then set its corner data
//   Mesh.CreateTriangle(Group, I0, I1, I2);
//
// BuildLOD turns it into drawable, CPU-readable data: one vertex per vertex
// instance, the triangles of each polygon group together as one section.

#include "Core/Name.h"
#include "Engine/StaticMeshRawData.h"
#include "Math/Box.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"

#include <cstdint>
#include <string>
#include <vector>

struct FMeshVertexInstance
{
    int32_t VertexID = -1;
    FVector2D UV0;
    FVector3f Normal{0.0f, 0.0f, 1.0f};
    FVector3f Tangent{1.0f, 0.0f, 0.0f};
    float BinormalSign = 1.0f;
};

struct FMeshTriangle
{
    int32_t PolygonGroupID = -1;
    int32_t VertexInstanceIDs[3] = {-1, -1, -1};
};

class FMeshDescription
{
public:
    int32_t CreateVertex(const FVector3f& Position);
    // -1 for a vertex that does not exist.
    int32_t CreateVertexInstance(int32_t VertexID);
    int32_t CreatePolygonGroup(FName ImportedMaterialSlotName);
    // -1 (nothing made) for an unknown group or vertex instance.
    int32_t CreateTriangle(int32_t PolygonGroupID, int32_t A, int32_t B, int32_t C);

    std::vector<FVector3f> VertexPositions;
    std::vector<FMeshVertexInstance> VertexInstances;
    std::vector<FName> PolygonGroupSlotNames;
    std::vector<FMeshTriangle> Triangles;
};

// Drawable data of one level of detail.
struct FMeshLODData : FStaticMeshRawData
{
    // One per polygon group, in group order (a section's MaterialIndex indexes it).
    std::vector<FName> SlotNames;
    FBox Bounds;
};

// False with a message when the description has no triangle or a position or UV that is not finite.
bool BuildLOD(const FMeshDescription& Description, FMeshLODData& OutLOD, std::string& OutError);
