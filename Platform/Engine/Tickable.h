#pragma once
// FTickableGameObject: plain objects that tick every frame without being
// actors (tickable world subsystems, and anything else that needs it).
//
// An object registers itself when made and unregisters when destroyed. The
// world ticks the objects whose GetTickableGameObjectWorld() is that world,
// after its timers; the engine ticks those without a world once per frame.
// An object ticks when its tick type is Always, or Conditional and
// IsTickable() says so, and IsAllowedToTick(). Objects made during a round
// wait for the next one; objects destroyed during it are skipped.
// Game thread only.

#include "Engine/EngineTypes.h"

class UWorld;

// The engine's statistics identifier; statistics are not collected here.
struct TStatId
{
};
#define RETURN_QUICK_DECLARE_CYCLE_STAT(StatName, GroupName) return TStatId()

enum class ETickableTickType : uint8_t
{
    Conditional,
    Always,
    Never,
};

class FTickableGameObject
{
public:
    FTickableGameObject();
    virtual ~FTickableGameObject();
    FTickableGameObject(const FTickableGameObject&) = delete;
    FTickableGameObject& operator=(const FTickableGameObject&) = delete;

    virtual void Tick(float DeltaTime) = 0;
    virtual TStatId GetStatId() const = 0;
    virtual ETickableTickType GetTickableTickType() const { return ETickableTickType::Conditional; }
    virtual bool IsTickable() const { return true; }
    virtual bool IsAllowedToTick() const { return true; }
    virtual bool IsTickableWhenPaused() const { return false; }
    virtual UWorld* GetTickableGameObjectWorld() const { return nullptr; }

    // Ticks every registered object of World (null: the objects without a world).
    static void TickObjects(UWorld* World, ELevelTick TickType, bool bIsPaused, float DeltaSeconds);
};
