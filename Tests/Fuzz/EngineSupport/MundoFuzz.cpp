/*
 * Boots the engine on folders under the fuzz root the first time the world is asked for, and
 * returns the same pointer afterwards.
 */
#include "EngineSupport/MundoFuzz.h"

#include "Core/Paths.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Launch/EngineLoop.h"
#include "Support/FuzzBoot.h"

UWorld* MundoFuzz()
{
    static UWorld* const World = [] {
        // Never destroyed: an exit run by static destructors would meet registries already gone.
        static FEngineLoop& Loop = *new FEngineLoop;
        FEngineLoopOptions Options;
        Options.ProjectDir = FPaths::Combine(FuzzRoot(), "Project");
        Options.SavedDir = FPaths::Combine(FuzzRoot(), "Saved");
        const char* Arguments[] = {"Fuzz", "--headless"};
        FUZZ_CHECK(Loop.PreInit(2, Arguments, Options) == 0 && Loop.Init() == 0, "the engine did not boot");
        // Tests each link from the engine to its game instance, so a missing one ends in the
        // message below and not in a null dereference.
        UWorld* Mundo = GEngine && GEngine->GetGameInstance() ? GEngine->GetGameInstance()->GetWorld() : nullptr;
        FUZZ_CHECK(Mundo, "the engine booted without a game world");
        return Mundo;
    }();
    return World;
}
