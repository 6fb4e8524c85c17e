// The share picture made from a screenshot file: the 16:9 crop around the
// centre, the scale, the opaque JPEG with its brush, the file deleted, and the
// poll that gives up after 10 seconds.

#include "Library/StravikFotoLibreria.h"
#include "Library/StravikLibreria.h"

#include "Core/FileHelper.h"
#include "Core/FileManager.h"
#include "Core/Paths.h"
#include "Engine/World.h"
#include "Formats/ImageCodec.h"
#include "Harness/EngineTest.h"
#include "Render/Textures/Texture.h"
#include "Slate/Styling/SlateBrush.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace
{
    // Green marks what the crop must keep, red and blue what it must drop; the three lie far
    // beyond the tolerance of Cerca, so they cannot be mistaken for one another.
    const FColor Rojo(255, 0, 0);
    const FColor Verde(0, 255, 0);
    const FColor Azul(0, 0, 255);

    // Escribir puts a PNG at Ruta, Esperada starts the poll on that path, moves time on and
    // decodes the JPEG left in the library, and En and Cerca judge its pixels. The path is shared,
    // so a test writes its next picture after the poll has dealt with the one before.
    class StravikFotoLibreriaTest : public FEngineTest
    {
    protected:
        UStravikLibreria& Libreria() const { return *LibreriaDe(GetWorld()); }
        std::string Ruta() const { return FPaths::Combine(GetRootDir(), "Saved/Libreria/vista.png"); }

        // A PNG whose pixels Pintar gives, by column and row.
        void Escribir(int32_t Ancho, int32_t Alto, const std::function<FColor(int32_t, int32_t)>& Pintar, uint8_t Alfa = 255) const
        {
            FImage Imagen{Ancho, Alto, {}};
            // The cast comes first so that the product is worked out as size_t and not as int32_t.
            Imagen.Pixels.reserve(static_cast<size_t>(Ancho) * Alto * 4);
            for (int32_t Y = 0; Y < Alto; ++Y)
            {
                for (int32_t X = 0; X < Ancho; ++X)
                {
                    const FColor C = Pintar(X, Y);
                    // Rows from the top, four bytes a pixel in the order R, G, B, A: the layout
                    // that En indexes.
                    Imagen.Pixels.insert(Imagen.Pixels.end(), {C.R, C.G, C.B, Alfa});
                }
            }
            std::vector<uint8_t> Bytes;
            std::string Error;
            // A failed ASSERT leaves this helper but not the test that called it, which then goes
            // on without a file.
            ASSERT_TRUE(EncodePNG(Imagen, Bytes, Error)) << Error;
            ASSERT_TRUE(FFileHelper::SaveArrayToFile(Bytes, Ruta()));
        }

        // The share picture, decoded, once the poll has made it.
        FImage Esperada()
        {
            EmpezarEsperaFoto(Libreria(), Ruta());
            AdvanceTime(0.5);
            FImage Foto;
            std::string Error;
            // ASSERT needs a function that returns void, so a failed decode is noted here and the
            // picture is returned as it stands.
            EXPECT_TRUE(DecodeImage(Libreria().FotoJpg, {4096, 1 << 24}, Foto, Error)) << Error;
            return Foto;
        }

        static FColor En(const FImage& Foto, int32_t X, int32_t Y)
        {
            // For column 178 of row 100 in a picture 356 wide: (100 * 356 + 178) * 4 = 143112. The
            // column and row must lie inside the picture, because the index is not checked.
            const size_t I = (static_cast<size_t>(Y) * Foto.Width + X) * 4;
            return FColor(Foto.Pixels[I], Foto.Pixels[I + 1], Foto.Pixels[I + 2], Foto.Pixels[I + 3]);
        }

        static bool Cerca(const FColor& A, const FColor& B)
        {
            // JPEG is lossy, so a channel may be up to 23 steps off. The channels widen to int
            // before the subtraction, so a negative difference is kept for abs. Only the alpha of
            // A is tested, and it must be fully opaque.
            return std::abs(A.R - B.R) < 24 && std::abs(A.G - B.G) < 24 && std::abs(A.B - B.B) < 24 && A.A == 255;
        }
    };
}

TEST(StravikRecorteFoto, CropsToSixteenByNineAroundTheCentreAndScalesToAtMost1920)
{
    struct FCaso
    {
        int32_t Ancho, Alto;
        int32_t Columna, Fila, AnchoRecorte, AltoRecorte, AnchoFinal, AltoFinal;
    };
    // 1000 x 1000 is too tall: 1000 * 9 / 16 = 562.5 gives 563 rows, starting at (1000 - 563) / 2
    // = 218. 800 x 200 is too wide: 200 * 16 / 9 = 355.6 gives 356 columns, starting at 222. 2560
    // is scaled by 0.75 to 1920, while narrower crops keep their size. At 1 x 1 the height of 0.56
    // must still come out as 1.
    const FCaso Casos[] = {
        {2560, 1440, 0, 0, 2560, 1440, 1920, 1080},
        {1000, 1000, 0, 218, 1000, 563, 1000, 563},
        {800, 200, 222, 0, 356, 200, 356, 200},
        {1280, 720, 0, 0, 1280, 720, 1280, 720},
        {3840, 2160, 0, 0, 3840, 2160, 1920, 1080},
        {1, 1, 0, 0, 1, 1, 1, 1},
    };
    for (const FCaso& C : Casos)
    {
        const FSTRVRecorteFoto R = RecorteFoto(C.Ancho, C.Alto);
        // Comparing two vectors prints the six numbers together when a case fails. The outer
        // parentheses keep the commas inside the braces from splitting the macro's arguments.
        EXPECT_EQ((std::vector<int32_t>{R.Columna, R.Fila, R.Ancho, R.Alto, R.AnchoFinal, R.AltoFinal}),
                  (std::vector<int32_t>{C.Columna, C.Fila, C.AnchoRecorte, C.AltoRecorte, C.AnchoFinal, C.AltoFinal}))
            << C.Ancho << " x " << C.Alto;
    }
}

TEST_F(StravikFotoLibreriaTest, TheCropKeepsTheMiddleBandsAndTheFileGoes)
{
    // Bands outside the crop are red and blue; the crop is all green.
    Escribir(1000, 1000, [](int32_t, int32_t Y) { return Y < 218 ? Rojo : Y >= 218 + 563 ? Azul : Verde; });
    const FImage Alta = Esperada();
    ASSERT_EQ(Alta.Width, 1000);
    ASSERT_EQ(Alta.Height, 563);
    // The first, middle and last rows come from rows 218, 499 and 780 of the file. Rows 217 and
    // 781 are red and blue, so a crop that is out of place brings a wrong colour to an edge.
    for (const int32_t Y : {0, 281, 562}) EXPECT_TRUE(Cerca(En(Alta, 500, Y), Verde)) << "row " << Y << " " << En(Alta, 500, Y).ToString();
    EXPECT_FALSE(IFileManager::Get().FileExists(Ruta()));
    ASSERT_NE(Libreria().FotoTextura, nullptr);
    EXPECT_EQ(Libreria().FotoTextura->GetSizeX(), 1000);
    ASSERT_NE(Libreria().FotoPincel, nullptr);
    EXPECT_EQ(Libreria().FotoPincel->GetResourceObject(), Libreria().FotoTextura);
    // Success ends the poll as well as the time limit does.
    EXPECT_FALSE(Libreria().FotoTicker.IsValid());

    // The weak pointer watches the first texture without keeping it alive, so it can show that the
    // second picture let it go.
    const TWeakObjectPtr<UTexture2D> Primera(Libreria().FotoTextura);
    Escribir(800, 200, [](int32_t X, int32_t) { return X < 222 ? Rojo : X >= 222 + 356 ? Azul : Verde; });
    const FImage Ancha = Esperada();
    EXPECT_FALSE(Primera.IsValid()) << "the picture before is released";
    ASSERT_EQ(Ancha.Width, 356);
    ASSERT_EQ(Ancha.Height, 200);
    // These are columns 222, 400 and 577 of the file, the two ends and the middle of the green
    // band.
    for (const int32_t X : {0, 178, 355}) EXPECT_TRUE(Cerca(En(Ancha, X, 100), Verde)) << "column " << X << " " << En(Ancha, X, 100).ToString();
}

TEST_F(StravikFotoLibreriaTest, ALargeScreenshotShrinksToAnOpaqueJpeg)
{
    // Fully transparent pixels still give their colour: the picture is made opaque.
    Escribir(2560, 1440, [](int32_t, int32_t) { return FColor(0, 200, 100); }, 0);
    const FImage Foto = Esperada();
    // 2560 x 1440 is already 16:9, so nothing is cropped and this case is about the scale alone.
    ASSERT_EQ(Foto.Width, 1920);
    ASSERT_EQ(Foto.Height, 1080);
    EXPECT_TRUE(Cerca(En(Foto, 960, 540), FColor(0, 200, 100))) << En(Foto, 960, 540).ToString();
    ASSERT_GE(Libreria().FotoJpg.size(), 3u);
    // FF D8 is the marker that opens a JPEG stream.
    EXPECT_EQ(Libreria().FotoJpg[0], 0xFF);
    EXPECT_EQ(Libreria().FotoJpg[1], 0xD8);

    Escribir(1280, 720, [](int32_t, int32_t) { return Azul; });
    // A picture narrower than 1920 is not enlarged, and it replaces the larger one made just
    // before.
    EXPECT_EQ(Esperada().Width, 1280);
}

TEST_F(StravikFotoLibreriaTest, WithNoFileThePollGivesUpAfterTenSeconds)
{
    EmpezarEsperaFoto(Libreria(), Ruta());
    // 9.8 s falls just short of the limit and the next half second passes it, at 10.3 s, which
    // pins the limit from both sides.
    AdvanceTime(9.8);
    EXPECT_TRUE(Libreria().FotoTicker.IsValid());
    AdvanceTime(0.5);
    EXPECT_FALSE(Libreria().FotoTicker.IsValid());
    EXPECT_TRUE(Libreria().FotoJpg.empty());

    // A file that comes too late is left alone; an unreadable one is waited past.
    Escribir(64, 36, [](int32_t, int32_t) { return Verde; });
    AdvanceTime(1.0);
    EXPECT_TRUE(IFileManager::Get().FileExists(Ruta()));
    EXPECT_TRUE(Libreria().FotoJpg.empty());
    ASSERT_TRUE(FFileHelper::SaveStringToFile("not a picture", Ruta()));
    EmpezarEsperaFoto(Libreria(), Ruta());
    AdvanceTime(2.0);
    // A file that cannot be decoded does not end the poll, so a screenshot that is still being
    // written gets another try.
    EXPECT_TRUE(Libreria().FotoTicker.IsValid());
    Escribir(64, 36, [](int32_t, int32_t) { return Verde; });
    // The good file replaces the bad one 2 s into the same poll, well before its limit, and is
    // picked up without a new start.
    AdvanceTime(0.5);
    EXPECT_FALSE(Libreria().FotoTicker.IsValid());
    EXPECT_FALSE(Libreria().FotoJpg.empty());
}
