#pragma once
// Tick functions: what actors and components run every frame, and the
// per-world manager that runs them.
//
// A tick function is registered with a world's FTickTaskManager (actors do
// it when they begin play) and runs once per frame in its TickGroup while
// enabled. Registration keeps a function enabled only if bStartWithTickEnabled.
// Within a frame:
//   - groups run in ETickingGroup order;
//   - a function runs after its prerequisites; one whose prerequisite sits in
//     a later group moves to that group; cycles are broken in registration
//     order; otherwise functions run in the order they were registered;
//   - with a TickInterval above 0 a function runs on the first frame after it
//     is enabled and then whenever the interval has passed since its last
//     scheduled time (never twice in one frame); it receives the world time
//     since it last ran, where others receive the frame's delta;
//   - functions registered or enabled during a frame start on the next one;
//     ones disabled or unregistered during a frame no longer run in it.
// Game thread only.

#include "Engine/EngineTypes.h"
#include "Object/WeakObjectPtr.h"

#include <string>
#include <vector>

class AActor;
class FTickTaskManager;
class UActorComponent;
class UObject;
class UWorld;
struct FTickFunction;

struct FTickPrerequisite
{
    TWeakObjectPtr<UObject> PrerequisiteObject;
    FTickFunction* PrerequisiteTickFunction = nullptr;

    // The function while its object lives.
    FTickFunction* Get() const { return PrerequisiteObject.IsValid() ? PrerequisiteTickFunction : nullptr; }
    bool operator==(const FTickPrerequisite& Other) const
    {
        return PrerequisiteObject == Other.PrerequisiteObject && PrerequisiteTickFunction == Other.PrerequisiteTickFunction;
    }
};

struct FTickFunction
{
    ETickingGroup TickGroup = TG_PrePhysics;
    bool bCanEverTick = false;
    bool bStartWithTickEnabled = true;
    bool bTickEvenWhenPaused = false;
    // Seconds between ticks; 0 ticks every frame.
    float TickInterval = 0.0f;

    FTickFunction() = default;
    virtual ~FTickFunction();
    FTickFunction(const FTickFunction&) = delete;
    FTickFunction& operator=(const FTickFunction&) = delete;

    virtual void ExecuteTick(float DeltaTime, ELevelTick TickType) = 0;
    virtual std::string DiagnosticMessage() const = 0;

    void RegisterTickFunction(FTickTaskManager& Manager);
    void UnRegisterTickFunction();
    bool IsTickFunctionRegistered() const { return Manager != nullptr; }

    void SetTickFunctionEnable(bool bInEnabled);
    bool IsTickFunctionEnabled() const { return bEnabled; }

    void AddPrerequisite(UObject* TargetObject, FTickFunction& TargetTickFunction);
    void RemovePrerequisite(UObject* TargetObject, FTickFunction& TargetTickFunction);
    const std::vector<FTickPrerequisite>& GetPrerequisites() const { return Prerequisites; }

    // Takes effect from the next scheduling of this function.
    void UpdateTickIntervalAndCoolDown(float NewTickInterval) { TickInterval = NewTickInterval; }
    // World time of the last run, -1 before the first.
    double GetLastTickGameTimeSeconds() const { return LastTickTime; }

private:
    friend class FTickTaskManager;

    FTickTaskManager* Manager = nullptr;
    bool bEnabled = true;
    std::vector<FTickPrerequisite> Prerequisites;
    double LastTickTime = -1.0;
    double NextTickTime = 0.0;
};

struct FActorTickFunction : FTickFunction
{
    AActor* Target = nullptr;
    void ExecuteTick(float DeltaTime, ELevelTick TickType) override;
    std::string DiagnosticMessage() const override;
};

struct FActorComponentTickFunction : FTickFunction
{
    UActorComponent* Target = nullptr;
    void ExecuteTick(float DeltaTime, ELevelTick TickType) override;
    std::string DiagnosticMessage() const override;
};

// A world's tick functions. The world calls StartFrame, then RunTickGroup for
// each group, then EndFrame.
class FTickTaskManager
{
public:
    FTickTaskManager() = default;
    ~FTickTaskManager();
    FTickTaskManager(const FTickTaskManager&) = delete;
    FTickTaskManager& operator=(const FTickTaskManager&) = delete;

    // WorldTime is the world's time after this frame's advance.
    void StartFrame(double WorldTime, float DeltaSeconds, ELevelTick TickType);
    void RunTickGroup(ETickingGroup Group);
    void EndFrame();

    int32_t NumRegistered() const { return static_cast<int32_t>(Registered.size()); }

private:
    friend struct FTickFunction;
    void Add(FTickFunction* Function);
    void Remove(FTickFunction* Function);
    bool IsDue(const FTickFunction* Function) const;

    std::vector<FTickFunction*> Registered;
    // This frame's functions per group, in running order; null once removed.
    std::vector<FTickFunction*> Frame[TG_MAX];
    double WorldTime = 0.0;
    float FrameDelta = 0.0f;
    ELevelTick FrameTickType = LEVELTICK_All;
    bool bInFrame = false;
};
