/*
 * Brings up the interface and the game world once, inside a static initialiser, and hands the same
 * world to later calls. The tick function then runs the core ticker before the Slate application.
 */
#include "EngineSupport/InterfazFuzz.h"

#include "EngineSupport/MundoFuzz.h"
#include "Support/FuzzBoot.h"

#include "Core/Ticker.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "Slate/Slate.h"
#include "Viewport/GameViewportClient.h"

UWorld* MundoConInterfazFuzz()
{
    static UWorld* const World = [] {
        // Up before the engine: start-up code bound to OnPostEngineInit finds it.
        FSlateApplication::Create();
        UWorld* Mundo = MundoFuzz();
        FWorldContext* Contexto = GEngine->GetWorldContextFromWorld(Mundo);
        FUZZ_CHECK(Contexto, "the game world has no context");
        const std::shared_ptr<SWindow> Ventana = FSlateApplication::Get().AddWindow(SNew(SWindow).Title("Stravik").ClientSize(FVector2D(1280, 720)));
        FUZZ_CHECK(UGameViewportClient::CreateForWorldContext(*Contexto, Ventana), "no viewport client");
        return Mundo;
    }();
    return World;
}

void InterfazFuzzTick()
{
    // The step is 0 seconds, so tickers are told that no time has passed, however many frames run.
    FTSTicker::GetCoreTicker().Tick(0.0f);
    FSlateApplication::Get().Tick();
}
