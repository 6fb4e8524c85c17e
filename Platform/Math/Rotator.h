#pragma once
// FRotator (Pitch, Yaw, Roll in degrees): an orientation as the engine reads
// it: roll about X, then pitch about Y, then yaw about Z. Positive yaw turns
// X toward Y, positive pitch turns X up toward Z, positive roll turns Y
// toward -Z (left-handed frame). Vector() is the forward (X) direction:
// FRotator(0, 90, 0).Vector() = (0, 1, 0), FRotator(90, 0, 0).Vector() = (0, 0, 1).
// Angles are kept as given; Normalize winds each into (-180, 180].

#include "Core/StringUtil.h"
#include "Math/MathUtility.h"
#include "Math/Vector.h"

#include <string>

struct FQuat;

struct FRotator
{
    double Pitch = 0.0;
    double Yaw = 0.0;
    double Roll = 0.0;

    constexpr FRotator() = default;
    constexpr FRotator(double InPitch, double InYaw, double InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}
    constexpr explicit FRotator(double InF) : Pitch(InF), Yaw(InF), Roll(InF) {}
    explicit FRotator(const FQuat& Quat);

    static const FRotator ZeroRotator;

    constexpr FRotator operator+(const FRotator& R) const { return {Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll}; }
    constexpr FRotator operator-(const FRotator& R) const { return {Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll}; }
    constexpr FRotator operator*(double Scale) const { return {Pitch * Scale, Yaw * Scale, Roll * Scale}; }
    constexpr FRotator operator-() const { return {-Pitch, -Yaw, -Roll}; }
    FRotator& operator+=(const FRotator& R) { return *this = *this + R; }
    FRotator& operator-=(const FRotator& R) { return *this = *this - R; }
    FRotator& operator*=(double Scale) { return *this = *this * Scale; }
    constexpr bool operator==(const FRotator&) const = default;

    // Each angle into [0, 360).
    static double ClampAxis(double Angle);
    // Each angle into (-180, 180].
    static double NormalizeAxis(double Angle) { return FMath::UnwindDegrees(Angle); }

    // Same orientation within Tolerance degrees per axis, any winding.
    bool Equals(const FRotator& R, double Tolerance = UE_KINDA_SMALL_NUMBER) const;
    bool IsNearlyZero(double Tolerance = UE_KINDA_SMALL_NUMBER) const;
    bool IsZero() const { return ClampAxis(Pitch) == 0.0 && ClampAxis(Yaw) == 0.0 && ClampAxis(Roll) == 0.0; }
    bool ContainsNaN() const { return !std::isfinite(Pitch) || !std::isfinite(Yaw) || !std::isfinite(Roll); }

    FRotator& Add(double DeltaPitch, double DeltaYaw, double DeltaRoll)
    {
        Pitch += DeltaPitch;
        Yaw += DeltaYaw;
        Roll += DeltaRoll;
        return *this;
    }

    // The rotation that undoes this one.
    FRotator GetInverse() const;
    // Each angle into [0, 360).
    FRotator Clamp() const { return {ClampAxis(Pitch), ClampAxis(Yaw), ClampAxis(Roll)}; }
    FRotator GetDenormalized() const { return Clamp(); }
    // Each angle into (-180, 180].
    FRotator GetNormalized() const { return {NormalizeAxis(Pitch), NormalizeAxis(Yaw), NormalizeAxis(Roll)}; }
    void Normalize() { *this = GetNormalized(); }

    // The forward (X) direction.
    FVector Vector() const;
    FQuat Quaternion() const;
    // (Roll, Pitch, Yaw), the engine's Euler order.
    FVector Euler() const { return {Roll, Pitch, Yaw}; }
    static FRotator MakeFromEuler(const FVector& Euler) { return {Euler.Y, Euler.Z, Euler.X}; }

    FVector RotateVector(const FVector& V) const;
    FVector UnrotateVector(const FVector& V) const;
    // The rotated X (forward), Y (right) and Z (up) axes.
    void GetAxes(FVector& X, FVector& Y, FVector& Z) const;

    std::string ToString() const { return Printf("P=%f Y=%f R=%f", Pitch, Yaw, Roll); }
};

inline constexpr FRotator FRotator::ZeroRotator{0.0, 0.0, 0.0};

constexpr FRotator operator*(double Scale, const FRotator& R) { return R * Scale; }
