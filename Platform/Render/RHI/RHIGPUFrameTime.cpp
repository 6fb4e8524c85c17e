#include "Render/RHI/RHIGPUFrameTime.h"

#include "Core/Clock.h"
#include "Math/Saturate.h"
#include "Render/RHI/RHI.h"

#include <epoxy/gl.h>

#include <array>
#include <atomic>

namespace
{
    // Enough queries in flight for the frames the game thread may queue ahead.
    constexpr size_t NumQueries = 4;

    struct FFrameQueries
    {
        uint32_t Generation = 0;
        std::array<GLuint, NumQueries> Ids{};
        std::array<bool, NumQueries> bInFlight{};
        size_t Next = 0;
        bool bOpen = false;
    };

    std::atomic<uint32_t> GLastFrameCycles{0};
    // The device that timed them: a later device's frames have not come back yet.
    std::atomic<uint32_t> GLastFrameGeneration{0};

    // Rendering thread only; the queries of an older device went with its context.
    FFrameQueries& Queries()
    {
        static FFrameQueries State;
        if (State.Generation != FRHI::GetGeneration())
        {
            State = FFrameQueries();
            State.Generation = FRHI::GetGeneration();
            glGenQueries(static_cast<GLsizei>(NumQueries), State.Ids.data());
        }
        return State;
    }

    void CollectFinished(FFrameQueries& State)
    {
        // Oldest first, so the newest finished frame is the one kept.
        for (size_t Step = 0; Step < NumQueries; ++Step)
        {
            const size_t I = (State.Next + Step) % NumQueries;
            if (!State.bInFlight[I]) continue;
            GLint bAvailable = GL_FALSE;
            glGetQueryObjectiv(State.Ids[I], GL_QUERY_RESULT_AVAILABLE, &bAvailable);
            if (bAvailable != GL_TRUE) continue;
            GLuint64 Nanoseconds = 0;
            glGetQueryObjectui64v(State.Ids[I], GL_QUERY_RESULT, &Nanoseconds);
            State.bInFlight[I] = false;
            GLastFrameCycles = Saturate::ToUInt32(static_cast<double>(Nanoseconds) * 1e-9 / FPlatformTime::GetSecondsPerCycle64());
            GLastFrameGeneration = State.Generation;
        }
    }
}

uint32_t RHIGetGPUFrameCycles()
{
    return GLastFrameGeneration == FRHI::GetGeneration() ? GLastFrameCycles.load() : 0u;
}

void RHIBeginGPUFrame()
{
    if (!FRHI::CanCallGL()) return;
    FFrameQueries& State = Queries();
    if (State.bOpen) glEndQuery(GL_TIME_ELAPSED);
    State.bOpen = false;
    CollectFinished(State);
    const size_t I = State.Next;
    // Every query is still out: skip timing this frame rather than wait.
    if (State.bInFlight[I]) return;
    glBeginQuery(GL_TIME_ELAPSED, State.Ids[I]);
    State.bInFlight[I] = true;
    State.bOpen = true;
    State.Next = (I + 1) % NumQueries;
}

void RHIEndGPUFrame()
{
    if (!FRHI::CanCallGL()) return;
    FFrameQueries& State = Queries();
    if (!State.bOpen) return;
    glEndQuery(GL_TIME_ELAPSED);
    State.bOpen = false;
}
