#pragma once
// Engine-wide events raised by the engine loop on the game thread:
//   OnPostEngineInit   once, when the engine has finished initialising;
//   OnBeginFrame       at the start of every frame, before anything ticks;
//   OnEndFrame         at the end of every frame, after rendering;
//   OnEnginePreExit    when shut-down begins, while the engine is still whole;
//   OnPreExit          after the engine's shut-down, before modules shut down.
// They are constant-initialised, so static initialisers may bind to them.

#include "Core/Delegate.h"

struct FCoreDelegates
{
    static inline constinit FSimpleMulticastDelegate OnPostEngineInit;
    static inline constinit FSimpleMulticastDelegate OnBeginFrame;
    static inline constinit FSimpleMulticastDelegate OnEndFrame;
    static inline constinit FSimpleMulticastDelegate OnEnginePreExit;
    static inline constinit FSimpleMulticastDelegate OnPreExit;
};
