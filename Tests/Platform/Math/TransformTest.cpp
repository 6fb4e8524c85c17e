/*
 * Checks FTransform against points worked out by hand and against the matrix and quaternion forms
 * of the same mapping. The constants A and B serve only the composition test; the other tests
 * build their own transforms, so no test depends on another. Most comparisons allow a small
 * tolerance because rotations bring in rounding.
 */
#include "MathTestUtil.h"

#include <limits>

namespace
{
    // A: stretch X by 2, yaw 90, move 10 along X. B: scale 3, roll 90, lift 5.
    const FTransform A(FRotator(0.0, 90.0, 0.0), FVector(10.0, 0.0, 0.0), FVector(2.0, 1.0, 1.0));
    const FTransform B(FRotator(0.0, 0.0, 90.0), FVector(0.0, 0.0, 5.0), FVector(3.0));
}

TEST(FTransform, CompositionAppliesTheLeftOperandFirst)
{
    const FVector P(1.0, 2.0, 3.0);
    // By hand: A scales to (2, 2, 3), yaws to (-2, 2, 3), moves to (8, 2, 3);
    // B scales to (24, 6, 9), rolls (Y to -Z, Z to Y) to (24, 9, -6), lifts to (24, 9, -1).
    EXPECT_TRUE(VectorNear(A.TransformPosition(P), FVector(8.0, 2.0, 3.0)));
    EXPECT_TRUE(VectorNear(B.TransformPosition(A.TransformPosition(P)), FVector(24.0, 9.0, -1.0)));

    const FTransform AB = A * B;
    EXPECT_TRUE(VectorNear(AB.TransformPosition(P), FVector(24.0, 9.0, -1.0)));
    // Scales multiply per component: (2, 1, 1) times B's uniform 3 gives (6, 3, 3).
    EXPECT_TRUE(VectorNear(AB.GetScale3D(), FVector(6.0, 3.0, 3.0)));
    // A's translation passes through the whole of B: (10, 0, 0) scales to (30, 0, 0), the roll
    // about X leaves it there, and the lift gives (30, 0, 5).
    EXPECT_TRUE(VectorNear(AB.GetTranslation(), FVector(30.0, 0.0, 5.0)));
    // Quaternion products run the other way round: the right operand turns first, so A stands on
    // the right here but on the left in A * B.
    EXPECT_TRUE(QuatNear(AB.GetRotation(), B.GetRotation() * A.GetRotation()));
    // In the swapped order B takes P to (3, 9, -1) and A takes that on to (1, 6, -1), so reversed
    // operands cannot pass unnoticed.
    EXPECT_FALSE((B * A).TransformPosition(P).Equals(FVector(24.0, 9.0, -1.0)));

    // The matrices compose the same way, and also hold the shear that a
    // non-uniform scale after a rotation makes.
    EXPECT_TRUE(VectorNear((A.ToMatrixWithScale() * B.ToMatrixWithScale()).TransformPosition(P), FVector(24.0, 9.0, -1.0)));
    const FTransform Stretch(FQuat::Identity, FVector::ZeroVector, FVector(1.0, 4.0, 1.0));
    // Both sides should give (8, 8, 3): A takes P to (8, 2, 3), then Y grows fourfold.
    EXPECT_TRUE(VectorNear((A.ToMatrixWithScale() * Stretch.ToMatrixWithScale()).TransformPosition(P),
                           Stretch.TransformPosition(A.TransformPosition(P))));
}

TEST(FTransform, InversesUndoTheTransform)
{
    // The scale is uniform on purpose. A transform scales first and rotates second, and its
    // inverse must do so in the opposite order; only a uniform scale commutes with every rotation,
    // so that the inverse fits the same form again.
    const FTransform T(FRotator(20.0, -35.0, 50.0), FVector(4.0, -7.0, 12.0), FVector(2.5));
    EXPECT_TRUE((T.Inverse() * T).Equals(FTransform::Identity, 1e-9));
    EXPECT_TRUE((T * T.Inverse()).Equals(FTransform::Identity, 1e-9));

    // The InverseTransform functions are exact for any scale.
    const FTransform Skewed(FRotator(20.0, -35.0, 50.0), FVector(4.0, -7.0, 12.0), FVector(2.0, 0.5, -3.0));
    const FVector P(1.0, 2.0, 3.0);
    EXPECT_TRUE(VectorNear(Skewed.InverseTransformPosition(Skewed.TransformPosition(P)), P, 1e-12));
    EXPECT_TRUE(VectorNear(Skewed.InverseTransformVector(Skewed.TransformVector(P)), P, 1e-12));
    EXPECT_TRUE(VectorNear(Skewed.InverseTransformPositionNoScale(Skewed.TransformPositionNoScale(P)), P, 1e-12));
    EXPECT_TRUE(VectorNear(Skewed.InverseTransformVectorNoScale(Skewed.TransformVectorNoScale(P)), P, 1e-12));
    EXPECT_TRUE(VectorNear(Skewed.ToMatrixWithScale().Inverse().TransformPosition(Skewed.TransformPosition(P)), P, 1e-12));
    const FQuat Q = FRotator(5.0, 6.0, 7.0).Quaternion();
    EXPECT_TRUE(QuatNear(Skewed.InverseTransformRotation(Skewed.TransformRotation(Q)), Q, 1e-12));

    // A zero scale inverts to zero, never to infinity.
    const FTransform Flat(FQuat::Identity, FVector(1.0, 0.0, 0.0), FVector(1.0, 0.0, 2.0));
    // Worked through: minus the translation (2, 5, 4), then times the reciprocal scales (1, 0,
    // 0.5), which gives (2, 0, 2).
    EXPECT_EQ(Flat.InverseTransformPosition(FVector(3.0, 5.0, 4.0)), FVector(2.0, 0.0, 2.0));
    EXPECT_FALSE(Flat.Inverse().ContainsNaN());
}

TEST(FTransform, RelativeTransformsAndAxes)
{
    const FTransform Parent(FRotator(0.0, 90.0, 0.0), FVector(100.0, 0.0, 0.0), FVector(2.0));
    const FTransform Child(FRotator(10.0, 30.0, 0.0), FVector(100.0, 50.0, 20.0), FVector(4.0, 2.0, 2.0));
    const FTransform Relative = Child.GetRelativeTransform(Parent);
    EXPECT_TRUE((Relative * Parent).Equals(Child, 1e-9));
    // The offset from the parent is (0, 50, 20); turning it back by 90 degrees of yaw gives (50,
    // 0, 20), and dividing by the parent's scale of 2 gives (25, 0, 10).
    EXPECT_TRUE(VectorNear(Relative.GetTranslation(), FVector(25.0, 0.0, 10.0)));
    EXPECT_TRUE(VectorNear(Relative.GetScale3D(), FVector(2.0, 1.0, 1.0)));

    EXPECT_TRUE(VectorNear(Parent.GetUnitAxis(EAxis::X), FVector(0.0, 1.0, 0.0)));
    // The yaw takes Y to (-1, 0, 0), and the scaled axis also carries the factor 2.
    EXPECT_TRUE(VectorNear(Parent.GetScaledAxis(EAxis::Y), FVector(-2.0, 0.0, 0.0)));
    EXPECT_TRUE(RotatorNear(Parent.Rotator(), FRotator(0.0, 90.0, 0.0)));
    EXPECT_TRUE(VectorNear(Parent.GetUnitAxis(EAxis::Z), FVector::UpVector));
}

TEST(FTransform, MatricesBlendsAndValidity)
{
    const FTransform T(FRotator(15.0, 25.0, -35.0), FVector(1.0, 2.0, 3.0), FVector(2.0, 3.0, 4.0));
    const FVector P(-4.0, 5.0, 6.0);
    EXPECT_TRUE(VectorNear(T.ToMatrixWithScale().TransformPosition(P), T.TransformPosition(P), 1e-12));
    EXPECT_TRUE(VectorNear(T.ToMatrixNoScale().TransformPosition(P), T.TransformPositionNoScale(P), 1e-12));
    EXPECT_TRUE(FTransform(T.ToMatrixWithScale()).Equals(T, 1e-9));

    // A mirroring matrix comes back with a negative X scale that maps points the same.
    const FTransform Mirror(FRotator(0.0, 30.0, 0.0), FVector(1.0, 2.0, 3.0), FVector(-2.0, 1.0, 1.0));
    const FTransform FromMatrix(Mirror.ToMatrixWithScale());
    EXPECT_LT(FromMatrix.GetScale3D().X, 0.0);
    // A matrix shows a mirroring only through the sign of its determinant, not which axis was
    // flipped. Scale and rotation may therefore come back in another combination, and what must
    // agree is where a point ends up.
    EXPECT_TRUE(VectorNear(FromMatrix.TransformPosition(P), Mirror.TransformPosition(P), 1e-9));

    FTransform Mid;
    Mid.Blend(FTransform::Identity, FTransform(FRotator(0.0, 90.0, 0.0), FVector(10.0, 0.0, 0.0), FVector(3.0)), 0.5);
    // Halfway, each part is blended by itself: yaw 0 to 90 gives 45, X 0 to 10 gives 5, and scale
    // 1 to 3 gives 2.
    EXPECT_TRUE(Mid.Equals(FTransform(FRotator(0.0, 45.0, 0.0), FVector(5.0, 0.0, 0.0), FVector(2.0)), 1e-12));

    EXPECT_TRUE(T.IsValid());
    FTransform Broken = T;
    Broken.SetLocation(FVector(std::numeric_limits<double>::quiet_NaN(), 0.0, 0.0));
    EXPECT_TRUE(Broken.ContainsNaN());
    EXPECT_FALSE(Broken.IsValid());
    // All components are finite here, but the quaternion has length 2, and a rotation must have
    // unit length to be valid.
    EXPECT_FALSE(FTransform(FQuat(0.0, 0.0, 0.0, 2.0)).IsValid());
    // The text holds translation, rotation and scale in that order, parted by bars.
    EXPECT_EQ(FTransform(FVector(1.0, 2.0, 3.0)).ToString(), "1.000000,2.000000,3.000000|0.000000,0.000000,0.000000|1.000000,1.000000,1.000000");
}
