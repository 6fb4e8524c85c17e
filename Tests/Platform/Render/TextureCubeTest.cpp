// Cube maps on the CPU and the sky gradient they are often made from: where
// each texel looks, what a face holds on average, with and without the
// lower hemisphere; the engine's daylight cube.

#include "Object/ObjectGlobals.h"
#include "Render/EngineResources.h"
#include "Render/Renderer/SkyGradient.h"
#include "Render/Textures/TextureCube.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
    const FLinearColor Azul(0.1f, 0.2f, 0.8f, 1.0f);
    const FLinearColor Tierra(0.3f, 0.2f, 0.1f, 1.0f);

    // Alpha is left out of the comparison. A NaN channel fails, because no comparison with NaN
    // holds.
    testing::AssertionResult Cerca(const FLinearColor& A, const FLinearColor& B, float Tolerancia)
    {
        if (std::fabs(A.R - B.R) <= Tolerancia && std::fabs(A.G - B.G) <= Tolerancia && std::fabs(A.B - B.B) <= Tolerancia)
        {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << A.ToString() << " is not " << B.ToString();
    }
}

TEST(TextureCube, EachTexelLooksOutOfItsFaceWithTheSideFacesUpright)
{
    // Sizes of 0 and 4097 are both refused with null.
    EXPECT_EQ(UTextureCube::CreateTransient(0), nullptr);
    EXPECT_EQ(UTextureCube::CreateTransient(4097), nullptr);
    UTextureCube* Cube = UTextureCube::CreateTransient(4, "T_Prueba_Cubo");
    ASSERT_NE(Cube, nullptr);
    EXPECT_EQ(Cube->GetSizeX(), 4);
    // 4 x 4 texels of 4 bytes on six faces: 384 bytes.
    EXPECT_EQ(Cube->GetResourceSizeBytes(EResourceSizeMode::EstimatedTotal), 4 * 4 * 4 * 6);

    struct FCase
    {
        ECubeFace Face;
        FVector Out;
        // Where the first texel of the top row leans, besides out of the face.
        FVector TopLeft;
    };
    // Each TopLeft has zero on the face's own axis. The four side faces have +1 in Z there, which
    // means their top row looks up.
    const FCase Cases[] = {
        {CubeFace_PosX, {1, 0, 0}, {0, -1, 1}}, {CubeFace_NegX, {-1, 0, 0}, {0, 1, 1}}, {CubeFace_PosY, {0, 1, 0}, {1, 0, 1}},
        {CubeFace_NegY, {0, -1, 0}, {-1, 0, 1}}, {CubeFace_PosZ, {0, 0, 1}, {-1, -1, 0}}, {CubeFace_NegZ, {0, 0, -1}, {1, -1, 0}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "face " << static_cast<int>(Case.Face));
        // The four centre texels lean out of the face's centre, evenly.
        FVector Centre = FVector::ZeroVector;
        // On a face 4 texels wide, texels 1 and 2 sit at -0.25 and +0.25 from the middle, so their
        // sideways leanings cancel in the sum.
        for (int32_t Y : {1, 2})
        {
            for (int32_t X : {1, 2}) Centre += Cube->GetTexelDirection(Case.Face, X, Y);
        }
        EXPECT_TRUE(Centre.GetSafeNormal().Equals(Case.Out, 1e-9)) << Centre.ToString();
        const FVector Corner = Cube->GetTexelDirection(Case.Face, 0, 0);
        EXPECT_NEAR(Corner.Size(), 1.0, 1e-12);
        // The centre of texel 0 lies at 2 x 0.5 / 4 - 1 = -0.75 on each face axis. For the +X face
        // that makes (1, -0.75, 0.75), brought to unit length.
        EXPECT_TRUE(Corner.Equals((Case.Out + Case.TopLeft * 0.75).GetSafeNormal(), 1e-9)) << Corner.ToString();
    }
}

TEST(TextureCube, FaceMeansAreLinearAndCanLeaveOutTheLowerHemisphere)
{
    UTextureCube* Cube = UTextureCube::CreateTransient(8);
    ASSERT_NE(Cube, nullptr);
    // With 8 rows, four on each side face look up and four look down. No texel centre falls on the
    // horizon itself.
    Cube->Fill([](const FVector& Direction) { return Direction.Z >= 0.0 ? Azul : Tierra; });
    const std::array<FLinearColor, CubeFace_MAX> Todo = Cube->GetFaceMeans(false);
    const std::array<FLinearColor, CubeFace_MAX> Cielo = Cube->GetFaceMeans(true);
    // Texels are sRGB bytes: the means come back within a byte's rounding.
    const FLinearColor Mitad = (Azul + Tierra) * 0.5f;
    for (ECubeFace Lado : {CubeFace_PosX, CubeFace_NegX, CubeFace_PosY, CubeFace_NegY})
    {
        EXPECT_TRUE(Cerca(Todo[Lado], Mitad, 0.005f)) << static_cast<int>(Lado);
        // The texels left out count as black and not as missing: the upper half is still divided
        // by the whole face, so the mean is half of Azul and not Azul.
        EXPECT_TRUE(Cerca(Cielo[Lado], Azul * 0.5f, 0.005f)) << static_cast<int>(Lado);
    }
    EXPECT_TRUE(Cerca(Todo[CubeFace_PosZ], Azul, 0.005f));
    EXPECT_TRUE(Cerca(Cielo[CubeFace_PosZ], Azul, 0.005f));
    EXPECT_TRUE(Cerca(Todo[CubeFace_NegZ], Tierra, 0.005f));
    // No texel of this face looks up, so the result has to be exactly black, while alpha stays 1.
    EXPECT_TRUE(Cerca(Cielo[CubeFace_NegZ], FLinearColor::Black, 0.0f));
    EXPECT_EQ(Cielo[CubeFace_NegZ].A, 1.0f);

    // New texels, new means; a face of another size is refused and changes nothing.
    EXPECT_FALSE(Cube->SetFacePixels(CubeFace_PosZ, std::vector<FColor>(63, FColor(255, 255, 255))));
    EXPECT_TRUE(Cerca(Cube->GetFaceMeans(false)[CubeFace_PosZ], Azul, 0.005f));
    // A face of this cube takes 8 x 8 = 64 pixels. The refused call above had 63.
    EXPECT_TRUE(Cube->SetFacePixels(CubeFace_PosZ, std::vector<FColor>(64, FColor(255, 255, 255))));
    // Byte 255 stands for exactly 1, so the tolerance can be far tighter than for the other
    // colours.
    EXPECT_TRUE(Cerca(Cube->GetFaceMeans(false)[CubeFace_PosZ], FLinearColor::White, 1e-6f));
}

TEST(SkyGradient, GoesFromTheHorizonToTheZenithAboveAndToTheGroundJustBelow)
{
    // In order: zenith, horizon and ground. Each has one pure channel, so the result's channels
    // show the blend weights directly.
    const FSkyGradient Sky{FLinearColor(0, 0, 1), FLinearColor(1, 0, 0), FLinearColor(0, 1, 0)};
    struct FCase
    {
        const char* Name;
        FVector Direction;
        FLinearColor Expected;
    };
    // Above the horizon the weight of the zenith is the square root of the height: 0.25 up gives
    // 0.5, an even mix. Below it the ground comes in much faster and is already half there at
    // 1/16. The direction need not have unit length, as (0, 0, 5) shows, and a zero direction
    // gives the horizon.
    const FCase Cases[] = {
        {"straight up", {0, 0, 5}, {0, 0, 1}},
        {"level", {1, 0, 0}, {1, 0, 0}},
        {"a quarter up by the square root", {std::sqrt(15.0 / 16.0), 0, 0.25}, {0.5f, 0, 0.5f}},
        {"one sixteenth down", {std::sqrt(255.0 / 256.0), 0, -1.0 / 16.0}, {0.5f, 0.5f, 0}},
        {"far down", {0, 1, -1}, {0, 1, 0}},
        {"no direction", {0, 0, 0}, {1, 0, 0}},
    };
    for (const FCase& Case : Cases) EXPECT_TRUE(Cerca(Sky.Evaluate(Case.Direction), Case.Expected, 1e-5f)) << Case.Name;
}

TEST(TextureCube, TheEnginesDaylightCubeIsBlueAboveAndDarkBelow)
{
    auto* Cube = LoadObject<UTextureCube>(nullptr, EngineResources::DaylightAmbientCubemap);
    ASSERT_NE(Cube, nullptr);
    EXPECT_EQ(Cube->GetSizeX(), 16);
    const std::array<FLinearColor, CubeFace_MAX> Means = Cube->GetFaceMeans(false);
    // The means are linear, so blue has to lead red by 0.3 of full brightness overhead.
    EXPECT_GT(Means[CubeFace_PosZ].B, Means[CubeFace_PosZ].R + 0.3f) << Means[CubeFace_PosZ].ToString();
    EXPECT_LT(Means[CubeFace_NegZ].GetLuminance(), 0.2f) << Means[CubeFace_NegZ].ToString();
    EXPECT_GT(Means[CubeFace_PosX].GetLuminance(), Means[CubeFace_NegZ].GetLuminance());
}
