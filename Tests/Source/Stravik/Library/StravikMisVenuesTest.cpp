// MY VENUES as a user sees it: what each setup's lines say and in which
// colour, the empty list, and the two-press removal against the local
// service, including a service that cannot be reached.

#include "LibreriaDePrueba.h"

#include "Library/StravikCuentaLibreria.h"
#include "Library/StravikErroresLibreria.h"
#include "Library/StravikEstiloLibreria.h"
#include "Library/StravikMisVenues.h"

#include "Formats/Json.h"

#include <algorithm>

namespace
{
    using FJson = nlohmann::ordered_json;

    const char* NoConexion = "No connection to the server. Check your internet connection and try again.";

    struct FLinea
    {
        std::string Texto;
        FLinearColor Color;
    };

    class StravikMisVenuesTest : public FLibreriaTest
    {
    protected:
        StravikMisVenuesTest() : FLibreriaTest(CatalogoDePrueba(2)) {}

        std::string Cuenta() const { return IdentidadLibreria().Cuenta; }

        // MY VENUES pressed on the open list, its reply in.
        bool AbrirMisVenues()
        {
            if (!AbrirYCargar()) return false;
            if (!Pulsar("MY VENUES")) return false;
            return Esperar([&] { return !Libreria()->bOcupado; });
        }

        bool Pulsar(const std::string& Texto)
        {
            UI().Layout();
            return UI().Click(ButtonWithText(Texto));
        }

        // The painted texts in paint order.
        std::vector<FLinea> Lineas()
        {
            UI().Layout();
            std::vector<FLinea> Todas;
            for (const FSlateDrawElement& Elemento : UI().DrawElements())
            {
                if (Elemento.Type == ESlateDrawElementType::Text) Todas.push_back({Elemento.Text, Elemento.Tint});
            }
            return Todas;
        }

        size_t Cuantas(const std::string& Texto)
        {
            const std::vector<FLinea> Todas = Lineas();
            return static_cast<size_t>(std::count_if(Todas.begin(), Todas.end(), [&](const FLinea& Linea) { return Linea.Texto == Texto; }));
        }

        // A stored setup of this account at Venue, in Estado.
        int32_t Guardar(const std::string& Venue, const std::string& Estado)
        {
            FFakeStoredSetup Puesta;
            Puesta.Cuenta = Cuenta();
            Puesta.Manifest = {{"venue", {{"nombre", Venue}, {"ciudad", "Rosario"}}}, {"puesta", {{"anio", 2024}, {"mes", 8}, {"dia", 5}, {"evento", "Gala"}}}};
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
    Servicio.Share().SeedMyVenue(Cuenta(), 42);
    Servicio.Share().SeedMyVenue(Cuenta(), {{"id", 11}, {"venue", {{"nombre", "Objeto"}}}, {"ciudad", "Salta"}, {"estado", "pendiente"}});
    ASSERT_TRUE(AbrirMisVenues());
    ASSERT_EQ(Libreria()->Pantalla, EPantallaLibreria::MisVenues);
    ASSERT_EQ(Libreria()->MisVenuesLista.size(), Casos.size() + 1) << "the number is skipped";
    EXPECT_EQ(Libreria()->MisVenuesLista.back().VenueNombre, "") << "a venue given as an object reads as empty";

    const std::vector<FLinea> Todas = Lineas();
    for (const FCaso& Caso : Casos)
    {
        const std::string Nombre = Caso.Puesta["venue"].get<std::string>() + " · C";
        const auto Tarjeta = std::find_if(Todas.begin(), Todas.end(), [&](const FLinea& Linea) { return Linea.Texto == Nombre; });
        ASSERT_NE(Tarjeta, Todas.end()) << Nombre;
        // The name, the date line, then the state lines, then the buttons.
        ASSERT_GT(Todas.end() - Tarjeta, static_cast<std::ptrdiff_t>(2 + Caso.Esperadas.size())) << Nombre;
        for (size_t I = 0; I < Caso.Esperadas.size(); ++I)
        {
            const FLinea& Pintada = *(Tarjeta + 2 + static_cast<std::ptrdiff_t>(I));
            EXPECT_EQ(Pintada.Texto, Caso.Esperadas[I].Texto) << Nombre;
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
    EXPECT_FALSE(UI().FindByText("REMOVE takes it out of the library for good (its files are deleted). To change the venue file or the picture, share it again."));

    const size_t Antes = Servicio.GetRecords().size();
    ASSERT_TRUE(Pulsar("ALL VENUES"));
    EXPECT_EQ(Libreria()->Pantalla, EPantallaLibreria::Lista);
    EXPECT_FALSE(Libreria()->bOcupado);
    EXPECT_EQ(Servicio.GetRecords().size(), Antes) << "the list keeps what it had";
}

TEST_F(StravikMisVenuesTest, AFailedListKeepsTheScreenAndSaysWhy)
{
    struct FCaso
    {
        FFakeFault Fallo;
        std::string Mensaje;
    };
    const std::vector<FCaso> Casos = {{FFakeFault::Drop(), NoConexion}, {FFakeFault::NotJson(), MensajeDeError("")}, {FFakeFault::Error("no_existe"), MensajeDeError("no_existe")}};
    ASSERT_TRUE(AbrirYCargar());
    for (const FCaso& Caso : Casos)
    {
        Servicio.FailNext("mis_puestas", Caso.Fallo);
        ASSERT_TRUE(Pulsar("MY VENUES")) << Caso.Mensaje;
        ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado; }));
        EXPECT_EQ(Libreria()->Pantalla, EPantallaLibreria::Lista) << Caso.Mensaje;
        EXPECT_EQ(Libreria()->Estado, Caso.Mensaje);
        EXPECT_TRUE(Libreria()->bEstadoError);
    }
}

TEST_F(StravikMisVenuesTest, RemovingTakesTwoPressesOnTheSameSetup)
{
    const int32_t A = Guardar("Alfa", "publicado");
    const int32_t B = Guardar("Beta", "pendiente");
    Servicio.Share().SeedMyVenue(Cuenta(), {{"venue", "Sin id"}, {"estado", "pendiente"}, {"editable", true}});
    ASSERT_TRUE(AbrirMisVenues());
    ASSERT_EQ(Libreria()->MisVenuesLista.size(), 3u);

    // Only the two setups with an id offer REMOVE; an id of 0 is never armed nor sent.
    ASSERT_EQ(Cuantas("REMOVE"), 2u);
    AlPulsarRetirar(*Libreria(), 0);
    AlPulsarRetirar(*Libreria(), 0);
    EXPECT_EQ(Libreria()->RetirarId, 0);

    ASSERT_TRUE(Pulsar("REMOVE")) << "A's button comes first";
    EXPECT_EQ(Libreria()->RetirarId, A);
    ASSERT_TRUE(Pulsar("REMOVE")) << "B's button still reads REMOVE";
    EXPECT_EQ(Libreria()->RetirarId, B);
    EXPECT_EQ(Cuantas("SURE? REMOVE"), 1u) << "B armed only";
    EXPECT_TRUE(Servicio.RecordsOf("retirar").empty()) << "a single press sends nothing";

    ASSERT_TRUE(Pulsar("SURE? REMOVE"));
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado && !Servicio.RecordsOf("mis_puestas").empty() && Libreria()->MisVenuesLista.size() == 2; }));
    const std::vector<FTestHttpServer::FRecord> Retiros = Servicio.RecordsOf("retirar");
    ASSERT_EQ(Retiros.size(), 1u);
    const FJson Cuerpo = FJson::parse(Retiros[0].Body);
    EXPECT_TRUE(Cuerpo["id"].is_number_integer());
    EXPECT_EQ(Cuerpo["id"], B);
    const std::vector<FFakeStoredSetup> Quedan = Servicio.Share().StoredSetups();
    ASSERT_EQ(Quedan.size(), 1u) << "B and its files are gone";
    EXPECT_EQ(Quedan[0].Id, A);
    EXPECT_EQ(Libreria()->Estado, "Removed from the library.");
    EXPECT_FALSE(Libreria()->bEstadoError);
    EXPECT_EQ(Libreria()->RetirarId, 0);
    EXPECT_FALSE(UI().FindByText("Beta · Rosario"));
}

TEST_F(StravikMisVenuesTest, AnUnreachableRemovalSaysSoAndAFailedReloadSaysWhy)
{
    const int32_t A = Guardar("Alfa", "publicado");
    ASSERT_TRUE(AbrirMisVenues());
    Servicio.FailNext("retirar", FFakeFault::Drop());
    AlPulsarRetirar(*Libreria(), A);
    AlPulsarRetirar(*Libreria(), A);
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado && !Libreria()->Estado.empty(); }));
    EXPECT_EQ(Libreria()->Estado, "It could not be removed. Try again.");
    EXPECT_TRUE(Libreria()->bEstadoError);
    ASSERT_TRUE(Esperar([&] { return Libreria()->MisVenuesLista.size() == 1 && !Libreria()->bOcupado; }));
    EXPECT_EQ(Servicio.Share().StoredSetups().size(), 1u);

    Servicio.FailNext("retirar", FFakeFault::Drop());
    Servicio.FailNext("mis_puestas", FFakeFault::Drop());
    AlPulsarRetirar(*Libreria(), A);
    AlPulsarRetirar(*Libreria(), A);
    ASSERT_TRUE(Esperar([&] { return !Libreria()->bOcupado && Libreria()->Estado == NoConexion; })) << Libreria()->Estado;
    EXPECT_TRUE(Libreria()->bEstadoError);
    EXPECT_EQ(Libreria()->Pantalla, EPantallaLibreria::MisVenues);
}
