/*
 * Renders small scenes through FSceneRenderer and checks single pixels of the result, along with
 * how view extensions are registered and called. A test builds a view family with a target and one
 * view, lets SetupViewFamily attach the active extensions if it needs them, then renders and reads
 * back. The view has to be added before SetupViewFamily, and that call has to come before
 * rendering, for an extension to take part. Scene colours are plain red on half blue, so the
 * expected bytes can be worked out by hand.
 */
#include "RenderTestUtil.h"

#include "Math/Rotator.h"
#include "Render/Renderer/SceneRenderer.h"
#include "Render/Renderer/SceneViewExtension.h"

namespace
{
    // Copies the view's picture after tone mapping into its own target, opaque.
    class FCopyExtension : public FSceneViewExtensionBase
    {
    public:
        FRHIRenderTargetRef Target;
        bool bActive = true;
        int SetupViews = 0;

        bool IsActiveThisFrame(const FSceneViewExtensionContext&) const override { return bActive; }
        void SetupView(FSceneViewFamily&, FSceneView&) override { ++SetupViews; }
        void SubscribeToPostProcessingPass(EPostProcessingPass Pass, const FSceneView&, FAfterPassCallbackDelegateArray& Callbacks,
                                           bool bEnabled) override
        {
            // Subscribes to the tonemapping pass alone, so the callback is handed the picture
            // after tone mapping.
            if (Pass != EPostProcessingPass::Tonemap || !bEnabled) return;
            // The callback keeps a bare this, so the extension must outlive the rendering; the
            // test does so by holding its shared reference.
            Callbacks.push_back([this](FRDGBuilder& GraphBuilder, const FSceneView&, const FPostProcessMaterialInputs& Inputs) {
                const FScreenPassTexture SceneColor = Inputs.GetInput(EPostProcessMaterialInput::SceneColor);
                // Looks the target up first, so that a second callback in the same graph would
                // reuse the registration.
                FRDGTextureRef Programa = GraphBuilder.FindExternalTexture(Target.get());
                if (!Programa) Programa = GraphBuilder.RegisterExternalTexture(Target, "STRVPrograma");
                // Order matters: the clear sets alpha to 1, then the copy writes only RGB, which
                // leaves the copy opaque whatever alpha the scene has.
                AddClearRenderTargetPass(GraphBuilder, Programa, FLinearColor(0, 0, 0, 1));
                // The source is the view's rectangle and the destination the full target, so the
                // picture is scaled when their sizes differ.
                AddCopyTexturePass(GraphBuilder, {SceneColor.Texture, SceneColor.ViewRect, Programa,
                                                  FIntRect(FIntPoint(0, 0), Target->GetSizeXY()), CW_RGB, TF_Bilinear, TA_Clamp});
                // Hands back the input unchanged, so the picture on screen does not depend on the
                // copy.
                return SceneColor;
            });
        }
    };

    FViewRenderData RedQuadInTheMiddle(FRHIMeshBuffersRef& Box)
    {
        std::vector<FRHIVertex> Vertices;
        std::vector<uint32_t> Indices;
        // A box from -50 to 50. Seen from x = -200, its front face is 150 away, so it fills the
        // middle of the picture and leaves the corners to the background.
        MakeBoxGeometry(FVector(50.0), Vertices, Indices);
        Box = FRHIMeshBuffers::Create(Vertices, Indices);
        FViewRenderData Data;
        FMeshBatch Batch;
        Batch.Buffers = Box;
        // Box is dereferenced without a check. Create returns null when there is no device, so
        // this helper needs the fixture.
        Batch.NumIndices = Box->GetNumIndices();
        // Unlit, so the base colour shows without any light in the scene.
        Batch.Material.ShadingModel = MSM_Unlit;
        Batch.Material.BaseColor = FLinearColor(1, 0, 0);
        Data.Batches.push_back(Batch);
        return Data;
    }

    void SetUpView(FSceneViewFamily& Family, int Width, int Height)
    {
        FSceneView& View = Family.AddView();
        View.UnscaledViewRect = FIntRect(0, 0, Width, Height);
        View.ViewMatrices = FViewMatrices::FromCamera(FVector(-200, 0, 0), FRotationMatrix(FRotator()), 90.0f,
                                                      static_cast<float>(Width) / Height);
        // Alpha 0 separates background from opaque pixels, and half blue reads as 188 in an sRGB
        // target but 128 in a linear one.
        View.BackgroundColor = FLinearColor(0, 0, 0.5f, 0.0f);
    }
}

TEST_F(FRenderTest, AViewExtensionCopiesTheTonemappedPictureOpaqueIntoItsTarget)
{
    auto Extension = FSceneViewExtensions::NewExtension<FCopyExtension>();
    Extension->Target = FRHIRenderTarget::Create({32, 16, PF_B8G8R8A8, true}, false);
    ASSERT_TRUE(Extension->Target);

    FRHIMeshBuffersRef Box;
    FSceneViewFamily Family;
    Family.RenderTarget = FRHIRenderTarget::Create({64, 32, PF_B8G8R8A8, true}, false);
    SetUpView(Family, 64, 32);
    FSceneViewExtensions::SetupViewFamily(Family, {});
    // One view in the family, so one SetupView call.
    EXPECT_EQ(Extension->SetupViews, 1);
    FSceneRenderer::RenderViewFamily(Family, {RedQuadInTheMiddle(Box)});

    std::vector<FColor> Screen;
    ASSERT_TRUE(Family.RenderTarget->ReadPixels(Screen));
    std::vector<FColor> Copy;
    ASSERT_TRUE(Extension->Target->ReadPixels(Copy));
    // The screen keeps its picture, with the background's alpha.
    EXPECT_TRUE(ColorNear(PixelAt(Screen, 64, 32, 16), FColor(255, 0, 0, 255)));
    EXPECT_TRUE(ColorNear(PixelAt(Screen, 64, 2, 2), FColor(0, 0, 188, 0)));
    // The copy is the same picture at half the size, and opaque everywhere.
    EXPECT_TRUE(ColorNear(PixelAt(Copy, 32, 16, 8), FColor(255, 0, 0, 255)));
    // Same blue as on screen, but alpha is 255 where the screen has 0.
    EXPECT_TRUE(ColorNear(PixelAt(Copy, 32, 1, 1), FColor(0, 0, 188, 255)));
}

TEST_F(FRenderTest, TheExtensionRegistryHoldsExtensionsWeaklyAndOnce)
{
    // Counts are compared with this starting value, so extensions registered elsewhere do not
    // matter.
    const size_t Before = FSceneViewExtensions::NumRegistered();
    auto Extension = FSceneViewExtensions::NewExtension<FCopyExtension>();
    // NewExtension has already registered it; registering again must not add a second entry.
    FSceneViewExtensions::Register(Extension);
    EXPECT_EQ(FSceneViewExtensions::NumRegistered(), Before + 1);

    // An inactive extension is not set up and adds no pass.
    Extension->bActive = false;
    Extension->Target = FRHIRenderTarget::Create({8, 8, PF_B8G8R8A8, false}, false);
    FSceneViewFamily Family;
    Family.RenderTarget = FRHIRenderTarget::Create({8, 8, PF_B8G8R8A8, false}, false);
    SetUpView(Family, 8, 8);
    FSceneViewExtensions::SetupViewFamily(Family, {});
    EXPECT_TRUE(Family.ViewExtensions.empty());
    EXPECT_EQ(Extension->SetupViews, 0);

    // Drops the last strong reference. The family took none, as its list is empty, so the
    // registry's count must fall back.
    Extension.reset();
    EXPECT_EQ(FSceneViewExtensions::NumRegistered(), Before);
}

TEST_F(FRenderTest, ShowFlagsLeaveOutWhatTheyTurnOff)
{
    FRHIMeshBuffersRef Box;
    FViewRenderData Data = RedQuadInTheMiddle(Box);
    // Made translucent so that the show flag below decides whether it is drawn.
    Data.Batches[0].Material.BlendMode = BLEND_Translucent;
    FSceneViewFamily Family;
    Family.RenderTarget = FRHIRenderTarget::Create({16, 16, PF_B8G8R8A8, false}, false);
    SetUpView(Family, 16, 16);
    EXPECT_TRUE(Family.EngineShowFlags.SetSingleFlag("translucency", false));
    // An unknown flag name is reported by returning false.
    EXPECT_FALSE(Family.EngineShowFlags.SetSingleFlag("NoSuchFlag", false));
    FSceneRenderer::RenderViewFamily(Family, {Data});
    std::vector<FColor> Pixels;
    ASSERT_TRUE(Family.RenderTarget->ReadPixels(Pixels));
    // The centre would be red if the box were drawn. It shows the background instead: 0.5 * 255
    // rounds to 128, with alpha 0.
    EXPECT_TRUE(ColorNear(PixelAt(Pixels, 16, 8, 8), FColor(0, 0, 128, 0)));
}
