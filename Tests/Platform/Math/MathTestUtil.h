/*
 * Every helper asks the type's own Equals with the given tolerance and, on a mismatch, returns a
 * failure that already holds the printed values, so a test wraps the call in EXPECT_TRUE and may
 * stream its own context after it.
 */
#pragma once
// Comparisons with a readable failure message for the Math tests.

#include "Math/Math.h"

#include <gtest/gtest.h>

inline ::testing::AssertionResult VectorNear(const FVector& Actual, const FVector& Expected, double Tolerance = 1e-9)
{
    if (Actual.Equals(Expected, Tolerance)) return ::testing::AssertionSuccess();
    // The raw components follow ToString at gtest's own precision for doubles, which shows
    // differences close to the tolerance.
    return ::testing::AssertionFailure() << Actual.ToString() << " (" << Actual.X << ", " << Actual.Y << ", " << Actual.Z
                                         << ") is not " << Expected.ToString();
}

// Q and -Q pass as equal, because FQuat::Equals accepts both signs of one rotation.
inline ::testing::AssertionResult QuatNear(const FQuat& Actual, const FQuat& Expected, double Tolerance = 1e-9)
{
    if (Actual.Equals(Expected, Tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Actual.ToString() << " is not " << Expected.ToString();
}

// Angles match modulo a full turn: a yaw of 360 passes against 0, and -180 against 180.
inline ::testing::AssertionResult RotatorNear(const FRotator& Actual, const FRotator& Expected, double Tolerance = 1e-9)
{
    if (Actual.Equals(Expected, Tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Actual.ToString() << " is not " << Expected.ToString();
}

inline ::testing::AssertionResult MatrixNear(const FMatrix& Actual, const FMatrix& Expected, double Tolerance = 1e-9)
{
    if (Actual.Equals(Expected, Tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Actual.ToString() << " is not " << Expected.ToString();
}
