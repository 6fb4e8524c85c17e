#pragma once
// FVSyncFollower: the window's swap interval follows the console variable
// "r.VSync", which the game user settings set (ApplyNonResolutionSettings):
// 1 (wait for the display's refresh) while it is not 0, else 0. It takes
// the value when made and every change at once, by a render command on the
// RHI's context, so a toggle shows from the next frame.
//
//   FRHI::Init(Window->CreateGLContext());
//   FVSyncFollower VSync;      // for as long as the RHI shows frames
//
// Nothing happens when no one registered "r.VSync". Game thread.

#include "Core/Delegate.h"

class FVSyncFollower
{
public:
    FVSyncFollower();
    ~FVSyncFollower();
    FVSyncFollower(const FVSyncFollower&) = delete;
    FVSyncFollower& operator=(const FVSyncFollower&) = delete;

private:
    FDelegateHandle Handle;
};
