#include "RenderTestUtil.h"

#include "Math/Rotator.h"
#include "Render/RHI/RHICommandList.h"
#include "Render/Renderer/MeshPassRenderer.h"
#include "Render/Textures/Texture.h"

#include <cmath>

namespace
{
    constexpr int Size = 64;

    struct FScene
    {
        FRHIMeshBuffersRef Box;
        FRHIRenderTargetRef Target;
        FViewMatrices View;
        FSceneLightData Lights;
        std::vector<FMeshBatch> Batches;

        FScene()
        {
            std::vector<FRHIVertex> Vertices;
            std::vector<uint32_t> Indices;
            MakeBoxGeometry(FVector(50.0), Vertices, Indices);
            Box = FRHIMeshBuffers::Create(Vertices, Indices);
            Target = FRHIRenderTarget::Create({Size, Size, PF_B8G8R8A8, true}, true);
            // Camera 200 cm behind the origin looking along +X, 90 degrees wide.
            View = FViewMatrices::FromCamera(FVector(-200, 0, 0), FRotationMatrix(FRotator(0, 0, 0)), 90.0f, 1.0f);
        }

        FMeshBatch& Add(const FVector& Location, const FVector& Scale, const FMaterialRenderData& Material)
        {
            FMeshBatch Batch;
            Batch.Buffers = Box;
            Batch.NumIndices = Box->GetNumIndices();
            Batch.LocalToWorld = FScaleMatrix(Scale) * FTranslationMatrix(Location);
            Batch.Material = Material;
            Batch.SortOrigin = Location;
            Batches.push_back(Batch);
            return Batches.back();
        }

        std::vector<FColor> Render()
        {
            FRHICommandListImmediate& RHICmdList = FRHICommandListImmediate::Get();
            RHICmdList.SetRenderTarget(Target.get());
            RHICmdList.Clear(FLinearColor::Black, 1.0f);
            FMeshPassRenderer::Draw(RHICmdList, View, Lights, Batches);
            std::vector<FColor> Pixels;
            Target->ReadPixels(Pixels);
            return Pixels;
        }
    };

    FMaterialRenderData Lit(const FLinearColor& Color)
    {
        FMaterialRenderData Material;
        Material.BaseColor = Color;
        return Material;
    }
}

// The front face of a 100 cm box at distance 150 spans 50 / 150 of the half
// view: about 10.7 pixels either side of its centre on a 64-pixel target.
TEST_F(FRenderTest, ALitBoxLandsWhereTheProjectionPutsIt)
{
    FScene Scene;
    Scene.Lights.DirectionalLights = {{FVector(-1, 0, 0), FLinearColor(1, 1, 1)}};
    // Moved right (+Y) by 50 and up (+Z) by 25: its centre lands at pixel 32 + 10.7, row 32 - 5.3.
    Scene.Add(FVector(0, 50, 25), FVector(1.0), Lit(FLinearColor(0.5f, 0.2f, 0.1f)));
    const std::vector<FColor> Pixels = Scene.Render();
    const FColor Face = FLinearColor(0.5f, 0.2f, 0.1f).ToFColor(true);

    EXPECT_TRUE(ColorNear(PixelAt(Pixels, Size, 43, 27), Face));
    EXPECT_TRUE(ColorNear(PixelAt(Pixels, Size, 34, 18), Face));
    EXPECT_TRUE(ColorNear(PixelAt(Pixels, Size, 52, 36), Face));
    // Outside the face: left of x = 32, above row 16, below row 38.
    EXPECT_TRUE(ColorNear(PixelAt(Pixels, Size, 30, 27), FColor::Black));
    EXPECT_TRUE(ColorNear(PixelAt(Pixels, Size, 43, 14), FColor::Black));
    EXPECT_TRUE(ColorNear(PixelAt(Pixels, Size, 43, 40), FColor::Black));
}

TEST_F(FRenderTest, LightsShadeOnlyTheFacesTheyReach)
{
    // The camera sees the box's face that looks along -X.
    FAmbientCube FromBehindOnly = FAmbientCube::Flat(FLinearColor::White);
    FromBehindOnly.Faces[1] = FLinearColor(0.25f, 0.25f, 0.25f);
    struct FCase
    {
        const char* Name;
        std::vector<FDirectionalLightData> Suns;
        FAmbientCube Sky;
        std::vector<FPointLightData> Points;
        FLinearColor Expected;
    };
    const FCase Cases[] = {
        {"sun in front", {{FVector(-1, 0, 0), FLinearColor::White}}, {}, {}, FLinearColor(0.8f, 0.8f, 0.8f)},
        {"two suns in front add up", {{FVector(-1, 0, 0), FLinearColor::White / 3.0f}, {FVector(-1, 0, 0), FLinearColor::White / 3.0f}}, {}, {},
         FLinearColor(0.8f * 2.0f / 3.0f, 0.8f * 2.0f / 3.0f, 0.8f * 2.0f / 3.0f)},
        {"sun behind", {{FVector(1, 0, 0), FLinearColor::White}}, {}, {}, FLinearColor::Black},
        {"sun behind, sky light", {{FVector(1, 0, 0), FLinearColor::White}}, FAmbientCube::Flat(FLinearColor(0.25f, 0.25f, 0.25f)), {},
         FLinearColor(0.2f, 0.2f, 0.2f)},
        {"sky light from the side the face looks to", {}, FromBehindOnly, {}, FLinearColor(0.2f, 0.2f, 0.2f)},
        {"point light out of reach", {}, {}, {{FVector(-200, 0, 0), 100.0f, FLinearColor::White}}, FLinearColor::Black},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FScene Scene;
        Scene.Lights.DirectionalLights = Case.Suns;
        Scene.Lights.SkyLight = Case.Sky;
        Scene.Lights.PointLights = Case.Points;
        Scene.Add(FVector::ZeroVector, FVector(1.0), Lit(FLinearColor(0.8f, 0.8f, 0.8f)));
        const std::vector<FColor> Pixels = Scene.Render();
        EXPECT_TRUE(ColorNear(PixelAt(Pixels, Size, 32, 32), Case.Expected.ToFColor(true)));
    }

    // A point light near the face lights it, brighter at the middle than at the edge.
    FScene Scene;
    Scene.Lights.PointLights = {{FVector(-80, 0, 0), 500.0f, FLinearColor(1, 1, 1)}};
    Scene.Add(FVector::ZeroVector, FVector(1.0), Lit(FLinearColor::White));
    const std::vector<FColor> Pixels = Scene.Render();
    EXPECT_GT(PixelAt(Pixels, Size, 32, 32).G, 100);
    EXPECT_GT(PixelAt(Pixels, Size, 32, 32).G, PixelAt(Pixels, Size, 23, 32).G);
}

TEST_F(FRenderTest, TranslucentBatchesBlendFarToNearOverOpaqueOnes)
{
    FScene Scene;
    FMaterialRenderData Glass;
    Glass.ShadingModel = MSM_Unlit;
    Glass.BlendMode = BLEND_Translucent;
    Glass.Opacity = 0.5f;
    // Listed near first: the sort must still draw the far one first.
    Glass.BaseColor = FLinearColor(0, 0, 1);
    Scene.Add(FVector(-90, 0, 0), FVector(0.01, 0.6, 0.6), Glass);
    Glass.BaseColor = FLinearColor(0, 1, 0);
    Scene.Add(FVector(-70, 0, 0), FVector(0.01, 0.6, 0.6), Glass);
    FMaterialRenderData Red;
    Red.ShadingModel = MSM_Unlit;
    Red.BaseColor = FLinearColor(1, 0, 0);
    Scene.Add(FVector(0, 0, 0), FVector(1.0), Red);

    const std::vector<FColor> Pixels = Scene.Render();
    // Each thin glass box shows its front and back face, each at half opacity:
    // red 1 -> green over it twice -> blue over that twice.
    const FLinearColor Expected(0.0625f, 0.1875f, 0.75f);
    EXPECT_TRUE(ColorNear(PixelAt(Pixels, Size, 32, 32), Expected.ToFColor(true), 4));
    // Outside the glass only the red box shows.
    EXPECT_TRUE(ColorNear(PixelAt(Pixels, Size, 32, 22), FColor(255, 0, 0, 255)));

    const std::vector<size_t> Order = FMeshPassRenderer::SortForDrawing(Scene.View, Scene.Batches);
    EXPECT_EQ(Order, (std::vector<size_t>{2, 1, 0}));
}

TEST_F(FRenderTest, OpaqueBatchesGroupByMaterialAndMeshWhereEachFirstAppears)
{
    FScene Scene;
    std::vector<FRHIVertex> Vertices;
    std::vector<uint32_t> Indices;
    MakeBoxGeometry(FVector(50.0), Vertices, Indices);
    FRHIMeshBuffersRef OtherBox = FRHIMeshBuffers::Create(Vertices, Indices);
    FMaterialRenderData Red;
    Red.ShadingModel = MSM_Unlit;
    Red.BaseColor = FLinearColor(1, 0, 0);
    FMaterialRenderData Green = Red;
    Green.BaseColor = FLinearColor(0, 1, 0);
    FMaterialRenderData Glass = Red;
    Glass.BlendMode = BLEND_Translucent;
    Glass.Opacity = 0.5f;
    const FColor Blue(0, 0, 255, 255);
    FMaterialRenderData Textured = Red;
    Textured.BaseColor = FLinearColor::White;
    Textured.BaseTexture = FRHITexture::Create({1, 1, PF_B8G8R8A8, false}, &Blue);

    // Boxes 40 cm wide 180 cm from the camera, 50 cm off the middle: about 3.6 px either side of pixel 23 or 41.
    Scene.Add(FVector(0, -50, 50), FVector(0.4), Red);                        // 0
    Scene.Add(FVector(0, 0, 50), FVector(0.4), Green);                        // 1
    Scene.Add(FVector(-50, 0, 0), FVector(0.2), Glass);                       // 2, near
    Scene.Add(FVector(0, 50, 50), FVector(0.4), Red);                         // 3: one instanced draw with 0
    Scene.Add(FVector(0, -50, -50), FVector(0.4), Textured);                  // 4: other textures, a state of its own
    Scene.Add(FVector(0, 0, -50), FVector(0.4), Green).Buffers = OtherBox;   // 5: another mesh
    Scene.Add(FVector(50, 0, 0), FVector(0.2), Glass);                        // 6, far
    Scene.Add(FVector(0, 50, -50), FVector(0.4), Red);                        // 7
    EXPECT_EQ(FMeshPassRenderer::SortForDrawing(Scene.View, Scene.Batches), (std::vector<size_t>{0, 3, 7, 1, 5, 4, 6, 2}));

    // Every batch of a run lands where its own transform puts it.
    const std::vector<FColor> Pixels = Scene.Render();
    const FColor RedPixel(255, 0, 0, 255), GreenPixel(0, 255, 0, 255);
    EXPECT_TRUE(ColorNear(PixelAt(Pixels, Size, 23, 23), RedPixel));
    EXPECT_TRUE(ColorNear(PixelAt(Pixels, Size, 41, 23), RedPixel));
    EXPECT_TRUE(ColorNear(PixelAt(Pixels, Size, 41, 41), RedPixel));
    EXPECT_TRUE(ColorNear(PixelAt(Pixels, Size, 23, 41), Blue));
    EXPECT_TRUE(ColorNear(PixelAt(Pixels, Size, 32, 23), GreenPixel));
    EXPECT_TRUE(ColorNear(PixelAt(Pixels, Size, 32, 41), GreenPixel));
}

TEST_F(FRenderTest, MaskedMaterialsCutWhereTheirMaskSaysNoSurface)
{
    // Left column: surface; right column: no surface. Bottom row: black out (green 0).
    const FColor Mask[4] = {FColor(255, 255, 0), FColor(0, 255, 0), FColor(255, 0, 0), FColor(0, 0, 0)};
    FRHITextureRef MaskTexture = FRHITexture::Create({2, 2, PF_B8G8R8A8, false, TF_Nearest, TA_Clamp, TA_Clamp}, Mask);
    ASSERT_TRUE(MaskTexture);
    FScene Scene;
    FMaterialRenderData Screen;
    Screen.ShadingModel = MSM_Unlit;
    Screen.BlendMode = BLEND_Masked;
    Screen.BaseColor = FLinearColor::Black;
    Screen.Emissive = FLinearColor(1, 1, 1);
    Screen.MaskTexture = MaskTexture;
    Scene.Add(FVector(0, 0, 0), FVector(0.01, 1.0, 1.0), Screen);
    const std::vector<FColor> Pixels = Scene.Render();
    // A quarter of the face shows white, a quarter is blacked out and half is
    // cut away, showing the black background: about 25 % white.
    int White = 0, Black = 0;
    for (int Y = 24; Y < 40; ++Y)
    {
        for (int X = 24; X < 40; ++X)
        {
            const FColor C = PixelAt(Pixels, Size, X, Y);
            if (C.R > 200) ++White;
            else ++Black;
        }
    }
    EXPECT_GT(White, 40);
    EXPECT_LT(White, 90);
    EXPECT_GT(Black, 150);
}

TEST_F(FRenderTest, SpotLightsLightOnlyInsideTheirCone)
{
    struct FCase
    {
        const char* Name;
        FVector Direction;
        bool bCentreLit;
    };
    // 30 cm in front of the face: its edge, 42 cm off the axis, is 54 degrees out.
    const FCase Cases[] = {{"aimed at the face", FVector(1, 0, 0), true}, {"aimed away", FVector(-1, 0, 0), false}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FScene Scene;
        FPointLightData Spot{FVector(-80, 0, 0), 500.0f, FLinearColor(1, 1, 1)};
        Spot.SpotDirection = Case.Direction;
        Spot.CosInnerCone = std::cos(20.0f * 3.14159265f / 180.0f);
        Spot.CosOuterCone = std::cos(30.0f * 3.14159265f / 180.0f);
        Scene.Lights.PointLights = {Spot};
        Scene.Add(FVector::ZeroVector, FVector(1.0), Lit(FLinearColor::White));
        const std::vector<FColor> Pixels = Scene.Render();
        EXPECT_EQ(PixelAt(Pixels, Size, 32, 32).G > 100, Case.bCentreLit);
        EXPECT_TRUE(ColorNear(PixelAt(Pixels, Size, 23, 32), FColor::Black));
    }
}

// A 256-pixel texture over a face about 21 pixels wide samples a small mip:
// green, where its full-size level is red.
TEST_F(FRenderTest, MinifiedTexturesSampleTheMipChainTheyWereGiven)
{
    constexpr int32_t Side = 256;
    UTexture2D* Texture = UTexture2D::CreateTransient(Side, Side, PF_R8G8B8A8);
    ASSERT_NE(Texture, nullptr);
    FTexturePlatformData& Data = *Texture->GetPlatformData();
    const auto Fill = [](FTexture2DMipMap& Mip, FColor Colour) {
        auto* Texels = static_cast<uint8_t*>(Mip.BulkData.Lock(LOCK_READ_WRITE));
        for (int64_t I = 0; I < Mip.BulkData.GetBulkDataSize(); I += 4)
        {
            Texels[I] = Colour.R, Texels[I + 1] = Colour.G, Texels[I + 2] = Colour.B, Texels[I + 3] = 255;
        }
        Mip.BulkData.Unlock();
    };
    Fill(Data.Mips[0], FColor(255, 0, 0));
    int64_t Bytes = Side * Side * 4;
    for (int32_t Size2 = Side / 2; Size2 >= 1; Size2 /= 2)
    {
        FTexture2DMipMap& Mip = Data.Mips.emplace_back();
        Mip.SizeX = Mip.SizeY = Size2;
        Mip.BulkData.Realloc(int64_t(Size2) * Size2 * 4);
        Fill(Mip, FColor(0, 255, 0));
        Bytes += int64_t(Size2) * Size2 * 4;
    }
    EXPECT_EQ(Texture->GetResourceSizeBytes(EResourceSizeMode::EstimatedTotal), Bytes);
    Texture->UpdateResource();
    ASSERT_TRUE(GetTextureRHI(Texture));
    EXPECT_TRUE(GetTextureRHI(Texture)->GetDesc().bMips);

    FScene Scene;
    FMaterialRenderData Picture;
    Picture.ShadingModel = MSM_Unlit;
    Picture.BaseTexture = GetTextureRHI(Texture);
    Scene.Add(FVector::ZeroVector, FVector(1.0), Picture);
    EXPECT_TRUE(ColorNear(PixelAt(Scene.Render(), Size, 32, 32), FColor(0, 255, 0)));
}

TEST_F(FRenderTest, AFlipMirrorsThePictureButNotItsMask)
{
    // Picture: red where u < 0.5, green beyond. Mask: the surface exists where u < 0.5 only.
    const FColor Picture[2] = {FColor(255, 0, 0), FColor(0, 255, 0)};
    const FColor Mask[2] = {FColor(255, 255, 0), FColor(0, 0, 0)};
    FRHITextureRef PictureTexture = FRHITexture::Create({2, 1, PF_B8G8R8A8, false, TF_Nearest, TA_Clamp, TA_Clamp}, Picture);
    FRHITextureRef MaskTexture = FRHITexture::Create({2, 1, PF_B8G8R8A8, false, TF_Nearest, TA_Clamp, TA_Clamp}, Mask);
    ASSERT_TRUE(PictureTexture && MaskTexture);
    // One square facing the camera, u running along +Y (to the right in the view).
    std::vector<FRHIVertex> Quad(4);
    const float Corners[4][2] = {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}};
    for (size_t K = 0; K < 4; ++K)
    {
        Quad[K].Position[1] = Corners[K][0];
        Quad[K].Position[2] = Corners[K][1];
        Quad[K].UV[0] = Corners[K][0] > 0 ? 1.0f : 0.0f;
        Quad[K].UV[1] = Corners[K][1] > 0 ? 0.0f : 1.0f;
    }
    const FRHIMeshBuffersRef Square = FRHIMeshBuffers::Create(Quad, {0, 1, 2, 0, 2, 3});
    const auto Render = [&](bool bFlipU) {
        FScene Scene;
        FMaterialRenderData Screen;
        Screen.ShadingModel = MSM_Unlit;
        Screen.BlendMode = BLEND_Masked;
        Screen.BaseTexture = PictureTexture;
        Screen.MaskTexture = MaskTexture;
        Screen.bFlipU = bFlipU;
        FMeshBatch& Batch = Scene.Add(FVector::ZeroVector, FVector(1.0), Screen);
        Batch.Buffers = Square;
        Batch.NumIndices = Square->GetNumIndices();
        return Scene.Render();
    };
    // At 200 cm the square spans 16 pixels either side of the centre: columns 24 and 40 fall in its halves.
    const std::vector<FColor> Plain = Render(false);
    EXPECT_TRUE(ColorNear(PixelAt(Plain, Size, 24, 32), FColor(255, 0, 0, 255)));
    EXPECT_TRUE(ColorNear(PixelAt(Plain, Size, 40, 32), FColor::Black));

    const std::vector<FColor> Flipped = Render(true);
    EXPECT_TRUE(ColorNear(PixelAt(Flipped, Size, 24, 32), FColor(0, 255, 0, 255))) << "the mirrored picture shows where the surface stays";
    EXPECT_TRUE(ColorNear(PixelAt(Flipped, Size, 40, 32), FColor::Black)) << "the cut stays where it was";
}
