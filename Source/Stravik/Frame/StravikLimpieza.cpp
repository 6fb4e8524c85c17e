/*
 * Deletes aged files from a fixed set of folders and then prunes the emptied sub-folders. The
 * scheduled ticker hands the work to the thread pool, where the overload without arguments
 * supplies the real folder and time to the one that does the cleaning.
 */
#include "Frame/StravikLimpieza.h"

#include "Core/Async.h"
#include "Core/FileManager.h"
#include "Core/Paths.h"

#include <algorithm>
#include <vector>

namespace
{
    struct FCarpetaLimpieza
    {
        const char* Nombre;
        double DiasMaximos;
    };

    // Names are relative to the saved-data folder. Adding a row exposes everything below that
    // folder to deletion by age.
    constexpr FCarpetaLimpieza TablaLimpieza[] = {
        {"Descargas", 1.0},
        {"Downloads", 1.0},
        {"Libreria", 1.0},
        {"Crashes", 14.0},
        {"Logs", 14.0},
    };

    // A tick is 100 nanoseconds, so 36 hours are 1,296,000,000,000 ticks, or 1.5 days.
    constexpr double DiasPorTick = 1.0 / 864'000'000'000.0;

    // Paths are gathered first and deleted afterwards, so the walk never runs over a tree that is
    // changing under it.
    void LimpiarCarpeta(IFileManager& Archivos, const std::string& Carpeta, double DiasMaximos, FDateTime Ahora)
    {
        // Links are listed but never descended into; they are left as they are.
        std::vector<std::string> Viejos;
        std::vector<std::string> Subcarpetas;
        Archivos.IterateDirectoryStatRecursively(Carpeta, [&](const std::string& Ruta, const FFileStatData& Datos) {
            if (Datos.bIsSymlink) return true;
            if (Datos.bIsDirectory)
            {
                Subcarpetas.push_back(Ruta);
                return true;
            }
            const FDateTime Sello = Datos.ModificationTime;
            // An unknown time would otherwise count as an enormous age and get the file deleted.
            if (Sello == FDateTime::MinValue()) return true;
            const double Dias = static_cast<double>((Ahora - Sello).GetTicks()) * DiasPorTick;
            if (Dias >= DiasMaximos) Viejos.push_back(Ruta);
            return true;
        });
        for (const std::string& Ruta : Viejos)
        {
            Archivos.Delete(Ruta, false, false, true);
        }

        // Deepest first, so a folder that held only empty folders is empty by its turn.
        std::sort(Subcarpetas.begin(), Subcarpetas.end(), [](const std::string& A, const std::string& B) { return A.size() > B.size(); });
        for (const std::string& Subcarpeta : Subcarpetas)
        {
            bool bVacia = true;
            Archivos.IterateDirectory(Subcarpeta, [&bVacia](const std::string&, bool) {
                bVacia = false;
                return false;
            });
            // Not recursive, so a file that appears after the emptiness check is not swept away
            // with its folder.
            if (bVacia) Archivos.DeleteDirectory(Subcarpeta, false, false);
        }
    }
}

void LimpiarArchivosViejos()
{
    LimpiarArchivosViejos(FPaths::ProjectSavedDir(), FDateTime::UtcNow());
}

void LimpiarArchivosViejos(const std::string& CarpetaGuardados, FDateTime Ahora)
{
    IFileManager& Archivos = IFileManager::Get();
    for (const FCarpetaLimpieza& Fila : TablaLimpieza)
    {
        const std::string Carpeta = FPaths::Combine(CarpetaGuardados, Fila.Nombre);
        if (!Archivos.DirectoryExists(Carpeta) || Archivos.IsSymlink(Carpeta)) continue;
        LimpiarCarpeta(Archivos, Carpeta, Fila.DiasMaximos, Ahora);
    }
}

FTSTicker::FDelegateHandle ProgramarLimpiezaArchivosViejos()
{
    return FTSTicker::GetCoreTicker().AddTicker("LimpiarArchivosViejos", 20.0f, [](float) {
        Async(EAsyncExecution::ThreadPool, [] { LimpiarArchivosViejos(); });
        // Returning false removes the ticker, which makes it run once.
        return false;
    });
}
