// The setup on disk: "_last.json" read when a rig is made and written after
// every change, and the named presets with the names they refuse.

#include "Cameras/CamarasDePrueba.h"
#include "Cameras/StravikCamaras.h"
#include "Cameras/StravikPresetsCamaras.h"

#include "Core/FileHelper.h"
#include "Core/FileManager.h"
#include "Core/Paths.h"
#include "TestFiles/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
    // Tests that put files into the presets folder through the fixture's helpers, drive the rig
    // through UStravikCamaras, and compare the rig's views with what is on disk. The rig and
    // "_last.json" are the shared state: a new rig takes its setup from the file, and later
    // changes go the other way. A test that needs the file read again must therefore destroy the
    // rig first. Asking for the camera already shown steps its view, so the order of camera calls
    // matters throughout.
    class StravikPresetsCamaras : public FCamarasTest
    {
    protected:
        static std::string Archivo(const std::string& Nombre) { return FPaths::Combine(CarpetaPresetsCamaras(), Nombre); }
        // A failed ASSERT returns from this helper only; the calling test goes on.
        static void Escribir(const std::string& Nombre, const std::string& Texto) { ASSERT_TRUE(FFileHelper::SaveStringToFile(Texto, Archivo(Nombre))); }
        static bool Existe(const std::string& Nombre) { return IFileManager::Get().FileExists(Archivo(Nombre)); }
    };
}

TEST_F(StravikPresetsCamaras, TheLastSetupIsReadOnlyWhenTheRigIsMade)
{
    // Camera 1 starts at view 2 when no setup can be read, so finding 0 shows that the file was
    // used.
    Escribir("_last.json", R"({"variantes": [0, 0, 0, 0, 0, 0, 0], "fov": [100]})");
    UStravikCamaras::IrACamaraFija(GetWorld(), 1);
    AStravikCamaraRig* Rig = ObtenerRig(GetWorld(), false);
    EXPECT_EQ(Rig->VarianteActual, 0) << "FLOOR, as the last run left it";
    EXPECT_EQ(Rig->GetCameraComponent()->FieldOfView, 100.0f);
    EXPECT_EQ(UltimaConfig(), R"({"variantes": [0, 0, 0, 0, 0, 0, 0], "fov": [100]})") << "reading writes nothing";

    Escribir("_last.json", R"({"variantes": [3, 0, 0, 0, 0, 0, 0]})");
    // Going through camera 0 matters: asking for camera 1 while it is shown would step its view
    // and rewrite the file.
    UStravikCamaras::IrACamaraFija(GetWorld(), 0);
    UStravikCamaras::IrACamaraFija(GetWorld(), 1);
    EXPECT_EQ(Rig->VarianteActual, 0) << "the file is not read again";

    // The next rig (of the next run or world) starts from what this one saved.
    UStravikCamaras::IrACamaraFija(GetWorld(), 1);
    // The repeated request steps the view from 0 to 1 and saves it over the hand-written 3.
    EXPECT_EQ(Rig->VarianteActual, 1);
    // Only a new rig reads the file. The 1 found afterwards can be neither the default 2 nor the 3
    // written by hand.
    Rig->Destroy();
    UStravikCamaras::IrACamaraFija(GetWorld(), 1);
    EXPECT_EQ(ObtenerRig(GetWorld(), false)->VarianteActual, 1);
}

TEST_F(StravikPresetsCamaras, EveryChangeOfASettingRewritesTheLastSetup)
{
    // Stepping needs two calls, since the first only brings camera 3 on air. Importing "{}" counts
    // as a change although it names no setting.
    const std::vector<std::pair<const char*, std::function<void(UWorld*)>>> Cambios = {
        {"stepping a view", [](UWorld* W) { UStravikCamaras::IrACamaraFija(W, 3); UStravikCamaras::IrACamaraFija(W, 3); }},
        {"storing a view", [](UWorld* W) { UStravikCamaras::MostrarCamara(W, 2, 0); }},
        {"setting the program", [](UWorld* W) { UStravikCamaras::DefinirSecuencia(W, {{4, 0, 3.0f}}); }},
        {"importing a text", [](UWorld* W) { UStravikCamaras::ImportarConfigCamaras(W, "{}"); }},
    };
    for (const auto& [Nombre, Cambio] : Cambios)
    {
        // With the file gone, UltimaConfig gives an empty string, so a match can only come from a
        // write made by this change.
        IFileManager::Get().Delete(Archivo("_last.json"));
        Cambio(GetWorld());
        EXPECT_EQ(UltimaConfig(), UStravikCamaras::ExportarConfigCamaras(GetWorld())) << Nombre;
    }
    // Showing a camera or stopping the program changes no setting.
    IFileManager::Get().Delete(Archivo("_last.json"));
    // Camera 5 is not on air yet, so this call shows it without stepping its view.
    UStravikCamaras::IrACamaraFija(GetWorld(), 5);
    UStravikCamaras::DetenerAutoSwitch(GetWorld());
    EXPECT_EQ(UltimaConfig(), "");
}

TEST_F(StravikPresetsCamaras, UnreadableLastSetupsLeaveTheDefaults)
{
    // The last case ends in a readable object behind 2 << 20 = 2,097,152 spaces. Its view 0 must
    // not be taken up, so size alone is enough to refuse a file.
    const std::string Casos[] = {"", "{", "[]", std::string(2 << 20, ' ') + "{\"variantes\": [0]}"};
    for (const std::string& Texto : Casos)
    {
        Escribir("_last.json", Texto);
        // A rig left from the previous case would keep its setup and never look at the new text.
        if (AStravikCamaraRig* Viejo = ObtenerRig(GetWorld(), false)) Viejo->Destroy();
        UStravikCamaras::IrACamaraFija(GetWorld(), 1);
        // The size identifies the case without printing two megabytes.
        EXPECT_EQ(ObtenerRig(GetWorld(), false)->VarianteActual, 2) << Texto.size();
    }
}

TEST_F(StravikPresetsCamaras, PresetsAreListedSavedLoadedAndDeleted)
{
    Escribir("Show B.json", "{}");
    Escribir("a.json", "{}");
    Escribir("_last.json", "{}");
    Escribir("notas.txt", "");
    IFileManager::Get().MakeDirectory(Archivo("carpeta.json"), true);
    // "a" comes before "Show B", so the order ignores case; by bytes the capital would come first.
    // The text file, the folder named like a preset and "_last.json" are left out.
    EXPECT_EQ(UStravikCamaras::ListarPresetsCamaras(), (std::vector<std::string>{"a", "Show B"}));

    UStravikCamaras::MostrarCamara(GetWorld(), 6, 0);
    // Outer spaces are trimmed, then the slash, the colon and both quotes each become an
    // underscore, which puts two of them before "final".
    ASSERT_TRUE(UStravikCamaras::GuardarPresetCamaras(GetWorld(), "  Gira/2025:\"final\"  "));
    EXPECT_TRUE(Existe("Gira_2025__final_.json"));
    EXPECT_EQ(FTempDir::Read(Archivo("Gira_2025__final_.json")), UStravikCamaras::ExportarConfigCamaras(GetWorld()));

    // Moves the view away from the saved 0, so that the load has something to bring back.
    UStravikCamaras::MostrarCamara(GetWorld(), 6, 2);
    ASSERT_TRUE(UStravikCamaras::CargarPresetCamaras(GetWorld(), "Gira_2025__final_"));
    EXPECT_EQ(UStravikCamaras::VarianteDe(GetWorld(), 6), 0);
    EXPECT_EQ(UltimaConfig(), FTempDir::Read(Archivo("Gira_2025__final_.json"))) << "loading saves the last setup";

    EXPECT_TRUE(UStravikCamaras::BorrarPresetCamaras(" a "));
    EXPECT_FALSE(Existe("a.json"));
    EXPECT_FALSE(UStravikCamaras::BorrarPresetCamaras("a")) << "already gone";
    EXPECT_EQ(UStravikCamaras::ListarPresetsCamaras(), (std::vector<std::string>{"Gira_2025__final_", "Show B"}));
}

TEST_F(StravikPresetsCamaras, NamesAreMadeSafeAndTheFoldersOwnFilesRefused)
{
    struct FCaso
    {
        std::string Nombre;
        // Expected name without ".json"; empty means that the name must be refused.
        std::string Archivo;
    };
    const std::string Largo60(60, 'x');
    std::string Enie60;
    // Each letter takes two bytes. The cut counts characters, so 48 of them leave 96 bytes and no
    // letter is split.
    for (int I = 0; I < 60; ++I) Enie60 += "\xC3\xB1";
    // The literal with the control characters is in two parts because "\x01" would otherwise take
    // the "be" of "bell" as further hex digits. "/x" is refused because it turns into "_x": the
    // leading underscore is checked after the replacement.
    const FCaso Casos[] = {
        {"a/b", "a_b"},
        {"x?:&\\*\"<>|%#@^", "x_____________"},
        {"tab\there\x01" "bell\x7F", "tab_here_bell_"},
        {Largo60, std::string(48, 'x')},
        {Enie60, Enie60.substr(0, 96)},
        // Refused: nothing left, or a name of the folder's own files.
        {"   ", ""},
        {"", ""},
        {"_last", ""},
        {"  _secret", ""},
        {"/x", ""},
    };
    for (const FCaso& Caso : Casos)
    {
        SCOPED_TRACE(Caso.Nombre);
        std::string Limpio;
        EXPECT_EQ(NombrePreset(Caso.Nombre, Limpio), !Caso.Archivo.empty());
        if (Caso.Archivo.empty())
        {
            // A marker that no export would produce, so any write by the three calls below shows.
            Escribir("_last.json", "{\"x\": 1}");
            EXPECT_FALSE(UStravikCamaras::GuardarPresetCamaras(GetWorld(), Caso.Nombre));
            EXPECT_FALSE(UStravikCamaras::CargarPresetCamaras(GetWorld(), Caso.Nombre));
            EXPECT_FALSE(UStravikCamaras::BorrarPresetCamaras(Caso.Nombre));
            EXPECT_EQ(UltimaConfig(), "{\"x\": 1}") << "the last setup is neither written nor deleted";
            continue;
        }
        EXPECT_EQ(Limpio, Caso.Archivo);
        ASSERT_TRUE(UStravikCamaras::GuardarPresetCamaras(GetWorld(), Caso.Nombre));
        EXPECT_TRUE(Existe(Caso.Archivo + ".json"));
        // Deleting by the raw name shows that it is cleaned the same way as for saving.
        EXPECT_TRUE(UStravikCamaras::BorrarPresetCamaras(Caso.Nombre));
    }
}

TEST_F(StravikPresetsCamaras, APresetThatIsNoDocumentIsNotApplied)
{
    UStravikCamaras::MostrarCamara(GetWorld(), 6, 2);
    // "enorme" is well-formed and fails by its size alone; the others are a list, a cut-off object
    // and an empty file.
    const std::pair<const char*, std::string> Casos[] = {
        {"lista", "[1, 2]"}, {"roto", "{\"variantes\":"}, {"vacio", ""}, {"enorme", "{\"a\": \"" + std::string(2 << 20, 'x') + "\"}"}};
    for (const auto& [Nombre, Texto] : Casos)
    {
        Escribir(std::string(Nombre) + ".json", Texto);
        EXPECT_FALSE(UStravikCamaras::CargarPresetCamaras(GetWorld(), Nombre)) << Nombre;
        EXPECT_EQ(UStravikCamaras::VarianteDe(GetWorld(), 6), 2) << Nombre << ": the rig is kept";
    }
    EXPECT_FALSE(UStravikCamaras::CargarPresetCamaras(GetWorld(), "no existe"));

    // A preset reached through a link that leaves the folder is not read.
    FTempDir Fuera;
    // The target is a readable setup that would put camera 6 at view 0, so a view still at 2 shows
    // that it was not applied.
    const std::string Ajeno = Fuera.Path() + "/ajeno.json";
    ASSERT_TRUE(FFileHelper::SaveStringToFile("{\"variantes\": [0, 0, 0, 0, 0, 0, 0]}", Ajeno));
    std::filesystem::create_symlink(Ajeno, Archivo("enlace.json"));
    EXPECT_FALSE(UStravikCamaras::CargarPresetCamaras(GetWorld(), "enlace"));
    EXPECT_EQ(UStravikCamaras::VarianteDe(GetWorld(), 6), 2);
}
