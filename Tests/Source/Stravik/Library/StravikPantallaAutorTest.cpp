// The author page as a user meets it: from a credited name to the page and
// back, which links show and open, the count line, the message box's limit,
// and what a click while busy or a failed reply does.

#include "LibreriaDePrueba.h"

#include "Library/StravikEstiloLibreria.h"
#include "Library/StravikPantallaAutor.h"

#include "Core/Utf8.h"
#include "Slate/Widgets/SEditableTextBox.h"
#include "System/ProcessLauncher.h"

namespace
{
    class StravikPantallaAutorTest : public FLibreriaTest
    {
    protected:
        StravikPantallaAutorTest() : FLibreriaTest(CatalogoConPuestas()) {}

        void TearDown() override
        {
            // The hook is shared by the whole process and refers to a local vector of the test
            // that set it. Clearing it here, which also happens after a failed assertion, keeps a
            // later launch from writing to a vector that is gone.
            FProcessLauncher::SetLaunchHook({});
            FLibreriaTest::TearDown();
        }

        bool AbrirAutor(const std::string& Slug)
        {
            // Goes to the page by slug, without a credited name to click. The result says that the
            // request ended, not that the page opened, so the layout is there for the caller to
            // look at.
            PedirAutor(*Libreria(), Slug);
            const bool bLlego = Esperar([&] { return !Libreria()->bOcupado; });
            UI().Layout();
            return bLlego;
        }

        bool ClicEn(const std::string& Texto)
        {
            // Lays out after the click and not before it, so the caller must have a current
            // layout. A click that sends a request also needs a wait and another layout before its
            // result can be checked.
            const bool bHecho = UI().Click(ButtonWithText(Texto));
            UI().Layout();
            return bHecho;
        }
    };
}

TEST_F(StravikPantallaAutorTest, BackIsOfferedOnlyForAPageOpenedFromAVenue)
{
    Libreria()->MostrarCapa();
    Libreria()->Pantalla = EPantallaLibreria::Autor;
    struct FCaso
    {
        EPantallaLibreria Origen;
        int32_t VenueId;
        bool bAtras;
    };
    // BACK needs both an origin of Venue and the id of an open venue. With an id of 0 there is no
    // venue page to return to, and an id of 1 does not help when the origin is another screen.
    const FCaso Casos[] = {{EPantallaLibreria::Venue, 1, true}, {EPantallaLibreria::Venue, 0, false}, {EPantallaLibreria::Lista, 1, false},
                           {EPantallaLibreria::MisVenues, 1, false}};
    for (const FCaso& Caso : Casos)
    {
        Libreria()->AutorOrigen = Caso.Origen;
        Libreria()->VenueAbierto.Id = Caso.VenueId;
        // The fields were written directly, so the page has to be rebuilt before its buttons
        // reflect them.
        Libreria()->Refrescar();
        UI().Layout();
        EXPECT_EQ(ButtonWithText("BACK") != nullptr, Caso.bAtras) << static_cast<int>(Caso.Origen) << " " << Caso.VenueId;
        EXPECT_NE(ButtonWithText("ALL VENUES"), nullptr);
    }
}

TEST_F(StravikPantallaAutorTest, ACoAuthorOpenedFromTheAuthorPageStillGoesBackToTheFirstVenue)
{
    ASSERT_TRUE(AbrirVenue());
    UI().Layout();
    ASSERT_TRUE(ClicEn("Ana María López"));
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado; }));
    UI().Layout();
    EXPECT_EQ(Libreria()->Pantalla, EPantallaLibreria::Autor);
    EXPECT_EQ(Servicio.RecordsOf("autor").back().Query, "lang=en&accion=autor&slug=ana-maria");
    EXPECT_NE(UI().FindByText("1 setup in the library"), nullptr);
    EXPECT_NE(UI().FindByText("Venue 1 · Ciudad 1, Argentina"), nullptr) << "the card names its venue";

    ASSERT_TRUE(ClicEn("Carla"));
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado; }));
    UI().Layout();
    EXPECT_EQ(Libreria()->AutorNombre, "Carla");
    EXPECT_NE(UI().FindByText("2 setups in the library"), nullptr);
    // Going from one author to another keeps the first origin. If it became the author page, BACK
    // on Carla's page would no longer lead to the venue.
    EXPECT_EQ(Libreria()->AutorOrigen, EPantallaLibreria::Venue);
    const size_t Pedidos = Servicio.RecordsOf("venue").size();
    ASSERT_TRUE(ClicEn("BACK"));
    EXPECT_EQ(Libreria()->Pantalla, EPantallaLibreria::Venue);
    EXPECT_EQ(Libreria()->VenueAbierto.Id, 1);
    // The venue page is drawn again from VenueAbierto, which stays in memory while authors are
    // visited.
    EXPECT_EQ(Servicio.RecordsOf("venue").size(), Pedidos) << "BACK asks nothing";
    EXPECT_NE(UI().FindByText("Ciudad 1, Argentina · Theatre · 2 setups"), nullptr);
}

TEST_F(StravikPantallaAutorTest, OnlySecureLinksAreShownAndOpened)
{
    std::vector<std::string> Lanzados;
    // Takes the place of the real launch and keeps the last argument, which is the link, so the
    // test can compare exactly what would have been opened.
    FProcessLauncher::SetLaunchHook([&](const std::vector<std::string>& Argumentos) {
        Lanzados.push_back(Argumentos.back());
        return true;
    });
    Libreria()->MostrarCapa();
    ASSERT_TRUE(AbrirAutor("ana-maria"));
    ASSERT_EQ(Libreria()->AutorLinks.size(), 2u);
    EXPECT_EQ(Libreria()->AutorLinks[0].Texto, "Web");
    EXPECT_EQ(Libreria()->AutorLinks[1].Texto, "") << "an empty label is accepted";
    EXPECT_EQ(Libreria()->AutorLinks[1].Url, "HTTPS://UPPER.example/");
    for (const char* Oculto : {"Plain", "Script", "Files"}) EXPECT_EQ(UI().FindByText(Oculto), nullptr) << Oculto;
    const std::shared_ptr<SButton> Web = ButtonWithText("Web");
    ASSERT_NE(Web, nullptr);
    // The tooltip hangs on the widget around the button and shows the full link, so a user can see
    // where it leads before pressing.
    EXPECT_EQ(Web->GetParentWidget()->GetToolTipText(), "https://ana.example/");
    ASSERT_TRUE(UI().Click(Web));

    for (const char* Url : {"HTTPS://UPPER.example/", "http://ana.example/", "javascript:alert(1)", "ftp://ana.example/", "file:///etc/passwd", ""})
    {
        // Opening a link checks the scheme again, apart from the filter applied when the page
        // loads. Of these six, just the first is launched.
        AbrirEnlaceAutor(Url);
    }
    EXPECT_EQ(Lanzados, (std::vector<std::string>{"https://ana.example/", "HTTPS://UPPER.example/"}));

    // Links must have a text "txt" and a text "url".
    const std::shared_ptr<FFakeHttpTransport> Transporte = TransportePropio();
    PedirAutor(*Libreria(), "x");
    Transporte->Respond(Transporte->GetPending().back().Id, 200,
                        R"({"ok":true,"autor":{"nombre":"X","links":[{"url":"https://a/"},{"txt":"B"},{"txt":1,"url":"https://c/"},{"txt":"D","url":5},
                            "https://e/",{"txt":"F","url":"https://f/"}]}})");
    UITick();
    // Of the six entries, one has no text, one has no link, one has a number as its text, one has
    // a number as its link, and one is a bare string. That leaves F. A label may be empty, as seen
    // above, but it must be there and be a string.
    ASSERT_EQ(Libreria()->AutorLinks.size(), 1u);
    EXPECT_EQ(Libreria()->AutorLinks[0].Texto, "F");
}

TEST_F(StravikPantallaAutorTest, AnAuthorWhoTakesNoMessagesAndHasNoLinksShowsNoRow)
{
    Libreria()->MostrarCapa();
    ASSERT_TRUE(AbrirAutor("carla"));
    EXPECT_EQ(ButtonWithText("WRITE TO THEM"), nullptr);
    const std::shared_ptr<SWidget> Cuenta = UI().FindByText("2 setups in the library");
    ASSERT_NE(Cuenta, nullptr);
    // Right after the count comes the first card.
    FChildren* Cuerpo = Cuenta->GetParentWidget()->GetChildren();
    int32_t Indice = 0;
    while (Indice < Cuerpo->Num() && Cuerpo->GetChildAt(Indice) != Cuenta) ++Indice;
    // Covers two cases at once: the count line not being found, which leaves Indice at Num(), and
    // its being the last child with nothing after it.
    ASSERT_LT(Indice + 1, Cuerpo->Num());
    const std::shared_ptr<SWidget> Siguiente = Cuerpo->GetChildAt(Indice + 1);
    const auto* Tarjeta = dynamic_cast<const SBorder*>(Siguiente.get());
    // A card is recognised by the address of its brush in the shared style, so any other widget
    // between the count and the card, such as an empty row for links, fails here.
    EXPECT_TRUE(Tarjeta && Tarjeta->GetBorderImage() == &EstiloLibreria().FondoTarjeta) << Siguiente->GetTypeAsString();

    const std::shared_ptr<FFakeHttpTransport> Transporte = TransportePropio();
    PedirAutor(*Libreria(), "nadie");
    Transporte->Respond(Transporte->GetPending().back().Id, 200, R"({"ok":true,"autor":{"nombre":"Nadie","slug":"nadie"}})");
    UITick();
    UI().Layout();
    // A reply with neither setups nor links is still a valid page, with a count of 0 and no card.
    EXPECT_NE(UI().FindByText("0 setups in the library"), nullptr);
    EXPECT_EQ(UI().FindByText("DOWNLOAD"), nullptr);
}

TEST_F(StravikPantallaAutorTest, TheMessageBoxKeepsTwoThousandCharactersAcrossRebuilds)
{
    Libreria()->MostrarCapa();
    ASSERT_TRUE(AbrirAutor("ana-maria"));
    EXPECT_EQ(UI().FindByText("MESSAGE"), nullptr);
    ASSERT_TRUE(ClicEn("WRITE TO THEM"));
    EXPECT_EQ(ButtonWithText("WRITE TO THEM"), nullptr) << "the form takes its place";
    const auto Caja = UI().Find<SMultiLineEditableTextBox>([](const SWidget& W) { return W.GetTypeAsString() == "SMultiLineEditableTextBox"; });
    ASSERT_NE(Caja, nullptr);
    // The click gives the box the focus that the typed text needs.
    ASSERT_TRUE(UI().Click(Caja));
    std::string Pegado;
    for (int I = 0; I < 250; ++I) Pegado += "0123456789";
    UI().TypeText(Pegado);
    // 250 times ten characters makes 2500; the first 2000 are kept and the rest is cut off,
    // without refusing the whole text.
    EXPECT_EQ(Libreria()->MensajeContacto, Pegado.substr(0, 2000));
    Libreria()->Refrescar();
    UI().Layout();
    // A refresh builds new widgets, so the box is looked up again. Its text has to come from
    // MensajeContacto, as the old box is no longer on the page.
    const auto Nueva = UI().Find<SMultiLineEditableTextBox>([](const SWidget& W) { return W.GetTypeAsString() == "SMultiLineEditableTextBox"; });
    ASSERT_NE(Nueva, nullptr);
    EXPECT_EQ(Nueva->GetText(), Pegado.substr(0, 2000));
    EXPECT_GE(FSlateTestHarness::SizeOf(Nueva).Y, 90.0);
    // Even with 2000 characters the box stops growing at this height and leaves room for the rest
    // of the page.
    EXPECT_LE(FSlateTestHarness::SizeOf(Nueva).Y, 160.0);

    // CANCEL and another author close the form; the message stays for the next one.
    ASSERT_TRUE(ClicEn("CANCEL"));
    EXPECT_FALSE(Libreria()->bContactoAbierto);
    ASSERT_TRUE(ClicEn("WRITE TO THEM"));
    // Loading an author closes the form even when it is the same author again.
    ASSERT_TRUE(AbrirAutor("ana-maria"));
    EXPECT_FALSE(Libreria()->bContactoAbierto);
    EXPECT_EQ(Libreria()->MensajeContacto.size(), 2000u);
}

TEST_F(StravikPantallaAutorTest, ASlugGoesOutPercentEncodedAndABusyOrFailedRequestChangesNothing)
{
    const std::shared_ptr<FFakeHttpTransport> Transporte = TransportePropio();
    Libreria()->MostrarCapa();
    PedirAutor(*Libreria(), "Ana María López");
    ASSERT_EQ(Transporte->GetPending().size(), 1u);
    // The slug is encoded byte by byte from UTF-8: a space becomes %20, í becomes %C3%AD and ó
    // becomes %C3%B3.
    EXPECT_TRUE(Transporte->GetPending()[0].URL.ends_with("&accion=autor&slug=Ana%20Mar%C3%ADa%20L%C3%B3pez")) << Transporte->GetPending()[0].URL;
    PedirAutor(*Libreria(), "otra");
    PedirAutor(*Libreria(), "");
    EXPECT_EQ(Transporte->GetPending().size(), 1u) << "a click while busy does nothing";

    // A marker set while the request is out. It must survive the failed reply, which shows that
    // the author's fields are written only on success.
    Libreria()->AutorNombre = "Antes";
    Transporte->Respond(Transporte->GetPending()[0].Id, 200, R"({"ok":false,"error":"no_existe"})");
    UITick();
    // This page has one message for its failures, so the code "no_existe" does not bring its own
    // text as it does in MY VENUES.
    EXPECT_EQ(Libreria()->Estado, "That author page could not be opened. Check your internet connection.");
    EXPECT_TRUE(Libreria()->bEstadoError);
    EXPECT_EQ(Libreria()->Pantalla, EPantallaLibreria::Lista);
    EXPECT_EQ(Libreria()->AutorNombre, "Antes");
    EXPECT_FALSE(Libreria()->bOcupado);
}
