#pragma once
// Collision channels, responses and switches with the engine's names and
// values. A body has one object type (a channel) and a response to every
// channel; a query on a channel meets a body with the lesser of the body's
// response to the query channel and the query's response to the body's
// object type (Ignore < Overlap < Block).
//
// Channels 8 to 31 are free for project channels (cast the number).

#include <array>
#include <cstdint>

enum ECollisionChannel : uint8_t
{
    ECC_WorldStatic = 0,
    ECC_WorldDynamic = 1,
    ECC_Pawn = 2,
    ECC_Visibility = 3,
    ECC_Camera = 4,
    ECC_PhysicsBody = 5,
    ECC_Vehicle = 6,
    ECC_Destructible = 7,
    ECC_MAX = 32,
};

enum ECollisionResponse : uint8_t
{
    ECR_Ignore = 0,
    ECR_Overlap = 1,
    ECR_Block = 2,
};

namespace ECollisionEnabled
{
    enum Type : uint8_t
    {
        NoCollision = 0,
        QueryOnly = 1,
        PhysicsOnly = 2,
        QueryAndPhysics = 3,
    };
}

inline bool CollisionEnabledHasQuery(ECollisionEnabled::Type Enabled)
{
    return Enabled == ECollisionEnabled::QueryOnly || Enabled == ECollisionEnabled::QueryAndPhysics;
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

    FCollisionResponseContainer() { SetAllChannels(ECR_Block); }
    explicit FCollisionResponseContainer(ECollisionResponse Response) { SetAllChannels(Response); }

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
