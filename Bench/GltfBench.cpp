// Reading a glTF model of a million triangles (positions, normals, texture
// coordinates, 32-bit indices), generated as a GLB at start-up:
//
//   TinyGltfReference    tinygltf's bare LoadBinaryFromFile, the reference
//   Parse                our parse into a document ready to build (goal: under 2x the reference)
//   LoadToBuiltActor     parse, asset and actor with its mesh built (goal: under 4x)
//   CookCollision        the mesh's triangles cooked for collision (reported)
//
// Each reports its time against the reference ("VsReference"), its peak
// resident memory above what the process held before it ("PeakMiB") and what
// it leaves resident once it is done, the built model included ("KeptMiB").
// Run the reference first (the default order).

#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"
#include "Formats/Gltf/TinyGltf.h"
#include "Formats/GltfDocument.h"
#include "GltfRuntime/glTFRuntimeAsset.h"
#include "GltfRuntime/glTFRuntimeAssetActor.h"
#include "GltfRuntime/glTFRuntimeFunctionLibrary.h"
#include "Object/ObjectGlobals.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
    constexpr uint32_t Grid = 708; // 708 x 708 cells, two triangles each: 1,002,528 triangles

    template <class T>
    void Append(std::vector<uint8_t>& Out, const std::vector<T>& Values)
    {
        const auto* Bytes = reinterpret_cast<const uint8_t*>(Values.data());
        Out.insert(Out.end(), Bytes, Bytes + Values.size() * sizeof(T));
    }

    void PutU32(std::vector<uint8_t>& Out, uint32_t Value)
    {
        for (int I = 0; I < 4; ++I) Out.push_back(static_cast<uint8_t>(Value >> (8 * I)));
    }

    // A rolling terrain of Grid x Grid cells, one metre each, written as a GLB.
    std::string WriteModel()
    {
        const uint32_t Row = Grid + 1;
        std::vector<float> Positions, Normals, UVs;
        for (uint32_t Y = 0; Y < Row; ++Y)
        {
            for (uint32_t X = 0; X < Row; ++X)
            {
                const float Height = 2.0f * std::sin(X * 0.05f) * std::cos(Y * 0.03f);
                Positions.insert(Positions.end(), {float(X), Height, float(Y)});
                Normals.insert(Normals.end(), {0.0f, 1.0f, 0.0f});
                UVs.insert(UVs.end(), {float(X) / Grid, float(Y) / Grid});
            }
        }
        std::vector<uint32_t> Indices;
        for (uint32_t Y = 0; Y < Grid; ++Y)
        {
            for (uint32_t X = 0; X < Grid; ++X)
            {
                const uint32_t A = Y * Row + X, B = A + 1, C = A + Row + 1, D = A + Row;
                Indices.insert(Indices.end(), {A, C, B, A, D, C});
            }
        }
        std::vector<uint8_t> Bin;
        Append(Bin, Positions);
        Append(Bin, Normals);
        Append(Bin, UVs);
        Append(Bin, Indices);
        const size_t P = Positions.size() * 4, N = Normals.size() * 4, T = UVs.size() * 4, I = Indices.size() * 4;
        const uint32_t Vertices = Row * Row;
        char Json[2048];
        std::snprintf(Json, sizeof(Json),
                      R"({"asset":{"version":"2.0"},"buffers":[{"byteLength":%zu}],"bufferViews":[)"
                      R"({"buffer":0,"byteOffset":0,"byteLength":%zu},{"buffer":0,"byteOffset":%zu,"byteLength":%zu},)"
                      R"({"buffer":0,"byteOffset":%zu,"byteLength":%zu},{"buffer":0,"byteOffset":%zu,"byteLength":%zu}],"accessors":[)"
                      R"({"bufferView":0,"componentType":5126,"count":%u,"type":"VEC3"},{"bufferView":1,"componentType":5126,"count":%u,"type":"VEC3"},)"
                      R"({"bufferView":2,"componentType":5126,"count":%u,"type":"VEC2"},{"bufferView":3,"componentType":5125,"count":%zu,"type":"SCALAR"}],)"
                      R"("meshes":[{"primitives":[{"attributes":{"POSITION":0,"NORMAL":1,"TEXCOORD_0":2},"indices":3}]}],"nodes":[{"mesh":0}],"scenes":[{"nodes":[0]}]})",
                      Bin.size(), P, P, N, P + N, T, P + N + T, I, Vertices, Vertices, Vertices, Indices.size());
        std::string Text = Json;
        while (Text.size() % 4) Text += ' ';
        std::vector<uint8_t> Glb = {'g', 'l', 'T', 'F'};
        PutU32(Glb, 2);
        PutU32(Glb, static_cast<uint32_t>(12 + 8 + Text.size() + 8 + Bin.size()));
        PutU32(Glb, static_cast<uint32_t>(Text.size()));
        PutU32(Glb, 0x4E4F534A);
        Glb.insert(Glb.end(), Text.begin(), Text.end());
        PutU32(Glb, static_cast<uint32_t>(Bin.size()));
        PutU32(Glb, 0x004E4942);
        Glb.insert(Glb.end(), Bin.begin(), Bin.end());
        const std::string Path = "/tmp/stravik-gltfbench-" + std::to_string(getpid()) + ".glb";
        std::ofstream(Path, std::ios::binary).write(reinterpret_cast<const char*>(Glb.data()), static_cast<std::streamsize>(Glb.size()));
        return Path;
    }

    const std::string& ModelPath()
    {
        static const std::string Path = WriteModel();
        return Path;
    }

    // Resident memory from /proc: now, and the peak since the last reset.
    int64_t StatusKiB(const char* Field)
    {
        std::ifstream Status("/proc/self/status");
        std::string Line;
        while (std::getline(Status, Line))
        {
            if (Line.rfind(Field, 0) == 0) return std::stoll(Line.substr(std::strlen(Field)));
        }
        return 0;
    }

    void ResetPeak()
    {
        std::ofstream("/proc/self/clear_refs") << "5";
    }

    // Runs Work once outside the timing and reports its memory.
    template <class F>
    void ReportMemory(benchmark::State& State, F&& Work)
    {
        const int64_t Before = StatusKiB("VmRSS:");
        ResetPeak();
        {
            auto Kept = Work();
            State.counters["PeakMiB"] = double(StatusKiB("VmHWM:") - Before) / 1024.0;
            State.counters["KeptMiB"] = double(StatusKiB("VmRSS:") - Before) / 1024.0;
        }
    }

    double ReferenceSeconds = 0.0;

    template <class F>
    void Measure(benchmark::State& State, F&& Work, bool bReference = false)
    {
        int64_t Runs = 0;
        double Seconds = 0.0;
        for (auto _ : State)
        {
            const auto Start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(Work());
            Seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
            ++Runs;
        }
        const double Mean = Runs ? Seconds / double(Runs) : 0.0;
        if (bReference) ReferenceSeconds = Mean;
        if (ReferenceSeconds > 0.0) State.counters["VsReference"] = Mean / ReferenceSeconds;
        ReportMemory(State, Work);
    }

    std::shared_ptr<tinygltf::Model> TinyGltfLoad()
    {
        auto Model = std::make_shared<tinygltf::Model>();
        tinygltf::TinyGLTF Loader;
        std::string Error, Warning;
        if (!Loader.LoadBinaryFromFile(Model.get(), &Error, &Warning, ModelPath())) std::fprintf(stderr, "tinygltf: %s\n", Error.c_str());
        return Model;
    }

    std::shared_ptr<FGltfDocument> ParseModel()
    {
        auto Document = std::make_shared<FGltfDocument>();
        std::string Error;
        if (!ParseGltfFile(ModelPath(), *Document, Error)) std::fprintf(stderr, "parse: %s\n", Error.c_str());
        return Document;
    }

    UWorld* World()
    {
        static UWorld* Instance = [] {
            UWorld* Made = UWorld::CreateWorld(EWorldType::Game, false);
            Made->InitializeActorsForPlay();
            return Made;
        }();
        return Instance;
    }

    // The actor stays alive with what it built until the returned handle goes.
    std::shared_ptr<AActor> LoadToActor(bool bCook)
    {
        UglTFRuntimeAsset* Asset = UglTFRuntimeFunctionLibrary::glTFLoadAssetFromFilename(ModelPath(), false);
        auto* Actor = World()->SpawnActorDeferred<AglTFRuntimeAssetActor>(nullptr, FTransform::Identity);
        Actor->Asset = Asset;
        Actor->StaticMeshConfig.bBuildComplexCollision = bCook;
        Actor->StaticMeshConfig.CollisionComplexity = CTF_UseComplexAsSimple;
        Actor->FinishSpawning(FTransform::Identity);
        return std::shared_ptr<AActor>(Actor, [](AActor* Gone) {
            Gone->Destroy();
            CollectGarbage();
        });
    }

    void TinyGltfReference(benchmark::State& State)
    {
        Measure(State, TinyGltfLoad, true);
    }

    void Parse(benchmark::State& State)
    {
        Measure(State, ParseModel);
    }

    void LoadToBuiltActor(benchmark::State& State)
    {
        Measure(State, [] { return LoadToActor(false); });
    }

    void CookCollision(benchmark::State& State)
    {
        const std::shared_ptr<AActor> Actor = LoadToActor(false);
        std::vector<UStaticMeshComponent*> Meshes;
        Actor->GetComponents(Meshes);
        UBodySetup* Body = Meshes.at(0)->GetStaticMesh()->GetBodySetup();
        Body->bNeverNeedsCookedCollisionData = false;
        Measure(State, [Body] {
            Body->CreatePhysicsMeshes();
            return Body->HasCreatedPhysicsMeshes();
        });
    }
}

BENCHMARK(TinyGltfReference)->Unit(benchmark::kMillisecond);
BENCHMARK(Parse)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadToBuiltActor)->Unit(benchmark::kMillisecond);
BENCHMARK(CookCollision)->Unit(benchmark::kMillisecond);

int main(int Argc, char** Argv)
{
    // Large blocks always come from the system and go back to it when freed, so resident memory tells what is held.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    benchmark::Initialize(&Argc, Argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::remove(ModelPath().c_str());
    return 0;
}
