// Pictures of a small venue through every camera: three flat-coloured
// screens in the default room, seen where the poses put them.

#include "Cameras/CamarasDePrueba.h"
#include "Cameras/PantallasDePrueba.h"
#include "Cameras/StravikCamaras.h"

#include "Engine/CameraTypes.h"
#include "Render/Scene/GameViewRenderer.h"
#include "RenderTesting/RenderingTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
    struct FPantalla
    {
        FVector Centro;
        FColor Color;
    };
    // Each screen has one full channel and two empty ones. VerPantallas relies on that to tell
    // which channel is a screen's own, so a mixed colour here would be judged by its first
    // non-zero channel.
    const FPantalla Pantallas[] = {
        {FVector(-600.0, 900.0, 300.0), FColor(255, 0, 0, 255)},
        {FVector(0.0, 950.0, 350.0), FColor(0, 255, 0, 255)},
        {FVector(600.0, 900.0, 300.0), FColor(0, 0, 255, 255)},
    };

    // Each channel may differ by up to 39: (230, 20, 10) still counts as red, while (200, 20, 10)
    // is 55 short and does not.
    bool EsColorDePantalla(const FColor& C)
    {
        for (const FPantalla& P : Pantallas)
        {
            if (std::abs(C.R - P.Color.R) < 40 && std::abs(C.G - P.Color.G) < 40 && std::abs(C.B - P.Color.B) < 40) return true;
        }
        return false;
    }

    class StravikCamarasPintura : public FRenderingTest
    {
    protected:
        void SetUp() override
        {
            // Done before the base class sets the world up, so that views and phases left by an
            // earlier test cannot reach these pictures.
            ReiniciarEstadoCamaras();
            FRenderingTest::SetUp();
            SetViewSize({320, 180});
            std::vector<FPantallaDePrueba> Venue;
            for (const FPantalla& P : Pantallas) Venue.push_back({P.Centro, FVector2D(390.0, 312.0), FLinearColor(P.Color)});
            // Fails the set-up on a missing screen, instead of letting every picture fail later
            // for a reason that is harder to see.
            ASSERT_EQ(ColocarPantallas(GetWorld(), Venue).size(), 3u);
        }
        void TearDown() override
        {
            // The reverse order of SetUp: the world goes first, so nothing that runs while it is
            // torn down can leave its mark on the state just reset.
            FRenderingTest::TearDown();
            ReiniciarEstadoCamaras();
        }

        // The picture of the camera on air (frames enough for the view and the X-ray look to follow).
        FPicture Ver()
        {
            UI().Tick();
            UI().Tick();
            return ReadPicture(false);
        }

        // Where a world point lands in the picture; false outside it or behind the camera.
        bool Proyectar(const FVector& Punto, FIntPoint& Pixel) const
        {
            // Reads the view the player has at this moment, so call it after Ver(), as
            // VerPantallas does; before the ticks it could still describe the previous camera.
            FMinimalViewInfo Vista;
            FVector2D Pantalla;
            if (!FGameViewRenderer::GetPlayerView(GetWorld(), Vista) || !Vista.ProjectWorldToScreen(Punto, GetViewSize(), Pantalla)) return false;
            Pixel = FIntPoint(static_cast<int32_t>(Pantalla.X), static_cast<int32_t>(Pantalla.Y));
            // Keeps two pixels clear of each edge: at 320 by 180, X must lie in 2..317 and Y in
            // 2..177.
            return Pixel.X >= 2 && Pixel.Y >= 2 && Pixel.X < GetViewSize().X - 2 && Pixel.Y < GetViewSize().Y - 2;
        }

        // Every screen whose centre is in view shows its colour there; the floor before them is floor.
        void VerPantallas(const std::string& Nombre, int32_t MinimoVisibles, bool bTraslucido = false)
        {
            SCOPED_TRACE(Nombre);
            const FPicture Foto = Ver();
            ASSERT_FALSE(Foto.IsEmpty());
            SavePNG(PicturePath("Camaras_" + Nombre), false);
            int32_t Visibles = 0;
            for (const FPantalla& P : Pantallas)
            {
                FIntPoint Pixel;
                // A screen out of view is skipped and not failed; the count of visible ones at the
                // end keeps a picture with no screens from passing.
                if (!Proyectar(P.Centro, Pixel)) continue;
                ++Visibles;
                const FColor Visto = Foto.At(Pixel.X, Pixel.Y);
                if (bTraslucido)
                {
                    // Through the X-ray box the screen's own channel still leads.
                    const int32_t Propio = P.Color.R ? Visto.R : P.Color.G ? Visto.G : Visto.B;
                    const int32_t Otros = P.Color.R ? std::max(Visto.G, Visto.B) : P.Color.G ? std::max(Visto.R, Visto.B) : std::max(Visto.R, Visto.G);
                    // For the red screen, (200, 90, 80) passes: red is above 150 and leads the
                    // larger of the others by 110. (200, 150, 80) fails, as the lead is only 50.
                    EXPECT_GT(Propio, 150) << P.Centro.ToString() << " at " << Pixel.X << "," << Pixel.Y;
                    EXPECT_GT(Propio - Otros, 60) << P.Centro.ToString() << " is " << Visto.ToString();
                }
                else
                {
                    // An exact match can be asked for because the screens are unlit: neither light
                    // nor viewing angle shades their colour.
                    EXPECT_TRUE(EsColorDePantalla(Visto) && Visto.R == P.Color.R && Visto.G == P.Color.G && Visto.B == P.Color.B)
                        << P.Centro.ToString() << " at " << Pixel.X << "," << Pixel.Y << " is " << Visto.ToString();
                }
                FIntPoint Piso;
                // A floor point with the same X as the screen but at depth 500, nearer the room's
                // centre. It is left out in X-ray pictures and whenever it falls outside the
                // picture.
                if (!bTraslucido && Proyectar(FVector(P.Centro.X, 500.0, 0.0), Piso))
                {
                    const FColor Suelo = Foto.At(Piso.X, Piso.Y);
                    EXPECT_FALSE(EsColorDePantalla(Suelo)) << "floor before " << P.Centro.ToString() << " is " << Suelo.ToString();
                    // Red and blue close together mean a neutral floor, without a strong tint from
                    // the red or blue screen.
                    EXPECT_LT(std::abs(Suelo.R - Suelo.B), 40) << Suelo.ToString();
                    EXPECT_GT(Suelo.R + Suelo.G + Suelo.B, 30) << "lit, not black";
                }
            }
            EXPECT_GE(Visibles, MinimoVisibles);
        }
    };
}

TEST_F(StravikCamarasPintura, FixedCamerasFrameTheScreens)
{
    // The order must follow the view numbers 0 to 3, since the loop uses Vista both for the camera
    // and for the file name.
    const char* Alturas[] = {"FLOOR", "EYES", "MID", "HIGH"};
    for (const auto& [Camara, Nombre] : {std::pair{1, "FOH"}, std::pair{3, "LEFT"}, std::pair{4, "RIGHT"}})
    {
        for (int32_t Vista = 0; Vista < 4; ++Vista)
        {
            UStravikCamaras::MostrarCamara(GetWorld(), Camara, Vista);
            VerPantallas(std::string(Nombre) + "_" + Alturas[Vista], 3);
        }
    }
    UStravikCamaras::MostrarCamara(GetWorld(), 5, 1);
    // From the stage one visible screen is enough; the cameras above must have all three in view.
    VerPantallas("STAGE_SCREENS", 1);

    // Looking at the audience, no screen is in the picture.
    UStravikCamaras::MostrarCamara(GetWorld(), 5, 0);
    const FPicture Publico = Ver();
    SavePNG(PicturePath("Camaras_STAGE_AUDIENCE"), false);
    int32_t DePantalla = 0;
    // The test result adds 0 or 1 per pixel, so a single screen-coloured pixel anywhere in the
    // picture fails the check below.
    for (const FColor& Pixel : Publico.Pixels) DePantalla += EsColorDePantalla(Pixel);
    EXPECT_EQ(DePantalla, 0);
}

TEST_F(StravikCamarasPintura, MovingCamerasFrameTheScreensAlongTheirPaths)
{
    UStravikCamaras::MostrarCamara(GetWorld(), 2, 1);
    VerPantallas("XRAY", 3, true);

    // Asks for the existing rig without making one; the X-RAY camera shown above has already
    // created it.
    AStravikCamaraRig* Rig = ObtenerRig(GetWorld(), false);
    for (const double Fase : {0.0, UE_PI / 2.0})
    {
        // Set before the switch, because phases survive it and the new pose is worked out from
        // them. Written afterwards, the picture would still be of the old position.
        Rig->FaseVaiven = Fase;
        UStravikCamaras::MostrarCamara(GetWorld(), 6, 1);
        // The phase times 100, cut to a whole number, names the picture: ORBIT_0 and ORBIT_157, so
        // the two phases do not overwrite each other.
        VerPantallas("ORBIT_" + std::to_string(static_cast<int>(Fase * 100)), 2);
        Rig->FaseTravel = Fase;
        UStravikCamaras::MostrarCamara(GetWorld(), 7, 1);
        VerPantallas("TRAVEL_" + std::to_string(static_cast<int>(Fase * 100)), 2);
    }
}
