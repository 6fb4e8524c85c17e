#pragma once
// World subsystems: one per class for each world that wants it.
// UWorldSubsystem is made when its world initialises (before any actor is
// spawned) if DoesSupportWorldType agrees (by default game, editor and
// play-in-editor worlds), told when the world begins play, and
// deinitialised when the world is cleaned up.
// UTickableWorldSubsystem also ticks with its world, after the world's
// timers, from Initialize to Deinitialize (subclasses call Super:: in both).

#include "Engine/EngineTypes.h"
#include "Engine/Subsystem.h"
#include "Engine/Tickable.h"

class UWorld;

class UWorldSubsystem : public USubsystem
{
    DECLARE_CLASS(UWorldSubsystem, USubsystem)

public:
    bool ShouldCreateSubsystem(UObject* Outer) const override;
    virtual bool DoesSupportWorldType(EWorldType::Type WorldType) const;
    // After every subsystem of the world is initialised.
    virtual void PostInitialize() {}
    virtual void OnWorldBeginPlay(UWorld& /*InWorld*/) {}

    UWorld* GetWorld() const override;
    UWorld& GetWorldRef() const { return *GetWorld(); }
};

class UTickableWorldSubsystem : public UWorldSubsystem, public FTickableGameObject
{
    DECLARE_CLASS(UTickableWorldSubsystem, UWorldSubsystem)

public:
    void Initialize(FSubsystemCollectionBase& Collection) override;
    void Deinitialize() override;
    bool IsInitialized() const { return bInitialized; }

    void Tick(float /*DeltaTime*/) override {}
    TStatId GetStatId() const override { return TStatId(); }
    ETickableTickType GetTickableTickType() const override;
    bool IsAllowedToTick() const override { return !IsTemplate() && bInitialized; }
    UWorld* GetTickableGameObjectWorld() const override { return GetWorld(); }

private:
    bool bInitialized = false;
};
