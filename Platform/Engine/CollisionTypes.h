#pragma once
// Collision settings as values: what a primitive collides with and how.
// The collision area runs the queries; here they are only stored.

#include "Core/Name.h"

#include <array>
#include <cstdint>

namespace ECollisionEnabled
{
    enum Type : uint8_t
    {
        NoCollision,
        QueryOnly,
        PhysicsOnly,
        QueryAndPhysics,
        ProbeOnly,
        QueryAndProbe,
    };
}

enum ECollisionChannel : uint8_t
{
    ECC_WorldStatic,
    ECC_WorldDynamic,
    ECC_Pawn,
    ECC_Visibility,
    ECC_Camera,
    ECC_PhysicsBody,
    ECC_Vehicle,
    ECC_Destructible,
    ECC_EngineTraceChannel1,
    ECC_EngineTraceChannel2,
    ECC_EngineTraceChannel3,
    ECC_EngineTraceChannel4,
    ECC_EngineTraceChannel5,
    ECC_EngineTraceChannel6,
    ECC_GameTraceChannel1,
    ECC_GameTraceChannel2,
    ECC_GameTraceChannel3,
    ECC_GameTraceChannel4,
    ECC_GameTraceChannel5,
    ECC_GameTraceChannel6,
    ECC_GameTraceChannel7,
    ECC_GameTraceChannel8,
    ECC_GameTraceChannel9,
    ECC_GameTraceChannel10,
    ECC_GameTraceChannel11,
    ECC_GameTraceChannel12,
    ECC_GameTraceChannel13,
    ECC_GameTraceChannel14,
    ECC_GameTraceChannel15,
    ECC_GameTraceChannel16,
    ECC_GameTraceChannel17,
    ECC_GameTraceChannel18,
    ECC_MAX,
};

enum ECollisionResponse : uint8_t
{
    ECR_Ignore,
    ECR_Overlap,
    ECR_Block,
    ECR_MAX,
};

// One response per channel.
struct FCollisionResponseContainer
{
    std::array<ECollisionResponse, ECC_MAX> EnumArray;

    explicit FCollisionResponseContainer(ECollisionResponse DefaultResponse = ECR_Block) { SetAllChannels(DefaultResponse); }
    void SetAllChannels(ECollisionResponse Response) { EnumArray.fill(Response); }
    void SetResponse(ECollisionChannel Channel, ECollisionResponse Response)
    {
        if (Channel < ECC_MAX) EnumArray[Channel] = Response;
    }
    ECollisionResponse GetResponse(ECollisionChannel Channel) const { return Channel < ECC_MAX ? EnumArray[Channel] : ECR_Ignore; }
    bool operator==(const FCollisionResponseContainer&) const = default;
};

// Whether queries or physics see a primitive at all.
inline bool CollisionEnabledHasQuery(ECollisionEnabled::Type Enabled)
{
    return Enabled == ECollisionEnabled::QueryOnly || Enabled == ECollisionEnabled::QueryAndPhysics || Enabled == ECollisionEnabled::QueryAndProbe;
}
inline bool CollisionEnabledHasPhysics(ECollisionEnabled::Type Enabled)
{
    return Enabled == ECollisionEnabled::PhysicsOnly || Enabled == ECollisionEnabled::QueryAndPhysics;
}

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
