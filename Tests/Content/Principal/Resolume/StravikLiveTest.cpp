// LIVE against the stand-in content: the preset Resolume has open, turning
// LIVE on, and the watch of a preset rewritten on disk, driven tick by tick
// with file times set by the test.

#include "Resolume/ActualizacionDePrueba.h"

#include "Core/DateTime.h"
#include "Core/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace
{
    // Version1, Version2 and Version3 have the same slice names: Version2 changes B's fourth value
    // and Version3 changes A's, so going from one to another is an update. Otras shares no name
    // with them, which is the case where LIVE has to ask.
    const std::vector<FSliceDePrueba> Version1 = {{"A", 1, 0.0}, {"B", 2, 640.0}};
    const std::vector<FSliceDePrueba> Version2 = {{"A", 1, 0.0}, {"B", 2, 640.0, 1280.0}};
    const std::vector<FSliceDePrueba> Version3 = {{"A", 1, 0.0, 320.0}, {"B", 2, 640.0}};
    const std::vector<FSliceDePrueba> Otras = {{"X", 9, 0.0}, {"Y", 8, 640.0}};

    const FDateTime Inicio = FDateTime::FromUnixTimestamp(1'700'000'000);

    // Gives a time relative to Inicio, in whole seconds. Mas(0) equals Inicio, and a negative
    // value gives an earlier time, as Mas(-100) does for a file that goes back.
    FDateTime Mas(int64_t Segundos)
    {
        return FDateTime::FromUnixTimestamp(1'700'000'000 + Segundos);
    }

    // Builds a documents folder in the temporary directory, with preferences and presets for each
    // product, and sets every file time by hand. Tests act as Resolume by calling Guardar, then
    // call Tic to let the watch look at the disk; no real time has to pass.
    class StravikLiveTest : public FActualizacionTest
    {
    protected:
        std::string Producto(const std::string& Nombre) const { return Temporal / ("Documentos/" + Nombre); }

        // Resolume's preferences naming its open preset, written at Fecha.
        void Preferencias(const std::string& Nombre, const std::string& Texto, FDateTime Fecha = Inicio)
        {
            const std::string Ruta = Temporal.Write("Documentos/" + Nombre + "/Preferences/AdvancedOutput.xml", Texto);
            // The time is set after the write, since writing stamps the file with the present
            // time.
            IFileManager::Get().SetTimeStamp(Ruta, Fecha);
        }

        std::string PresetDe(const std::string& Nombre, const std::string& Archivo) const
        {
            // Presets are compared as strings, so this path and the one Guardar returns go through
            // the same conversion to a full path.
            return FPaths::ConvertRelativePathToFull(Producto(Nombre) + "/Presets/Advanced Output/" + Archivo);
        }

        // Resolume saves its preset: the file and its time.
        std::string Guardar(const std::vector<FSliceDePrueba>& Slices, FDateTime Fecha, const std::string& Archivo = "Sala.xml")
        {
            // Writing over the same name is what a save looks like to the watch: same path, new
            // content, new time.
            const std::string Ruta = Temporal.Write("Documentos/Resolume Arena/Presets/Advanced Output/" + Archivo, PresetDePrueba(Slices));
            IFileManager::Get().SetTimeStamp(Ruta, Fecha);
            return FPaths::ConvertRelativePathToFull(Ruta);
        }

        // One tick of the watch.
        void Tic() { UITick(0.5); }

        size_t Contar(const std::string& Prefijo) const
        {
            // Matches the start of the toast, because its end changes: "XML UPDATED" counts both
            // "1 updated" and "2 updated".
            return static_cast<size_t>(std::count_if(Toasts.begin(), Toasts.end(), [&](const std::string& T) { return T.starts_with(Prefijo); }));
        }

        // The open preset "Sala" of Resolume Arena, as the open venue.
        std::string VenueDeSala(const std::vector<FSliceDePrueba>& Slices = Version1)
        {
            // Preferences, preset and import all name the same file, so the venue's origin is the
            // preset Resolume has open. That is the case where LIVE turns on without asking.
            Preferencias("Resolume Arena", R"(<AdvancedOutput presetFile="Sala"/>)");
            const std::string Preset = Guardar(Slices, Inicio);
            Importar(Preset);
            return Preset;
        }
    };
}

TEST_F(StravikLiveTest, TheOpenPresetComesFromResolumesPreferences)
{
    // In each row, a null Avenue means that product has no preferences, FechaAvenue is in seconds
    // from Inicio, Presets lists the files to create as "product/file", and an empty Esperado
    // means that no preset may be found.
    const struct
    {
        const char* Nombre;
        const char* Arena;
        const char* Avenue;
        int64_t FechaAvenue;
        std::vector<std::string> Presets;
        std::string Esperado;
    } Casos[] = {
        {"Arena alone", R"(<a presetFile="Sala"/>)", nullptr, 0, {"Resolume Arena/Sala.xml"}, "Resolume Arena/Sala.xml"},
        {"the later preferences win", R"(<a presetFile="Sala"/>)", R"(<a presetFile="Sala"/>)", 5, {"Resolume Arena/Sala.xml", "Resolume Avenue/Sala.xml"},
         "Resolume Avenue/Sala.xml"},
        {"a tie keeps Arena", R"(<a presetFile="Sala"/>)", R"(<a presetFile="Sala"/>)", 0, {"Resolume Arena/Sala.xml", "Resolume Avenue/Sala.xml"},
         "Resolume Arena/Sala.xml"},
        {"a named preset that is missing is passed over", R"(<a presetFile="Sala"/>)", R"(<a presetFile="Sala"/>)", -5, {"Resolume Avenue/Sala.xml"},
         "Resolume Avenue/Sala.xml"},
        {"an entity is decoded once", R"(<a presetFile="A &amp; B"/>)", nullptr, 0, {"Resolume Arena/A & B.xml"}, "Resolume Arena/A & B.xml"},
        {"&amp;lt; is the text &lt;", R"(<a presetFile="x&amp;lt;"/>)", nullptr, 0, {"Resolume Arena/x&lt;.xml", "Resolume Arena/x<.xml"},
         "Resolume Arena/x&lt;.xml"},
        {"the attribute's name in any case, on any element", R"(<a><b PRESETFILE="Sala"/></a>)", nullptr, 0, {"Resolume Arena/Sala.xml"},
         "Resolume Arena/Sala.xml"},
        {"a longer attribute name is not it", R"(<a xpresetFile="Sala"/>)", nullptr, 0, {"Resolume Arena/Sala.xml"}, ""},
        {"a name that leaves the folder", R"(<a presetFile="../x"/>)", nullptr, 0, {"Resolume Arena/../x.xml"}, ""},
        {"a drive form", R"(<a presetFile="C:x"/>)", nullptr, 0, {"Resolume Arena/C:x.xml"}, ""},
        {"an empty name", R"(<a presetFile=""/>)", nullptr, 0, {"Resolume Arena/.xml"}, ""},
        {"preferences that are not XML go to the next product", R"(presetFile="Sala")", R"(<a presetFile="Sala"/>)", -5,
         {"Resolume Arena/Sala.xml", "Resolume Avenue/Sala.xml"}, "Resolume Avenue/Sala.xml"},
        {"no presetFile", R"(<a preset="Sala"/>)", nullptr, 0, {"Resolume Arena/Sala.xml"}, ""},
    };
    for (const auto& Caso : Casos)
    {
        SCOPED_TRACE(Caso.Nombre);
        // The tree is rebuilt for every row. A Sala.xml left in Arena's folder by an earlier row
        // would break the row where Arena's preset has to be missing.
        std::filesystem::remove_all(Temporal / "Documentos");
        Preferencias("Resolume Arena", Caso.Arena);
        // Arena's preferences are written at Inicio, so 5 makes Avenue's later, 0 a tie and -5
        // earlier.
        if (Caso.Avenue) Preferencias("Resolume Avenue", Caso.Avenue, Mas(Caso.FechaAvenue));
        for (const std::string& Preset : Caso.Presets)
        {
            // Cuts at the first slash, so "Resolume Arena/../x.xml" becomes the product "Resolume
            // Arena" and the file "../x.xml". That file does get written, outside the presets
            // folder, so the empty result comes from refusing the name and not from a missing
            // file.
            const size_t Barra = Preset.find('/');
            Temporal.Write("Documentos/" + Preset.substr(0, Barra) + "/Presets/Advanced Output/" + Preset.substr(Barra + 1), "<XmlState/>");
        }
        // An empty expectation stays empty; passing it through PresetDe would turn it into a path.
        const std::string Esperado = Caso.Esperado.empty() ? "" : PresetDe(Caso.Esperado.substr(0, Caso.Esperado.find('/')), Caso.Esperado.substr(Caso.Esperado.find('/') + 1));
        EXPECT_EQ(PresetAbiertoEnResolume(), Esperado);
    }
    std::filesystem::remove_all(Temporal / "Documentos");
    // The tag is well formed and the spaces alone fill 16 * 1024 * 1024 = 16,777,216 bytes, so the
    // tag's own length takes the file just over the limit. The preset it names exists, which
    // leaves size as the reason for the empty result.
    Preferencias("Resolume Arena", R"(<a presetFile="Sala"/>)" + std::string(16 * 1024 * 1024, ' '));
    Temporal.Write("Documentos/Resolume Arena/Presets/Advanced Output/Sala.xml", "<XmlState/>");
    EXPECT_EQ(PresetAbiertoEnResolume(), "") << "preferences over 16 MiB are not read";
}

TEST_F(StravikLiveTest, TurningOnUpdatesWithoutADialogAndEverySaveIsMergedOnce)
{
    const std::string Preset = VenueDeSala();
    // This save comes before LIVE is on: the venue still holds Version1 while the file holds
    // Version2, so turning on has an update to make.
    Guardar(Version2, Mas(1));
    AlternarLive();
    // Runs a frame, so that a dialog, had one been asked for, would be open by the next checks.
    Cuadros(1);
    EXPECT_TRUE(LiveActivo());
    EXPECT_EQ(OpenKey(), "") << "no dialog when the venue's XML is the open preset";
    // Guards the index below: with fewer than two toasts, size() - 2 would wrap around, as it is
    // unsigned.
    ASSERT_GE(Toasts.size(), 2u);
    // B grew, and with it the screen both slices are on.
    EXPECT_EQ(Toasts[Toasts.size() - 2], "XML UPDATED  \u00B7  2 updated");
    EXPECT_EQ(Toasts.back(), "LIVE ON  \u00B7  Sala");
    EXPECT_EQ(EstadoLive().ArchivoLive, Preset);
    EXPECT_EQ(EstadoLive().SelloAplicado, Mas(1));

    // Counts from here on are relative to this one, which already includes the merge made when
    // LIVE was turned on.
    const size_t Antes = Contar("XML UPDATED");
    Tic();
    Tic();
    EXPECT_EQ(Contar("XML UPDATED"), Antes) << "the stamp it started with is no save";

    // Two saves within half a second: only the one that stays is merged.
    Guardar(Version1, Mas(10));
    Tic();
    // The first tick saw +10 once. This save replaces it before a second look, so the next tick
    // sees +11 for the first time and waits, and the one after sees +11 again and merges Version3.
    Guardar(Version3, Mas(11));
    Tic();
    EXPECT_EQ(Contar("XML UPDATED"), Antes);
    Tic();
    EXPECT_EQ(Contar("XML UPDATED"), Antes + 1);
    // Further ticks see the stamp that was already merged and must leave it alone.
    Tic();
    Tic();
    EXPECT_EQ(Contar("XML UPDATED"), Antes + 1);
    const FJsonObjectPtr Venue = ParseObject(VenueAbierto());
    EXPECT_EQ(Venue->GetStringField("xml_Origen"), Preset);

    // A stamp that goes back in time is another save.
    Guardar(Version1, Mas(-100));
    // The watch looks for a stamp that is different, not later, so a preset restored from an old
    // copy is merged too. Again the first tick sees it and the second merges it.
    Tic();
    Tic();
    EXPECT_EQ(Contar("XML UPDATED"), Antes + 2);

    // The preset missing: nothing happens, and LIVE goes on when it is back.
    std::filesystem::remove(Preset);
    // With no file there is no stamp to compare; LIVE waits instead of turning off or warning.
    Tic();
    Tic();
    EXPECT_TRUE(LiveActivo());
    EXPECT_EQ(Contar("XML UPDATED"), Antes + 2);
    EXPECT_TRUE(Avisos.empty());
}

TEST_F(StravikLiveTest, ThreeUnreadableSavesAreOneToastAndTheNextGoodSaveIsMerged)
{
    const std::string Preset = VenueDeSala();
    AlternarLive();
    ASSERT_TRUE(LiveActivo());
    // Both elements are left open, as in a file caught half written, so it does not parse.
    Temporal.Write("Documentos/Resolume Arena/Presets/Advanced Output/Sala.xml", "<XmlState><ScreenSetup>");
    IFileManager::Get().SetTimeStamp(Preset, Mas(20));
    // Eight ticks are more than the tries need, so the count of one below also shows that the
    // failure is not announced again after the watch gives up.
    for (int I = 0; I < 8; ++I) Tic();
    EXPECT_EQ(Contar("LIVE: could not read the XML"), 1u);
    // The stamp is recorded as applied although nothing was merged from it. That ends the retries,
    // and the save at +30, having another stamp, is read as usual.
    EXPECT_EQ(EstadoLive().SelloAplicado, Mas(20)) << "the stamp is given up";
    EXPECT_TRUE(Avisos.empty());
    Guardar(Version2, Mas(30));
    Tic();
    Tic();
    EXPECT_EQ(Contar("XML UPDATED"), 1u);
    EXPECT_EQ(Contar("LIVE: could not read the XML"), 1u);
}

TEST_F(StravikLiveTest, AWatchedSaveSharingNoSliceAsksOnceAndCancelKeepsLiveOn)
{
    VenueDeSala();
    AlternarLive();
    // Keeps the whole text of the venue, so any change made without asking would show in the
    // comparison.
    const std::string Antes = VenueAbierto();
    Guardar(Otras, Mas(40));
    Tic();
    Tic();
    Cuadros(1);
    EXPECT_EQ(OpenKey(), ClaveAviso);
    EXPECT_NE(UI().FindByText("None of the slices of this venue are in \"Sala\"."), nullptr);
    EXPECT_EQ(VenueAbierto(), Antes) << "not applied silently";
    Responder("CANCEL");
    EXPECT_TRUE(LiveActivo());
    // The file still has its +40 stamp. If CANCEL did not use that stamp up, these two ticks would
    // open the same question again.
    Tic();
    Tic();
    EXPECT_EQ(OpenKey(), "") << "asked once for that save";
    EXPECT_EQ(VenueAbierto(), Antes);
}

TEST_F(StravikLiveTest, AVenueOfOtherSlicesAsksWithNewVenueFirst)
{
    Preferencias("Resolume Arena", R"(<a presetFile="Sala"/>)");
    const std::string Preset = Guardar(Version1, Inicio);
    Importar(Temporal.Write("Otra.xml", PresetDePrueba(Otras)));
    // With the origin cleared, the decision has to rest on the slices: X and Y against the
    // preset's A and B.
    FijarXmlOrigenActual("");
    AlternarLive();
    Cuadros(1);
    const std::shared_ptr<SButton> Nuevo = ButtonWithText("NEW VENUE");
    const std::shared_ptr<SButton> Actualizar = ButtonWithText("UPDATE THIS VENUE");
    ASSERT_TRUE(Nuevo && Actualizar);
    // The button further left counts as the first one.
    EXPECT_LT(FSlateTestHarness::PositionOf(Nuevo).X, FSlateTestHarness::PositionOf(Actualizar).X);
    // LIVE stays off while the question is open; the answer turns it on.
    EXPECT_FALSE(LiveActivo());
    Responder("NEW VENUE");
    EXPECT_TRUE(LiveActivo());
    EXPECT_EQ(SlicesAbiertos(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(XmlOrigenActual(), Preset);
    // Searches all the toasts instead of reading the last, since others may follow it.
    EXPECT_NE(std::find(Toasts.begin(), Toasts.end(), "NEW VENUE FROM RESOLUME  \u00B7  Sala"), Toasts.end());
}

TEST_F(StravikLiveTest, AVenueFromAnotherXmlAsksAndCancelLeavesLiveOff)
{
    Preferencias("Resolume Arena", R"(<a presetFile="Sala"/>)");
    Guardar(Version1, Inicio);
    // The slices are the same as in the open preset, so the file the venue came from is the one
    // difference, and it is enough to ask.
    Importar(Temporal.Write("Otra.xml", PresetDePrueba(Version1)));
    AlternarLive();
    Cuadros(1);
    EXPECT_NE(UI().FindByText("Resolume has this Advanced Output preset open: \"Sala\".\nThis venue came from \"Otra\"."), nullptr) << UI().DumpWindow();
    Responder("CANCEL");
    EXPECT_FALSE(LiveActivo());
    // CANCEL is not remembered: a second press asks the same question, and this time the answer
    // changes the venue's origin.
    AlternarLive();
    Cuadros(1);
    Responder("UPDATE THIS VENUE");
    EXPECT_TRUE(LiveActivo());
    EXPECT_EQ(XmlOrigenActual(), PresetDe("Resolume Arena", "Sala.xml"));
}

TEST_F(StravikLiveTest, WithoutAVenueLiveMakesOneAndWithoutTheMenuItGoesOff)
{
    Preferencias("Resolume Arena", R"(<a presetFile="Sala"/>)");
    Guardar(Version1, Inicio);
    // The case depends on starting with no screens, so it is checked before LIVE is pressed.
    ASSERT_EQ(Pantallas(), 0u);
    AlternarLive();
    EXPECT_TRUE(LiveActivo());
    EXPECT_EQ(SlicesAbiertos(), (std::vector<std::string>{"A", "B"}));
    int Cambios = 0;
    // The listener is added once LIVE is on, so it counts the switching off alone. It holds a
    // reference to the local Cambios and is therefore removed before the test returns.
    const FDelegateHandle Manejador = AlCambiarEstadoXML().AddLambda([&Cambios] { ++Cambios; });
    Menu->RemoveFromParent();
    Menu->MarkAsGarbage();
    // The watch finds out that the menu is gone on its next tick; it then turns LIVE off, releases
    // its ticker and announces the change once, with no warning.
    Tic();
    EXPECT_FALSE(LiveActivo());
    EXPECT_FALSE(EstadoLive().Ticker.IsValid());
    EXPECT_EQ(Cambios, 1);
    EXPECT_TRUE(Avisos.empty());
    AlCambiarEstadoXML().Remove(Manejador);
}

TEST_F(StravikLiveTest, NoPreferencesFallBackToTheVenuesXmlThenThePicker)
{
    // The file lies outside the documents folder and no preferences are written, so the venue's
    // own XML is the next choice.
    const std::string Ruta = Temporal.Write("Propia.xml", PresetDePrueba(Version1));
    Importar(Ruta);
    AlternarLive();
    EXPECT_TRUE(LiveActivo());
    EXPECT_EQ(EstadoLive().ArchivoLive, Ruta);
    AlternarLive();
    EXPECT_FALSE(LiveActivo());
    EXPECT_EQ(Toasts.back(), "LIVE OFF");
    std::filesystem::remove(Ruta);
    // An empty answer is a picker closed without choosing. With the venue's file deleted the
    // picker is the last resort, and LIVE stays off when it gives nothing.
    Dialogos->Enqueue({});
    AlternarLive();
    EXPECT_FALSE(LiveActivo());
    EXPECT_EQ(Dialogos->GetRequests().size(), 1u);
}
