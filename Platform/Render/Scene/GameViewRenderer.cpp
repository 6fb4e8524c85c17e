/*
 * Builds a frame in two halves. On the calling thread DrawFrame queues the scene captures, fills a
 * view from the player's camera and gathers the world into a copy; then a single render command
 * draws that copy, composes, paints the UI, saves a screenshot and presents. The family and the
 * gathered scene travel to the command by shared pointer, so the world may change while the
 * command waits. PaintWindow supplies the UI step as a closure with its own element list.
 */
#include "Render/Scene/GameViewRenderer.h"

#include "Engine/CameraTypes.h"
#include "Engine/Engine.h"
#include "Engine/PlayerController.h"
#include "Engine/PrimitiveComponent.h"
#include "Engine/World.h"
#include "Math/Rotator.h"
#include "Render/RHI/RHI.h"
#include "Render/RHI/RHIGPUFrameTime.h"
#include "Render/ImageWriter.h"
#include "Render/RenderingThread.h"
#include "Render/ScreenshotRequest.h"
#include "Render/Renderer/SceneRenderer.h"
#include "Render/Renderer/SceneViewExtension.h"
#include "Render/Scene/SceneCaptureComponent2D.h"
#include "Render/Scene/SceneGatherer.h"
#include "Render/Slate/SlateRHIRenderer.h"
#include "Render/Viewport.h"
#include "Slate/Application/SlateApplication.h"
#include "Slate/Widgets/SWindow.h"

namespace
{
    void SaveShot(const FRHIRenderTargetRef& Target, const std::string& Filename)
    {
        std::vector<FColor> Pixels;
        // A missing target or a failed read writes no file.
        if (Target && Target->ReadPixels(Pixels)) FImageWriter::SavePNG(Filename, Target->GetWidth(), Target->GetHeight(), Pixels, true);
    }
}

bool FGameViewRenderer::GetPlayerView(UWorld* World, FMinimalViewInfo& OutView)
{
    APlayerController* Controller = GEngine && World ? GEngine->GetFirstLocalPlayerController(World) : nullptr;
    if (!Controller || !Controller->PlayerCameraManager) return false;
    OutView = Controller->PlayerCameraManager->GetCameraCacheView();
    return true;
}

void FGameViewRenderer::DrawFrame(UWorld* World, FViewport& Viewport, FUIPaintFunction PaintUI)
{
    // Shared because the command outlives this call and std::function needs a closure it can copy.
    auto Family = std::make_shared<FSceneViewFamily>();
    auto Scene = std::make_shared<FGatheredScene>();
    const FIntPoint Size = Viewport.GetSizeXY();
    if (World)
    {
        // Queued ahead of the game view's command, so materials that show a capture's target get
        // this frame's picture.
        USceneCaptureComponent2D::UpdateSceneCaptures(World);
        Family->World = World;
        FSceneView& View = Family->AddView();
        View.UnscaledViewRect = FIntRect(FIntPoint(0, 0), Size);
        FMinimalViewInfo ViewInfo;
        // Without a player the world is still drawn, from the default view.
        if (!GetPlayerView(World, ViewInfo)) ViewInfo = FMinimalViewInfo();
        View.FOV = ViewInfo.FOV;
        View.ViewMatrices = FViewMatrices::FromCamera(ViewInfo.Location, FRotationMatrix(ViewInfo.Rotation), ViewInfo.FOV,
                                                      static_cast<float>(Size.X) / static_cast<float>(Size.Y));
        if (APlayerController* Controller = GEngine ? GEngine->GetFirstLocalPlayerController(World) : nullptr)
        {
            for (AActor* Hidden : Controller->HiddenActors) FSceneGatherer::AddActorPrimitives(Hidden, View.HiddenPrimitives);
            for (const auto& Component : Controller->HiddenPrimitiveComponents)
            {
                // Entries whose component is gone give null and are skipped.
                if (UPrimitiveComponent* Primitive = Component.Get()) View.HiddenPrimitives.insert(Primitive->GetUniqueID());
            }
        }
        // Called once the view is filled in, so extensions see its final camera and hidden set.
        FSceneViewExtensions::SetupViewFamily(*Family, {World});
        *Scene = FSceneGatherer::Gather(World);
    }
    // Viewport is captured by reference and must outlive the command; flush the rendering commands
    // before destroying it. The screenshot request is taken here, on the calling thread, so it
    // belongs to this frame.
    ENQUEUE_RENDER_COMMAND(DrawGameView)([&Viewport, Family, Scene, PaintUI = std::move(PaintUI), Shot = FScreenshotRequest::Take()](FRHICommandListImmediate& RHICmdList) {
        Viewport.BeginFrame();
        const FRHIRenderTargetRef& SceneTarget = Viewport.GetSceneTarget();
        // Leaves before RHIBeginGPUFrame, which keeps the begin and end calls paired.
        if (!SceneTarget) return;
        RHIBeginGPUFrame();
        RHICmdList.SetRenderTarget(SceneTarget.get());
        RHICmdList.Clear(FLinearColor::Black);
        if (!Family->Views.empty())
        {
            Family->RenderTarget = SceneTarget;
            const FSceneView& View = *Family->Views[0];
            FViewRenderData Data;
            Data.Batches = Scene->MakeMeshBatches(View.HiddenPrimitives, View.ShowOnlyPrimitives, false);
            // Line bands face the viewer and depend on the picture's height, so they are built for
            // this view and not while gathering.
            for (FMeshBatch& Lines : Scene->MakeLineBatches(View.ViewMatrices, View.UnscaledViewRect.Height())) Data.Batches.push_back(std::move(Lines));
            Data.Lights = Scene->Lights;
            FSceneRenderer::RenderViewFamily(*Family, {Data});
        }
        Viewport.ComposeFrame();
        if (PaintUI && Viewport.GetFrameTarget()) PaintUI(RHICmdList, *Viewport.GetFrameTarget());
        // Read after the UI is painted: bShowUI picks the composed target that PaintUI drew on,
        // otherwise the scene target is saved.
        if (Shot) SaveShot(Shot->bShowUI ? Viewport.GetFrameTarget() : SceneTarget, Shot->Filename);
        RHIEndGPUFrame();
        if (IGLContext* Context = FRHI::GetContext()) Viewport.Present(*Context);
    });
}

FUIPaintFunction FGameViewRenderer::PaintWindow(const SWindow& Window)
{
    const FSlateWindowElementList* Elements = FSlateApplication::IsInitialized() ? FSlateApplication::Get().GetDrawElements(Window) : nullptr;
    if (!Elements) return nullptr;
    // Converted now, so the closure does not touch the window or Slate's elements later; copies of
    // the closure share this one list.
    auto List = std::make_shared<FSlatePaintList>(FSlatePaintList::FromElements(*Elements));
    List->Origin = Window.GetPositionInScreen();
    return [List](FRHICommandListImmediate& RHICmdList, const FRHIRenderTarget& Target) { FSlateRHIRenderer::Get().Paint(RHICmdList, Target, *List); };
}
