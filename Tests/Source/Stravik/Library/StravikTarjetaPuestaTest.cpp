// The setup cards as a user reads them: the summary line in both languages,
// the credits line, which names and links work, and DOWNLOAD while a request
// is in flight.

#include "LibreriaDePrueba.h"

#include "Library/StravikPantallaAutor.h"
#include "Library/StravikTarjetaPuesta.h"

#include "System/ProcessLauncher.h"

namespace
{
    // Checks setup cards mostly without asking the service: a setup is written into PuestasVenue
    // or AutorPuestas, Pantalla picks the screen, and Refrescar and then Layout build its card.
    // Clicks on a name, a venue link or DOWNLOAD do go through to the fixture's service, and the
    // tests wait for bOcupado to fall before they read what it recorded. Web pages are caught by a
    // launch hook, so none is really opened.
    class StravikTarjetaPuestaTest : public FLibreriaTest
    {
    protected:
        StravikTarjetaPuestaTest() : FLibreriaTest(CatalogoConPuestas()) {}

        void TearDown() override
        {
            // The hook may hold references to a test's locals, which are gone by now. Clearing it
            // here also covers a test that an ASSERT ended early.
            FProcessLauncher::SetLaunchHook({});
            FLibreriaTest::TearDown();
        }

        // Shows only this setup on the venue page.
        void Mostrar(const FSTRVPuesta& Puesta)
        {
            Libreria()->MostrarCapa();
            Libreria()->Pantalla = EPantallaLibreria::Venue;
            Libreria()->PuestasVenue = {Puesta};
            Libreria()->Refrescar();
            UI().Layout();
        }

        static FSTRVPuesta Base()
        {
            FSTRVPuesta P;
            P.NPantallas = 4;
            // Shown as 2.9 MB, because a megabyte is 1024 * 1024 bytes here: 3000000 / 1048576 =
            // 2.86. Counting by 1000 would give 3.0.
            P.Tam = 3000000;
            P.Descargas = 1;
            return P;
        }

        std::vector<std::shared_ptr<SWidget>> Textos(const std::string& Texto)
        {
            // Gives every text block with exactly this text, which the tests need to count
            // separators and to reach the second DOWNLOAD. The type test comes first, as the cast
            // is valid only after it.
            return UI().FindAll([&](const SWidget& W) { return W.GetTypeAsString() == "STextBlock" && static_cast<const STextBlock&>(W).GetText() == Texto; });
        }
    };
}

TEST_F(StravikTarjetaPuestaTest, TheSummaryLineNamesWhatTheSetupCarries)
{
    struct FCaso
    {
        bool bEspanol;
        std::function<void(FSTRVPuesta&)> Cambiar;
        const char* Resumen;
    };
    // Room, 3D model and XML stand between the screens and the size, in that order, and each
    // appears only when its field is set. The first two cases leave them out, which shows that no
    // empty separators remain.
    const FCaso Casos[] = {
        {false, [](FSTRVPuesta&) {}, "4 screens · 2.9 MB · 1 download"},
        {false, [](FSTRVPuesta& P) { P.Descargas = 0; }, "4 screens · 2.9 MB · 0 downloads"},
        {false,
         [](FSTRVPuesta& P) {
             P.Recinto = "20 x 15 x 8";
             P.bEscenografia = true;
             P.BajarXml = "https://x/a.xml";
         },
         "4 screens · room 20 x 15 x 8 m · with 3D model · XML Resolume · 2.9 MB · 1 download"},
        {true,
         [](FSTRVPuesta& P) {
             P.Recinto = "20 x 15 x 8";
             P.bEscenografia = true;
             P.BajarXml = "https://x/a.xml";
             P.Descargas = 7;
         },
         "4 pantallas · sala 20 x 15 x 8 m · con modelo 3D · XML Resolume · 2.9 MB · 7 descargas"},
    };
    for (const FCaso& Caso : Casos)
    {
        FijarIdioma(Caso.bEspanol, false);
        // Each case starts from a fresh Base, so one case's changes do not reach the next.
        FSTRVPuesta P = Base();
        Caso.Cambiar(P);
        Mostrar(P);
        EXPECT_NE(UI().FindByText(Caso.Resumen), nullptr) << Caso.Resumen;
    }
}

TEST_F(StravikTarjetaPuestaTest, CreditsAreNamesWithRolesAndInstagramsThatOpenOnlyTheirPages)
{
    std::vector<std::string> Lanzados;
    FProcessLauncher::SetLaunchHook([&](const std::vector<std::string>& Argumentos) {
        Lanzados.push_back(Argumentos.back());
        return true;
    });
    FSTRVPuesta P = Base();
    // The fields are name, role, slug, Instagram and the external flag. Ana has them all but the
    // flag, Bruno has no slug and so no author page, and Carla has a slug but neither role nor
    // Instagram.
    P.Autores = {{"Ana", "Diseño", "ana", "https://www.instagram.com/studio3d", false}, {"Bruno", "", "", "", true}, {"Carla", "", "carla", "", false}};
    Mostrar(P);
    EXPECT_EQ(Textos("  ·  ").size(), 2u) << "two separators for three people";
    EXPECT_NE(UI().FindByText(" (Diseño)"), nullptr);
    // Only Ana has a role, so exactly one text opens a bracket: an empty role draws none.
    EXPECT_EQ(UI().FindAll([](const SWidget& W) { return W.GetTypeAsString() == "STextBlock" && static_cast<const STextBlock&>(W).GetText().starts_with(" ("); }).size(), 1u);
    EXPECT_TRUE(ButtonWithText("Ana")->IsEnabled());
    EXPECT_FALSE(ButtonWithText("Bruno")->IsEnabled()) << "no slug, no author page";
    EXPECT_EQ(ButtonWithText("Ana")->GetToolTipText(), "See everything this author shared in the library");

    ASSERT_TRUE(UI().Click(ButtonWithText("@studio3d")));
    EXPECT_EQ(Lanzados, std::vector<std::string>{"https://www.instagram.com/studio3d"});
    EXPECT_EQ(Servicio.RecordsOf("autor").size(), 0u);
    // The result is not checked, since the button is disabled. What counts is that the service
    // afterwards has one author request, the one for Carla.
    UI().Click(ButtonWithText("Bruno"));
    ASSERT_TRUE(UI().Click(ButtonWithText("Carla")));
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado; }));
    ASSERT_EQ(Servicio.RecordsOf("autor").size(), 1u) << "a disabled name asks nothing";
    EXPECT_EQ(Servicio.RecordsOf("autor").back().Query, "lang=en&accion=autor&slug=carla");
    EXPECT_EQ(Libreria()->Pantalla, EPantallaLibreria::Autor);
}

TEST_F(StravikTarjetaPuestaTest, TheVenueLinkShowsOnlyWhereAskedAndForAKnownVenue)
{
    FSTRVPuesta P = Base();
    P.VenueNombre = "Sala Apolo";
    P.VenueCiudad = "Barcelona";
    P.VenuePais = "Spain";
    P.Evento = "Nasty";
    P.Anio = 2024;
    P.Mes = 2;
    struct FCaso
    {
        EPantallaLibreria Pantalla;
        int32_t VenueId;
        bool bEnlace;
    };
    // The link needs both the author's screen and a venue id. The second case still has the
    // venue's name and city, so a name alone is not enough, and the third has the id but is on the
    // venue's own page.
    const FCaso Casos[] = {{EPantallaLibreria::Autor, 3, true}, {EPantallaLibreria::Autor, 0, false}, {EPantallaLibreria::Venue, 3, false}};
    Libreria()->MostrarCapa();
    for (const FCaso& Caso : Casos)
    {
        P.VenueId = Caso.VenueId;
        // Both lists get the setup, so there is a card to look at whichever screen the case shows.
        Libreria()->AutorPuestas = Libreria()->PuestasVenue = {P};
        Libreria()->Pantalla = Caso.Pantalla;
        Libreria()->Refrescar();
        UI().Layout();
        SCOPED_TRACE(Caso.VenueId);
        EXPECT_EQ(UI().FindByText("Sala Apolo · Barcelona, Spain") != nullptr, Caso.bEnlace);
        // The card's first line is the link, else the date.
        const std::shared_ptr<SWidget> Fecha = UI().FindByText("Feb 2024 · Nasty");
        ASSERT_NE(Fecha, nullptr);
        EXPECT_EQ(Fecha->GetParentWidget()->GetChildren()->GetChildAt(0) == Fecha, !Caso.bEnlace);
    }
    // AutorPuestas still holds the setup from the last case, with venue id 3, so going back to the
    // author's screen brings the link up for the click.
    Libreria()->Pantalla = EPantallaLibreria::Autor;
    Libreria()->Refrescar();
    UI().Layout();
    ASSERT_TRUE(UI().Click(ButtonWithText("Sala Apolo · Barcelona, Spain")));
    EXPECT_EQ(ButtonWithText("Sala Apolo · Barcelona, Spain")->GetToolTipText(), "Open this venue");
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado; }));
    EXPECT_EQ(Servicio.RecordsOf("venue").back().Query, "lang=en&accion=venue&id=3");
}

TEST_F(StravikTarjetaPuestaTest, EveryDownloadIsDisabledWhileARequestIsInFlight)
{
    ASSERT_TRUE(AbrirVenue());
    UI().Layout();
    const auto Descargas = [&] {
        std::vector<bool> Habilitadas;
        for (const std::shared_ptr<SWidget>& Texto : Textos("DOWNLOAD"))
        {
            Habilitadas.push_back(FSlateTestHarness::FindAncestorOfType(Texto, "SButton")->IsEnabled());
        }
        return Habilitadas;
    };
    EXPECT_EQ(Descargas(), (std::vector<bool>{true, true}));
    // Set before the click, so the download cannot finish before the disabled buttons have been
    // looked at.
    Servicio.HoldFiles(true);
    ASSERT_TRUE(UI().Click(FSlateTestHarness::FindAncestorOfType(Textos("DOWNLOAD").at(1), "SButton")));
    UI().Layout();
    EXPECT_EQ(Descargas(), (std::vector<bool>{false, false}));
    // The file request must have reached the service before it is let go; only then does the
    // return of both buttons show the end of a real download.
    ASSERT_TRUE(Esperar([&] { return Servicio.FilesInFlight() == 1; }));
    Servicio.HoldFiles(false);
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado; }));
    UI().Layout();
    EXPECT_EQ(Descargas(), (std::vector<bool>{true, true}));
}
