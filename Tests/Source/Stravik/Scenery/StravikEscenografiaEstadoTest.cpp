/*
 * Checks the shared scenery state: a list of models and one settings record, both handed out by
 * reference. After pinning the start values, the tests fill that state and call
 * ReiniciarEscenografia, which has to empty the list, destroy the models' actors and restore most
 * of the settings. The state outlives a single test, so a test can't assume that it starts empty.
 */
#include "Scenery/StravikEscenografiaEstado.h"

#include "Engine/World.h"
#include "Harness/EngineTest.h"

#include <gtest/gtest.h>

TEST(StravikEscenografiaEstado, StartValues)
{
    const FSTRVAjustesEscenografia Inicio;
    EXPECT_EQ(Inicio.ModeloSeleccionado, -1);
    EXPECT_EQ(Inicio.ColorLuces, FLinearColor(1, 1, 1, 1));
    EXPECT_EQ(Inicio.TopeTexturas, 0);
    const FSTRVModelo Nuevo;
    EXPECT_EQ(Nuevo.Escala, 1.0f);
    EXPECT_TRUE(Nuevo.bTransformacionPendiente);
    EXPECT_EQ(Nuevo.UltimoBrillo, 1.0f);
    EXPECT_EQ(Nuevo.UltimoColor, FLinearColor(1, 1, 1, 1));
    EXPECT_EQ(Nuevo.Estado, ESTRVEstadoModelo::EnEspera);
}

TEST(StravikEscenografiaEstado, ResetEmptiesTheListAndRestoresTheSettings)
{
    ModelosEscenografia().emplace_back().Archivo = "sala.glb";
    ModelosEscenografia().emplace_back().Archivo = "truss.glb";
    FSTRVAjustesEscenografia& A = AjustesEscenografia();
    A.ModeloSeleccionado = 1;
    A.LuzAmbiente = 0.7f;
    A.BrilloLuces = 9.0f;
    A.ColorLuces = FLinearColor(1, 0, 0, 1);
    A.bOcultarRecinto = true;
    A.TopeTexturas = 2048;
    A.bCieloActivo = false;
    A.HoraInicio = 1.0f;
    A.HoraFin = 2.0f;
    A.HoraActual = 1.5f;
    A.FuerzaSol = 9.0f;
    A.bReproduciendo = true;
    A.ProgresoReproduccion = 0.25f;
    A.RutaVenueActual = "venues/gira.json";
    // Read before the reset, because A refers to the live settings and changes with them.
    const int32_t Version = A.VersionModelos;

    ReiniciarEscenografia();

    // The defaults, apart from three fields: the reset raises the model version by one, so that a
    // holder of the old number can tell that the list changed, and leaves the play progress and
    // the venue path as they were.
    FSTRVAjustesEscenografia Esperado;
    Esperado.VersionModelos = Version + 1;
    Esperado.ProgresoReproduccion = 0.25f;
    Esperado.RutaVenueActual = "venues/gira.json";
    EXPECT_TRUE(ModelosEscenografia().empty());
    EXPECT_EQ(A.ModeloSeleccionado, Esperado.ModeloSeleccionado);
    EXPECT_EQ(A.VersionModelos, Esperado.VersionModelos);
    EXPECT_EQ(A.LuzAmbiente, Esperado.LuzAmbiente);
    EXPECT_EQ(A.BrilloLuces, Esperado.BrilloLuces);
    EXPECT_EQ(A.ColorLuces, Esperado.ColorLuces);
    EXPECT_EQ(A.bOcultarRecinto, Esperado.bOcultarRecinto);
    EXPECT_EQ(A.TopeTexturas, Esperado.TopeTexturas);
    EXPECT_EQ(A.bCieloActivo, Esperado.bCieloActivo);
    EXPECT_EQ(A.HoraInicio, Esperado.HoraInicio);
    EXPECT_EQ(A.HoraFin, Esperado.HoraFin);
    EXPECT_EQ(A.HoraActual, Esperado.HoraActual);
    EXPECT_EQ(A.FuerzaSol, Esperado.FuerzaSol);
    EXPECT_EQ(A.bReproduciendo, Esperado.bReproduciendo);
    EXPECT_EQ(A.ProgresoReproduccion, Esperado.ProgresoReproduccion);
    EXPECT_EQ(A.RutaVenueActual, Esperado.RutaVenueActual);
}

namespace
{
    class StravikEscenografiaMundo : public FEngineTest
    {
    };
}

TEST_F(StravikEscenografiaMundo, ResetDestroysTheModelsActors)
{
    AActor* Sala = GetWorld()->SpawnActor<AActor>();
    AActor* Truss = GetWorld()->SpawnActor<AActor>();
    // Drops entries left by an earlier test, whose actors belonged to another world.
    ModelosEscenografia().clear();
    ModelosEscenografia().emplace_back().Actor = Sala;
    ModelosEscenografia().emplace_back().Actor = Truss;
    // A model whose actor is already gone.
    Truss->Destroy();
    // This entry never had an actor, so the reset meets a live, a destroyed and an empty one in a
    // single pass.
    ModelosEscenografia().emplace_back();

    ReiniciarEscenografia();
    EXPECT_TRUE(ModelosEscenografia().empty());
    EXPECT_FALSE(IsValid(Sala));
    EXPECT_EQ(AjustesEscenografia().ModeloSeleccionado, -1);
}
