#pragma once
// The camera job of the command line (--camera N or N:V), run after the
// venue job: shows camera N of World (0 the technician view) with its stored
// view or, given V, with view V stored first, as the keys and the CAMERAS
// panel do, and prints what is on air:
//
//   Stravik: CAM 1  ·  FOH  ·  MID
//
// False, with one line, when the world has no camera rig to show it.

#include "ProgramOptions.h"

class UWorld;

bool RunCameraJob(UWorld* World, const FCameraChoice& Choice);
