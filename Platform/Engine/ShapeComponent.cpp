/*
 * Turns a box, sphere or capsule size into world bounds and a body setup for collision. Setters
 * clean the size first, then call ShapeChanged, which refills an existing setup through the
 * subclass's DescribeShape, updates the bounds and remakes the body if registered. The setup
 * itself is made lazily by GetBodySetup, so a size set before that is simply picked up on the
 * first request.
 */
#include "Engine/ShapeComponent.h"

#include "Math/Saturate.h"
#include "Object/ObjectGlobals.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_CLASS(UShapeComponent, "/Script/Engine", CLASS_Abstract)
IMPLEMENT_CLASS(UBoxComponent, "/Script/Engine", CLASS_None)
IMPLEMENT_CLASS(USphereComponent, "/Script/Engine", CLASS_None)
IMPLEMENT_CLASS(UCapsuleComponent, "/Script/Engine", CLASS_None)

namespace
{
    // NaN fails isfinite and lands on 0 with the infinities and negatives, so stored sizes are
    // finite and never below 0.
    float Size(double Value) { return std::isfinite(Value) && Value > 0.0 ? Saturate::ToFloat(Value) : 0.0f; }

    FBoxSphereBounds BoxBounds(const FVector& HalfSize, const FTransform& LocalToWorld)
    {
        return FBoxSphereBounds(FBox(-HalfSize, HalfSize).TransformBy(LocalToWorld));
    }
}

void UShapeComponent::BindMembers(TClassBuilder<UShapeComponent>& B)
{
    B.Property<&UShapeComponent::ShapeBodySetup>("ShapeBodySetup", CPF_Transient);
}

UBodySetup* UShapeComponent::GetBodySetup()
{
    if (!ShapeBodySetup)
    {
        // DescribeShape is virtual, so this one path serves all the shapes; the setup is filled
        // only here and in ShapeChanged.
        ShapeBodySetup = NewObject<UBodySetup>(this, UBodySetup::StaticClass(), "BodySetup", RF_Transient);
        if (!ShapeBodySetup) return nullptr;
        ShapeBodySetup->bNeverNeedsCookedCollisionData = true;
        DescribeShape(ShapeBodySetup->AggGeom);
    }
    return ShapeBodySetup;
}

void UShapeComponent::ShapeChanged()
{
    if (ShapeBodySetup)
    {
        // DescribeShape appends its element, so without this clearing the old shape would stay
        // beside the new one.
        ShapeBodySetup->AggGeom.EmptyElements();
        DescribeShape(ShapeBodySetup->AggGeom);
        ShapeBodySetup->InvalidatePhysicsData();
    }
    // Bounds and body follow the refilled setup; a body remade earlier would be built from the old
    // shape.
    UpdateBounds();
    if (IsRegistered()) RecreatePhysicsState();
}

void UBoxComponent::BindMembers(TClassBuilder<UBoxComponent>& B)
{
    B.Property<&UBoxComponent::BoxExtent>("BoxExtent", CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
}

void UBoxComponent::SetBoxExtent(const FVector& InBoxExtent, bool)
{
    BoxExtent = FVector(Size(InBoxExtent.X), Size(InBoxExtent.Y), Size(InBoxExtent.Z));
    ShapeChanged();
}

FVector UBoxComponent::GetScaledBoxExtent() const
{
    // The absolute scale keeps a mirrored box positive: extent 32 under scale -2 gives 64.
    return BoxExtent * GetComponentTransform().GetScale3D().GetAbs();
}

FBoxSphereBounds UBoxComponent::CalcBounds(const FTransform& LocalToWorld) const
{
    return BoxBounds(BoxExtent, LocalToWorld);
}

void UBoxComponent::DescribeShape(FKAggregateGeom& OutGeom) const
{
    FKBoxElem Box;
    // The element takes full lengths while BoxExtent holds halves: 32 becomes 64.
    Box.X = 2.0 * BoxExtent.X;
    Box.Y = 2.0 * BoxExtent.Y;
    Box.Z = 2.0 * BoxExtent.Z;
    OutGeom.BoxElems.push_back(Box);
}

void USphereComponent::BindMembers(TClassBuilder<USphereComponent>& B)
{
    B.Property<&USphereComponent::SphereRadius>("SphereRadius", CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
}

void USphereComponent::SetSphereRadius(float InSphereRadius, bool)
{
    SphereRadius = Size(InSphereRadius);
    ShapeChanged();
}

float USphereComponent::GetScaledSphereRadius() const
{
    return Saturate::ToFloat(SphereRadius * GetComponentTransform().GetScale3D().GetAbsMin());
}

FBoxSphereBounds USphereComponent::CalcBounds(const FTransform& LocalToWorld) const
{
    // The smallest absolute axis scale keeps the sphere round: radius 32 under scale (1, 2, 3)
    // stays 32, matching GetScaledSphereRadius.
    const double Radius = SphereRadius * LocalToWorld.GetScale3D().GetAbsMin();
    return FBoxSphereBounds(LocalToWorld.GetLocation(), FVector(Radius), Radius);
}

void USphereComponent::DescribeShape(FKAggregateGeom& OutGeom) const
{
    OutGeom.SphereElems.push_back({FVector::ZeroVector, SphereRadius});
}

void UCapsuleComponent::BindMembers(TClassBuilder<UCapsuleComponent>& B)
{
    B.Property<&UCapsuleComponent::CapsuleRadius>("CapsuleRadius", CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
    B.Property<&UCapsuleComponent::CapsuleHalfHeight>("CapsuleHalfHeight", CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
}

void UCapsuleComponent::InitCapsuleSize(float InRadius, float InHalfHeight)
{
    CapsuleRadius = Size(InRadius);
    // Needs the radius cleaned on the line above. Radius 50 with half height 44 stores 50, and
    // that raised value remains if the radius later shrinks through SetCapsuleRadius. Nothing is
    // rebuilt here; SetCapsuleSize adds that.
    CapsuleHalfHeight = std::max(Size(InHalfHeight), CapsuleRadius);
}

void UCapsuleComponent::SetCapsuleSize(float InRadius, float InHalfHeight, bool)
{
    InitCapsuleSize(InRadius, InHalfHeight);
    ShapeChanged();
}

float UCapsuleComponent::GetScaledCapsuleRadius() const
{
    const FVector Scale = GetComponentTransform().GetScale3D().GetAbs();
    return Saturate::ToFloat(CapsuleRadius * std::min(Scale.X, Scale.Y));
}

float UCapsuleComponent::GetScaledCapsuleHalfHeight() const
{
    return Saturate::ToFloat(CapsuleHalfHeight * std::fabs(GetComponentTransform().GetScale3D().Z));
}

FBoxSphereBounds UCapsuleComponent::CalcBounds(const FTransform& LocalToWorld) const
{
    // Bounds come from the box that encloses the upright capsule, so they are looser than the
    // capsule near its rounded ends.
    return BoxBounds(FVector(CapsuleRadius, CapsuleRadius, CapsuleHalfHeight), LocalToWorld);
}

void UCapsuleComponent::DescribeShape(FKAggregateGeom& OutGeom) const
{
    FKSphylElem Capsule;
    Capsule.Radius = CapsuleRadius;
    // Length is only the straight part between the end caps: half height 44 and radius 22 give 44.
    // The clamp in InitCapsuleSize keeps it from going negative, and 0 leaves a sphere.
    Capsule.Length = 2.0 * (CapsuleHalfHeight - CapsuleRadius);
    OutGeom.SphylElems.push_back(Capsule);
}
