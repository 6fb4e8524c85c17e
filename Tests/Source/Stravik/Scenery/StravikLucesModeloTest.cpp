// Recording a loaded model's lights: its glowing dynamic materials, once
// each, with the emissive values they came with.

#include "Scenery/StravikLucesModelo.h"

#include "Scenery/StravikEscenografiaEstado.h"

#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"
#include "GltfRuntime/glTFRuntimeAssetActor.h"
#include "GltfRuntime/glTFRuntimeFunctionLibrary.h"
#include "Harness/EngineTest.h"
#include "Render/Materials/Material.h"

#include <gtest/gtest.h>

namespace
{
    class StravikLucesModelo : public FEngineTest
    {
    protected:
        // An actor with one mesh component whose slots show the materials.
        AActor* ActorCon(const std::vector<UMaterialInterface*>& Materiales)
        {
            // The mesh is the root component and gets its materials before it is registered. A
            // material listed twice fills two slots with the same object.
            AActor* Actor = GetWorld()->SpawnActor<AActor>();
            auto* Malla = NewObject<UStaticMeshComponent>(Actor, nullptr, "Malla");
            Actor->SetRootComponent(Malla);
            for (size_t I = 0; I < Materiales.size(); ++I) Malla->SetMaterial(static_cast<int32_t>(I), Materiales[I]);
            Malla->RegisterComponent();
            return Actor;
        }
    };
}

TEST_F(StravikLucesModelo, AModelsGlowingMaterialIsRecordedOnceWithItsOwnValues)
{
    UglTFRuntimeAsset* Asset = UglTFRuntimeFunctionLibrary::glTFLoadAssetFromFilename(std::string(STRAVIK_FIXTURES) + "/Gltf/Emisivo.glb", false);
    // Spawning is deferred because the actor builds its meshes from Asset when it begins play; set
    // after FinishSpawning, the asset would come too late.
    auto* Letrero = GetWorld()->SpawnActorDeferred<AglTFRuntimeAssetActor>(nullptr, FTransform::Identity);
    Letrero->Asset = Asset;
    Letrero->FinishSpawning(FTransform::Identity);
    FSTRVModelo Modelo;
    Modelo.Actor = Letrero;
    CrearLucesModelo(Modelo);
    ASSERT_EQ(Modelo.Luces.size(), 1u) << "two slots, one material";
    const FSTRVLuzModelo& Luz = Modelo.Luces[0];
    EXPECT_TRUE(Luz.Material.IsValid());
    ASSERT_EQ(Luz.Escalares.size(), 1u);
    EXPECT_EQ(Luz.Escalares[0], std::make_pair(FName("emissiveStrength"), 4.0f));
    ASSERT_EQ(Luz.Vectores.size(), 1u);
    EXPECT_EQ(Luz.Vectores[0], std::make_pair(FName("emissiveFactor"), FLinearColor(1, 0.5f, 0, 1)));

    // Built again, the lights are recorded anew; with the actor gone there are none.
    Modelo.Luces.emplace_back();
    // The empty entry added above must be gone: recording starts from a cleared list, so the count
    // is 1 again and not 3.
    CrearLucesModelo(Modelo);
    EXPECT_EQ(Modelo.Luces.size(), 1u);
    Letrero->Destroy();
    // The record still exists but its actor does not, and the earlier lights must not stay behind.
    CrearLucesModelo(Modelo);
    EXPECT_TRUE(Modelo.Luces.empty());
}

TEST_F(StravikLucesModelo, OnlyDynamicMaterialsWithAColourfulEmissiveParameterCount)
{
    // Four of the five parameters have "emissive" in their name, at the start or in the middle and
    // in mixed case; "Tinte" does not. The emissive colours are black by default, so an instance
    // glows only through the colour it is given.
    auto* Base = NewObject<UMaterial>(nullptr, nullptr, "M_Prueba_Luces");
    Base->AddVectorParameter("EmissiveColor", FLinearColor(0, 0, 0, 1));
    Base->AddVectorParameter("colorEMISSIVEbrillo", FLinearColor(0, 0, 0, 1));
    Base->AddVectorParameter("Tinte", FLinearColor(1, 1, 1, 1));
    Base->AddScalarParameter("emissive_fuerza", 2.0f);
    Base->AddScalarParameter("FuerzaEMISSIVE", 3.0f);
    // Sets just EmissiveColor; the other parameters keep the values inherited from Base.
    const auto Con = [&](const FLinearColor& Color) {
        UMaterialInstanceDynamic* Material = UMaterialInstanceDynamic::Create(Base, nullptr);
        Material->SetVectorParameterValue("EmissiveColor", Color);
        return Material;
    };
    struct FCase
    {
        const char* Name;
        std::vector<UMaterialInterface*> Materiales;
        size_t Luces;
    };
    UMaterialInstanceDynamic* Roja = Con(FLinearColor(2, 1, 0, 1));
    // Materials are told apart by object, so Roja in two slots is one light. One channel is enough
    // to glow, as in (0, 0, 1), but 0.0003 in all three still counts as black. Base glows in no
    // case here and is not a dynamic instance, so it gives nothing.
    const FCase Cases[] = {
        {"a colour (2, 1, 0)", {Roja}, 1},
        {"the same material in two slots", {Roja, Roja}, 1},
        {"two materials", {Roja, Con(FLinearColor(0, 0, 1, 1))}, 2},
        {"black emissive colours", {Con(FLinearColor(0, 0, 0, 1))}, 0},
        {"almost black", {Con(FLinearColor(0.0003f, 0.0003f, 0.0003f, 1))}, 0},
        {"the base material itself", {Base}, 0},
    };
    for (const FCase& Case : Cases)
    {
        FSTRVModelo Modelo;
        Modelo.Actor = ActorCon(Case.Materiales);
        CrearLucesModelo(Modelo);
        EXPECT_EQ(Modelo.Luces.size(), Case.Luces) << Case.Name;
    }
    // Names match in any case and anywhere; others are left out.
    FSTRVModelo Modelo;
    Modelo.Actor = ActorCon({Roja});
    CrearLucesModelo(Modelo);
    ASSERT_EQ(Modelo.Luces.size(), 1u);
    // One glowing colour is enough for the material to count, and then its black emissive colour
    // is recorded too. "Tinte" is missing although it is white.
    EXPECT_EQ(Modelo.Luces[0].Vectores.size(), 2u);
    EXPECT_EQ(Modelo.Luces[0].Vectores[0], std::make_pair(FName("EmissiveColor"), FLinearColor(2, 1, 0, 1)));
    // Roja never set these strengths: 2 and 3 are read through the instance from Base.
    EXPECT_EQ(Modelo.Luces[0].Escalares, (std::vector<std::pair<FName, float>>{{"emissive_fuerza", 2.0f}, {"FuerzaEMISSIVE", 3.0f}}));
}
