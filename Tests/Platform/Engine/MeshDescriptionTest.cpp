/*
 * Builds a small mesh description by hand and turns it into render data, first as a single LOD
 * with BuildLOD() and then as a whole UStaticMesh. TwoGroups() supplies the geometry for all three
 * tests, and its details (interleaved triangles, an odd binormal sign) are there for the checks to
 * find. Broken input must be refused with an error, and a mesh already built must survive it
 * unchanged.
 */
#include "Engine/MeshDescription.h"
#include "Engine/StaticMesh.h"
#include "Object/ObjectGlobals.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
    // Two groups: a quad of slot "Pantalla" and one triangle of slot "Marco", listed interleaved.
    FMeshDescription TwoGroups()
    {
        FMeshDescription Mesh;
        // Creation order fixes the ids: "Pantalla" becomes group 0 and "Marco" group 1, which
        // later checks rely on as material indices.
        const int32_t Screen = Mesh.CreatePolygonGroup("Pantalla");
        const int32_t Frame = Mesh.CreatePolygonGroup("Marco");
        const FVector3f Corners[4] = {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {0, 50, 0}};
        int32_t Instances[4];
        for (int I = 0; I < 4; ++I)
        {
            Instances[I] = Mesh.CreateVertexInstance(Mesh.CreateVertex(Corners[I]));
            // Dividing by the quad's size maps the corners to 0 or 1; corner 2 at (100, 50) gets
            // (1, 1).
            Mesh.VertexInstances[Instances[I]].UV0 = FVector2D(Corners[I].X / 100.0, Corners[I].Y / 50.0);
            // Corner 3 gets -2 so that a test can tell keeping the sign (-1) from copying the
            // value.
            Mesh.VertexInstances[Instances[I]].BinormalSign = I == 3 ? -2.0f : 1.0f;
        }
        Mesh.CreateTriangle(Screen, Instances[0], Instances[1], Instances[2]);
        // Placed between the two "Pantalla" triangles, so the build has to regroup them and cannot
        // just copy the order.
        Mesh.CreateTriangle(Frame, Instances[0], Instances[2], Instances[3]);
        Mesh.CreateTriangle(Screen, Instances[0], Instances[2], Instances[3]);
        return Mesh;
    }
}

TEST(MeshDescription, BuildsOneSectionPerPolygonGroupInGroupOrder)
{
    FMeshLODData LOD;
    std::string Error;
    ASSERT_TRUE(BuildLOD(TwoGroups(), LOD, Error)) << Error;
    ASSERT_EQ(LOD.Sections.size(), 2u);
    EXPECT_EQ(LOD.Sections[0].MaterialIndex, 0);
    EXPECT_EQ(LOD.Sections[0].NumTriangles, 2u);
    // The first section's 2 triangles take indices 0 to 5, so the second starts at 6.
    EXPECT_EQ(LOD.Sections[1].FirstIndex, 6u);
    EXPECT_EQ(LOD.Sections[1].NumTriangles, 1u);
    EXPECT_EQ(LOD.Indices, (std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 0, 2, 3}));
    EXPECT_EQ(LOD.SlotNames, (std::vector<FName>{"Pantalla", "Marco"}));
    EXPECT_EQ(LOD.UV0[2], FVector2D(1.0, 1.0));
    // Binormal signs are kept as a sign.
    EXPECT_EQ(LOD.BinormalSigns[3], -1.0f);
    EXPECT_EQ(LOD.Bounds.Min, FVector(0, 0, 0));
    EXPECT_EQ(LOD.Bounds.Max, FVector(100, 50, 0));
}

TEST(MeshDescription, RefusesBrokenDescriptions)
{
    FMeshDescription Mesh = TwoGroups();
    // Group 5, instance 9 and vertex 99 do not exist; each call reports that with -1.
    EXPECT_EQ(Mesh.CreateTriangle(5, 0, 1, 2), -1);
    EXPECT_EQ(Mesh.CreateTriangle(0, 0, 1, 9), -1);
    EXPECT_EQ(Mesh.CreateVertexInstance(99), -1);

    FMeshLODData LOD;
    std::string Error;
    EXPECT_FALSE(BuildLOD(FMeshDescription(), LOD, Error));
    EXPECT_FALSE(Error.empty());

    // Written straight into the array after creation, so BuildLOD() itself has to notice it.
    Mesh.VertexPositions[1].X = std::numeric_limits<float>::infinity();
    Error.clear();
    EXPECT_FALSE(BuildLOD(Mesh, LOD, Error));
    EXPECT_NE(Error.find("finite"), std::string::npos);
}

TEST(MeshDescription, BuildsAStaticMeshWithNamedSlotsAndExtendedBounds)
{
    UStaticMesh* Mesh = NewObject<UStaticMesh>();
    const FMeshDescription Description = TwoGroups();
    std::string Error;
    ASSERT_TRUE(Mesh->BuildFromMeshDescriptions({&Description}, Error)) << Error;
    // Taken after the good build and compared at the end, to show that failed builds do not raise
    // it.
    const uint32_t Revision = Mesh->GetRenderRevision();
    EXPECT_EQ(Mesh->GetNumSections(), 2);
    EXPECT_EQ(Mesh->GetMaterialIndex("Marco"), 1);
    EXPECT_EQ(Mesh->GetStaticMaterials()[0].ImportedMaterialSlotName, FName("Pantalla"));
    EXPECT_EQ(Mesh->GetLODResources()->BinormalSigns.size(), 4u);

    // Positive X adds 10 to 100, while the -5 on Y is ignored and leaves 50. The negative
    // extension is subtracted, so the minimum goes from (0, 0, 0) to (0, -20, -1).
    Mesh->SetPositiveBoundsExtension(FVector(10, -5, 0));
    Mesh->SetNegativeBoundsExtension(FVector(0, 20, 1));
    Mesh->CalculateExtendedBounds();
    EXPECT_EQ(Mesh->GetBoundingBox().Max, FVector(110, 50, 0));
    EXPECT_EQ(Mesh->GetBoundingBox().Min, FVector(0, -20, -1));

    // A broken description leaves the mesh as it was.
    FMeshDescription Empty;
    EXPECT_FALSE(Mesh->BuildFromMeshDescriptions({&Empty}, Error));
    EXPECT_FALSE(Mesh->BuildFromMeshDescriptions({}, Error));
    EXPECT_EQ(Mesh->GetNumSections(), 2);
    EXPECT_EQ(Mesh->GetRenderRevision(), Revision);
}
