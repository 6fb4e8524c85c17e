// Importing generated Resolume Advanced Output presets (PresetGenerado.h)
// against pugixml's bare parse of the same file, measured fairly: both are
// warmed, run in pairs (alternating which goes first) in one loop, and share
// one allocator setting that keeps freed memory in the heap, so that neither
// pays fresh kernel pages that the other does not.
//
//   cmake --preset bench && cmake --build --preset bench
//   build/bench/Bench/ResolumeImportBench
//
// Per preset size: the mean "parse_ms" and "import_ms" of the pairs and their
// ratio "x_parse" (the iteration time is the import's), and each one's peak
// heap growth over the file size ("parse_peak_x", "import_peak_x"), counted
// in runs of their own. The largest preset is over 50 MB.

#include "PresetGenerado.h"
#include "Resolume/ResolumeAVenue.h"

#include "Core/FileHelper.h"
#include "Core/StringUtil.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <map>
#include <new>
#include <string>
#include <unistd.h>

namespace
{
    // The heap's growth while a measure of memory runs: bytes allocated less
    // bytes freed since it began, and the most that reached. Counted only
    // then, so that the timed runs pay nothing for it.
    bool bContando = false;
    int64_t Neto = 0;
    int64_t Pico = 0;

    void* Reservar(size_t Bytes)
    {
        void* P = std::malloc(Bytes ? Bytes : 1);
        if (P && bContando)
        {
            Neto += static_cast<int64_t>(malloc_usable_size(P));
            Pico = std::max(Pico, Neto);
        }
        return P;
    }

    // Not inlined into the replaced operator delete, where GCC would take free() for a mismatch.
    [[gnu::noinline]] void Liberar(void* P)
    {
        if (P && bContando) Neto -= static_cast<int64_t>(malloc_usable_size(P));
        std::free(P);
    }

    // The peak heap growth of one run of the work.
    template <class FTrabajo>
    size_t PicoDe(FTrabajo&& Trabajo)
    {
        Neto = Pico = 0;
        bContando = true;
        Trabajo();
        bContando = false;
        return static_cast<size_t>(Pico);
    }

    std::map<int, std::string>& Presets()
    {
        static std::map<int, std::string> Rutas;
        return Rutas;
    }

    const std::string& RutaPreset(int Slices)
    {
        std::string& Ruta = Presets()[Slices];
        if (Ruta.empty())
        {
            Ruta = (std::filesystem::temp_directory_path() / Printf("stravik-bench-%d-%d.xml", static_cast<int>(getpid()), Slices)).string();
            FFileHelper::SaveStringToFile(PresetGenerado::Preset(Slices), Ruta);
        }
        return Ruta;
    }

    bool Parsear(const std::string& Ruta)
    {
        pugi::xml_document Documento;
        return static_cast<bool>(Documento.load_file(Ruta.c_str()));
    }

    bool Importar(const std::string& Ruta, int Slices)
    {
        std::string Json, Nombre;
        int32_t Cantidad = 0;
        return ConvertirXMLResolume(Ruta, Json, Nombre, Cantidad, true) && Cantidad == Slices;
    }

    struct FMedida
    {
        double Segundos = 0.0;
        bool bBien = false;
    };

    template <class FTrabajo>
    FMedida Medir(FTrabajo&& Trabajo)
    {
        FMedida Medida;
        const auto Inicio = std::chrono::steady_clock::now();
        Medida.bBien = Trabajo();
        Medida.Segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - Inicio).count();
        return Medida;
    }

    void BM_ImportarFrenteAParse(benchmark::State& State)
    {
        const int Slices = static_cast<int>(State.range(0));
        const std::string& Ruta = RutaPreset(Slices);
        const double Bytes = static_cast<double>(std::filesystem::file_size(Ruta));
        const auto Parse = [&] { return Parsear(Ruta); };
        const auto Importacion = [&] { return Importar(Ruta, Slices); };
        if (!Parse() || !Importacion())
        {
            State.SkipWithError("parse or import failed");
            return;
        }
        double SegundosParse = 0.0, SegundosImport = 0.0;
        bool bParseAntes = true;
        for (auto _ : State)
        {
            FMedida MedidaParse, MedidaImport;
            if (bParseAntes) MedidaParse = Medir(Parse);
            MedidaImport = Medir(Importacion);
            if (!bParseAntes) MedidaParse = Medir(Parse);
            bParseAntes = !bParseAntes;
            if (!MedidaParse.bBien || !MedidaImport.bBien)
            {
                State.SkipWithError("parse or import failed");
                return;
            }
            State.SetIterationTime(MedidaImport.Segundos);
            SegundosParse += MedidaParse.Segundos;
            SegundosImport += MedidaImport.Segundos;
        }
        const double Pares = static_cast<double>(State.iterations());
        State.counters["parse_ms"] = SegundosParse * 1e3 / Pares;
        State.counters["import_ms"] = SegundosImport * 1e3 / Pares;
        State.counters["x_parse"] = SegundosImport / SegundosParse;
        State.counters["parse_peak_x"] = static_cast<double>(PicoDe(Parse)) / Bytes;
        State.counters["import_peak_x"] = static_cast<double>(PicoDe(Importacion)) / Bytes;
    }
}

void* operator new(size_t Bytes)
{
    if (void* P = Reservar(Bytes)) return P;
    throw std::bad_alloc();
}

void operator delete(void* P) noexcept
{
    Liberar(P);
}

void operator delete(void* P, size_t) noexcept
{
    Liberar(P);
}

BENCHMARK(BM_ImportarFrenteAParse)->Arg(100)->Arg(1000)->Arg(5000)->Arg(22000)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int Argc, char** Argv)
{
    // Freed memory stays in the heap for both the parse and the import.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    pugi::set_memory_management_functions(Reservar, Liberar);
    benchmark::Initialize(&Argc, Argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [Slices, Ruta] : Presets()) std::filesystem::remove(Ruta);
    return 0;
}
