/*
 * Checks that the current venue is on disk and up to date, settles the target path and hands both
 * to EmpaquetarVenue. The checks come before the dialog, so the user is not asked for a place when
 * the export cannot go ahead. Failures and success are reported with a notice, while leaving the
 * dialog without a choice returns false quietly.
 */
#include "Package/StravikExportarVenue.h"

#include "Core/FileManager.h"
#include "Core/Paths.h"
#include "Scenery/StravikEscenografiaEstado.h"
#include "Language/StravikIdioma.h"
#include "Library/StravikCompartirLibreria.h"
#include "Package/StravikPaquete.h"
#include "Interface/StravikVentanas.h"
#include "System/DesktopPlatform.h"

#include <vector>

namespace
{
    constexpr const char* TituloAviso = "EXPORT VENUE";
}

bool ExportarVenueActual(const std::string& Destino)
{
    const std::string Venue = AjustesEscenografia().RutaVenueActual;
    // Also catches a venue whose file has been moved or deleted since it was opened.
    if (Venue.empty() || !IFileManager::Get().FileExists(Venue))
    {
        MostrarAviso(TituloAviso, Traducir("Save the venue first (SAVE VENUE): the exported file is the saved venue."));
        return false;
    }
    if (HayCambiosSinGuardarEnMundo())
    {
        MostrarAviso(TituloAviso, Traducir("Save the venue first."));
        return false;
    }

    std::vector<std::string> Elegidos;
    if (!Destino.empty()) Elegidos.push_back(Destino);
    else if (!FDesktopPlatform::Get().SaveFileDialog(Traducir("Export venue"), FPaths::GetPath(Venue), FPaths::GetBaseFilename(Venue) + ".strv",
                                                     {{"Stravik (*.strv)", "*.strv"}}, EFileDialogFlags::None, Elegidos))
    {
        return false;
    }
    // An accepted dialog can still bring no path, and front() below needs one.
    if (Elegidos.empty()) return false;

    std::string Error;
    if (!EmpaquetarVenue(Venue, Elegidos.front(), Error))
    {
        MostrarAviso(TituloAviso, Error);
        return false;
    }
    MostrarAviso(TituloAviso, Traducir("Done. Send this file: it has the venue and its 3D models. On the other PC, open it with IMPORT VENUE.") + "\n" +
                                  FPaths::GetCleanFilename(Elegidos.front()));
    return true;
}
