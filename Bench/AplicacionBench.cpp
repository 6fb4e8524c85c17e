// The main menu's IMPORT XML flow (the preset read, the venue built in the
// room with its screens and test card, the groups and joints emptied) for
// generated presets (PresetGenerado.h) of 100 and 1,000 slices, against
// LeerXMLResolume alone on the same file, in pairs in one loop (alternating
// which goes first), with the engine booted headless on the content's map.
//
//   cmake --preset bench && cmake --build --preset bench
//   build/bench/Bench/AplicacionBench
//
// Per preset size: the mean "flow_ms" and "read_ms" of the pairs and their
// ratio "x_read" (the iteration time is the flow's); the flow's cost per
// slice stays about the same from 100 to 1,000 slices when it grows linearly.

#include "PresetGenerado.h"

#include "Frame/StravikUtils.h"
#include "Resolume/StravikAccesoContenido.h"

#include "Core/FileHelper.h"
#include "Core/Paths.h"
#include "Launch/EngineLoop.h"
#include "Object/FunctionCall.h"
#include "UMG/UserWidget.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace
{
    // The engine, booted once for every benchmark of the run, in a folder of its own.
    struct FMotor
    {
        FEngineLoop Loop;
        std::string Raiz;
        bool bListo = false;

        FMotor()
        {
            std::string Plantilla = (std::filesystem::temp_directory_path() / "stravik-bench-XXXXXX").string();
            if (!mkdtemp(Plantilla.data())) return;
            Raiz = Plantilla;
            FEngineLoopOptions Opciones;
            Opciones.ProjectDir = FPaths::Combine(Raiz, "Project");
            Opciones.SavedDir = FPaths::Combine(Raiz, "Saved");
            const char* Argumentos[] = {"AplicacionBench"};
            bListo = Loop.PreInit(1, Argumentos, Opciones) == 0 && Loop.Init() == 0;
        }
        ~FMotor()
        {
            if (bListo) Loop.Exit();
            std::error_code Error;
            std::filesystem::remove_all(Raiz, Error);
        }
    };

    FMotor& Motor()
    {
        static FMotor Uno;
        return Uno;
    }

    const std::string& RutaPreset(int Slices)
    {
        static std::map<int, std::string> Rutas;
        std::string& Ruta = Rutas[Slices];
        if (Ruta.empty())
        {
            Ruta = FPaths::Combine(Motor().Raiz, "Generado" + std::to_string(Slices) + ".xml");
            FFileHelper::SaveStringToFile(PresetGenerado::Preset(Slices), Ruta);
        }
        return Ruta;
    }

    bool Flujo(UUserWidget* Menu, const std::string& Preset)
    {
        FFunctionCall Llamada(Menu, "ImportarXML");
        return Llamada.IsValid() && Llamada.Parms().Set("Ruta", Preset) && Llamada.Invoke() && Llamada.Parms().Get<bool>("bHecho").value_or(false);
    }

    bool Lectura(const std::string& Preset)
    {
        std::string Json, Nombre;
        int32_t Cantidad = 0;
        return UStravikUtils::LeerXMLResolume(Preset, Json, Nombre, Cantidad);
    }

    template <class FTrabajo>
    double Milisegundos(FTrabajo&& Trabajo)
    {
        const auto Inicio = std::chrono::steady_clock::now();
        Trabajo();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Inicio).count();
    }

    void BM_ImportarXML(benchmark::State& State)
    {
        UUserWidget* Menu = Motor().bListo ? BuscarMenuPrincipal() : nullptr;
        if (!Menu)
        {
            State.SkipWithError("the engine or its main menu did not start");
            return;
        }
        const std::string& Preset = RutaPreset(static_cast<int>(State.range(0)));
        if (!Flujo(Menu, Preset) || !Lectura(Preset))
        {
            State.SkipWithError("the generated preset did not import");
            return;
        }
        double FlujoMs = 0.0, LecturaMs = 0.0;
        bool bFlujoPrimero = true;
        for (auto _ : State)
        {
            double Uno = 0.0, Otro = 0.0;
            if (bFlujoPrimero)
            {
                Uno = Milisegundos([&] { benchmark::DoNotOptimize(Flujo(Menu, Preset)); });
                Otro = Milisegundos([&] { benchmark::DoNotOptimize(Lectura(Preset)); });
            }
            else
            {
                Otro = Milisegundos([&] { benchmark::DoNotOptimize(Lectura(Preset)); });
                Uno = Milisegundos([&] { benchmark::DoNotOptimize(Flujo(Menu, Preset)); });
            }
            bFlujoPrimero = !bFlujoPrimero;
            FlujoMs += Uno;
            LecturaMs += Otro;
            State.SetIterationTime(Uno / 1000.0);
        }
        const double Pares = static_cast<double>(State.iterations());
        State.counters["flow_ms"] = FlujoMs / Pares;
        State.counters["read_ms"] = LecturaMs / Pares;
        State.counters["x_read"] = LecturaMs > 0.0 ? FlujoMs / LecturaMs : 0.0;
        State.counters["flow_us_per_slice"] = 1000.0 * FlujoMs / Pares / static_cast<double>(State.range(0));
    }
}

BENCHMARK(BM_ImportarXML)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
