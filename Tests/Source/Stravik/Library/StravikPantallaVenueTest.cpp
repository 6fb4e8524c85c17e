// The venue page as a user meets it: from a list card to the venue and its
// setups, what a failed or odd reply does, and quick clicks whose replies
// cross.

#include "LibreriaDePrueba.h"

#include "Library/StravikPantallaVenue.h"

namespace
{
    // Follows a venue request from PedirVenue to the page: the request raises bOcupado, and a good
    // reply fills VenueAbierto and PuestasVenue and switches Pantalla to Venue. A failed one only
    // sets the status line. The first test goes through the fixture's service, the others answer
    // by hand. After a hand-made answer UITick must run before the panel's fields are checked, and
    // Layout before its texts are.
    class StravikPantallaVenueTest : public FLibreriaTest
    {
    protected:
        StravikPantallaVenueTest() : FLibreriaTest(CatalogoConPuestas()) {}

        static const FHttpTransfer* Pendiente(const FFakeHttpTransport& Transporte, const std::string& Texto)
        {
            for (const FHttpTransfer& Transfer : Transporte.GetPending())
            {
                // The text may stand anywhere in the address, so "id=1" would also match id=12.
                // The tests that search this way keep to ids of one digit.
                if (Transfer.URL.find(Texto) != std::string::npos) return &Transfer;
            }
            return nullptr;
        }
    };
}

TEST_F(StravikPantallaVenueTest, AListCardOpensItsVenueWithItsSetups)
{
    ASSERT_TRUE(AbrirYCargar());
    UI().Layout();
    // The text only names the card. The click has to go to the button around it.
    ASSERT_TRUE(UI().Click(FSlateTestHarness::FindAncestorOfType(UI().FindByText("Venue 1"), "SButton")));
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado; }));
    EXPECT_EQ(Servicio.RecordsOf("venue").back().Query, "lang=en&accion=venue&id=1");
    EXPECT_EQ(Libreria()->Pantalla, EPantallaLibreria::Venue);
    const FSTRVVenueResumen& Venue = Libreria()->VenueAbierto;
    EXPECT_EQ(Venue.Id, 1);
    EXPECT_EQ(Venue.TipoTxt, "Theatre");
    ASSERT_EQ(Libreria()->PuestasVenue.size(), 2u);
    EXPECT_EQ(Libreria()->PuestasVenue[0].Id, 11);
    UI().Layout();
    EXPECT_NE(UI().FindByText("Venue 1"), nullptr);
    EXPECT_NE(UI().FindByText("Ciudad 1, Argentina · Theatre · 2 setups"), nullptr);
    EXPECT_NE(UI().FindByText("5 Mar 2024 · Gala"), nullptr);
    EXPECT_NE(UI().FindByText("Nov 2023"), nullptr);
    EXPECT_EQ(UI().FindByText("Venue 1 · Ciudad 1, Argentina"), nullptr) << "no venue link on the venue's own page";

    ASSERT_TRUE(UI().Click(ButtonWithText("ALL VENUES")));
    EXPECT_EQ(Libreria()->Pantalla, EPantallaLibreria::Lista);
    EXPECT_EQ(Libreria()->Venues.size(), 3u) << "the list is kept";
    EXPECT_EQ(Servicio.RecordsOf("listar").size(), 1u) << "and not asked again";
}

TEST_F(StravikPantallaVenueTest, RepliesFillThePageOrLeaveItAsItWas)
{
    const std::shared_ptr<FFakeHttpTransport> Transporte = TransportePropio();
    Libreria()->MostrarCapa();
    // One whole round, in the order it needs: ask, see the panel busy, answer, let the reply land,
    // lay out. The request must be sent first, since Pendiente finds only what is in flight.
    const auto Responder = [&](int32_t Id, int32_t Codigo, const std::string& Cuerpo) {
        PedirVenue(*Libreria(), Id);
        EXPECT_TRUE(Libreria()->bOcupado);
        Transporte->Respond(Pendiente(*Transporte, "accion=venue&id=" + std::to_string(Id))->Id, Codigo, Cuerpo);
        UITick();
        UI().Layout();
    };
    PedirVenue(*Libreria(), 4);
    UITick();
    EXPECT_EQ(Libreria()->Pantalla, EPantallaLibreria::Lista) << "the screen stays until the reply";
    // This reply has no "puestas" key at all, which gives a venue with 0 setups and not a failure.
    Transporte->Respond(Pendiente(*Transporte, "id=4")->Id, 200, R"({"ok":true,"venue":{"id":4,"nombre":"Vacío","ciudad":"C","pais":"P","tipo_txt":"T"}})");
    UITick();
    UI().Layout();
    EXPECT_EQ(Libreria()->Pantalla, EPantallaLibreria::Venue);
    EXPECT_TRUE(Libreria()->PuestasVenue.empty());
    EXPECT_NE(UI().FindByText("C, P · T · 0 setups"), nullptr);

    // Of the five entries only the two objects become setups; 7, "x" and null are dropped. Month
    // 14 is shown as Dec and the missing year as 0, while 1e300 screens stop at INT32_MAX.
    Responder(5, 200, R"({"ok":true,"venue":{"id":5,"nombre":"Dos"},"puestas":[7,{"id":1,"tam":-5,"mes":14},"x",{"n_pantallas":1e300},null]})");
    ASSERT_EQ(Libreria()->PuestasVenue.size(), 2u);
    EXPECT_EQ(Libreria()->PuestasVenue[1].NPantallas, INT32_MAX);
    EXPECT_NE(UI().FindByText("Dec 0"), nullptr) << "the odd setup still has its card";
    // Missing city, country and kind leave their separators standing, so the line starts with the
    // bare comma.
    EXPECT_NE(UI().FindByText(",  ·  · 2 setups"), nullptr);

    Responder(6, 200, R"({"ok":true,"venue":{"id":6},"puestas":[{}]})");
    EXPECT_NE(UI().FindByText(",  ·  · 1 setup"), nullptr);
    // An empty object still counts as a setup, and its size of 0 bytes is shown as 1 KB, the least
    // the card says here.
    EXPECT_NE(UI().FindByText("0 screens · 1 KB · 0 downloads"), nullptr);

    // Failures keep the page and what it shows.
    for (const auto& [Codigo, Cuerpo] : std::vector<std::pair<int32_t, std::string>>{
             {200, R"({"ok":false,"error":"no_existe"})"}, {200, R"({"ok":true})"}, {200, R"({"ok":true,"venue":3})"}, {500, "<html>"}, {200, "[]"}})
    {
        // Venue 9 is asked for each time, but the page must go on showing venue 6 and its one
        // setup from the call before the loop. A refusal, a missing venue, a venue that is no
        // object, a server error and a body that is an array all end in the same text.
        Responder(9, Codigo, Cuerpo);
        EXPECT_EQ(Libreria()->Estado, "That venue is no longer in the library.") << Cuerpo;
        EXPECT_TRUE(Libreria()->bEstadoError);
        EXPECT_EQ(Libreria()->VenueAbierto.Id, 6) << Cuerpo;
        EXPECT_EQ(Libreria()->PuestasVenue.size(), 1u) << Cuerpo;
    }
    PedirVenue(*Libreria(), 9);
    EXPECT_TRUE(Libreria()->Estado.empty()) << "a new request clears the status line";
    Transporte->Fail(Pendiente(*Transporte, "id=9")->Id, EHttpFailureReason::ConnectionError);
    UITick();
    EXPECT_EQ(Libreria()->Estado, "That venue is no longer in the library.");
    EXPECT_EQ(Libreria()->Pantalla, EPantallaLibreria::Venue);
}

TEST_F(StravikPantallaVenueTest, TwoQuickClicksEndOnTheReplyThatLandsLast)
{
    const std::shared_ptr<FFakeHttpTransport> Transporte = TransportePropio();
    Libreria()->MostrarCapa();
    PedirVenue(*Libreria(), 1);
    PedirVenue(*Libreria(), 2);
    ASSERT_EQ(Transporte->GetPending().size(), 2u);
    // Both requests are in flight, as the second neither waits for the first nor cancels it. They
    // are answered in reverse: venue 2 shows first, then the late reply for venue 1 replaces it
    // although it was clicked earlier.
    Transporte->Respond(Pendiente(*Transporte, "id=2")->Id, 200, R"({"ok":true,"venue":{"id":2,"nombre":"Segundo"}})");
    UITick();
    EXPECT_EQ(Libreria()->VenueAbierto.Nombre, "Segundo");
    Transporte->Respond(Pendiente(*Transporte, "id=1")->Id, 200, R"({"ok":true,"venue":{"id":1,"nombre":"Primero"}})");
    UITick();
    EXPECT_EQ(Libreria()->VenueAbierto.Nombre, "Primero");
    UI().Layout();
    EXPECT_NE(UI().FindByText("Primero"), nullptr);
    EXPECT_EQ(UI().FindByText("Segundo"), nullptr);
}
