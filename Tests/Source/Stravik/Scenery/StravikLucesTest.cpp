// The scenery's lights as the user sets them: the ambient light that follows
// the sky's hour, and a model's glowing materials scaled by the brightness
// and tinted by the light colour.

#include "Scenery/StravikLuces.h"

#include "EscenografiaDePrueba.h"
#include "Scenery/StravikCielo.h"
#include "Scenery/StravikLucesModelo.h"

#include "Core/ConsoleManager.h"
#include "Core/Logging.h"
#include "Core/OutputDevice.h"
#include "Engine/LightActors.h"
#include "Engine/LightComponent.h"
#include "Engine/StaticMeshComponent.h"
#include "GltfRuntime/glTFRuntimeAssetActor.h"
#include "GltfRuntime/glTFRuntimeFunctionLibrary.h"
#include "Render/Materials/Material.h"
#include "Render/Textures/TextureCube.h"

#include <gtest/gtest.h>

namespace
{
    class StravikLuces : public FEscenografiaTest
    {
    protected:
        // The ambient light's component, or null while there is no light actor. It is looked up
        // anew at each call, because the light can be taken away and made again within a test.
        USkyLightComponent* Ambiente() const
        {
            auto* Actor = Cast<ASkyLight>(Mundo().LuzCieloActor.Get());
            return Actor ? Actor->GetLightComponent() : nullptr;
        }

        // An actor with one mesh component that shows the material.
        AActor* ActorCon(UMaterialInterface* Material)
        {
            AActor* Actor = GetWorld()->SpawnActor<AActor>();
            auto* Malla = NewObject<UStaticMeshComponent>(Actor, nullptr, "Malla");
            Actor->SetRootComponent(Malla);
            Malla->SetMaterial(0, Material);
            Malla->RegisterComponent();
            return Actor;
        }
    };
}

TEST_F(StravikLuces, TheAmbientLightFollowsTheSkysHourWhileAModelIsLoaded)
{
    AjustesEscenografia().HoraActual = 12.0f;
    AdvanceTime(0.1);
    EXPECT_FALSE(Mundo().LuzCieloActor.IsValid()) << "no model, no light";

    CargarModelo();
    Tick(DefaultFrameStep);
    USkyLightComponent* Luz = Ambiente();
    ASSERT_NE(Luz, nullptr);
    EXPECT_EQ(Luz->SourceType, SLS_SpecifiedCubemap);
    EXPECT_EQ(Luz->Cubemap.Get(), LoadObject<UTextureCube>(nullptr, RutaCuboAmbiente));
    // Needed beside the line above, which would also hold if both the light's cube map and the
    // loaded one were null.
    EXPECT_NE(Luz->Cubemap.Get(), nullptr);
    EXPECT_FALSE(Luz->bLowerHemisphereIsBlack);
    EXPECT_FALSE(Luz->CastShadows);
    // The cube map is captured once, when the light is made.
    EXPECT_EQ(Luz->GetRecaptureCount(), 1);

    struct FCase
    {
        const char* Name;
        float Hora;
        const char* Comando;
        float Intensidad;
        FLinearColor Color;
    };
    // The colour is the mean of zenith and horizon, set as sRGB bytes.
    const FCase Cases[] = {
        {"noon", 12.0f, nullptr, 0.03f, {0.37f, 0.515f, 0.82f, 1}},
        {"midnight", 0.0f, nullptr, 0.0045f, {0.0095f, 0.0135f, 0.0325f, 1}},
        {"beyond the panel's limit", 12.0f, "strv.Escenografia.Luz 5", 5.0f, {0.37f, 0.515f, 0.82f, 1}},
        {"half at 22:00", 22.0f, "strv.Escenografia.Luz 0.5", 0.5f * MuestrearCielo(22.0f).Ambiente,
         (MuestrearCielo(22.0f).Cenit + MuestrearCielo(22.0f).Horizonte) * 0.5f},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        AjustesEscenografia().HoraActual = Case.Hora;
        if (Case.Comando)
        {
            FStringOutputDevice Salida;
            ASSERT_TRUE(IConsoleManager::Get().ProcessUserConsoleInput(Case.Comando, Salida, GetWorld()));
        }
        Tick(DefaultFrameStep);
        // The light is updated in place; a new one for each change of hour would fail here.
        ASSERT_EQ(Ambiente(), Luz) << "the same light, changed";
        EXPECT_NEAR(Luz->Intensity, Case.Intensidad, 1e-6f);
        // Colours stored as sRGB bytes lose a little in rounding, less in the dark, where the
        // steps are finer in linear values. So a dark blue channel, such as midnight's 0.0325,
        // gets the tighter tolerance.
        EXPECT_TRUE(MismoColor(Luz->GetLightColor(), Case.Color.CopyWithNewOpacity(1.0f), Case.Color.B < 0.1f ? 0.0015f : 0.005f));
    }

    // Unchanged, it is left alone; strength 0 or the model gone take it away.
    Luz->SetIntensity(123.0f);
    // No hour or strength gives 123 here, so it survives the tick only if the light is not written
    // again.
    Tick(DefaultFrameStep);
    EXPECT_EQ(Luz->Intensity, 123.0f);
    AjustesEscenografia().LuzAmbiente = 0.0f;
    Tick(DefaultFrameStep);
    EXPECT_FALSE(Mundo().LuzCieloActor.IsValid());
    // With the strength back a new light is made, so Luz, which points at the old one, is no
    // longer used.
    AjustesEscenografia().LuzAmbiente = 0.03f;
    Tick(DefaultFrameStep);
    ASSERT_TRUE(Mundo().LuzCieloActor.IsValid());
    // The record stays in the list, still marked as loaded; the light goes because the model's
    // actor is gone.
    ModelosEscenografia().back().Actor->Destroy();
    Tick(DefaultFrameStep);
    EXPECT_FALSE(Mundo().LuzCieloActor.IsValid());
}

TEST_F(StravikLuces, WithoutItsCubeMapTheAmbientLightKeepsTheDefaultSourceAndSaysSoOnce)
{
    QuitarContenido("/Game/Kestrune/Escenografia/T_STRV_CieloAmbiente");
    std::vector<std::string> Avisos;
    // The sink keeps only warnings that mention the cube map and holds a reference to the local
    // Avisos.
    const int Sumidero = Log::AddSink([&](const FLogCategory&, ELogVerbosity Nivel, const std::string& Linea) {
        if (Nivel == ELogVerbosity::Warning && Linea.find("cube map") != std::string::npos) Avisos.push_back(Linea);
    });
    AjustesEscenografia().HoraActual = 12.0f;
    CargarModelo();
    Tick(DefaultFrameStep);
    // Taken away and brought back: a second light, and still one warning.
    AjustesEscenografia().LuzAmbiente = 0.0f;
    Tick(DefaultFrameStep);
    AjustesEscenografia().LuzAmbiente = 0.03f;
    Tick(DefaultFrameStep);
    // Removed before the first ASSERT, which would leave the test early and let the sink outlive
    // Avisos.
    Log::RemoveSink(Sumidero);
    USkyLightComponent* Luz = Ambiente();
    ASSERT_NE(Luz, nullptr);
    // The missing cube map costs only the source: intensity and colour are still set for noon.
    EXPECT_EQ(Luz->SourceType, SLS_CapturedScene);
    EXPECT_EQ(Luz->Cubemap.Get(), nullptr);
    EXPECT_NEAR(Luz->Intensity, 0.03f, 1e-6f);
    EXPECT_TRUE(MismoColor(Luz->GetLightColor(), FLinearColor(0.37f, 0.515f, 0.82f, 1), 0.005f));
    EXPECT_EQ(Avisos.size(), 1u);
}

TEST_F(StravikLuces, AModelsGlowIsScaledAndTintedFromWhatItCameWith)
{
    // Two makes of material: Base has a strength beside its colour, SoloColor has a colour alone.
    // Brightness goes into the strength where there is one, else into the colour.
    auto* Base = NewObject<UMaterial>(nullptr, nullptr, "M_Prueba_Brillo");
    Base->AddVectorParameter("EmissiveColor", FLinearColor(0, 0, 0, 1));
    Base->AddScalarParameter("EmissiveFuerza", 1.0f);
    auto* SoloColor = NewObject<UMaterial>(nullptr, nullptr, "M_Prueba_SoloColor");
    SoloColor->AddVectorParameter("emissiveTinte", FLinearColor(0, 0, 0, 1));

    UMaterialInstanceDynamic* Rojo = UMaterialInstanceDynamic::Create(SoloColor, nullptr);
    Rojo->SetVectorParameterValue("emissiveTinte", FLinearColor(2, 1, 0, 1));
    UMaterialInstanceDynamic* Gris = UMaterialInstanceDynamic::Create(Base, nullptr);
    Gris->SetVectorParameterValue("EmissiveColor", FLinearColor(0.5f, 0.5f, 0.5f, 1));
    Gris->SetScalarParameterValue("EmissiveFuerza", 4.0f);

    // Emisivo.glb through the kit: strength 4, colour (1, 0.5, 0).
    UglTFRuntimeAsset* Asset = UglTFRuntimeFunctionLibrary::glTFLoadAssetFromFilename(std::string(STRAVIK_FIXTURES) + "/Gltf/Emisivo.glb", false);
    auto* Letrero = GetWorld()->SpawnActorDeferred<AglTFRuntimeAssetActor>(nullptr, FTransform::Identity);
    Letrero->Asset = Asset;
    Letrero->FinishSpawning(FTransform::Identity);

    // Escalar stays null for a material without a strength parameter.
    struct FModelo
    {
        FSTRVModelo Registro;
        UMaterialInstanceDynamic* Material = nullptr;
        const char* Escalar = nullptr;
        const char* Vector = nullptr;
    };
    std::vector<FModelo> Modelos(3);
    Modelos[0].Registro.Actor = ActorCon(Rojo);
    Modelos[0].Vector = "emissiveTinte";
    Modelos[1].Registro.Actor = ActorCon(Gris);
    Modelos[1].Escalar = "EmissiveFuerza";
    Modelos[1].Vector = "EmissiveColor";
    Modelos[2].Registro.Actor = Letrero;
    Modelos[2].Escalar = "emissiveStrength";
    Modelos[2].Vector = "emissiveFactor";
    for (FModelo& Modelo : Modelos)
    {
        CrearLucesModelo(Modelo.Registro);
        ASSERT_EQ(Modelo.Registro.Luces.size(), 1u);
        Modelo.Material = Modelo.Registro.Luces[0].Material.Get();
        // No case uses -1 as brightness, so the first call sees a change and writes.
        Modelo.Registro.UltimoBrillo = -1.0f;
    }

    struct FCase
    {
        const char* Name;
        float Brillo;
        FLinearColor Tinte;
        // Per model: the scalar (when it has one) and the colour.
        float Escalar[3];
        FLinearColor Color[3];
    };
    const FLinearColor Blanco(1, 1, 1, 1);
    // Worked for brightness 3 and tint (1, 0.5, 1): the red (2, 1, 0) has no strength and becomes
    // (6, 1.5, 0); the grey keeps its brightness in the strength, 4 x 3 = 12, and its colour is
    // only tinted to (0.5, 0.25, 0.5); the sign likewise gives 12 and (1, 0.25, 0).
    const FCase Cases[] = {
        {"brightness into the colour without a strength", 3.0f, {1, 0.5f, 1, 1}, {0, 12, 12}, {{6, 1.5f, 0, 1}, {0.5f, 0.25f, 0.5f, 1}, {1, 0.25f, 0, 1}}},
        {"brightness into the strength", 2.0f, {1, 0.5f, 1, 1}, {0, 8, 8}, {{4, 1, 0, 1}, {0.5f, 0.25f, 0.5f, 1}, {1, 0.25f, 0, 1}}},
        {"off", 0.0f, Blanco, {0, 0, 0}, {{0, 0, 0, 1}, {0.5f, 0.5f, 0.5f, 1}, {1, 0.5f, 0, 1}}},
        {"as loaded", 1.0f, Blanco, {0, 4, 4}, {{2, 1, 0, 1}, {0.5f, 0.5f, 0.5f, 1}, {1, 0.5f, 0, 1}}},
    };
    // The order matters: "as loaded" comes after "off". Scaling the current values could not bring
    // anything back from 0, so the result has to be worked out from the recorded ones.
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        AjustesEscenografia().BrilloLuces = Case.Brillo;
        AjustesEscenografia().ColorLuces = Case.Tinte;
        for (size_t I = 0; I < Modelos.size(); ++I)
        {
            FModelo& Modelo = Modelos[I];
            AplicarLucesModelo(Modelo.Registro);
            // The first model has no strength; the 0 in its column is just a filler.
            if (Modelo.Escalar)
            {
                EXPECT_FLOAT_EQ(Modelo.Material->K2_GetScalarParameterValue(Modelo.Escalar), Case.Escalar[I]) << I;
            }
            EXPECT_TRUE(MismoColor(Modelo.Material->K2_GetVectorParameterValue(Modelo.Vector), Case.Color[I], 1e-6f)) << I;
            EXPECT_EQ(Modelo.Registro.UltimoBrillo, Case.Brillo);
        }
    }

    // Nothing changed, nothing written; a material that is gone is passed over.
    Rojo->SetVectorParameterValue("emissiveTinte", FLinearColor(9, 9, 9, 9));
    // Brightness and tint are those of the last call, so the 9s written from outside are left
    // alone.
    AplicarLucesModelo(Modelos[0].Registro);
    EXPECT_EQ(Rojo->K2_GetVectorParameterValue("emissiveTinte"), FLinearColor(9, 9, 9, 9));
    // Marked and collected, the material is gone while its light entry remains in the record.
    Rojo->MarkAsGarbage();
    CollectGarbage();
    AjustesEscenografia().BrilloLuces = 5.0f;
    // The brightness is now a new one, so the call does not stop at "nothing changed" and has to
    // get past the dead entry. It still notes 5 as applied.
    AplicarLucesModelo(Modelos[0].Registro);
    EXPECT_EQ(Modelos[0].Registro.UltimoBrillo, 5.0f);
}

TEST_F(StravikLuces, ModelLightsAreThereWhenSomeRecordHoldsOne)
{
    EXPECT_FALSE(HayLucesModelo());
    ModelosEscenografia().emplace_back();
    EXPECT_FALSE(HayLucesModelo());
    // The first record has no lights, so the search must go on to the second. An entry without a
    // material is enough.
    ModelosEscenografia().emplace_back().Luces.emplace_back();
    EXPECT_TRUE(HayLucesModelo());
}
