// DOWNLOAD of a 200 MiB venue package from the local library service on the
// loopback, streamed to disk and unpacked into the venues folder, against
// the same GET with its body thrown away: the ratio is what saving and
// unpacking add to the transfer. The service runs as a process of its own
// (stravik-fake-library), so the peak memory reported ("PeakMiB", this
// process's whole run) is the client's, which buffers bound, not the package.
//   cmake --preset bench && cmake --build --preset bench && build/bench/Bench/LibraryDownloadBench

#include "Library/StravikDescargaLibreria.h"
#include "Library/StravikLibreria.h"

#include "Core/FileHelper.h"
#include "Core/FileManager.h"
#include "Core/Paths.h"
#include "Core/Ticker.h"
#include "Object/ObjectGlobals.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
    constexpr int64_t MiB = int64_t(1) << 20;
    constexpr int64_t Escenografia = 200 * MiB;

    // A catalogue folder whose one file is the package of Grande.json and its 200 MiB of scenery.
    std::string Catalogo()
    {
        const std::string Carpeta = (std::filesystem::temp_directory_path() / ("stravik-bench-descarga-" + std::to_string(getpid()))).string();
        // One block of random bytes is written over and over. Random data hardly shrinks, and the
        // repeats lie 1 MiB apart, beyond deflate's 32 KiB window.
        std::vector<char> Bloque(MiB);
        std::mt19937 Azar(5);
        for (char& Byte : Bloque) Byte = static_cast<char>(Azar());
        for (int32_t Modelo = 0; Modelo < 4; ++Modelo)
        {
            const std::unique_ptr<FArchive> W = IFileManager::Get().CreateFileWriter(FPaths::Combine(Carpeta, "Venues/Escenografia/Grande", "m" + std::to_string(Modelo) + ".glb"));
            // Each of the four models takes 50 blocks of 1 MiB, 200 MiB together.
            for (int64_t Escrito = 0; W && Escrito < Escenografia / 4; Escrito += MiB) W->Serialize(Bloque.data(), MiB);
        }
        FFileHelper::SaveStringToFile(R"({"nombre_Venue":"Grande","slices":[]})", FPaths::Combine(Carpeta, "Venues/Grande.json"));
        // The names have to agree: Direccion asks for "grande.strv", and "paquete" points to the
        // venue file saved just above.
        FFileHelper::SaveStringToFile(R"({"archivos":[{"nombre":"grande.strv","paquete":"Venues/Grande.json"}]})", FPaths::Combine(Carpeta, "catalogo.json"));
        return Carpeta;
    }

    // Owns the service's process from fork to waitpid. An empty Base means that it didn't start,
    // which the benchmarks check before anything else.
    struct FServicio
    {
        pid_t Pid = -1;
        std::string Base;

        explicit FServicio(const std::string& Carpeta)
        {
            int Tubo[2];
            if (pipe(Tubo) != 0) return;
            Pid = fork();
            if (Pid == 0)
            {
                // The service's standard output goes into the pipe, where the parent reads the
                // address it prints.
                dup2(Tubo[1], STDOUT_FILENO);
                execl(STRAVIK_FAKE_LIBRARY, STRAVIK_FAKE_LIBRARY, "--catalogue", Carpeta.c_str(), static_cast<char*>(nullptr));
                // Reached only if execl fails. _exit skips the exit handlers and buffered output
                // copied from the parent; the parent then reads end of file and Base stays empty.
                _exit(127);
            }
            // While the parent held this write end, a service that died early would never produce
            // an end of file and the read below would block.
            close(Tubo[1]);
            // "library http://127.0.0.1:PORT/api web ..."
            FILE* Salida = fdopen(Tubo[0], "r");
            char Api[256] = {};
            // The read waits until the service has printed its address, so no request is sent
            // before that. Cutting at the last slash turns "host:PORT/api" into "host:PORT".
            if (Salida && std::fscanf(Salida, "library %255s", Api) == 1) Base = std::string(Api, std::string(Api).rfind('/'));
            if (Salida) std::fclose(Salida);
        }

        ~FServicio()
        {
            // After a failed pipe or fork Pid is -1, and kill with -1 would signal every process
            // this user may reach.
            if (Pid <= 0) return;
            kill(Pid, SIGTERM);
            waitpid(Pid, nullptr, 0);
        }
    };

    const FServicio& Servicio()
    {
        // The folder has to be filled before the service that serves it starts, hence the order of
        // the two statics.
        static const std::string Carpeta = Catalogo();
        static const FServicio Unico(Carpeta);
        return Unico;
    }

    std::string Direccion()
    {
        return Servicio().Base + "/files/grande.strv";
    }

    void Informar(benchmark::State& Estado, int64_t Bytes)
    {
        rusage Uso{};
        getrusage(RUSAGE_SELF, &Uso);
        // Linux gives ru_maxrss in KiB. It is a high-water mark of the whole process and never
        // falls between benchmarks.
        Estado.counters["PeakMiB"] = static_cast<double>(Uso.ru_maxrss) / 1024.0;
        Estado.SetBytesProcessed(Bytes * static_cast<int64_t>(Estado.iterations()));
    }

    void BM_DescargarYDesempaquetar(benchmark::State& Estado)
    {
        if (Servicio().Base.empty()) return Estado.SkipWithError("the library service did not start");
        const std::string Guardado = (std::filesystem::temp_directory_path() / ("stravik-bench-guardado-" + std::to_string(getpid()))).string();
        FPaths::SetSavedDir(Guardado);
        UStravikLibreria* Libreria = NewObject<UStravikLibreria>();
        FSTRVPuesta Puesta;
        Puesta.Bajar = Direccion();
        Puesta.VenueNombre = "Grande";
        for (auto _ : Estado)
        {
            // This starts the download; ticking by hand until bOcupado clears carries it to its
            // end, as no engine loop runs here.
            DescargarPuesta(*Libreria, Puesta);
            while (Libreria->bOcupado) FTSTicker::GetCoreTicker().Tick(0.0f);
            Estado.PauseTiming();
            if (Libreria->bEstadoError) Estado.SkipWithError(Libreria->Estado.c_str());
            // Removed outside the timing, so each iteration unpacks into an empty folder.
            IFileManager::Get().DeleteDirectory(CarpetaVenues(), false, true);
            Estado.ResumeTiming();
        }
        Informar(Estado, Escenografia);
        Libreria->MarkAsGarbage();
        CollectGarbage();
        std::filesystem::remove_all(Guardado);
    }

    void BM_SoloGet(benchmark::State& Estado)
    {
        if (Servicio().Base.empty()) return Estado.SkipWithError("the library service did not start");
        CURL* Curl = curl_easy_init();
        // libcurl copies the string, so the temporary may go after the call.
        curl_easy_setopt(Curl, CURLOPT_URL, Direccion().c_str());
        // Returning fewer bytes than were handed over would make libcurl abort the transfer. The
        // plus sign turns the lambda into a plain function pointer, which a variadic call needs.
        curl_easy_setopt(Curl, CURLOPT_WRITEFUNCTION, +[](char*, size_t Tamano, size_t Cuenta, void*) { return Tamano * Cuenta; });
        for (auto _ : Estado)
        {
            if (curl_easy_perform(Curl) != CURLE_OK) Estado.SkipWithError("the GET failed");
        }
        curl_easy_cleanup(Curl);
        Informar(Estado, Escenografia);
    }
}

// The plain GET goes first, so its PeakMiB is read before the download can raise the process's
// peak.
BENCHMARK(BM_SoloGet)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DescargarYDesempaquetar)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int Argc, char** Argv)
{
    benchmark::Initialize(&Argc, Argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The path must match the one built in Catalogo. If no benchmark started the service there is
    // nothing to remove, which remove_all accepts.
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("stravik-bench-descarga-" + std::to_string(getpid())));
    return 0;
}
