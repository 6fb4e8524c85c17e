// SHARE's upload of a 64 MiB venue package to the local library service on
// the loopback, in parts of 4 MiB each answered before the next goes, with
// its manifest, digests and close, against one POST of the same bytes
// through the same HTTP module: the ratio is what the parts cost.
//   cmake --preset bench && cmake --build --preset bench && build/bench/Bench/LibraryUploadBench

#include "Library/StravikCuentaLibreria.h"
#include "Library/StravikLibreria.h"
#include "Library/StravikSubidaLibreria.h"
#include "LibraryService/FakeLibraryService.h"

#include "Core/ConfigCache.h"
#include "Core/Paths.h"
#include "Core/Ticker.h"
#include "Http/HttpModule.h"
#include "Object/ObjectGlobals.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

namespace
{
    constexpr int64_t MiB = int64_t(1) << 20;
    // 67,108,864 bytes; the 64-bit type carries over to the products below, such as the total over
    // all passes.
    constexpr int64_t Tamano = 64 * MiB;

    // The fixed seed gives both benchmarks the same bytes in every run. Each byte is the low eight
    // bits of one draw, so the content has no pattern to compress.
    std::vector<uint8_t> Paquete()
    {
        std::vector<uint8_t> Bytes(static_cast<size_t>(Tamano));
        std::mt19937 Azar(11);
        for (uint8_t& Byte : Bytes) Byte = static_cast<uint8_t>(Azar());
        return Bytes;
    }

    FFakeLibraryService& Servicio()
    {
        static FFakeLibraryService Unico;
        // The static runs these steps once, whichever benchmark calls first. The saved folder is
        // set before the config system starts, and the service starts before its URL is asked for
        // and written to the config. The process id in the folder name keeps runs at the same time
        // apart.
        static const bool bIniciado = [] {
            FPaths::SetSavedDir((std::filesystem::temp_directory_path() / ("stravik-bench-subida-" + std::to_string(getpid()))).string());
            FConfigCacheIni::InitializeConfigSystem();
            if (!Unico.Start()) return false;
            GConfig->SetString("/Script/Stravik.StravikLibreria", "UrlApi", Unico.ApiUrl(), GGameIni);
            Unico.Share().SetLimit(IdentidadLibreria().Cuenta, 2 * Tamano);
            return true;
        }();
        (void)bIniciado;
        return Unico;
    }

    void Informar(benchmark::State& Estado)
    {
        // Counts the package alone, not the photo or the manifest: 5 passes give 320 MiB. Called
        // after the loop, when the iteration count is complete.
        Estado.SetBytesProcessed(Tamano * static_cast<int64_t>(Estado.iterations()));
    }

    void BM_SubirEnPartes(benchmark::State& Estado)
    {
        // Comes before the library object is made, so the config already holds the local service's
        // URL when the upload begins.
        Servicio();
        UStravikLibreria* Libreria = NewObject<UStravikLibreria>();
        const std::vector<uint8_t> Bytes = Paquete();
        Libreria->CompartirNombre = "Grande";
        Libreria->CompartirCiudad = "Rosario";
        Libreria->CompartirPais = "Argentina";
        Libreria->CodigoPais = "AR";
        Libreria->PuestaAnio = "2025";
        Libreria->PuestaMes = "5";
        Libreria->FotoJpg.assign(1000, 7);
        for (auto _ : Estado)
        {
            // Each pass gets its own copy, whatever the upload before did with its bytes. The copy
            // is inside the timing.
            Libreria->PaqueteBytes = Bytes;
            // The upload moves on while the loop below ticks the core ticker on this thread, until
            // bOcupado falls.
            IniciarSubida(*Libreria);
            while (Libreria->bOcupado) FTSTicker::GetCoreTicker().Tick(0.0f);
            // The end of bOcupado does not tell success from failure; the screen reached does. Any
            // other screen reports the library's status text as the error.
            if (Libreria->Pantalla != EPantallaLibreria::Subido) Estado.SkipWithError(Libreria->Estado.c_str());
        }
        Informar(Estado);
        Libreria->MarkAsGarbage();
        CollectGarbage();
    }

    void BM_UnPost(benchmark::State& Estado)
    {
        Servicio();
        const std::vector<uint8_t> Bytes = Paquete();
        for (auto _ : Estado)
        {
            bool bHecho = false;
            const FHttpRequestPtr Peticion = FHttpModule::Get().CreateRequest();
            Peticion->SetURL(Servicio().ApiUrl() + "?accion=subir_parte&t=nada&archivo=venue&desde=0");
            Peticion->SetVerb("POST");
            Peticion->SetHeader("Content-Type", "application/octet-stream");
            Peticion->SetContent(Bytes);
            // Capturing bHecho by reference holds because the loop below stays in this scope until
            // the callback has set it. Binding comes before ProcessRequest so that the completion
            // cannot be missed.
            Peticion->OnProcessRequestComplete().BindLambda([&bHecho](FHttpRequestPtr, FHttpResponsePtr, bool) { bHecho = true; });
            Peticion->ProcessRequest();
            while (!bHecho) FTSTicker::GetCoreTicker().Tick(0.0f);
        }
        Informar(Estado);
    }
}

BENCHMARK(BM_UnPost)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SubirEnPartes)->Unit(benchmark::kMillisecond)->Iterations(5);

// Written out in place of BENCHMARK_MAIN so that the folder can be removed after the runs; its
// name must match the one built in Servicio.
int main(int Argc, char** Argv)
{
    benchmark::Initialize(&Argc, Argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("stravik-bench-subida-" + std::to_string(getpid())));
    return 0;
}
