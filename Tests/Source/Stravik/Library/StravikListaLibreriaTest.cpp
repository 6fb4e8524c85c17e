// The library list's requests and replies: pages under the filters, failed
// pages, venue summaries and kinds read from replies of every shape, and the
// venue-name search that keeps only its last answer.

#include "LibreriaDePrueba.h"

#include "Formats/Json.h"
#include "Library/StravikListaLibreria.h"

#include <climits>

namespace
{
    class StravikListaLibreriaTest : public FLibreriaTest
    {
    protected:
        StravikListaLibreriaTest() : FLibreriaTest(CatalogoDePrueba(50)) {}

        bool Pedir(bool bMas)
        {
            PedirLista(*Libreria(), bMas);
            return Esperar([&] { return !Libreria()->bOcupado; });
        }

        std::string UltimaConsulta() const { return Servicio.RecordsOf("listar").back().Query; }
    };
}

TEST_F(StravikListaLibreriaTest, MoreAsksTheNextPageWithTheSameFilters)
{
    ASSERT_TRUE(AbrirYCargar());
    UStravikLibreria& L = *Libreria();
    L.Busqueda = "venue";
    L.FiltroPais = "ARGENTINA";
    L.FiltroTipo = "teatro";
    ASSERT_TRUE(Pedir(false));
    EXPECT_EQ(L.Total, 50);
    for (int32_t Pagina = 2; Pagina <= 4; ++Pagina) ASSERT_TRUE(Pedir(true));
    EXPECT_EQ(UltimaConsulta(), "lang=en&accion=listar&pag=4&q=venue&pais=ARGENTINA&tipo=teatro");
    ASSERT_EQ(L.Venues.size(), 48u);
    for (size_t I = 0; I < L.Venues.size(); ++I) ASSERT_EQ(L.Venues[I].Id, static_cast<int32_t>(I) + 1) << "in page order";
    EXPECT_FALSE(L.bEstadoError);

    // A new search replaces the list.
    L.Busqueda = "Venue 3";
    ASSERT_TRUE(Pedir(false));
    EXPECT_EQ(L.Pagina, 1);
    EXPECT_EQ(L.Total, 11) << "3 and 30..39";
    EXPECT_EQ(L.Venues.size(), 11u);
}

TEST_F(StravikListaLibreriaTest, AFailedPageKeepsTheListAndTheTotal)
{
    ASSERT_TRUE(AbrirYCargar());
    UStravikLibreria& L = *Libreria();
    struct FCaso
    {
        const char* Que;
        std::optional<FFakeFault> Fallo;
    };
    const FCaso Casos[] = {
        {"an error code", FFakeFault::Error("mantenimiento")},
        {"not JSON", FFakeFault::NotJson()},
        {"a dropped connection", FFakeFault::Drop()},
        {"nothing listening", std::nullopt},
    };
    for (const FCaso& Caso : Casos)
    {
        if (Caso.Fallo) Servicio.FailNext("listar", *Caso.Fallo);
        else FijarAjusteLibreria("UrlApi", "http://127.0.0.1:" + std::to_string(FTestHttpServer::FindClosedPort()) + "/api");
        L.Busqueda = "nothing matches this";
        ASSERT_TRUE(Pedir(false)) << Caso.Que;
        EXPECT_EQ(L.Venues.size(), 12u) << Caso.Que;
        EXPECT_EQ(L.Total, 50) << Caso.Que;
        EXPECT_EQ(L.Estado, "The library could not be loaded. Check your internet connection.") << Caso.Que;
        EXPECT_TRUE(L.bEstadoError) << Caso.Que;
    }
    UI().Layout();
    EXPECT_NE(UI().FindByText("Venue 1"), nullptr) << "the cards stay on screen";
}

TEST_F(StravikListaLibreriaTest, MoreAfterAFailedNextPageAsksThatPageAgain)
{
    ASSERT_TRUE(AbrirYCargar());
    UStravikLibreria& L = *Libreria();
    Servicio.FailNext("listar", FFakeFault::Error("x"));
    ASSERT_TRUE(Pedir(true));
    EXPECT_EQ(UltimaConsulta().rfind("lang=en&accion=listar&pag=2&", 0), 0u);
    EXPECT_EQ(L.Venues.size(), 12u);
    ASSERT_TRUE(Pedir(true));
    EXPECT_EQ(UltimaConsulta().rfind("lang=en&accion=listar&pag=2&", 0), 0u) << "the page that failed, not the one after";
    EXPECT_EQ(L.Venues.size(), 24u);
    EXPECT_EQ(L.Venues[12].Id, 13);
    EXPECT_TRUE(L.Estado.empty());
}

TEST_F(StravikListaLibreriaTest, RepliesOfAnyShapeGiveTheirValuesOrDefaults)
{
    const std::shared_ptr<FFakeHttpTransport> Transporte = TransportePropio();
    std::string Cuerpo;
    Transporte->SetResponder([&](const FHttpTransfer&) { return FFakeHttpTransport::MakeResponse(200, Cuerpo); });
    UStravikLibreria& L = *Libreria();
    struct FCaso
    {
        const char* Que;
        std::string Respuesta;
        int32_t Total;
        std::vector<int32_t> Ids;
        std::vector<std::string> Imagenes;
    };
    const FCaso Casos[] = {
        {"pictures",
         R"({"ok":true,"total":3,"venues":[{"id":1,"ultima":{"imagen":"http://a/1.jpg","imagen_chica":"http://a/1c.jpg"}},
            {"id":2,"ultima":{"imagen":"http://a/2.jpg","imagen_chica":""}},{"id":3}]})",
         3, {1, 2, 3}, {"http://a/1c.jpg", "http://a/2.jpg", ""}},
        {"wrong types", R"({"ok":true,"total":"x","venues":[7,"a",null,{"id":"12","ultima":"none"}]})", 0, {12}, {""}},
        {"venues not an array", R"({"ok":true,"total":1e300,"venues":{"id":1}})", INT32_MAX, {}, {}},
        {"numbers truncate", R"({"ok":true,"total":-2.7,"venues":[{"id":4.9,"puestas":-1e300}]})", -2, {4}, {""}},
    };
    for (const FCaso& Caso : Casos)
    {
        Cuerpo = Caso.Respuesta;
        PedirLista(L, false);
        ASSERT_TRUE(Esperar([&] { return !L.bOcupado; })) << Caso.Que;
        EXPECT_EQ(L.Total, Caso.Total) << Caso.Que;
        std::vector<int32_t> Ids;
        std::vector<std::string> Imagenes;
        for (const FSTRVVenueResumen& Venue : L.Venues)
        {
            Ids.push_back(Venue.Id);
            Imagenes.push_back(Venue.Imagen);
        }
        EXPECT_EQ(Ids, Caso.Ids) << Caso.Que;
        EXPECT_EQ(Imagenes, Caso.Imagenes) << Caso.Que;
    }
    EXPECT_EQ(L.Venues.empty() ? 0 : L.Venues[0].Puestas, INT32_MIN);

    const FSTRVVenueResumen Leido = LeerVenueResumen(*ParseObject(
        R"({"id":9,"nombre":"Niceto","ciudad":"Buenos Aires","pais":"Argentina","tipo_txt":"Nightclub","puestas":1,"descargas":2})"));
    EXPECT_EQ(Leido.Nombre + "|" + Leido.Ciudad + "|" + Leido.Pais + "|" + Leido.TipoTxt, "Niceto|Buenos Aires|Argentina|Nightclub");
    EXPECT_EQ(Leido.Puestas * 10 + Leido.Descargas, 12);

    // Kinds: only an object replaces them, in its order.
    struct FTipos
    {
        std::string Respuesta;
        std::vector<std::string> Orden;
    };
    const FTipos Tipos[] = {
        {R"({"tipos":{"z":"Zeta","a":"Alfa","m":"Eme"}})", {"z", "a", "m"}},
        {R"({"ok":true,"tipos":["x","y"]})", {"z", "a", "m"}},
        {"not JSON", {"z", "a", "m"}},
        {R"({"tipos":{"b":3}})", {"b"}},
    };
    for (const FTipos& Caso : Tipos)
    {
        Cuerpo = Caso.Respuesta;
        const size_t Antes = Transporte->GetStarted().size();
        PedirFiltros(L);
        ASSERT_TRUE(Esperar([&] { return Transporte->GetStarted().size() > Antes && Transporte->GetPending().empty(); }));
        UITick();
        EXPECT_EQ(L.OrdenTipos, Caso.Orden) << Caso.Respuesta;
    }
    EXPECT_EQ(L.Tipos["B"], "3");
}

TEST_F(StravikListaLibreriaTest, OnlyTheLastVenueNameSearchIsApplied)
{
    const std::shared_ptr<FFakeHttpTransport> Transporte = TransportePropio();
    UStravikLibreria& L = *Libreria();
    L.CompartirNombre = "Teatro";
    L.CodigoPais = "AR";
    PedirParecidos(L);
    L.CompartirNombre = "Teatro Colón";
    PedirParecidos(L);
    ASSERT_EQ(Transporte->GetPending().size(), 2u);
    EXPECT_TRUE(Transporte->GetPending()[1].URL.ends_with("?lang=en&accion=buscar_venue&q=Teatro%20Col%C3%B3n&pais=AR"));
    const uint64_t Vieja = Transporte->GetPending()[0].Id;
    const uint64_t Nueva = Transporte->GetPending()[1].Id;
    Transporte->Respond(Nueva, 200, R"({"ok":true,"venues":[{"id":1,"nombre":"Teatro Colón","ciudad":"Buenos Aires","pais":"Argentina"},5]})");
    UITick();
    Transporte->Respond(Vieja, 200, R"({"ok":true,"venues":[{"id":2,"nombre":"Teatro Ópera"},{"id":3,"nombre":"Teatro Gran Rex"}]})");
    UITick();
    ASSERT_EQ(L.VenuesParecidos.size(), 1u);
    EXPECT_EQ(L.VenuesParecidos[0].Nombre, "Teatro Colón");
    EXPECT_EQ(L.VenuesParecidos[0].Ciudad, "Buenos Aires");

    // Two characters ask nothing and leave no matches.
    L.CompartirNombre = "Té";
    PedirParecidos(L);
    EXPECT_TRUE(Transporte->GetPending().empty());
    EXPECT_TRUE(L.VenuesParecidos.empty());
}
