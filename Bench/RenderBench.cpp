// Frame time of the 3D view at 1920 x 1080 with many LED-screen slices, each
// a textured emissive quad: the cost per screen.
//
//   cmake --preset bench && cmake --build --preset bench
//   build/bench/Bench/RenderBench
//
// Every iteration draws the frame of N slices and the frame of 100, one after
// the other on the same device, so "x_100" (the ratio of their mean times)
// stays fair while the machine is busy; the iteration time is the N frame's.

#include "Math/Rotator.h"
#include "Render/RHI/RHI.h"
#include "Render/RHI/RHICommandList.h"
#include "Render/Renderer/SceneRenderer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

namespace
{
    constexpr int ReferenceCount = 100;

    FRHIMeshBuffersRef MakeQuad()
    {
        std::vector<FRHIVertex> Vertices(4);
        const float Corners[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
        for (int I = 0; I < 4; ++I)
        {
            Vertices[I].Position[0] = 0.0f;
            Vertices[I].Position[1] = Corners[I][0];
            Vertices[I].Position[2] = Corners[I][1];
            Vertices[I].Normal[0] = -1.0f;
            Vertices[I].Normal[2] = 0.0f;
            Vertices[I].UV[0] = Corners[I][0] + 0.5f;
            Vertices[I].UV[1] = 0.5f - Corners[I][1];
        }
        return FRHIMeshBuffers::Create(Vertices, {0, 1, 2, 0, 2, 3});
    }

    // A wall of Count slices, each 192 x 108 cm (a 1920 x 1080 px slice at 1 mm
    // pitch), 4 m away on average, seen whole by a view of its own.
    struct FWallFrame
    {
        FSceneViewFamily Family;
        std::vector<FViewRenderData> Views;

        FWallFrame(int Count, const FRHIMeshBuffersRef& Quad, const FRHITextureRef& Texture)
        {
            const int Columns = static_cast<int>(std::ceil(std::sqrt(Count * 16.0 / 9.0)));
            FViewRenderData Data;
            Data.Lights.DirectionalLights = {{FVector(-1, 0, 1), FLinearColor::White}};
            for (int I = 0; I < Count; ++I)
            {
                FMeshBatch Batch;
                Batch.Buffers = Quad;
                Batch.NumIndices = 6;
                const double Y = (I % Columns - Columns * 0.5) * 200.0;
                const double Z = (I / Columns) * 115.0;
                Batch.LocalToWorld = FScaleMatrix(FVector(1, 192, 108)) * FTranslationMatrix(FVector(400 + (I % 7) * 10, Y, Z));
                Batch.Material.ShadingModel = MSM_Unlit;
                Batch.Material.BaseColor = FLinearColor::Black;
                Batch.Material.Emissive = FLinearColor::White;
                Batch.Material.EmissiveTexture = Texture;
                Batch.SortOrigin = Batch.LocalToWorld.GetOrigin();
                Data.Batches.push_back(Batch);
            }
            Family.RenderTarget = FRHIRenderTarget::Create({1920, 1080, PF_B8G8R8A8, true}, false);
            FSceneView& View = Family.AddView();
            View.UnscaledViewRect = FIntRect(0, 0, 1920, 1080);
            const double Distance = Columns * 200.0 * 0.6 + 400.0;
            View.ViewMatrices = FViewMatrices::FromCamera(FVector(-Distance, 0, Count / Columns * 57.0), FRotationMatrix(FRotator()), 90.0f,
                                                          1920.0f / 1080.0f);
            Views = {Data};
        }

        // Seconds for one frame; reading a pixel waits for the GPU to finish it.
        double Render()
        {
            const auto Start = std::chrono::steady_clock::now();
            FSceneRenderer::RenderViewFamily(Family, Views);
            std::vector<FColor> Pixel;
            Family.RenderTarget->ReadPixels(Pixel, FIntRect(0, 0, 1, 1));
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
        }
    };

    void BM_FrameWithSlices(benchmark::State& State)
    {
        if (!FRHI::IsInitialized() && !FRHI::Init(CreateHeadlessGLContext()))
        {
            State.SkipWithError("no OpenGL");
            return;
        }
        FRHIMeshBuffersRef Quad = MakeQuad();
        std::vector<FColor> Picture(256 * 144, FColor(40, 120, 200));
        FRHITextureRef Texture = FRHITexture::Create({256, 144, PF_B8G8R8A8, true}, Picture.data());
        FWallFrame Measured(static_cast<int>(State.range(0)), Quad, Texture);
        FWallFrame Reference(ReferenceCount, Quad, Texture);
        // Shaders compile and targets are made on the first frames: keep them out of the timing.
        Measured.Render();
        Reference.Render();
        double MeasuredSeconds = 0.0, ReferenceSeconds = 0.0;
        for (auto _ : State)
        {
            const double Seconds = Measured.Render();
            State.SetIterationTime(Seconds);
            MeasuredSeconds += Seconds;
            ReferenceSeconds += Reference.Render();
        }
        State.counters["x_100"] = MeasuredSeconds / ReferenceSeconds;
    }
}

BENCHMARK(BM_FrameWithSlices)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseManualTime();

BENCHMARK_MAIN();
