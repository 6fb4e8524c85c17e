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

#include "Render/RHI/RHIResources.h"

// An axis-aligned box of half size Extent about the origin: 24 vertices with face normals, 36 indices.
inline void MakeBoxGeometry(const FVector& Extent, std::vector<FRHIVertex>& Vertices, std::vector<uint32_t>& Indices)
{
    Vertices.clear();
    Indices.clear();
    const FVector Normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const FVector& N : Normals)
    {
        const FVector U = std::abs(N.Z) > 0.5 ? FVector(1, 0, 0) : FVector(0, 0, 1);
        const FVector V = N ^ U;
        const uint32_t Base = static_cast<uint32_t>(Vertices.size());
        const double Corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& C : Corners)
        {
            const FVector P = (N + U * C[0] + V * C[1]) * Extent;
            FRHIVertex Vertex;
            Vertex.Position[0] = static_cast<float>(P.X);
            Vertex.Position[1] = static_cast<float>(P.Y);
            Vertex.Position[2] = static_cast<float>(P.Z);
            Vertex.Normal[0] = static_cast<float>(N.X);
            Vertex.Normal[1] = static_cast<float>(N.Y);
            Vertex.Normal[2] = static_cast<float>(N.Z);
            Vertex.UV[0] = static_cast<float>(C[0] * 0.5 + 0.5);
            Vertex.UV[1] = static_cast<float>(C[1] * 0.5 + 0.5);
            Vertices.push_back(Vertex);
        }
        for (uint32_t I : {0u, 1u, 2u, 0u, 2u, 3u}) Indices.push_back(Base + I);
    }
}
