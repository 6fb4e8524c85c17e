/*
 * Schedules and runs tick functions frame by frame. Registering puts a function in its manager's
 * Registered list and resets its times; StartFrame picks the enabled ones that are due, raises
 * each to the latest group among its due prerequisites and fills Frame in running order.
 * RunTickGroup walks one of those lists, and EndFrame empties them. Function and manager hold raw
 * pointers to each other, so whichever is destroyed first unlinks itself from the other.
 */
#include "Engine/TickFunction.h"

#include "Core/StringUtil.h"
#include "Engine/Actor.h"
#include "Engine/ActorComponent.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace
{
    // World times are sums of frame deltas: a due time a rounding error away still counts.
    constexpr double DueTolerance = 1e-6;

    // TG_NewlySpawned and anything above it run as TG_LastDemotable, which also keeps the result
    // usable as an index into Frame.
    ETickingGroup PlayableGroup(ETickingGroup Group)
    {
        return Group >= TG_NewlySpawned ? TG_LastDemotable : Group;
    }
}

FTickFunction::~FTickFunction()
{
    UnRegisterTickFunction();
}

void FTickFunction::RegisterTickFunction(FTickTaskManager& InManager)
{
    // Registering again with the same manager keeps the function's place in the order and its
    // times.
    if (Manager == &InManager) return;
    UnRegisterTickFunction();
    if (!bStartWithTickEnabled) bEnabled = false;
    LastTickTime = -1.0;
    NextTickTime = 0.0;
    Manager = &InManager;
    InManager.Add(this);
}

void FTickFunction::UnRegisterTickFunction()
{
    if (!Manager) return;
    FTickTaskManager* Old = Manager;
    Manager = nullptr;
    Old->Remove(this);
}

void FTickFunction::SetTickFunctionEnable(bool bInEnabled)
{
    if (bInEnabled && !bEnabled)
    {
        // A re-enabled function starts afresh: it runs on the next frame.
        LastTickTime = -1.0;
        NextTickTime = 0.0;
    }
    bEnabled = bInEnabled;
}

void FTickFunction::AddPrerequisite(UObject* TargetObject, FTickFunction& TargetTickFunction)
{
    if (!TargetObject || &TargetTickFunction == this) return;
    const FTickPrerequisite Prerequisite{TargetObject, &TargetTickFunction};
    if (std::find(Prerequisites.begin(), Prerequisites.end(), Prerequisite) == Prerequisites.end())
    {
        Prerequisites.push_back(Prerequisite);
    }
}

void FTickFunction::RemovePrerequisite(UObject* TargetObject, FTickFunction& TargetTickFunction)
{
    std::erase(Prerequisites, FTickPrerequisite{TargetObject, &TargetTickFunction});
}

void FActorTickFunction::ExecuteTick(float DeltaTime, ELevelTick TickType)
{
    if (IsValid(Target) && !Target->IsActorBeingDestroyed()) Target->TickActor(DeltaTime, TickType, *this);
}

std::string FActorTickFunction::DiagnosticMessage() const
{
    return Target ? Target->GetFullName() + "[TickActor]" : std::string("[TickActor]");
}

void FActorComponentTickFunction::ExecuteTick(float DeltaTime, ELevelTick TickType)
{
    if (IsValid(Target) && !Target->IsBeingDestroyed() && Target->IsRegistered()) Target->TickComponent(DeltaTime, TickType, this);
}

std::string FActorComponentTickFunction::DiagnosticMessage() const
{
    return Target ? Target->GetFullName() + "[TickComponent]" : std::string("[TickComponent]");
}

FTickTaskManager::~FTickTaskManager()
{
    // Functions may outlive the manager; with the pointer cleared, their destructors do not call
    // into it.
    for (FTickFunction* Function : Registered) Function->Manager = nullptr;
}

void FTickTaskManager::Add(FTickFunction* Function)
{
    Registered.push_back(Function);
}

void FTickTaskManager::Remove(FTickFunction* Function)
{
    std::erase(Registered, Function);
    // Slots are nulled, not erased, so the indices of a RunTickGroup loop in progress stay right
    // when a tick unregisters a function.
    for (std::vector<FTickFunction*>& Group : Frame) std::replace(Group.begin(), Group.end(), Function, static_cast<FTickFunction*>(nullptr));
}

bool FTickTaskManager::IsDue(const FTickFunction* Function) const
{
    if (Function->TickInterval <= 0.0f || Function->LastTickTime < 0.0) return true;
    // With NextTickTime 1.0, a world time of 0.9999999 already counts as due.
    return WorldTime + DueTolerance >= Function->NextTickTime;
}

void FTickTaskManager::StartFrame(double InWorldTime, float DeltaSeconds, ELevelTick TickType)
{
    WorldTime = InWorldTime;
    FrameDelta = DeltaSeconds;
    FrameTickType = TickType;
    bInFrame = true;
    for (std::vector<FTickFunction*>& Group : Frame) Group.clear();

    std::vector<FTickFunction*> Due;
    std::unordered_set<FTickFunction*> DueSet;
    for (FTickFunction* Function : Registered)
    {
        if (Function->bEnabled && IsDue(Function))
        {
            Due.push_back(Function);
            DueSet.insert(Function);
        }
    }
    // A prerequisite that is disabled, not due this frame or whose object is gone does not hold
    // its dependents back.
    auto DuePrerequisites = [&](const FTickFunction* Function) {
        std::vector<FTickFunction*> Result;
        for (const FTickPrerequisite& Prerequisite : Function->Prerequisites)
        {
            FTickFunction* Other = Prerequisite.Get();
            if (Other && DueSet.count(Other)) Result.push_back(Other);
        }
        return Result;
    };

    // A function ticks no earlier than its prerequisites' group.
    std::unordered_map<FTickFunction*, ETickingGroup> Groups;
    std::unordered_set<FTickFunction*> Visiting;
    // Recursive and remembered in Groups: a TG_PrePhysics function whose prerequisite is raised to
    // TG_PostPhysics goes there too. Visiting is empty again after each outer call, so Place can
    // reuse it.
    auto GroupOf = [&](auto& Self, FTickFunction* Function) -> ETickingGroup {
        if (auto Found = Groups.find(Function); Found != Groups.end()) return Found->second;
        ETickingGroup Group = PlayableGroup(Function->TickGroup);
        if (!Visiting.insert(Function).second) return Group; // a cycle: stop here
        for (FTickFunction* Other : DuePrerequisites(Function)) Group = std::max(Group, Self(Self, Other));
        Visiting.erase(Function);
        Groups[Function] = Group;
        return Group;
    };
    for (FTickFunction* Function : Due) GroupOf(GroupOf, Function);

    // Prerequisites first, otherwise registration order.
    std::unordered_set<FTickFunction*> Placed;
    auto Place = [&](auto& Self, FTickFunction* Function) -> void {
        if (Placed.count(Function) || !Visiting.insert(Function).second) return;
        for (FTickFunction* Other : DuePrerequisites(Function))
        {
            // Prerequisites in an earlier group have run by then, so ordering is needed just
            // within the same group.
            if (Groups[Other] == Groups[Function]) Self(Self, Other);
        }
        Visiting.erase(Function);
        Placed.insert(Function);
        Frame[Groups[Function]].push_back(Function);
    };
    for (FTickFunction* Function : Due) Place(Place, Function);
}

void FTickTaskManager::RunTickGroup(ETickingGroup Group)
{
    if (!bInFrame || Group >= TG_MAX) return;
    std::vector<FTickFunction*>& Functions = Frame[Group];
    for (size_t Index = 0; Index < Functions.size(); ++Index)
    {
        FTickFunction* Function = Functions[Index];
        if (!Function || !Function->bEnabled || Function->Manager != this) continue;
        float Delta = FrameDelta;
        if (Function->TickInterval > 0.0f)
        {
            if (Function->LastTickTime >= 0.0)
            {
                Delta = static_cast<float>(WorldTime - Function->LastTickTime);
                // The next time is counted from the scheduled time, not from this run, so lateness
                // does not add up. Interval 0.5, last run 1.0, due 1.5: a frame at 1.6 passes 0.6
                // and schedules 2.0. A frame at 2.3 would still get 2.0, already past, so the line
                // below the check sets 2.8 and the missed period is dropped.
                Function->NextTickTime += Function->TickInterval;
            }
            if (Function->LastTickTime < 0.0 || Function->NextTickTime <= WorldTime + DueTolerance)
            {
                Function->NextTickTime = WorldTime + Function->TickInterval;
            }
        }
        // Times are written before the call: a tick that disables and re-enables itself keeps its
        // reset times, and one that destroys its function leaves nothing to touch afterwards.
        Function->LastTickTime = WorldTime;
        Function->ExecuteTick(Delta, FrameTickType);
    }
}

void FTickTaskManager::EndFrame()
{
    for (std::vector<FTickFunction*>& Group : Frame) Group.clear();
    bInFrame = false;
}
