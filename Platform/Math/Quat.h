#pragma once
// FQuat (X, Y, Z, W): a rotation as a unit quaternion, in the engine's order:
// Q1 * Q2 applies Q2 first, then Q1. FQuat(Axis, AngleRad) turns by AngleRad
// about a unit Axis (positive about Z turns X toward Y, as yaw does). Q and
// -Q are the same rotation; Equals treats them alike. Inverse assumes a unit
// quaternion.

#include "Core/StringUtil.h"
#include "Math/MathUtility.h"
#include "Math/Vector.h"

#include <string>

struct FRotator;
struct FMatrix;

struct FQuat
{
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
    double W = 1.0;

    constexpr FQuat() = default;
    constexpr FQuat(double InX, double InY, double InZ, double InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
    FQuat(const FVector& Axis, double AngleRad);
    explicit FQuat(const FRotator& R);
    // The rotation part of a matrix (rows may carry scale; a singular matrix gives garbage).
    explicit FQuat(const FMatrix& M);

    static const FQuat Identity;

    // Applies Q first, then this.
    FQuat operator*(const FQuat& Q) const;
    FQuat& operator*=(const FQuat& Q) { return *this = *this * Q; }
    FVector operator*(const FVector& V) const { return RotateVector(V); }
    constexpr FQuat operator*(double Scale) const { return {X * Scale, Y * Scale, Z * Scale, W * Scale}; }
    constexpr FQuat operator/(double Scale) const { return {X / Scale, Y / Scale, Z / Scale, W / Scale}; }
    constexpr FQuat operator+(const FQuat& Q) const { return {X + Q.X, Y + Q.Y, Z + Q.Z, W + Q.W}; }
    constexpr FQuat operator-(const FQuat& Q) const { return {X - Q.X, Y - Q.Y, Z - Q.Z, W - Q.W}; }
    constexpr FQuat operator-() const { return {-X, -Y, -Z, -W}; }
    // The four-component dot product.
    constexpr double operator|(const FQuat& Q) const { return X * Q.X + Y * Q.Y + Z * Q.Z + W * Q.W; }
    constexpr bool operator==(const FQuat&) const = default;

    bool Equals(const FQuat& Q, double Tolerance = UE_KINDA_SMALL_NUMBER) const;
    bool IsIdentity(double Tolerance = UE_SMALL_NUMBER) const { return Equals(Identity, Tolerance); }
    bool ContainsNaN() const;

    constexpr double SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }
    double Size() const { return std::sqrt(SizeSquared()); }
    bool IsNormalized() const { return std::fabs(1.0 - SizeSquared()) < UE_THRESH_QUAT_NORMALIZED; }
    // Scales to unit length; a quaternion too short to scale becomes the identity.
    void Normalize(double Tolerance = UE_SMALL_NUMBER);
    FQuat GetNormalized(double Tolerance = UE_SMALL_NUMBER) const;
    constexpr FQuat Inverse() const { return {-X, -Y, -Z, W}; }

    FVector RotateVector(const FVector& V) const;
    FVector UnrotateVector(const FVector& V) const;
    FVector GetAxisX() const { return RotateVector(FVector::XAxisVector); }
    FVector GetAxisY() const { return RotateVector(FVector::YAxisVector); }
    FVector GetAxisZ() const { return RotateVector(FVector::ZAxisVector); }
    FVector GetForwardVector() const { return GetAxisX(); }
    FVector GetRightVector() const { return GetAxisY(); }
    FVector GetUpVector() const { return GetAxisZ(); }
    FVector Vector() const { return GetAxisX(); }

    FRotator Rotator() const;
    // (Roll, Pitch, Yaw) in degrees.
    FVector Euler() const;
    static FQuat MakeFromEuler(const FVector& Euler);

    // The turn in radians, [0, 2 PI].
    double GetAngle() const { return 2.0 * FMath::Acos(W); }
    // The unit axis; X when the turn is too small to have one.
    FVector GetRotationAxis() const;
    void ToAxisAndAngle(FVector& Axis, double& AngleRad) const;
    // Splits this into Swing * Twist, where Twist turns about the unit TwistAxis
    // and Swing turns about an axis perpendicular to it.
    void ToSwingTwist(const FVector& TwistAxis, FQuat& OutSwing, FQuat& OutTwist) const;
    // The twist about the unit TwistAxis in radians, in (-PI, PI].
    double GetTwistAngle(const FVector& TwistAxis) const;
    // The smallest angle in radians between the two orientations, [0, PI].
    double AngularDistance(const FQuat& Q) const;

    // The shortest rotation taking unit A onto unit B (an arbitrary half turn when opposite).
    static FQuat FindBetweenNormals(const FVector& A, const FVector& B);
    static FQuat FindBetweenVectors(const FVector& A, const FVector& B);
    static FQuat FindBetween(const FVector& A, const FVector& B) { return FindBetweenVectors(A, B); }

    // Spherical interpolation along the shorter arc; the result is normalised.
    static FQuat Slerp(const FQuat& Quat1, const FQuat& Quat2, double Alpha);

    std::string ToString() const { return Printf("X=%.9f Y=%.9f Z=%.9f W=%.9f", X, Y, Z, W); }
};

inline constexpr FQuat FQuat::Identity{0.0, 0.0, 0.0, 1.0};
