/*
 * Resets the camera code's process-wide state around each fixture run and gives tests access to
 * the last saved configuration and the visible toast.
 */
#include "Cameras/CamarasDePrueba.h"

#include "Cameras/StravikConfigCamaras.h"
#include "Cameras/StravikPresetsCamaras.h"
#include "Cameras/StravikRayosX.h"

#include "Core/FileHelper.h"
#include "Core/FileManager.h"
#include "Core/Paths.h"

void ReiniciarEstadoCamaras()
{
    FijarRayosXEnPantalla(false);
    SalidasGuardadas() = {};
    // One source per saved row: the loop runs to the row count, so this list must be at least as
    // long.
    const int32_t Fuentes[] = {8, 1, 6, 4};
    for (size_t I = 0; I < SalidasGuardadas().size(); ++I) SalidasGuardadas()[I].Fuente = Fuentes[I];
}

void FCamarasTest::SetUp()
{
    // Reset before the base SetUp, so that it starts from clean state.
    ReiniciarEstadoCamaras();
    FInterfazTest::SetUp();
}

void FCamarasTest::TearDown()
{
    FInterfazTest::TearDown();
    ReiniciarEstadoCamaras();
}

std::string FCamarasTest::UltimaConfig()
{
    std::string Texto;
    FFileHelper::LoadFileToString(Texto, FPaths::Combine(CarpetaPresetsCamaras(), "_last.json"));
    return Texto;
}

bool FCamarasTest::MuestraToast(const std::string& Texto)
{
    UI().Tick();
    const std::shared_ptr<SWidget> Toast = UI().FindByText(Texto);
    return Toast && UI().IsShown(Toast);
}
