/*
 * Runs ExportarVenueActual with a scripted dialog in place of the desktop's, and checks its return
 * value, the notices shown, the dialogs requested and the file written. The fixture installs the
 * dialog backend and a notice listener before a test and takes both away afterwards. The path of
 * the current venue lives in shared settings, which the tests set and TearDown clears.
 */
#include "Package/StravikExportarVenue.h"

#include "Scenery/StravikEscenografiaEstado.h"
#include "Package/StravikPaquete.h"
#include "Interface/StravikVentanas.h"

#include "Core/FileManager.h"
#include "Harness/EngineTest.h"
#include "Support/TestFiles/TempDir.h"
#include "System/DesktopPlatform.h"
#include "System/ScriptedDialogBackend.h"
#include "Object/RuntimeTypes.h"
#include "Engine/World.h"
#include "UMG/UserWidget.h"

#include <gtest/gtest.h>

namespace
{
    class StravikExportarVenue : public FEngineTest
    {
    protected:
        void SetUp() override
        {
            FEngineTest::SetUp();
            FDesktopPlatform::Get().SetBackend(Dialogos);
            // Title and text are joined with '|' so that one string comparison checks both.
            Aviso = AlMostrarAviso().AddLambda([this](const std::string& Titulo, const std::string& Texto) { Avisos.push_back(Titulo + "|" + Texto); });
        }
        void TearDown() override
        {
            // The listener captured this, so it has to go before the fixture does; a later notice
            // would otherwise write into a destroyed vector.
            AlMostrarAviso().Remove(Aviso);
            FDesktopPlatform::Get().SetBackend(nullptr);
            // The settings outlive the test, and a path left here would be the next test's current
            // venue.
            AjustesEscenografia().RutaVenueActual.clear();
            FEngineTest::TearDown();
        }
        std::string GuardarVenue()
        {
            const std::string Ruta = Temporal.Write("Gira.json", R"({"slices":[{"nombre_Slice":"A"}]})");
            AjustesEscenografia().RutaVenueActual = Ruta;
            return Ruta;
        }

        FTempDir Temporal;
        std::shared_ptr<FScriptedDialogBackend> Dialogos = std::make_shared<FScriptedDialogBackend>();
        std::vector<std::string> Avisos;
        FDelegateHandle Aviso;
    };
}

TEST_F(StravikExportarVenue, AVenueNeverSavedAsksToSaveItFirst)
{
    // The path is set but nothing was written there, so the refusal comes from the missing file
    // and not from an empty path.
    AjustesEscenografia().RutaVenueActual = Temporal / "Nunca.json";
    EXPECT_FALSE(ExportarVenueActual());
    ASSERT_EQ(Avisos.size(), 1u);
    EXPECT_EQ(Avisos[0], "EXPORT VENUE|Save the venue first (SAVE VENUE): the exported file is the saved venue.");
    // The refusal comes before the user is asked for a destination.
    EXPECT_TRUE(Dialogos->GetRequests().empty());
}

TEST_F(StravikExportarVenue, TheSavedVenueIsPackedWhereTheUserChose)
{
    const std::string Venue = GuardarVenue();
    const std::string Destino = Temporal / "Salida/Gira.strv";
    IFileManager::Get().MakeDirectory(Temporal / "Salida", true);
    Dialogos->Enqueue({Destino});
    ASSERT_TRUE(ExportarVenueActual());
    ASSERT_EQ(Dialogos->GetRequests().size(), 1u);
    EXPECT_EQ(Dialogos->GetRequests()[0].DefaultFile, "Gira.strv");
    EXPECT_EQ(Avisos, std::vector<std::string>{"EXPORT VENUE|Done. Send this file: it has the venue and its 3D models. On the other PC, open it with "
                                               "IMPORT VENUE.\nGira.strv"});

    std::string Json, Error;
    ASSERT_TRUE(DesempaquetarVenue(Destino, Temporal / "Abierto", Json, Error)) << Error;
    EXPECT_EQ(FTempDir::Read(Json), FTempDir::Read(Venue));
}

TEST_F(StravikExportarVenue, AGivenPathStandsForTheDialogAndUnsavedChangesAskToSaveFirst)
{
    GuardarVenue();
    // Static, so the class is defined once however often the test runs in this process. Its one
    // bool is what holds the export back: the same call fails while it is true and succeeds once
    // it is false.
    static UClass* ClaseMenu = DefineRuntimeClass("/Game/Pruebas", "WBP_MenuConCambios_C", UUserWidget::StaticClass(), [] {
        std::vector<FRuntimeMember> Miembros;
        Miembros.push_back({"bCambiosSinGuardar", MakePropertyFor<bool>()});
        return Miembros;
    }());
    UUserWidget* Menu = NewObject<UUserWidget>(GetWorld(), ClaseMenu);
    ASSERT_TRUE(SetPropertyByName(Menu, "bCambiosSinGuardar", true));
    const std::string Destino = Temporal / "Gira.strv";
    EXPECT_FALSE(ExportarVenueActual(Destino));
    EXPECT_EQ(Avisos, std::vector<std::string>{"EXPORT VENUE|Save the venue first."});
    EXPECT_FALSE(IFileManager::Get().FileExists(Destino));

    SetPropertyByName(Menu, "bCambiosSinGuardar", false);
    EXPECT_TRUE(ExportarVenueActual(Destino));
    EXPECT_TRUE(IFileManager::Get().FileExists(Destino));
    EXPECT_TRUE(Dialogos->GetRequests().empty());
    Menu->MarkAsGarbage();
}

TEST_F(StravikExportarVenue, ACancelledDialogDoesNothingAndAFailureSaysWhy)
{
    GuardarVenue();
    // An empty list of files is the answer of a cancelled dialog.
    Dialogos->Enqueue({});
    EXPECT_FALSE(ExportarVenueActual());
    EXPECT_TRUE(Avisos.empty());

    // A folder stands where the package would go.
    const std::string Ocupado = Temporal / "Ocupado.strv";
    IFileManager::Get().MakeDirectory(Ocupado, true);
    Dialogos->Enqueue({Ocupado});
    EXPECT_FALSE(ExportarVenueActual());
    ASSERT_EQ(Avisos.size(), 1u);
    // rfind with position 0 is a prefix test: the title is fixed, the reason after it is left
    // open.
    EXPECT_EQ(Avisos[0].rfind("EXPORT VENUE|", 0), 0u);
}
