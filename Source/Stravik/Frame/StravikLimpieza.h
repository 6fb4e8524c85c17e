#pragma once
// The start-up clean-up of old files under the saved-data folder:
//
//   "Descargas", "Downloads", "Libreria"  files 1 day old or older
//   "Crashes", "Logs"                     files 14 days old or older
//
// then every sub-folder left empty, deepest first; the five folders stay.
// Symbolic links are never followed or removed, so nothing outside these
// folders is touched; a read-only file (no owner write bit) stays, and so do
// files whose time cannot be read. Nothing is reported. Safe on any thread:
// it uses only the file manager.
//
//   ProgramarLimpiezaArchivosViejos();   // after engine start: runs once, 20 s later, on the thread pool

#include "Core/DateTime.h"
#include "Core/Ticker.h"

#include <string>

// Cleans FPaths::ProjectSavedDir() as of now.
void LimpiarArchivosViejos();
void LimpiarArchivosViejos(const std::string& CarpetaGuardados, FDateTime Ahora);

// A one-shot core ticker that, 20 seconds on, starts LimpiarArchivosViejos on
// the thread pool without waiting for it.
FTSTicker::FDelegateHandle ProgramarLimpiezaArchivosViejos();
