/*
 * Checks that mesh building turns raw arrays into LOD data, refuses inconsistent input, and feeds
 * the material lookups of a component. The tests start from one small valid quad, or from named
 * material slots, and change one thing at a time. Data flows from the raw arrays through the build
 * into the mesh's LOD, sections and slots; a component then reads those slots unless it holds an
 * override of its own.
 */
#include "Engine/StaticMeshComponent.h"
#include "Object/ObjectGlobals.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
    // Adds nothing to its base: the tests only compare pointers, to see which material a slot
    // returns.
    class UTestMaterial : public UMaterialInterface
    {
        DECLARE_CLASS(UTestMaterial, UMaterialInterface)
    };
    IMPLEMENT_CLASS(UTestMaterial, "/Script/EngineTests", CLASS_None)

    // Two triangles side by side, each its own section.
    FStaticMeshRawData Quad()
    {
        FStaticMeshRawData Raw;
        Raw.Positions = {FVector3f(0, 0, 0), FVector3f(100, 0, 0), FVector3f(100, 0, 50), FVector3f(0, 0, 50)};
        Raw.Normals = std::vector<FVector3f>(4, FVector3f(0, -1, 0));
        Raw.UV0 = {FVector2D(0, 1), FVector2D(1, 1), FVector2D(1, 0), FVector2D(0, 0)};
        // Both triangles share corners 0 and 2, so four positions serve six indices.
        Raw.Indices = {0, 1, 2, 0, 2, 3};
        // The fields are material index, first index and triangle count: the second section uses
        // material 1 and starts at index 3, where the second triangle begins.
        Raw.Sections = {FStaticMeshSection{0, 0, 1}, FStaticMeshSection{1, 3, 1}};
        return Raw;
    }
}

TEST(StaticMesh, BuildKeepsTheArraysSectionsAndBounds)
{
    auto* Mesh = NewObject<UStaticMesh>();
    // One slot is given on purpose, while the quad's sections ask for materials 0 and 1.
    Mesh->SetStaticMaterials({FStaticMaterial{nullptr, "Pantalla", "Pantalla"}});
    std::string Error;
    ASSERT_TRUE(Mesh->BuildFromRawData(Quad(), Error)) << Error;
    const FStaticMeshLODResources* LOD = Mesh->GetLODResources();
    ASSERT_NE(LOD, nullptr);
    EXPECT_EQ(LOD->GetNumVertices(), 4);
    EXPECT_EQ(LOD->GetNumTriangles(), 2);
    EXPECT_EQ(Mesh->GetNumSections(), 2);
    // The range comes from the indices the section uses, here 0, 2 and 3, so it runs from 0 to 3
    // although vertex 1 is not among them.
    EXPECT_EQ(LOD->Sections[1].MinVertexIndex, 0u);
    EXPECT_EQ(LOD->Sections[1].MaxVertexIndex, 3u);
    EXPECT_EQ(LOD->UV0[2], FVector2D(1, 0));
    EXPECT_EQ(Mesh->GetBoundingBox(), FBox(FVector(0, 0, 0), FVector(100, 0, 50)));
    // The second section's slot did not exist: it is added without a name.
    ASSERT_EQ(Mesh->GetStaticMaterials().size(), 2u);
    // Slot names match whatever their case, and an unknown name gives -1.
    EXPECT_EQ(Mesh->GetMaterialIndex("pantalla"), 0);
    EXPECT_EQ(Mesh->GetMaterialIndex("Missing"), -1);
    EXPECT_EQ(Mesh->GetLODResources(1), nullptr);
}

TEST(StaticMesh, BadArraysAreRefusedAndTheMeshStaysAsItWas)
{
    struct FCase
    {
        const char* What;
        std::function<void(FStaticMeshRawData&)> Break;
    };
    // Each entry breaks one rule of the valid quad. With NumTriangles = 2 the second section would
    // need indices 3 to 8 of only six, and index value 4 is one past the last of four positions.
    const FCase Cases[] = {
        {"indices not whole triangles", [](FStaticMeshRawData& Raw) { Raw.Indices.pop_back(); }},
        {"index past the positions", [](FStaticMeshRawData& Raw) { Raw.Indices[4] = 4; }},
        {"normals not one per position", [](FStaticMeshRawData& Raw) { Raw.Normals.pop_back(); }},
        {"UVs not one per position", [](FStaticMeshRawData& Raw) { Raw.UV0.push_back(FVector2D(0, 0)); }},
        {"position not finite", [](FStaticMeshRawData& Raw) { Raw.Positions[1].X = std::numeric_limits<float>::infinity(); }},
        {"section outside the indices", [](FStaticMeshRawData& Raw) { Raw.Sections[1].NumTriangles = 2; }},
        {"section not on a triangle", [](FStaticMeshRawData& Raw) { Raw.Sections[1].FirstIndex = 2; }},
        {"negative material index", [](FStaticMeshRawData& Raw) { Raw.Sections[0].MaterialIndex = -1; }},
    };
    auto* Mesh = NewObject<UStaticMesh>();
    std::string Error;
    ASSERT_TRUE(Mesh->BuildFromRawData(Quad(), Error));
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.What);
        // A fresh quad per case keeps one breakage from hiding the next.
        FStaticMeshRawData Raw = Quad();
        Case.Break(Raw);
        EXPECT_FALSE(Mesh->BuildFromRawData(Raw, Error));
        EXPECT_FALSE(Error.empty());
        // The two triangles are those of the build before the loop: a refused build must not clear
        // or half replace them.
        EXPECT_EQ(Mesh->GetLODResources()->GetNumTriangles(), 2);
    }
}

TEST(StaticMesh, ComponentMaterialsOverrideTheMeshSlots)
{
    auto* Mesh = NewObject<UStaticMesh>();
    auto* Red = NewObject<UTestMaterial>();
    auto* Blue = NewObject<UTestMaterial>();
    Mesh->SetStaticMaterials({FStaticMaterial{Red, "Frente", "Frente"}, FStaticMaterial{Red, "Borde", "Borde"}});
    auto* Component = NewObject<UStaticMeshComponent>();
    // The slot count comes from the mesh, so a component without one has none.
    EXPECT_EQ(Component->GetNumMaterials(), 0);
    Component->SetStaticMesh(Mesh);
    EXPECT_EQ(Component->GetNumMaterials(), 2);
    EXPECT_EQ(Component->GetMaterial(1), Red);
    Component->SetMaterialByName("borde", Blue);
    EXPECT_EQ(Component->GetMaterial(0), Red);
    EXPECT_EQ(Component->GetMaterial(1), Blue);
    EXPECT_EQ(Component->GetMaterialSlotNames(), (std::vector<FName>{"Frente", "Borde"}));
    // Index -1 names no slot and must be tolerated; reading slot 5 of two gives null.
    Component->SetMaterial(-1, Blue);
    EXPECT_EQ(Component->GetMaterial(5), nullptr);

    // The collector clears references to materials that died.
    Blue->MarkAsGarbage();
    CollectGarbage();
    // With the override gone, slot 1 falls back to the mesh's own material.
    EXPECT_EQ(Component->GetMaterial(1), Red);
}
