// The start-up clean-up on a temporary saved-data folder with real file times.

#include "Core/Async.h"
#include "Core/FileManager.h"
#include "Core/Paths.h"
#include "Core/Ticker.h"
#include "Frame/StravikLimpieza.h"
#include "TestFiles/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
    // A fixed present that is passed to the clean-up, so each age in the tables is exact and rows
    // on the limit do not depend on when the test runs.
    const FDateTime Ahora(2024, 6, 1, 12, 0, 0);

    // A file under Root, last written Edad before Ahora.
    std::string Archivo(const FTempDir& Root, const std::string& Nombre, FTimespan Edad)
    {
        const std::string Ruta = Root.Write(Nombre, "x");
        // A negative Edad dates the file after Ahora: minus one day gives 2 June 2024, 12:00,
        // which is how "Logs/futuro.log" gets its time.
        EXPECT_TRUE(IFileManager::Get().SetTimeStamp(Ruta, Ahora - Edad)) << Nombre;
        return Ruta;
    }

    // symlink_status looks at the link itself and does not follow it, so a link counts as present
    // even when its target is gone. An error other than "not found" also counts as present.
    bool Existe(const std::string& Ruta)
    {
        std::error_code Error;
        return std::filesystem::symlink_status(Ruta, Error).type() != std::filesystem::file_type::not_found;
    }
}

TEST(StravikLimpieza, DeletesByAgePerFolderAndRemovesEmptiedFolders)
{
    FTempDir Guardados;
    struct FFila
    {
        const char* Ruta;
        FTimespan Edad;
        bool bQueda;
    };
    // Rows sit on both sides of each limit. In Descargas exactly one day goes while 23 h 59 min
    // stays, and in Crashes 14.0 days goes while 13.9 stays, so reaching the limit is enough.
    // "Otros" is not a cleaned folder, so even 400 days stays there.
    const FFila Filas[] = {
        {"Descargas/un-dia.zip", FTimespan::FromDays(1.0), false},
        {"Descargas/casi-un-dia.zip", FTimespan::FromHours(23) + FTimespan::FromMinutes(59), true},
        {"Libreria/cache/pagina.json", FTimespan::FromDays(3.0), false},
        {"Crashes/c1/informe.txt", FTimespan::FromDays(13.9), true},
        {"Crashes/c2/informe.txt", FTimespan::FromDays(14.0), false},
        {"Logs/futuro.log", -FTimespan::FromDays(1.0), true},
        {"Logs/viejo.log", FTimespan::FromDays(400.0), false},
        {"Logs/joven/sub/hoy.log", FTimespan::FromHours(1.0), true},
        {"Otros/viejo.txt", FTimespan::FromDays(400.0), true},
    };
    for (const FFila& Fila : Filas) Archivo(Guardados, Fila.Ruta, Fila.Edad);
    // Folders with no file at all. Logs/a can only go once b and c inside it have gone, so this
    // checks that emptied folders are removed from the deepest up.
    std::filesystem::create_directories(Guardados / "Logs/a/b/c");

    LimpiarArchivosViejos(Guardados.Path(), Ahora);

    for (const FFila& Fila : Filas) EXPECT_EQ(Existe(Guardados / Fila.Ruta), Fila.bQueda) << Fila.Ruta;
    struct FCarpeta
    {
        const char* Ruta;
        bool bQueda;
    };
    // Libreria holds nothing but cache, which is removed, yet it must stay: the cleaned top
    // folders are kept even when they end up empty. Crashes/c2 is a subfolder and goes with its
    // only file.
    const FCarpeta Carpetas[] = {
        {"Libreria/cache", false}, {"Libreria", true},   {"Crashes/c1", true},
        {"Crashes/c2", false},     {"Logs/a", false},    {"Logs/joven/sub", true},
        {"Descargas", true},
    };
    for (const FCarpeta& Carpeta : Carpetas) EXPECT_EQ(Existe(Guardados / Carpeta.Ruta), Carpeta.bQueda) << Carpeta.Ruta;
}

TEST(StravikLimpieza, LeavesLinksAndReadOnlyFilesAlone)
{
    FTempDir Guardados;
    FTempDir Afuera;
    // Both outside files are 400 days old, so following any of the links below would delete them
    // and fail the test.
    const std::string Ajeno = Archivo(Afuera, "carpeta/ajeno.txt", FTimespan::FromDays(400.0));
    const std::string AjenoSuelto = Archivo(Afuera, "suelto.txt", FTimespan::FromDays(400.0));
    std::filesystem::create_directories(Guardados / "Logs/solo-enlace");
    std::filesystem::create_directory_symlink(Afuera / "carpeta", Guardados / "Logs/enlace-carpeta");
    std::filesystem::create_symlink(AjenoSuelto, Guardados / "Logs/solo-enlace/enlace-archivo");
    // A whole table folder that is a link elsewhere is not entered either.
    std::filesystem::create_directory_symlink(Afuera / "carpeta", Guardados / "Descargas");
    // Read-only by its mode bits, even for a user (root) who could delete it.
    const std::string SoloLectura = Archivo(Guardados, "Crashes/viejo/solo-lectura.txt", FTimespan::FromDays(400.0));
    // An assertion, because without the read-only bit the file is merely old and the checks below
    // would prove nothing.
    ASSERT_TRUE(IFileManager::Get().SetReadOnly(SoloLectura, true));

    LimpiarArchivosViejos(Guardados.Path(), Ahora);

    EXPECT_TRUE(Existe(Ajeno));
    EXPECT_TRUE(Existe(AjenoSuelto));
    EXPECT_TRUE(Existe(Guardados / "Logs/enlace-carpeta"));
    EXPECT_TRUE(Existe(Guardados / "Logs/solo-enlace/enlace-archivo"));
    EXPECT_TRUE(Existe(Guardados / "Descargas"));
    EXPECT_TRUE(Existe(SoloLectura));
    EXPECT_TRUE(Existe(Guardados / "Crashes/viejo"));
}

TEST(StravikLimpieza, RunsOnceOnThePoolTwentySecondsAfterScheduling)
{
    FTempDir Guardados;
    // ProgramarLimpiezaArchivosViejos takes no folder, so the temporary one has to be set before
    // it is called.
    FPaths::SetSavedDir(Guardados.Path());
    const std::string Viejo = Guardados.Write("Descargas/viejo.zip", "x");
    // Dated from the real clock, since the scheduled run is given no Ahora. Two days is past the
    // one-day limit of Descargas.
    ASSERT_TRUE(IFileManager::Get().SetTimeStamp(Viejo, FDateTime::UtcNow() - FTimespan::FromDays(2.0)));

    const FTSTicker::FDelegateHandle Ticker = ProgramarLimpiezaArchivosViejos();
    // 19.5 and 0.5 are exact in a float, so the two ticks add up to exactly 20 s and the second
    // one lands on the delay itself.
    FTSTicker::GetCoreTicker().Tick(19.5f);
    // Waiting here makes the next check meaningful: a task started too early would have finished
    // and the file would be gone.
    FlushAsyncTasks();
    EXPECT_TRUE(Existe(Viejo));
    FTSTicker::GetCoreTicker().Tick(0.5f);
    FlushAsyncTasks();
    EXPECT_FALSE(Existe(Viejo));
    EXPECT_FALSE(Ticker.IsValid()) << "the ticker fires only once";

    // A failed expectation does not end the test, so the ticker may still be scheduled here and
    // would otherwise run in a later test.
    FTSTicker::RemoveTicker(Ticker);
    FPaths::SetSavedDir("");
}
