// MY VENUES as a user sees it: what each setup's lines say and in which
// colour, the empty list, the two-press removal, and editing a setup (its
// form loaded, the body SAVE CHANGES sends and what the replies say),
// against the local service, including a service that cannot be reached.

#include "LibreriaDePrueba.h"

#include "Library/StravikCuentaLibreria.h"
#include "Library/StravikEditarPuesta.h"
#include "Library/StravikErroresLibreria.h"
#include "Library/StravikEstiloLibreria.h"
#include "Library/StravikMisVenues.h"

#include "Formats/Json.h"
#include "Formats/JsonSerializer.h"

#include <algorithm>

namespace
{
    using FJson = nlohmann::ordered_json;

    // Estado is compared with this whole string, so a change of wording in the library has to be
    // made here too. It stands for a list, load or save that got no reply; a lost removal has a
    // message of its own.
    const char* NoConexion = "No connection to the server. Check your internet connection and try again.";

    // One painted text with the tint it was drawn in, so a test can check the colour that reaches
    // the screen and not just a widget's setting.
    struct FLinea
    {
        std::string Texto;
        FLinearColor Color;
    };

    class StravikMisVenuesTest : public FLibreriaTest
    {
    protected:
        StravikMisVenuesTest() : FLibreriaTest(CatalogoDePrueba(2)) {}

        // Setups are stored under the identity the library itself uses, because MY VENUES asks the
        // service for that account's setups.
        std::string Cuenta() const { return IdentidadLibreria().Cuenta; }

        // MY VENUES pressed on the open list, its reply in.
        bool AbrirMisVenues()
        {
            // False at the first step that fails, so the caller's ASSERT_TRUE stops there. A true
            // result says that the request has ended, not that it went well: a failed reply also
            // clears bOcupado, so callers check Pantalla or the list afterwards.
            if (!AbrirYCargar()) return false;
            if (!Pulsar("MY VENUES")) return false;
            return Esperar([&] { return !Libreria()->bOcupado; });
        }

        bool Pulsar(const std::string& Texto)
        {
            // The click needs current positions, and a reply or an earlier press may have rebuilt
            // the widgets since the last layout.
            UI().Layout();
            return UI().Click(ButtonWithText(Texto));
        }

        // The painted texts in paint order.
        std::vector<FLinea> Lineas()
        {
            UI().Layout();
            std::vector<FLinea> Todas;
            // Paint order is kept because EachSetupSaysItsStateAndLastChangeInItsColour finds a
            // card by its name and reads the lines below it by their distance from it.
            for (const FSlateDrawElement& Elemento : UI().DrawElements())
            {
                if (Elemento.Type == ESlateDrawElementType::Text) Todas.push_back({Elemento.Text, Elemento.Tint});
            }
            return Todas;
        }

        size_t Cuantas(const std::string& Texto)
        {
            const std::vector<FLinea> Todas = Lineas();
            // The whole text must match, so counting "REMOVE" leaves out "SURE? REMOVE" and the
            // help sentence that starts with the same word.
            return static_cast<size_t>(std::count_if(Todas.begin(), Todas.end(), [&](const FLinea& Linea) { return Linea.Texto == Texto; }));
        }

        // A stored setup of this account at Venue, in Estado.
        int32_t Guardar(const std::string& Venue, const std::string& Estado)
        {
            // Stores a full setup that can be loaded, edited and removed, and returns the id the
            // service gave it. SeedMyVenue, in contrast, takes a ready-made list entry, which lets
            // a test send malformed ones. The date and event here are what later appear as "5 Aug
            // 2024 · Gala".
            FFakeStoredSetup Puesta;
            Puesta.Cuenta = Cuenta();
            Puesta.Manifest = {{"venue", {{"nombre", Venue}, {"ciudad", "Rosario"}}},
                               {"puesta", {{"anio", 2024}, {"mes", 8}, {"dia", 5}, {"tipo", "habitual"}, {"evento", "Gala"}, {"productora", ""}, {"descripcion", ""}}},
                               {"roles", {"pantallas"}},
                               {"coautores", FJson::array()}};
            Puesta.Files = {{"venue", "strv"}};
            Puesta.Estado = Estado;
            return Servicio.Share().StoreSetup(Puesta);
        }
    };
}

TEST_F(StravikMisVenuesTest, EachSetupSaysItsStateAndLastChangeInItsColour)
{
    struct FCaso
    {
        FJson Puesta;
        std::vector<FLinea> Esperadas;   // the lines under the date
    };
    // States are matched whatever their case. A missing download count reads as 0, and 2.9 is cut
    // to 2, not rounded to 3. An unknown state such as "archivado" also reads NOT PUBLISHED, but
    // in the normal colour and without its reason; the error colour and the reason belong to
    // "rechazado". A refused change with no reason drops the colon as well.
    const std::vector<FCaso> Casos = {
        {{{"id", 1}, {"venue", "Uno"}, {"ciudad", "C"}, {"estado", "publicado"}, {"descargas", 1}}, {{"PUBLISHED · 1 download", ColorOk}}},
        {{{"id", 2}, {"venue", "Dos"}, {"ciudad", "C"}, {"estado", "PUBLICADO"}}, {{"PUBLISHED · 0 downloads", ColorOk}}},
        {{{"id", 3}, {"venue", "Tres"}, {"ciudad", "C"}, {"estado", "publicado"}, {"descargas", 2.9}}, {{"PUBLISHED · 2 downloads", ColorOk}}},
        {{{"id", 4}, {"venue", "Cuatro"}, {"ciudad", "C"}, {"estado", "Pendiente"}}, {{"UNDER REVIEW", ColorOk}}},
        {{{"id", 5}, {"venue", "Cinco"}, {"ciudad", "C"}, {"estado", "rechazado"}, {"motivo", "Blurry picture"}}, {{"NOT PUBLISHED", ColorError}, {"Blurry picture", ColorError}}},
        {{{"id", 6}, {"venue", "Seis"}, {"ciudad", "C"}, {"estado", "RECHAZADO"}}, {{"NOT PUBLISHED", ColorError}}},
        {{{"id", 7}, {"venue", "Siete"}, {"ciudad", "C"}, {"estado", "archivado"}, {"motivo", "Not shown"}}, {{"NOT PUBLISHED", ColorOk}}},
        {{{"id", 8}, {"venue", "Ocho"}, {"ciudad", "C"}, {"estado", "publicado"}, {"edicion", "PENDIENTE"}},
         {{"PUBLISHED · 0 downloads", ColorOk}, {"A change is waiting for review (meanwhile it shows as it was).", ColorSuave}}},
        {{{"id", 9}, {"venue", "Nueve"}, {"ciudad", "C"}, {"estado", "publicado"}, {"edicion", "rechazado"}, {"motivo_edicion", "Wrong date"}},
         {{"PUBLISHED · 0 downloads", ColorOk}, {"Your last change was not published: Wrong date", ColorError}}},
        {{{"id", 10}, {"venue", "Diez"}, {"ciudad", "C"}, {"estado", "publicado"}, {"edicion", "rechazado"}},
         {{"PUBLISHED · 0 downloads", ColorOk}, {"Your last change was not published", ColorError}}},
    };
    for (const FCaso& Caso : Casos) Servicio.Share().SeedMyVenue(Cuenta(), Caso.Puesta);
    // Two malformed entries follow the ten good ones. Of the twelve seeded, eleven must be listed:
    // the bare number is dropped, while the object with a wrongly typed venue stays with an empty
    // name.
    Servicio.Share().SeedMyVenue(Cuenta(), 42);
    Servicio.Share().SeedMyVenue(Cuenta(), {{"id", 11}, {"venue", {{"nombre", "Objeto"}}}, {"ciudad", "Salta"}, {"estado", "pendiente"}});
    ASSERT_TRUE(AbrirMisVenues());
    ASSERT_EQ(Libreria()->Pantalla, EPantallaLibreria::MisVenues);
    ASSERT_EQ(Libreria()->MisVenuesLista.size(), Casos.size() + 1) << "the number is skipped";
    EXPECT_EQ(Libreria()->MisVenuesLista.back().VenueNombre, "") << "a venue given as an object reads as empty";

    const std::vector<FLinea> Todas = Lineas();
    for (const FCaso& Caso : Casos)
    {
        // Each case has a different venue name and the same city, so this text picks out one card.
        const std::string Nombre = Caso.Puesta["venue"].get<std::string>() + " · C";
        const auto Tarjeta = std::find_if(Todas.begin(), Todas.end(), [&](const FLinea& Linea) { return Linea.Texto == Nombre; });
        ASSERT_NE(Tarjeta, Todas.end()) << Nombre;
        // The name, the date line, then the state lines, then the buttons.
        ASSERT_GT(Todas.end() - Tarjeta, static_cast<std::ptrdiff_t>(2 + Caso.Esperadas.size())) << Nombre;
        for (size_t I = 0; I < Caso.Esperadas.size(); ++I)
        {
            // Offset 0 is the name and 1 the date, so state lines start at 2. For "Cinco", with
            // two lines, they are at 2 and 3 and REMOVE is at 4. The ASSERT_GT above guarantees
            // that this last offset is still inside the vector.
            const FLinea& Pintada = *(Tarjeta + 2 + static_cast<std::ptrdiff_t>(I));
            EXPECT_EQ(Pintada.Texto, Caso.Esperadas[I].Texto) << Nombre;
            // Tints are floats, so they are compared with a small tolerance and not for exact
            // equality.
            EXPECT_TRUE(Pintada.Color.Equals(Caso.Esperadas[I].Color, 1e-4f)) << Nombre << " " << Pintada.Texto;
        }
        EXPECT_EQ((Tarjeta + 2 + static_cast<std::ptrdiff_t>(Caso.Esperadas.size()))->Texto, "REMOVE") << Nombre << ": nothing more before the buttons";
    }
}

TEST_F(StravikMisVenuesTest, AnEmptyListShowsOnlyTheWayBackAndTheEmptyText)
{
    ASSERT_TRUE(AbrirMisVenues());
    ASSERT_EQ(Libreria()->Pantalla, EPantallaLibreria::MisVenues);
    EXPECT_TRUE(UI().FindByText("You have not shared any venue yet. Save your venue and press SHARE THIS VENUE."));
    // The note about removal has no place on a list with nothing to remove.
    EXPECT_FALSE(UI().FindByText("REMOVE takes it out of the library for good (its files are deleted). To change the venue file or the picture, share it again."));

    // The request count is taken before the press and compared after it, which shows that going
    // back to the full list uses what is already loaded and sends nothing.
    const size_t Antes = Servicio.GetRecords().size();
    ASSERT_TRUE(Pulsar("ALL VENUES"));
    EXPECT_EQ(Libreria()->Pantalla, EPantallaLibreria::Lista);
    EXPECT_FALSE(Libreria()->bOcupado);
    EXPECT_EQ(Servicio.GetRecords().size(), Antes) << "the list keeps what it had";
}

TEST_F(StravikMisVenuesTest, TwoHundredSetupsAllShowAndScroll)
{
    for (int32_t N = 1; N <= 200; ++N) Servicio.Share().SeedMyVenue(Cuenta(), {{"id", N}, {"venue", Printf("Sala %d", N)}, {"ciudad", "C"}, {"estado", "pendiente"}});
    ASSERT_TRUE(AbrirMisVenues());
    ASSERT_EQ(Libreria()->MisVenuesLista.size(), 200u);
    // Counts the draw elements of the whole list, so cards below the visible part have to be there
    // as well.
    EXPECT_EQ(Cuantas("UNDER REVIEW"), 200u);
    const std::shared_ptr<SWidget> Ultima = UI().FindByText("Sala 200 · C");
    ASSERT_NE(Ultima, nullptr);
    // The bottom edge of the scroll box on screen: its top plus its height. A box starting at 100
    // and 500 high ends at 600, and a card placed beyond that is out of view.
    const double FinVisible = FSlateTestHarness::PositionOf(Libreria()->Scroll).Y + FSlateTestHarness::SizeOf(Libreria()->Scroll).Y;
    EXPECT_GT(FSlateTestHarness::PositionOf(Ultima).Y, FinVisible) << "below the view at first";
    Libreria()->Scroll->ScrollToEnd();
    UI().Layout();
    // The position is read again after the layout, because scrolling moves the card while the edge
    // of the box stays where it was.
    EXPECT_LT(FSlateTestHarness::PositionOf(UI().FindByText("Sala 200 · C")).Y, FinVisible) << "in view at the end";
}

TEST_F(StravikMisVenuesTest, AFailedListKeepsTheScreenAndSaysWhy)
{
    struct FCaso
    {
        FFakeFault Fallo;
        std::string Mensaje;
    };
    // A lost connection has its own text, a reply that is not JSON gets the general message for an
    // empty code, and a known code gets the message for that code.
    const std::vector<FCaso> Casos = {{FFakeFault::Drop(), NoConexion}, {FFakeFault::NotJson(), MensajeDeError("")}, {FFakeFault::Error("no_existe"), MensajeDeError("no_existe")}};
    ASSERT_TRUE(AbrirYCargar());
    for (const FCaso& Caso : Casos)
    {
        // The fault applies to the next "mis_puestas" request, so it is set again before each
        // press.
        Servicio.FailNext("mis_puestas", Caso.Fallo);
        ASSERT_TRUE(Pulsar("MY VENUES")) << Caso.Mensaje;
        ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado; }));
        // The screen changes when a list arrives, not when the button is pressed. That also leaves
        // MY VENUES on screen for the next round of this loop.
        EXPECT_EQ(Libreria()->Pantalla, EPantallaLibreria::Lista) << Caso.Mensaje;
        EXPECT_EQ(Libreria()->Estado, Caso.Mensaje);
        EXPECT_TRUE(Libreria()->bEstadoError);
    }
}

TEST_F(StravikMisVenuesTest, RemovingTakesTwoPressesOnTheSameSetup)
{
    const int32_t A = Guardar("Alfa", "publicado");
    const int32_t B = Guardar("Beta", "pendiente");
    // Marked as editable but without an id. It still counts as a list entry, yet offers no REMOVE,
    // since there would be nothing to name in the request.
    Servicio.Share().SeedMyVenue(Cuenta(), {{"venue", "Sin id"}, {"estado", "pendiente"}, {"editable", true}});
    ASSERT_TRUE(AbrirMisVenues());
    ASSERT_EQ(Libreria()->MisVenuesLista.size(), 3u);

    // Only the two setups with an id offer REMOVE; an id of 0 is never armed nor sent.
    ASSERT_EQ(Cuantas("REMOVE"), 2u);
    // Called directly because no button leads here. RetirarId uses 0 for "nothing armed", so
    // without a check of its own an id of 0 would look armed from the first press.
    AlPulsarRetirar(*Libreria(), 0);
    AlPulsarRetirar(*Libreria(), 0);
    EXPECT_EQ(Libreria()->RetirarId, 0);

    ASSERT_TRUE(Pulsar("REMOVE")) << "A's button comes first";
    EXPECT_EQ(Libreria()->RetirarId, A);
    // A's button now reads "SURE? REMOVE", so the first one reading REMOVE is B's. Pressing it
    // moves the arming from A to B and does not remove A.
    ASSERT_TRUE(Pulsar("REMOVE")) << "B's button still reads REMOVE";
    EXPECT_EQ(Libreria()->RetirarId, B);
    EXPECT_EQ(Cuantas("SURE? REMOVE"), 1u) << "B armed only";
    EXPECT_TRUE(Servicio.RecordsOf("retirar").empty()) << "a single press sends nothing";

    ASSERT_TRUE(Pulsar("SURE? REMOVE"));
    // A removal is followed by a fresh request for the list. Waiting for the size to fall from
    // three to two makes sure that this second reply is in before the checks below.
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado && !Servicio.RecordsOf("mis_puestas").empty() && Libreria()->MisVenuesLista.size() == 2; }));
    const std::vector<FTestHttpServer::FRecord> Retiros = Servicio.RecordsOf("retirar");
    ASSERT_EQ(Retiros.size(), 1u);
    const FJson Cuerpo = FJson::parse(Retiros[0].Body);
    // The id has to travel as a JSON integer; a string holding the same digits would fail here.
    EXPECT_TRUE(Cuerpo["id"].is_number_integer());
    EXPECT_EQ(Cuerpo["id"], B);
    // The entry seeded without an id is a list entry and not a stored setup, so with B removed
    // just A is left.
    const std::vector<FFakeStoredSetup> Quedan = Servicio.Share().StoredSetups();
    ASSERT_EQ(Quedan.size(), 1u) << "B and its files are gone";
    EXPECT_EQ(Quedan[0].Id, A);
    // The message of the removal must outlive the reload of the list that follows it.
    EXPECT_EQ(Libreria()->Estado, "Removed from the library.");
    EXPECT_FALSE(Libreria()->bEstadoError);
    // With the arming cleared, the next press on any card is a first press again.
    EXPECT_EQ(Libreria()->RetirarId, 0);
    EXPECT_FALSE(UI().FindByText("Beta · Rosario"));
}

TEST_F(StravikMisVenuesTest, AnUnreachableRemovalSaysSoAndAFailedReloadSaysWhy)
{
    const int32_t A = Guardar("Alfa", "publicado");
    ASSERT_TRUE(AbrirMisVenues());
    // Only the removal is dropped here. The list request that follows succeeds, and it must not
    // wipe the error the user still has to read.
    Servicio.FailNext("retirar", FFakeFault::Drop());
    AlPulsarRetirar(*Libreria(), A);
    AlPulsarRetirar(*Libreria(), A);
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado && !Libreria()->Estado.empty(); }));
    EXPECT_EQ(Libreria()->Estado, "It could not be removed. Try again.");
    EXPECT_TRUE(Libreria()->bEstadoError);
    // Waits for the reloaded list. Alfa is still in it, as the service never carried out the
    // removal.
    ASSERT_TRUE(Esperar([&] { return Libreria()->MisVenuesLista.size() == 1 && !Libreria()->bOcupado; }));
    EXPECT_EQ(Servicio.Share().StoredSetups().size(), 1u);

    // With both requests dropped, the failure of the reload comes last and replaces the removal's
    // message, so Estado ends as NoConexion.
    Servicio.FailNext("retirar", FFakeFault::Drop());
    Servicio.FailNext("mis_puestas", FFakeFault::Drop());
    AlPulsarRetirar(*Libreria(), A);
    AlPulsarRetirar(*Libreria(), A);
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado && Libreria()->Estado == NoConexion; })) << Libreria()->Estado;
    EXPECT_TRUE(Libreria()->bEstadoError);
    EXPECT_EQ(Libreria()->Pantalla, EPantallaLibreria::MisVenues);
}

TEST_F(StravikMisVenuesTest, ASetupsReplyFillsTheEditForm)
{
    // The layer has to be open before replies are fed in by hand, because the checks below look
    // for painted texts and buttons.
    ASSERT_TRUE(AbrirYCargar());
    // Hands a reply straight to the handler as if setup 77 had been asked for, with no request
    // sent. The status can be given too, so that 0 stands for no answer.
    const auto Leer = [&](const char* Texto, int32_t Estado = 200) {
        AlRecibirMiPuesta(*Libreria(), 77, Estado, ParseObject(Texto));
        return Libreria();
    };
    UStravikLibreria* L = Leer(R"({"ok": true, "id": 5, "estado": "publicado", "en_revision": true, "venue": {"nombre": "Sala", "ciudad": "Rosario"},
        "puesta": {"anio": 2024, "mes": 3, "dia": 0, "tipo_puesta": "ESPECIAL", "evento": "Gala", "productora": "K", "descripcion": "D"},
        "roles": [5, "Mapeo", "mapeo", "pantallas"], "coautores": [3, {"nombre": "Ana", "estado": "pendiente", "externo": true}, {"nombre": "Leo", "roles": ["mapeo", "MAPEO"]}]})");
    EXPECT_EQ(L->Pantalla, EPantallaLibreria::Editar);
    // The id in the reply, 5, wins over the 77 that was asked for.
    EXPECT_EQ(L->EditarId, 5);
    EXPECT_EQ(L->EditarEstado, "publicado");
    EXPECT_TRUE(L->bEditarEnRevision);
    EXPECT_EQ(L->EditarVenueTexto, "Sala · Rosario");
    // Numbers are turned into the text of their boxes, since the form holds what a user could
    // type.
    EXPECT_EQ(L->EditarAnio, "2024");
    EXPECT_EQ(L->EditarMes, "3");
    EXPECT_EQ(L->EditarDia, "") << "day 0 leaves the box empty";
    EXPECT_EQ(L->EditarTipo, "ESPECIAL");
    // A number among the roles becomes its text, and "mapeo" is dropped as a repeat of "Mapeo":
    // repeats are found whatever their case, and the first spelling is kept.
    EXPECT_EQ(L->EditarRoles, (std::vector<std::string>{"5", "Mapeo", "pantallas"}));
    ASSERT_EQ(L->EditarCoautores.size(), 2u) << "the number is skipped";
    // A co-author whose entry has no roles gets "otro", so the list of roles is not left empty.
    EXPECT_EQ(L->EditarCoautores[0]->Roles, std::vector<std::string>{"otro"});
    // The reply brings no e-mail for a co-author without an account, so the box starts empty and
    // is optional. If it were required, a loaded setup could not be saved without typing the
    // address again.
    EXPECT_TRUE(L->EditarCoautores[0]->bExterno && L->EditarCoautores[0]->bMailOpcional && L->EditarCoautores[0]->Mail.empty());
    EXPECT_EQ(L->EditarCoautores[1]->Roles, std::vector<std::string>{"mapeo"});

    // What the user sees of it: the chosen kind, the review note, the loaded co-authors.
    UI().Layout();
    // Reads the tint of the button's border, which is how the form marks the chosen kind: white
    // for the chosen one and grey for the other.
    const auto Tinte = [&](const std::string& Texto) { return ButtonWithText(Texto)->GetBorderBackgroundColor().GetSpecifiedColor(); };
    EXPECT_EQ(Tinte("Special edition"), FLinearColor::White) << "ESPECIAL marks Special edition";
    EXPECT_EQ(Tinte("Regular setup"), FLinearColor(0.45f, 0.45f, 0.5f, 1.0f));
    EXPECT_TRUE(UI().FindByText("It is already published: the change is checked before it shows. Meanwhile it keeps showing as it was. "
                                "(You are seeing your change that is waiting for review.)"));
    EXPECT_TRUE(UI().FindByText("(not accepted yet)"));
    EXPECT_EQ(Cuantas("e-mail (optional)"), 1u) << "the loaded co-author without an account";

    // Missing pieces: no id keeps the one asked for, no kind is a regular setup, no roles the screens.
    L = Leer(R"({"ok": true, "estado": "pendiente", "puesta": {"mes": 1e300}})");
    // This reply is read over the form filled by the previous one. The empty values below
    // therefore show that each load clears what it does not bring; without that, "Gala" and the
    // co-authors of setup 5 would turn up in setup 77.
    EXPECT_EQ(L->EditarId, 77);
    EXPECT_EQ(L->EditarAnio, "");
    // A month of 1e300 does not fit an int32 and stops at its largest value, 2147483647. An absurd
    // number is shown in the box, not turned into an empty one.
    EXPECT_EQ(L->EditarMes, "2147483647");
    EXPECT_EQ(L->EditarTipo, "habitual");
    EXPECT_EQ(L->EditarEvento, "");
    EXPECT_EQ(L->EditarVenueTexto, "");
    EXPECT_EQ(L->EditarRoles, std::vector<std::string>{"pantallas"});
    EXPECT_TRUE(L->EditarCoautores.empty());
    EXPECT_FALSE(L->bEditarEnRevision);
    UI().Layout();
    EXPECT_TRUE(UI().FindByText("It is still under review: the change is saved directly."));

    // A failure leaves MY VENUES with the message and the form as it was.
    struct FFallo
    {
        const char* Respuesta;
        int32_t Estado;
        std::string Mensaje;
    };
    // A reply that says "ok" but brings no setup counts as a failure with the general message. The
    // last case is an empty body with status 0, which reads as no connection.
    const FFallo Fallos[] = {{R"({"ok": true})", 200, MensajeDeError("")}, {R"({"ok": false, "error": "no_existe"})", 200, MensajeDeError("no_existe")}, {"", 0, NoConexion}};
    for (const FFallo& Fallo : Fallos)
    {
        // Set back by hand because the good replies above moved the screen to the form; the check
        // is that a failure does not move it there again.
        L->Pantalla = EPantallaLibreria::MisVenues;
        L = Leer(Fallo.Respuesta, Fallo.Estado);
        EXPECT_EQ(L->Pantalla, EPantallaLibreria::MisVenues) << Fallo.Mensaje;
        EXPECT_EQ(L->Estado, Fallo.Mensaje);
        EXPECT_EQ(L->EditarMes, "2147483647") << "the form is not touched";
    }
}

TEST_F(StravikMisVenuesTest, SaveChangesSendsTheFormAsTheServiceReadsIt)
{
    UStravikLibreria& L = *Libreria();
    L.EditarId = 12;
    // The boxes are free text. The leading number is used, so "2024abc" gives 2024, an empty box
    // gives 0, and " -3" gives -3 with its space skipped. The body carries such values as they
    // are, without correcting the date.
    L.EditarAnio = "2024abc";
    L.EditarMes = "";
    L.EditarDia = " -3";
    L.EditarTipo = "unica";
    L.EditarEvento = "  Gala  ";
    L.EditarProductora = "\tK ";
    L.EditarDescripcion = " D";
    L.EditarRoles = {"mapeo", "pantallas"};
    L.EditarCoautores = {std::make_shared<FSTRVCoautor>(FSTRVCoautor{"Ana", {"otro"}, "", false, "", "", true})};
    const FSTRVIdentidad Yo = IdentidadLibreria();
    // Compared as condensed text, so the order of the keys counts as well as the values. Event,
    // producer and description are trimmed at both ends, and each co-author carries "rol" next to
    // the list in "roles".
    EXPECT_EQ(ToCondensedString(*CuerpoEdicion(L)),
              R"({"cuenta":")" + Yo.Cuenta + R"(","clave":")" + Yo.Clave +
                  R"(","accion":"editar","id":12,"puesta":{"anio":2024,"mes":0,"dia":-3,"tipo":"unica","evento":"Gala","productora":"K","descripcion":"D"},)"
                  R"("roles":["mapeo","pantallas"],"coautores":[{"nombre":"Ana","roles":["otro"],"rol":"otro"}]})");
    // The body is built from the fields on each call, so changing the year is enough to see it in
    // a new one. 99999999999 is above 2147483647, the largest int32, and stops there.
    L.EditarAnio = "99999999999";
    FJsonObjectPtr Puesta;
    ASSERT_TRUE(CuerpoEdicion(L)->TryGetObjectField("puesta", Puesta));
    EXPECT_EQ(Puesta->GetNumberField("anio"), INT32_MAX) << "the year saturates";

    // A co-author added without an account needs an e-mail: nothing is sent.
    L.EditarCoautores.push_back(std::make_shared<FSTRVCoautor>(FSTRVCoautor{"Leo", {"otro"}, "", true, "", "leo@", false}));
    // The e-mail check comes before the request: "leo@" is refused, no record is added and
    // bOcupado stays false, so the user can correct it and press again.
    const size_t Antes = Servicio.GetRecords().size();
    GuardarEdicion(L);
    EXPECT_EQ(L.Estado, "Write the e-mail of each co-author with no account: they get a message to accept the credit, and it is never shown.");
    EXPECT_TRUE(L.bEstadoError);
    EXPECT_FALSE(L.bOcupado);
    EXPECT_EQ(Servicio.GetRecords().size(), Antes);
}

TEST_F(StravikMisVenuesTest, TheSavesReplySaysWhatHappenedAndARefusalKeepsTheForm)
{
    ASSERT_TRUE(AbrirYCargar());
    UStravikLibreria& L = *Libreria();
    // Swapped in after the list has loaded, since from here on replies are given by hand and the
    // local service no longer answers.
    const std::shared_ptr<FFakeHttpTransport> Transporte = TransportePropio();
    const auto Responder = [&](const char* Cuerpo, int32_t Codigo = 200) {
        for (const FHttpTransfer& Pendiente : Transporte->GetPending())
        {
            // The save is found by the action in its body, not by its position among the pending
            // requests. If none matches, the function returns false and the ASSERT_TRUE at the
            // call stops the test.
            if (std::string(Pendiente.Content.begin(), Pendiente.Content.end()).find("\"editar\"") != std::string::npos) return Transporte->Respond(Pendiente.Id, Codigo, Cuerpo);
        }
        return false;
    };
    struct FCaso
    {
        const char* Respuesta;
        std::string Mensaje;
        bool bError;
    };
    // "resultado" is matched whatever its case, and a value that is unknown or missing counts as
    // saved. When an error names a co-author, the name is added in brackets. A page of HTML with
    // status 200 gets the general message.
    const FCaso Casos[] = {
        {R"({"ok": true, "resultado": "pendiente"})", "Done: the change is under review; we email you when it is published.", false},
        {R"({"ok": true, "resultado": "PENDIENTE"})", "Done: the change is under review; we email you when it is published.", false},
        {R"({"ok": true, "resultado": "Sin_Cambios"})", "There was nothing different to save.", false},
        {R"({"ok": true, "resultado": "guardado"})", "Done: changes saved.", false},
        {R"({"ok": true})", "Done: changes saved.", false},
        {R"({"ok": false, "error": "coautor_no_existe", "nombre": "Ana"})", MensajeDeError("coautor_no_existe") + " (Ana)", true},
        {R"({"ok": false, "error": "fecha_invalida"})", MensajeDeError("fecha_invalida"), true},
        {"<html>Bad gateway</html>", MensajeDeError(""), true},
    };
    for (const FCaso& Caso : Casos)
    {
        SCOPED_TRACE(Caso.Respuesta);
        // The form is set up again in each round because a round leaves its message and state
        // behind. The co-authors are cleared so that the e-mail check cannot stop the save before
        // it is sent.
        L.Pantalla = EPantallaLibreria::Editar;
        L.EditarId = 3;
        L.EditarEvento = "Typed";
        L.EditarCoautores.clear();
        GuardarEdicion(L);
        EXPECT_TRUE(L.bOcupado);
        ASSERT_TRUE(Responder(Caso.Respuesta));
        // The reply is handled on the tick, so the checks must come after it.
        UITick();
        EXPECT_EQ(L.Estado, Caso.Mensaje);
        EXPECT_EQ(L.bEstadoError, Caso.bError);
        EXPECT_EQ(L.EditarEvento, "Typed");
        EXPECT_EQ(L.Pantalla, EPantallaLibreria::Editar) << "the screen stays until MY VENUES arrives";
        // A saved change asks for MY VENUES again, busy, keeping its message.
        EXPECT_EQ(L.bOcupado, !Caso.bError);
        // Ends the list request that a successful save leaves open, so the next round starts with
        // nothing pending.
        for (const FHttpTransfer& Pendiente : Transporte->GetPending()) Transporte->Fail(Pendiente.Id, EHttpFailureReason::ConnectionError);
        UITick();
    }

    // No answer at all.
    GuardarEdicion(L);
    // A lost save is treated like a refusal: the connection message appears and the typed text
    // stays in the form.
    for (const FHttpTransfer& Pendiente : Transporte->GetPending()) Transporte->Fail(Pendiente.Id, EHttpFailureReason::ConnectionError);
    UITick();
    EXPECT_EQ(L.Estado, NoConexion);
    EXPECT_EQ(L.EditarEvento, "Typed");
}

TEST_F(StravikMisVenuesTest, EditingAPublishedSetupWaitsForReviewAndBackSavesNothing)
{
    const int32_t Publicada = Guardar("Alfa", "publicado");
    const int32_t EnRevision = Guardar("Beta", "pendiente");
    Guardar("Gamma", "rechazado");
    ASSERT_TRUE(AbrirMisVenues());
    EXPECT_EQ(Cuantas("EDIT"), 2u) << "a refused setup cannot be edited";

    // BACK drops what was typed, and the next EDIT loads from the service again.
    PedirMiPuesta(*Libreria(), EnRevision);
    // The setup is asked for by id, since the text EDIT is on two cards and could not tell them
    // apart.
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado; }));
    ASSERT_EQ(Libreria()->Pantalla, EPantallaLibreria::Editar);
    EXPECT_EQ(Libreria()->EditarEvento, "Gala");
    Libreria()->EditarEvento = "Never saved";
    ASSERT_TRUE(Pulsar("BACK"));
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado; }));
    EXPECT_EQ(Libreria()->Pantalla, EPantallaLibreria::MisVenues);
    EXPECT_TRUE(Servicio.RecordsOf("editar").empty());
    PedirMiPuesta(*Libreria(), EnRevision);
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado; }));
    // The stored event is back in the form, so the text dropped by BACK was not kept as a draft.
    EXPECT_EQ(Libreria()->EditarEvento, "Gala");

    // A setup under review takes the change at once.
    Libreria()->EditarEvento = "Gala 2";
    ASSERT_TRUE(Pulsar("SAVE CHANGES"));
    // Both conditions are needed: the save's reply alone leaves the form on screen and busy, and
    // the change of screen comes with the reloaded list.
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado && Libreria()->Pantalla == EPantallaLibreria::MisVenues; }));
    EXPECT_EQ(Libreria()->Estado, "Done: changes saved.");
    // Only the event was changed. The date in front of it is the one from Guardar, which shows
    // that the save sent back the loaded fields intact.
    EXPECT_TRUE(UI().FindByText("5 Aug 2024 · Gala 2"));

    // A published one keeps showing as it was, with the change waiting.
    PedirMiPuesta(*Libreria(), Publicada);
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado; }));
    Libreria()->EditarEvento = "Gala Final";
    ASSERT_TRUE(Pulsar("SAVE CHANGES"));
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado && Libreria()->Pantalla == EPantallaLibreria::MisVenues; }));
    EXPECT_EQ(Libreria()->Estado, "Done: the change is under review; we email you when it is published.");
    UI().Layout();
    EXPECT_TRUE(UI().FindByText("5 Aug 2024 · Gala"));
    EXPECT_TRUE(UI().FindByText("A change is waiting for review (meanwhile it shows as it was)."));

    // Loading it again shows the change waiting; saving the same again changes nothing.
    PedirMiPuesta(*Libreria(), Publicada);
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado; }));
    // For a published setup with a change waiting, the form loads the waiting version and not the
    // one the library is still showing.
    EXPECT_TRUE(Libreria()->bEditarEnRevision);
    EXPECT_EQ(Libreria()->EditarEvento, "Gala Final");
    ASSERT_TRUE(Pulsar("SAVE CHANGES"));
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado && Libreria()->Pantalla == EPantallaLibreria::MisVenues; }));
    // The comparison is with the waiting change. "Gala Final" differs from the published "Gala",
    // yet saving it again counts as nothing new.
    EXPECT_EQ(Libreria()->Estado, "There was nothing different to save.");

    // The service publishes the change.
    Servicio.Share().SetChangeState(Publicada, "publicado");
    // The list on screen is a copy from the last reply, so it has to be asked for again to show
    // what the service has published since.
    PedirMisVenues(*Libreria());
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado; }));
    UI().Layout();
    EXPECT_TRUE(UI().FindByText("5 Aug 2024 · Gala Final"));
    EXPECT_FALSE(UI().FindByText("A change is waiting for review (meanwhile it shows as it was)."));
}
