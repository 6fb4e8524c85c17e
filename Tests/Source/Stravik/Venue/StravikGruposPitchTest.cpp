/*
 * Checks the text helpers of UStravikUtils, which keep screen groups and pixel pitches as JSON
 * inside a venue's own JSON text. Groups pass between that text and two parallel lists, one of
 * names and one of member names joined by line breaks. Pitches stay in text form and are looked
 * up, set, taken out of a venue or put into one. Most tests run a table of inputs against exact
 * output, so spacing and number format count too. The last test reaches the functions by name
 * through reflection.
 */
#include "Frame/StravikUtils.h"

#include "Object/FunctionCall.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using FLista = std::vector<std::string>;

TEST(StravikGrupos, MemberListsSplitAndJoin)
{
    // The split is at the line feed alone: empty pieces are dropped, but a carriage return stays
    // on its name, so "B\r" comes back as it was.
    EXPECT_EQ(UStravikUtils::GrupoSepararMiembros("A\n\nB\r\n\nC\n"), (FLista{"A", "B\r", "C"}));
    EXPECT_TRUE(UStravikUtils::GrupoSepararMiembros("").empty());
    EXPECT_EQ(UStravikUtils::GrupoUnirMiembros({"A", "B", "C"}), "A\nB\nC");
    EXPECT_EQ(UStravikUtils::GrupoUnirMiembros({}), "");
}

TEST(StravikGrupos, WriteAndReadTheGroupsText)
{
    // Without names there is nothing to write, and the result is an empty text rather than "[]".
    EXPECT_EQ(UStravikUtils::GruposEscribir({}, {"A"}), "");
    // Names and member texts pair by index. "Der" has no second text, so it gets an empty member
    // list.
    EXPECT_EQ(UStravikUtils::GruposEscribir({"Izq", "Der"}, {"A\n\nB"}),
              R"([{"name":"Izq","members":["A","B"]},{"name":"Der","members":[]}])");

    // The empty member and the number 7 are skipped, and so are groups with no name or an empty
    // one. "Der" has no members but still adds an empty text, which keeps both lists the same
    // length. An object at the top, blanks or broken JSON give two empty lists.
    const struct
    {
        const char* Texto;
        FLista Nombres;
        FLista Miembros;
    } Casos[] = {
        {R"([{"name":"Izq","members":["A","",7,"B"]},{"members":["X"]},{"name":""},{"name":"Der"}])", {"Izq", "Der"}, {"A\nB", ""}},
        {R"(  [{"name":"Solo","members":["A"]}]  )", {"Solo"}, {"A"}},
        {R"({"name":"Izq","members":["A"]})", {}, {}},
        {"   ", {}, {}},
        {"[", {}, {}},
    };
    for (const auto& Caso : Casos)
    {
        // Both lists start with an old entry, so a read that fails without clearing them shows up.
        FLista Nombres{"viejo"}, Miembros{"viejo"};
        UStravikUtils::GruposLeer(Caso.Texto, Nombres, Miembros);
        EXPECT_EQ(Nombres, Caso.Nombres) << Caso.Texto;
        EXPECT_EQ(Miembros, Caso.Miembros) << Caso.Texto;
    }
}

TEST(StravikGrupos, GroupsOfAVenue)
{
    // The key is matched in either case. An array is written back as JSON, a text is returned as
    // it stands, and other content gives an empty text.
    const struct
    {
        const char* Venue;
        const char* Grupos;
    } Casos[] = {
        {R"({"Grupos_JSON":[{"name":"Izq","members":["A"]}]})", R"([{"name":"Izq","members":["A"]}])"},
        {R"({"grupos_JSON":"texto tal cual"})", "texto tal cual"},
        {R"({"grupos_JSON":5})", ""},
        {R"({"slices":[]})", ""},
        {"[1]", ""},
    };
    for (const auto& Caso : Casos) EXPECT_EQ(UStravikUtils::GruposDeVenue(Caso.Venue), Caso.Grupos) << Caso.Venue;
}

TEST(StravikPitch, PitchOfAScreen)
{
    // The fallback 9 appears in no input, so getting it back proves the entry was refused: absent,
    // zero, negative, a text, or not in an object. Screen names match regardless of case.
    const struct
    {
        const char* Pitches;
        const char* Screen;
        float Pitch;
    } Casos[] = {
        {R"({"LED 1":2.6})", "led 1", 2.6f},
        {R"( {"LED 1":3} )", "LED 1", 3.0f},
        {"", "LED 1", 9.0f},
        {R"({"LED 2":2.6})", "LED 1", 9.0f},
        {R"({"LED 1":0})", "LED 1", 9.0f},
        {R"({"LED 1":-1.5})", "LED 1", 9.0f},
        {R"({"LED 1":"2.6"})", "LED 1", 9.0f},
        {"[2.6]", "LED 1", 9.0f},
    };
    for (const auto& Caso : Casos) EXPECT_EQ(UStravikUtils::PitchDeScreen(Caso.Pitches, Caso.Screen, 9.0f), Caso.Pitch) << Caso.Pitches;
}

TEST(StravikPitch, SettingAPitchRoundsToThousandths)
{
    // As a float, 2.6 is slightly below 2.6; rounding to 2600 thousandths gives the nearest
    // double, which prints with 17 digits.
    EXPECT_EQ(UStravikUtils::PitchFijar("", "LED 1", 2.6f), R"({"LED 1":2.6000000000000001})");
    // The entry is found despite its case and takes the new spelling, so no second key appears.
    EXPECT_EQ(UStravikUtils::PitchFijar(R"({"LED 1":2.6})", "led 1", 3.9005f), R"({"led 1":3.9010000000000002})");
    // A pitch of zero changes no entry, yet the text comes back without its spaces.
    EXPECT_EQ(UStravikUtils::PitchFijar(R"( {"A": 1.5, "B": 2} )", "A", 0.0f), R"({"A":1.5,"B":2})");
    EXPECT_EQ(UStravikUtils::PitchFijar("", "A", 0.0f), "");
    EXPECT_EQ(UStravikUtils::PitchFijar("", "A", -2.0f), "");
    EXPECT_EQ(UStravikUtils::PitchFijar("no es json", "A", std::numeric_limits<float>::infinity()), "");
}

TEST(StravikPitch, PitchSectionOfAVenue)
{
    // When no pitch survives the filter the result is an empty text, not "{}".
    const struct
    {
        const char* Venue;
        const char* Pitches;
    } Casos[] = {
        // An object section keeps only pitches above 0; a text section is taken as it is.
        {R"({"pitch_Screens":{"A":2.5,"B":0,"C":-1,"D":"3","E":4}})", R"({"A":2.5,"E":4})"},
        {R"({"Pitch_Screens":"{\"A\":0,\"B\":\"x\"}"})", R"({"A":0,"B":"x"})"},
        {R"({"pitch_Screens":{"B":0}})", ""},
        {R"({"pitch_Screens":[1]})", ""},
        {R"({"slices":[]})", ""},
        {"x", ""},
    };
    for (const auto& Caso : Casos) EXPECT_EQ(UStravikUtils::PitchDeVenue(Caso.Venue), Caso.Pitches) << Caso.Venue;
}

TEST(StravikPitch, AddingThePitchSectionToAVenue)
{
    // Blanks already in the venue stay, as the "\r\n" case shows, while the pitches are written
    // compactly. A replaced section keeps its place but takes the standard key. Empty pitches, or
    // a venue without braces, leave the text as it was.
    const struct
    {
        const char* Venue;
        const char* Pitches;
        const char* Resultado;
    } Casos[] = {
        {"{}", R"({"A":2.5})", R"({"pitch_Screens":{"A":2.5}})"},
        {"{ \r\n }", R"({"A":2.5})", "{ \r\n \"pitch_Screens\":{\"A\":2.5}}"},
        {R"({"nombre":"Gira"})", R"( {"A": 2.5} )", R"({"nombre":"Gira","pitch_Screens":{"A":2.5}})"},
        // An existing section is replaced, not repeated.
        {R"({"PITCH_SCREENS":{"A":1},"nombre":"Gira"})", R"({"B":3})", R"({"pitch_Screens":{"B":3},"nombre":"Gira"})"},
        {R"({"nombre":"Gira"})", "", R"({"nombre":"Gira"})"},
        {R"({"nombre":"Gira"})", "{}", R"({"nombre":"Gira"})"},
        {"sin llaves", R"({"A":2.6})", "sin llaves"},
    };
    for (const auto& Caso : Casos) EXPECT_EQ(UStravikUtils::VenueAgregarPitch(Caso.Venue, Caso.Pitches), Caso.Resultado) << Caso.Venue;
}

TEST(StravikGrupos, TheContentCallsThemByName)
{
    UObject* Utils = UStravikUtils::StaticClass()->GetDefaultObject();
    FFunctionCall Leer(Utils, "GruposLeer");
    ASSERT_TRUE(Leer.IsValid());
    EXPECT_TRUE(Leer.GetFunction()->HasAnyFunctionFlags(FUNC_BlueprintPure));
    ASSERT_TRUE(Leer.Parms().Set("GruposJSON", std::string(R"([{"name":"Izq","members":["A","B"]}])")));
    ASSERT_TRUE(Leer.Invoke());
    // Output lists are read back from the parameter block after the call.
    EXPECT_EQ(Leer.Parms().Get<FLista>("Nombres"), FLista{"Izq"});
    EXPECT_EQ(Leer.Parms().Get<FLista>("Miembros"), FLista{"A\nB"});

    FFunctionCall Fijar(Utils, "PitchFijar");
    // The first parameter is left unset and stands as an empty text, so the result matches the
    // direct call with "".
    ASSERT_TRUE(Fijar.Parms().Set("Screen", std::string("LED 1")) && Fijar.Parms().Set("Pitch", 2.6f));
    ASSERT_TRUE(Fijar.Invoke());
    EXPECT_EQ(Fijar.Parms().GetReturn<std::string>(), std::string(R"({"LED 1":2.6000000000000001})"));
    for (const char* Nombre : {"GruposDeVenue", "GrupoSepararMiembros", "GruposEscribir", "GrupoUnirMiembros", "PitchDeScreen", "PitchDeVenue", "VenueAgregarPitch"})
    {
        EXPECT_NE(UStravikUtils::StaticClass()->FindFunctionByName(Nombre), nullptr) << Nombre;
    }
}
