#pragma once
// Collision channels, responses and switches with the engine's names and
// values. A body has one object type (a channel) and a response to every
// channel; a query on a channel meets a body with the lesser of the body's
// response to the query channel and the query's response to the body's
// object type (Ignore < Overlap < Block).

#include <array>
#include <cstdint>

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

// Whether queries or physics see a primitive at all.
inline bool CollisionEnabledHasQuery(ECollisionEnabled::Type Enabled)
{
    return Enabled == ECollisionEnabled::QueryOnly || Enabled == ECollisionEnabled::QueryAndPhysics ||
           Enabled == ECollisionEnabled::QueryAndProbe;
}

inline bool CollisionEnabledHasPhysics(ECollisionEnabled::Type Enabled)
{
    return Enabled == ECollisionEnabled::PhysicsOnly || Enabled == ECollisionEnabled::QueryAndPhysics;
}

// Which geometry answers simple queries (sweeps, overlaps, simple traces)
// and which answers complex traces.
enum ECollisionTraceFlag : uint8_t
{
    CTF_UseDefault = 0,          // simple shapes for simple queries, the triangles for complex ones
    CTF_UseSimpleAndComplex = 1, // the same as the default
    CTF_UseSimpleAsComplex = 2,  // simple shapes for everything
    CTF_UseComplexAsSimple = 3,  // the triangles for everything
};

// One response per channel; a new container blocks everything.
struct FCollisionResponseContainer
{
    std::array<ECollisionResponse, ECC_MAX> EnumArray;

    explicit FCollisionResponseContainer(ECollisionResponse DefaultResponse = ECR_Block) { SetAllChannels(DefaultResponse); }

    void SetAllChannels(ECollisionResponse Response) { EnumArray.fill(Response); }
    // Channels out of range are ignored (and answer Ignore).
    void SetResponse(ECollisionChannel Channel, ECollisionResponse Response)
    {
        if (Channel < ECC_MAX) EnumArray[Channel] = Response;
    }
    ECollisionResponse GetResponse(ECollisionChannel Channel) const
    {
        return Channel < ECC_MAX ? EnumArray[Channel] : ECR_Ignore;
    }

    bool operator==(const FCollisionResponseContainer&) const = default;
};

#define ECC_TO_BITFIELD(Channel) (1 << (Channel))
