/*
 * Copies what a picture needs out of the world, then turns the copy into mesh batches for a view.
 * Gather walks the actors on the game thread and fills an FGatheredScene with mesh sections, text,
 * lights and debug lines. MakeMeshBatches and MakeLineBatches run later inside render commands,
 * where they filter by primitive id and capture flags and build the text and line geometry. They
 * work from the copied values and shared resources, not from the components. One
 * AddActorPrimitives call per actor supplies the ids those filters use.
 */
#include "Render/Scene/SceneGatherer.h"

#include "Engine/Actor.h"
#include "Engine/ActorIterator.h"
#include "Engine/LightComponent.h"
#include "Engine/StaticMeshComponent.h"
#include "Engine/TextRenderComponent.h"
#include "Engine/World.h"
#include "Math/Transform.h"
#include "Render/Slate/SlateRHIRenderer.h"
#include "Render/Textures/TextureCube.h"
#include "Slate/Fonts/FontCache.h"
#include "Core/Utf8.h"
#include "Slate/Styling/CoreStyle.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
    // Lux and candelas alike light a surface facing them at 1 m by their value / pi.
    constexpr float LightScale = 1.0f / 3.14159274f;

    // Adds one batch per section that has triangles, all sharing the mesh's render resource.
    void GatherStaticMesh(const UStaticMeshComponent* Component, FGatheredScene& Scene)
    {
        const UStaticMesh* Mesh = Component->GetStaticMesh();
        std::shared_ptr<FStaticMeshRenderResource> Resource = FStaticMeshRenderResource::FindOrCreate(Mesh);
        // The code below reads LOD 0 of Mesh unchecked, so it relies on a missing or unusable mesh
        // giving no resource here.
        if (!Resource) return;
        const FMatrix LocalToWorld = Component->GetComponentTransform().ToMatrixWithScale();
        const FVector Origin = Component->GetComponentLocation();
        for (const FStaticMeshSection& Section : Mesh->GetLODResources(0)->Sections)
        {
            if (Section.NumTriangles == 0) continue;
            FGatheredBatch Batch;
            Batch.Mesh = Resource;
            Batch.FirstIndex = static_cast<int32_t>(Section.FirstIndex);
            // Three indices to a triangle: a section of 12 triangles draws 36 indices from
            // FirstIndex on.
            Batch.NumIndices = static_cast<int32_t>(Section.NumTriangles * 3);
            Batch.LocalToWorld = LocalToWorld;
            // The proxy is made here, while the component can be read; MakeMeshBatches asks it for
            // the render data later.
            Batch.Material = MakeMaterialRenderProxy(Component->GetMaterial(Section.MaterialIndex));
            // Every section carries the component's location, so the sections of one component do
            // not differ in sorting distance.
            Batch.SortOrigin = Origin;
            Batch.TranslucencySortPriority = Component->TranslucencySortPriority;
            Batch.PrimitiveId = Component->GetUniqueID();
            // Both flags are only copied, because which of them applies depends on whether a
            // capture or the game view draws the scene.
            Batch.bVisibleInSceneCaptureOnly = Component->bVisibleInSceneCaptureOnly;
            Batch.bHiddenInSceneCapture = Component->bHiddenInSceneCapture;
            Scene.Batches.push_back(std::move(Batch));
        }
    }

    // Copies the string and its layout values only. The glyph quads wait for BuildTextMesh, since
    // the font atlas belongs to the rendering side.
    void GatherText(const UTextRenderComponent* Component, FGatheredScene& Scene)
    {
        FGatheredText Text;
        Text.Text = Component->Text.ToString();
        if (Text.Text.empty()) return;
        // The component's colour is sRGB bytes, while the material's BaseColor it ends up in is
        // linear.
        Text.Color = FLinearColor::FromSRGBColor(Component->TextRenderColor);
        Text.WorldSize = Component->WorldSize;
        Text.XScale = Component->XScale;
        Text.YScale = Component->YScale;
        Text.HorizontalAlignment = Component->HorizontalAlignment;
        Text.VerticalAlignment = Component->VerticalAlignment;
        Text.LocalToWorld = Component->GetComponentTransform().ToMatrixWithScale();
        Text.TranslucencySortPriority = Component->TranslucencySortPriority;
        Text.PrimitiveId = Component->GetUniqueID();
        Text.bVisibleInSceneCaptureOnly = Component->bVisibleInSceneCaptureOnly;
        Text.bHiddenInSceneCapture = Component->bHiddenInSceneCapture;
        Scene.Texts.push_back(std::move(Text));
    }

    // Glyph quads of a line of text, in the text's local plane (rendering thread).
    FRHIMeshBuffersRef BuildTextMesh(const FGatheredText& Text, FSlateFontAtlas& Atlas)
    {
        // Glyphs are drawn at this many pixels to the em, then scaled to WorldSize.
        constexpr float EmPixels = 64.0f;
        // Font sizes are points at 96 pixels to the inch, so 64 pixels to the em is 64 * 72 / 96 =
        // 48 points.
        const FSlateFontInfo Font = FCoreStyle::GetDefaultFontStyle("Regular", EmPixels * 72.0f / 96.0f);
        FSlateFontCache& Fonts = FSlateFontCache::Get();
        const FFontFaceMetrics Metrics = Fonts.GetMetrics(Font);
        // Decoded first, so that a character of several UTF-8 bytes counts as one glyph.
        const std::u32string Characters = Utf8::Decode(Text.Text);
        double Width = 0.0;
        // The full width is needed before the first quad can be placed. The pen later moves by the
        // same advances, so the alignment holds.
        for (char32_t Character : Characters) Width += Fonts.GetAdvance(Font, Character);
        const double Height = Metrics.GetLineHeight();
        const double Left = Text.HorizontalAlignment == EHTA_Center ? -Width * 0.5 : (Text.HorizontalAlignment == EHTA_Right ? -Width : 0.0);
        // Z points up, so this is how far the line's top lies above the origin. With a height of
        // 80 it is 40 when centred, 80 for bottom alignment, and 0 otherwise, which hangs the text
        // below the origin.
        const double Top = Text.VerticalAlignment == EVRTA_TextCenter ? Height * 0.5 : (Text.VerticalAlignment == EVRTA_TextBottom ? Height : 0.0);
        // A WorldSize of 32 gives 32 / 64 = 0.5 units per pixel. A size that is not finite becomes
        // 0 and shrinks the text to a point, while a scale that is not finite counts as 1.
        const double CmPerPixel = (std::isfinite(Text.WorldSize) ? Text.WorldSize : 0.0) / EmPixels;
        const double ScaleY = CmPerPixel * (std::isfinite(Text.XScale) ? Text.XScale : 1.0);
        const double ScaleZ = CmPerPixel * (std::isfinite(Text.YScale) ? Text.YScale : 1.0);

        std::vector<FRHIVertex> Vertices;
        std::vector<uint32_t> Indices;
        double Pen = Left;
        const double Baseline = Top - Metrics.Ascender;
        for (char32_t Character : Characters)
        {
            // A character without a glyph adds no quad, but the pen still moves past it below.
            if (std::optional<FAtlasedGlyph> Glyph = Atlas.FindOrAdd(Font, Character, 1.0f))
            {
                // Pixels from the pen on the baseline, Y down, to the plane's Y right and Z up.
                const double Y0 = Pen + Glyph->OffsetX, Y1 = Y0 + Glyph->Width;
                // OffsetY counts downwards from the baseline, hence the minus: an offset of -50
                // puts the glyph's top 50 pixels above it.
                const double Z0 = Baseline - Glyph->OffsetY, Z1 = Z0 - Glyph->Height;
                const double Corners[4][2] = {{Y0, Z0}, {Y1, Z0}, {Y1, Z1}, {Y0, Z1}};
                // Listed in the same corner order as Corners: top left, top right, bottom right,
                // bottom left.
                const float UVs[4][2] = {{Glyph->U0, Glyph->V0}, {Glyph->U1, Glyph->V0}, {Glyph->U1, Glyph->V1}, {Glyph->U0, Glyph->V1}};
                const uint32_t Base = static_cast<uint32_t>(Vertices.size());
                for (int I = 0; I < 4; ++I)
                {
                    FRHIVertex Vertex;
                    Vertex.Position[1] = static_cast<float>(Corners[I][0] * ScaleY);
                    Vertex.Position[2] = static_cast<float>(Corners[I][1] * ScaleZ);
                    // The quads lie in the local YZ plane and face along negative X.
                    Vertex.Normal[0] = -1.0f;
                    Vertex.Normal[2] = 0.0f;
                    Vertex.UV[0] = UVs[I][0];
                    Vertex.UV[1] = UVs[I][1];
                    Vertices.push_back(Vertex);
                }
                // Two triangles share the diagonal from corner 0 to corner 2. The second glyph has
                // Base 4 and adds 4, 5, 6, 4, 6, 7.
                for (uint32_t I : {0u, 1u, 2u, 0u, 2u, 3u}) Indices.push_back(Base + I);
            }
            Pen += Fonts.GetAdvance(Font, Character);
        }
        // Text without a single glyph gives null, and MakeMeshBatches then leaves it out.
        return Indices.empty() ? nullptr : FRHIMeshBuffers::Create(Vertices, Indices);
    }

    // Lines of one depth priority as bands facing the view: each end as wide
    // as the line's thickness, or about a pixel and a half where it has none.
    FRHIMeshBuffersRef BuildLineMesh(const std::vector<FBatchedLine>& Lines, uint8_t DepthPriority, const FViewMatrices& View, int32_t ViewHeight)
    {
        constexpr double ThinPixels = 1.5;
        const double Focal = View.ProjectionMatrix.M[1][1] * std::max(ViewHeight, 1);
        // A Focal that is not positive and finite gives 0, so lines without a thickness get no
        // width instead of an invalid one.
        const double PixelsToUnits = Focal > 0.0 && std::isfinite(Focal) ? 2.0 / Focal : 0.0;
        std::vector<FRHIVertex> Vertices;
        std::vector<uint32_t> Indices;
        for (const FBatchedLine& Line : Lines)
        {
            if (Line.DepthPriority != DepthPriority) continue;
            const FVector Along = Line.End - Line.Start;
            // False keeps the linear values, without sRGB encoding.
            const FColor Color = Line.Color.ToFColor(false);
            const uint32_t Base = static_cast<uint32_t>(Vertices.size());
            bool bSeen = true;
            for (const FVector& End : {Line.Start, Line.End})
            {
                const FVector ToView = View.ViewOrigin - End;
                // At right angles to both the line and the sight line to this end, so the band
                // turns its flat side to the viewer. It is worked out for each end because the
                // sight lines differ.
                const FVector Side = FVector::CrossProduct(Along, ToView).GetSafeNormal();
                // The cross product vanishes for a line of no length and for one that points
                // straight at the viewer; neither has a side to widen towards.
                if (Side.IsZero()) bSeen = false;
                // A pixel spans more the deeper a point lies in the view; nearer than a centimetre counts as one.
                const double Depth = std::max(View.ViewMatrix.TransformPosition(End).Z, 1.0);
                // A given thickness is in world units and looks thinner with distance; the
                // fallback grows with depth and so keeps its width in pixels.
                const double Width = Line.Thickness > 0.0f ? Line.Thickness : ThinPixels * PixelsToUnits * Depth;
                // The order of the signs numbers the vertices: 0 and 1 are the two sides of the
                // start, 2 and 3 the same sides of the end.
                for (double Sign : {-0.5, 0.5})
                {
                    const FVector Corner = End + Side * (Width * Sign);
                    FRHIVertex Vertex;
                    Vertex.Position[0] = static_cast<float>(Corner.X);
                    Vertex.Position[1] = static_cast<float>(Corner.Y);
                    Vertex.Position[2] = static_cast<float>(Corner.Z);
                    Vertex.Color = Color;
                    Vertices.push_back(Vertex);
                }
            }
            if (!bSeen)
            {
                // Takes back the four vertices just added, so the next line's Base and indices
                // still match.
                Vertices.resize(Base);
                continue;
            }
            // Walks the band's outline as 0, 1, 3, 2, split along the diagonal from 0 to 3; taking
            // the vertices in plain order would cross the band over itself.
            for (uint32_t I : {0u, 1u, 3u, 0u, 3u, 2u}) Indices.push_back(Base + I);
        }
        return Indices.empty() ? nullptr : FRHIMeshBuffers::Create(Vertices, Indices);
    }

    // The sky light's source: its cube map's light when it has one, else a flat colour.
    FAmbientCube SkyLightOf(const USkyLightComponent& Light, const FLinearColor& Color)
    {
        // A cube map counts only when the source type asks for it; one that is set under another
        // source type is ignored.
        const UTextureCube* Cubemap = Light.SourceType == SLS_SpecifiedCubemap ? Light.Cubemap.Get() : nullptr;
        if (!Cubemap) return FAmbientCube::Flat(Color);
        FAmbientCube Cube;
        const std::array<FLinearColor, CubeFace_MAX> Means = Cubemap->GetFaceMeans(Light.bLowerHemisphereIsBlack);
        // Color already includes the light's intensity, so each face's mean is only tinted and
        // scaled by it.
        for (size_t Face = 0; Face < Cube.Faces.size(); ++Face) Cube.Faces[Face] = Means[Face] * Color;
        return Cube;
    }

    // Sorts a light into the directional, point or sky data, with colour and intensity multiplied
    // together. A light of another class adds nothing.
    void GatherLight(const ULightComponentBase* Light, FGatheredScene& Scene)
    {
        if (!Light->IsEnabled()) return;
        const FLinearColor Color = Light->GetLightColor();
        if (const auto* Directional = Cast<UDirectionalLightComponent>(Light))
        {
            // The shader sums the first few in actor order.
            if (Scene.Lights.DirectionalLights.size() >= FSceneLightData::MaxDirectionalLights) return;
            // The direction is turned round to point from the surface towards the light: one
            // shining straight down, (0, 0, -1), is stored as (0, 0, 1). An intensity of 10 scales
            // the colour by about 3.18.
            Scene.Lights.DirectionalLights.push_back({-Directional->GetForwardVector(), Color * (Light->Intensity * LightScale)});
        }
        else if (const auto* Point = Cast<UPointLightComponent>(Light))
        {
            FPointLightData Data{Point->GetComponentLocation(), Point->AttenuationRadius, Color * (Point->GetIntensityInCandelas() * LightScale)};
            // A spot light is also a point light, so it arrives in this branch and only adds its
            // cone; a plain point light keeps the default cone values.
            if (const auto* Spot = Cast<USpotLightComponent>(Point))
            {
                Data.SpotDirection = Spot->GetForwardVector();
                Data.CosInnerCone = Spot->GetCosInnerCone();
                Data.CosOuterCone = Spot->GetCosOuterCone();
            }
            Scene.Lights.PointLights.push_back(Data);
        }
        else if (const auto* Sky = Cast<USkyLightComponent>(Light))
        {
            // Added and not assigned, so several sky lights sum.
            Scene.Lights.SkyLight += SkyLightOf(*Sky, Color * Light->Intensity);
        }
    }
}

// Must run where the world may be read, since it walks live actors and components. The result can
// then be handed to a render command. A null world gives an empty scene.
FGatheredScene FSceneGatherer::Gather(const UWorld* World)
{
    FGatheredScene Scene;
    if (!World) return Scene;
    for (AActor* Actor : TActorRange<AActor>(World))
    {
        if (Actor->IsActorBeingDestroyed()) continue;
        for (UActorComponent* Component : Actor->GetComponents())
        {
            if (!IsValid(Component) || !Component->IsRegistered()) continue;
            if (const auto* Light = Cast<ULightComponentBase>(Component))
            {
                // Lights leave the loop before the visibility tests below; whether they count is
                // decided by IsEnabled in GatherLight.
                GatherLight(Light, Scene);
                continue;
            }
            const auto* Primitive = Cast<UPrimitiveComponent>(Component);
            // Hidden in game: the actor's flag hides all of its components.
            if (!Primitive || !Primitive->IsVisible() || Actor->IsHidden()) continue;
            if (const auto* StaticMesh = Cast<UStaticMeshComponent>(Primitive)) GatherStaticMesh(StaticMesh, Scene);
            else if (const auto* Text = Cast<UTextRenderComponent>(Primitive)) GatherText(Text, Scene);
        }
    }
    for (auto Type : {UWorld::ELineBatcherType::World, UWorld::ELineBatcherType::Foreground})
    {
        if (const ULineBatchComponent* Batcher = World->FindLineBatcher(Type))
        {
            // The lines of both batchers go into one list. From here on each line's own
            // DepthPriority decides how it is drawn, not the batcher it came from.
            Scene.Lines.insert(Scene.Lines.end(), Batcher->BatchedLines.begin(), Batcher->BatchedLines.end());
        }
    }
    return Scene;
}

// Adds to the set without clearing it, so callers can gather several actors into one. A null or
// invalid actor changes nothing, which lets callers pass the result of a weak pointer directly.
// Visibility is not considered.
void FSceneGatherer::AddActorPrimitives(const AActor* Actor, std::unordered_set<int32_t>& OutIds)
{
    if (!IsValid(Actor)) return;
    for (UActorComponent* Component : Actor->GetComponents())
    {
        if (Cast<UPrimitiveComponent>(Component)) OutIds.insert(Component->GetUniqueID());
    }
}

// Builds the batches for one view: first the mesh sections, then the text. Call it on the
// rendering thread, because it creates glyph buffers and uses the font atlas. The scene itself is
// not changed, so it can serve further views.
std::vector<FMeshBatch> FGatheredScene::MakeMeshBatches(const std::unordered_set<int32_t>& Hidden,
                                                        const std::optional<std::unordered_set<int32_t>>& ShowOnly, bool bSceneCapture) const
{
    std::vector<FMeshBatch> Result;
    for (const FGatheredBatch& Gathered : Batches)
    {
        // Tested before the show-only set, so a primitive in both lists stays hidden.
        if (Hidden.count(Gathered.PrimitiveId)) continue;
        if (ShowOnly && !ShowOnly->count(Gathered.PrimitiveId)) continue;
        // A capture drops what is hidden in captures, and the game view drops what only captures
        // may see; each ignores the other flag.
        if (bSceneCapture ? Gathered.bHiddenInSceneCapture : Gathered.bVisibleInSceneCaptureOnly) continue;
        if (!Gathered.Mesh || !Gathered.Mesh->GetBuffers()) continue;
        FMeshBatch Batch;
        Batch.Buffers = Gathered.Mesh->GetBuffers();
        Batch.FirstIndex = Gathered.FirstIndex;
        Batch.NumIndices = Gathered.NumIndices;
        Batch.LocalToWorld = Gathered.LocalToWorld;
        Batch.Material = Gathered.Material.GetRenderData();
        Batch.SortOrigin = Gathered.SortOrigin;
        Batch.TranslucencySortPriority = Gathered.TranslucencySortPriority;
        Result.push_back(std::move(Batch));
    }
    FSlateFontAtlas& Atlas = FSlateRHIRenderer::Get().GetFontAtlas();
    for (const FGatheredText& Text : Texts)
    {
        if (Hidden.count(Text.PrimitiveId)) continue;
        if (ShowOnly && !ShowOnly->count(Text.PrimitiveId)) continue;
        if (bSceneCapture ? Text.bHiddenInSceneCapture : Text.bVisibleInSceneCaptureOnly) continue;
        FMeshBatch Batch;
        // The glyph quads are built anew on each call and are not kept in the scene.
        Batch.Buffers = BuildTextMesh(Text, Atlas);
        if (!Batch.Buffers) continue;
        Batch.NumIndices = Batch.Buffers->GetNumIndices();
        Batch.LocalToWorld = Text.LocalToWorld;
        Batch.Material.ShadingModel = MSM_Unlit;
        Batch.Material.BlendMode = BLEND_Translucent;
        Batch.Material.BaseColor = Text.Color;
        // Taken after BuildTextMesh, which may have put new glyphs into the atlas.
        Batch.Material.BaseTexture = Atlas.GetTextureRef();
        Batch.SortOrigin = Text.LocalToWorld.GetOrigin();
        Batch.TranslucencySortPriority = Text.TranslucencySortPriority;
        Result.push_back(std::move(Batch));
    }
    return Result;
}

// Gives at most one batch per depth priority, since the depth test is switched for a whole batch.
// The bands are built for the given view, so another view needs its own call. Lines with a
// priority other than these two are not drawn.
std::vector<FMeshBatch> FGatheredScene::MakeLineBatches(const FViewMatrices& View, int32_t ViewHeight) const
{
    std::vector<FMeshBatch> Result;
    for (uint8_t Priority : {uint8_t{SDPG_World}, uint8_t{SDPG_Foreground}})
    {
        FMeshBatch Batch;
        Batch.Buffers = BuildLineMesh(Lines, Priority, View, ViewHeight);
        // No visible line of this priority, so no batch for it.
        if (!Batch.Buffers) continue;
        Batch.NumIndices = Batch.Buffers->GetNumIndices();
        Batch.Material.ShadingModel = MSM_Unlit;
        Batch.Material.BlendMode = BLEND_Translucent;
        Batch.Material.bUseVertexColor = true;
        Batch.Material.bDisableDepthTest = Priority == SDPG_Foreground;
        // The vertices are already in world space and the lines share no location of their own, so
        // the batch is placed at the viewer, at distance zero.
        Batch.SortOrigin = View.ViewOrigin;
        // Foreground lines come after every other surface.
        Batch.TranslucencySortPriority = Priority == SDPG_Foreground ? std::numeric_limits<int32_t>::max() : 0;
        Result.push_back(std::move(Batch));
    }
    return Result;
}
