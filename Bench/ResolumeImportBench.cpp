// Importing generated Resolume Advanced Output presets (PresetGenerado.h)
// beside pugixml's bare parse of the same file.
//
//   cmake --preset bench && cmake --build --preset bench
//   build/bench/Bench/ResolumeImportBench --benchmark_repetitions=5
//
// "x_parse" is the mean import time over the mean bare parse time of the
// same file (its last BM_ParsePugixml run); "us_per_slice" shows the growth
// with the preset's size. The largest preset is over 50 MB.

#include "PresetGenerado.h"
#include "Resolume/ResolumeAVenue.h"

#include "Core/FileHelper.h"
#include "Core/StringUtil.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

namespace
{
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

    double Segundos(std::chrono::steady_clock::duration D) { return std::chrono::duration<double>(D).count(); }

    // Mean bare parse time per preset size, from BM_ParsePugixml (which runs first).
    std::map<int, double>& TiemposParse()
    {
        static std::map<int, double> Tiempos;
        return Tiempos;
    }

    void BM_ParsePugixml(benchmark::State& State)
    {
        const int Slices = static_cast<int>(State.range(0));
        const std::string& Ruta = RutaPreset(Slices);
        double Total = 0.0;
        for (auto _ : State)
        {
            const auto Inicio = std::chrono::steady_clock::now();
            pugi::xml_document Documento;
            benchmark::DoNotOptimize(Documento.load_file(Ruta.c_str()));
            Total += Segundos(std::chrono::steady_clock::now() - Inicio);
        }
        TiemposParse()[Slices] = Total / static_cast<double>(State.iterations());
        State.counters["MB"] = static_cast<double>(std::filesystem::file_size(Ruta)) / (1 << 20);
    }

    void BM_ImportarPreset(benchmark::State& State)
    {
        const int Slices = static_cast<int>(State.range(0));
        const std::string& Ruta = RutaPreset(Slices);
        double Total = 0.0;
        for (auto _ : State)
        {
            const auto Inicio = std::chrono::steady_clock::now();
            std::string Json, Nombre;
            int32_t Cantidad = 0;
            if (!ConvertirXMLResolume(Ruta, Json, Nombre, Cantidad, true) || Cantidad != Slices)
            {
                State.SkipWithError("import failed");
                break;
            }
            Total += Segundos(std::chrono::steady_clock::now() - Inicio);
        }
        const double Media = Total / static_cast<double>(std::max<benchmark::IterationCount>(State.iterations(), 1));
        State.counters["us_per_slice"] = Media * 1e6 / Slices;
        if (const auto Parse = TiemposParse().find(Slices); Parse != TiemposParse().end() && Parse->second > 0.0)
        {
            State.counters["x_parse"] = Media / Parse->second;
        }
    }
}

BENCHMARK(BM_ParsePugixml)->Arg(100)->Arg(1000)->Arg(5000)->Arg(22000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportarPreset)->Arg(100)->Arg(1000)->Arg(5000)->Arg(22000)->Unit(benchmark::kMillisecond);

int main(int Argc, char** Argv)
{
    benchmark::Initialize(&Argc, Argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [Slices, Ruta] : Presets()) std::filesystem::remove(Ruta);
    return 0;
}
