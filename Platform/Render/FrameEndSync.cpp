#include "Render/FrameEndSync.h"

void FFrameEndSync::Sync()
{
    // The fence of the frame MaxFramesInFlight - 1 back is waited for, then reused for this one.
    Fences[Next].Wait();
    Fences[Next].BeginFence();
    Next = (Next + 1) % Fences.size();
}
