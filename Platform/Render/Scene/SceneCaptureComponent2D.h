#pragma once
// USceneCaptureComponent2D: renders its world, seen from the component, into
// a render target: on demand (CaptureScene), every frame (bCaptureEveryFrame)
// or when it moved (bCaptureOnMovement). The frame loop runs the automatic
// ones through UpdateSceneCaptures before the game view.
//
//   USceneCaptureComponent2D* Capture = NewObject<USceneCaptureComponent2D>(Rig);
//   Capture->TextureTarget = Target;  Capture->FOVAngle = 60.0f;
//   Capture->HideActorComponents(XRay);   Capture->RegisterComponent();
//
// Hidden and show-only lists hold their entries weakly. With
// PRM_UseShowOnlyList only the show-only primitives are drawn. Primitives
// hidden in scene captures are left out, those visible in captures only are
// drawn. The view counts as a scene capture for view extensions.

#include "Engine/SceneComponent.h"
#include "Object/WeakObjectPtr.h"
#include "Render/Renderer/SceneView.h"

#include <vector>

class AActor;
class UPrimitiveComponent;
class UTextureRenderTarget2D;
class UWorld;

enum ESceneCaptureSource : uint8_t
{
    SCS_SceneColorHDR,
    SCS_SceneColorHDRNoAlpha,
    SCS_FinalColorLDR,
    SCS_SceneColorSceneDepth,
    SCS_FinalColorHDR,
    SCS_FinalToneCurveHDR,
};

enum class ESceneCapturePrimitiveRenderMode : uint8_t
{
    PRM_LegacySceneCapture,
    PRM_RenderScenePrimitives,
    PRM_UseShowOnlyList,
};

class USceneCaptureComponent2D : public USceneComponent
{
    DECLARE_CLASS(USceneCaptureComponent2D, USceneComponent)

public:
    static void BindMembers(TClassBuilder<USceneCaptureComponent2D>& B);

    UTextureRenderTarget2D* TextureTarget = nullptr;
    float FOVAngle = 90.0f;
    bool bCaptureEveryFrame = true;
    bool bCaptureOnMovement = true;
    ESceneCaptureSource CaptureSource = SCS_SceneColorHDR;
    ESceneCapturePrimitiveRenderMode PrimitiveRenderMode = ESceneCapturePrimitiveRenderMode::PRM_RenderScenePrimitives;
    FEngineShowFlags ShowFlags;
    FPostProcessSettings PostProcessSettings;
    float PostProcessBlendWeight = 1.0f;
    std::vector<TWeakObjectPtr<AActor>> HiddenActors;
    std::vector<TWeakObjectPtr<UPrimitiveComponent>> HiddenComponents;
    std::vector<TWeakObjectPtr<AActor>> ShowOnlyActors;
    std::vector<TWeakObjectPtr<UPrimitiveComponent>> ShowOnlyComponents;

    // Renders now (the picture is ready once the rendering thread has run it).
    void CaptureScene();
    void HideComponent(UPrimitiveComponent* Component);
    void HideActorComponents(AActor* Actor);
    void ShowOnlyComponent(UPrimitiveComponent* Component);
    void ShowOnlyActorComponents(AActor* Actor);
    void ClearHiddenComponents();
    void ClearShowOnlyComponents();
    int32_t GetCaptureCount() const { return CaptureCount; }

    // Captures every registered capture of the world that wants one this frame.
    static void UpdateSceneCaptures(UWorld* World);

private:
    void AddToFamily(FSceneViewFamily& Family) const;
    int32_t CaptureCount = 0;
    FTransform LastCapturedTransform;
    bool bCapturedOnce = false;
};
