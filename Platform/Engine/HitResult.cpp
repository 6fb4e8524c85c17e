#include "Engine/HitResult.h"

#include "Engine/Actor.h"
#include "Engine/PrimitiveComponent.h"

AActor* FHitResult::GetActor() const
{
    return HitActor.Get();
}

UPrimitiveComponent* FHitResult::GetComponent() const
{
    return Component.Get();
}
