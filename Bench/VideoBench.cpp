// Pictures through shared memory at 1920 x 1080 and 3840 x 2160 BGRA8, each
// row with frames per second, GB/s and its ratio to a plain memcpy of the
// frame (the physical limit, measured in the same run):
//   Memcpy        one copy of the frame (among four pairs of buffers, as many
//                  as the shared path touches, so that the cache flatters neither);
//   PublishReceive a picture written into a shared texture and read out of it
//                  (two copies: 0.5 of memcpy is the limit, 0.4 the aim);
//   SecondProcess  another process publishing flat out, this one taking every
//                  new picture (new pictures received per second);
//   RenderTarget   a GPU copy between render targets (for information);
//   NDIFrameSync   a picture sent by an NDI source over loopback and taken
//                  from a receiver's frame-sync (1920 x 1080 only).

#include "Render/RHI/RHI.h"
#include "Render/RHI/RHICommandList.h"
#include "Video/D3D/D3DSharedTexture.h"
#include "Video/NDI/NDILib.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace
{
    size_t FrameBytes(const benchmark::State& State)
    {
        return static_cast<size_t>(State.range(0)) * static_cast<size_t>(State.range(1)) * 4;
    }

    // Frames copied among four pairs of buffers, as many as the shared path
    // touches, so that the cache flatters neither side.
    struct FCopyRing
    {
        explicit FCopyRing(size_t Bytes)
        {
            for (int I = 0; I < 4; ++I)
            {
                From.emplace_back(Bytes, static_cast<uint8_t>(I));
                To.emplace_back(Bytes, 0);
            }
        }
        void Copy()
        {
            const size_t I = Next++ % 4;
            std::memcpy(To[I].data(), From[I].data(), From[I].size());
            benchmark::DoNotOptimize(To[I].data());
        }
        std::vector<std::vector<uint8_t>> From;
        std::vector<std::vector<uint8_t>> To;
        size_t Next = 0;
    };

    // Bytes per second of one memcpy of a frame of this size, measured once per size.
    double MemcpyRate(size_t Bytes)
    {
        static std::map<size_t, double> Rates;
        if (auto Found = Rates.find(Bytes); Found != Rates.end()) return Found->second;
        FCopyRing Ring(Bytes);
        const auto Start = std::chrono::steady_clock::now();
        int Copies = 0;
        double Seconds = 0.0;
        do
        {
            Ring.Copy();
            ++Copies;
            Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
        } while (Seconds < 0.5);
        return Rates[Bytes] = static_cast<double>(Bytes) * Copies / Seconds;
    }

    // Frames per second, GB/s of frame bytes and the ratio to memcpy.
    void Report(benchmark::State& State, double FramesPerSecond)
    {
        const double Rate = FramesPerSecond * static_cast<double>(FrameBytes(State));
        State.counters["fps"] = FramesPerSecond;
        State.counters["GB/s"] = Rate / 1e9;
        State.counters["ratio_to_memcpy"] = Rate / MemcpyRate(FrameBytes(State));
    }

    double Elapsed(std::chrono::steady_clock::time_point Start)
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    }

    void BM_Memcpy(benchmark::State& State)
    {
        FCopyRing Ring(FrameBytes(State));
        const auto Start = std::chrono::steady_clock::now();
        for (auto _ : State) Ring.Copy();
        Report(State, static_cast<double>(State.iterations()) / Elapsed(Start));
    }

    void BM_PublishReceive(benchmark::State& State)
    {
        setenv("STRAVIK_SHARED_NAMESPACE", "videobench", 1);
        auto Writer = FD3DSharedTexture::Create(static_cast<UINT>(State.range(0)), static_cast<UINT>(State.range(1)), DXGI_FORMAT_B8G8R8A8_UNORM);
        auto Reader = Writer ? FD3DSharedTexture::Open(Writer->GetHandle()) : nullptr;
        if (!Reader)
        {
            State.SkipWithError("no shared memory");
            return;
        }
        std::vector<uint8_t> Frame(FrameBytes(State), 7);
        std::vector<uint8_t> Received(FrameBytes(State));
        const auto Start = std::chrono::steady_clock::now();
        for (auto _ : State)
        {
            Writer->Write(Frame.data());
            if (!Reader->Read(Received.data())) State.SkipWithError("a read failed");
        }
        Report(State, static_cast<double>(State.iterations()) / Elapsed(Start));
    }

    void BM_SecondProcess(benchmark::State& State)
    {
        setenv("STRAVIK_SHARED_NAMESPACE", "videobench", 1);
        auto Writer = FD3DSharedTexture::Create(static_cast<UINT>(State.range(0)), static_cast<UINT>(State.range(1)), DXGI_FORMAT_B8G8R8A8_UNORM);
        if (!Writer)
        {
            State.SkipWithError("no shared memory");
            return;
        }
        const pid_t Child = fork();
        if (Child == 0)
        {
            std::vector<uint8_t> Frame(FrameBytes(State), 3);
            for (;;) Writer->Write(Frame.data());
        }
        auto Reader = FD3DSharedTexture::Open(Writer->GetHandle());
        std::vector<uint8_t> Received(FrameBytes(State));
        uint64_t Last = Reader->GetPictureCount();
        int64_t New = 0;
        const auto Start = std::chrono::steady_clock::now();
        for (auto _ : State)
        {
            const uint64_t Count = Reader->GetPictureCount();
            if (Count == Last) continue;
            Last = Count;
            if (Reader->Read(Received.data())) ++New;
        }
        Report(State, static_cast<double>(New) / Elapsed(Start));
        kill(Child, SIGKILL);
        waitpid(Child, nullptr, 0);
    }

    void BM_RenderTarget(benchmark::State& State)
    {
        if (!FRHI::IsInitialized() && !FRHI::Init(CreateHeadlessGLContext()))
        {
            State.SkipWithError("no OpenGL");
            return;
        }
        FRHITextureDesc Desc;
        Desc.Width = static_cast<int32_t>(State.range(0));
        Desc.Height = static_cast<int32_t>(State.range(1));
        Desc.bSRGB = false;
        Desc.Flags = TexCreate_RenderTargetable;
        FRHITextureRef From = FRHITexture::Create(Desc);
        FRHITextureRef To = FRHITexture::Create(Desc);
        FRHICommandListImmediate& RHICmdList = FRHICommandListImmediate::Get();
        FRHIGPUFence Done("Bench");
        const auto Start = std::chrono::steady_clock::now();
        for (auto _ : State)
        {
            RHICmdList.Transition({{From.get(), ERHIAccess::Unknown, ERHIAccess::CopySrc}, {To.get(), ERHIAccess::Unknown, ERHIAccess::CopyDest}});
            RHICmdList.CopyTexture(*From, *To);
            Done.Write();
            Done.Wait(10.0);
        }
        Report(State, static_cast<double>(State.iterations()) / Elapsed(Start));
    }
}

namespace
{
    void BM_NDIFrameSync(benchmark::State& State)
    {
        setenv("STRAVIK_SHARED_NAMESPACE", "videobench", 1);
        NDIlib_send_create_t Source;
        Source.p_ndi_name = "VideoBench";
        NDIlib_send_instance_t Sender = NDIlib_send_create(&Source);
        NDIlib_recv_create_v3_t Settings;
        Settings.source_to_connect_to.p_ndi_name = "VideoBench";
        NDIlib_recv_instance_t Receiver = Sender ? NDIlib_recv_create_v3(&Settings) : nullptr;
        NDIlib_framesync_instance_t FrameSync = NDIlib_framesync_create(Receiver);
        const auto Connecting = std::chrono::steady_clock::now();
        while (FrameSync && NDIlib_send_get_no_connections(Sender, 100) == 0 && Elapsed(Connecting) < 5.0) {}
        if (!FrameSync || NDIlib_send_get_no_connections(Sender, 0) == 0)
        {
            State.SkipWithError("no NDI connection");
        }
        else
        {
            std::vector<uint8_t> Frame(FrameBytes(State), 7);
            NDIlib_video_frame_v2_t Video;
            Video.xres = static_cast<int>(State.range(0));
            Video.yres = static_cast<int>(State.range(1));
            Video.p_data = Frame.data();
            Video.line_stride_in_bytes = Video.xres * 4;
            int64_t Last = 0;
            const auto Start = std::chrono::steady_clock::now();
            for (auto _ : State)
            {
                NDIlib_send_send_video_v2(Sender, &Video);
                for (;;)
                {
                    NDIlib_video_frame_v2_t Latest;
                    NDIlib_framesync_capture_video(FrameSync, &Latest);
                    const bool bNew = Latest.p_data && Latest.timestamp != Last;
                    Last = Latest.timestamp;
                    NDIlib_framesync_free_video(FrameSync, &Latest);
                    if (bNew) break;
                    std::this_thread::yield();
                }
            }
            Report(State, static_cast<double>(State.iterations()) / Elapsed(Start));
        }
        NDIlib_framesync_destroy(FrameSync);
        NDIlib_recv_destroy(Receiver);
        NDIlib_send_destroy(Sender);
    }
}

BENCHMARK(BM_Memcpy)->Args({1920, 1080})->Args({3840, 2160})->UseRealTime();
BENCHMARK(BM_PublishReceive)->Args({1920, 1080})->Args({3840, 2160})->UseRealTime();
BENCHMARK(BM_SecondProcess)->Args({1920, 1080})->Args({3840, 2160})->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_RenderTarget)->Args({1920, 1080})->Args({3840, 2160})->UseRealTime();
BENCHMARK(BM_NDIFrameSync)->Args({1920, 1080})->UseRealTime();

BENCHMARK_MAIN();
