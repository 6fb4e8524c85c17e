/*
 * Turns a component's transform, field of view and primitive lists into a one-view family and
 * queues its drawing into the texture target. CaptureScene does the work for both manual and
 * automatic captures; UpdateSceneCaptures only decides which components need it. The world is
 * gathered when the capture is requested, so the picture shows that moment even if the command
 * runs later. Each capture also records its transform, against which the next movement test
 * compares.
 */
#include "Render/Scene/SceneCaptureComponent2D.h"

#include "Engine/Actor.h"
#include "Engine/ActorIterator.h"
#include "Engine/PrimitiveComponent.h"
#include "Engine/World.h"
#include "Math/Rotator.h"
#include "Render/RenderingThread.h"
#include "Render/Renderer/SceneRenderer.h"
#include "Render/Renderer/SceneViewExtension.h"
#include "Render/Scene/SceneGatherer.h"
#include "Render/Textures/TextureRenderTarget2D.h"

IMPLEMENT_CLASS(USceneCaptureComponent2D, "/Script/Engine", CLASS_None)

void USceneCaptureComponent2D::BindMembers(TClassBuilder<USceneCaptureComponent2D>& B)
{
    B.Property<&USceneCaptureComponent2D::TextureTarget>("TextureTarget", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&USceneCaptureComponent2D::FOVAngle>("FOVAngle", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&USceneCaptureComponent2D::bCaptureEveryFrame>("bCaptureEveryFrame", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&USceneCaptureComponent2D::bCaptureOnMovement>("bCaptureOnMovement", CPF_Edit | CPF_BlueprintVisible);
    B.Function("CaptureScene", &USceneCaptureComponent2D::CaptureScene, {});
}

void USceneCaptureComponent2D::HideComponent(UPrimitiveComponent* Component)
{
    // Adding a component twice only lengthens the list, because AddToFamily collects ids in a set.
    if (IsValid(Component)) HiddenComponents.emplace_back(Component);
}

void USceneCaptureComponent2D::HideActorComponents(AActor* Actor)
{
    // Keeps the actor and not its present components: ids are looked up at each capture, so a
    // component added to the actor later is hidden too.
    if (IsValid(Actor)) HiddenActors.emplace_back(Actor);
}

void USceneCaptureComponent2D::ShowOnlyComponent(UPrimitiveComponent* Component)
{
    // Recorded in every mode, but AddToFamily reads the show-only lists just under
    // PRM_UseShowOnlyList.
    if (IsValid(Component)) ShowOnlyComponents.emplace_back(Component);
}

void USceneCaptureComponent2D::ShowOnlyActorComponents(AActor* Actor)
{
    if (IsValid(Actor)) ShowOnlyActors.emplace_back(Actor);
}

void USceneCaptureComponent2D::ClearHiddenComponents()
{
    HiddenComponents.clear();
    HiddenActors.clear();
}

void USceneCaptureComponent2D::ClearShowOnlyComponents()
{
    ShowOnlyComponents.clear();
    ShowOnlyActors.clear();
}

// TextureTarget must be valid, as its size is read without a check; CaptureScene makes sure of
// that first.
void USceneCaptureComponent2D::AddToFamily(FSceneViewFamily& Family) const
{
    FSceneView& View = Family.AddView();
    View.bIsGameView = false;
    View.bIsSceneCapture = true;
    View.UnscaledViewRect = FIntRect(0, 0, TextureTarget->SizeX, TextureTarget->SizeY);
    View.FOV = FOVAngle;
    // The aspect ratio comes from the target, so a 512 by 256 texture gives 2.
    View.ViewMatrices = FViewMatrices::FromCamera(GetComponentLocation(), FRotationMatrix(GetComponentRotation()), FOVAngle,
                                                  static_cast<float>(TextureTarget->SizeX) / static_cast<float>(TextureTarget->SizeY));
    View.BackgroundColor = FLinearColor(0, 0, 0, 1);
    View.FinalPostProcessSettings = PostProcessSettings;
    // A weak entry whose actor is gone passes null, which AddActorPrimitives ignores.
    for (const auto& Actor : HiddenActors) FSceneGatherer::AddActorPrimitives(Actor.Get(), View.HiddenPrimitives);
    for (const auto& Component : HiddenComponents)
    {
        if (UPrimitiveComponent* Primitive = Component.Get()) View.HiddenPrimitives.insert(Primitive->GetUniqueID());
    }
    if (PrimitiveRenderMode == ESceneCapturePrimitiveRenderMode::PRM_UseShowOnlyList)
    {
        // Created even if nothing gets added: an empty set draws no primitives, while an unset one
        // means no restriction.
        View.ShowOnlyPrimitives.emplace();
        for (const auto& Actor : ShowOnlyActors) FSceneGatherer::AddActorPrimitives(Actor.Get(), *View.ShowOnlyPrimitives);
        for (const auto& Component : ShowOnlyComponents)
        {
            if (UPrimitiveComponent* Primitive = Component.Get()) View.ShowOnlyPrimitives->insert(Primitive->GetUniqueID());
        }
    }
}

void USceneCaptureComponent2D::CaptureScene()
{
    UWorld* World = GetWorld();
    if (!World || !IsValid(TextureTarget)) return;
    // The resource is made on first use, before the shared pointer to it is taken below.
    if (!TextureTarget->GameThread_GetRenderTargetResource()) TextureTarget->UpdateResource();
    // The command holds this pointer, so the resource lives until the command has run even if the
    // texture drops it meanwhile.
    std::shared_ptr<FTextureRenderTargetResource> Target = TextureTarget->GetRenderTargetResourceShared();

    auto Family = std::make_shared<FSceneViewFamily>();
    Family->World = World;
    Family->EngineShowFlags = ShowFlags;
    AddToFamily(*Family);
    FSceneViewExtensions::SetupViewFamily(*Family, {World});
    auto Scene = std::make_shared<FGatheredScene>(FSceneGatherer::Gather(World));
    // Counts requests and not finished pictures: it rises before the command runs.
    ++CaptureCount;
    bCapturedOnce = true;
    // Manual captures store it too, so a capture made by hand after a move satisfies
    // bCaptureOnMovement.
    LastCapturedTransform = GetComponentTransform();
    ENQUEUE_RENDER_COMMAND(CaptureScene)([Family, Scene, Target](FRHICommandListImmediate&) {
        Family->RenderTarget = Target->GetRenderTargetRHI();
        if (!Family->RenderTarget) return;
        const FSceneView& View = *Family->Views[0];
        FViewRenderData Data;
        // The true selects the scene capture rules for the visibility flags; the game view passes
        // false.
        Data.Batches = Scene->MakeMeshBatches(View.HiddenPrimitives, View.ShowOnlyPrimitives, true);
        Data.Lights = Scene->Lights;
        FSceneRenderer::RenderViewFamily(*Family, {Data});
    });
}

void USceneCaptureComponent2D::UpdateSceneCaptures(UWorld* World)
{
    for (AActor* Actor : TActorRange<AActor>(World))
    {
        std::vector<USceneCaptureComponent2D*> Captures;
        Actor->GetComponents(Captures);
        for (USceneCaptureComponent2D* Capture : Captures)
        {
            if (!Capture->IsRegistered() || !IsValid(Capture->TextureTarget)) continue;
            // A component that has never captured counts as moved, so one that stays still gets
            // its first picture. With both flags set it is still captured only once per call.
            const bool bMoved = Capture->bCaptureOnMovement &&
                                (!Capture->bCapturedOnce || !Capture->GetComponentTransform().Equals(Capture->LastCapturedTransform));
            if (Capture->bCaptureEveryFrame || bMoved) Capture->CaptureScene();
        }
    }
}
