// Setups as the service describes them: what a reply's setup object gives,
// however wrong its keys, and the date text of the cards.

#include "Library/StravikPuestaLibreria.h"

#include "Formats/Json.h"
#include "Language/StravikIdioma.h"

#include <gtest/gtest.h>

#include <climits>

// Runs tables of cases through LeerPuesta and TextoFecha, with no panel or transport involved.
// LeerPuesta takes a parsed object, so each JSON text goes through ParseObject first and the
// case's own function then checks the result. Reading converts or drops odd values but does not
// force them into range; bringing a month into range is left to TextoFecha, which also depends on
// the current language.
TEST(StravikPuestaLibreria, ASetupReadsTheServicesKeysWithTheirDefaults)
{
    struct FCaso
    {
        const char* Json;
        std::function<void(const FSTRVPuesta&)> Comprobar;
    };
    const FCaso Casos[] = {
        {R"({})",
         [](const FSTRVPuesta& P) {
             EXPECT_EQ(P.Id, 0);
             EXPECT_EQ(P.Tam, 0);
             EXPECT_TRUE(P.Evento.empty() && P.Bajar.empty() && P.Ext.empty() && P.Autores.empty());
             EXPECT_FALSE(P.bEscenografia);
             EXPECT_EQ(P.VenueId, 0);
         }},
        {R"({"ID":7,"Anio":2024.9,"mes":-5.5,"dia":-2,"n_pantallas":"12","descargas":true,"tam":1e300,"evento":42,"productora":false,
             "EXT":"STRV","bajar":"https://x/f.strv","escenografia":1})",
         [](const FSTRVPuesta& P) {
             EXPECT_EQ(P.Id, 7) << "keys ignore case";
             EXPECT_EQ(P.Anio, 2024) << "truncated";
             // Truncation goes toward zero, so -5.5 gives -5 and not -6. The value stays out of
             // range here, and TextoFecha would show it as January.
             EXPECT_EQ(P.Mes, -5);
             EXPECT_EQ(P.Dia, -2);
             EXPECT_EQ(P.NPantallas, 12);
             EXPECT_EQ(P.Descargas, 1);
             EXPECT_EQ(P.Tam, INT64_MAX) << "saturates";
             EXPECT_EQ(P.Evento, "42") << "a number where a text goes is its text";
             EXPECT_EQ(P.Productora, "false");
             EXPECT_EQ(P.Ext, "STRV");
             EXPECT_EQ(P.Bajar, "https://x/f.strv");
             EXPECT_TRUE(P.bEscenografia);
         }},
        {R"({"tam":-4096,"autores":"nadie","venue":3})",
         [](const FSTRVPuesta& P) {
             // A negative size passes through unchanged, so code that uses Tam cannot count on it
             // being 0 or more.
             EXPECT_EQ(P.Tam, -4096);
             EXPECT_TRUE(P.Autores.empty());
             EXPECT_EQ(P.VenueId, 0) << "a venue that is no object";
         }},
        {R"({"autores":[{"nombre":"Ana","rol":"Diseño","slug":"ana","instagram":"https://www.instagram.com/studio3d","externo":false},
                        {"nombre":""}, {"rol":"sin nombre"}, 5, "Beto",
                        {"nombre":"Bare","instagram":"studio3d"},
                        {"nombre":"Lookalike","instagram":"https://www.instagram.com.evil/x"},
                        {"nombre":"Upper","instagram":"HTTPS://WWW.INSTAGRAM.COM/Studio","externo":true}]})",
         [](const FSTRVPuesta& P) {
             // Eight entries come in and four stay: the empty name, the missing name, the number
             // and the plain string go. A failed ASSERT leaves only this lambda, which keeps the
             // indexing below within bounds while the other cases still run.
             ASSERT_EQ(P.Autores.size(), 4u) << "nameless and non-object entries are dropped";
             EXPECT_EQ(P.Autores[0].Nombre, "Ana");
             EXPECT_EQ(P.Autores[0].Rol, "Diseño");
             EXPECT_EQ(P.Autores[0].Slug, "ana");
             EXPECT_EQ(P.Autores[0].Instagram, "https://www.instagram.com/studio3d");
             EXPECT_EQ(P.Autores[1].Nombre, "Bare");
             EXPECT_TRUE(P.Autores[1].Instagram.empty()) << "a bare user name";
             // The author stays and only the link is emptied. This host goes on with a dot where
             // the prefix has its closing slash, so the comparison fails at the last character.
             EXPECT_TRUE(P.Autores[2].Instagram.empty()) << "a look-alike host";
             EXPECT_EQ(P.Autores[3].Instagram, "HTTPS://WWW.INSTAGRAM.COM/Studio") << "kept as sent";
             EXPECT_TRUE(P.Autores[3].bExterno);
         }},
        {R"({"venue":{"ID":3,"nombre":"Sala Apolo","ciudad":"Barcelona","pais":"Spain"}})",
         [](const FSTRVPuesta& P) {
             EXPECT_EQ(P.VenueId, 3);
             EXPECT_EQ(P.VenueNombre, "Sala Apolo");
             EXPECT_EQ(P.VenueCiudad, "Barcelona");
             EXPECT_EQ(P.VenuePais, "Spain");
         }},
    };
    // Scheme, host and closing slash: 8 + 17 + 1 = 26. Were the slash lost, a host that merely
    // begins with the same name would pass as an Instagram page.
    EXPECT_EQ(PrefijoInstagram.size(), 26u);
    for (const FCaso& Caso : Casos)
    {
        SCOPED_TRACE(Caso.Json);
        const FJsonObjectPtr Objeto = ParseObject(Caso.Json);
        // Stops before the dereference below if a case's text does not parse.
        ASSERT_TRUE(Objeto);
        Caso.Comprobar(LeerPuesta(*Objeto));
    }
}

TEST(StravikPuestaLibreria, TheDateTextClampsTheMonthAndLeavesOutAMissingDay)
{
    struct FCaso
    {
        bool bEspanol;
        int32_t Dia, Mes, Anio;
        const char* Texto;
    };
    // Months are held to 1..12, so 0 and -5 give January and 14 gives December. A day of 0 or less
    // is left out together with its space.
    const FCaso Casos[] = {
        {false, 5, 8, 2024, "5 Aug 2024"}, {true, 5, 8, 2024, "5 ago 2024"}, {false, 0, 0, 2024, "Jan 2024"}, {false, 0, -5, 2024, "Jan 2024"},
        {false, -3, 14, 2023, "Dec 2023"}, {true, 31, 12, 1999, "31 dic 1999"}, {true, 1, 1, 2025, "1 ene 2025"},
    };
    for (const FCaso& Caso : Casos)
    {
        FijarIdioma(Caso.bEspanol, false);
        EXPECT_EQ(TextoFecha(Caso.Dia, Caso.Mes, Caso.Anio), Caso.Texto) << Caso.Dia << "/" << Caso.Mes << "/" << Caso.Anio;
    }
    // The language outlives the test, so it is put back to English for those that run after it.
    FijarIdioma(false, false);
}
