#pragma once
// USceneComponent: a component with a place in the world, in a hierarchy of
// attachment.
//
// A component's relative transform is taken in its attach parent's space;
// its world transform (GetComponentTransform) is relative * parent's world,
// kept up to date for the whole subtree whenever a transform or an
// attachment changes (OnUpdateTransform runs for each moved component).
// Attaching applies the rules per part: keep relative, keep world, or snap
// to the parent. A component cannot attach to itself or below itself.
// Once its actor is initialised in a game world, a registered Static
// component refuses to move (logged), as the engine does.
// Visibility: SetVisibility and SetHiddenInGame set the flag of this
// component and, with propagation, of every descendant; IsVisible is visible
// and not hidden in game. Bounds come from CalcBounds (a point here; shapes
// and meshes override it) and follow the transform.

#include "Engine/ActorComponent.h"
#include "Engine/HitResult.h"
#include "Math/Box.h"
#include "Math/Transform.h"
#include "Object/MathStructs.h"

class USceneComponent : public UActorComponent
{
    DECLARE_CLASS(USceneComponent, UActorComponent)

public:
    USceneComponent();
    static void BindMembers(TClassBuilder<USceneComponent>& B);

    EComponentMobility::Type Mobility = EComponentMobility::Movable;
    FBoxSphereBounds Bounds;

    // Relative transform
    FVector GetRelativeLocation() const { return RelativeLocation; }
    FRotator GetRelativeRotation() const { return RelativeRotation; }
    FVector GetRelativeScale3D() const { return RelativeScale3D; }
    FTransform GetRelativeTransform() const { return FTransform(RelativeRotation, RelativeLocation, RelativeScale3D); }
    void SetRelativeLocation(const FVector& NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void SetRelativeRotation(const FRotator& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void SetRelativeRotation(const FQuat& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void SetRelativeLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void SetRelativeScale3D(const FVector& NewScale3D);
    void SetRelativeTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void AddRelativeLocation(const FVector& DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void AddRelativeRotation(const FRotator& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);

    // World transform
    const FTransform& GetComponentTransform() const { return ComponentToWorld; }
    FVector GetComponentLocation() const { return ComponentToWorld.GetLocation(); }
    FRotator GetComponentRotation() const { return ComponentToWorld.Rotator(); }
    FQuat GetComponentQuat() const { return ComponentToWorld.GetRotation(); }
    FVector GetComponentScale() const { return ComponentToWorld.GetScale3D(); }
    FVector GetForwardVector() const { return ComponentToWorld.GetUnitAxis(EAxis::X); }
    FVector GetRightVector() const { return ComponentToWorld.GetUnitAxis(EAxis::Y); }
    FVector GetUpVector() const { return ComponentToWorld.GetUnitAxis(EAxis::Z); }
    void SetWorldLocation(const FVector& NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void SetWorldRotation(const FRotator& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void SetWorldRotation(const FQuat& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void SetWorldLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void SetWorldLocationAndRotation(const FVector& NewLocation, const FQuat& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void SetWorldScale3D(const FVector& NewScale);
    void SetWorldTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void AddWorldOffset(const FVector& DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void AddWorldRotation(const FRotator& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void AddWorldRotation(const FQuat& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    // Offsets and rotations in this component's own space.
    void AddLocalOffset(const FVector& DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void AddLocalRotation(const FRotator& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);

    // Attachment
    // Before registration (constructors): sets the parent with no transform change.
    void SetupAttachment(USceneComponent* InParent, FName InSocketName = NAME_None);
    bool AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName InSocketName = NAME_None);
    void DetachFromComponent(const FDetachmentTransformRules& DetachmentRules);
    USceneComponent* GetAttachParent() const { return AttachParent; }
    FName GetAttachSocketName() const { return AttachSocketName; }
    const std::vector<USceneComponent*>& GetAttachChildren() const { return AttachChildren; }
    void GetChildrenComponents(bool bIncludeAllDescendants, std::vector<USceneComponent*>& Children) const;
    bool IsAttachedTo(const USceneComponent* Component) const;
    // The actor of the attach parent (this component's own owner when not attached).
    AActor* GetAttachmentRootActor() const;

    // Mobility and visibility
    void SetMobility(EComponentMobility::Type NewMobility) { Mobility = NewMobility; }
    bool IsMovable() const { return Mobility == EComponentMobility::Movable; }
    void SetVisibility(bool bNewVisibility, bool bPropagateToChildren = false);
    void ToggleVisibility(bool bPropagateToChildren = false) { SetVisibility(!bVisible, bPropagateToChildren); }
    bool GetVisibleFlag() const { return bVisible; }
    void SetHiddenInGame(bool bNewHidden, bool bPropagateToChildren = false);
    bool bHiddenInGame = false;
    virtual bool IsVisible() const { return bVisible && !bHiddenInGame; }

    // Bounds of this component alone, for a given transform.
    virtual FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const;
    void UpdateBounds() { Bounds = CalcBounds(ComponentToWorld); }

    // False, with a warning, when this Static component may not move now.
    bool IsMoveAllowed() const;

    // Recomputes the world transform of this component and its subtree.
    void UpdateComponentToWorld(ETeleportType Teleport = ETeleportType::None);

protected:
    void OnRegister() override;
    void OnComponentDestroyed(bool bDestroyingHierarchy) override;
    virtual void OnUpdateTransform(ETeleportType /*Teleport*/) {}
    virtual void OnVisibilityChanged() {}
    virtual void OnHiddenInGameChanged() {}

    FVector RelativeLocation;
    FRotator RelativeRotation;
    FVector RelativeScale3D = FVector::OneVector;
    bool bVisible = true;

private:
    void SetRelativeTransformChecked(const FVector& Location, const FRotator& Rotation, const FVector& Scale, ETeleportType Teleport);
    // The relative transform that puts this component at World under its parent.
    FTransform WorldToRelative(const FTransform& World) const;
    FTransform ParentToWorld() const;

    USceneComponent* AttachParent = nullptr;
    FName AttachSocketName;
    std::vector<USceneComponent*> AttachChildren;
    FTransform ComponentToWorld;
};
