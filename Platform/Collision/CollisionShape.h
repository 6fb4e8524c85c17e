#pragma once
// FCollisionShape: the shape a query moves or tests. A line has no volume; a
// sphere has a radius; a capsule stands along its rotation's Z axis with a
// half height that includes its rounded ends (never less than the radius).
// Sizes are clamped to be finite and not negative.

#include <algorithm>
#include <cmath>

namespace ECollisionShape
{
    enum Type : unsigned char
    {
        Line,
        Sphere,
        Capsule,
    };
}

struct FCollisionShape
{
    ECollisionShape::Type ShapeType = ECollisionShape::Line;

    static FCollisionShape MakeSphere(double Radius)
    {
        FCollisionShape Shape;
        Shape.SetSphere(Radius);
        return Shape;
    }
    static FCollisionShape MakeCapsule(double Radius, double HalfHeight)
    {
        FCollisionShape Shape;
        Shape.SetCapsule(Radius, HalfHeight);
        return Shape;
    }

    void SetSphere(double Radius)
    {
        ShapeType = ECollisionShape::Sphere;
        RadiusValue = Sanitize(Radius);
        HalfHeightValue = RadiusValue;
    }
    void SetCapsule(double Radius, double HalfHeight)
    {
        ShapeType = ECollisionShape::Capsule;
        RadiusValue = Sanitize(Radius);
        HalfHeightValue = std::max(Sanitize(HalfHeight), RadiusValue);
    }

    bool IsLine() const { return ShapeType == ECollisionShape::Line; }
    bool IsSphere() const { return ShapeType == ECollisionShape::Sphere; }
    bool IsCapsuleShape() const { return ShapeType == ECollisionShape::Capsule; }

    double GetSphereRadius() const { return RadiusValue; }
    double GetCapsuleRadius() const { return RadiusValue; }
    double GetCapsuleHalfHeight() const { return HalfHeightValue; }
    // Half the length of the capsule's straight part (0 for a sphere or a line).
    double GetCapsuleAxisHalfLength() const { return HalfHeightValue - RadiusValue; }

private:
    static double Sanitize(double Value) { return std::isfinite(Value) && Value > 0.0 ? Value : 0.0; }

    double RadiusValue = 0.0;
    double HalfHeightValue = 0.0;
};
