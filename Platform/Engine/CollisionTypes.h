#pragma once
// Collision profiles: named sets of collision settings (enabled state,
// object type, responses) that a primitive takes in one call. The channels,
// responses and switches themselves come from the collision area.

#include "Collision/CollisionTypes.h"
#include "Core/Name.h"
#include "Object/Reflection.h"

// Reflected, for settings read and written by name ("CTF_UseComplexAsSimple").
DECLARE_ENUM(ECollisionTraceFlag)

// The engine's built-in collision profiles, by name ("BlockAll", "NoCollision", ...).
struct FCollisionProfile
{
    FName Name;
    ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
    ECollisionChannel ObjectType = ECC_WorldStatic;
    FCollisionResponseContainer Responses;

    // Null for an unknown name.
    static const FCollisionProfile* Find(FName ProfileName);
    static const FName CustomCollisionProfileName;
};
