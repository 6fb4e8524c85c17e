/*
 * Keeps a tree of attached components in which each one stores a relative transform and caches the
 * world transform derived from it. The relative and world setters convert their input to relative
 * values and end in SetRelativeTransformChecked, which validates, stores and then refreshes the
 * subtree through UpdateComponentToWorld. Attaching and detaching relink the tree, write the
 * relative values directly and call the same refresh. AttachParent and the parent's AttachChildren
 * describe one link from both ends, so they have to change together.
 */
#include "Engine/SceneComponent.h"

#include "Engine/Actor.h"
#include "Engine/World.h"

#include <algorithm>

DEFINE_LOG_CATEGORY_STATIC(LogSceneComponent, Log, All);

IMPLEMENT_CLASS(USceneComponent, "/Script/Engine", CLASS_None)

void USceneComponent::BindMembers(TClassBuilder<USceneComponent>& B)
{
    B.Property<&USceneComponent::RelativeLocation>("RelativeLocation", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&USceneComponent::RelativeRotation>("RelativeRotation", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&USceneComponent::RelativeScale3D>("RelativeScale3D", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&USceneComponent::bVisible>("bVisible", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&USceneComponent::bHiddenInGame>("bHiddenInGame", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&USceneComponent::AttachParent>("AttachParent", CPF_Transient);
    B.Property<&USceneComponent::AttachChildren>("AttachChildren", CPF_Transient);
}

// During construction the virtual CalcBounds call resolves to this class's version, so even a
// shape or mesh starts with point bounds. Its own override is first used by a later update, at the
// latest in OnRegister.
USceneComponent::USceneComponent()
{
    UpdateBounds();
}

FTransform USceneComponent::ParentToWorld() const
{
    return AttachParent ? AttachParent->ComponentToWorld : FTransform::Identity;
}

// The inverse of the product in UpdateComponentToWorld: it yields the relative transform that,
// combined with the parent's world transform, gives World again.
FTransform USceneComponent::WorldToRelative(const FTransform& World) const
{
    return AttachParent ? World.GetRelativeTransform(AttachParent->ComponentToWorld) : World;
}

// The order matters: children read this component's ComponentToWorld, so it must be current before
// the recursion, and OnUpdateTransform runs after the bounds so that overrides see both new
// values. The loop walks AttachChildren itself, so an override must not attach or detach children
// of a component that is being updated.
void USceneComponent::UpdateComponentToWorld(ETeleportType Teleport)
{
    ComponentToWorld = GetRelativeTransform() * ParentToWorld();
    UpdateBounds();
    OnUpdateTransform(Teleport);
    for (USceneComponent* Child : AttachChildren)
    {
        if (Child) Child->UpdateComponentToWorld(Teleport);
    }
}

bool USceneComponent::IsMoveAllowed() const
{
    // A move is refused only when all of these hold: the component is Static and registered, its
    // world is a game world with initialised actors, and its owner, if it has one, is initialised.
    // Constructors and level setup can therefore still place Static components.
    if (Mobility != EComponentMobility::Static || !IsRegistered()) return true;
    const UWorld* World = GetWorld();
    if (!World || !World->IsGameWorld() || !World->AreActorsInitialized()) return true;
    if (GetOwner() && !GetOwner()->IsActorInitialized()) return true;
    UE_LOG(LogSceneComponent, Warning, "Mobility of %s: has to be 'Movable' if you'd like to move it", GetPathName().c_str());
    return false;
}

// Both checks come before the first write, so a refused call leaves the old transform whole. The
// setters return nothing; a caller learns of a refusal only from the log or by reading the
// transform back.
void USceneComponent::SetRelativeTransformChecked(const FVector& Location, const FRotator& Rotation, const FVector& Scale, ETeleportType Teleport)
{
    if (Location.ContainsNaN() || Rotation.ContainsNaN() || Scale.ContainsNaN())
    {
        UE_LOG(LogSceneComponent, Warning, "%s: refused a transform that is not finite", GetPathName().c_str());
        return;
    }
    if (!IsMoveAllowed()) return;
    RelativeLocation = Location;
    RelativeRotation = Rotation;
    RelativeScale3D = Scale;
    UpdateComponentToWorld(Teleport);
}

void USceneComponent::SetRelativeLocation(const FVector& NewLocation, bool, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    // The result is cleared before the move is checked, so a refused move does not leave an old
    // hit in it.
    if (OutSweepHitResult) OutSweepHitResult->Reset();
    SetRelativeTransformChecked(NewLocation, RelativeRotation, RelativeScale3D, Teleport);
}

void USceneComponent::SetRelativeRotation(const FRotator& NewRotation, bool, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    if (OutSweepHitResult) OutSweepHitResult->Reset();
    SetRelativeTransformChecked(RelativeLocation, NewRotation, RelativeScale3D, Teleport);
}

void USceneComponent::SetRelativeRotation(const FQuat& NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    SetRelativeRotation(NewRotation.Rotator(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation, bool, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    if (OutSweepHitResult) OutSweepHitResult->Reset();
    SetRelativeTransformChecked(NewLocation, NewRotation, RelativeScale3D, Teleport);
}

void USceneComponent::SetRelativeScale3D(const FVector& NewScale3D)
{
    SetRelativeTransformChecked(RelativeLocation, RelativeRotation, NewScale3D, ETeleportType::None);
}

void USceneComponent::SetRelativeTransform(const FTransform& NewTransform, bool, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    if (OutSweepHitResult) OutSweepHitResult->Reset();
    SetRelativeTransformChecked(NewTransform.GetLocation(), NewTransform.Rotator(), NewTransform.GetScale3D(), Teleport);
}

void USceneComponent::AddRelativeLocation(const FVector& DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    SetRelativeLocation(RelativeLocation + DeltaLocation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddRelativeRotation(const FRotator& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    // The delta stands on the left, so it turns about the parent's axes. AddLocalRotation puts it
    // on the right, which turns about the component's own axes.
    SetRelativeRotation(DeltaRotation.Quaternion() * RelativeRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldLocation(const FVector& NewLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    // The inverse undoes the parent's translation, rotation and scale. With an unrotated parent at
    // (100,0,0) and scale 2, the world target (300,0,0) becomes the relative location (100,0,0).
    const FVector Relative = AttachParent ? AttachParent->ComponentToWorld.InverseTransformPosition(NewLocation) : NewLocation;
    SetRelativeLocation(Relative, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldRotation(const FQuat& NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    const FQuat Relative = AttachParent ? AttachParent->ComponentToWorld.GetRotation().Inverse() * NewRotation : NewRotation;
    SetRelativeRotation(Relative, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldRotation(const FRotator& NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    // Without a parent the rotator is stored as given. A trip through a quaternion may return
    // other angles for the same rotation, such as yaw -90 for 270.
    if (!AttachParent) SetRelativeRotation(NewRotation, bSweep, OutSweepHitResult, Teleport);
    else SetWorldRotation(NewRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

// Location and rotation are applied in one call, so the subtree is refreshed once and no
// half-moved state reaches OnUpdateTransform.
void USceneComponent::SetWorldLocationAndRotation(const FVector& NewLocation, const FQuat& NewRotation, bool, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    if (OutSweepHitResult) OutSweepHitResult->Reset();
    const FTransform Parent = ParentToWorld();
    const FVector Location = AttachParent ? Parent.InverseTransformPosition(NewLocation) : NewLocation;
    const FQuat Rotation = AttachParent ? Parent.GetRotation().Inverse() * NewRotation : NewRotation;
    SetRelativeTransformChecked(Location, Rotation.Rotator(), RelativeScale3D, Teleport);
}

void USceneComponent::SetWorldLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    if (!AttachParent)
    {
        if (OutSweepHitResult) OutSweepHitResult->Reset();
        SetRelativeTransformChecked(NewLocation, NewRotation, RelativeScale3D, Teleport);
        return;
    }
    SetWorldLocationAndRotation(NewLocation, NewRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldScale3D(const FVector& NewScale)
{
    // Dividing by the parent's scale gives the relative one: a wanted 6 under a parent scale of 2
    // stores 3. The safe reciprocal avoids a division by zero on a flat axis.
    const FVector Relative = AttachParent ? NewScale * FTransform::GetSafeScaleReciprocal(AttachParent->GetComponentScale()) : NewScale;
    SetRelativeScale3D(Relative);
}

void USceneComponent::SetWorldTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    SetRelativeTransform(WorldToRelative(NewTransform), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddWorldOffset(const FVector& DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    SetWorldLocation(GetComponentLocation() + DeltaLocation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddWorldRotation(const FQuat& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    // The delta is applied after the current world rotation, so it turns about the world axes.
    SetWorldRotation(DeltaRotation * GetComponentQuat(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddWorldRotation(const FRotator& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    AddWorldRotation(DeltaRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddLocalOffset(const FVector& DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    // The offset is turned into the parent's space but not scaled by this component. At a relative
    // yaw of 90, a local (10,0,0) adds (0,10,0) to the relative location.
    SetRelativeLocation(RelativeLocation + RelativeRotation.RotateVector(DeltaLocation), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddLocalRotation(const FRotator& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    SetRelativeRotation(RelativeRotation.Quaternion() * DeltaRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetupAttachment(USceneComponent* InParent, FName InSocketName)
{
    // Refusals are silent here, unlike in AttachToComponent. A registered component has to use
    // AttachToComponent instead.
    if (IsRegistered() || !InParent || InParent == this || InParent->IsAttachedTo(this)) return;
    if (AttachParent) std::erase(AttachParent->AttachChildren, this);
    AttachParent = InParent;
    AttachSocketName = InSocketName;
    InParent->AttachChildren.push_back(this);
    UpdateComponentToWorld();
}

bool USceneComponent::AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& Rules, FName InSocketName)
{
    // A cycle would make the parent walk in IsAttachedTo and the recursion in
    // UpdateComponentToWorld endless, so the new parent may not be this component or one of its
    // descendants.
    if (!Parent || Parent == this || Parent->IsAttachedTo(this))
    {
        UE_LOG(LogSceneComponent, Warning, "%s cannot attach to %s: it would attach to itself", GetPathName().c_str(),
               Parent ? Parent->GetPathName().c_str() : "nothing");
        return false;
    }
    // Attaching again to the same parent and socket succeeds without applying the rules, so
    // SnapToTarget does not snap a second time.
    if (Parent == AttachParent && InSocketName == AttachSocketName) return true;

    const FTransform World = ComponentToWorld;
    if (AttachParent) std::erase(AttachParent->AttachChildren, this);
    AttachParent = Parent;
    AttachSocketName = InSocketName;
    Parent->AttachChildren.push_back(this);

    // Each part follows its own rule. For a component at relative and world location (150,0,0) and
    // a plain parent at (100,0,0), KeepWorld stores (50,0,0), SnapToTarget stores zero, and
    // KeepRelative leaves (150,0,0), which puts it at (250,0,0) in the world.
    const FTransform& ParentWorld = Parent->ComponentToWorld;
    switch (Rules.LocationRule)
    {
    case EAttachmentRule::KeepRelative: break;
    case EAttachmentRule::KeepWorld: RelativeLocation = ParentWorld.InverseTransformPosition(World.GetLocation()); break;
    case EAttachmentRule::SnapToTarget: RelativeLocation = FVector::ZeroVector; break;
    }
    switch (Rules.RotationRule)
    {
    case EAttachmentRule::KeepRelative: break;
    case EAttachmentRule::KeepWorld: RelativeRotation = (ParentWorld.GetRotation().Inverse() * World.GetRotation()).Rotator(); break;
    case EAttachmentRule::SnapToTarget: RelativeRotation = FRotator::ZeroRotator; break;
    }
    switch (Rules.ScaleRule)
    {
    case EAttachmentRule::KeepRelative: break;
    case EAttachmentRule::KeepWorld: RelativeScale3D = World.GetScale3D() * FTransform::GetSafeScaleReciprocal(ParentWorld.GetScale3D()); break;
    case EAttachmentRule::SnapToTarget: RelativeScale3D = FVector::OneVector; break;
    }
    UpdateComponentToWorld();
    return true;
}

void USceneComponent::DetachFromComponent(const FDetachmentTransformRules& Rules)
{
    if (!AttachParent) return;
    const FTransform World = ComponentToWorld;
    std::erase(AttachParent->AttachChildren, this);
    AttachParent = nullptr;
    AttachSocketName = NAME_None;
    // With no parent left, relative values are world values, so KeepWorld simply copies them. A
    // part without KeepWorld keeps its old number, now read in world space: a relative 50 under a
    // parent at 100 moves from 150 to 50.
    if (Rules.LocationRule == EDetachmentRule::KeepWorld) RelativeLocation = World.GetLocation();
    if (Rules.RotationRule == EDetachmentRule::KeepWorld) RelativeRotation = World.Rotator();
    if (Rules.ScaleRule == EDetachmentRule::KeepWorld) RelativeScale3D = World.GetScale3D();
    UpdateComponentToWorld();
}

// Appends to Children without clearing it. Descendants come depth first, each component ahead of
// its own children.
void USceneComponent::GetChildrenComponents(bool bIncludeAllDescendants, std::vector<USceneComponent*>& Children) const
{
    for (USceneComponent* Child : AttachChildren)
    {
        if (!Child) continue;
        Children.push_back(Child);
        if (bIncludeAllDescendants) Child->GetChildrenComponents(true, Children);
    }
}

// Looks at ancestors only, so a component is not attached to itself and null gives false. The
// attach methods therefore test for this separately.
bool USceneComponent::IsAttachedTo(const USceneComponent* Component) const
{
    for (const USceneComponent* Parent = AttachParent; Parent; Parent = Parent->AttachParent)
    {
        if (Parent == Component) return true;
    }
    return false;
}

AActor* USceneComponent::GetAttachmentRootActor() const
{
    // Climbs to the top of the whole chain, which can pass through several actors, and returns the
    // owner of that last component.
    const USceneComponent* Top = this;
    while (Top->AttachParent) Top = Top->AttachParent;
    return Top->GetOwner();
}

// The hook runs only when the flag really changes, and after it is set. Propagation goes on even
// when this component already had the value, so that children which differ are brought into line.
void USceneComponent::SetVisibility(bool bNewVisibility, bool bPropagateToChildren)
{
    if (bVisible != bNewVisibility)
    {
        bVisible = bNewVisibility;
        OnVisibilityChanged();
    }
    if (!bPropagateToChildren) return;
    for (USceneComponent* Child : AttachChildren)
    {
        if (Child) Child->SetVisibility(bNewVisibility, true);
    }
}

void USceneComponent::SetHiddenInGame(bool bNewHidden, bool bPropagateToChildren)
{
    if (bHiddenInGame != bNewHidden)
    {
        bHiddenInGame = bNewHidden;
        OnHiddenInGameChanged();
    }
    if (!bPropagateToChildren) return;
    for (USceneComponent* Child : AttachChildren)
    {
        if (Child) Child->SetHiddenInGame(bNewHidden, true);
    }
}

FBoxSphereBounds USceneComponent::CalcBounds(const FTransform& LocalToWorld) const
{
    return FBoxSphereBounds(LocalToWorld.GetLocation(), FVector::ZeroVector, 0.0);
}

void USceneComponent::OnRegister()
{
    Super::OnRegister();
    // The relative values can be written without the setters, for instance as bound properties, so
    // the world transform and bounds are recomputed here for the whole subtree.
    UpdateComponentToWorld();
}

void USceneComponent::OnComponentDestroyed(bool bDestroyingHierarchy)
{
    // Children stay where they are in the world.
    const std::vector<USceneComponent*> Children = AttachChildren;
    // Iterates over a copy, since each DetachFromComponent erases the child from AttachChildren
    // and would invalidate a loop over the member. After this no child still points to the
    // destroyed component.
    for (USceneComponent* Child : Children)
    {
        if (Child) Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
    }
    DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
    Super::OnComponentDestroyed(bDestroyingHierarchy);
}
