// A loaded scenery model as the user sees it: the textured box of Caja.glb,
// placed at (2, 0, 0) m, turned 90 degrees and doubled, drawn where the
// camera's projection puts it, each face with its own cell of the texture,
// and nothing of it drawn before it is measured and placed.

#include "RenderTesting/RenderingTest.h"

#include "Scenery/StravikCargaModelo.h"

#include "Engine/CameraComponent.h"
#include "Engine/LightComponent.h"
#include "Engine/PlayerController.h"
#include "GltfRuntime/glTFRuntimeTestSeam.h"
#include "Math/Rotator.h"
#include "Math/Vector4.h"
#include "Render/Renderer/MeshBatch.h"
#include "Render/Scene/GameViewRenderer.h"

#include <gtest/gtest.h>

namespace
{
    constexpr FIntPoint Vista{320, 240};

    class StravikModeloEnImagen : public FRenderingTest
    {
    protected:
        void TearDown() override
        {
            FglTFRuntimeTestSeam::Install(nullptr);
            ReiniciarEscenografia();
            FRenderingTest::TearDown();
        }

        // The pixel the player's view puts a world point at.
        FIntPoint Pixel(const FVector& Punto)
        {
            FMinimalViewInfo Vision;
            EXPECT_TRUE(FGameViewRenderer::GetPlayerView(GetWorld(), Vision));
            const FViewMatrices Matrices =
                FViewMatrices::FromCamera(Vision.Location, FRotationMatrix(Vision.Rotation), Vision.FOV, float(Vista.X) / float(Vista.Y));
            const FVector4 Recorte = Matrices.GetViewProjectionMatrix().TransformFVector4(FVector4(Punto.X, Punto.Y, Punto.Z, 1.0));
            return FIntPoint(static_cast<int32_t>((Recorte.X / Recorte.W * 0.5 + 0.5) * Vista.X),
                             static_cast<int32_t>((0.5 - Recorte.Y / Recorte.W * 0.5) * Vista.Y));
        }
    };

    // The colour's strongest channels are those named ("R", "GB", ...), clearly above the others.
    testing::AssertionResult Domina(const FColor& Color, const std::string& Canales)
    {
        const int Valores[3] = {Color.R, Color.G, Color.B};
        int MinimoFuerte = 255, MaximoDebil = 0;
        for (int I = 0; I < 3; ++I)
        {
            const bool bFuerte = Canales.find("RGB"[I]) != std::string::npos;
            if (bFuerte) MinimoFuerte = std::min(MinimoFuerte, Valores[I]);
            else MaximoDebil = std::max(MaximoDebil, Valores[I]);
        }
        if (MinimoFuerte > MaximoDebil + 40) return testing::AssertionSuccess();
        return testing::AssertionFailure() << Color.ToString() << " is not mostly " << Canales;
    }
}

TEST_F(StravikModeloEnImagen, ABoxModelShowsWhereItWasPlacedWithEachFaceItsCell)
{
    const auto Seam = std::make_shared<FglTFRuntimeTestSeam>();
    FglTFRuntimeTestSeam::Install(Seam);
    SetViewSize(Vista);
    // The box will stand on x 100..300, y -100..100, z 0..200: look at it from the front left, above.
    const FVector Ojo(-250, -350, 350);
    auto* Camara = GetWorld()->SpawnActor<ACameraActor>();
    Camara->SetActorLocationAndRotation(Ojo, (FVector(200, 0, 100) - Ojo).Rotation());
    GetPlayerController()->SetViewTarget(Camara);
    // The room has no light of its own: a sun from above the camera's shoulder and a soft sky.
    AActor* Luces = GetWorld()->SpawnActor<AActor>();
    auto* Sol = NewObject<UDirectionalLightComponent>(Luces, nullptr, "Sol");
    Luces->SetRootComponent(Sol);
    auto* Cielo = NewObject<USkyLightComponent>(Luces, nullptr, "Cielo");
    Cielo->SetupAttachment(Sol);
    Sol->RegisterComponent();
    Cielo->RegisterComponent();
    Sol->SetIntensity(3.14159265f);
    Cielo->SetIntensity(0.3f);
    Luces->SetActorRotation(FRotator(-50, 30, 0));
    UITick();
    const FPicture Antes = ReadPicture(false);

    // The scenery's own sun and ambient light off: around the box the room stays as it was.
    AjustesEscenografia().FuerzaSol = 0.0f;
    AjustesEscenografia().LuzAmbiente = 0.0f;
    FSTRVModelo& Modelo = ModelosEscenografia().emplace_back();
    Modelo.Archivo = "Caja.glb";
    Modelo.Ruta = std::string(STRAVIK_FIXTURES) + "/Gltf/Caja.glb";
    Modelo.X = 2.0;
    Modelo.Giro = 90.0f;
    Modelo.Escala = 2.0f;
    UITick();
    ASSERT_EQ(ModelosEscenografia()[0].Estado, ESTRVEstadoModelo::Leyendo);
    Seam->Release(Seam->GetHeld().at(0));
    FlushAsyncTasks();

    // Glued on the faces the turn brings to the camera: the box's glTF -Z (cyan) looks along -X,
    // its glTF +X (red) along -Y, its top (blue) up.
    struct FCara
    {
        const char* Nombre;
        FVector Centro;
        const char* Canales;
    };
    const FCara Caras[] = {{"cyan, facing -X", FVector(100, 0, 100), "GB"}, {"red, facing -Y", FVector(200, -100, 100), "R"}, {"blue, on top", FVector(200, 0, 200), "B"}};

    // Built but not measured yet: nothing of it shows.
    UITick();
    ASSERT_EQ(ModelosEscenografia()[0].Estado, ESTRVEstadoModelo::Creando);
    FPicture Imagen = ReadPicture(false);
    for (const FCara& Cara : Caras)
    {
        const FIntPoint P = Pixel(Cara.Centro);
        EXPECT_EQ(Imagen.At(P.X, P.Y), Antes.At(P.X, P.Y)) << Cara.Nombre;
    }

    UITick();
    ASSERT_EQ(ModelosEscenografia()[0].Estado, ESTRVEstadoModelo::Cargado);
    Imagen = ReadPicture(false);
    ASSERT_TRUE(SavePNG(PicturePath("ModeloCajaColocada"), false));
    for (const FCara& Cara : Caras)
    {
        const FIntPoint P = Pixel(Cara.Centro);
        EXPECT_TRUE(Domina(Imagen.At(P.X, P.Y), Cara.Canales)) << Cara.Nombre << " at " << P.X << ", " << P.Y;
    }
    // Just outside the rectangle its projected corners span, it is the room again: the box is no larger than placed.
    FIntPoint Minimo(Vista.X, Vista.Y), Maximo(0, 0);
    for (int32_t Esquina = 0; Esquina < 8; ++Esquina)
    {
        const FIntPoint P = Pixel(FVector(Esquina & 1 ? 300 : 100, Esquina & 2 ? 100 : -100, Esquina & 4 ? 200 : 0));
        Minimo = FIntPoint(std::min(Minimo.X, P.X), std::min(Minimo.Y, P.Y));
        Maximo = FIntPoint(std::max(Maximo.X, P.X), std::max(Maximo.Y, P.Y));
    }
    const FIntPoint Medio((Minimo.X + Maximo.X) / 2, (Minimo.Y + Maximo.Y) / 2);
    for (const FIntPoint& P : {FIntPoint(Minimo.X - 3, Medio.Y), FIntPoint(Maximo.X + 3, Medio.Y), FIntPoint(Medio.X, Minimo.Y - 3), FIntPoint(Medio.X, Maximo.Y + 3)})
    {
        EXPECT_EQ(Imagen.At(P.X, P.Y), Antes.At(P.X, P.Y)) << P.X << ", " << P.Y;
    }
    EXPECT_NE(Imagen.At(Medio.X, Medio.Y), Antes.At(Medio.X, Medio.Y));
}
