#pragma once
// FKinematicCharacter: an upright capsule that walks, falls and flies
// through a collision scene without physics, the way the engine's character
// movement does: input becomes acceleration, acceleration and friction make
// velocity, and the capsule moves by sweeps that stop at what blocks it and
// slide along it.
//
// Walking follows walkable floors (impact normal Z at least WalkableFloorZ),
// steps up ledges no higher than MaxStepHeight (those CanStepUp allows; the
// edge of one it refuses is no floor either), snaps down to floors within
// that height and keeps a float of about 2 cm above the floor; without a
// walkable floor below it falls. Falling adds gravity and lands on walkable
// floors; flying moves freely. Velocity is what the capsule really did, so
// pushing into a wall leaves it near zero.
//
//   FKinematicCharacter Character;
//   Character.QueryParams.AddIgnoredActor(Owner);     // its own body is not an obstacle
//   Character.TeleportTo(Start);
//   Character.Tick(Scene, 1.0 / 60.0, FVector(1.0, 0.0, 0.0));
//
// Settings and state carry the engine's names and defaults. Game thread.

#include "Collision/CollisionQueryParams.h"
#include "Collision/CollisionScene.h"
#include "Collision/CollisionHit.h"
#include "Math/Vector.h"

#include <cstdint>

enum EMovementMode : uint8_t
{
    MOVE_None = 0,
    MOVE_Walking = 1,
    MOVE_Falling = 3,
    MOVE_Flying = 5,
};

struct FFindFloorResult
{
    bool bBlockingHit = false;
    bool bWalkableFloor = false;
    bool bLineTrace = false; // found by the line below the centre, not by the capsule
    double FloorDist = 0.0;  // from the capsule's bottom down to the floor
    FCollisionHit HitResult;

    bool IsWalkableFloor() const { return bBlockingHit && bWalkableFloor; }
};

class FKinematicCharacter
{
public:
    virtual ~FKinematicCharacter() = default;

    // Capsule: its centre, radius and half height (already scaled).
    FVector Location;
    double CapsuleRadius = 34.0;
    double CapsuleHalfHeight = 88.0;
    ECollisionChannel CollisionChannel = ECC_Pawn;
    FCollisionQueryParams QueryParams;
    FCollisionResponseParams ResponseParams;

    double MaxWalkSpeed = 600.0;
    double MaxFlySpeed = 600.0;
    double MaxAcceleration = 2048.0;
    double BrakingDecelerationWalking = 2048.0;
    double BrakingDecelerationFalling = 0.0;
    double BrakingDecelerationFlying = 0.0;
    double GroundFriction = 8.0;
    double BrakingFrictionFactor = 2.0;
    double AirControl = 0.05;
    double GravityZ = -980.0;
    double GravityScale = 1.0;
    double MaxStepHeight = 45.0;

    EMovementMode MovementMode = MOVE_Walking;
    FVector Velocity;

    // Advances DeltaTime seconds with the input direction (its length, up to
    // 1, is how hard). Walking and falling ignore the input's Z.
    void Tick(const FCollisionScene& Scene, double DeltaTime, const FVector& InputVector);

    void SetMovementMode(EMovementMode NewMode);
    void StopMovementImmediately() { Velocity = FVector::ZeroVector; }
    // Stays where it is until movement is set again.
    void DisableMovement() { SetMovementMode(MOVE_None); }
    // Puts the capsule there without sweeping; the floor is looked for again.
    void TeleportTo(const FVector& NewLocation);

    bool IsMovingOnGround() const { return MovementMode == MOVE_Walking; }
    bool IsFalling() const { return MovementMode == MOVE_Falling; }
    bool IsFlying() const { return MovementMode == MOVE_Flying; }
    FVector GetCurrentAcceleration() const { return Acceleration; }
    const FFindFloorResult& GetCurrentFloor() const { return CurrentFloor; }

    // The walkable limit as the impact normal's Z, or as the steepest angle in degrees.
    double GetWalkableFloorZ() const { return WalkableFloorZ; }
    void SetWalkableFloorZ(double InWalkableFloorZ);
    double GetWalkableFloorAngle() const;
    void SetWalkableFloorAngle(double Degrees);
    bool IsWalkable(const FCollisionHit& Hit) const;

    // What stands below the capsule within reach of a step.
    void FindFloor(const FCollisionScene& Scene, FFindFloorResult& OutFloor) const;
    // Whether what it walked into may be stepped up on; anything may here.
    virtual bool CanStepUp(const FCollisionHit& /*Hit*/) const { return true; }

private:
    // Each moves for DeltaTime and returns the time it left unused when its mode changed.
    double PhysWalking(const FCollisionScene& Scene, double DeltaTime);
    double PhysFalling(const FCollisionScene& Scene, double DeltaTime);
    double PhysFlying(const FCollisionScene& Scene, double DeltaTime);

    void CalcVelocity(double DeltaTime, double Friction, double BrakingDeceleration, double MaxSpeed);
    void ApplyVelocityBraking(double DeltaTime, double Friction, double BrakingDeceleration);
    FVector ComputeGroundMovementDelta(const FVector& Delta, const FCollisionHit& RampHit) const;
    void MoveAlongFloor(const FCollisionScene& Scene, const FVector& Delta);
    bool StepUp(const FCollisionScene& Scene, const FVector& Delta, const FCollisionHit& Hit);
    double SlideAlongSurface(const FCollisionScene& Scene, const FVector& Delta, double Time, const FVector& Normal,
                             FCollisionHit& Hit);
    void TwoWallAdjust(FVector& Delta, const FCollisionHit& Hit, const FVector& OldHitNormal) const;
    void AdjustFloorHeight(const FCollisionScene& Scene);
    bool IsValidLandingSpot(const FCollisionHit& Hit) const;

    // Sweeps the capsule by Delta and moves it up to what it meets; a start
    // inside something is first pushed out.
    FCollisionHit SafeMove(const FCollisionScene& Scene, const FVector& Delta);
    bool Sweep(const FCollisionScene& Scene, const FVector& From, const FVector& To, double Radius, FCollisionHit& Hit) const;
    bool ResolvePenetration(const FCollisionScene& Scene, const FCollisionHit& Hit);

    FVector Acceleration;
    double WalkableFloorZ = 0.71;
    FFindFloorResult CurrentFloor;
    bool bFloorKnown = false;
};
