// VideoProbe: sends a numbered test picture as a Spout sender or an NDI
// source, or receives a sender's pictures, for trying the Spout plug-in and
// the video outputs from outside the program (NDI: NDIProbe.h).
//
//   VideoProbe list [--ndi]
//   VideoProbe send --spout NAME|--ndi NAME [--size WxH] [--fps N] [--format bgra8|rgba16f] [--frames N]
//   VideoProbe receive --spout NAME|--ndi NAME|--active [--png FILE] [--frames N] [--timeout S] [--check]
//
// send prints "sending ..." once its sender is up and runs until --frames
// pictures were sent or it is stopped. receive prints the sender's size,
// format and rate; --check fails on a frame number going back or a picture
// mixing two frames. Exit codes: 0 done, 1 failed, 2 wrong use.

#include "NDIProbe.h"
#include "ProbeArguments.h"
#include "Render/ImageWriter.h"
#include "TestPattern.h"
#include "Video/Spout/SpoutDX12.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace
{
    using FClock = FProbeClock;

    // Runs as the handler for SIGINT and SIGTERM, so it does no more than store to an atomic. The
    // send and receive loops test the flag each round and leave by their normal way out, which
    // lets them release what they hold.
    void RequestStop(int)
    {
        GProbeStop = true;
    }

    // The numbers are DXGI_FORMAT values, which Send casts back to that type. More formats are
    // named than the test pattern can make, because list and receive may meet a sender that uses
    // another one. The text is for printing only, so an unlisted format becomes "unknown" and is
    // no error.
    const char* FormatName(uint32_t Format)
    {
        switch (Format)
        {
        case 87: return "bgra8";
        case 91: return "bgra8-srgb";
        case 10: return "rgba16f";
        case 28: return "rgba8";
        case 29: return "rgba8-srgb";
        case 24: return "rgb10a2";
        case 2: return "rgba32f";
        default: break;
        }
        return "unknown";
    }

    // Measures each sender in turn, so the listing takes about half a second per sender: three
    // senders need about 1.5 s.
    int List()
    {
        std::unique_ptr<spoutDX> Sdk(CreateSpoutDX());
        const int Count = Sdk->GetSenderCount();
        if (Count == 0) std::printf("no Spout senders\n");
        for (int I = 0; I < Count; ++I)
        {
            char Name[256] = {};
            unsigned int Width = 0;
            unsigned int Height = 0;
            HANDLE Handle = nullptr;
            DWORD Format = 0;
            // A sender can close between the count and this query; it is then passed over without
            // a line.
            if (!Sdk->GetSender(I, Name, 256) || !Sdk->GetSenderInfo(Name, Width, Height, Handle, Format)) continue;
            // The rate: new frames seen over half a second.
            std::unique_ptr<spoutDX> Counter(CreateSpoutDX());
            // Each sender gets an object of its own, so the count of one name does not carry over
            // to the next. The result of the first GetNewFrame is dropped, as it falls before the
            // timed window.
            Counter->GetFrameCount().EnableFrameCount(Name);
            Counter->GetFrameCount().GetNewFrame();
            int New = 0;
            const FClock::time_point Start = FClock::now();
            // Polling every millisecond keeps the wait short against a frame's length (16.7 ms at
            // 60 fps). One poll adds at most one frame.
            while (ProbeSecondsSince(Start) < 0.5)
            {
                if (Counter->GetFrameCount().GetNewFrame()) ++New;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            // 30 new frames in the half second print as 60.0 fps; one frame more or less moves the
            // result by 2 fps.
            std::printf("\"%s\" %ux%u %s %.1f fps\n", Name, Width, Height, FormatName(Format), New / 0.5);
        }
        std::fflush(stdout);
        return 0;
    }

    int Send(const FProbeArguments& A)
    {
        if (!A.Name || A.Name->empty()) return ProbeUsage();
        std::unique_ptr<spoutDX> Sdk(CreateSpoutDX());
        Sdk->SetSenderName(A.Name->c_str());
        // Seconds per picture, turned into the clock's own ticks: 60 fps gives about 16.67 ms. The
        // parser accepts no rate below 1, so the division is defined.
        const auto Period = std::chrono::duration_cast<FClock::duration>(std::chrono::duration<double>(1.0 / static_cast<double>(A.Fps)));
        FClock::time_point Due = FClock::now();
        // Numbers start at 1. A negative A.Frames means no limit and must be tested first, since
        // the cast to unsigned would turn -1 into a huge count.
        for (uint32_t Frame = 1; !GProbeStop && (A.Frames < 0 || Frame <= static_cast<uint64_t>(A.Frames)); ++Frame)
        {
            const std::vector<uint8_t> Pixels = MakeTestPattern(A.Width, A.Height, A.Format, Frame);
            if (!Sdk->SendImage(Pixels.data(), A.Width, A.Height, static_cast<DXGI_FORMAT>(A.Format)))
            {
                std::fprintf(stderr, "VideoProbe: the sender \"%s\" was refused (name taken or no room)\n", A.Name->c_str());
                return 1;
            }
            // Printed only after the first picture was accepted, and flushed at once, so a script
            // that waits for this line through a pipe can start its receiver then.
            if (Frame == 1)
            {
                std::printf("sending \"%s\" %ux%u %s at %lld fps\n", A.Name->c_str(), A.Width, A.Height, FormatName(A.Format), static_cast<long long>(A.Fps));
                std::fflush(stdout);
            }
            // The due time advances from the planned time and not from now, so small sleep errors
            // do not add up. After a slow picture, sleep_until returns at once until the schedule
            // is caught up.
            Due += Period;
            std::this_thread::sleep_until(Due);
        }
        Sdk->ReleaseSender();
        return 0;
    }

    // Works in two stages: wait for the sender to exist, then count new frames until enough have
    // arrived. Pixels holds the last picture received, which is the one that --png writes.
    int Receive(const FProbeArguments& A)
    {
        if (!A.bActive && (!A.Name || A.Name->empty())) return ProbeUsage();
        std::unique_ptr<spoutDX> Sdk(CreateSpoutDX());
        const std::string Wanted = A.bActive ? std::string("active") : *A.Name;
        std::string Name;
        unsigned int Width = 0;
        unsigned int Height = 0;
        HANDLE Handle = nullptr;
        DWORD Format = 0;
        const FClock::time_point Start = FClock::now();
        // The lookup comes before the time test, so even --timeout 0 makes one attempt. A stop
        // request during this wait also ends with 1, as nothing was received.
        for (;;)
        {
            // The active sender is asked for again each round, because there may be none yet or it
            // may change while waiting.
            char Active[256] = {};
            if (A.bActive && Sdk->GetActiveSender(Active)) Name = Active;
            else if (!A.bActive) Name = *A.Name;
            if (!Name.empty() && Sdk->GetSenderInfo(Name.c_str(), Width, Height, Handle, Format) && Handle) break;
            if (GProbeStop || ProbeSecondsSince(Start) >= A.Timeout)
            {
                std::fprintf(stderr, "no Spout sender \"%s\"\n", Wanted.c_str());
                return 1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        Sdk->SetReceiverName(Name.c_str());
        Sdk->GetFrameCount().EnableFrameCount(Name.c_str());
        // Without --frames one picture is enough, unlike in Send, where the same -1 means no
        // limit.
        const int64_t Frames = A.Frames < 0 ? 1 : A.Frames;
        std::vector<unsigned char> Pixels;
        DXGI_FORMAT PictureFormat = DXGI_FORMAT_UNKNOWN;
        std::optional<uint32_t> Previous;
        int64_t Received = 0;
        const FClock::time_point First = FClock::now();
        // Starts at the loop's start, so a sender that is present but never delivers a frame runs
        // into the timeout too.
        FClock::time_point LastNew = First;
        while (Received < Frames && !GProbeStop)
        {
            if (!Sdk->GetFrameCount().GetNewFrame())
            {
                // The time counts from the last new frame, not from the start, so a long reception
                // is not cut off. A timeout of 0 becomes 1 s here; otherwise the first gap between
                // two frames would end the run.
                if (ProbeSecondsSince(LastNew) >= (A.Timeout > 0 ? A.Timeout : 1.0))
                {
                    std::fprintf(stderr, "VideoProbe: no new frame from \"%s\" for %.0f s\n", Name.c_str(), A.Timeout);
                    return 1;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            LastNew = FClock::now();
            if (!Sdk->ReceiveImage(Pixels, Width, Height, PictureFormat)) continue;
            ++Received;
            if (!A.bCheck) continue;
            const std::optional<uint32_t> Number = ReadTestPatternFrame(Pixels, Width, Height, PictureFormat);
            if (!Number)
            {
                std::fprintf(stderr, "VideoProbe: frame %lld is not a whole test picture\n", static_cast<long long>(Received));
                return 1;
            }
            // Numbers must rise but may skip, since a slow receiver can miss frames: 5 then 8
            // passes, 5 then 5 or 4 fails.
            if (Previous && *Number <= *Previous)
            {
                std::fprintf(stderr, "VideoProbe: frame number went from %u to %u\n", *Previous, *Number);
                return 1;
            }
            Previous = Number;
        }
        // The time includes the wait for the first frame, so short runs show a lower rate than the
        // sender's.
        const double Seconds = ProbeSecondsSince(First);
        std::printf("received \"%s\" %ux%u %s, %lld frames at %.1f fps\n", Name.c_str(), Width, Height, FormatName(PictureFormat),
                    static_cast<long long>(Received), Seconds > 0 ? static_cast<double>(Received) / Seconds : 0.0);
        std::fflush(stdout);
        if (!A.Png.empty())
        {
            const std::vector<FColor> Colors = TestPatternToBGRA8(Pixels, Width, Height, PictureFormat);
            if (Colors.empty() || !FImageWriter::SavePNG(A.Png, static_cast<int32_t>(Width), static_cast<int32_t>(Height), Colors))
            {
                std::fprintf(stderr, "VideoProbe: could not write %s\n", A.Png.c_str());
                return 1;
            }
        }
        // A run stopped before the wanted count still prints its summary but ends with 1.
        return Received == Frames ? 0 : 1;
    }
}

int main(int Argc, char** Argv)
{
    // Installed before any command starts, so the loops can be stopped from their first round on.
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    const std::optional<FProbeArguments> Arguments = ParseProbeArguments(Argc, Argv);
    if (!Arguments) return ProbeUsage();
    if (Arguments->Command == "list") return Arguments->bNDI ? ListNDI() : List();
    if (Arguments->Command == "send") return Arguments->bNDI ? SendNDI(*Arguments) : Send(*Arguments);
    if (Arguments->Command == "receive") return Arguments->bNDI ? ReceiveNDI(*Arguments) : Receive(*Arguments);
    return ProbeUsage();
}
