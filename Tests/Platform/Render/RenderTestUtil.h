#pragma once
// Headless GL for render tests: every test gets a fresh EGL surfaceless
// device, in inline mode (commands run at once on the test's thread).

#include "Math/Color.h"
#include "Render/RHI/RHI.h"
#include "Render/RenderingThread.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

class FRenderTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(FRHI::Init(CreateHeadlessGLContext())) << "no headless OpenGL 3.3 core"; }
    void TearDown() override { FRHI::Shutdown(); }
};

// Channel by channel within Tolerance (drivers round and filter differently).
inline testing::AssertionResult ColorNear(const FColor& Actual, const FColor& Expected, int Tolerance = 3)
{
    const bool bNear = std::abs(Actual.R - Expected.R) <= Tolerance && std::abs(Actual.G - Expected.G) <= Tolerance &&
                       std::abs(Actual.B - Expected.B) <= Tolerance && std::abs(Actual.A - Expected.A) <= Tolerance;
    if (bNear) return testing::AssertionSuccess();
    return testing::AssertionFailure() << Actual.ToString() << " is not within " << Tolerance << " of " << Expected.ToString();
}

inline FColor PixelAt(const std::vector<FColor>& Pixels, int Width, int X, int Y)
{
    return Pixels[static_cast<size_t>(Y) * Width + X];
}
