// The image viewer as a user meets it: a picture opened from a card, the
// text while it loads, the ways to close it, and which full-size picture
// stays in memory.

#include "LibreriaDePrueba.h"

#include "Library/StravikImagenesLibreria.h"
#include "Library/StravikVisorLibreria.h"

#include "Slate/Widgets/SImage.h"
#include "Slate/Widgets/SNullWidget.h"
#include "Slate/Widgets/SScaleBox.h"

namespace
{
    // Opens the viewer from a card or with AbrirVisor and watches it through the panel's fields.
    // VisorUrl is the key of the picture being shown, CapaVisor holds the viewer's layer, Pinceles
    // and Texturas hold what has loaded, and VisorUrlCargada remembers which full-size picture to
    // drop when another is opened. Pictures come from the fixture's service after a delay, so a
    // test waits with Cargada and calls Layout before it checks what is visible.
    class StravikVisorLibreriaTest : public FLibreriaTest
    {
    protected:
        StravikVisorLibreriaTest() : FLibreriaTest(CatalogoConPuestas()) {}

        // Open means both a key and a layer with content. EXPECT_FALSE(Abierto()) is met as soon
        // as either is gone.
        bool Abierto() const { return !Libreria()->VisorUrl.empty() && Libreria()->CapaVisor->GetContent() != SNullWidget::NullWidget; }

        std::shared_ptr<SWidget> Capa() const { return Libreria()->CapaVisor->GetContent(); }

        std::shared_ptr<SScaleBox> Escala()
        {
            return UI().Find<SScaleBox>([](const SWidget& W) { return W.GetTypeAsString() == "SScaleBox"; });
        }

        // The clickable frame around the card picture of a setup's small picture.
        std::shared_ptr<SWidget> ImagenDeTarjeta(int32_t Indice)
        {
            // The frames are known by their tooltip, as they have no text. Index 0 is the first
            // setup of the venue, whose full-size picture is p11.jpg, and an index past the end
            // gives null.
            const std::vector<std::shared_ptr<SWidget>> Marcos = UI().FindAll([](const SWidget& W) { return W.HasToolTip() && W.GetToolTipText() == "Click to see it full size"; });
            return Indice < static_cast<int32_t>(Marcos.size()) ? Marcos[Indice] : nullptr;
        }

        bool Cargada(const std::string& Url)
        {
            return Esperar([&] { return Libreria()->Pinceles.contains(Url); });
        }
    };
}

TEST_F(StravikVisorLibreriaTest, TheFullSizePictureReplacesTheLoadingTextWithoutARebuild)
{
    ASSERT_TRUE(AbrirVenue());
    // Held before the click, so the full-size picture cannot arrive before the loading text has
    // been seen.
    Servicio.HoldPictures(true);
    UI().Layout();
    const std::shared_ptr<SWidget> Marco = ImagenDeTarjeta(0);
    ASSERT_NE(Marco, nullptr);
    EXPECT_EQ(Marco->GetCursor(), EMouseCursor::Hand);
    EXPECT_EQ(FSlateTestHarness::SizeOf(Marco), FVector2D(240.0, 135.0));
    ASSERT_TRUE(UI().Click(Marco));
    const std::string Grande = Servicio.PictureUrl("p11.jpg");
    EXPECT_EQ(Libreria()->VisorUrl, Grande);
    ASSERT_TRUE(Abierto());
    UI().Layout();
    EXPECT_TRUE(UI().IsShown(UI().FindByText("Loading the image...")));
    EXPECT_FALSE(UI().IsShown(Escala()));

    // Keeping the old layer alive makes the comparison sound: a rebuilt one could otherwise be
    // given the same address.
    const std::shared_ptr<SWidget> Antes = Capa();
    Servicio.HoldPictures(false);
    ASSERT_TRUE(Cargada(Grande));
    UI().Layout();
    EXPECT_EQ(Capa(), Antes) << "no rebuild";
    EXPECT_FALSE(UI().IsShown(UI().FindByText("Loading the image...")));
    ASSERT_TRUE(UI().IsShown(Escala()));
    const auto Imagen = std::static_pointer_cast<SImage>(Escala()->GetChildren()->GetChildAt(0));
    EXPECT_EQ(Imagen->GetImage(), Libreria()->Pinceles[Grande].get());

    // A rebuild of the panel leaves the viewer alone; closing the overlay closes it.
    Libreria()->Refrescar();
    EXPECT_EQ(Capa(), Antes);
    Libreria()->CerrarCapa();
    EXPECT_TRUE(Libreria()->VisorUrl.empty());
    EXPECT_TRUE(Libreria()->VisorUrlCargada.empty());
}

TEST_F(StravikVisorLibreriaTest, AnyPressOnTheLayerClosesItButOnlyALeftPressOpensIt)
{
    ASSERT_TRUE(AbrirVenue());
    UI().Layout();
    const FVector2D Tarjeta = FSlateTestHarness::CenterOf(ImagenDeTarjeta(0));
    EXPECT_TRUE(UI().MouseDown(Tarjeta, EKeys::RightMouseButton)) << "the overlay takes it";
    UI().MouseUp(Tarjeta, EKeys::RightMouseButton);
    EXPECT_FALSE(Abierto()) << "a right press opens nothing";
    // The overlay takes any press, so the harness cannot tell whether the frame let this one
    // through. Calling the frame directly shows its own answer.
    const FPointerEvent Derecho(Tarjeta, Tarjeta, {EKeys::RightMouseButton}, EKeys::RightMouseButton, 0.0f, {});
    EXPECT_FALSE(ImagenDeTarjeta(0)->OnMouseButtonDown(FGeometry(), Derecho).IsEventHandled()) << "it goes on to the widgets below";

    const std::string Grande = Servicio.PictureUrl("p11.jpg");
    // Places are worked out at the moment of the press, because each opening has its own widgets.
    // They are the picture, a spot 4 units in from the layer's top left corner, and the CLOSE
    // button.
    const std::function<FVector2D()> Lugares[] = {
        [&] { return FSlateTestHarness::CenterOf(Escala()); },
        [&] { return FSlateTestHarness::PositionOf(Capa()) + FVector2D(4.0, 4.0); },
        [&] { return FSlateTestHarness::CenterOf(ButtonWithText("CLOSE")); },
    };
    for (const FKey& Boton : {EKeys::LeftMouseButton, EKeys::RightMouseButton})
    {
        for (size_t I = 0; I < std::size(Lugares); ++I)
        {
            // Each press closes the viewer, so it is opened again for all 2 * 3 = 6 pairs of
            // button and place.
            AbrirVisor(*Libreria(), Grande);
            ASSERT_TRUE(Cargada(Grande));
            UI().Layout();
            ASSERT_TRUE(Abierto());
            UI().MouseDown(Lugares[I](), Boton);
            UI().MouseUp(Lugares[I](), Boton);
            EXPECT_FALSE(Abierto()) << "place " << I << " with " << Boton.ToString();
        }
    }
    ASSERT_TRUE(UI().Click(ButtonWithText("CLOSE"))) << "the panel's own CLOSE is there again";
}

TEST_F(StravikVisorLibreriaTest, OnlyTheLastFullSizePictureStaysInTheCache)
{
    ASSERT_TRUE(AbrirVenue());
    const std::string Primera = Servicio.PictureUrl("p11.jpg");
    const std::string Segunda = Servicio.PictureUrl("p12.png");
    AbrirVisor(*Libreria(), "");
    EXPECT_FALSE(Abierto()) << "an empty key does nothing";
    AbrirVisor(*Libreria(), Primera);
    ASSERT_TRUE(Cargada(Primera));
    AbrirVisor(*Libreria(), Segunda);
    // The first picture leaves both maps as soon as the second is asked for, without waiting for
    // the second to load.
    EXPECT_FALSE(Libreria()->Pinceles.contains(Primera));
    EXPECT_FALSE(Libreria()->Texturas.contains(Primera));
    ASSERT_TRUE(Cargada(Segunda));
    EXPECT_EQ(Libreria()->VisorUrlCargada, Segunda);

    std::string Mayusculas = Segunda;
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, which a plain char may hold.
    for (char& C : Mayusculas) C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
    AbrirVisor(*Libreria(), Mayusculas);
    EXPECT_TRUE(Libreria()->Pinceles.contains(Segunda)) << "the same picture twice evicts nothing";

    AbrirVisor(*Libreria(), "#Captura");
    EXPECT_FALSE(Libreria()->Pinceles.contains(Segunda));
    // The upper-case spelling from the call before is still remembered, and it was enough to drop
    // the picture stored under the other spelling. Addresses are therefore compared without regard
    // to case.
    EXPECT_EQ(Libreria()->VisorUrlCargada, Mayusculas) << "the share picture is not remembered as loaded";
    EXPECT_EQ(Libreria()->VisorUrl, "#Captura");
    UI().Layout();
    EXPECT_TRUE(UI().IsShown(UI().FindByText("Loading the image..."))) << "no share picture yet";
    // Any loaded brush will do here. For "#Captura" the viewer looks at FotoPincel, and the next
    // Layout swaps the text for the picture without another AbrirVisor.
    Libreria()->FotoPincel = Libreria()->Pinceles.begin()->second;
    UI().Layout();
    EXPECT_FALSE(UI().IsShown(UI().FindByText("Loading the image...")));
    EXPECT_TRUE(UI().IsShown(Escala()));
    Libreria()->FotoPincel.reset();
}
