#pragma once
// Shape components: primitives that are one simple shape, for collision
// (they are not drawn). Each keeps a body setup of its own with that shape;
// resizing it rebuilds the setup and remakes the body. Sizes are unscaled;
// the Scaled getters apply the world scale as the collision does: a box by
// axis, a sphere by its smallest axis, a capsule's radius by the smaller of X
// and Y and its half height by Z. Negative or non-finite sizes become 0.
//
// UBoxComponent (BoxExtent: half size), USphereComponent (SphereRadius) and
// UCapsuleComponent (CapsuleRadius, CapsuleHalfHeight: standing along Z, its
// half height including the rounded ends and never below the radius).

#include "Engine/PrimitiveComponent.h"

class UShapeComponent : public UPrimitiveComponent
{
    DECLARE_CLASS(UShapeComponent, UPrimitiveComponent)

public:
    static void BindMembers(TClassBuilder<UShapeComponent>& B);

    UBodySetup* GetBodySetup() override;

protected:
    // The shape in the component's own space.
    virtual void DescribeShape(FKAggregateGeom& OutGeom) const = 0;
    // After a size change: new setup, body and bounds.
    void ShapeChanged();

private:
    UBodySetup* ShapeBodySetup = nullptr;
};

class UBoxComponent : public UShapeComponent
{
    DECLARE_CLASS(UBoxComponent, UShapeComponent)

public:
    static void BindMembers(TClassBuilder<UBoxComponent>& B);

    void SetBoxExtent(const FVector& InBoxExtent, bool bUpdateOverlaps = true);
    FVector GetUnscaledBoxExtent() const { return BoxExtent; }
    FVector GetScaledBoxExtent() const;
    FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;

protected:
    void DescribeShape(FKAggregateGeom& OutGeom) const override;

private:
    FVector BoxExtent{32.0, 32.0, 32.0};
};

class USphereComponent : public UShapeComponent
{
    DECLARE_CLASS(USphereComponent, UShapeComponent)

public:
    static void BindMembers(TClassBuilder<USphereComponent>& B);

    void SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps = true);
    float GetUnscaledSphereRadius() const { return SphereRadius; }
    float GetScaledSphereRadius() const;
    FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;

protected:
    void DescribeShape(FKAggregateGeom& OutGeom) const override;

private:
    float SphereRadius = 32.0f;
};

class UCapsuleComponent : public UShapeComponent
{
    DECLARE_CLASS(UCapsuleComponent, UShapeComponent)

public:
    static void BindMembers(TClassBuilder<UCapsuleComponent>& B);

    void SetCapsuleSize(float InRadius, float InHalfHeight, bool bUpdateOverlaps = true);
    void SetCapsuleRadius(float Radius, bool bUpdateOverlaps = true) { SetCapsuleSize(Radius, CapsuleHalfHeight, bUpdateOverlaps); }
    void SetCapsuleHalfHeight(float HalfHeight, bool bUpdateOverlaps = true) { SetCapsuleSize(CapsuleRadius, HalfHeight, bUpdateOverlaps); }
    // The size before registration (constructors).
    void InitCapsuleSize(float InRadius, float InHalfHeight);
    float GetUnscaledCapsuleRadius() const { return CapsuleRadius; }
    float GetUnscaledCapsuleHalfHeight() const { return CapsuleHalfHeight; }
    float GetScaledCapsuleRadius() const;
    float GetScaledCapsuleHalfHeight() const;
    FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;

protected:
    void DescribeShape(FKAggregateGeom& OutGeom) const override;

private:
    float CapsuleRadius = 22.0f;
    float CapsuleHalfHeight = 44.0f;
};
