#pragma once
// The views of one frame: a view family (the picture's target, the world,
// the show flags, the extensions that take part) and its views (camera
// matrices, the rectangle of the target, what kind of view it is, the
// primitives it hides or shows only, its post-processing settings).
// Made on the game thread, then handed whole to the rendering thread.

#include "Math/Color.h"
#include "Math/IntRect.h"
#include "Render/RHI/RHIResources.h"
#include "Render/Renderer/MeshBatch.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

class UObject;
class UWorld;
class ISceneViewExtension;

// What a view draws. Scene captures and the game view set them as the engine does.
struct FEngineShowFlags
{
    bool Game = true;
    bool Lighting = true;
    bool DirectionalLights = true;
    bool PointLights = true;
    bool SkyLighting = true;
    bool StaticMeshes = true;
    bool TextRender = true;
    bool Translucency = true;
    bool PostProcessing = true;
    bool Tonemapper = true;
    bool AtmosphereAndSky = true;

    // Sets a flag by its name ("Translucency", case-blind); false for an unknown name.
    bool SetSingleFlag(const char* Name, bool bEnabled);
};

struct FWeightedBlendable
{
    float Weight = 1.0f;
    UObject* Object = nullptr;
};

struct FWeightedBlendables
{
    std::vector<FWeightedBlendable> Array;
};

// The post-processing a view asks for. Only what the renderer applies is here.
struct FPostProcessSettings
{
    bool bOverride_AutoExposureBias = false;
    float AutoExposureBias = 0.0f;
    bool bOverride_ColorSaturation = false;
    FLinearColor ColorSaturation = FLinearColor::White;
    FWeightedBlendables WeightedBlendables;
};

class FSceneViewFamily;

class FSceneView
{
public:
    const FSceneViewFamily* Family = nullptr;
    FViewMatrices ViewMatrices;
    // Where the view's picture goes in the family's target.
    FIntRect UnscaledViewRect;
    float FOV = 90.0f;
    bool bIsGameView = true;
    bool bIsSceneCapture = false;
    bool bIsReflectionCapture = false;
    bool bIsPlanarReflection = false;
    // Primitive component ids (UObject unique ids) this view leaves out.
    std::unordered_set<int32_t> HiddenPrimitives;
    // When set, only these primitives are drawn.
    std::optional<std::unordered_set<int32_t>> ShowOnlyPrimitives;
    FLinearColor BackgroundColor = FLinearColor::Black;
    FPostProcessSettings FinalPostProcessSettings;

    bool IsPrimitiveVisible(int32_t PrimitiveId) const
    {
        if (HiddenPrimitives.count(PrimitiveId)) return false;
        return !ShowOnlyPrimitives || ShowOnlyPrimitives->count(PrimitiveId) > 0;
    }
};

class FSceneViewFamily
{
public:
    FRHIRenderTargetRef RenderTarget;
    UWorld* World = nullptr;
    double CurrentWorldTime = 0.0;
    FEngineShowFlags EngineShowFlags;
    std::vector<std::unique_ptr<FSceneView>> Views;
    std::vector<std::shared_ptr<ISceneViewExtension>> ViewExtensions;

    FSceneView& AddView()
    {
        Views.push_back(std::make_unique<FSceneView>());
        Views.back()->Family = this;
        return *Views.back();
    }
};
