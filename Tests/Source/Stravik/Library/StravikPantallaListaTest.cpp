// The library's list screen as a user meets it: counts in both languages,
// MORE, the kind chips, "Loading..." against the empty list, what a request in
// flight disables, and the web page.

#include "LibreriaDePrueba.h"

#include "Library/StravikEstiloLibreria.h"
#include "Library/StravikListaLibreria.h"

#include "System/ProcessLauncher.h"

namespace
{
    // Plays the list screen through its visible texts: a test opens the library, answers or waits
    // for its requests, calls Layout and then looks widgets up by label. Tests that need to see a
    // request in flight take the transport from TransportePropio and answer by hand, finding the
    // request by a piece of its address. The others let the fixture's service answer and wait for
    // bOcupado to fall. Texts and buttons are looked up again after each change, so no check rests
    // on a widget from an earlier build.
    class StravikPantallaListaTest : public FLibreriaTest
    {
    protected:
        // The hand-answered request whose address holds Texto, or null.
        static const FHttpTransfer* Pendiente(const FFakeHttpTransport& Transporte, const std::string& Texto)
        {
            for (const FHttpTransfer& Transfer : Transporte.GetPending())
            {
                // The first match in pending order wins. The pointer leads into the transport's
                // own list, so callers read its Id or URL before they answer or send anything
                // else.
                if (Transfer.URL.find(Texto) != std::string::npos) return &Transfer;
            }
            return nullptr;
        }

        bool Habilitado(const std::string& Etiqueta)
        {
            // A button that is not there records a failure here and then counts as disabled.
            // Without that check EXPECT_FALSE(Habilitado(...)) would pass for a label that had
            // vanished.
            const std::shared_ptr<SButton> Boton = ButtonWithText(Etiqueta);
            EXPECT_NE(Boton, nullptr) << Etiqueta;
            return Boton && Boton->IsEnabled();
        }

        // The texts of the kind chips, in order.
        std::vector<std::string> Chips()
        {
            std::vector<std::string> Textos;
            for (const std::shared_ptr<SWidget>& Widget : UI().FindAll([](const SWidget& W) { return W.GetTypeAsString() == "SButton"; }))
            {
                const auto* Boton = static_cast<const SButton*>(Widget.get());
                // Chips have no type of their own, so they are told from the other buttons by the
                // padding of their style. Another button style with the same padding would be
                // counted too.
                if (!(Boton->GetButtonStyle()->NormalPadding == EstiloLibreria().BotonChip.NormalPadding)) continue;
                const auto Texto = std::static_pointer_cast<STextBlock>(
                    UI().FindAll([&](const SWidget& W) { return W.GetTypeAsString() == "STextBlock" && W.GetParentWidget() == Widget; }).at(0));
                Textos.push_back(Texto->GetText());
            }
            return Textos;
        }
    };
}

TEST_F(StravikPantallaListaTest, CountsUseTheSingularForOneInBothLanguages)
{
    // Taken before AbrirLibreria, because opening already sends the list request that this test
    // answers itself.
    const std::shared_ptr<FFakeHttpTransport> Transporte = TransportePropio();
    AbrirLibreria();
    const FHttpTransfer* Lista = Pendiente(*Transporte, "accion=listar");
    ASSERT_NE(Lista, nullptr);
    // The total says 1 although two venues come: the header counts by total, each card by its own
    // puestas and descargas. One reply so covers the singular and the plural, with 0 taking the
    // plural.
    Transporte->Respond(Lista->Id, 200, R"({"ok":true,"total":1,"venues":[{"id":1,"nombre":"Uno","puestas":1,"descargas":1},
                                           {"id":2,"nombre":"Dos","puestas":3,"descargas":0}]})");
    UI().Layout();
    EXPECT_NE(UI().FindByText("1 venue"), nullptr);
    EXPECT_NE(UI().FindByText("1 setup · 1 download"), nullptr);
    EXPECT_NE(UI().FindByText("3 setups · 0 downloads"), nullptr);
    // Only Layout follows the change of language here, so cards already on screen must change
    // their words without a new reply.
    FijarIdioma(true, false);
    UI().Layout();
    EXPECT_NE(UI().FindByText("1 armado · 1 descarga"), nullptr);
    EXPECT_NE(UI().FindByText("3 armados · 0 descargas"), nullptr);

    Libreria()->Total = 25;
    Libreria()->Refrescar();
    UI().Layout();
    // Spanish is still set, so this also shows that the header keeps the word "venues" in both
    // languages.
    EXPECT_NE(UI().FindByText("25 venues"), nullptr);
}

TEST_F(StravikPantallaListaTest, MoreShowsWhileFewerVenuesAreLoadedThanMatch)
{
    ASSERT_TRUE(AbrirYCargar());
    // With true the next page is added to the venues already loaded. The first page and this one
    // make 24, and the next call brings the remaining 6, after which 30 < 30 no longer holds and
    // the button goes away.
    PedirLista(*Libreria(), true);
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado; }));
    UI().Layout();
    EXPECT_NE(ButtonWithText("MORE"), nullptr) << "24 of 30";
    PedirLista(*Libreria(), true);
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado; }));
    UI().Layout();
    EXPECT_EQ(Libreria()->Venues.size(), 30u);
    EXPECT_EQ(UI().FindByText("MORE"), nullptr) << "30 of 30";
}

TEST_F(StravikPantallaListaTest, KindChipsFollowTheReplyAndChooseTheFilter)
{
    const std::shared_ptr<FFakeHttpTransport> Transporte = TransportePropio();
    AbrirLibreria();
    // Opening leaves two requests pending, the list and the kinds. Answering the list first shows
    // the empty text while the kinds are still unknown.
    Transporte->Respond(Pendiente(*Transporte, "accion=listar")->Id, 200, R"({"ok":true,"total":0,"venues":[]})");
    UI().Layout();
    EXPECT_EQ(UI().FindByText("ALL"), nullptr) << "no chips before the kinds arrive";
    EXPECT_NE(UI().FindByText("No venues match these filters yet. Be the first: open your venue and press SHARE THIS VENUE."), nullptr);

    // The order z, a, m is sorted neither by key nor by name, so the check below passes only if
    // the chips keep the order of the reply, after ALL.
    Transporte->Respond(Pendiente(*Transporte, "accion=filtros")->Id, 200, R"({"tipos":{"z":"Zeta","a":"Alfa","m":"Eme"}})");
    UI().Layout();
    EXPECT_EQ(Chips(), (std::vector<std::string>{"ALL", "Zeta", "Alfa", "Eme"}));
    const auto Tinte = [&](const std::string& Texto) { return ButtonWithText(Texto)->GetBorderBackgroundColor().GetSpecifiedColor(); };
    EXPECT_EQ(Tinte("ALL"), FLinearColor::White) << "no kind filter: ALL is lit";
    EXPECT_EQ(Tinte("Alfa"), FLinearColor(0.45f, 0.45f, 0.5f, 1.0f));

    ASSERT_TRUE(UI().Click(ButtonWithText("Alfa")));
    EXPECT_EQ(Libreria()->FiltroTipo, "a");
    // The opening list request has been answered and is no longer pending, so this match is the
    // one the chip sent. It starts again at page 1, with the kind's key "a" and not its label.
    const FHttpTransfer* Filtrada = Pendiente(*Transporte, "accion=listar");
    ASSERT_NE(Filtrada, nullptr);
    EXPECT_TRUE(Filtrada->URL.ends_with("&pag=1&q=&pais=&tipo=a"));
    UI().Layout();
    EXPECT_EQ(Tinte("Alfa"), FLinearColor::White);
    EXPECT_EQ(Tinte("ALL"), FLinearColor(0.45f, 0.45f, 0.5f, 1.0f));
}

TEST_F(StravikPantallaListaTest, ARequestInFlightDisablesTheActionsButTheWebsite)
{
    std::vector<std::vector<std::string>> Lanzados;
    FProcessLauncher::SetLaunchHook([&](const std::vector<std::string>& Argumentos) {
        Lanzados.push_back(Argumentos);
        return true;
    });
    FijarAjusteLibreria("UrlWebEs", "https://example.com/es/");
    FijarAjusteLibreria("UrlWebEn", "https://example.com/en/");
    const std::shared_ptr<FFakeHttpTransport> Transporte = TransportePropio();
    AbrirLibreria();
    UI().Layout();
    EXPECT_NE(UI().FindByText("Loading..."), nullptr);
    for (const char* Etiqueta : {"SEARCH", "SHARE THIS VENUE", "MY VENUES"}) EXPECT_FALSE(Habilitado(Etiqueta)) << Etiqueta;
    EXPECT_TRUE(Habilitado("SEE IT ON THE WEBSITE"));

    // Only the list is answered and the kinds are still pending, yet the buttons come back: the
    // kinds request does not count as busy. One venue loaded out of 30 is what makes MORE appear.
    Transporte->Respond(Pendiente(*Transporte, "accion=listar")->Id, 200, R"({"ok":true,"total":30,"venues":[{"id":1,"nombre":"Uno"}]})");
    UI().Layout();
    for (const char* Etiqueta : {"SEARCH", "MORE", "SHARE THIS VENUE", "MY VENUES"}) EXPECT_TRUE(Habilitado(Etiqueta)) << Etiqueta;

    // Typing asks nothing; SEARCH asks page 1, the old cards staying while it loads.
    Libreria()->Busqueda = "uno";
    ASSERT_TRUE(UI().Click(ButtonWithText("SEARCH")));
    EXPECT_NE(Pendiente(*Transporte, "&pag=1&q=uno&"), nullptr);
    EXPECT_NE(UI().FindByText("Uno"), nullptr);
    EXPECT_EQ(UI().FindByText("Loading..."), nullptr);
    for (const char* Etiqueta : {"SEARCH", "MORE", "SHARE THIS VENUE", "MY VENUES"}) EXPECT_FALSE(Habilitado(Etiqueta)) << Etiqueta;

    ASSERT_TRUE(UI().Click(ButtonWithText("SEE IT ON THE WEBSITE")));
    FijarIdioma(true, false);
    UI().Layout();
    ASSERT_TRUE(UI().Click(ButtonWithText("VERLO EN LA WEB")));
    // The hook writes to Lanzados, a local, so it is removed before that goes out of scope.
    FProcessLauncher::SetLaunchHook({});
    ASSERT_EQ(Lanzados.size(), 2u);
    EXPECT_EQ(Lanzados[0].back(), "https://example.com/en/");
    EXPECT_EQ(Lanzados[1].back(), "https://example.com/es/");
}
