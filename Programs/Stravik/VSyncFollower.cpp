/*
 * Applies a console variable to the swap interval: the constructor runs ApplySwapInterval once and
 * subscribes it to later changes, and the destructor removes that subscription.
 */
#include "VSyncFollower.h"

#include "Core/ConsoleManager.h"
#include "Render/RHI/RHI.h"
#include "Render/RenderingThread.h"

namespace
{
    constexpr const char* VSyncName = "r.VSync";

    void ApplySwapInterval(IConsoleVariable* VSync)
    {
        const int Interval = VSync && VSync->GetInt() != 0 ? 1 : 0;
        // The interval is captured by value, so the render command never reads the console
        // variable itself.
        ENQUEUE_RENDER_COMMAND(SetSwapInterval)([Interval](FRHICommandListImmediate&) {
            if (IGLContext* Context = FRHI::GetContext()) Context->SetSwapInterval(Interval);
        });
    }
}

FVSyncFollower::FVSyncFollower()
{
    IConsoleVariable* VSync = IConsoleManager::Get().FindConsoleVariable(VSyncName);
    if (!VSync) return;
    ApplySwapInterval(VSync);
    Handle = VSync->OnChangedDelegate().AddStatic(&ApplySwapInterval);
}

FVSyncFollower::~FVSyncFollower()
{
    if (IConsoleVariable* VSync = IConsoleManager::Get().FindConsoleVariable(VSyncName)) VSync->OnChangedDelegate().Remove(Handle);
}
