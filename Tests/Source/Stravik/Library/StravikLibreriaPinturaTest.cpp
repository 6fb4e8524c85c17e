// The library drawn headless over the 3D view, as the user sees it: the
// list (the dimmed view, the panel centred, every card's picture in its
// colour, the placeholder of a picture that failed, the lit kind chip), a
// venue page's setup cards with their pictures, the image viewer, and MY
// VENUES with its setups' states in their colours.

#include "LibreriaDePrueba.h"

#include "Library/StravikCuentaLibreria.h"
#include "Library/StravikEditarPuesta.h"
#include "Library/StravikEstiloLibreria.h"
#include "Library/StravikMarcoLibreria.h"
#include "Library/StravikMisVenues.h"
#include "Library/StravikPantallaVenue.h"
#include "Library/StravikVisorLibreria.h"
#include "RenderTesting/RenderingTest.h"
#include "Slate/Widgets/SScaleBox.h"

#include <chrono>
#include <cmath>

namespace
{
    // Venue numbers start at 1 and the picture list at 0, so venue 5 is entry 4. This holds as
    // long as the catalogue lists its pictures in venue order.
    constexpr int32_t Fallida = 5;

    FFakeCatalogue CatalogoPintado()
    {
        FFakeCatalogue Catalogo = CatalogoDePrueba(12);
        Catalogo.Pictures[Fallida - 1].Kind = EFakePicture::Missing;
        return Catalogo;
    }

    // The fixture runs a fake service, points the library at it and compares pixels read back from
    // the drawn frame. Tests follow one order: wait for the data with Esperar, lay the interface
    // out, read the picture, and then look at pixels where the widgets say they are.
    class StravikLibreriaPinturaTest : public FRenderingTest
    {
    protected:
        // The catalogue is a parameter so that a derived fixture can serve other venues with the
        // same setup.
        explicit StravikLibreriaPinturaTest(FFakeCatalogue Catalogo = CatalogoPintado()) : Servicio(std::move(Catalogo), EscribirPaquete) {}

        // Frames until Listo, or 20 s of real time.
        bool Esperar(const std::function<bool()>& Listo)
        {
            return EsperarCuadros(Listo, [this] { UITick(); }, 20);
        }

        void SetUp() override
        {
            // The base comes first because the rest needs its engine and interface. The service is
            // started before its address is handed to the library.
            FRenderingTest::SetUp();
            FijarIdioma(false, false);
            ASSERT_TRUE(Servicio.Start());
            FijarAjusteLibreria("UrlApi", Servicio.ApiUrl());
            // The pointer is parked on the last pixel of the 1280 x 720 screen, outside the panel,
            // so that no button is drawn in its hover colour.
            UI().MoveMouse(FVector2D(1279, 719));
        }

        void TearDown() override
        {
            // The overlay is closed while the world still exists, since the library is found
            // through it; the base tears down afterwards.
            if (UStravikLibreria* Libreria = LibreriaDe(GetWorld())) Libreria->CerrarCapa();
            FRenderingTest::TearDown();
        }

        // Opaque colours land within a few steps; translucent ones as blended over Debajo in linear light.
        static testing::AssertionResult Cerca(const FColor& Visto, const FLinearColor& Encima, const FColor& Debajo, int Tolerancia)
        {
            // FLinearColor(Debajo) turns the stored sRGB bytes into linear light and
            // ToFColor(true) turns the blend back. Black at alpha 0.82 over white leaves 0.18 in
            // linear light, which is about 118 of 255 once encoded; blending the bytes directly
            // would give 46. With an alpha of 1 the colour underneath drops out, which is why
            // opaque checks pass plain black.
            const FLinearColor Fondo(Debajo);
            const FLinearColor Mezcla = Encima * Encima.A + Fondo * (1.0f - Encima.A);
            // The multiplications above scale the alpha as well, so that value means nothing and
            // is replaced by 1.
            const FColor Esperado = FLinearColor(Mezcla.R, Mezcla.G, Mezcla.B, 1.0f).ToFColor(true);
            // The tolerance is inclusive and counts for each colour channel on its own; alpha is
            // not compared.
            if (std::abs(Visto.R - Esperado.R) <= Tolerancia && std::abs(Visto.G - Esperado.G) <= Tolerancia && std::abs(Visto.B - Esperado.B) <= Tolerancia)
            {
                return testing::AssertionSuccess();
            }
            return testing::AssertionFailure() << Visto.ToString() << " is not within " << Tolerancia << " of " << Esperado.ToString();
        }

        static FVector2D Centro(const std::shared_ptr<SWidget>& Widget) { return FSlateTestHarness::CenterOf(Widget); }

        // The border drawn with Brush around Widget.
        static std::shared_ptr<SWidget> BordeCon(std::shared_ptr<SWidget> Widget, const FSlateBrush& Brush)
        {
            // The walk starts at the widget itself and goes up, so the nearest match wins. Brushes
            // are compared by address: the caller must pass the style's own brush, as an equal
            // copy would not match. Null comes back when no border matches.
            for (; Widget; Widget = Widget->GetParentWidget())
            {
                if (const auto* Borde = dynamic_cast<const SBorder*>(Widget.get()); Borde && Borde->GetBorderImage() == &Brush) return Widget;
            }
            return nullptr;
        }

        FFakeLibraryService Servicio;
    };

    // The same drawing tests over a catalogue with setups, for venue 1's page and the viewer
    // opened from it.
    class StravikPaginasPinturaTest : public StravikLibreriaPinturaTest
    {
    protected:
        StravikPaginasPinturaTest() : StravikLibreriaPinturaTest(CatalogoConPuestas()) {}

        // Venue 1's page with its pictures in.
        UStravikLibreria* AbrirVenue()
        {
            UStravikLibreria* Libreria = LibreriaDe(GetWorld());
            if (!Libreria) return nullptr;
            Libreria->MostrarCapa();
            PedirVenue(*Libreria, 1);
            // Both conditions are needed: the page can be showing while its two pictures are still
            // on their way.
            const bool bListo = Esperar([&] { return Libreria->Pantalla == EPantallaLibreria::Venue && Libreria->Pinceles.size() == 2; });
            // Positions are read from the last layout, so it is refreshed before a caller measures
            // anything.
            UI().Layout();
            // A timeout gives null, so callers assert on the pointer before going on.
            return bListo ? Libreria : nullptr;
        }

        // Widget positions are fractional and are cut down to the pixel that holds them.
        FColor En(const FPicture& Foto, const FVector2D& Punto) const { return Foto.At(static_cast<int32_t>(Punto.X), static_cast<int32_t>(Punto.Y)); }
    };
}

TEST_F(StravikLibreriaPinturaTest, TheListShowsItsCardsWithTheirPicturesOverTheDimmedView)
{
    UStravikLibreria* Libreria = LibreriaDe(GetWorld());
    ASSERT_NE(Libreria, nullptr);
    // The filter is set before opening so that the first list is already asked for with it and the
    // matching chip is lit.
    Libreria->FiltroTipo = "teatro";
    UStravikLibreriaLib::AbrirLibreria(GetWorld());
    const auto Limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Eleven brushes and one failure account for the twelve pictures. The kinds are waited for
    // too, since the chips looked up later need them.
    while (Libreria->Pinceles.size() < 11 || Libreria->ImagenesFallidas.size() < 1 || Libreria->Tipos.empty())
    {
        // The limit is tested on every turn, so a picture that does not come ends the test with a
        // message and not with an endless loop.
        ASSERT_LT(std::chrono::steady_clock::now(), Limite) << "the pictures did not arrive";
        UITick();
    }
    UI().Layout();
    const FPicture Todo = ReadPicture();
    // The view without the interface on top gives the colour that lies under the dimming.
    const FPicture Vista = ReadPicture(false);
    ASSERT_EQ(Todo.Width, 1280);
    EXPECT_TRUE(SavePNG(PicturePath("LibreriaLista")));

    // The backdrop over the 3D view, at a corner and beside the panel.
    const FLinearColor Fondo(0.0f, 0.0f, 0.02f, 0.82f);
    // Column 186 is 4 pixels to the left of the panel, which starts at 190, so both points show
    // the backdrop alone.
    EXPECT_TRUE(Cerca(Todo.At(4, 4), Fondo, Vista.At(4, 4), 3));
    EXPECT_TRUE(Cerca(Todo.At(186, 360), Fondo, Vista.At(186, 360), 3));

    // The panel: 900 x 680 in the middle of 1280 x 720.
    const std::shared_ptr<SWidget> Panel = BordeCon(UI().FindByText("STRAVIK · LIBRARY"), EstiloLibreria().FondoPanel);
    ASSERT_NE(Panel, nullptr);
    // Centred means (1280 - 900) / 2 = 190 across and (720 - 680) / 2 = 20 down.
    EXPECT_EQ(FSlateTestHarness::PositionOf(Panel), FVector2D(190.0, 20.0));
    EXPECT_EQ(FSlateTestHarness::SizeOf(Panel), FVector2D(900.0, 680.0));
    // What lies right under the panel cannot be seen, so the dimmed pixel just outside it serves
    // as the colour to blend over; the point tested is 6 pixels inside the edge.
    const FColor Oscurecido = Todo.At(186, 360);
    EXPECT_TRUE(Cerca(Todo.At(196, 360), EstiloLibreria().FondoPanel.TintColor.GetSpecifiedColor(), Oscurecido, 3)) << "the panel's padding";

    // Every picture in view, in its colour; the one that failed in the dark placeholder.
    const std::shared_ptr<SWidget> Scroll = Libreria->Scroll;
    const double FinVisible = FSlateTestHarness::PositionOf(Scroll).Y + FSlateTestHarness::SizeOf(Scroll).Y;
    int32_t Vistas = 0;
    for (int32_t N = 1; N <= 12; ++N)
    {
        const std::shared_ptr<SWidget> Nombre = UI().FindByText(Printf("Venue %d", N));
        ASSERT_NE(Nombre, nullptr) << N;
        // The picture is found as the first child of the box that holds the name, so a change to
        // the order inside a card breaks this lookup.
        const std::shared_ptr<SWidget> Imagen = Nombre->GetParentWidget()->GetChildren()->GetChildAt(0);
        ASSERT_EQ(FSlateTestHarness::SizeOf(Imagen), FVector2D(200.0, 112.0)) << N;
        // A picture that runs past the bottom of the list is cut off there, and its pixels would
        // belong to something else.
        if (FSlateTestHarness::PositionOf(Imagen).Y + 112.0 > FinVisible) continue;
        ++Vistas;
        const FVector2D C = Centro(Imagen);
        const FColor Visto = Todo.At(static_cast<int32_t>(C.X), static_cast<int32_t>(C.Y));
        // The failed venue must show the placeholder's dark blue; the others show the colour their
        // picture was made with.
        const FLinearColor Esperado = N == Fallida ? FLinearColor(0.02f, 0.03f, 0.07f, 1.0f) : FLinearColor(ColorDeVenue(N));
        EXPECT_TRUE(Cerca(Visto, Esperado, FColor(0, 0, 0), 4)) << "venue " << N;
        // A point near the corner shows that the picture fills its box, which the centre alone
        // would not prove.
        const FVector2D Esquina = FSlateTestHarness::PositionOf(Imagen) + FVector2D(3.0, 3.0);
        EXPECT_TRUE(Cerca(Todo.At(static_cast<int32_t>(Esquina.X), static_cast<int32_t>(Esquina.Y)), Esperado, FColor(0, 0, 0), 4))
            << "venue " << N << ": the whole box";
    }
    EXPECT_GE(Vistas, 8) << "two rows of cards at least are in view";

    // The chips: the kind filter's lit, the others dimmed.
    const FLinearColor Base = EstiloLibreria().BotonChip.Normal.TintColor.GetSpecifiedColor();
    // Reads the colour 2 pixels in from the button's left edge at half its height, where the
    // background is clear of the label.
    const auto Chip = [&](const char* Texto) {
        const std::shared_ptr<SWidget> Boton = FSlateTestHarness::FindAncestorOfType(UI().FindByText(Texto), "SButton");
        const FVector2D Borde = FSlateTestHarness::PositionOf(Boton) + FVector2D(2.0, FSlateTestHarness::SizeOf(Boton).Y / 2.0);
        return Todo.At(static_cast<int32_t>(Borde.X), static_cast<int32_t>(Borde.Y));
    };
    EXPECT_TRUE(Cerca(Chip("Theatre"), Base, FColor(0, 0, 0), 2)) << "lit";
    // Dimming multiplies the colour by 0.45, 0.45 and 0.5, so blue keeps slightly more than red
    // and green.
    EXPECT_TRUE(Cerca(Chip("ALL"), Base * FLinearColor(0.45f, 0.45f, 0.5f, 1.0f), FColor(0, 0, 0), 2)) << "dimmed";

    // Scrolled to the end: the action row, SHARE THIS VENUE in its green.
    Libreria->Scroll->ScrollToEnd();
    // Scrolling moves the cards, so a new layout and a new picture are needed; the positions and
    // pixels read earlier no longer fit.
    UI().Layout();
    const FPicture Final = ReadPicture();
    EXPECT_TRUE(SavePNG(PicturePath("LibreriaListaFinal")));
    const std::shared_ptr<SWidget> Compartir = FSlateTestHarness::FindAncestorOfType(UI().FindByText("SHARE THIS VENUE"), "SButton");
    ASSERT_NE(Compartir, nullptr);
    const FVector2D Borde = FSlateTestHarness::PositionOf(Compartir) + FVector2D(3.0, FSlateTestHarness::SizeOf(Compartir).Y / 2.0);
    // The list box itself has not moved, so the bottom edge measured before still tells whether
    // the button is in view.
    EXPECT_LT(Borde.Y, FinVisible);
    EXPECT_TRUE(Cerca(Final.At(static_cast<int32_t>(Borde.X), static_cast<int32_t>(Borde.Y)),
                      EstiloLibreria().BotonUpdate.Normal.TintColor.GetSpecifiedColor(), FColor(0, 0, 0), 2));
}

TEST_F(StravikPaginasPinturaTest, AVenuePageShowsEachSetupCardWithItsPicture)
{
    UStravikLibreria* Libreria = AbrirVenue();
    ASSERT_NE(Libreria, nullptr);
    const FPicture Foto = ReadPicture();
    EXPECT_TRUE(SavePNG(PicturePath("LibreriaVenue")));
    // The frames have no text of their own, so they are found by the tooltip they share.
    const std::vector<std::shared_ptr<SWidget>> Marcos =
        UI().FindAll([](const SWidget& W) { return W.HasToolTip() && W.GetToolTipText() == "Click to see it full size"; });
    ASSERT_EQ(Marcos.size(), 2u);
    // The order counts: the first frame must show setup 11 and the second setup 12.
    const FColor Colores[] = {ColorPuesta11, ColorPuesta12};
    double Arriba = 0.0;
    for (size_t I = 0; I < Marcos.size(); ++I)
    {
        SCOPED_TRACE(I);
        ASSERT_EQ(FSlateTestHarness::SizeOf(Marcos[I]), FVector2D(240.0, 135.0));
        const FVector2D Origen = FSlateTestHarness::PositionOf(Marcos[I]);
        EXPECT_GT(Origen.Y, Arriba) << "the cards go down the page";
        // The next card has to start below the end of this picture, which is 135 high.
        Arriba = Origen.Y + 135.0;
        // The centre and two points close to opposite corners, so a picture that is shifted or too
        // small shows up.
        for (const FVector2D& Punto : {Origen + FVector2D(120.0, 67.0), Origen + FVector2D(3.0, 3.0), Origen + FVector2D(236.0, 131.0)})
        {
            EXPECT_TRUE(Cerca(En(Foto, Punto), FLinearColor(Colores[I]), FColor(0, 0, 0), 6)) << Punto.ToString();
        }
        // The text column starts 12 units to the right of the picture, inside the card.
        const std::shared_ptr<SWidget> Tarjeta = BordeCon(Marcos[I], EstiloLibreria().FondoTarjeta);
        ASSERT_NE(Tarjeta, nullptr);
        // The picture sits 8 units in from the card's top left corner.
        EXPECT_EQ(Origen - FSlateTestHarness::PositionOf(Tarjeta), FVector2D(8.0, 8.0));
    }
    const std::shared_ptr<SWidget> Fecha = UI().FindByText("5 Mar 2024 · Gala");
    ASSERT_NE(Fecha, nullptr);
    // The text starts after the picture's width of 240 and the gap of 12.
    EXPECT_EQ(FSlateTestHarness::PositionOf(Fecha).X, FSlateTestHarness::PositionOf(Marcos[0]).X + 240.0 + 12.0);
}

TEST_F(StravikPaginasPinturaTest, TheViewerLetterboxesThePictureOverTheTintedLayer)
{
    UStravikLibreria* Libreria = AbrirVenue();
    ASSERT_NE(Libreria, nullptr);
    // This is taken before the viewer opens, because the tint is translucent and is checked
    // against the page beneath it.
    const FPicture Debajo = ReadPicture();
    AbrirVisor(*Libreria, Servicio.PictureUrl("p12.png"));
    UI().Layout();
    const FPicture Foto = ReadPicture();
    EXPECT_TRUE(SavePNG(PicturePath("LibreriaVisor")));

    const std::shared_ptr<SWidget> Escala = UI().Find<SScaleBox>([](const SWidget& W) { return W.GetTypeAsString() == "SScaleBox"; });
    ASSERT_NE(Escala, nullptr);
    const FVector2D Caja = FSlateTestHarness::SizeOf(Escala);
    const FVector2D Centro = FSlateTestHarness::CenterOf(Escala);
    // 400 x 100 scaled up to the box's width, centred.
    const double Alto = Caja.X / 4.0;
    // The points tested above and below lie 12 units beyond the picture. This leaves more than 20
    // on each side, so they are still inside the box.
    ASSERT_LT(Alto + 40.0, Caja.Y) << "room above and below";
    EXPECT_TRUE(Cerca(En(Foto, Centro), FLinearColor(ColorPuesta12), FColor(0, 0, 0), 4));
    // 3 units in from the picture's bottom right corner: the colour there shows that it fills the
    // width and has the height of a 4 to 1 picture.
    EXPECT_TRUE(Cerca(En(Foto, Centro + FVector2D(Caja.X / 2.0 - 3.0, Alto / 2.0 - 3.0)), FLinearColor(ColorPuesta12), FColor(0, 0, 0), 4)) << "to the edges";
    const FLinearColor Tinte(0.0f, 0.005f, 0.02f, 0.94f);
    // Just above the picture, just below it, and near the top of the box to the right. These must
    // show the tint and not the picture, or it was stretched to fill the box.
    for (const FVector2D& Punto : {Centro - FVector2D(0.0, Alto / 2.0 + 12.0), Centro + FVector2D(0.0, Alto / 2.0 + 12.0), Centro + FVector2D(Caja.X / 3.0, -Caja.Y / 2.0 + 4.0)})
    {
        EXPECT_TRUE(Cerca(En(Foto, Punto), Tinte, En(Debajo, Punto), 3)) << Punto.ToString();
    }
    // The layer covers the panel: its margin too.
    const std::shared_ptr<SWidget> Panel = BordeCon(UI().FindByText("STRAVIK · LIBRARY"), EstiloLibreria().FondoPanel);
    // 6 units inside the panel's corner is its empty padding, so no text or card disturbs the
    // colour.
    const FVector2D Margen = FSlateTestHarness::PositionOf(Panel) + FVector2D(6.0, 6.0);
    EXPECT_TRUE(Cerca(En(Foto, Margen), Tinte, En(Debajo, Margen), 3));
}

TEST_F(StravikLibreriaPinturaTest, MyVenuesStacksTheSetupsWithTheirStatesInColour)
{
    // The setups are stored under the account that the library itself uses; under another one the
    // screen would come up without them.
    const std::string Cuenta = IdentidadLibreria().Cuenta;
    const char* Estados[] = {"publicado", "pendiente", "rechazado"};
    const char* Nombres[] = {"Sala Uno", "Sala Dos", "Sala Tres"};
    for (int32_t I = 0; I < 3; ++I)
    {
        Servicio.Share().SeedMyVenue(Cuenta, {{"id", I + 1}, {"venue", Nombres[I]}, {"ciudad", "Rosario"}, {"anio", 2024}, {"mes", 5}, {"estado", Estados[I]},
                                               {"motivo", "Blurry picture"}, {"editable", I != 2}});
    }
    UStravikLibreria* Libreria = LibreriaDe(GetWorld());
    ASSERT_NE(Libreria, nullptr);
    Libreria->MostrarCapa();
    PedirMisVenues(*Libreria);
    // The library must have stopped loading and also have changed screen; one alone could be true
    // too early.
    ASSERT_TRUE(Esperar([&] { return !Libreria->bOcupado && Libreria->Pantalla == EPantallaLibreria::MisVenues; }));
    UI().Layout();
    const FPicture Foto = ReadPicture();
    EXPECT_TRUE(SavePNG(PicturePath("LibreriaMisVenues")));

    // The cards one under the other, 8 units apart.
    double FinAnterior = 0.0;
    for (int32_t I = 0; I < 3; ++I)
    {
        const std::shared_ptr<SWidget> Tarjeta = BordeCon(UI().FindByText(std::string(Nombres[I]) + " · Rosario"), EstiloLibreria().FondoTarjeta);
        ASSERT_NE(Tarjeta, nullptr) << Nombres[I];
        const FVector2D Origen = FSlateTestHarness::PositionOf(Tarjeta);
        // The first card has none above it to measure from. For the others the gap is compared as
        // a double, with no slack of a pixel.
        if (I > 0)
        {
            EXPECT_DOUBLE_EQ(Origen.Y, FinAnterior + 8.0) << Nombres[I];
        }
        FinAnterior = Origen.Y + FSlateTestHarness::SizeOf(Tarjeta).Y;
        // The card's own background, just inside its corner.
        EXPECT_TRUE(Cerca(Foto.At(static_cast<int32_t>(Origen.X) + 3, static_cast<int32_t>(Origen.Y) + 3), EstiloLibreria().FondoTarjeta.TintColor.GetSpecifiedColor(),
                          Foto.At(static_cast<int32_t>(Origen.X) - 3, static_cast<int32_t>(Origen.Y) + 3), 4))
            << Nombres[I];
    }

    // Each state line's brightest letter pixels lean to its colour: red for the refused setup, green for the others.
    const auto Tendencia = [&](const std::string& Texto) {
        // Letters are thin and their edges mix with the background, so the whole line is searched
        // for its brightest pixel, which is closest to the true text colour.
        const std::shared_ptr<SWidget> Linea = UI().FindByText(Texto);
        EXPECT_NE(Linea, nullptr) << Texto;
        // 0 lies between the two limits used below, so a missing line fails its colour check
        // whichever way it was meant to lean.
        if (!Linea) return 0;
        const FVector2D Origen = FSlateTestHarness::PositionOf(Linea);
        const FVector2D Tamano = FSlateTestHarness::SizeOf(Linea);
        FColor Mas(0, 0, 0);
        for (int32_t Y = static_cast<int32_t>(Origen.Y); Y < static_cast<int32_t>(Origen.Y + Tamano.Y); ++Y)
        {
            for (int32_t X = static_cast<int32_t>(Origen.X); X < static_cast<int32_t>(Origen.X + Tamano.X); ++X)
            {
                const FColor P = Foto.At(X, Y);
                // Brightness is the sum of the three channels, and on a tie the pixel found first
                // stays.
                if (P.R + P.G + P.B > Mas.R + Mas.G + Mas.B) Mas = P;
            }
        }
        // Green minus red: a pixel of (90, 220, 120) gives 130 and one of (230, 80, 80) gives
        // -150. Grey or white text gives about 0 and fails both kinds of check.
        return int32_t(Mas.G) - int32_t(Mas.R);
    };
    EXPECT_GT(Tendencia("PUBLISHED · 0 downloads"), 40);
    EXPECT_GT(Tendencia("UNDER REVIEW"), 40);
    EXPECT_LT(Tendencia("NOT PUBLISHED"), -40);
    EXPECT_LT(Tendencia("Blurry picture"), -40);
}

TEST_F(StravikLibreriaPinturaTest, TheEditScreenShowsTheLoadedSetupAndItsSaveButton)
{
    UStravikLibreria* Libreria = LibreriaDe(GetWorld());
    ASSERT_NE(Libreria, nullptr);
    Libreria->MostrarCapa();
    // The reply is handed straight to its handler, with no request to the service, so the screen
    // must have changed by the next line without any wait.
    AlRecibirMiPuesta(*Libreria, 4, 200, ParseObject(R"({"ok": true, "id": 4, "estado": "publicado", "venue": {"nombre": "Sala Uno", "ciudad": "Rosario"},
        "puesta": {"anio": 2024, "mes": 5, "tipo_puesta": "especial", "evento": "Gala"}, "roles": ["pantallas", "mapeo"]})"));
    ASSERT_EQ(Libreria->Pantalla, EPantallaLibreria::Editar);
    // A frame and then a layout bring the new screen into place before its picture is read.
    UITick();
    UI().Layout();
    const FPicture Foto = ReadPicture();
    EXPECT_TRUE(SavePNG(PicturePath("LibreriaEditar")));
    ASSERT_NE(UI().FindByText("Sala Uno · Rosario"), nullptr);
    const std::shared_ptr<SWidget> Guardar = FSlateTestHarness::FindAncestorOfType(UI().FindByText("SAVE CHANGES"), "SButton");
    ASSERT_NE(Guardar, nullptr);
    const FVector2D Borde = FSlateTestHarness::PositionOf(Guardar) + FVector2D(3.0, FSlateTestHarness::SizeOf(Guardar).Y / 2.0);
    // 700 is the bottom of the panel, 20 + 680; a button below that line could be reached only by
    // scrolling.
    ASSERT_LT(Borde.Y, 700.0) << "in view without scrolling";
    EXPECT_TRUE(Cerca(Foto.At(static_cast<int32_t>(Borde.X), static_cast<int32_t>(Borde.Y)), EstiloLibreria().BotonUpdate.Normal.TintColor.GetSpecifiedColor(),
                      FColor(0, 0, 0), 2));
}
