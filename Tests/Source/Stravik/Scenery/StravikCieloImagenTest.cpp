// The sky as the user sees it around a loaded model: the keyframe's
// gradient from the horizon up at noon and at 22:00, and nothing of it
// without a model.

#include "RenderTesting/RenderingTest.h"

#include "Scenery/StravikCielo.h"
#include "Scenery/StravikEscenografiaEstado.h"

#include "Engine/CameraComponent.h"
#include "Engine/PlayerController.h"
#include "Engine/World.h"
#include "Math/Matrix.h"
#include "Render/Renderer/SkyGradient.h"
#include "Render/Scene/GameViewRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
    constexpr FIntPoint Vista{160, 120};

    class StravikCieloEnImagen : public FRenderingTest
    {
    protected:
        void SetUp() override
        {
            FRenderingTest::SetUp();
            ReiniciarEscenografia();
            HideContentRoom();
            SetViewSize(Vista);
            // Level, towards -Y: away from the noon sun and beside the night's moon.
            auto* Camara = GetWorld()->SpawnActor<ACameraActor>();
            Camara->SetActorLocationAndRotation(FVector(0, 0, 170), FRotator(0, -90, 0));
            GetPlayerController()->SetViewTarget(Camara);
        }

        void TearDown() override
        {
            ReiniciarEscenografia();
            FRenderingTest::TearDown();
        }

        // Where the player's view looks through the centre of a pixel.
        FVector Direccion(int32_t X, int32_t Y) const
        {
            FMinimalViewInfo Vision;
            EXPECT_TRUE(FGameViewRenderer::GetPlayerView(GetWorld(), Vision));
            const FRotationMatrix Ejes(Vision.Rotation);
            const double Tangente = std::tan(Vision.FOV * UE_PI / 360.0);
            const double Derecha = (2.0 * (X + 0.5) / Vista.X - 1.0) * Tangente;
            const double Arriba = (1.0 - 2.0 * (Y + 0.5) / Vista.Y) * Tangente * Vista.Y / Vista.X;
            return Ejes.GetScaledAxis(EAxis::X) + Ejes.GetScaledAxis(EAxis::Y) * Derecha + Ejes.GetScaledAxis(EAxis::Z) * Arriba;
        }
    };
}

TEST_F(StravikCieloEnImagen, TheSkyShowsTheHoursGradientOnlyAroundALoadedModel)
{
    UITick();
    UITick();
    const FPicture Fondo = ReadPicture(false);
    ASSERT_FALSE(Fondo.IsEmpty());

    // A record that counts as a loaded model; nothing of it is drawn.
    FSTRVModelo& Modelo = ModelosEscenografia().emplace_back();
    Modelo.Archivo = "sala.glb";
    Modelo.Estado = ESTRVEstadoModelo::Cargado;
    Modelo.Actor = GetWorld()->SpawnActor<AActor>();

    const FIntPoint Puntos[] = {{80, 2}, {80, 30}, {20, 50}, {140, 58}};
    struct FCase
    {
        const char* Nombre;
        float Hora;
    };
    for (const FCase& Case : {FCase{"Mediodia", 12.0f}, FCase{"Noche", 22.0f}})
    {
        SCOPED_TRACE(Case.Nombre);
        AjustesEscenografia().HoraActual = Case.Hora;
        UITick();
        UITick();
        const FPicture Imagen = ReadPicture(false);
        ASSERT_TRUE(SavePNG(PicturePath(std::string("Cielo") + Case.Nombre), false));
        const FSTRVClaveCielo Clave = MuestrearCielo(Case.Hora);
        const FSkyGradient Cielo{Clave.Cenit, Clave.Horizonte, Clave.Horizonte * 0.12f};
        for (const FIntPoint& P : Puntos)
        {
            const FColor Esperado = Cielo.Evaluate(Direccion(P.X, P.Y)).ToFColor(true);
            EXPECT_TRUE(ColorsNear(Imagen.At(P.X, P.Y), Esperado, 6)) << P.X << ", " << P.Y << ": " << Imagen.At(P.X, P.Y).ToString() << " is not "
                                                                      << Esperado.ToString();
            EXPECT_NE(Imagen.At(P.X, P.Y), Fondo.At(P.X, P.Y)) << "the background without a model";
        }
    }

    // The model gone, the background again.
    Modelo.Actor->Destroy();
    UITick();
    UITick();
    EXPECT_EQ(ReadPicture(false).At(80, 2), Fondo.At(80, 2));
}
