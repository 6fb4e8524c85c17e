// The difference dialog: its sections, text and note, its buttons, and the
// LIVE stamps APPLY moves.

#include "Resolume/ActualizacionDePrueba.h"

#include "Resolume/StravikActualizarXML.h"
#include "Resolume/StravikDiferenciasXML.h"

#include "Core/DateTime.h"

#include <gtest/gtest.h>

namespace
{
    // Builds "S1" up to "S" plus Cantidad. Counting from 1 makes an item's number its position, so
    // in a list cut at twelve S12 is the last name shown and S13 the first left out.
    std::vector<std::string> Nombres(int Cantidad)
    {
        std::vector<std::string> Lista;
        for (int I = 1; I <= Cantidad; ++I) Lista.push_back("S" + std::to_string(I));
        return Lista;
    }

    // Holds the headings of the four sections together, so a test can also check that the sections
    // with nothing in them are missing.
    const char* const Titulos[] = {"UPDATED (mapping, size, rotation, flip...)", "RENAMED", "NEW (they come in like a new import, place them)",
                                   "REMOVED (they are no longer in Resolume)"};

    using StravikDiferenciasXMLTest = FActualizacionTest;
}

TEST_F(StravikDiferenciasXMLTest, SectionsShowTwelveItemsAndHowManyMore)
{
    EXPECT_TRUE(ListaDeSeccion({}).empty());
    EXPECT_EQ(ListaDeSeccion(Nombres(12)), Nombres(12));
    std::vector<std::string> Quince = Nombres(12);
    Quince.push_back("+3 more");
    // Fifteen names give thirteen entries: S1 to S12, then one line for the other 15 - 12 = 3.
    EXPECT_EQ(ListaDeSeccion(Nombres(15)), Quince);
    // The language outlives this call, so it is put back to English before the test ends. The
    // check in between is an EXPECT, which does not leave the test when it fails, so the reset
    // still runs.
    FijarIdioma(true, false);
    EXPECT_EQ(ListaDeSeccion(Nombres(13)).back(), "+1 más");
    FijarIdioma(false, false);
}

TEST_F(StravikDiferenciasXMLTest, OnlyRenamedShowsOneSectionWithItsTextAndNote)
{
    FResultadoActualizacionXML R;
    R.RutaXML = "/presets/Gira.xml";
    // Each entry is the finished text of a rename, arrow included; the dialog puts a bullet before
    // it and shows it whole.
    R.Renombrados = {"a  \u2192  b", "c  \u2192  d"};
    R.SinCambios = 4;
    R.HayDeshabilitadas = true;
    MostrarDiferenciasXML(R);
    UI().Layout();
    EXPECT_EQ(OpenKey(), ClaveAviso);
    // Compares two booleans: a heading must be found exactly when it is RENAMED, so the three
    // empty sections have to be absent.
    for (const char* Titulo : Titulos) EXPECT_EQ(UI().FindByText(Titulo) != nullptr, std::string(Titulo) == "RENAMED") << Titulo;
    EXPECT_NE(UI().FindByText("\u2022 c  \u2192  d"), nullptr);
    EXPECT_NE(UI().FindByText("XML: Gira.xml\n4 slices without changes."), nullptr);
    EXPECT_NE(UI().FindByText("Positions, rotations, curves, groups, magnets, pitch and channels are kept. If a slice changes size, it grows from its MEASURE "
                              "FROM point.\nSlices that are disabled in Resolume stay disabled.\nNothing is saved until you SAVE VENUE."),
              nullptr);
    Responder("CANCEL");
    EXPECT_EQ(OpenKey(), "");
    EXPECT_TRUE(Toasts.empty()) << "CANCEL changes nothing";

    // The same result is reused, with every field that produced a line above put back to empty.
    // The count of unchanged slices and the sentence on disabled slices must then disappear, not
    // show a zero.
    R.Renombrados.clear();
    R.SinCambios = 0;
    R.HayDeshabilitadas = false;
    R.Actualizados = Nombres(15);
    MostrarDiferenciasXML(R);
    UI().Layout();
    EXPECT_NE(UI().FindByText("\u2022 S12"), nullptr);
    EXPECT_EQ(UI().FindByText("\u2022 S13"), nullptr);
    EXPECT_NE(UI().FindByText("\u2022 +3 more"), nullptr);
    EXPECT_NE(UI().FindByText("XML: Gira.xml"), nullptr);
    EXPECT_NE(UI().FindByText("Positions, rotations, curves, groups, magnets, pitch and channels are kept. If a slice changes size, it grows from its MEASURE "
                              "FROM point.\nNothing is saved until you SAVE VENUE."),
              nullptr);
}

TEST_F(StravikDiferenciasXMLTest, TheToastCountsOnlyWhatHappened)
{
    FResultadoActualizacionXML R;
    R.Renombrados = {"a  \u2192  b", "c  \u2192  d"};
    EXPECT_EQ(TextoToastActualizacion(R), "XML UPDATED  \u00B7  2 renamed");
    // Emptied lists drop out of the toast: the three parts left follow the order updated, new,
    // removed, with no "0 renamed".
    R.Renombrados.clear();
    R.Actualizados = {"a", "b", "c"};
    R.Nuevos = {"n"};
    R.Eliminados = {"x", "y"};
    EXPECT_EQ(TextoToastActualizacion(R), "XML UPDATED  \u00B7  3 updated  \u00B7  1 new  \u00B7  2 removed");
}

TEST_F(StravikDiferenciasXMLTest, OtherXmlAlwaysPicksAFileAndMergesIt)
{
    const std::string Ruta = Escribir("Sala.xml", {{"A", 1, 0.0}});
    const std::string Otra = Escribir("Otra.xml", {{"A", 1, 0.0}, {"N", 2, 640.0}});
    Importar(Ruta);
    FResultadoActualizacionXML R;
    std::string Error;
    // The file now differs from the imported venue in A's fourth value, which gives the first
    // dialog a difference to show.
    Escribir("Sala.xml", {{"A", 1, 0.0, 320.0}});
    ASSERT_TRUE(FusionarXMLConVenue(Ruta, R, Error)) << Error;
    MostrarDiferenciasXML(R);
    // The picker's answer is queued before the button is pressed, because the press itself opens
    // the picker and takes it.
    Dialogos->Enqueue({Otra});
    Responder("OTHER XML...");
    ASSERT_EQ(Dialogos->GetRequests().size(), 1u) << "the venue's XML is there, and still the picker asks";
    EXPECT_NE(UI().FindByText("XML: Otra.xml"), nullptr);
    EXPECT_NE(UI().FindByText("\u2022 N"), nullptr);
    Responder("APPLY");
    // APPLY must use the merge of the picked file and not the one the dialog was opened with: the
    // origin is now Otra.xml, and N exists in that file alone.
    EXPECT_EQ(XmlOrigenActual(), Otra);
    EXPECT_EQ(SlicesAbiertos(), (std::vector<std::string>{"A", "N"}));
}

TEST_F(StravikDiferenciasXMLTest, ApplyMovesTheLiveStampsOfTheWatchedFileToTheStampTheMergeRead)
{
    const std::string Ruta = Escribir("Sala.xml", {{"A", 1, 0.0}});
    const std::string Otra = Escribir("Otra.xml", {{"A", 1, 0.0, 320.0}});
    Importar(Ruta);
    const FDateTime Leido = FDateTime::FromUnixTimestamp(1'700'000'000);
    // The time is set by hand, so the stamps compared below don't depend on when the test runs.
    IFileManager::Get().SetTimeStamp(Ruta, Leido);
    ActivarLive(Ruta);
    const FDateTime Arranque = EstadoLive().SelloAplicado;

    // Another file's update leaves the watched file's stamps.
    FResultadoActualizacionXML DeOtra;
    std::string Error;
    ASSERT_TRUE(FusionarXMLConVenue(Otra, DeOtra, Error)) << Error;
    ASSERT_TRUE(AplicarActualizacionXML(DeOtra));
    EXPECT_EQ(EstadoLive().SelloAplicado, Arranque);
    EXPECT_EQ(EstadoLive().SelloVisto, Arranque);

    // Resolume saves while the dialog is open: APPLY keeps the stamp it merged, so LIVE merges the new save.
    Escribir("Sala.xml", {{"A", 1, 0.0, 200.0}});
    IFileManager::Get().SetTimeStamp(Ruta, Leido + FTimespan::FromSeconds(5));
    FResultadoActualizacionXML DeSala;
    ASSERT_TRUE(FusionarXMLConVenue(Ruta, DeSala, Error)) << Error;
    // The result carries the file time of the text it was merged from, here +5 seconds.
    EXPECT_EQ(DeSala.SelloXML, Leido + FTimespan::FromSeconds(5));
    Escribir("Sala.xml", {{"A", 1, 0.0, 100.0}});
    // The file moves on to +9 after the merge and before APPLY. If APPLY recorded the file's
    // present time, the watch would see nothing new and this save would be lost; with +5 recorded,
    // +9 still counts as a save.
    IFileManager::Get().SetTimeStamp(Ruta, Leido + FTimespan::FromSeconds(9));
    ASSERT_TRUE(AplicarActualizacionXML(DeSala));
    EXPECT_EQ(EstadoLive().SelloAplicado, Leido + FTimespan::FromSeconds(5));
    // A new stamp is merged once two ticks in a row have seen it; the third tick is slack and must
    // not merge again.
    UITick(0.5);
    UITick(0.5);
    UITick(0.5);
    const FJsonObjectPtr Venue = ParseObject(VenueAbierto());
    ASSERT_NE(Venue, nullptr);
    EXPECT_EQ(Venue->GetStringField("xml_Origen"), Ruta);
    EXPECT_EQ(Toasts.back(), "XML UPDATED  \u00B7  1 updated") << "the save made meanwhile is merged";
    EXPECT_EQ(EstadoLive().SelloAplicado, Leido + FTimespan::FromSeconds(9));
}

TEST_F(StravikDiferenciasXMLTest, ApplyWithTheMenuGoneDoesNothing)
{
    FResultadoActualizacionXML R;
    R.RutaXML = "/presets/Gira.xml";
    // The result holds a merged text and a new slice, so the missing menu is what keeps APPLY from
    // acting.
    R.TextoFusionado = R"({"slices":[]})";
    R.Nuevos = {"N"};
    MostrarDiferenciasXML(R);
    // The dialog outlives the menu that it would change, so its APPLY button can still be pressed.
    Menu->RemoveFromParent();
    Menu->MarkAsGarbage();
    Responder("APPLY");
    EXPECT_EQ(XmlOrigenActual(), "");
    EXPECT_TRUE(Toasts.empty());
    EXPECT_TRUE(Avisos.empty());
    // The merged text must not stay behind, waiting for a menu opened later.
    EXPECT_EQ(TomarTextoPendiente(), "");
}
