/*
 * Fixes the matrix conventions by numbers: points are row vectors, so translation sits in the last
 * row and the left factor of a product acts first. The tests go from products and inverses through
 * reading back scale, axes and rotation to frames built from directions, and end with view and
 * projection. Composite matrices are checked by the point they produce, which exposes a wrong
 * order of scale, rotation and translation.
 */
#include "MathTestUtil.h"

#include <cmath>

namespace
{
    ::testing::AssertionResult IsRotationFrame(const FMatrix& M)
    {
        // Unit lengths, X perpendicular to Y and X ^ Y equal to Z together make the frame
        // orthonormal and fix its handedness, so a mirrored frame fails. The origin must be
        // exactly zero. A failure prints the whole matrix.
        FVector X, Y, Z;
        M.GetScaledAxes(X, Y, Z);
        if (std::fabs(X.Size() - 1.0) > 1e-12 || std::fabs(Y.Size() - 1.0) > 1e-12 || std::fabs(Z.Size() - 1.0) > 1e-12 ||
            std::fabs(X | Y) > 1e-12 || !(X ^ Y).Equals(Z, 1e-12) || M.GetOrigin() != FVector::ZeroVector)
        {
            return ::testing::AssertionFailure() << M.ToString();
        }
        return ::testing::AssertionSuccess();
    }
}

TEST(FMatrix, RowVectorsAndProductOrder)
{
    const FVector P(1.0, 2.0, 3.0);
    const FVector T(10.0, 20.0, 30.0);
    EXPECT_EQ(FTranslationMatrix(T).TransformPosition(P), P + T);
    // Directions ignore translation, unlike the position above.
    EXPECT_EQ(FTranslationMatrix(T).TransformVector(P), P);
    EXPECT_EQ(FTranslationMatrix(T).M[3][0], 10.0);
    // A * B applies A first.
    EXPECT_EQ((FScaleMatrix(2.0) * FTranslationMatrix(T)).TransformPosition(P), P * 2.0 + T);
    // For the x component this is (1 + 10) * 2 = 22, where the other order gives 1 * 2 + 10 = 12.
    EXPECT_EQ((FTranslationMatrix(T) * FScaleMatrix(2.0)).TransformPosition(P), (P + T) * 2.0);
    const FMatrix Yaw = FRotationMatrix(FRotator(0.0, 90.0, 0.0));
    // The origin first moves to (10, 20, 30), then a yaw of 90 maps (x, y) to (-y, x), giving
    // (-20, 10, 30).
    EXPECT_TRUE(VectorNear((FTranslationMatrix(T) * Yaw).TransformPosition(FVector::ZeroVector), FVector(-20.0, 10.0, 30.0)));
    // Here rotation comes before translation: +X turns to +Y and T is added, so y is 20 + 1 = 21.
    EXPECT_TRUE(VectorNear(FRotationTranslationMatrix(FRotator(0.0, 90.0, 0.0), T).TransformPosition(FVector::XAxisVector),
                           FVector(10.0, 21.0, 30.0)));
    // Scale acts before the rotation: (2, 0, 0) turns to (0, 2, 0), and adding T gives y = 22.
    EXPECT_TRUE(VectorNear(FScaleRotationTranslationMatrix(FVector(2.0, 1.0, 1.0), FRotator(0.0, 90.0, 0.0), T)
                               .TransformPosition(FVector::XAxisVector),
                           FVector(10.0, 22.0, 30.0)));
    // W = 0 marks a direction: the translation row is multiplied by W and drops out.
    const FVector4 H = FTranslationMatrix(T).TransformFVector4(FVector4(P, 0.0));
    EXPECT_EQ(H, FVector4(P, 0.0));
}

TEST(FMatrix, InverseDeterminantAndTranspose)
{
    // The last column is not (0, 0, 0, 1), so an inverse that assumed an affine matrix would fail
    // here.
    const FMatrix M(FVector4(2.0, 0.5, -1.0, 0.25), FVector4(0.0, 3.0, 1.5, -0.5), FVector4(1.0, -2.0, 4.0, 0.75),
                    FVector4(5.0, 6.0, -7.0, 1.0));
    // Both orders are tested because matrix products do not commute.
    EXPECT_TRUE(MatrixNear(M * M.Inverse(), FMatrix::Identity, 1e-12));
    EXPECT_TRUE(MatrixNear(M.Inverse() * M, FMatrix::Identity, 1e-12));
    EXPECT_NEAR(M.Inverse().Determinant() * M.Determinant(), 1.0, 1e-12);
    EXPECT_EQ(M.GetTransposed().M[0][3], M.M[3][0]);
    EXPECT_NEAR(M.GetTransposed().Determinant(), M.Determinant(), 1e-9);
    EXPECT_DOUBLE_EQ(FScaleMatrix(FVector(2.0, 3.0, 4.0)).Determinant(), 24.0);
    // A negative determinant of the 3x3 part reveals a mirrored axis.
    EXPECT_DOUBLE_EQ(FScaleMatrix(FVector(-1.0, 1.0, 1.0)).RotDeterminant(), -1.0);

    const FVector P(3.0, -4.0, 5.0);
    const FMatrix Affine = FScaleRotationTranslationMatrix(FVector(2.0, 0.5, 3.0), FRotator(10.0, 20.0, 30.0), FVector(1.0, 2.0, 3.0));
    EXPECT_TRUE(VectorNear(Affine.InverseTransformPosition(Affine.TransformPosition(P)), P, 1e-12));

    // A singular matrix has no inverse: the identity comes back, never NaN.
    const FMatrix Flat = FScaleMatrix(FVector(1.0, 0.0, 1.0));
    // The zero Y scale makes the determinant 1 * 0 * 1 = 0.
    EXPECT_EQ(Flat.Inverse(), FMatrix::Identity);
}

TEST(FMatrix, AxesScaleAndRotator)
{
    const FMatrix M = FScaleRotationTranslationMatrix(FVector(2.0, 3.0, 4.0), FRotator(0.0, 90.0, 0.0), FVector(5.0, 6.0, 7.0));
    // The scaled axis keeps its length: yaw turns X to +Y and the scale of 2 stretches it. The
    // unit axis below drops its scale of 3.
    EXPECT_TRUE(VectorNear(M.GetScaledAxis(EAxis::X), FVector(0.0, 2.0, 0.0)));
    EXPECT_TRUE(VectorNear(M.GetUnitAxis(EAxis::Y), FVector(-1.0, 0.0, 0.0)));
    EXPECT_TRUE(VectorNear(M.GetScaleVector(), FVector(2.0, 3.0, 4.0)));
    EXPECT_EQ(M.GetOrigin(), FVector(5.0, 6.0, 7.0));
    EXPECT_TRUE(RotatorNear(M.Rotator(), FRotator(0.0, 90.0, 0.0)));
    EXPECT_TRUE(QuatNear(M.ToQuat(), FRotator(0.0, 90.0, 0.0).Quaternion()));
    EXPECT_EQ(M.RemoveTranslation().GetOrigin(), FVector::ZeroVector);
    EXPECT_EQ(M.ConcatTranslation(FVector(1.0, 1.0, 1.0)).GetOrigin(), FVector(6.0, 7.0, 8.0));

    // ExtractScaling changes the matrix it is called on, returning the scale and leaving rotation
    // and translation, so it works on a copy.
    FMatrix N = M;
    EXPECT_TRUE(VectorNear(N.ExtractScaling(), FVector(2.0, 3.0, 4.0)));
    EXPECT_TRUE(MatrixNear(N, FRotationTranslationMatrix(FRotator(0.0, 90.0, 0.0), FVector(5.0, 6.0, 7.0))));

    // The pitches stay within 90 degrees of level and the other angles within a half turn, so the
    // same three angles can be expected back.
    for (const FRotator R : {FRotator(10.0, 20.0, 30.0), FRotator(-80.0, 170.0, -60.0), FRotator(45.0, -135.0, 179.0)})
    {
        EXPECT_TRUE(RotatorNear(FRotationMatrix(R).Rotator(), R, 1e-9)) << R.ToString();
        EXPECT_TRUE(MatrixNear(FInverseRotationMatrix(R) * FRotationMatrix(R), FMatrix::Identity, 1e-12));
    }
}

TEST(FMatrix, FramesFromAxes)
{
    const FVector Dir(1.0, 2.0, 0.5);
    // The hint is deliberately not perpendicular to Dir (their dot product is 0.6 + 0.5 = 1.1), so
    // the builder has to bend it.
    const FVector Hint(0.0, 0.3, 1.0);
    const struct
    {
        FMatrix M;
        EAxis First;
        EAxis Second;
    } Cases[] = {
        {FRotationMatrix::MakeFromXY(Dir, Hint), EAxis::X, EAxis::Y},
        {FRotationMatrix::MakeFromXZ(Dir, Hint), EAxis::X, EAxis::Z},
        {FRotationMatrix::MakeFromYX(Dir, Hint), EAxis::Y, EAxis::X},
        {FRotationMatrix::MakeFromYZ(Dir, Hint), EAxis::Y, EAxis::Z},
        {FRotationMatrix::MakeFromZX(Dir, Hint), EAxis::Z, EAxis::X},
        {FRotationMatrix::MakeFromZY(Dir, Hint), EAxis::Z, EAxis::Y},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_TRUE(IsRotationFrame(Case.M));
        // The first named axis keeps its given direction exactly; only the second may be adjusted.
        EXPECT_TRUE(VectorNear(Case.M.GetScaledAxis(Case.First), Dir.GetSafeNormal(), 1e-12));
        // The second axis lies in the plane of the two given directions, on the hint's side.
        const FVector Second = Case.M.GetScaledAxis(Case.Second);
        EXPECT_NEAR(Second | (Dir ^ Hint), 0.0, 1e-12);
        // The plane test alone would also accept the axis pointing the opposite way.
        EXPECT_GT(Second | Hint, 0.0);
    }
    EXPECT_TRUE(MatrixNear(FRotationMatrix::MakeFromX(FVector(5.0, 0.0, 0.0)), FMatrix::Identity, 1e-12));
    EXPECT_TRUE(MatrixNear(FRotationMatrix::MakeFromXZ(FVector(0.0, 1.0, 0.0), FVector::UpVector),
                           FRotationMatrix(FRotator(0.0, 90.0, 0.0)), 1e-12));
    // Up and down are the awkward inputs for a builder given a single axis: world up is then
    // parallel to it and cannot supply the second direction.
    for (const FVector& Axis : {FVector::UpVector, FVector::DownVector, Dir})
    {
        EXPECT_TRUE(IsRotationFrame(FRotationMatrix::MakeFromX(Axis)));
        EXPECT_TRUE(IsRotationFrame(FRotationMatrix::MakeFromY(Axis)));
        EXPECT_TRUE(IsRotationFrame(FRotationMatrix::MakeFromZ(Axis)));
        EXPECT_TRUE(VectorNear(FRotationMatrix::MakeFromZ(Axis).GetScaledAxis(EAxis::Z), Axis.GetSafeNormal(), 1e-12));
    }
}

TEST(FMatrix, ViewAndProjection)
{
    // Looking down +X with Z up: view X is world Y (right), view Y world Z, view Z the depth.
    const FLookAtMatrix View(FVector(0.0, 0.0, 100.0), FVector(100.0, 0.0, 100.0), FVector::UpVector);
    // Relative to the eye the point is (50, 10, 5), so it reads as 10 right, 5 up and 50 deep.
    EXPECT_TRUE(VectorNear(View.TransformPosition(FVector(50.0, 10.0, 105.0)), FVector(10.0, 5.0, 50.0)));

    // The matrix takes half the field of view, in radians; 45 here means a full 90 degrees across.
    const double HalfFOV = FMath::DegreesToRadians(45.0);
    const FPerspectiveMatrix Proj(HalfFOV, 1600.0, 900.0, 10.0, 1000.0);
    // The projection leaves the perspective divide to the caller, so the lambda divides by W
    // before comparing.
    const auto Ndc = [&Proj](const FVector& V) {
        const FVector4 Clip = Proj.TransformFVector4(FVector4(V, 1.0));
        return FVector(Clip.X / Clip.W, Clip.Y / Clip.W, Clip.Z / Clip.W);
    };
    // Depth runs from -1 at the near plane to 1 at the far plane.
    EXPECT_NEAR(Ndc(FVector(0.0, 0.0, 10.0)).Z, -1.0, 1e-12);
    EXPECT_NEAR(Ndc(FVector(0.0, 0.0, 1000.0)).Z, 1.0, 1e-12);
    // tan 45 = 1: at depth 200 the right edge is at x = 200 and the top at y = 200 * 9 / 16.
    EXPECT_NEAR(Ndc(FVector(200.0, 0.0, 200.0)).X, 1.0, 1e-12);
    EXPECT_NEAR(Ndc(FVector(0.0, 112.5, 200.0)).Y, 1.0, 1e-12);

    const FOrthoMatrix Ortho(400.0, 300.0, 0.0, 500.0);
    // The sizes are half extents: x = 400 lands on 1 and y = -300 on -1. Depth 250 is midway
    // between 0 and 500 and gives 0, and W stays 1, so no divide is needed.
    const FVector4 Clip = Ortho.TransformFVector4(FVector4(FVector(400.0, -300.0, 250.0), 1.0));
    EXPECT_TRUE(Clip.Equals(FVector4(1.0, -1.0, 0.0, 1.0), 1e-12));
}
