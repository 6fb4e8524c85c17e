// The share form drawn headless, as the user sees it: the picture taken
// from the 3D view without the interface, cut to 16:9 and shown in its box,
// taken again, kept while a new one is on its way; and the progress bar of
// an upload held at half.

#include "LibreriaDePrueba.h"

#include "Library/StravikCompartirLibreria.h"
#include "Library/StravikCuentaLibreria.h"
#include "Library/StravikFotoLibreria.h"
#include "Library/StravikSubidaLibreria.h"
#include "RenderTesting/RenderingTest.h"
#include "Scenery/StravikEscenografiaEstado.h"

#include "Core/FileManager.h"
#include "Core/Paths.h"
#include "Render/ScreenshotRequest.h"
#include "Render/Textures/Texture.h"


namespace
{
    // Fixture that runs the real share form in a rendered world against a local library service.
    // Tests change the view's size, call the form's own functions, let frames pass with Esperar
    // until the state they want is there, and then read either the library's fields or the pixels.
    class StravikCompartirPinturaTest : public FRenderingTest
    {
    protected:
        StravikCompartirPinturaTest() : Servicio(CatalogoDePrueba(2), EscribirPaquete) {}

        void SetUp() override
        {
            FRenderingTest::SetUp();
            FijarIdioma(false, false);
            // The service must be running before its address is handed to the library, so every
            // later request of the form goes to it.
            ASSERT_TRUE(Servicio.Start());
            FijarAjusteLibreria("UrlApi", Servicio.ApiUrl());
            Servicio.Share().SetProfile(IdentidadLibreria().Cuenta, "Marta");
            const std::string Venue = FPaths::Combine(FPaths::ProjectSavedDir(), "Venues/Sala.json");
            ASSERT_TRUE(IFileManager::Get().MakeDirectory(FPaths::GetPath(Venue), true));
            // The destination comes first and the source second. The open venue is a copy in the
            // saved folder, so the fixture itself is never the file in use.
            ASSERT_EQ(IFileManager::Get().Copy(Venue, std::string(STRAVIK_FIXTURES) + "/Libreria/Compartir/Sala.json"), COPY_OK);
            AjustesEscenografia().RutaVenueActual = Venue;
            // The last pixel of a 1280 by 720 view, the size at which the pixels are compared.
            UI().MoveMouse(FVector2D(1279, 719));
        }

        void TearDown() override
        {
            // The pointer is null when SetUp stopped early. The layer is closed while the world
            // still exists, because Libreria() looks it up there.
            if (UStravikLibreria* L = Libreria()) L->CerrarCapa();
            AjustesEscenografia().RutaVenueActual.clear();
            FRenderingTest::TearDown();
        }

        UStravikLibreria* Libreria() const { return LibreriaDe(GetWorld()); }

        bool Esperar(const std::function<bool()>& Listo)
        {
            return EsperarCuadros(Listo, [this] { UITick(); }, 20);
        }

        // The share picture's size in pixels; zero without one.
        FIntPoint TamanoFoto() const
        {
            const UTexture2D* Textura = Libreria()->FotoTextura;
            // Without both brush and texture the size is (0, 0), which matches no expected size,
            // so waiting for a size also waits for the picture itself.
            return Libreria()->FotoPincel && Textura ? FIntPoint(Textura->GetSizeX(), Textura->GetSizeY()) : FIntPoint(0, 0);
        }

        bool BotonHabilitado(const std::string& Texto)
        {
            // The text belongs to a label inside the button, so the search climbs to the SButton.
            // The result is false for a disabled button and also when none is found.
            const std::shared_ptr<SWidget> Boton = FSlateTestHarness::FindAncestorOfType(UI().FindByText(Texto), "SButton");
            return Boton && Boton->IsEnabled();
        }

        static std::string Vista() { return FPaths::Combine(FPaths::ProjectSavedDir(), "Libreria/vista.png"); }

        FFakeLibraryService Servicio;
    };
}

TEST_F(StravikCompartirPinturaTest, ThePictureIsTheViewCutToSixteenByNineAndShownInItsBox)
{
    SetViewSize({640, 480});
    UITick();
    AbrirCompartir(*Libreria());
    ASSERT_TRUE(Esperar([&] { return Libreria()->Pantalla == EPantallaLibreria::Compartir && Libreria()->FotoPincel != nullptr; }));
    // 640 * 9 / 16 = 360, so 120 of the 480 rows go.
    EXPECT_EQ(TamanoFoto(), FIntPoint(640, 360)) << "a 4:3 view loses its top and bottom";
    EXPECT_FALSE(IFileManager::Get().FileExists(Vista()));
    EXPECT_FALSE(Libreria()->FotoJpg.empty());

    // Reopening keeps the picture shown while a new one is asked for; a wide view loses its sides.
    SetViewSize({840, 360});
    UITick();
    AbrirCompartir(*Libreria());
    EXPECT_NE(Libreria()->FotoPincel, nullptr);
    EXPECT_TRUE(FScreenshotRequest::IsScreenshotRequested());
    // The size alone cannot tell the new picture from the old, as both are 640 by 360. The wait
    // therefore also needs the request served and the view's file gone.
    ASSERT_TRUE(Esperar([&] { return TamanoFoto() == FIntPoint(640, 360) && !IFileManager::Get().FileExists(Vista()) && !FScreenshotRequest::IsScreenshotRequested(); }));

    // Two quick TAKE IT AGAIN: the picture goes, one request and one poll bring one back.
    SetViewSize({1280, 720});
    UITick();
    RepetirFoto(*Libreria());
    RepetirFoto(*Libreria());
    EXPECT_EQ(Libreria()->FotoPincel, nullptr);
    EXPECT_TRUE(Libreria()->FotoJpg.empty());
    UI().Layout();
    EXPECT_NE(UI().FindByText("Taking the picture..."), nullptr);
    EXPECT_FALSE(BotonHabilitado("SHARE"));
    ASSERT_TRUE(Esperar([&] { return TamanoFoto() == FIntPoint(1280, 720); }));
    EXPECT_FALSE(IFileManager::Get().FileExists(Vista()));

    // The box shows the view's own pixels, behind the dimmed backdrop.
    UI().Layout();
    std::vector<std::shared_ptr<SWidget>> Cajas = UI().FindAll([](const SWidget& W) { return W.GetTypeAsString() == "SImage"; });
    // Only the box measures 320 by 180, a quarter of the view each way. Exactly one image must
    // remain for Cajas[0] to be the right one.
    std::erase_if(Cajas, [](const std::shared_ptr<SWidget>& Imagen) { return FSlateTestHarness::SizeOf(Imagen) != FVector2D(320.0, 180.0); });
    ASSERT_EQ(Cajas.size(), 1u);
    UITick();
    const FPicture Todo = ReadPicture();
    const FPicture SoloVista = ReadPicture(false);
    EXPECT_TRUE(SavePNG(PicturePath("CompartirFoto")));
    const FVector2D Origen = FSlateTestHarness::PositionOf(Cajas[0]);
    // The points are fractions of the picture, so one point serves both sizes: (0.5, 0.5) is 160,
    // 90 inside the box and 640, 360 in the view. The tolerance leaves room for the picture being
    // scaled down by four.
    for (const FVector2D& Punto : {FVector2D(0.25, 0.25), FVector2D(0.5, 0.5), FVector2D(0.75, 0.8)})
    {
        const FColor Visto = Todo.At(static_cast<int32_t>(Origen.X + 320.0 * Punto.X), static_cast<int32_t>(Origen.Y + 180.0 * Punto.Y));
        const FColor Esperado = SoloVista.At(static_cast<int32_t>(1280.0 * Punto.X), static_cast<int32_t>(720.0 * Punto.Y));
        EXPECT_TRUE(ColorsNear(Visto, Esperado, 12)) << Visto.ToString() << " against " << Esperado.ToString();
    }
}

TEST_F(StravikCompartirPinturaTest, AnUploadHeldAtHalfFillsHalfTheBarAndCloseWaits)
{
    AbrirCompartir(*Libreria());
    // The real picture has to arrive first; a late one could replace the bytes set below.
    ASSERT_TRUE(Esperar([&] { return Libreria()->Pantalla == EPantallaLibreria::Compartir && !Libreria()->FotoJpg.empty(); }));
    UStravikLibreria& L = *Libreria();
    L.CompartirCiudad = "Rosario";
    L.CodigoPais = "AR";
    L.FotoJpg.resize(16);
    L.PaqueteBytes.assign(size_t(8) << 20, 7);
    // Set before the upload starts: the first part goes through and the rest wait, which keeps the
    // bar still while it is read. That part is 4194304 bytes, half of the 8388608 in the package.
    Servicio.Share().HoldPartsAfter(1);
    IniciarSubida(L);
    ASSERT_TRUE(Esperar([&] { return L.BytesEnviados == 4194304; }));
    UI().Layout();
    const std::shared_ptr<SWidget> Barra = UI().FindByType("SProgressBar");
    ASSERT_NE(Barra, nullptr);
    EXPECT_FALSE(BotonHabilitado("CLOSE"));
    EXPECT_NE(UI().FindByText("4.0 MB / 8.0 MB"), nullptr);
    UITick();
    const FPicture Todo = ReadPicture();
    EXPECT_TRUE(SavePNG(PicturePath("CompartirSubida")));
    const FVector2D Origen = FSlateTestHarness::PositionOf(Barra);
    const FVector2D Tamano = FSlateTestHarness::SizeOf(Barra);
    // Both samples lie on the bar's middle row, at 45% and 55% of its width, one on each side of
    // the half. The first must nearly equal the fill colour and the second must be clearly
    // different.
    const int32_t Y = static_cast<int32_t>(Origen.Y + Tamano.Y / 2.0);
    const FColor Relleno = FLinearColor(0.35f, 0.95f, 0.45f, 1.0f).ToFColor(true);
    EXPECT_TRUE(ColorsNear(Todo.At(static_cast<int32_t>(Origen.X + Tamano.X * 0.45), Y), Relleno, 6));
    EXPECT_FALSE(ColorsNear(Todo.At(static_cast<int32_t>(Origen.X + Tamano.X * 0.55), Y), Relleno, 40));
    // Releases the held parts, so the upload can run to its end.
    Servicio.Share().HoldPartsAfter(-1);
    ASSERT_TRUE(Esperar([&] { return !L.bOcupado; }));
    EXPECT_EQ(L.Pantalla, EPantallaLibreria::Subido);
}
