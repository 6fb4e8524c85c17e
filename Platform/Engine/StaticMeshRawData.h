#pragma once
// The vertex and index arrays of one mesh, as a mesh is built from them and
// keeps them once built.

#include "Math/Vector.h"
#include "Math/Vector2D.h"

#include <cstdint>
#include <vector>

struct FStaticMeshSection
{
    int32_t MaterialIndex = 0;
    uint32_t FirstIndex = 0;
    uint32_t NumTriangles = 0;
    // The vertex range the section's indices use; set by the build.
    uint32_t MinVertexIndex = 0;
    uint32_t MaxVertexIndex = 0;
};

struct FStaticMeshRawData
{
    std::vector<FVector3f> Positions;
    std::vector<FVector3f> Normals;
    // Absent or one per position, like the normals.
    std::vector<FVector3f> Tangents;
    std::vector<float> BinormalSigns;
    std::vector<FVector2D> UV0;
    std::vector<uint32_t> Indices;
    std::vector<FStaticMeshSection> Sections;
};
