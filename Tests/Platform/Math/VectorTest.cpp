/*
 * Exercises the small geometric value types: three-dimensional vectors in double and float,
 * two-dimensional vectors, integer points and rectangles, and margins. Each test builds its own
 * values and shares nothing with the others. Results that come out exactly are compared with
 * EXPECT_EQ, while those that pass through roots or trigonometry mostly get a tolerance.
 */
#include "MathTestUtil.h"

#include <cmath>
#include <cstring>
#include <limits>

TEST(FVector, ArithmeticProductsAndLengths)
{
    const FVector A(1.0, 2.0, 3.0);
    const FVector B(4.0, -5.0, 6.0);
    EXPECT_EQ(A + B, FVector(5.0, -3.0, 9.0));
    EXPECT_EQ(A * B, FVector(4.0, -10.0, 18.0));
    EXPECT_EQ(B / FVector(2.0, -5.0, 3.0), FVector(2.0, 1.0, 2.0));
    EXPECT_EQ(2.0 * A, FVector(2.0, 4.0, 6.0));
    // The bar is the dot product: 4 - 10 + 18 = 12.
    EXPECT_EQ(A | B, 12.0);
    // X ^ Y = Z and cyclically; the cross product is perpendicular to both.
    EXPECT_EQ(FVector::XAxisVector ^ FVector::YAxisVector, FVector::ZAxisVector);
    EXPECT_EQ(FVector::YAxisVector ^ FVector::ZAxisVector, FVector::XAxisVector);
    EXPECT_EQ(FVector::ZAxisVector ^ FVector::XAxisVector, FVector::YAxisVector);
    // The cross product is (27, 6, -13), and 27 + 12 - 39 is exactly 0.
    EXPECT_EQ((A ^ B) | A, 0.0);
    EXPECT_DOUBLE_EQ(FVector(3.0, 4.0, 12.0).Size(), 13.0);
    EXPECT_DOUBLE_EQ(FVector(3.0, 4.0, 12.0).Size2D(), 5.0);
    EXPECT_DOUBLE_EQ(FVector::Dist(A, B), std::sqrt(9.0 + 49.0 + 9.0));
    EXPECT_EQ(A.GetMax(), 3.0);
    EXPECT_EQ(B.GetMin(), -5.0);
    EXPECT_EQ(B.GetAbs(), FVector(4.0, 5.0, 6.0));
    EXPECT_EQ(A.ComponentMin(B), FVector(1.0, -5.0, 3.0));
    EXPECT_EQ(A.ComponentMax(B), FVector(4.0, 2.0, 6.0));
    // Each component is clamped by itself to the range -4.5 to 4.5, so the direction may change,
    // unlike with GetClampedToMaxSize.
    EXPECT_EQ(B.BoundToCube(4.5), FVector(4.0, -4.5, 4.5));
    EXPECT_EQ(A.ToString(), "X=1.000 Y=2.000 Z=3.000");
}

TEST(FVector, NormalsOfShortVectors)
{
    // The length is 1e-5 and its square 1e-10, which counts as too short to have a direction.
    const FVector Tiny(1e-5, 0.0, 0.0);
    EXPECT_EQ(Tiny.GetSafeNormal(), FVector::ZeroVector);
    EXPECT_EQ(Tiny.GetSafeNormal(UE_SMALL_NUMBER, FVector::UpVector), FVector::UpVector);
    FVector T = Tiny;
    EXPECT_FALSE(T.Normalize());
    // A failed Normalize leaves the vector as it was, so callers must look at the result before
    // relying on unit length.
    EXPECT_EQ(T, Tiny);
    EXPECT_TRUE(VectorNear(FVector(0.0, 3.0, 4.0).GetSafeNormal(), FVector(0.0, 0.6, 0.8)));
    EXPECT_TRUE(VectorNear(FVector(3.0, 4.0, 9.0).GetSafeNormal2D(), FVector(0.6, 0.8, 0.0)));
    FVector N(0.0, 0.0, -2.0);
    EXPECT_TRUE(N.Normalize());
    EXPECT_EQ(N, FVector::DownVector);
    EXPECT_TRUE(N.IsNormalized());
    // The unsafe variant has no length check: dividing by zero leaves components that are not
    // finite.
    EXPECT_TRUE(FVector::ZeroVector.GetUnsafeNormal().ContainsNaN());
    EXPECT_TRUE(VectorNear(FVector(30.0, 40.0, 0.0).GetClampedToMaxSize(5.0), FVector(3.0, 4.0, 0.0)));
    // ContainsNaN also reports infinities, not just NaN.
    EXPECT_TRUE(FVector(1.0, std::numeric_limits<double>::infinity(), 0.0).ContainsNaN());
}

TEST(FVector, ProjectionsMirrorsAndAxisRotation)
{
    const FVector V(3.0, 4.0, 5.0);
    // The length of the target does not matter: the dot product 8 over the squared length 4 gives
    // 2, and twice (0, 2, 0) is (0, 4, 0).
    EXPECT_TRUE(VectorNear(V.ProjectOnTo(FVector(0.0, 2.0, 0.0)), FVector(0.0, 4.0, 0.0)));
    EXPECT_EQ(V.ProjectOnTo(FVector::ZeroVector), FVector::ZeroVector);
    EXPECT_EQ(V.ProjectOnToNormal(FVector::UpVector), FVector(0.0, 0.0, 5.0));
    EXPECT_EQ(V.MirrorByVector(FVector::UpVector), FVector(3.0, 4.0, -5.0));

    // Positive angles about Z turn X toward Y, as yaw does.
    EXPECT_TRUE(VectorNear(FVector::XAxisVector.RotateAngleAxis(90.0, FVector::ZAxisVector), FVector::YAxisVector));
    EXPECT_TRUE(VectorNear(FVector::YAxisVector.RotateAngleAxis(90.0, FVector::XAxisVector), FVector::ZAxisVector));
    const FVector Axis = FVector(1.0, -2.0, 0.5).GetSafeNormal();
    // RotateAngleAxis takes degrees, the quaternion takes radians, and both are given a unit axis.
    EXPECT_TRUE(VectorNear(V.RotateAngleAxis(37.0, Axis), FQuat(Axis, FMath::DegreesToRadians(37.0)).RotateVector(V)));
}

TEST(FVector, DirectionsAsRotations)
{
    EXPECT_TRUE(RotatorNear(FVector(0.0, 5.0, 0.0).Rotation(), FRotator(0.0, 90.0, 0.0)));
    EXPECT_TRUE(RotatorNear(FVector(0.0, 0.0, 2.0).Rotation(), FRotator(90.0, 0.0, 0.0)));
    // The yaw comes from X and Y alone and points backwards, at 180; the pitch compares Z = -1
    // with the horizontal length 1, which gives -45.
    EXPECT_TRUE(RotatorNear(FVector(-1.0, 0.0, -1.0).Rotation(), FRotator(-45.0, 180.0, 0.0)));
    // Normalized first, because a rotation keeps only the direction and Vector() gives back a unit
    // vector.
    const FVector Dir = FVector(2.0, -3.0, 1.5).GetSafeNormal();
    EXPECT_TRUE(VectorNear(Dir.ToOrientationQuat().RotateVector(FVector::ForwardVector), Dir));
    EXPECT_TRUE(VectorNear(Dir.Rotation().Vector(), Dir));
}

TEST(FVector, FloatStorageAndTwoD)
{
    const FVector3f F(FVector(1.5, 1e300, std::numeric_limits<double>::quiet_NaN()));
    // Narrowing to float saturates at the largest finite value and turns NaN into 0.
    EXPECT_EQ(F, FVector3f(1.5f, std::numeric_limits<float>::max(), 0.0f));
    EXPECT_EQ(FVector(FVector3f(1.0f, 2.0f, 3.0f)), FVector(1.0, 2.0, 3.0));

    const FVector2D P(3.0, 4.0);
    EXPECT_DOUBLE_EQ(P.Size(), 5.0);
    // In two dimensions the cross product is a single number: 3 * 0 - 4 * 1 = -4.
    EXPECT_EQ(P ^ FVector2D(1.0, 0.0), -4.0);
    EXPECT_TRUE(P.GetSafeNormal().Equals(FVector2D(0.6, 0.8), 1e-12));
    EXPECT_TRUE(FVector2D(1.0, 0.0).GetRotated(90.0).Equals(FVector2D(0.0, 1.0), 1e-12));
    // Halves round upward, not away from zero: -0.5 becomes 0 and 2.5 becomes 3.
    EXPECT_EQ(FVector2D(-0.5, 2.5).IntPoint(), FIntPoint(0, 3));
    EXPECT_EQ(FVector2D(1e300, -1e300).IntPoint(), FIntPoint(INT32_MAX, INT32_MIN));
    EXPECT_EQ(FVector(P, 7.0), FVector(3.0, 4.0, 7.0));
    EXPECT_EQ(P.ToString(), "X=3.000 Y=4.000");
}

TEST(FIntRect, SizesContainmentAndClipping)
{
    FIntRect R(10, 20, 110, 70);
    EXPECT_EQ(R.Width(), 100);
    EXPECT_EQ(R.Height(), 50);
    EXPECT_EQ(R.Area(), 5000);
    EXPECT_EQ(R.Size(), FIntPoint(100, 50));
    EXPECT_TRUE(R.Contains({10, 20}));
    // The minimum corner belongs to the rectangle and the maximum corner does not, so X = 110 is
    // already outside.
    EXPECT_FALSE(R.Contains({110, 20}));
    EXPECT_FALSE(R.Contains({9, 69}));
    EXPECT_TRUE(FIntRect::Intersect(R, FIntRect(109, 69, 200, 200)));
    // Sharing an edge is no overlap; the case above still shares the single cell (109, 69).
    EXPECT_FALSE(FIntRect::Intersect(R, FIntRect(110, 20, 200, 200)));

    FIntRect Clipped = R;
    Clipped.Clip(FIntRect(0, 0, 50, 40));
    EXPECT_EQ(Clipped, FIntRect(10, 20, 50, 40));
    Clipped.Clip(FIntRect(500, 500, 600, 600));
    // Clipping against a disjoint rectangle leaves an empty one, not one with crossed corners.
    EXPECT_EQ(Clipped.Area(), 0);
    R.Union(FIntRect(-5, 0, 0, 5));
    EXPECT_EQ(R, FIntRect(-5, 0, 110, 70));

    // Extreme outside coordinates saturate instead of overflowing.
    const FIntRect Huge(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
    EXPECT_EQ(Huge.Width(), INT32_MAX);
    // The true area, about 1.8e19, is beyond int64. Multiplying the already saturated Width and
    // Height would give only about 4.6e18, so Area has to work from the unsaturated sides.
    EXPECT_EQ(Huge.Area(), INT64_MAX);
    EXPECT_EQ(FIntRect(0, 0, INT32_MAX, 4).Area(), int64_t{INT32_MAX} * 4);
    // An inverted rectangle keeps its sign, so a caller testing for emptiness must treat negative
    // areas as well as 0.
    EXPECT_EQ(FIntRect(0, 0, -10, 5).Area(), -50);
    EXPECT_EQ(FIntPoint(3, -4).ToString(), "X=3 Y=-4");
}

TEST(FMargin, ConstructorsAndTotals)
{
    const FMargin Uniform(4.0f);
    const FMargin HV(8.0f, 2.0f);
    const FMargin Sides(1.0f, 2.0f, 3.0f, 4.0f);
    EXPECT_EQ(Uniform, FMargin(4.0f, 4.0f, 4.0f, 4.0f));
    // Two arguments mean horizontal, then vertical: 8 goes to left and right, 2 to top and bottom.
    EXPECT_EQ(HV, FMargin(8.0f, 2.0f, 8.0f, 2.0f));
    EXPECT_EQ(Sides.GetTotalSpaceAlong<Orient_Horizontal>(), 4.0f);
    EXPECT_EQ(Sides.GetTotalSpaceAlong<Orient_Vertical>(), 6.0f);
    // Width is left plus right, 1 + 3, and height is top plus bottom, 2 + 4.
    EXPECT_EQ(Sides.GetDesiredSize(), FVector2D(4.0, 6.0));
    EXPECT_EQ(Sides + Uniform, FMargin(5.0f, 6.0f, 7.0f, 8.0f));
    EXPECT_EQ(Sides * 2.0f, FMargin(2.0f, 4.0f, 6.0f, 8.0f));
}
