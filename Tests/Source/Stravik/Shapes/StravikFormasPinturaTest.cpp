// Slice shapes as the audience sees them, drawn headless: two screens with a
// picture in four coloured quadrants; A has a centred hole, B is flipped and
// has a black mask in its top-left corner. Traces pass through the hole.

#include "FormasDePrueba.h"

#include "Shapes/StravikMascara.h"
#include "Shapes/StravikPantallas.h"

#include "Engine/CameraTypes.h"
#include "Engine/HitResult.h"
#include "Engine/StaticMeshComponent.h"
#include "Render/Materials/Material.h"
#include "Render/Scene/GameViewRenderer.h"
#include "Render/Textures/Texture.h"
#include "RenderTesting/RenderingTest.h"
#include "ScreenTesting/ScreenTesting.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
    const FColor Rojo(255, 0, 0), Verde(0, 255, 0), Azul(0, 0, 255), Amarillo(255, 255, 0), Negro(0, 0, 0);

    // Top-left red, top-right green, bottom-left blue, bottom-right yellow.
    UTexture2D* Cuadrantes()
    {
        UTexture2D* Textura = UTexture2D::CreateTransient(2, 2, PF_B8G8R8A8, "Cuadrantes");
        Textura->Filter = TF_Nearest;
        Textura->AddressX = Textura->AddressY = TA_Clamp;
        const FColor Texeles[4] = {Rojo, Verde, Azul, Amarillo};
        std::memcpy(Textura->GetPlatformData()->Mips[0].BulkData.Lock(LOCK_READ_WRITE), Texeles, sizeof(Texeles));
        Textura->GetPlatformData()->Mips[0].BulkData.Unlock();
        Textura->UpdateResource();
        return Textura;
    }

    class StravikFormasPintura : public FRenderingTest
    {
    protected:
        // The screens on black: the hole shows the same as the space around them.
        void SetUp() override
        {
            FRenderingTest::SetUp();
            HideContentRoom();
        }

        // The world point of a screen at slice coordinates (U, V): u from its +X side, v from its top.
        static FVector PuntoDeSlice(const AActor* Pantalla, double U, double V)
        {
            return Pantalla->GetActorLocation() + FVector(-(U - 0.5) * Lado, 0.0, -(V - 0.5) * Lado);
        }

        FIntPoint Pixel(const FVector& Punto) const
        {
            FVector2D En;
            EXPECT_TRUE(Vista.ProjectWorldToScreen(Punto, GetViewSize(), En));
            return {static_cast<int32_t>(En.X), static_cast<int32_t>(En.Y)};
        }

        FColor En(const FPicture& Imagen, const AActor* Pantalla, double U, double V) const
        {
            const FIntPoint P = Pixel(PuntoDeSlice(Pantalla, U, V));
            return Imagen.At(P.X, P.Y);
        }

        // 400 px at 5 mm: 2 m a side.
        static constexpr double Lado = 200.0;
        FMinimalViewInfo Vista;
    };
}

TEST_F(StravikFormasPintura, AHoleShowsWhatIsBehindAndAFlipMirrorsThePictureButNotItsMask)
{
    SetViewSize({320, 180});
    UITick();
    ASSERT_TRUE(FGameViewRenderer::GetPlayerView(GetWorld(), Vista));
    // Side by side 4 m ahead of the eye, facing it: A on the left (+X, as the eye looks along +Y).
    const FVector Delante = Vista.Location + FVector(0, 400, 0);
    const std::vector<AActor*> P = SpawnScreens(GetWorld(),
                                                {{.Name = "A", .Width = 400, .Height = 400, .Screen = "LED", .Location = Delante + FVector(110, 0, 0)},
                                                 {.Name = "B", .Width = 400, .Height = 400, .Screen = "LED", .Location = Delante - FVector(110, 0, 0)}},
                                                R"({"LED": 5})");
    ASSERT_EQ(P.size(), 2u);
    UTexture2D* Imagen = Cuadrantes();
    for (AActor* Pantalla : P) Cast<UMaterialInstanceDynamic>(ComponenteMallaPantalla(Pantalla)->GetMaterial(0))->SetTextureParameterValue("Textura", Imagen);
    FSTRVFormaSlice A = FormaDePrueba({}, {{RectanguloDePrueba(0.4, 0.4, 0.6, 0.6), true, true}});
    FSTRVFormaSlice B = FormaDePrueba({}, {{RectanguloDePrueba(0.0, 0.0, 0.3, 0.3), true, false}});
    A.AnchoPx = A.AltoPx = B.AnchoPx = B.AltoPx = 400;
    B.FlipH = true;
    FijarFormaSlice("A", A);
    FijarFormaSlice("B", B);
    UITick();
    UITick();
    const FPicture Foto = ReadPicture(false);
    EXPECT_TRUE(SavePNG(PicturePath("StravikFormas"), false));

    struct FCaso
    {
        const char* Caso;
        int Pantalla;
        double U, V;
        FColor Color;
    };
    const FCaso Casos[] = {
        {"A, top left", 0, 0.2, 0.2, Rojo},
        {"A, top right", 0, 0.8, 0.2, Verde},
        {"A, bottom left", 0, 0.2, 0.8, Azul},
        {"A, bottom right", 0, 0.8, 0.8, Amarillo},
        {"B, mirrored top left, under its black mask", 1, 0.15, 0.15, Negro},
        {"B, mirrored top left, beside its black mask", 1, 0.4, 0.2, Verde},
        {"B, mirrored top right", 1, 0.8, 0.2, Rojo},
        {"B, mirrored bottom left", 1, 0.2, 0.8, Amarillo},
        {"B, mirrored bottom right", 1, 0.8, 0.8, Azul},
    };
    for (const FCaso& Caso : Casos)
    {
        const FColor Visto = En(Foto, P[static_cast<size_t>(Caso.Pantalla)], Caso.U, Caso.V);
        EXPECT_TRUE(ColorsNear(Visto, Caso.Color)) << Caso.Caso << ": " << Visto.ToString();
    }
    // The hole shows the background, as above the screen.
    const FColor Fondo = En(Foto, P[0], 0.5, -0.2);
    EXPECT_TRUE(ColorsNear(En(Foto, P[0], 0.5, 0.5), Fondo)) << En(Foto, P[0], 0.5, 0.5).ToString() << " against " << Fondo.ToString();
    for (const FColor& Cuadrante : {Rojo, Verde, Azul, Amarillo}) EXPECT_FALSE(ColorsNear(Fondo, Cuadrante));

    // A trace through the hole passes; one beside it hits the screen.
    const auto Traza = [&](double U, double V) {
        FHitResult Golpe;
        const FVector Hacia = PuntoDeSlice(P[0], U, V);
        GetWorld()->LineTraceSingleByChannel(Golpe, Vista.Location, Vista.Location + (Hacia - Vista.Location) * 3.0, ECC_Visibility);
        return Golpe;
    };
    EXPECT_NE(Traza(0.5, 0.5).GetActor(), P[0]);
    const FHitResult Borde = Traza(0.3, 0.5);
    EXPECT_EQ(Borde.GetActor(), P[0]);
    EXPECT_NEAR(Borde.Location.Y, P[0]->GetActorLocation().Y, 1e-3);
}
