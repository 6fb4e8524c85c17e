/*
 * Ties rotators, quaternions and matrices to one convention. Small tables first fix which way yaw,
 * pitch and roll turn the axes; a grid of angles then checks that the three forms rotate alike and
 * convert into each other. Later tests cover the poles, angle winding, quaternion products,
 * swing-twist splitting and interpolation. Where angles are not unique, the comparison is made on
 * the orientation.
 */
#include "MathTestUtil.h"

#include <cmath>
#include <vector>

namespace
{
    // Sine and cosine of 45 degrees; also the z and w of a 90 degree yaw, because a quaternion
    // stores half the angle.
    const double Half = std::sqrt(0.5);

    std::vector<FRotator> RotatorGrid()
    {
        std::vector<FRotator> Grid;
        // The steps are exact in binary, so the loops reach their upper ends: 9 pitches, 9 yaws
        // and 7 rolls make 567 rotators, with both poles included.
        for (double P = -90.0; P <= 90.0; P += 22.5)
        {
            for (double Y = -180.0; Y <= 180.0; Y += 45.0)
            {
                // The offsets move yaw and roll off the round angles and past a half turn, up to
                // 187 and 183.
                for (double R = -180.0; R <= 180.0; R += 60.0) Grid.emplace_back(P, Y + 7.0, R + 3.0);
            }
        }
        return Grid;
    }
}

TEST(FRotator, ForwardVectorsFollowTheEngineFrame)
{
    const struct
    {
        FRotator Rot;
        FVector Forward;
    } Cases[] = {
        {{0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}},
        {{0.0, 90.0, 0.0}, {0.0, 1.0, 0.0}},
        {{90.0, 0.0, 0.0}, {0.0, 0.0, 1.0}},
        {{-90.0, 0.0, 0.0}, {0.0, 0.0, -1.0}},
        {{0.0, 180.0, 0.0}, {-1.0, 0.0, 0.0}},
        {{45.0, 0.0, 0.0}, {Half, 0.0, Half}},
        {{0.0, 0.0, 90.0}, {1.0, 0.0, 0.0}},
        {{0.0, 450.0, 0.0}, {0.0, 1.0, 0.0}},
    };
    for (const auto& Case : Cases)
    {
        // The direct vector and the one through the quaternion must agree. Roll does not move
        // forward, and a yaw of 450 acts as 90.
        EXPECT_TRUE(VectorNear(Case.Rot.Vector(), Case.Forward)) << Case.Rot.ToString();
        EXPECT_TRUE(VectorNear(Case.Rot.Quaternion().GetForwardVector(), Case.Forward)) << Case.Rot.ToString();
    }
}

TEST(FRotator, RotatesAxesAsYawPitchAndRoll)
{
    const struct
    {
        FRotator Rot;
        FVector In, Out;
    } Cases[] = {
        {{0.0, 90.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}},
        {{0.0, 90.0, 0.0}, {0.0, 1.0, 0.0}, {-1.0, 0.0, 0.0}},
        {{90.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 0.0, 1.0}},
        {{90.0, 0.0, 0.0}, {0.0, 0.0, 1.0}, {-1.0, 0.0, 0.0}},
        {{0.0, 0.0, 90.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, -1.0}},
        {{0.0, 0.0, 90.0}, {0.0, 0.0, 1.0}, {0.0, 1.0, 0.0}},
        // Roll first, then pitch, then yaw.
        {{90.0, 90.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 0.0, 1.0}},
        {{0.0, 90.0, 90.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, -1.0}},
    };
    // The last row shows the order: roll takes +Y to -Z, which yaw leaves alone. With yaw first,
    // +Y would go to -X and roll would keep it there.
    for (const auto& Case : Cases)
    {
        EXPECT_TRUE(VectorNear(Case.Rot.RotateVector(Case.In), Case.Out)) << Case.Rot.ToString();
        EXPECT_TRUE(VectorNear(Case.Rot.Quaternion().RotateVector(Case.In), Case.Out)) << Case.Rot.ToString();
        // Unrotating the expected output must restore the input, which tests the inverse without
        // relying on RotateVector.
        EXPECT_TRUE(VectorNear(Case.Rot.UnrotateVector(Case.Out), Case.In)) << Case.Rot.ToString();
    }
    FVector X, Y, Z;
    // The axes are the rotated basis vectors: yaw 90 sends X to +Y and Y to -X, and keeps Z.
    FRotator(0.0, 90.0, 0.0).GetAxes(X, Y, Z);
    EXPECT_TRUE(VectorNear(X, FVector(0.0, 1.0, 0.0)));
    EXPECT_TRUE(VectorNear(Y, FVector(-1.0, 0.0, 0.0)));
    EXPECT_TRUE(VectorNear(Z, FVector(0.0, 0.0, 1.0)));
}

TEST(FRotator, MatrixQuaternionAndRotatorAgree)
{
    // Three components of different size and mixed sign make a swapped or negated axis visible.
    const FVector Probe(3.0, -2.0, 5.0);
    for (const FRotator& R : RotatorGrid())
    {
        const FQuat Q = R.Quaternion();
        EXPECT_NEAR(Q.SizeSquared(), 1.0, 1e-12);
        EXPECT_TRUE(VectorNear(Q.RotateVector(Probe), FRotationMatrix(R).TransformVector(Probe), 1e-9)) << R.ToString();
        EXPECT_TRUE(QuatNear(FQuat(FRotationMatrix(R)), Q, 1e-9)) << R.ToString();
        EXPECT_TRUE(QuatNear(FQuatRotationMatrix(Q).ToQuat(), Q, 1e-9)) << R.ToString();
        EXPECT_TRUE(MatrixNear(FQuatRotationMatrix(Q), FRotationMatrix(R), 1e-9)) << R.ToString();
        // Back to a rotator: the same orientation, whatever the angles.
        EXPECT_TRUE(QuatNear(Q.Rotator().Quaternion(), Q, 1e-6)) << R.ToString();
        // Angles are not compared directly, since at the grid's pitches of +-90 several yaw and
        // roll pairs give one orientation. Rebuilding the quaternion removes that ambiguity.
        EXPECT_TRUE(QuatNear(FRotationMatrix(R).Rotator().Quaternion(), Q, 1e-6)) << R.ToString();
        EXPECT_TRUE(VectorNear(R.GetInverse().RotateVector(R.RotateVector(Probe)), Probe, 1e-9)) << R.ToString();
    }
}

TEST(FRotator, RoundTripsThroughQuaternions)
{
    // Pitch stays short of +-90 and yaw and roll within a half turn, so each orientation has a
    // single triple to return; 89.9 probes close to the pole.
    const FRotator Cases[] = {
        {10.0, 20.0, 30.0}, {-45.0, 170.0, -100.0}, {89.9, 30.0, 40.0}, {-89.9, -150.0, 10.0},
        {0.0, -179.0, 0.0}, {60.0, -60.0, 179.0},   {0.0, 0.0, 0.0},    {-30.0, 90.0, -90.0},
    };
    for (const FRotator& R : Cases)
    {
        EXPECT_TRUE(RotatorNear(R.Quaternion().Rotator(), R, 1e-6)) << R.ToString();
        EXPECT_TRUE(RotatorNear(FRotator(FQuat(R)), R, 1e-6)) << R.ToString();
    }
    // At pitch +-90 yaw and roll turn about one axis: the angles come back
    // as pitch 90 and some yaw/roll pair of the same orientation.
    for (const FRotator R : {FRotator(90.0, 30.0, 40.0), FRotator(-90.0, -70.0, 25.0), FRotator(90.0 - 1e-7, 10.0, 0.0)})
    {
        const FRotator Back = R.Quaternion().Rotator();
        // Near the pole the sine of pitch is almost flat: an error of 1e-3 degrees changes it by
        // only about 1.5e-10, hence the wide margin.
        EXPECT_NEAR(std::fabs(Back.Pitch), 90.0, 1e-3) << R.ToString();
        EXPECT_FALSE(Back.ContainsNaN());
        EXPECT_TRUE(QuatNear(Back.Quaternion(), R.Quaternion(), 1e-6)) << R.ToString() << " -> " << Back.ToString();
    }
}

TEST(FRotator, WindingNormalisingAndComparing)
{
    EXPECT_TRUE(FRotator(0.0, 360.0, 0.0).Equals(FRotator::ZeroRotator));
    EXPECT_TRUE(FRotator(0.0, -180.0, 0.0).Equals(FRotator(0.0, 180.0, 0.0)));
    EXPECT_FALSE(FRotator(0.0, 1.0, 0.0).Equals(FRotator::ZeroRotator));
    // 720 and -360 are whole turns, and the roll of 1e-5 falls within the default tolerance.
    EXPECT_TRUE(FRotator(720.0, -360.0, 1e-5).IsNearlyZero());
    // 270 - 360 = -90, and -540 + 720 = 180, as the range includes 180 but not -180.
    EXPECT_EQ(FRotator(0.0, 270.0, -540.0).GetNormalized(), FRotator(0.0, -90.0, 180.0));
    // Clamp uses [0, 360) instead: -90 becomes 270 and 400 becomes 40.
    EXPECT_EQ(FRotator(-90.0, 400.0, 0.0).Clamp(), FRotator(270.0, 40.0, 0.0));
    // -1e-20 + 360 rounds to exactly 360 in a double, which lies outside the half-open range, so 0
    // is expected.
    EXPECT_EQ(FRotator::ClampAxis(-1e-20), 0.0);
    EXPECT_EQ(FRotator::NormalizeAxis(-180.0), 180.0);
    FRotator R(1.0, 2.0, 3.0);
    // Add changes R itself and can be chained, so roll collects 3 + 1 + 1 = 5.
    R.Add(1.0, 1.0, 1.0).Add(0.0, 0.0, 1.0);
    EXPECT_EQ(R, FRotator(2.0, 3.0, 5.0));
    EXPECT_EQ(FRotator::MakeFromEuler(R.Euler()), R);
    EXPECT_EQ(R.ToString(), "P=2.000000 Y=3.000000 R=5.000000");
}

TEST(FQuat, AxisAngleAndProductOrder)
{
    const FQuat Yaw90(FVector::ZAxisVector, UE_HALF_PI);
    // Built from a rotator because positive pitch lifts +X to +Z, while a positive turn about +Y
    // would send it to -Z.
    const FQuat Pitch90 = FRotator(90.0, 0.0, 0.0).Quaternion();
    EXPECT_TRUE(QuatNear(Yaw90, FRotator(0.0, 90.0, 0.0).Quaternion()));
    EXPECT_TRUE(QuatNear(Yaw90, FQuat(0.0, 0.0, Half, Half)));
    EXPECT_TRUE(VectorNear(Yaw90.RotateVector(FVector::XAxisVector), FVector::YAxisVector));
    // A positive turn about X takes +Y to +Z, the opposite of positive roll, which takes it to -Z.
    EXPECT_TRUE(VectorNear(FQuat(FVector::XAxisVector, UE_HALF_PI).RotateVector(FVector::YAxisVector), FVector::ZAxisVector));

    // Q1 * Q2 applies Q2 first.
    EXPECT_TRUE(VectorNear((Yaw90 * Pitch90).RotateVector(FVector::XAxisVector), FVector::ZAxisVector));
    // With yaw first, +X becomes +Y, which lies on the pitch axis and stays there.
    EXPECT_TRUE(VectorNear((Pitch90 * Yaw90).RotateVector(FVector::XAxisVector), FVector::YAxisVector));
    // Pitch before yaw is the order a rotator applies, so this product equals the combined
    // rotator.
    EXPECT_TRUE(QuatNear(Yaw90 * Pitch90, FRotator(90.0, 90.0, 0.0).Quaternion()));
    EXPECT_TRUE((Yaw90.Inverse() * Yaw90).IsIdentity(1e-12));
    EXPECT_TRUE(VectorNear(Yaw90.UnrotateVector(FVector::YAxisVector), FVector::XAxisVector));

    // The length of (1, 2, -2) is 3, so dividing yields the unit axis that the constructor is
    // given.
    const FVector Axis = FVector(1.0, 2.0, -2.0) / 3.0;
    FVector OutAxis;
    double OutAngle = 0.0;
    FQuat(Axis, 1.2).ToAxisAndAngle(OutAxis, OutAngle);
    EXPECT_TRUE(VectorNear(OutAxis, Axis));
    EXPECT_NEAR(OutAngle, 1.2, 1e-12);
    // The identity has no axis of its own; X with angle 0 is the agreed answer.
    FQuat::Identity.ToAxisAndAngle(OutAxis, OutAngle);
    EXPECT_EQ(OutAxis, FVector::XAxisVector);
    EXPECT_EQ(OutAngle, 0.0);

    // Q and -Q are one rotation.
    EXPECT_TRUE(Yaw90.Equals(-Yaw90));
    EXPECT_NEAR(FQuat::Identity.AngularDistance(Yaw90), UE_HALF_PI, 1e-12);
    EXPECT_NEAR(Yaw90.AngularDistance(-Yaw90), 0.0, 1e-6);
}

TEST(FQuat, SwingTwistRecomposes)
{
    const FVector TwistAxis = FVector::ZAxisVector;
    // The swing axis lies in the XY plane, perpendicular to the twist axis. Only then can the
    // split return these exact factors.
    const FQuat Swing(FVector(1.0, 1.0, 0.0).GetSafeNormal(), 0.5);
    const FQuat Twist(TwistAxis, 0.9);
    // Twist acts first and swing second; recomposing must keep this order.
    const FQuat Q = Swing * Twist;

    FQuat OutSwing, OutTwist;
    Q.ToSwingTwist(TwistAxis, OutSwing, OutTwist);
    EXPECT_TRUE(QuatNear(OutTwist, Twist, 1e-12));
    EXPECT_TRUE(QuatNear(OutSwing, Swing, 1e-12));
    EXPECT_TRUE(QuatNear(OutSwing * OutTwist, Q, 1e-12));
    EXPECT_NEAR(Q.GetTwistAngle(TwistAxis), 0.9, 1e-12);

    // An arbitrary rotation about a tilted axis also splits and recomposes.
    const FQuat Any = FRotator(33.0, -120.0, 71.0).Quaternion();
    const FVector Hinge = FVector(0.3, -0.4, 0.866).GetSafeNormal();
    Any.ToSwingTwist(Hinge, OutSwing, OutTwist);
    EXPECT_TRUE(QuatNear(OutSwing * OutTwist, Any, 1e-12));
    // Perpendicular axes prove that no turn about the hinge is left in the swing, and the next
    // line that the twist leaves the hinge fixed.
    EXPECT_NEAR(OutSwing.GetRotationAxis() | Hinge, 0.0, 1e-9);
    EXPECT_TRUE(VectorNear(OutTwist.RotateVector(Hinge), Hinge, 1e-12));
    EXPECT_NEAR(OutTwist.GetTwistAngle(Hinge), Any.GetTwistAngle(Hinge), 1e-12);

    // A pure half-turn swing has no twist.
    FQuat(FVector::XAxisVector, UE_PI).ToSwingTwist(TwistAxis, OutSwing, OutTwist);
    // For a half turn about X, z is 0 and w only about 6e-17, so there is next to nothing to
    // normalise into a twist and the identity is expected.
    EXPECT_TRUE(OutTwist.IsIdentity(1e-12));
}

TEST(FQuat, FindBetweenAndSlerp)
{
    EXPECT_TRUE(VectorNear(FQuat::FindBetweenNormals(FVector::XAxisVector, FVector::YAxisVector).RotateVector(FVector::XAxisVector),
                           FVector::YAxisVector));
    const FVector A(2.0, -1.0, 0.5), B(-3.0, 0.5, 4.0);
    // A and B differ in length, and a rotation preserves length, so their normals are compared.
    EXPECT_TRUE(VectorNear(FQuat::FindBetweenVectors(A, B).RotateVector(A.GetSafeNormal()), B.GetSafeNormal()));
    // Opposite vectors have a zero cross product and no unique axis. The test therefore checks
    // where X lands and that the result is a unit quaternion, not which axis was picked.
    const FQuat Flip = FQuat::FindBetweenNormals(FVector::XAxisVector, -FVector::XAxisVector);
    EXPECT_TRUE(VectorNear(Flip.RotateVector(FVector::XAxisVector), -FVector::XAxisVector));
    EXPECT_TRUE(Flip.IsNormalized());

    const FQuat Yaw90 = FRotator(0.0, 90.0, 0.0).Quaternion();
    const FQuat Yaw45 = FRotator(0.0, 45.0, 0.0).Quaternion();
    EXPECT_TRUE(QuatNear(FQuat::Slerp(FQuat::Identity, Yaw90, 0.5), Yaw45));
    // The shorter arc is taken whichever sign the target has.
    EXPECT_TRUE(QuatNear(FQuat::Slerp(FQuat::Identity, -Yaw90, 0.5), Yaw45));
    // Equal ends have no angle between them, where the usual slerp weights would divide by sin 0.
    EXPECT_TRUE(QuatNear(FQuat::Slerp(Yaw45, Yaw45, 0.3), Yaw45));
    // A zero quaternion cannot be scaled to unit length and falls back to the identity.
    EXPECT_TRUE(QuatNear(FQuat(0.0, 0.0, 0.0, 0.0).GetNormalized(), FQuat::Identity));
}
