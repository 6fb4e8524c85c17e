// The messages for the library service's refusals.

#include "Library/StravikErroresLibreria.h"

#include "Formats/Json.h"
#include "Language/StravikIdioma.h"

#include <gtest/gtest.h>

// Tables of refusal codes and HTTP statuses are run through MensajeDeError and TextoDeFallo and
// compared with the exact text in English and Spanish. The language is shared state set by
// FijarIdioma, so it is set before a text is asked for. Codes match in any letter case, and an
// unknown one is shown in parentheses after the general message.
TEST(StravikErroresLibreria, CodesGiveTheirMessageInTheCurrentLanguage)
{
    struct FCaso
    {
        bool bEspanol;
        const char* Codigo;
        const char* Mensaje;
    };
    const FCaso Casos[] = {
        {false, "sin_perfil", "Choose your public name first."},
        {false, "SIN_PERFIL", "Choose your public name first."},
        {false, "xml_grande", "The Resolume XML is too big (5 MB maximum)."},
        {false, "", "It did not work. Check your internet connection and try again."},
        {false, "Raro_1", "It did not work. Check your internet connection and try again. (Raro_1)"},
        {true, "sin_perfil", "Primero elegí tu nombre público."},
        {true, "Raro_1", "No funcionó. Revisá tu conexión a internet y probá de nuevo. (Raro_1)"},
    };
    for (const FCaso& Caso : Casos)
    {
        FijarIdioma(Caso.bEspanol, false);
        EXPECT_EQ(MensajeDeError(Caso.Codigo), Caso.Mensaje) << Caso.Codigo << (Caso.bEspanol ? " es" : " en");
    }
    // The last rows leave Spanish set; English goes back so that later tests do not inherit it.
    FijarIdioma(false, false);
}

TEST(StravikErroresLibreria, AFailedPostSaysNoConnectionOrTheCodesMessage)
{
    FijarIdioma(false, false);
    const FJsonObjectPtr ConCodigo = ParseObject(R"({"ok":false,"error":"sin_espacio"})");
    // Status 0 wins over the body: the same reply gives its own message at 200.
    EXPECT_EQ(TextoDeFallo(0, ConCodigo), "No connection to the server. Check your internet connection and try again.");
    EXPECT_EQ(TextoDeFallo(200, ConCodigo), "The library is full right now. Try again in a few days.");
    EXPECT_EQ(TextoDeFallo(200, nullptr), "It did not work. Check your internet connection and try again.") << "a reply that was not JSON";
    EXPECT_EQ(TextoDeFallo(500, ParseObject(R"({"ok":false})")), "It did not work. Check your internet connection and try again.");
}
