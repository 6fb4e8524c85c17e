/*
 * Moves an upright capsule through a collision scene by walking, falling or flying. Tick turns the
 * input into an acceleration and cuts the frame into short steps, and each step goes to the
 * routine for the current mode, which updates Velocity through CalcVelocity and moves through
 * SafeMove. Walking relies on CurrentFloor, which FindFloor fills and AdjustFloorHeight keeps in
 * line with the capsule's height; bFloorKnown is cleared whenever a mode change, a teleport or a
 * step up makes it stale. A routine that switches mode returns the time it did not use, so the
 * next mode can spend it in the same Tick.
 */
#include "Collision/KinematicCharacter.h"

#include "Math/MathUtility.h"

#include <algorithm>
#include <cmath>

namespace
{
    // The capsule floats between these heights above its floor.
    constexpr double MinFloorDist = 1.9;
    // A band rather than one height, so small changes in the floor do not move the capsule at each
    // step. Outside it, AdjustFloorHeight aims for the middle, 2.15.
    constexpr double MaxFloorDist = 2.4;
    constexpr double AverageFloorDist = 0.5 * (MinFloorDist + MaxFloorDist);
    // Hits this close to the capsule's rim are beside it, not below it.
    constexpr double EdgeRejectDistance = 0.15;
    // A move stops this far short of what it runs into.
    constexpr double PullBackDistance = 0.1;
    // Added to the depth when pushing out of something, so the capsule ends up clear of it instead
    // of just touching.
    constexpr double PenetrationPullBack = 0.125;
    constexpr double MaxSimulationTimeStep = 0.05;
    constexpr int MaxSimulationIterations = 8;
    constexpr double BrakingSubStepTime = 1.0 / 33.0;
    // Half the fluid friction of the default physics volume.
    constexpr double FlyingFriction = 0.15;
    constexpr double TerminalSpeed = 4000.0;

    // Takes out the part of V along Normal, which must have unit length: (3, 0, -4) against (0, 0,
    // 1) leaves (3, 0, 0).
    FVector PlaneProject(const FVector& V, const FVector& Normal) { return V - Normal * (V | Normal); }

    bool IsWithinEdgeTolerance(const FVector& CapsuleLocation, const FVector& ImpactPoint, double Radius)
    {
        // Compares horizontal distance only. A radius of 42 accepts points up to about 41.85 from
        // the axis; the lower bound keeps the limit positive for very thin capsules.
        const double Reduced = std::max(EdgeRejectDistance + UE_KINDA_SMALL_NUMBER, Radius - EdgeRejectDistance);
        return (ImpactPoint - CapsuleLocation).SizeSquared2D() < Reduced * Reduced;
    }
}

void FKinematicCharacter::SetWalkableFloorZ(double InWalkableFloorZ)
{
    // This is the smallest Z of a walkable surface's unit normal: 1 accepts level floors only, and
    // lower values accept steeper ones. A value that is not finite leaves the old limit in place.
    WalkableFloorZ = std::isfinite(InWalkableFloorZ) ? std::clamp(InWalkableFloorZ, 0.0, 1.0) : WalkableFloorZ;
}

double FKinematicCharacter::GetWalkableFloorAngle() const
{
    return FMath::RadiansToDegrees(FMath::Acos(WalkableFloorZ));
}

void FKinematicCharacter::SetWalkableFloorAngle(double Degrees)
{
    // The angle is stored as its cosine, so 60 degrees becomes 0.5.
    if (std::isfinite(Degrees)) WalkableFloorZ = std::cos(FMath::DegreesToRadians(std::clamp(Degrees, 0.0, 90.0)));
}

bool FKinematicCharacter::IsWalkable(const FCollisionHit& Hit) const
{
    // The surface's own normal decides, not the contact normal, which leans when the capsule's
    // round end rests on an edge. The first bound keeps vertical walls out even if WalkableFloorZ
    // is 0.
    return Hit.IsValidBlockingHit() && Hit.ImpactNormal.Z >= UE_KINDA_SMALL_NUMBER && Hit.ImpactNormal.Z >= WalkableFloorZ;
}

void FKinematicCharacter::SetMovementMode(EMovementMode NewMode)
{
    // Setting the mode already in use must not throw away the known floor or the vertical speed.
    if (NewMode == MovementMode) return;
    MovementMode = NewMode;
    bFloorKnown = false;
    if (NewMode == MOVE_Walking) Velocity.Z = 0.0;
    if (NewMode == MOVE_None) Acceleration = FVector::ZeroVector;
}

void FKinematicCharacter::TeleportTo(const FVector& NewLocation)
{
    if (NewLocation.ContainsNaN()) return;
    Location = NewLocation;
    // The move is not swept, and the remembered floor belongs to the old place. Velocity is kept.
    bFloorKnown = false;
}

void FKinematicCharacter::Tick(const FCollisionScene& Scene, double DeltaTime, const FVector& InputVector)
{
    // Written as !(DeltaTime > 0.0) so that NaN is turned away along with zero and negative times.
    if (MovementMode == MOVE_None || !(DeltaTime > 0.0) || !std::isfinite(DeltaTime) || Location.ContainsNaN()) return;
    // Clamping the length to 1 keeps diagonal input from accelerating harder than straight input.
    FVector Input = InputVector.ContainsNaN() ? FVector::ZeroVector : InputVector.GetClampedToMaxSize(1.0);
    if (MovementMode != MOVE_Flying) Input.Z = 0.0;
    Acceleration = Input * MaxAcceleration;
    if (Velocity.ContainsNaN()) Velocity = FVector::ZeroVector;

    // Long frames are split into short steps; what is left past the last one
    // is dropped. A step that changes the mode hands its unused time on.
    double Remaining = std::min(DeltaTime, MaxSimulationTimeStep * MaxSimulationIterations);
    // There are twice as many rounds as full steps because a mode change can hand back a whole
    // step. The limit also ends a Tick in which walking and falling keep switching without using
    // time.
    for (int Iteration = 0; Iteration < 2 * MaxSimulationIterations && Remaining > UE_SMALL_NUMBER; ++Iteration)
    {
        const double Step = std::min(Remaining, MaxSimulationTimeStep);
        double Unused = 0.0;
        switch (MovementMode)
        {
        case MOVE_Walking:
            Unused = PhysWalking(Scene, Step);
            break;
        case MOVE_Falling:
            Unused = PhysFalling(Scene, Step);
            break;
        case MOVE_Flying:
            Unused = PhysFlying(Scene, Step);
            break;
        case MOVE_None:
            return;
        }
        // Landing 60% into a 0.05 step leaves 0.02 unused, so only 0.03 is taken off.
        Remaining -= Step - Unused;
    }
}

double FKinematicCharacter::PhysWalking(const FCollisionScene& Scene, double DeltaTime)
{
    // The floor must be checked before moving. If there is none to walk on, nothing has been spent
    // yet, and falling gets the whole step.
    if (!bFloorKnown)
    {
        FindFloor(Scene, CurrentFloor);
        bFloorKnown = true;
        if (!CurrentFloor.IsWalkableFloor())
        {
            SetMovementMode(MOVE_Falling);
            return DeltaTime;
        }
        AdjustFloorHeight(Scene);
    }
    Velocity.Z = 0.0;
    CalcVelocity(DeltaTime, GroundFriction, BrakingDecelerationWalking, MaxWalkSpeed);
    const FVector OldLocation = Location;
    const FVector Delta = Velocity * DeltaTime;
    if (!Delta.IsNearlyZero(UE_KINDA_SMALL_NUMBER)) MoveAlongFloor(Scene, Delta);

    FindFloor(Scene, CurrentFloor);
    if (!CurrentFloor.IsWalkableFloor())
    {
        // Walked off a ledge: keep the speed and fall.
        SetMovementMode(MOVE_Falling);
        // The horizontal move has already used this step, so no time is handed on. Returning here
        // also keeps the velocity as calculated instead of the measured one below.
        return 0.0;
    }
    AdjustFloorHeight(Scene);
    // Speed is what was really covered, so walls take it away: 10 units in 0.05 s gives 200 even
    // if 400 was wanted. The climb on a ramp is dropped, as walking keeps its velocity horizontal.
    Velocity = (Location - OldLocation) / DeltaTime;
    Velocity.Z = 0.0;
    return 0.0;
}

double FKinematicCharacter::PhysFalling(const FCollisionScene& Scene, double DeltaTime)
{
    // Little steering in the air.
    const FVector InputAcceleration = Acceleration;
    // Scaled for this calculation only and put back right after it. Tick sets Acceleration once
    // per frame, so without that a second falling step would scale it again.
    Acceleration = FVector(Acceleration.X, Acceleration.Y, 0.0) * AirControl;
    const double FallSpeed = Velocity.Z;
    // The fall speed is set aside so that the walking speed limit and the braking act on
    // horizontal motion only.
    Velocity.Z = 0.0;
    CalcVelocity(DeltaTime, 0.0, BrakingDecelerationFalling, MaxWalkSpeed);
    Acceleration = InputAcceleration;

    const FVector OldVelocity(Velocity.X, Velocity.Y, FallSpeed);
    Velocity.Z = std::clamp(FallSpeed + GravityZ * GravityScale * DeltaTime, -TerminalSpeed, TerminalSpeed);
    // The average of the vertical speeds before and after gravity. From rest, a pull of -980 over
    // 0.05 s gives a speed of -49 and a drop of 1.225.
    const FVector Delta = (OldVelocity + Velocity) * (0.5 * DeltaTime);

    FCollisionHit Hit = SafeMove(Scene, Delta);
    if (!Hit.bBlockingHit) return 0.0;
    if (IsValidLandingSpot(Hit))
    {
        SetMovementMode(MOVE_Walking);
        // The part of the step after the landing goes to walking. SetMovementMode has removed the
        // vertical speed.
        return DeltaTime * (1.0 - Hit.Time);
    }
    // Slide along what it fell onto and keep only the speed along it.
    const double FirstTime = Hit.Time;
    Velocity = PlaneProject(Velocity, Hit.Normal);
    const FVector Slide = PlaneProject(Delta, Hit.Normal) * (1.0 - Hit.Time);
    // A slide that would not go forward along the original move is given up.
    if ((Slide | Delta) <= 0.0) return 0.0;
    Hit = SafeMove(Scene, Slide);
    if (!Hit.bBlockingHit) return 0.0;
    if (IsValidLandingSpot(Hit))
    {
        SetMovementMode(MOVE_Walking);
        // The second move covered only what the first had left: hits at 0.5 and 0.5 leave a
        // quarter of the step.
        return DeltaTime * (1.0 - FirstTime) * (1.0 - Hit.Time);
    }
    Velocity = PlaneProject(Velocity, Hit.Normal);
    return 0.0;
}

double FKinematicCharacter::PhysFlying(const FCollisionScene& Scene, double DeltaTime)
{
    CalcVelocity(DeltaTime, FlyingFriction, BrakingDecelerationFlying, MaxFlySpeed);
    const FVector OldLocation = Location;
    const FVector Delta = Velocity * DeltaTime;
    FCollisionHit Hit = SafeMove(Scene, Delta);
    if (Hit.bBlockingHit) SlideAlongSurface(Scene, Delta, 1.0 - Hit.Time, Hit.Normal, Hit);
    // Taken from the real movement, so whatever stopped or turned the flight also changes its
    // speed.
    Velocity = (Location - OldLocation) / DeltaTime;
    return 0.0;
}

void FKinematicCharacter::CalcVelocity(double DeltaTime, double Friction, double BrakingDeceleration, double MaxSpeed)
{
    const bool bZeroAcceleration = Acceleration.IsNearlyZero(UE_SMALL_NUMBER);
    // A little above the limit still counts as within it, so rounding at top speed does not set
    // off braking.
    const bool bOverMax = Velocity.SizeSquared() > MaxSpeed * MaxSpeed * 1.0001;
    if (bZeroAcceleration || bOverMax)
    {
        const FVector OldVelocity = Velocity;
        ApplyVelocityBraking(DeltaTime, Friction * std::max(0.0, BrakingFrictionFactor), BrakingDeceleration);
        // Pushing on while too fast brakes down to the top speed, not below it.
        if (bOverMax && !bZeroAcceleration && Velocity.SizeSquared() < MaxSpeed * MaxSpeed)
            Velocity = OldVelocity.GetSafeNormal() * MaxSpeed;
    }
    else
    {
        // Friction turns the velocity toward the acceleration.
        const FVector Direction = Acceleration.GetSafeNormal();
        // Pulls the velocity toward the same speed in the wanted direction. At (400, 0) with input
        // along Y, a friction of 8 and 0.05 s, 40% of the difference is applied, giving (240,
        // 160); a sharp turn thus costs speed. The cap of 1 prevents overshooting.
        Velocity = Velocity - (Velocity - Direction * Velocity.Size()) * std::min(DeltaTime * Friction, 1.0);
    }
    if (!bZeroAcceleration)
    {
        // While too fast, input may steer but not add speed, so the limit is the speed braking has
        // left.
        const double Top = bOverMax ? Velocity.Size() : MaxSpeed;
        Velocity = (Velocity + Acceleration * DeltaTime).GetClampedToMaxSize(Top);
    }
}

void FKinematicCharacter::ApplyVelocityBraking(double DeltaTime, double Friction, double BrakingDeceleration)
{
    Friction = std::max(0.0, Friction);
    BrakingDeceleration = std::max(0.0, BrakingDeceleration);
    if (Velocity.IsZero() || (Friction == 0.0 && BrakingDeceleration == 0.0)) return;
    const FVector OldVelocity = Velocity;
    // A constant push against the starting direction, which is not worked out again between the
    // small steps.
    const FVector Reverse = OldVelocity.GetSafeNormal() * -BrakingDeceleration;
    // In small steps, so that strong friction settles instead of overshooting.
    for (double Remaining = DeltaTime; Remaining >= UE_SMALL_NUMBER;)
    {
        const double Step = std::min(Remaining, BrakingSubStepTime);
        Remaining -= Step;
        Velocity = Velocity + (Velocity * -Friction + Reverse) * Step;
        // Braking may stop the motion but not reverse it. A speed of 100 with a deceleration of
        // 2048 and no friction is about 38 after 1/33 s; the rest of a 0.05 step would turn it
        // around, so it becomes zero.
        if ((Velocity | OldVelocity) <= 0.0)
        {
            Velocity = FVector::ZeroVector;
            return;
        }
    }
    if (Velocity.SizeSquared() <= UE_KINDA_SMALL_NUMBER) Velocity = FVector::ZeroVector;
}

// Z is solved so that the result lies in the ramp's plane. For a normal of (-0.6, 0, 0.8) and a
// Delta of (8, 0, 0) it is 4.8 / 0.8 = 6, giving (8, 0, 6). Level floors and surfaces that can't
// be walked return Delta as it came.
FVector FKinematicCharacter::ComputeGroundMovementDelta(const FVector& Delta, const FCollisionHit& RampHit) const
{
    // Up or down a walkable ramp at the same horizontal speed.
    const FVector& FloorNormal = RampHit.ImpactNormal;
    if (FloorNormal.Z < 1.0 - UE_KINDA_SMALL_NUMBER && FloorNormal.Z > UE_KINDA_SMALL_NUMBER &&
        RampHit.Normal.Z > UE_KINDA_SMALL_NUMBER && IsWalkable(RampHit))
        return {Delta.X, Delta.Y, -(FloorNormal | Delta) / FloorNormal.Z};
    return Delta;
}

void FKinematicCharacter::MoveAlongFloor(const FCollisionScene& Scene, const FVector& InDelta)
{
    // A floor found by the line lies below the centre and is not what the capsule rests on, so its
    // slope must not steer the move.
    const FVector Delta = CurrentFloor.bLineTrace ? InDelta : ComputeGroundMovementDelta(InDelta, CurrentFloor.HitResult);
    FCollisionHit Hit = SafeMove(Scene, Delta);
    double PercentApplied = Hit.Time;
    if (Hit.bStartPenetrating)
    {
        // Nothing could be moved, so the whole Delta is tried along the surface.
        SlideAlongSurface(Scene, Delta, 1.0, Hit.Normal, Hit);
        return;
    }
    if (!Hit.IsValidBlockingHit()) return;
    if (Hit.Time > 0.0 && Hit.Normal.Z > UE_KINDA_SMALL_NUMBER && IsWalkable(Hit))
    {
        // Onto another walkable ramp: go on along it.
        const double Remaining = 1.0 - PercentApplied;
        Hit = SafeMove(Scene, ComputeGroundMovementDelta(InDelta * Remaining, Hit));
        // Shares are counted against the whole move: 0.4 at first, then half of the remaining 0.6,
        // makes 0.7.
        PercentApplied = std::clamp(PercentApplied + Hit.Time * Remaining, 0.0, 1.0);
        if (!Hit.IsValidBlockingHit()) return;
    }
    // StepUp puts the capsule back when it fails and does not change Hit, so the slide starts from
    // the same place and contact.
    if (!StepUp(Scene, InDelta * (1.0 - PercentApplied), Hit))
        SlideAlongSurface(Scene, InDelta, 1.0 - PercentApplied, Hit.Normal, Hit);
}

// Tries the move in three parts: up, forward, then down. It returns true with the capsule left at
// the new place, or false with Location as it was.
bool FKinematicCharacter::StepUp(const FCollisionScene& Scene, const FVector& Delta, const FCollisionHit& InHit)
{
    if (MaxStepHeight <= 0.0 || !InHit.IsValidBlockingHit() || MovementMode != MOVE_Walking || !CanStepUp(InHit)) return false;
    const FVector OldLocation = Location;
    // Something at the top of the capsule is not a step.
    if (InHit.ImpactPoint.Z > OldLocation.Z + (CapsuleHalfHeight - CapsuleRadius)) return false;

    double StepUpHeight = MaxStepHeight;
    double StepDownHeight = MaxStepHeight;
    double FloorBaseZ = OldLocation.Z - CapsuleHalfHeight;
    double FloorPointZ = FloorBaseZ;
    if (CurrentFloor.IsWalkableFloor())
    {
        // The step is measured from the floor, not from the float above it.
        const double FloorDist = std::max(0.0, CurrentFloor.FloorDist);
        FloorBaseZ -= FloorDist;
        // The float uses up part of the rise. With a MaxStepHeight of 45 and a FloorDist of 2.15,
        // it goes up 42.85 and may come down 49.8, which reaches past the old floor level.
        StepUpHeight = std::max(StepUpHeight - FloorDist, 0.0);
        StepDownHeight = MaxStepHeight + 2.0 * MaxFloorDist;
        const bool bHitVerticalFace = !IsWithinEdgeTolerance(InHit.Location, InHit.ImpactPoint, CapsuleRadius);
        // The height to compare with: the floor's contact point, or the level under the capsule
        // when the floor came from a line or the obstacle was met at the capsule's rim.
        FloorPointZ = !CurrentFloor.bLineTrace && !bHitVerticalFace ? CurrentFloor.HitResult.ImpactPoint.Z
                                                                     : FloorPointZ - CurrentFloor.FloorDist;
    }
    // Nothing to step onto below the feet.
    if (InHit.ImpactPoint.Z <= FloorBaseZ) return false;

    const EMovementMode OldMode = MovementMode;
    // Both the position and the mode are restored, as the moves below change Location. It returns
    // false so that a failed step can return it directly.
    auto Revert = [&]
    {
        Location = OldLocation;
        MovementMode = OldMode;
        return false;
    };

    // A low ceiling may cut the rise short; that alone does not end the step.
    FCollisionHit Hit = SafeMove(Scene, FVector(0.0, 0.0, StepUpHeight));
    if (Hit.bStartPenetrating) return Revert();

    Hit = SafeMove(Scene, Delta);
    if (Hit.bBlockingHit)
    {
        if (Hit.bStartPenetrating) return Revert();
        const double ForwardTime = Hit.Time;
        // Raised above the obstacle, the capsule may still graze something and go on along it.
        const double Slid = SlideAlongSurface(Scene, Delta, 1.0 - Hit.Time, Hit.Normal, Hit);
        // Raised and still blocked: no point in the step.
        if (ForwardTime == 0.0 && Slid == 0.0) return Revert();
    }

    Hit = SafeMove(Scene, FVector(0.0, 0.0, -StepDownHeight));
    if (Hit.bStartPenetrating) return Revert();
    if (Hit.IsValidBlockingHit())
    {
        // Higher than a step allows.
        if (Hit.ImpactPoint.Z - FloorPointZ > MaxStepHeight) return Revert();
        if (!IsWalkable(Hit))
        {
            // A slope facing the way in, or one that would leave it higher than it was.
            if ((Delta | Hit.ImpactNormal) < 0.0 || Hit.Location.Z > OldLocation.Z) return Revert();
        }
        // Landing on the rim means standing on an edge beside the capsule, not on a floor below
        // it.
        if (!IsWithinEdgeTolerance(Hit.Location, Hit.ImpactPoint, CapsuleRadius)) return Revert();
    }
    bFloorKnown = false;
    return true;
}

// Moves along the surface by the Time share of Delta that is left, turning once more if it meets a
// second surface. Returns how much of that slide was covered, from 0 to 1, and leaves the last
// contact in Hit.
double FKinematicCharacter::SlideAlongSurface(const FCollisionScene& Scene, const FVector& Delta, double Time,
                                              const FVector& InNormal, FCollisionHit& Hit)
{
    if (!Hit.bBlockingHit) return 0.0;
    // A copy is needed: callers pass Hit.Normal itself, and the next move overwrites Hit.
    FVector Normal = InNormal;
    if (IsMovingOnGround())
    {
        // On the ground, slopes too steep to walk are walls, and nothing pushes it down into its floor.
        if (Normal.Z > 0.0 && !IsWalkable(Hit)) Normal = Normal.GetSafeNormal2D();
        else if (Normal.Z < -UE_KINDA_SMALL_NUMBER) Normal = Normal.GetSafeNormal2D();
    }
    const FVector OldHitNormal = Normal;
    FVector SlideDelta = PlaneProject(Delta, Normal) * Time;
    if ((SlideDelta | Delta) <= 0.0) return 0.0;

    Hit = SafeMove(Scene, SlideDelta);
    double PercentApplied = Hit.Time;
    if (Hit.IsValidBlockingHit())
    {
        // Into a second surface: along the crease, or along the new one.
        TwoWallAdjust(SlideDelta, Hit, OldHitNormal);
        // The adjusted slide must still go forward along the original move; otherwise the capsule
        // could shake to and fro in a corner.
        if (!SlideDelta.IsNearlyZero(1e-3) && (SlideDelta | Delta) > 0.0)
        {
            const double FirstPercent = PercentApplied;
            Hit = SafeMove(Scene, SlideDelta);
            PercentApplied += Hit.Time * (1.0 - FirstPercent);
        }
    }
    return std::clamp(PercentApplied, 0.0, 1.0);
}

void FKinematicCharacter::TwoWallAdjust(FVector& Delta, const FCollisionHit& Hit, const FVector& OldHitNormal) const
{
    const FVector Desired = Delta;
    FVector HitNormal = Hit.Normal;
    if (IsMovingOnGround() && HitNormal.Z > 0.0 && !IsWalkable(Hit)) HitNormal = HitNormal.GetSafeNormal2D();
    // At a right or sharper angle, sliding along one wall runs into the other, so only the line
    // where they meet is left. Two upright walls facing X and Y have a vertical crease, so a
    // horizontal move on the ground comes to nothing.
    if ((OldHitNormal | HitNormal) <= 0.0)
    {
        const FVector Crease = (HitNormal ^ OldHitNormal).GetSafeNormal();
        Delta = Crease * ((Delta | Crease) * (1.0 - Hit.Time));
        if ((Desired | Delta) < 0.0) Delta = -Delta;
    }
    else
    {
        // The walls open wider than that, so the rest of the slide can follow the new one.
        Delta = PlaneProject(Delta, HitNormal) * (1.0 - Hit.Time);
        if ((Delta | Desired) <= 0.0) Delta = FVector::ZeroVector;
    }
    if (IsMovingOnGround()) Delta.Z = 0.0;
}

void FKinematicCharacter::FindFloor(const FCollisionScene& Scene, FFindFloorResult& OutFloor) const
{
    OutFloor = FFindFloorResult();
    // Looks down by a full step as well as the float, so walking down stairs finds the next tread
    // instead of falling.
    const double SweepDistance = std::max(MaxFloorDist, MaxStepHeight + MaxFloorDist);
    const FVector Down(0.0, 0.0, -SweepDistance);
    FCollisionHit Hit;
    bool bHit = Sweep(Scene, Location, Location + Down, CapsuleRadius, Hit);
    if (bHit && (Hit.bStartPenetrating || !IsWithinEdgeTolerance(Location, Hit.ImpactPoint, CapsuleRadius) || !CanStepUp(Hit)))
    {
        // Something beside the capsule, not below it, or an edge it may not step on: look again with a narrower one.
        bHit = Sweep(Scene, Location, Location + Down, CapsuleRadius * 0.9, Hit);
    }
    if (bHit && !Hit.bStartPenetrating)
    {
        // A floor too steep to walk is recorded too, but the search goes on; a walkable one found
        // by the line replaces it.
        OutFloor.bBlockingHit = true;
        OutFloor.FloorDist = Hit.Distance;
        OutFloor.HitResult = Hit;
        if (IsWalkable(Hit))
        {
            OutFloor.bWalkableFloor = true;
            return;
        }
    }
    // The capsule rests on an edge or a slope: a floor straight below the centre still counts.
    FCollisionHit Line;
    const FVector Bottom = Location - FVector(0.0, 0.0, CapsuleHalfHeight);
    if (Scene.LineTraceSingleByChannel(Line, Location, Bottom + Down, CollisionChannel, QueryParams, ResponseParams) &&
        !Line.bStartPenetrating && IsWalkable(Line))
    {
        OutFloor.bBlockingHit = true;
        OutFloor.bWalkableFloor = true;
        OutFloor.bLineTrace = true;
        // The line starts at the centre, so the half height comes off: 92.15 with a half height of
        // 90 is a FloorDist of 2.15.
        OutFloor.FloorDist = Line.Distance - CapsuleHalfHeight;
        OutFloor.HitResult = Line;
    }
}

void FKinematicCharacter::AdjustFloorHeight(const FCollisionScene& Scene)
{
    if (!CurrentFloor.IsWalkableFloor()) return;
    const double FloorDist = CurrentFloor.FloorDist;
    if (FloorDist >= MinFloorDist && FloorDist <= MaxFloorDist) return;
    const double StartZ = Location.Z;
    SafeMove(Scene, FVector(0.0, 0.0, AverageFloorDist - FloorDist));
    // The move may stop short, so the distance really travelled is added. A FloorDist of 5 asks
    // for -2.85 and becomes 2.15 only if nothing is in the way.
    CurrentFloor.FloorDist += Location.Z - StartZ;
}

bool FKinematicCharacter::IsValidLandingSpot(const FCollisionHit& Hit) const
{
    if (!Hit.IsValidBlockingHit() || !IsWalkable(Hit)) return false;
    // A hit above the lower hemisphere is a wall it slid down, not a floor.
    if (Hit.ImpactPoint.Z >= Hit.Location.Z - CapsuleHalfHeight + CapsuleRadius) return false;
    // Touching with the rim alone is catching an edge, so the fall goes on.
    return IsWithinEdgeTolerance(Hit.Location, Hit.ImpactPoint, CapsuleRadius);
}

bool FKinematicCharacter::Sweep(const FCollisionScene& Scene, const FVector& From, const FVector& To, double Radius,
                                FCollisionHit& Hit) const
{
    return Scene.SweepSingleByChannel(Hit, From, To, FQuat::Identity, CollisionChannel,
                                      FCollisionShape::MakeCapsule(Radius, CapsuleHalfHeight), QueryParams, ResponseParams);
}

bool FKinematicCharacter::ResolvePenetration(const FCollisionScene& Scene, const FCollisionHit& Hit)
{
    // Out along the contact normal by the depth and a little more: a depth of 3 moves it 3.125. If
    // something blocks the target, the capsule stays where it is.
    const FVector Target = Location + Hit.Normal * (Hit.PenetrationDepth + PenetrationPullBack);
    if (Scene.OverlapBlockingTestByChannel(Target, FQuat::Identity, CollisionChannel,
                                           FCollisionShape::MakeCapsule(CapsuleRadius, CapsuleHalfHeight), QueryParams,
                                           ResponseParams))
        return false;
    Location = Target;
    return true;
}

// Moves by Delta up to the first blocking hit. If it starts inside something, it is pushed out
// once and the sweep is repeated; if that fails, the hit is returned with bStartPenetrating set
// and Delta is not applied.
FCollisionHit FKinematicCharacter::SafeMove(const FCollisionScene& Scene, const FVector& Delta)
{
    FCollisionHit Hit(Location, Location + Delta);
    if (Delta.IsNearlyZero(UE_SMALL_NUMBER)) return Hit;
    if (Sweep(Scene, Location, Location + Delta, CapsuleRadius, Hit) && Hit.bStartPenetrating)
    {
        if (!ResolvePenetration(Scene, Hit)) return Hit;
        // The push changed Location, so the first sweep's result no longer fits and a fresh one is
        // needed.
        Hit = FCollisionHit(Location, Location + Delta);
        if (Sweep(Scene, Location, Location + Delta, CapsuleRadius, Hit) && Hit.bStartPenetrating) return Hit;
    }
    if (!Hit.bBlockingHit)
    {
        Location += Delta;
        return Hit;
    }
    // Time is shortened along with the move, so callers work out the remainder from what was
    // really covered. For a Delta 10 long, a hit at 0.5 becomes 0.49; one nearer than the pull
    // back becomes 0 and the capsule stays put.
    Hit.Time = std::max(0.0, Hit.Time - PullBackDistance / Delta.Size());
    Location += Delta * Hit.Time;
    return Hit;
}
