/*
 * Applies the camera choice first and then reads the rig back, so the printed label tells what the
 * rig holds rather than what was asked for.
 */
#include "CameraJob.h"

#include "Cameras/StravikCamaras.h"
#include "Cameras/StravikNombresCamara.h"

#include "Engine/World.h"

#include <cstdio>

bool RunCameraJob(UWorld* World, const FCameraChoice& Choice)
{
    if (Choice.View) UStravikCamaras::MostrarCamara(World, Choice.Camera, *Choice.View);
    else UStravikCamaras::IrACamaraFija(World, Choice.Camera);
    const AStravikCamaraRig* Rig = ObtenerRig(World, false);
    // Camera 0 succeeds without a rig; its label is then made from 0 and 0.
    if (!Rig && Choice.Camera > 0)
    {
        std::fprintf(stderr, "Stravik: could not show camera %d: the room has no camera rig\n", Choice.Camera);
        return false;
    }
    std::printf("Stravik: %s\n", EtiquetaCamara(Rig ? Rig->CamaraActual : 0, Rig ? Rig->VarianteActual : 0).c_str());
    return true;
}
