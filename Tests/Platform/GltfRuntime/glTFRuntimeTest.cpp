#include "GltfRuntime/glTFRuntimeAsset.h"
#include "GltfRuntime/glTFRuntimeAssetActor.h"
#include "GltfRuntime/glTFRuntimeAssetActorAsync.h"
#include "GltfRuntime/glTFRuntimeFunctionLibrary.h"
#include "GltfRuntime/glTFRuntimeParseTask.h"
#include "GltfRuntime/glTFRuntimeTestSeam.h"

#include "Core/Paths.h"
#include "Engine/LightComponent.h"
#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"
#include "Harness/EngineTest.h"
#include "Object/PropertyValue.h"
#include "Render/Materials/Material.h"
#include "Render/Textures/Texture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace
{
    const std::string Fixtures = std::string(STRAVIK_FIXTURES) + "/Gltf/";

    // Writes each hook into Calls as it comes.
    class ARecordingModel : public AglTFRuntimeAssetActorAsync
    {
        DECLARE_CLASS(ARecordingModel, AglTFRuntimeAssetActorAsync)

    public:
        std::vector<std::string> Calls;
        void ReceiveOnNodeProcessed(int32_t NodeIndex) override { Calls.push_back("node " + std::to_string(NodeIndex)); }
        void ReceiveOnStaticMeshComponentCreated(UStaticMeshComponent*, int32_t NodeIndex) override { Calls.push_back("mesh " + std::to_string(NodeIndex)); }
        void ReceiveOnLightComponentCreated(ULightComponent*, int32_t NodeIndex) override { Calls.push_back("light " + std::to_string(NodeIndex)); }
        void ReceiveOnScenesLoaded() override { Calls.push_back("loaded"); }
    };
    IMPLEMENT_CLASS(ARecordingModel, "/Script/GltfRuntimeTests", CLASS_None)

    class FglTFRuntimeTest : public FEngineTest
    {
    protected:
        void TearDown() override
        {
            FglTFRuntimeTestSeam::Install(nullptr);
            FEngineTest::TearDown();
        }

        static UglTFRuntimeAsset* Load(const std::string& Name)
        {
            UglTFRuntimeAsset* Asset = UglTFRuntimeFunctionLibrary::glTFLoadAssetFromFilename(Fixtures + Name, false);
            EXPECT_NE(Asset, nullptr) << Name;
            return Asset;
        }

        // Spawns an actor of the class for the asset, configured by Setup, and finishes it.
        template <class T>
        T* Spawn(UglTFRuntimeAsset* Asset, const std::function<void(T&)>& Setup = {})
        {
            T* Actor = GetWorld()->SpawnActorDeferred<T>(nullptr, FTransform::Identity);
            if (!Actor) return nullptr;
            Actor->Asset = Asset;
            if (Setup) Setup(*Actor);
            Actor->FinishSpawning(FTransform::Identity);
            return Actor;
        }

        template <class T>
        static std::vector<T*> Components(const AActor* Actor)
        {
            std::vector<T*> Found;
            Actor->GetComponents(Found);
            return Found;
        }

        struct FCounts
        {
            size_t Components = 0, WithMesh = 0, Meshes = 0, Materials = 0, Textures = 0, Lights = 0;
            int64_t Triangles = 0;
        };

        static FCounts Count(const AActor* Actor)
        {
            FCounts Counts;
            std::set<const UObject*> Meshes, Materials, Textures;
            for (UStaticMeshComponent* Component : Components<UStaticMeshComponent>(Actor))
            {
                ++Counts.Components;
                const UStaticMesh* Mesh = Component->GetStaticMesh();
                if (!Mesh) continue;
                ++Counts.WithMesh;
                Meshes.insert(Mesh);
                Counts.Triangles += Mesh->GetLODResources(0)->GetNumTriangles();
                for (int32_t Slot = 0; Slot < Component->GetNumMaterials(); ++Slot)
                {
                    const auto* Material = Cast<UMaterialInstanceDynamic>(Component->GetMaterial(Slot));
                    if (!Material) continue;
                    Materials.insert(Material);
                    if (UTexture* Texture = Material->K2_GetTextureParameterValue("baseColorTexture")) Textures.insert(Texture);
                }
            }
            Counts.Meshes = Meshes.size();
            Counts.Materials = Materials.size();
            Counts.Textures = Textures.size();
            Counts.Lights = Components<ULightComponent>(Actor).size();
            return Counts;
        }
    };
}

TEST_F(FglTFRuntimeTest, ModelsBuildTheirComponentsMeshesMaterialsTexturesAndLights)
{
    struct FCase
    {
        const char* File;
        size_t Components, WithMesh, Meshes, Materials, Textures, Lights;
        int64_t Triangles;
    };
    const FCase Cases[] = {
        {"Caja.glb", 1, 1, 1, 1, 1, 0, 12},
        {"Caja.gltf", 1, 1, 1, 1, 1, 0, 12},
        {"CajaEmbebida.gltf", 1, 1, 1, 1, 1, 0, 12},
        {"Luces.gltf", 1, 1, 1, 0, 0, 3, 2},
        {"Emisivo.glb", 1, 1, 1, 1, 0, 0, 24},
        // The piece of NaN positions keeps a component without a mesh.
        {"PiezaRota.glb", 3, 2, 2, 0, 0, 0, 13},
        // One mesh on three nodes: built once; two materials, one texture.
        {"Compartida.glb", 4, 4, 2, 2, 1, 0, 48},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.File);
        AglTFRuntimeAssetActor* Actor = Spawn<AglTFRuntimeAssetActor>(Load(Case.File));
        ASSERT_NE(Actor, nullptr);
        const FCounts Counts = Count(Actor);
        EXPECT_EQ(Counts.Components, Case.Components);
        EXPECT_EQ(Counts.WithMesh, Case.WithMesh);
        EXPECT_EQ(Counts.Meshes, Case.Meshes);
        EXPECT_EQ(Counts.Materials, Case.Materials);
        EXPECT_EQ(Counts.Textures, Case.Textures);
        EXPECT_EQ(Counts.Lights, Case.Lights);
        EXPECT_EQ(Counts.Triangles, Case.Triangles);
    }
}

TEST_F(FglTFRuntimeTest, ModelsStandInTheEnginesAxesAndLightsShineDownTheirNodesMinusZ)
{
    AglTFRuntimeAssetActor* Box = Spawn<AglTFRuntimeAssetActor>(Load("Caja.glb"));
    ASSERT_NE(Box, nullptr);
    // glTF x 0.5..1.5, y 0.2..1.2 (up), z -0.5..0.5 (front).
    const FBox Bounds = Box->GetComponentsBoundingBox(true);
    EXPECT_TRUE(Bounds.Min.Equals(FVector(-150, -50, 20), 1e-3)) << Bounds.Min.ToString();
    EXPECT_TRUE(Bounds.Max.Equals(FVector(-50, 50, 120), 1e-3)) << Bounds.Max.ToString();

    AglTFRuntimeAssetActor* Lit = Spawn<AglTFRuntimeAssetActor>(Load("Luces.gltf"));
    ASSERT_NE(Lit, nullptr);
    std::vector<UPointLightComponent*> Local = Components<UPointLightComponent>(Lit);
    ASSERT_EQ(Local.size(), 2u);
    const UPointLightComponent* Point = Local[0];
    const auto* Spot = Cast<USpotLightComponent>(Local[1]);
    ASSERT_NE(Spot, nullptr);
    EXPECT_FALSE(Point->IsA<USpotLightComponent>());
    EXPECT_EQ(Point->IntensityUnits, ELightUnits::Candelas);
    EXPECT_FLOAT_EQ(Point->Intensity, 10.0f);
    EXPECT_FLOAT_EQ(Point->AttenuationRadius, 500.0f);
    EXPECT_TRUE(Point->GetComponentLocation().Equals(FVector(0, 0, 300), 1e-3));
    EXPECT_TRUE(Spot->GetForwardVector().Equals(FVector(0, 0, -1), 1e-5)) << Spot->GetForwardVector().ToString();
    EXPECT_NEAR(Spot->OuterConeAngle, 0.6f * 57.2957795f, 1e-3f);
    // The sun turned 45 degrees down from the glTF horizon (its -Z, the engine's +Y).
    const auto* Sun = Components<UDirectionalLightComponent>(Lit).at(0);
    EXPECT_TRUE(Sun->GetForwardVector().Equals(FVector(0, 0.70710678, -0.70710678), 1e-5)) << Sun->GetForwardVector().ToString();

    AglTFRuntimeAssetActor* Dark = Spawn<AglTFRuntimeAssetActor>(Load("Luces.gltf"), {[](AglTFRuntimeAssetActor& A) { A.bAllowLights = false; }});
    EXPECT_TRUE(Components<ULightComponent>(Dark).empty());
}

TEST_F(FglTFRuntimeTest, MaterialsCarryTheModelsParametersOnTheKitsParents)
{
    AglTFRuntimeAssetActor* Sign = Spawn<AglTFRuntimeAssetActor>(Load("Emisivo.glb"));
    UStaticMeshComponent* Component = Components<UStaticMeshComponent>(Sign).at(0);
    ASSERT_EQ(Component->GetNumMaterials(), 2);
    // One dynamic material for both slots.
    auto* Neon = Cast<UMaterialInstanceDynamic>(Component->GetMaterial(0));
    ASSERT_NE(Neon, nullptr);
    EXPECT_EQ(Component->GetMaterial(1), Neon);
    EXPECT_EQ(Neon->K2_GetVectorParameterValue("emissiveFactor"), FLinearColor(1, 0.5f, 0, 1));
    EXPECT_EQ(Neon->K2_GetScalarParameterValue("emissiveStrength"), 4.0f);
    EXPECT_EQ(Neon->GetBaseMaterial()->BlendMode, BLEND_Opaque);

    AglTFRuntimeAssetActor* Box = Spawn<AglTFRuntimeAssetActor>(Load("Caja.glb"));
    auto* Faces = Cast<UMaterialInstanceDynamic>(Components<UStaticMeshComponent>(Box).at(0)->GetMaterial(0));
    ASSERT_NE(Faces, nullptr);
    EXPECT_EQ(Faces->K2_GetScalarParameterValue("emissiveStrength"), 1.0f);
    const auto* Texture = Cast<UTexture2D>(Faces->K2_GetTextureParameterValue("baseColorTexture"));
    ASSERT_NE(Texture, nullptr);
    EXPECT_TRUE(Texture->SRGB);
    EXPECT_EQ(Texture->Filter, TF_Nearest);
    EXPECT_EQ(Texture->GetSizeX(), 96);
}

TEST_F(FglTFRuntimeTest, TexturesShrinkToTheCapAndGetTheirMips)
{
    struct FCase
    {
        int32_t MaxWidth, MaxHeight;
        bool bMips;
        int32_t Side;
        size_t Mips;
    };
    const FCase Cases[] = {{0, 0, false, 2048, 1}, {1024, 1024, false, 1024, 1}, {0, 512, true, 512, 10}, {4096, 4096, true, 2048, 12}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.MaxWidth << " x " << Case.MaxHeight << (Case.bMips ? ", mips" : ""));
        AglTFRuntimeAssetActor* Actor = Spawn<AglTFRuntimeAssetActor>(Load("Compartida.glb"), {[&](AglTFRuntimeAssetActor& A) {
            A.StaticMeshConfig.MaterialsConfig.ImagesConfig.MaxWidth = Case.MaxWidth;
            A.StaticMeshConfig.MaterialsConfig.ImagesConfig.MaxHeight = Case.MaxHeight;
            A.StaticMeshConfig.MaterialsConfig.bGeneratesMipMaps = Case.bMips;
        }});
        const auto* Material = Cast<UMaterialInstanceDynamic>(Components<UStaticMeshComponent>(Actor).at(0)->GetMaterial(0));
        const auto* Texture = Cast<UTexture2D>(Material->K2_GetTextureParameterValue("baseColorTexture"));
        ASSERT_NE(Texture, nullptr);
        EXPECT_EQ(Texture->GetSizeX(), Case.Side);
        EXPECT_EQ(Texture->GetSizeY(), Case.Side);
        ASSERT_EQ(Texture->GetPlatformData()->Mips.size(), Case.Mips);
        int64_t Bytes = 0;
        for (size_t Level = 0; Level < Case.Mips; ++Level)
        {
            const int32_t Side = std::max(Case.Side >> Level, 1);
            EXPECT_EQ(Texture->GetPlatformData()->Mips[Level].SizeX, Side);
            Bytes += int64_t(Side) * Side * 4;
        }
        EXPECT_EQ(Texture->GetResourceSizeBytes(EResourceSizeMode::EstimatedTotal), Bytes);
    }
}

TEST_F(FglTFRuntimeTest, CollisionIsCookedOnlyWhenTheConfigurationAsks)
{
    for (const bool bComplex : {false, true})
    {
        SCOPED_TRACE(bComplex ? "complex collision built" : "left for later");
        AglTFRuntimeAssetActor* Actor = Spawn<AglTFRuntimeAssetActor>(Load("Caja.glb"), {[&](AglTFRuntimeAssetActor& A) {
            A.StaticMeshConfig.bBuildComplexCollision = bComplex;
            A.StaticMeshConfig.CollisionComplexity = CTF_UseComplexAsSimple;
            A.StaticMeshConfig.bAllowCPUAccess = true;
        }});
        const UStaticMesh* Mesh = Components<UStaticMeshComponent>(Actor).at(0)->GetStaticMesh();
        ASSERT_NE(Mesh, nullptr);
        EXPECT_TRUE(Mesh->bAllowCPUAccess);
        UBodySetup* Body = Mesh->GetBodySetup();
        EXPECT_EQ(Body->CollisionTraceFlag, CTF_UseComplexAsSimple);
        EXPECT_EQ(Body->bNeverNeedsCookedCollisionData, !bComplex);
        EXPECT_EQ(Body->GetCollisionGeometry()->HasTriangles(), bComplex);
    }
    // The settings are the kit's reflected names.
    auto* Actor = NewObject<AglTFRuntimeAssetActorAsync>();
    EXPECT_EQ(GetPropertyValueByName(Actor, "bShowWhileLoading").TryGet<bool>(), false);
    EXPECT_EQ(GetPropertyValueByName(Actor, "bAllowLights").TryGet<bool>(), true);
    EXPECT_FALSE(GetPropertyValueByName(Actor, "StaticMeshConfig").IsEmpty());
}

TEST_F(FglTFRuntimeTest, AsynchronousActorsFillTheirMeshesOverFramesAndLoadTheScenesOnce)
{
    const auto Seam = std::make_shared<FglTFRuntimeTestSeam>();
    Seam->MeshesPerFrame = 1;
    FglTFRuntimeTestSeam::Install(Seam);
    ARecordingModel* Model = Spawn<ARecordingModel>(Load("Compartida.glb"));
    ASSERT_NE(Model, nullptr);
    EXPECT_EQ(Model->Calls, (std::vector<std::string>{"node 0", "mesh 0", "node 1", "mesh 1", "node 2", "mesh 2", "node 3", "mesh 3"}));
    EXPECT_EQ(Count(Model).Components, 4u);

    std::vector<size_t> Filled;
    for (int Frame = 0; Frame < 6; ++Frame)
    {
        Filled.push_back(Count(Model).WithMesh);
        Tick(DefaultFrameStep);
    }
    EXPECT_EQ(Filled, (std::vector<size_t>{0, 1, 2, 3, 4, 4}));
    EXPECT_EQ(std::count(Model->Calls.begin(), Model->Calls.end(), "loaded"), 1);
    EXPECT_FALSE(Model->IsLoading());
    for (UStaticMeshComponent* Component : Components<UStaticMeshComponent>(Model)) EXPECT_TRUE(Component->IsVisible());

    // Held: nothing is built, and the components stay hidden.
    Seam->MeshesPerFrame = 0;
    ARecordingModel* Held = Spawn<ARecordingModel>(Load("Caja.glb"));
    AdvanceTime(1.0);
    EXPECT_EQ(Count(Held).WithMesh, 0u);
    EXPECT_TRUE(Held->IsLoading());
    EXPECT_FALSE(Components<UStaticMeshComponent>(Held).at(0)->IsVisible());
    // At the kit's own pace a small model is built in the next frame.
    Seam->MeshesPerFrame = -1;
    Tick(DefaultFrameStep);
    EXPECT_EQ(Count(Held).WithMesh, 1u);
    EXPECT_EQ(Held->Calls.back(), "loaded");

    // Destroyed while it builds: the build stops and nothing is left behind.
    Seam->MeshesPerFrame = 1;
    ARecordingModel* Gone = Spawn<ARecordingModel>(Load("Compartida.glb"));
    Tick(DefaultFrameStep);
    Gone->Destroy();
    AdvanceTime(0.5);
    CollectGarbage();
}

TEST_F(FglTFRuntimeTest, AnAssetIsBuiltIntoOneActorAndGoesWithIt)
{
    UglTFRuntimeAsset* Asset = Load("Caja.glb");
    AglTFRuntimeAssetActor* First = Spawn<AglTFRuntimeAssetActor>(Asset);
    EXPECT_EQ(Count(First).WithMesh, 1u);
    // Once built the arrays are gone; the nodes stay.
    EXPECT_TRUE(Asset->GetDocument()->Meshes[0].Positions.empty());
    EXPECT_TRUE(Asset->GetDocument()->Images.empty() || !Asset->GetDocument()->Images[0].Picture.IsValid());
    EXPECT_EQ(Asset->GetDocument()->Nodes.size(), 1u);

    AglTFRuntimeAssetActor* Second = Spawn<AglTFRuntimeAssetActor>(Asset);
    EXPECT_EQ(Count(Second).Components, 0u);

    const TWeakObjectPtr<UglTFRuntimeAsset> Weak(Asset);
    const TWeakObjectPtr<UStaticMesh> Mesh(Components<UStaticMeshComponent>(First).at(0)->GetStaticMesh());
    Second->Destroy();
    EXPECT_TRUE(Weak.IsValid());
    First->Destroy();
    CollectGarbage();
    EXPECT_FALSE(Weak.IsValid());
    EXPECT_FALSE(Mesh.IsValid());

    // Nothing to show, or nothing at all: refused.
    auto* Empty = NewObject<UglTFRuntimeAsset>();
    EXPECT_FALSE(Empty->SetDocument(nullptr));
    EXPECT_FALSE(Empty->SetDocument(std::make_shared<FGltfDocument>()));
    EXPECT_EQ(Empty->GetDocument(), nullptr);
    EXPECT_EQ(UglTFRuntimeFunctionLibrary::glTFLoadAssetFromFilename(Fixtures + "Falta.glb", false), nullptr);
    // A path relative to the content folder.
    std::filesystem::create_directories(FPaths::ProjectContentDir() + "/Modelos");
    std::filesystem::copy_file(Fixtures + "Caja.glb", FPaths::ProjectContentDir() + "/Modelos/Caja.glb");
    EXPECT_NE(UglTFRuntimeFunctionLibrary::glTFLoadAssetFromFilename("Modelos/Caja.glb", true), nullptr);
}

TEST_F(FglTFRuntimeTest, ParsesRunInTheBackgroundOrWaitInTheSeam)
{
    std::shared_ptr<FglTFRuntimeParseTask> Good = glTFRuntimeParseFileAsync(Fixtures + "Caja.glb");
    std::shared_ptr<FglTFRuntimeParseTask> Bad = glTFRuntimeParseFileAsync(Fixtures + "Falta.glb");
    Good->Wait();
    Bad->Wait();
    ASSERT_TRUE(Good->IsFinished());
    ASSERT_NE(Good->GetResult(), nullptr);
    EXPECT_EQ(Good->GetResult()->Meshes.size(), 1u);
    EXPECT_EQ(Bad->GetResult(), nullptr);
    EXPECT_FALSE(Bad->GetError().empty());

    const auto Seam = std::make_shared<FglTFRuntimeTestSeam>();
    FglTFRuntimeTestSeam::Install(Seam);
    std::shared_ptr<FglTFRuntimeParseTask> Scripted = glTFRuntimeParseFileAsync(Fixtures + "Caja.glb");
    std::shared_ptr<FglTFRuntimeParseTask> Real = glTFRuntimeParseFileAsync(Fixtures + "Compartida.glb");
    FlushAsyncTasks();
    ASSERT_EQ(Seam->GetHeld().size(), 2u);
    EXPECT_FALSE(Scripted->IsFinished());
    Seam->Finish(Scripted, nullptr, "scripted");
    EXPECT_TRUE(Scripted->IsFinished());
    EXPECT_EQ(Scripted->GetError(), "scripted");
    // Finished once: a second result changes nothing.
    Scripted->Finish(std::make_shared<FGltfDocument>(), "");
    EXPECT_EQ(Scripted->GetResult(), nullptr);
    Seam->Release(Real);
    EXPECT_TRUE(Seam->GetHeld().empty());
    Real->Wait();
    EXPECT_NE(Real->GetResult(), nullptr);

    // A parse still running when the engine shuts down ends cleanly on its own.
    Seam->Release(glTFRuntimeParseFileAsync(Fixtures + "Compartida.glb"));
}
