// The mask texture of a shape: its texels, its settings, its name and its
// cache (full keys behind the 32-bit hashes).

#include "FormasDePrueba.h"

#include "Shapes/StravikFormasSubsystem.h"
#include "Shapes/StravikMascara.h"

#include "Core/StringUtil.h"
#include "Engine/World.h"
#include "Harness/EngineTest.h"
#include "Render/EngineResources.h"
#include "Render/Textures/Texture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
    // Only red and green vary between cells, so these two are returned for comparison; TexelEn
    // itself checks the other two channels.
    struct FTexel
    {
        uint8_t Rojo, Verde;
    };

    // Texels lie row by row, four bytes each in the order blue, green, red, alpha. With 16
    // columns, cell J 2, I 6 starts at byte (6 * 16 + 2) * 4 = 392, so its green is byte 393 and
    // its red byte 394. There is no bounds check: the caller has to verify the size of the array
    // first.
    FTexel TexelEn(const std::vector<uint8_t>& Texeles, int32_t Columnas, int32_t J, int32_t I)
    {
        const size_t Byte = (static_cast<size_t>(I) * static_cast<size_t>(Columnas) + static_cast<size_t>(J)) * 4u;
        EXPECT_EQ(Texeles[Byte], 0) << "blue";
        EXPECT_EQ(Texeles[Byte + 3], 255) << "alpha";
        return {Texeles[Byte + 2], Texeles[Byte + 1]};
    }

    // Copies the whole first mip into a vector, so that textures can be compared by value with
    // each other or with a freshly computed mask.
    std::vector<uint8_t> TexelesDe(const UTexture2D* Textura)
    {
        const FByteBulkData& Mip = Textura->GetPlatformData()->Mips[0].BulkData;
        const auto* Bytes = static_cast<const uint8_t*>(Mip.LockReadOnly());
        return {Bytes, Bytes + Mip.GetBulkDataSize()};
    }

    class StravikMascara : public FEngineTest
    {
    protected:
        void SetUp() override
        {
            // The base has to run first, because the subsystem is taken from its world. A failed
            // assertion here makes the framework skip the test body, so the tests use Subsistema
            // without a check.
            FEngineTest::SetUp();
            Subsistema = GetWorld()->GetSubsystem<UStravikFormasSubsystem>();
            ASSERT_NE(Subsistema, nullptr);
        }

        UStravikFormasSubsystem* Subsistema = nullptr;
    };
}

TEST(StravikMascaraTexeles, RedWhereTheSurfaceExistsGreenWhereItShows)
{
    // A 16 x 8 grid; the left half, the top-left quarter, the right half.
    const std::vector<FVector2D> Izquierda = RectanguloDePrueba(0, 0, 0.5, 1), Cuarto = RectanguloDePrueba(0, 0, 0.5, 0.5);
    const std::vector<FVector2D> Derecha = RectanguloDePrueba(0.5, 0, 1, 1);
    // The shape's size in pixels equals the 16 x 8 grid asked for below, so one cell is one pixel.
    const auto Forma = [](std::vector<FVector2D> Contorno, std::vector<FSTRVMascaraForma> Mascaras) {
        FSTRVFormaSlice F = FormaDePrueba(std::move(Contorno), std::move(Mascaras));
        F.AnchoPx = 16;
        F.AltoPx = 8;
        return F;
    };
    struct FCelda
    {
        int32_t J, I;
        uint8_t Rojo, Verde;
    };
    struct FCaso
    {
        const char* Caso;
        FSTRVFormaSlice Forma;
        std::vector<FCelda> Celdas;
    };
    // The cells probe the regions by their centres: (2, 2) is at u 0.16, v 0.31, inside the
    // quarter; (2, 6) is at v 0.81, in the left half but below the quarter; (12, 2) and (12, 6)
    // are in the right half. In a mask, the first flag picks whether its inside or its outside is
    // affected, the second whether that part is cut away (red 0) or only blackened (green 0, red
    // still 255). An empty outline keeps the whole surface, while one made of NaN points leaves
    // the probed cell empty.
    const FCaso Casos[] = {
        {"outline", Forma(Izquierda, {}), {{2, 2, 255, 255}, {12, 2, 0, 0}}},
        {"black inside", Forma({}, {{Cuarto, true, false}}), {{2, 2, 255, 0}, {12, 2, 255, 255}, {2, 6, 255, 255}}},
        {"black outside, no outline", Forma({}, {{Cuarto, false, false}}), {{2, 2, 255, 255}, {12, 2, 255, 0}, {2, 6, 255, 0}}},
        {"a hole, then a black mask over it", Forma({}, {{Cuarto, true, true}, {Izquierda, false, false}}),
         {{2, 2, 0, 0}, {2, 6, 255, 255}, {12, 6, 255, 0}}},
        {"black over what the outline cuts", Forma(Izquierda, {{Derecha, true, false}}), {{2, 2, 255, 255}, {12, 2, 0, 0}}},
        {"a black mask of two points, black outside", Forma({}, {{{{0, 0}, {1, 1}}, false, false}}), {{2, 2, 255, 0}, {12, 6, 255, 0}}},
        {"points that are not numbers", Forma({{NAN, 0}, {1, NAN}, {NAN, NAN}}, {{{{NAN, 0.2}, {0.4, INFINITY}, {0, 0}}, true, true}}),
         {{2, 2, 0, 0}}},
    };
    for (const FCaso& Caso : Casos)
    {
        const std::vector<uint8_t> Texeles = TexelesMascara(Caso.Forma, 16, 8);
        ASSERT_EQ(Texeles.size(), 16u * 8u * 4u) << Caso.Caso;
        for (const FCelda& Celda : Caso.Celdas)
        {
            const FTexel T = TexelEn(Texeles, 16, Celda.J, Celda.I);
            EXPECT_EQ(T.Rojo, Celda.Rojo) << Caso.Caso << ", cell " << Celda.J << ", " << Celda.I;
            EXPECT_EQ(T.Verde, Celda.Verde) << Caso.Caso << ", cell " << Celda.J << ", " << Celda.I;
        }
    }
}

TEST_F(StravikMascara, TheTextureIsTheGridOfTheShape)
{
    struct FCaso
    {
        int32_t W, H;
        int32_t Columnas, Filas;
    };
    // The first size is scaled to a width of 1024 with its proportions kept: 2160 * 1024 / 3840 =
    // 576. The second keeps its 300 columns, but its 2 rows become 8.
    for (const FCaso& Caso : {FCaso{3840, 2160, 1024, 576}, FCaso{300, 2, 300, 8}})
    {
        FSTRVFormaSlice Forma = FormaConHuecoCentrado();
        Forma.AnchoPx = Caso.W;
        Forma.AltoPx = Caso.H;
        UTexture2D* Textura = TexturaMascara(Subsistema, Forma);
        ASSERT_NE(Textura, nullptr);
        EXPECT_EQ(Textura->GetSizeX(), Caso.Columnas);
        EXPECT_EQ(Textura->GetSizeY(), Caso.Filas);
        EXPECT_EQ(Textura->GetPixelFormat(), PF_B8G8R8A8);
        EXPECT_EQ(Textura->GetPlatformData()->Mips.size(), 1u);
        EXPECT_TRUE(Textura->SRGB);
        EXPECT_TRUE(Textura->NeverStream);
        EXPECT_EQ(Textura->Filter, TF_Nearest);
        EXPECT_EQ(Textura->AddressX, TA_Clamp);
        EXPECT_EQ(Textura->AddressY, TA_Clamp);
        EXPECT_TRUE(Textura->HasAnyFlags(RF_Transient));
        EXPECT_EQ(Textura->GetName(), Printf("STRV_Mascara_%08x", HashForma(Forma)));
        // Ties the texture to the function tested on its own above: the same shape and grid must
        // give the same bytes.
        EXPECT_EQ(TexelesDe(Textura), TexelesMascara(Forma, Caso.Columnas, Caso.Filas));
    }
}

TEST_F(StravikMascara, EqualShapesShareATextureAndCollidingOnesDoNot)
{
    const FSTRVFormaSlice Forma = FormaConHuecoCentrado();
    // A separate object with equal contents, so a hit in the cache must come from comparing values
    // and not addresses.
    FSTRVFormaSlice Igual = Forma;
    UTexture2D* Textura = TexturaMascara(Subsistema, Forma);
    EXPECT_EQ(TexturaMascara(Subsistema, Igual), Textura);
    Igual.FlipH = true;
    EXPECT_NE(TexturaMascara(Subsistema, Igual), Textura) << "the flips are part of the shape";

    // The pair is built for the hash function passed in, so the name and hash agree while the
    // shapes differ. The check after it stops the test if the pair no longer collides, since the
    // rest would then prove nothing.
    const auto [A, B] = FormasQueColisionan(&HashForma);
    ASSERT_EQ(HashForma(A), HashForma(B));
    UTexture2D* DeA = TexturaMascara(Subsistema, A);
    UTexture2D* DeB = TexturaMascara(Subsistema, B);
    ASSERT_TRUE(DeA && DeB);
    EXPECT_NE(DeA, DeB);
    EXPECT_NE(TexelesDe(DeA), TexelesDe(DeB));
    // Both are asked for again once both are stored: the second shape must neither replace the
    // first nor be answered with its texture.
    EXPECT_EQ(TexturaMascara(Subsistema, A), DeA);
    EXPECT_EQ(TexturaMascara(Subsistema, B), DeB) << "the colliding shape finds its own texture again";
    // Finding the name at position 0 makes this a test for a common beginning.
    EXPECT_EQ(DeB->GetName().rfind(DeA->GetName(), 0), 0u) << DeB->GetName() << ": the same name with a number after it";

    EXPECT_EQ(TexturaMascara(nullptr, A), nullptr);
}

TEST_F(StravikMascara, TheWhiteTextureIsTheEngines)
{
    UTexture2D* Blanca = TexturaBlanca();
    ASSERT_NE(Blanca, nullptr);
    // Pointer equality: the function hands out the engine's loaded asset and not a copy of it.
    EXPECT_EQ(Blanca, LoadObject<UTexture2D>(nullptr, EngineResources::WhiteSquareTexture));
    EXPECT_EQ(TexturaBlanca(), Blanca);
}
