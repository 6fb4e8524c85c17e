#include "MathTestUtil.h"

#include <cmath>
#include <vector>

TEST(FBox, EmptyUntilSomethingIsAdded)
{
    FBox Box;
    EXPECT_FALSE(Box.bIsValid);
    EXPECT_FALSE(Box.ExpandBy(10.0).bIsValid);
    EXPECT_FALSE(Box.ShiftBy(FVector(1.0)).bIsValid);
    EXPECT_FALSE(Box.TransformBy(FTransform(FVector(5.0))).bIsValid);
    EXPECT_FALSE(Box.IsInsideOrOn(FVector::ZeroVector));
    EXPECT_FALSE(Box.Intersect(Box));
    Box += FBox();
    EXPECT_FALSE(Box.bIsValid);
    EXPECT_EQ(Box.ToString(), "IsValid=false, Min=(X=0.000 Y=0.000 Z=0.000), Max=(X=0.000 Y=0.000 Z=0.000)");

    Box += FVector(1.0, -2.0, 3.0);
    EXPECT_TRUE(Box.bIsValid);
    EXPECT_EQ(Box.Min, FVector(1.0, -2.0, 3.0));
    EXPECT_EQ(Box.Max, FVector(1.0, -2.0, 3.0));
    Box += FVector(-1.0, 4.0, 0.0);
    EXPECT_EQ(Box, FBox(FVector(-1.0, -2.0, 0.0), FVector(1.0, 4.0, 3.0)));
    EXPECT_EQ(Box.GetCenter(), FVector(0.0, 1.0, 1.5));
    EXPECT_EQ(Box.GetExtent(), FVector(1.0, 3.0, 1.5));
    EXPECT_EQ(Box.GetSize(), FVector(2.0, 6.0, 3.0));
    EXPECT_EQ(Box.GetVolume(), 36.0);
    EXPECT_EQ(Box.ExpandBy(1.0), FBox(FVector(-2.0, -3.0, -1.0), FVector(2.0, 5.0, 4.0)));

    const std::vector<FVector> Points{{0.0, 0.0, 0.0}, {2.0, -1.0, 5.0}, {1.0, 1.0, 1.0}};
    EXPECT_EQ(FBox(Points), FBox(FVector(0.0, -1.0, 0.0), FVector(2.0, 1.0, 5.0)));
    EXPECT_EQ(FBox::BuildAABB(FVector(1.0), FVector(2.0)), FBox(FVector(-1.0), FVector(3.0)));
}

TEST(FBox, InsideIntersectAndOverlap)
{
    const FBox Unit(FVector(0.0), FVector(1.0));
    EXPECT_TRUE(Unit.IsInside(FVector(0.5)));
    EXPECT_FALSE(Unit.IsInside(FVector(1.0, 0.5, 0.5)));
    EXPECT_TRUE(Unit.IsInsideOrOn(FVector(1.0, 0.5, 0.5)));
    EXPECT_TRUE(FBox(FVector(-1.0), FVector(2.0)).IsInside(Unit));

    const FBox Touching(FVector(1.0, 0.0, 0.0), FVector(2.0, 1.0, 1.0));
    EXPECT_TRUE(Unit.Intersect(Touching));
    const FBox Apart(FVector(1.5, 0.0, 0.0), FVector(2.0, 1.0, 1.0));
    EXPECT_FALSE(Unit.Intersect(Apart));
    EXPECT_FALSE(Unit.Overlap(Apart).bIsValid);
    EXPECT_EQ(Unit.Overlap(FBox(FVector(0.5), FVector(3.0))), FBox(FVector(0.5), FVector(1.0)));

    EXPECT_EQ(Unit.GetClosestPointTo(FVector(3.0, 0.5, -2.0)), FVector(1.0, 0.5, 0.0));
    EXPECT_DOUBLE_EQ(Unit.ComputeSquaredDistanceToPoint(FVector(3.0, 0.5, -2.0)), 8.0);
    EXPECT_DOUBLE_EQ(Unit.ComputeSquaredDistanceToPoint(FVector(0.5)), 0.0);
}

TEST(FBox, TransformByEnclosesTheTransformedCorners)
{
    const FBox Cube(FVector(-1.0), FVector(1.0));
    const FBox Turned = Cube.TransformBy(FTransform(FRotator(0.0, 45.0, 0.0)));
    const double R2 = std::sqrt(2.0);
    EXPECT_TRUE(VectorNear(Turned.Min, FVector(-R2, -R2, -1.0), 1e-12));
    EXPECT_TRUE(VectorNear(Turned.Max, FVector(R2, R2, 1.0), 1e-12));

    const FTransform T(FRotator(0.0, 90.0, 0.0), FVector(10.0, 0.0, 0.0), FVector(2.0, 1.0, 3.0));
    const FBox Moved = FBox(FVector(0.0), FVector(1.0, 2.0, 1.0)).TransformBy(T);
    // X (0..2 after scale) lands on Y, Y (0..2) on -X, Z scaled to 0..3.
    EXPECT_TRUE(VectorNear(Moved.Min, FVector(8.0, 0.0, 0.0), 1e-12));
    EXPECT_TRUE(VectorNear(Moved.Max, FVector(10.0, 2.0, 3.0), 1e-12));
    const FBox ByMatrix = FBox(FVector(0.0), FVector(1.0, 2.0, 1.0)).TransformBy(T.ToMatrixWithScale());
    EXPECT_TRUE(VectorNear(ByMatrix.Min, Moved.Min, 1e-12));
    EXPECT_TRUE(VectorNear(ByMatrix.Max, Moved.Max, 1e-12));
}

TEST(FBox2D, TheSameRulesInTwoDimensions)
{
    FBox2D Box;
    EXPECT_FALSE(Box.bIsValid);
    Box += FVector2D(0.25, 0.5);
    Box += FVector2D(0.75, 0.0);
    EXPECT_EQ(Box, FBox2D(FVector2D(0.25, 0.0), FVector2D(0.75, 0.5)));
    EXPECT_DOUBLE_EQ(Box.GetArea(), 0.25);
    EXPECT_TRUE(Box.IsInside(FVector2D(0.5, 0.25)));
    EXPECT_FALSE(Box.IsInside(FVector2D(0.75, 0.25)));
    EXPECT_TRUE(Box.Intersect(FBox2D(FVector2D(0.75, 0.5), FVector2D(1.0, 1.0))));
    EXPECT_EQ(Box.ExpandBy(0.25).GetSize(), FVector2D(1.0, 1.0));
}

TEST(FBoxSphereBounds, FromBoxesAndUnderTransforms)
{
    const FBoxSphereBounds Bounds(FBox(FVector(-1.0, -2.0, -2.0), FVector(1.0, 2.0, 2.0)));
    EXPECT_EQ(Bounds.Origin, FVector::ZeroVector);
    EXPECT_EQ(Bounds.BoxExtent, FVector(1.0, 2.0, 2.0));
    EXPECT_DOUBLE_EQ(Bounds.SphereRadius, 3.0);
    EXPECT_EQ(FBoxSphereBounds(FBox()).SphereRadius, 0.0);

    const FBoxSphereBounds Moved = Bounds.TransformBy(FTransform(FRotator(0.0, 90.0, 0.0), FVector(5.0, 0.0, 0.0), FVector(2.0)));
    EXPECT_TRUE(VectorNear(Moved.Origin, FVector(5.0, 0.0, 0.0), 1e-12));
    EXPECT_TRUE(VectorNear(Moved.BoxExtent, FVector(4.0, 2.0, 4.0), 1e-12));
    EXPECT_NEAR(Moved.SphereRadius, 6.0, 1e-12);
    EXPECT_TRUE(VectorNear(Moved.GetBox().Max, FVector(9.0, 2.0, 4.0), 1e-12));
}
