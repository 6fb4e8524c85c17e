#include "Package/StravikExportarVenue.h"

#include "Scenery/StravikEscenografiaEstado.h"
#include "Package/StravikPaquete.h"
#include "Interface/StravikVentanas.h"

#include "Core/FileManager.h"
#include "Harness/EngineTest.h"
#include "Support/TestFiles/TempDir.h"
#include "System/DesktopPlatform.h"
#include "System/ScriptedDialogBackend.h"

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
            Aviso = AlMostrarAviso().AddLambda([this](const std::string& Titulo, const std::string& Texto) { Avisos.push_back(Titulo + "|" + Texto); });
        }
        void TearDown() override
        {
            AlMostrarAviso().Remove(Aviso);
            FDesktopPlatform::Get().SetBackend(nullptr);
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
    AjustesEscenografia().RutaVenueActual = Temporal / "Nunca.json";
    EXPECT_FALSE(ExportarVenueActual(GetWorld()));
    ASSERT_EQ(Avisos.size(), 1u);
    EXPECT_EQ(Avisos[0], "EXPORT VENUE|Save the venue first (SAVE VENUE): the exported file is the saved venue.");
    EXPECT_TRUE(Dialogos->GetRequests().empty());
}

TEST_F(StravikExportarVenue, TheSavedVenueIsPackedWhereTheUserChose)
{
    const std::string Venue = GuardarVenue();
    const std::string Destino = Temporal / "Salida/Gira.strv";
    IFileManager::Get().MakeDirectory(Temporal / "Salida", true);
    Dialogos->Enqueue({Destino});
    ASSERT_TRUE(ExportarVenueActual(GetWorld()));
    ASSERT_EQ(Dialogos->GetRequests().size(), 1u);
    EXPECT_EQ(Dialogos->GetRequests()[0].DefaultFile, "Gira.strv");
    EXPECT_TRUE(Avisos.empty());

    std::string Json, Error;
    ASSERT_TRUE(DesempaquetarVenue(Destino, Temporal / "Abierto", Json, Error)) << Error;
    EXPECT_EQ(FTempDir::Read(Json), FTempDir::Read(Venue));
}

TEST_F(StravikExportarVenue, ACancelledDialogDoesNothingAndAFailureSaysWhy)
{
    GuardarVenue();
    Dialogos->Enqueue({});
    EXPECT_FALSE(ExportarVenueActual(GetWorld()));
    EXPECT_TRUE(Avisos.empty());

    // A folder stands where the package would go.
    const std::string Ocupado = Temporal / "Ocupado.strv";
    IFileManager::Get().MakeDirectory(Ocupado, true);
    Dialogos->Enqueue({Ocupado});
    EXPECT_FALSE(ExportarVenueActual(GetWorld()));
    ASSERT_EQ(Avisos.size(), 1u);
    EXPECT_EQ(Avisos[0].rfind("EXPORT VENUE|", 0), 0u);
}
