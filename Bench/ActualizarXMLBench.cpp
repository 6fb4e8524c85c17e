// The update from Resolume XML of large venues: the merge of the open venue
// with its converted preset (FusionarDocumentosXML) against the conversion
// of the same preset (LeerXMLResolumeParaActualizar), in the same run, for
// generated presets of 1,000 and 5,000 slices (PresetGenerado.h). The venue
// is the preset's own conversion with one slice in ten renamed (found by id)
// and one in ten with another id (found by name), so both passes of the
// matching work.
//
//   cmake --preset bench && cmake --build --preset bench
//   build/bench/Bench/ActualizarXMLBench
//
// Per size: the merge's time per slice and its ratio to the conversion
// ("x_lectura"); the merge keeps within n log n when the time per slice of
// 5,000 stays near that of 1,000.

#include "PresetGenerado.h"
#include "Resolume/ResolumeAVenue.h"
#include "Resolume/StravikFusionXML.h"
#include "Resolume/StravikJsonSlices.h"

#include "Core/FileHelper.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
    struct FCaso
    {
        std::string Ruta;
        FJsonObjectPtr Venue;
        FJsonObjectPtr Xml;
    };

    FCaso Preparar(int Slices)
    {
        FCaso Caso;
        Caso.Ruta = (std::filesystem::temp_directory_path() / ("stravik-actualizar-" + std::to_string(getpid()) + "-" + std::to_string(Slices) + ".xml")).string();
        FFileHelper::SaveStringToFile(PresetGenerado::Preset(Slices), Caso.Ruta);
        std::string Json;
        int32_t Cantidad = 0;
        LeerXMLResolumeParaActualizar(Caso.Ruta, Json, Cantidad);
        Caso.Xml = ParseObject(Json);
        Caso.Venue = ParseObject(Json);
        if (!Caso.Xml || !Caso.Venue) return Caso;
        const std::vector<FJsonObjectPtr> Registros = SlicesDeVenue(*Caso.Venue);
        for (size_t I = 0; I < Registros.size(); ++I)
        {
            if (I % 10 == 3) Registros[I]->SetStringField("nombre_Slice", "Antes " + std::to_string(I));
            if (I % 10 == 7) Registros[I]->SetNumberField("iD_Interno", 1.0 + static_cast<double>(I));
        }
        return Caso;
    }

    double Segundos(const std::chrono::steady_clock::time_point Desde)
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - Desde).count();
    }

    void Actualizar(benchmark::State& Estado)
    {
        const int Slices = static_cast<int>(Estado.range(0));
        const FCaso Caso = Preparar(Slices);
        if (!Caso.Xml || !Caso.Venue)
        {
            Estado.SkipWithError("the generated preset did not convert");
            return;
        }
        double Fusion = 0.0, Lectura = 0.0;
        for (auto _ : Estado)
        {
            auto Inicio = std::chrono::steady_clock::now();
            FResultadoActualizacionXML Resultado;
            Resultado.RutaXML = Caso.Ruta;
            benchmark::DoNotOptimize(FusionarDocumentosXML(*Caso.Venue, *Caso.Xml, {}, Resultado));
            Fusion += Segundos(Inicio);
            Estado.PauseTiming();
            Inicio = std::chrono::steady_clock::now();
            std::string Json;
            int32_t Cantidad = 0;
            benchmark::DoNotOptimize(LeerXMLResolumeParaActualizar(Caso.Ruta, Json, Cantidad));
            Lectura += Segundos(Inicio);
            Estado.ResumeTiming();
        }
        const double Vueltas = static_cast<double>(Estado.iterations());
        Estado.counters["fusion_ms"] = 1000.0 * Fusion / Vueltas;
        Estado.counters["lectura_ms"] = 1000.0 * Lectura / Vueltas;
        Estado.counters["us_por_slice"] = 1e6 * Fusion / Vueltas / Slices;
        Estado.counters["x_lectura"] = Fusion / Lectura;
        std::filesystem::remove(Caso.Ruta);
    }
}

BENCHMARK(Actualizar)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
