#pragma once
// What a query leaves out and how it answers: FCollisionQueryParams (a tag
// for diagnostics, complex or simple geometry, ignored actors and
// components), FCollisionObjectQueryParams (the object types a query by
// object type finds) and FCollisionResponseParams (the query's response to
// each object type, for queries by channel).
//
// Actors and components are opaque here: the scene compares the pointers it
// was given with the bodies' owners and never follows them.

#include "Collision/CollisionTypes.h"
#include "Core/Name.h"

#include <algorithm>
#include <cstdint>
#include <vector>

class AActor;
class UPrimitiveComponent;

struct FCollisionQueryParams
{
    FName TraceTag;
    bool bTraceComplex = false;

    FCollisionQueryParams() = default;
    explicit FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex = false, const AActor* InIgnoreActor = nullptr)
        : TraceTag(InTraceTag), bTraceComplex(bInTraceComplex)
    {
        AddIgnoredActor(InIgnoreActor);
    }

    // Null pointers are not added.
    void AddIgnoredActor(const AActor* Actor)
    {
        if (Actor && !IsIgnored(Actor)) IgnoredActors.push_back(Actor);
    }
    void AddIgnoredComponent(const UPrimitiveComponent* Component)
    {
        if (Component && !IsIgnored(Component)) IgnoredComponents.push_back(Component);
    }
    void ClearIgnoredActors() { IgnoredActors.clear(); }
    void ClearIgnoredComponents() { IgnoredComponents.clear(); }
    const std::vector<const AActor*>& GetIgnoredActors() const { return IgnoredActors; }
    const std::vector<const UPrimitiveComponent*>& GetIgnoredComponents() const { return IgnoredComponents; }

    bool IsIgnored(const AActor* Actor) const
    {
        return std::find(IgnoredActors.begin(), IgnoredActors.end(), Actor) != IgnoredActors.end();
    }
    bool IsIgnored(const UPrimitiveComponent* Component) const
    {
        return std::find(IgnoredComponents.begin(), IgnoredComponents.end(), Component) != IgnoredComponents.end();
    }

    static const FCollisionQueryParams DefaultQueryParam;

private:
    std::vector<const AActor*> IgnoredActors;
    std::vector<const UPrimitiveComponent*> IgnoredComponents;
};

inline const FCollisionQueryParams FCollisionQueryParams::DefaultQueryParam{};

struct FCollisionObjectQueryParams
{
    // One bit per object type (ECC_TO_BITFIELD).
    int32_t ObjectTypesToQuery = 0;

    FCollisionObjectQueryParams() = default;
    explicit FCollisionObjectQueryParams(ECollisionChannel ObjectType) { AddObjectTypesToQuery(ObjectType); }
    explicit FCollisionObjectQueryParams(int32_t InObjectTypesToQuery) : ObjectTypesToQuery(InObjectTypesToQuery) {}

    void AddObjectTypesToQuery(ECollisionChannel ObjectType)
    {
        if (ObjectType < ECC_MAX) ObjectTypesToQuery |= static_cast<int32_t>(uint32_t{1} << ObjectType);
    }
    void RemoveObjectTypesToQuery(ECollisionChannel ObjectType)
    {
        if (ObjectType < ECC_MAX) ObjectTypesToQuery &= ~static_cast<int32_t>(uint32_t{1} << ObjectType);
    }
    bool Contains(ECollisionChannel ObjectType) const
    {
        return ObjectType < ECC_MAX && (static_cast<uint32_t>(ObjectTypesToQuery) >> ObjectType) & 1u;
    }
    bool IsValid() const { return ObjectTypesToQuery != 0; }
};

struct FCollisionResponseParams
{
    FCollisionResponseContainer CollisionResponse;

    explicit FCollisionResponseParams(ECollisionResponse DefaultResponse = ECR_Block) : CollisionResponse(DefaultResponse) {}
    explicit FCollisionResponseParams(const FCollisionResponseContainer& Container) : CollisionResponse(Container) {}

    static const FCollisionResponseParams DefaultResponseParam;
};

inline const FCollisionResponseParams FCollisionResponseParams::DefaultResponseParam{};
