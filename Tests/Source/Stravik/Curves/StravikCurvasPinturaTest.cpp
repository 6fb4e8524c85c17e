// A curved screen as the audience and a camera above see it, drawn headless:
// a 4 m screen bent into a quarter circle about its middle, showing a
// picture of four equal coloured stripes. From the front every stripe keeps
// its quarter of the bent surface's length; from above the ends come
// towards the audience, where the arc puts them.

#include "Curves/StravikCurvas.h"

#include "Engine/Actor.h"
#include "Engine/CameraTypes.h"
#include "Engine/Pawn.h"
#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"
#include "Math/MathUtility.h"
#include "Render/ImageWriter.h"
#include "Render/Materials/Material.h"
#include "Render/Scene/GameViewRenderer.h"
#include "Render/Scene/SceneCaptureComponent2D.h"
#include "Render/Textures/Texture.h"
#include "Render/Textures/TextureRenderTarget2D.h"
#include "Render/Textures/TextureResource.h"
#include "RenderTesting/RenderingTest.h"
#include "ScreenTesting/ScreenTesting.h"
#include "Shapes/StravikPantallas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace
{
    const FColor Rojo(255, 0, 0), Verde(0, 255, 0), Azul(0, 0, 255), Amarillo(255, 255, 0);
    const FColor Franjas[4] = {Rojo, Verde, Azul, Amarillo};

    // Four vertical stripes, left to right.
    UTexture2D* CuatroFranjas()
    {
        UTexture2D* Textura = UTexture2D::CreateTransient(4, 1, PF_B8G8R8A8, "Franjas");
        Textura->Filter = TF_Nearest;
        Textura->AddressX = Textura->AddressY = TA_Clamp;
        std::memcpy(Textura->GetPlatformData()->Mips[0].BulkData.Lock(LOCK_READ_WRITE), Franjas, sizeof(Franjas));
        Textura->GetPlatformData()->Mips[0].BulkData.Unlock();
        Textura->UpdateResource();
        return Textura;
    }

    bool EsFranja(const FColor& C)
    {
        for (const FColor& F : Franjas)
        {
            if (ColorsNear(C, F)) return true;
        }
        return false;
    }

    class StravikCurvasPintura : public FRenderingTest
    {
    protected:
        void TearDown() override
        {
            BorrarCurvas();
            FRenderingTest::TearDown();
        }

        // The bent screen's point at surface length S from its +X end, Alto cm above its middle:
        // a quarter circle about the anchored middle, bending towards the eye (-Y).
        FVector PuntoCurvado(double S, double Alto) const
        {
            const double Phi = (S - Largo / 2.0) / Radio;
            return Centro + FVector(-Radio * std::sin(Phi), -Radio * (1.0 - std::cos(Phi)), Alto);
        }

        static FColor Visto(const FPicture& Imagen, const FMinimalViewInfo& Vista, const FVector& Punto)
        {
            FVector2D En;
            EXPECT_TRUE(Vista.ProjectWorldToScreen(Punto, {Imagen.Width, Imagen.Height}, En));
            return Imagen.At(static_cast<int32_t>(En.X), static_cast<int32_t>(En.Y));
        }

        // 800 x 200 px at 5 mm: 4 m by 1 m.
        static constexpr double Largo = 400.0;
        static constexpr double Alto = 100.0;
        const double Radio = Largo / (UE_PI / 2.0);
        FVector Centro;
    };
}

TEST_F(StravikCurvasPintura, TheBentPictureStaysEvenlySpreadAndItsEndsComeTowardsTheAudience)
{
    // The audience stands on the world origin's side of the screen: its eye 2.5 m before the origin, the screen 2.5 m after.
    SetViewSize({640, 360});
    HideContentRoom();
    GetPawn()->SetActorLocation(FVector(0, -250, GetPawn()->GetActorLocation().Z));
    UITick();
    FMinimalViewInfo Vista;
    ASSERT_TRUE(FGameViewRenderer::GetPlayerView(GetWorld(), Vista));
    Centro = Vista.Location + FVector(0, 500, 0);
    ASSERT_GT(Centro.Y, 0.0);
    const std::vector<AActor*> P =
        SpawnScreens(GetWorld(), {{.Name = "Curva", .Width = 800, .Height = 200, .Screen = "LED", .Location = Centro}}, R"({"LED": 5})");
    ASSERT_EQ(P.size(), 1u);
    Cast<UMaterialInstanceDynamic>(ComponenteMallaPantalla(P[0])->GetMaterial(0))->SetTextureParameterValue("Textura", CuatroFranjas());
    FSTRVCurvaSlice Curva;
    Curva.Modo = ESTRVModoCurva::Curvada;
    Curva.AnguloTotal = 90.0f;
    FijarCurvaSlice("Curva", Curva);

    // A camera 5 m above the screen's top, 2 m behind it, looking down with the audience at the bottom of its picture.
    const FVector Arriba = Centro + FVector(0, 200, Alto / 2.0 + 500.0);
    const FRotator Abajo(-90, 90, 0);
    AActor* Soporte = GetWorld()->SpawnActor<AActor>();
    auto* Captura = NewObject<USceneCaptureComponent2D>(Soporte, USceneCaptureComponent2D::StaticClass(), "Arriba");
    Soporte->SetRootComponent(Captura);
    Captura->RegisterComponent();
    Soporte->SetActorLocationAndRotation(Arriba, Abajo);
    auto* Destino = NewObject<UTextureRenderTarget2D>(Soporte);
    Destino->RenderTargetFormat = RTF_RGBA8_SRGB;
    Destino->InitAutoFormat(256, 256);
    Captura->TextureTarget = Destino;
    Captura->FOVAngle = 90.0f;
    UITick();
    UITick();

    const FPicture Frente = ReadPicture(false);
    EXPECT_TRUE(SavePNG(PicturePath("StravikCurvas"), false));
    FPicture Planta{256, 256, {}};
    ASSERT_TRUE(Destino->GameThread_GetRenderTargetResource()->ReadPixels(Planta.Pixels));
    EXPECT_TRUE(FImageWriter::SavePNG(PicturePath("StravikCurvasPlanta"), Planta.Width, Planta.Height, Planta.Pixels, true));

    // From the front: stripe i covers the i-th quarter of the surface's length, its middle and 8% in from either edge.
    for (int32_t I = 0; I < 4; ++I)
    {
        for (const double F : {0.08, 0.5, 0.92})
        {
            const FColor Color = Visto(Frente, Vista, PuntoCurvado((I + F) * Largo / 4.0, 0.0));
            EXPECT_TRUE(ColorsNear(Color, Franjas[I])) << "stripe " << I << " at " << F << ": " << Color.ToString();
        }
    }

    // From above: the ends where the arc puts them, towards the audience, and nothing where a flat screen's ends would be.
    FMinimalViewInfo Camara;
    Camara.Location = Arriba;
    Camara.Rotation = Abajo;
    Camara.FOV = 90.0f;
    Camara.AspectRatio = 1.0f;
    struct FCaso
    {
        const char* Caso;
        double S;
        FColor Color;
    };
    for (const FCaso& Caso : {FCaso{"the +X end", 10.0, Rojo}, FCaso{"left of the middle", Largo / 2.0 - 20.0, Verde},
                              FCaso{"right of the middle", Largo / 2.0 + 20.0, Azul}, FCaso{"the -X end", Largo - 10.0, Amarillo}})
    {
        const FColor Color = Visto(Planta, Camara, PuntoCurvado(Caso.S, 0.0));
        EXPECT_TRUE(ColorsNear(Color, Caso.Color)) << Caso.Caso << ": " << Color.ToString();
    }
    EXPECT_LT(PuntoCurvado(10.0, 0.0).Y, Centro.Y - 60.0);
    for (const double Lado : {-1.0, 1.0})
    {
        const FColor Color = Visto(Planta, Camara, Centro + FVector(Lado * Largo / 2.0, 0.0, Alto / 2.0));
        EXPECT_FALSE(EsFranja(Color)) << "a flat end at " << Lado << ": " << Color.ToString();
    }
}
