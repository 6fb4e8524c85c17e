#include "Package/StravikExportarVenue.h"

#include "Core/FileManager.h"
#include "Core/Paths.h"
#include "Scenery/StravikEscenografiaEstado.h"
#include "Language/StravikIdioma.h"
#include "Package/StravikPaquete.h"
#include "Interface/StravikToast.h"
#include "Interface/StravikVentanas.h"
#include "System/DesktopPlatform.h"

#include <vector>

namespace
{
    constexpr const char* TituloAviso = "EXPORT VENUE";
}

bool ExportarVenueActual(UWorld* Mundo)
{
    const std::string Venue = AjustesEscenografia().RutaVenueActual;
    if (Venue.empty() || !IFileManager::Get().FileExists(Venue))
    {
        MostrarAviso(TituloAviso, Traducir("Save the venue first (SAVE VENUE): the exported file is the saved venue."));
        return false;
    }

    std::vector<std::string> Elegidos;
    const bool bElegido = FDesktopPlatform::Get().SaveFileDialog(Traducir("Export venue"), FPaths::GetPath(Venue),
                                                                 FPaths::GetBaseFilename(Venue) + ".strv", {{"Stravik (*.strv)", "*.strv"}},
                                                                 EFileDialogFlags::None, Elegidos);
    if (!bElegido || Elegidos.empty()) return false;

    std::string Error;
    if (!EmpaquetarVenue(Venue, Elegidos.front(), Error))
    {
        MostrarAviso(TituloAviso, Error);
        return false;
    }
    MostrarToastEnMundo(Mundo, Traducir(TituloAviso) + ": " + FPaths::GetCleanFilename(Elegidos.front()));
    return true;
}
