#pragma once
// Small types shared by worlds, actors and components, with the engine's
// names: world types, end-play reasons, tick groups, teleport, mobility,
// attachment rules and spawn collision handling.

#include "Core/Name.h"

#include <cstdint>

namespace EWorldType
{
    enum Type : uint8_t
    {
        None,
        Game,
        Editor,
        PIE,
        EditorPreview,
        GamePreview,
        GameRPC,
        Inactive,
    };
}

namespace EEndPlayReason
{
    enum Type : uint8_t
    {
        Destroyed,
        LevelTransition,
        EndPlayInEditor,
        RemovedFromWorld,
        Quit,
    };
}

// The groups a frame ticks in, in this order. Timers and tickable objects run
// between TG_PostPhysics and TG_PostUpdateWork.
enum ETickingGroup : uint8_t
{
    TG_PrePhysics,
    TG_StartPhysics,
    TG_DuringPhysics,
    TG_EndPhysics,
    TG_PostPhysics,
    TG_PostUpdateWork,
    TG_LastDemotable,
    TG_NewlySpawned,
    TG_MAX,
};

enum ELevelTick : uint8_t
{
    LEVELTICK_TimeOnly,
    LEVELTICK_ViewportsOnly,
    LEVELTICK_All,
    LEVELTICK_PauseTick,
};

enum class ETeleportType : uint8_t
{
    None,
    TeleportPhysics,
    ResetPhysics,
};

namespace EComponentMobility
{
    enum Type : uint8_t
    {
        Static,
        Stationary,
        Movable,
    };
}

enum class EAttachmentRule : uint8_t
{
    // The relative transform stays; the world transform follows the parent.
    KeepRelative,
    // The world transform stays; the relative one is worked out.
    KeepWorld,
    // The relative transform becomes identity: the component sits on the parent.
    SnapToTarget,
};

struct FAttachmentTransformRules
{
    EAttachmentRule LocationRule = EAttachmentRule::KeepRelative;
    EAttachmentRule RotationRule = EAttachmentRule::KeepRelative;
    EAttachmentRule ScaleRule = EAttachmentRule::KeepRelative;
    bool bWeldSimulatedBodies = false;

    constexpr FAttachmentTransformRules(EAttachmentRule Rule, bool bInWeld)
        : LocationRule(Rule), RotationRule(Rule), ScaleRule(Rule), bWeldSimulatedBodies(bInWeld) {}
    constexpr FAttachmentTransformRules(EAttachmentRule Location, EAttachmentRule Rotation, EAttachmentRule Scale, bool bInWeld)
        : LocationRule(Location), RotationRule(Rotation), ScaleRule(Scale), bWeldSimulatedBodies(bInWeld) {}

    static const FAttachmentTransformRules KeepRelativeTransform;
    static const FAttachmentTransformRules KeepWorldTransform;
    static const FAttachmentTransformRules SnapToTargetNotIncludingScale;
    static const FAttachmentTransformRules SnapToTargetIncludingScale;
};

inline constexpr FAttachmentTransformRules FAttachmentTransformRules::KeepRelativeTransform{EAttachmentRule::KeepRelative, false};
inline constexpr FAttachmentTransformRules FAttachmentTransformRules::KeepWorldTransform{EAttachmentRule::KeepWorld, false};
inline constexpr FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetNotIncludingScale{
    EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld, false};
inline constexpr FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetIncludingScale{EAttachmentRule::SnapToTarget, false};

enum class EDetachmentRule : uint8_t
{
    // The old relative transform becomes the world transform.
    KeepRelative,
    // The world transform stays.
    KeepWorld,
};

struct FDetachmentTransformRules
{
    EDetachmentRule LocationRule = EDetachmentRule::KeepWorld;
    EDetachmentRule RotationRule = EDetachmentRule::KeepWorld;
    EDetachmentRule ScaleRule = EDetachmentRule::KeepWorld;
    bool bCallModify = true;

    constexpr FDetachmentTransformRules(EDetachmentRule Rule, bool bInCallModify)
        : LocationRule(Rule), RotationRule(Rule), ScaleRule(Rule), bCallModify(bInCallModify) {}

    static const FDetachmentTransformRules KeepRelativeTransform;
    static const FDetachmentTransformRules KeepWorldTransform;
};

inline constexpr FDetachmentTransformRules FDetachmentTransformRules::KeepRelativeTransform{EDetachmentRule::KeepRelative, true};
inline constexpr FDetachmentTransformRules FDetachmentTransformRules::KeepWorldTransform{EDetachmentRule::KeepWorld, true};

// What spawning does when the new actor would overlap something. Collision
// queries come with the collision area; until then every spawn goes ahead.
enum class ESpawnActorCollisionHandlingMethod : uint8_t
{
    Undefined,
    AlwaysSpawn,
    AdjustIfPossibleButAlwaysSpawn,
    AdjustIfPossibleButDontSpawnIfColliding,
    DontSpawnIfColliding,
};

// How a requested actor name is treated when it is taken.
enum class ESpawnActorNameMode : uint8_t
{
    // Fail (logged as an error) when the name is taken.
    Required_Fatal,
    Required_ErrorAndReturnNull,
    Required_ReturnNull,
    // A free variant of the name is used.
    Requested,
};
