#pragma once
// What a world shows, read on the game thread into plain values for the
// renderer: every visible, registered primitive of its live actors as mesh
// sections with their materials, and its lights. Views then leave out what
// they hide (FilterForView).
//
// Static mesh components draw their mesh's sections with the component's
// materials. Text render components draw their line of text in the
// component's Y (right) and Z (up) plane, WorldSize cm to the em, with the
// default font, unlit and blended over what is behind. Directional lights
// (the first four in actor order) count by their colour times intensity / pi
// (the default 3.14 lux gives 1), point and spot lights by colour times
// their candelas / pi (a unitless intensity of 100 gives 1) with their
// attenuation radius and a spot's cone, sky lights by colour times
// intensity, times their cube map's face means when lit from one. The
// world's batched lines (LineBatchComponent.h) become bands facing the view,
// unlit and blended, foreground ones over everything and after it.

#include "Engine/LineBatchComponent.h"
#include "Render/Materials/Material.h"
#include "Render/Renderer/MeshBatch.h"
#include "Render/Scene/StaticMeshRenderResource.h"

#include <memory>
#include <unordered_set>
#include <vector>

class UWorld;
class AActor;
class UPrimitiveComponent;

struct FGatheredBatch
{
    std::shared_ptr<FStaticMeshRenderResource> Mesh;
    int32_t FirstIndex = 0;
    int32_t NumIndices = 0;
    FMatrix LocalToWorld;
    FMaterialRenderProxy Material;
    FVector SortOrigin;
    int32_t TranslucencySortPriority = 0;
    // The component's unique id, and what scene captures make of it.
    int32_t PrimitiveId = -1;
    bool bVisibleInSceneCaptureOnly = false;
    bool bHiddenInSceneCapture = false;
};

struct FGatheredText
{
    std::string Text;
    FLinearColor Color;
    float WorldSize = 26.0f;
    float XScale = 1.0f;
    float YScale = 1.0f;
    uint8_t HorizontalAlignment = 0;
    uint8_t VerticalAlignment = 2;
    FMatrix LocalToWorld;
    int32_t TranslucencySortPriority = 0;
    int32_t PrimitiveId = -1;
    bool bVisibleInSceneCaptureOnly = false;
    bool bHiddenInSceneCapture = false;
};

struct FGatheredScene
{
    std::vector<FGatheredBatch> Batches;
    std::vector<FGatheredText> Texts;
    std::vector<FBatchedLine> Lines;
    FSceneLightData Lights;

    // Rendering thread: the batches a view draws, with their GPU data.
    std::vector<FMeshBatch> MakeMeshBatches(const std::unordered_set<int32_t>& Hidden,
                                            const std::optional<std::unordered_set<int32_t>>& ShowOnly, bool bSceneCapture) const;
    // Rendering thread: the lines as a view of ViewHeight pixels sees them (none when there are none).
    std::vector<FMeshBatch> MakeLineBatches(const FViewMatrices& View, int32_t ViewHeight) const;
};

struct FSceneGatherer
{
    static FGatheredScene Gather(const UWorld* World);
    // The primitive ids of an actor's primitive components.
    static void AddActorPrimitives(const AActor* Actor, std::unordered_set<int32_t>& OutIds);
};
