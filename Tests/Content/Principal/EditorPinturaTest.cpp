// The 3D editor drawn headless: the screen a click selected has a magenta
// border along its edges, over the MOVE gizmo's arrows in the axis colours
// (E shows the ROTATE rings instead); the other screen has none.

#include "EditorDePrueba.h"

#include "RenderTesting/RenderingTest.h"

#include <cmath>

namespace
{
    class EditorPintura : public TEditorDePrueba<FRenderingTest>
    {
    protected:
        void SetUp() override
        {
            SetViewSize({960, 540});
            TEditorDePrueba<FRenderingTest>::SetUp();
        }

        FColor En(const FPicture& Foto, const FVector& Punto) const
        {
            const FVector2D P = Pixel(Punto);
            return Foto.At(static_cast<int32_t>(P.X), static_cast<int32_t>(P.Y));
        }
    };
}

TEST_F(EditorPintura, TheSelectedScreenHasAMagentaBorderAndTheGizmo)
{
    AActor* A = Pantallas[0];
    AActor* B = Pantallas[1];
    UI().ClickAt(Pixel(A->GetActorLocation() - FVector(0, 0, 60)));
    ASSERT_EQ(Seleccion(), std::vector<AActor*>{A});
    UITick();
    UITick();
    const FPicture Foto = ReadPicture(false);
    EXPECT_TRUE(SavePNG(PicturePath("EditorContorno")));

    const FColor Magenta(255, 0, 255), Blanco(255, 255, 255), Negro(0, 0, 0), RojoEje(235, 60, 60);
    const struct
    {
        const char* Caso;
        FVector Punto;
        FColor Color;
    } Casos[] = {
        {"A, top edge", A->GetActorLocation() + FVector(-40, 0, 100), Magenta},
        {"A, bottom edge", A->GetActorLocation() + FVector(40, 0, -100), Magenta},
        {"A, left edge", A->GetActorLocation() + FVector(100, 0, -50), Magenta},
        {"A, right edge", A->GetActorLocation() + FVector(-100, 0, 50), Magenta},
        {"A inside", A->GetActorLocation() + FVector(-50, 0, -50), Blanco},
        {"A's gizmo, the X arrow", A->GetActorLocation() + FVector(60, 0, 0), RojoEje},
        {"B, top edge", B->GetActorLocation() + FVector(-40, 0, 99), Blanco},
        {"B, left edge", B->GetActorLocation() + FVector(99, 0, -50), Blanco},
        {"between the screens", FVector(0, 0, 150), Negro},
    };
    for (const auto& Caso : Casos)
    {
        const FColor Visto = En(Foto, Caso.Punto);
        EXPECT_TRUE(ColorsNear(Visto, Caso.Color, 40)) << Caso.Caso << ": " << Visto.ToString();
    }
}

TEST_F(EditorPintura, RotateShowsTheRingsAboutTheSelection)
{
    AActor* A = Pantallas[0];
    UI().ClickAt(Pixel(A->GetActorLocation() - FVector(0, 0, 60)));
    UI().PressKey(EKeys::E);
    UITick();
    const FPicture Foto = ReadPicture(false);
    EXPECT_TRUE(SavePNG(PicturePath("EditorAnillos")));
    // The Y ring faces the camera: a circle of 110 units about the middle of A, in green (the
    // X ring crosses it at the top and the bottom, the Z ring at the sides).
    const double R = 110.0 * FVector::Dist(Editor->GetActorLocation(), A->GetActorLocation()) / 600.0 * std::sqrt(0.5);
    for (const FVector& Lado : {FVector(R, 0, R), FVector(-R, 0, R), FVector(-R, 0, -R), FVector(R, 0, -R)})
    {
        const FColor Visto = En(Foto, A->GetActorLocation() + Lado);
        EXPECT_TRUE(ColorsNear(Visto, FColor(80, 220, 80), 40)) << Lado.ToString() << ": " << Visto.ToString();
    }
    EXPECT_TRUE(ColorsNear(En(Foto, A->GetActorLocation() + FVector(0, 0, 60)), FColor(255, 255, 255), 40)) << "no Z arrow now";
}
