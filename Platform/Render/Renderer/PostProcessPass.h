#pragma once
// The post-processing passes views go through and the callbacks that view
// extensions add after them. The renderer has a tone-mapping pass: the HDR
// scene colour written into the view's rectangle of the family's target.

#include "Render/Renderer/RenderGraph.h"

#include <functional>
#include <vector>

class FSceneView;

enum class EPostProcessingPass : uint32_t
{
    SSRInput,
    BeforeDOF,
    AfterDOF,
    TranslucencyAfterDOF,
    MotionBlur,
    VisualizeDepthOfField,
    Tonemap,
    FXAA,
    MAX,
};

enum class EPostProcessMaterialInput : uint32_t
{
    SceneColor,
    SeparateTranslucency,
};

struct FPostProcessMaterialInputs
{
    FScreenPassTexture SceneColor;
    FScreenPassTexture GetInput(EPostProcessMaterialInput Input) const
    {
        return Input == EPostProcessMaterialInput::SceneColor ? SceneColor : FScreenPassTexture();
    }
};

// Receives the pass's output; returns the picture the chain goes on with.
using FAfterPassCallbackDelegate = std::function<FScreenPassTexture(FRDGBuilder&, const FSceneView&, const FPostProcessMaterialInputs&)>;
using FAfterPassCallbackDelegateArray = std::vector<FAfterPassCallbackDelegate>;
