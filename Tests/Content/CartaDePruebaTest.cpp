// The venue's picture: the test card of its composition and each screen's
// part of it, drawn headless as the audience sees it.

#include "Content/CartaDePrueba.h"

#include "Engine/CameraTypes.h"
#include "Engine/StaticMeshComponent.h"
#include "Formats/Json.h"
#include "Object/FunctionCall.h"
#include "Object/PropertyValue.h"
#include "Render/Materials/Material.h"
#include "Render/Scene/GameViewRenderer.h"
#include "Render/Textures/Texture.h"
#include "Render/Textures/TextureRenderTarget2D.h"
#include "RenderTesting/RenderingTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace
{
    // A venue text of slices with their composition and input rectangles, placed 4 m ahead of Eye side by side.
    struct FSliceCarta
    {
        // Written as "nombre_Slice"; the rectangle below is in composition pixels, from the top
        // left corner.
        std::string Nombre;
        double X, Y, W, H;
    };

    // Delante matters only where screens are really built; the tests of pure arithmetic leave it
    // at zero.
    std::string VenueDeCarta(double CanvasW, double CanvasH, const std::vector<FSliceCarta>& Slices, const FVector& Delante = FVector::ZeroVector)
    {
        FJsonArray Lista;
        for (size_t I = 0; I < Slices.size(); ++I)
        {
            auto Slice = std::make_shared<FJsonObject>();
            Slice->SetStringField("nombre_Slice", Slices[I].Nombre);
            Slice->SetNumberField("canvas_W", CanvasW);
            Slice->SetNumberField("canvas_H", CanvasH);
            Slice->SetNumberField("in_X", Slices[I].X);
            Slice->SetNumberField("in_Y", Slices[I].Y);
            Slice->SetNumberField("in_W", Slices[I].W);
            Slice->SetNumberField("in_H", Slices[I].H);
            // The output size is the same for every slice, so only the input rectangle decides
            // which part of the card belongs to it.
            Slice->SetNumberField("out_W", 400);
            Slice->SetNumberField("out_H", 400);
            Slice->SetBoolField("ubicada", true);
            auto Donde = std::make_shared<FJsonObject>();
            // Centres the row on Delante with 220 units between neighbours: two slices land at
            // -110 and +110, a single one at 0.
            Donde->SetNumberField("x", Delante.X + 220.0 * (static_cast<double>(I) - 0.5 * static_cast<double>(Slices.size() - 1)));
            Donde->SetNumberField("y", Delante.Y);
            Donde->SetNumberField("z", Delante.Z);
            Slice->SetObjectField("ubicacion_UE", Donde);
            Lista.push_back(std::make_shared<FJsonValueObject>(Slice));
        }
        FJsonObject Venue;
        Venue.SetArrayField("slices", std::move(Lista));
        std::string Texto;
        FJsonSerializer::Serialize(Venue, Texto, EJsonStyle::Condensed);
        return Texto;
    }

    // Calls the content's function by name. The chain stops at the first failure, so false can
    // mean a missing function, a parameter that could not be set or a call that failed.
    bool Llamar(AActor* DataManager, FName Funcion, const std::string& Json)
    {
        FFunctionCall Llamada(DataManager, Funcion);
        return Llamada.IsValid() && Llamada.Parms().Set("JsonVenue", Json) && Llamada.Invoke();
    }

    // Dereferences the parsed object at once, so the text has to be valid JSON.
    Content::FComposicion Composicion(const std::string& Json)
    {
        return Content::ComposicionDeVenue(*ParseObject(Json));
    }

    class FCartaDePruebaTest : public FRenderingTest
    {
    protected:
        void SetUp() override
        {
            FRenderingTest::SetUp();
            // Takes the room out of the picture, so that it cannot cover the screens or tint the
            // colours compared below.
            HideContentRoom();
        }
    };
}

// Each case is one slice on one composition. The expected part is the input rectangle divided by
// the composition's size: 960 of 1920 gives 0.5. Unusable sizes fall back to 1920 x 1080, and 8192
// x 1024 shrinks to 2048 x 256 without changing the fractions. Past the edge, 80 + 50 is cut at
// 100 and leaves a width of 0.2, while -30 + 60 leaves a height of 0.3. A part with no extent or
// wholly outside keeps 0.01 inside the card.
TEST(CartaDePrueba, TheCompositionAndEachPartKeepInsideTheCard)
{
    const double Infinito = std::numeric_limits<double>::infinity();
    struct FCaso
    {
        const char* Nombre;
        double CanvasW, CanvasH;
        FSliceCarta Slice;
        // The expected card size in pixels.
        FIntPoint Carta;
        // The expected part as fractions of the card: x, y, width and height in the four colour
        // components.
        FLinearColor Parte;
    };
    const FCaso Casos[] = {
        {"a quarter", 1920, 1080, {"A", 960, 540, 960, 540}, {1920, 1080}, {0.5f, 0.5f, 0.5f, 0.5f}},
        {"no size", 0, 1080, {"A", 0, 0, 960, 1080}, {1920, 1080}, {0.0f, 0.0f, 0.5f, 1.0f}},
        {"a size beyond reason", 1e300, 1e300, {"A", 0, 0, 960, 1080}, {1920, 1080}, {0.0f, 0.0f, 0.5f, 1.0f}},
        {"an endless size", Infinito, 1080, {"A", 0, 0, 1920, 1080}, {1920, 1080}, {0.0f, 0.0f, 1.0f, 1.0f}},
        {"a wide composition", 8192, 1024, {"A", 4096, 0, 4096, 1024}, {2048, 256}, {0.5f, 0.0f, 0.5f, 1.0f}},
        {"no width", 100, 100, {"A", 50, 50, 0, -20}, {100, 100}, {0.5f, 0.5f, 0.01f, 0.01f}},
        {"past the edge", 100, 100, {"A", 80, -30, 50, 60}, {100, 100}, {0.8f, 0.0f, 0.2f, 0.3f}},
        {"all beyond", 100, 100, {"A", 300, 300, 50, 50}, {100, 100}, {0.99f, 0.99f, 0.01f, 0.01f}},
    };
    for (const FCaso& Caso : Casos)
    {
        const Content::FComposicion Hecha = Composicion(VenueDeCarta(Caso.CanvasW, Caso.CanvasH, {Caso.Slice}));
        EXPECT_EQ(Content::TamanoCarta(Hecha), Caso.Carta) << Caso.Nombre;
        // Has to stop the test here, because the next check reads the first part.
        ASSERT_EQ(Hecha.Partes.size(), 1u) << Caso.Nombre;
        EXPECT_TRUE(Content::RectanguloDeParte(Hecha, Hecha.Partes[0]).Equals(Caso.Parte, 1e-5f))
            << Caso.Nombre << ": " << Content::RectanguloDeParte(Hecha, Hecha.Partes[0]).ToString();
    }
    // Neighbours never share a hue.
    for (int32_t I = 0; I < 40; ++I) EXPECT_FALSE(Content::TonoDeParte(I).Equals(Content::TonoDeParte(I + 1), 0.05f)) << I;
}

TEST_F(FCartaDePruebaTest, EachScreenShowsItsPartOfTheCardInItsHue)
{
    // A small view with the card's 16:9 shape; the picture read back later has this size too, so
    // projected positions index it directly.
    SetViewSize({320, 180});
    UITick();
    FMinimalViewInfo Vista;
    ASSERT_TRUE(FGameViewRenderer::GetPlayerView(GetWorld(), Vista));
    // Two screens side by side 4 m ahead of the eye; the card has its grid between the two parts.
    const std::string Venue = VenueDeCarta(1920, 1080, {{"Izquierda", 0, 0, 800, 1080}, {"Derecha", 1120, 0, 800, 1080}},
                                           Vista.Location + FVector(0, 400, 0));
    // The screens are built first and the card drawn second, the order repeated further down for
    // the second load.
    AActor* DataManager = GetDataManager();
    ASSERT_TRUE(Llamar(DataManager, "ConstruirPantallas", Venue));
    ASSERT_TRUE(Llamar(DataManager, "DibujarCarta", Venue));
    UITick();

    auto* Carta = Cast<UTextureRenderTarget2D>(GetPropertyByName<UObject*>(DataManager, "Carta_Composicion").value_or(nullptr));
    ASSERT_NE(Carta, nullptr);
    EXPECT_EQ(FIntPoint(Carta->SizeX, Carta->SizeY), FIntPoint(1920, 1080));
    std::vector<FColor> Texeles;
    ASSERT_TRUE(Carta->GameThread_GetRenderTargetResource()->ReadPixels(Texeles));
    // Rows follow one another in the array, each 1920 wide: texel (400, 700) is entry 700 * 1920 +
    // 400 = 1344400.
    const auto Texel = [&](int32_t X, int32_t Y) { return Texeles[static_cast<size_t>(Y) * 1920 + X]; };
    // x = 400 lies in the left part (0 to 800) and x = 1500 in the right one (1120 to 1920). The
    // hue is linear and is converted to sRGB for the comparison.
    EXPECT_TRUE(ColorsNear(Texel(400, 700), Content::TonoDeParte(0).ToFColor(true)));
    EXPECT_TRUE(ColorsNear(Texel(1500, 700), Content::TonoDeParte(1).ToFColor(true)));
    // Between the parts: the dark background, and a grid line every 100 pixels.
    const FColor Fondo = Texel(950, 550);
    // x = 950 is in the gap between the parts and halfway between the grid lines at 900 and 1000,
    // so it shows plain background.
    EXPECT_LT(std::max({Fondo.R, Fondo.G, Fondo.B}), 70) << Fondo.ToString();
    // The line may fall on either texel beside the boundary, so the brighter of the two counts.
    EXPECT_GT(std::max({Texel(999, 550).G, Texel(1000, 550).G}), Fondo.G + 10) << "the grid line at x = 1000";

    // From the eye, each screen's centre shows its part's hue.
    const FPicture Imagen = ReadPicture(false);
    const FPropertyValue Pantallas = GetPropertyValueByName(DataManager, "Pantallas_Activas");
    ASSERT_EQ(Pantallas.Num(), 2);
    for (int32_t I = 0; I < 2; ++I)
    {
        const auto* Pantalla = Cast<AActor>(Pantallas.GetElement(I).TryGet<UObject*>().value_or(nullptr));
        FVector2D En;
        // The screen's location is its centre, so the projected pixel lies well inside its surface
        // and away from the neighbour.
        ASSERT_TRUE(Vista.ProjectWorldToScreen(Pantalla->GetActorLocation(), GetViewSize(), En));
        EXPECT_TRUE(ColorsNear(Imagen.At(static_cast<int32_t>(En.X), static_cast<int32_t>(En.Y)), Content::TonoDeParte(I).ToFColor(true), 10))
            << I << ": " << Imagen.At(static_cast<int32_t>(En.X), static_cast<int32_t>(En.Y)).ToString();
    }
    SavePNG(PicturePath("CartaDePrueba"));

    // Another picture takes the card's place, stays across a load, and a null one gives the card back.
    const auto Mostrada = [&] {
        // Looked up afresh on every call, since ConstruirPantallas may have replaced the screens.
        // The texture is read from the material of the screen's first mesh.
        const auto* Pantalla = Cast<AActor>(GetPropertyValueByName(DataManager, "Pantallas_Activas").GetElement(0).TryGet<UObject*>().value_or(nullptr));
        std::vector<UStaticMeshComponent*> Mallas;
        Pantalla->GetComponents(Mallas);
        return Cast<UMaterialInstanceDynamic>(Mallas.at(0)->GetMaterial(0))->K2_GetTextureParameterValue("Textura");
    };
    EXPECT_EQ(Mostrada(), Carta);
    // Its texels are never filled: the checks compare which texture is bound, not what it shows.
    UTexture2D* Otra = UTexture2D::CreateTransient(4, 4, PF_B8G8R8A8, "Entrada");
    const auto Mostrar = [&](UTexture* Nueva) {
        FFunctionCall Llamada(DataManager, "MostrarImagen");
        // Set as a plain object pointer, which also lets the null picture through as a value.
        return Llamada.IsValid() && Llamada.Parms().Set<UObject*>("Imagen", Nueva) && Llamada.Invoke();
    };
    ASSERT_TRUE(Mostrar(Otra));
    EXPECT_EQ(Mostrada(), Otra);
    // The same two calls as for the first load, now with another picture in place: drawing the
    // card must not put it back on the screens.
    ASSERT_TRUE(Llamar(DataManager, "ConstruirPantallas", Venue));
    ASSERT_TRUE(Llamar(DataManager, "DibujarCarta", Venue));
    EXPECT_EQ(Mostrada(), Otra);
    ASSERT_TRUE(Mostrar(nullptr));
    EXPECT_EQ(Mostrada(), Carta);
}
