#pragma once
// The Slate painter: turns a window's draw elements into GL draws over a
// render target.
//
//   // game thread: copy the elements and take hold of the textures they use
//   FSlatePaintList Paint = FSlatePaintList::FromElements(WindowElementList);
//   ENQUEUE_RENDER_COMMAND(PaintSlate)([Paint = std::move(Paint), Target](FRHICommandListImmediate& RHICmdList) {
//       FSlateRHIRenderer::Get().Paint(RHICmdList, *Target, Paint);
//   });
//
// Elements are drawn by layer (equal layers in list order), alpha-blended,
// each inside its clipping rectangle; runs of elements that share a texture
// and a clipping rectangle go out as one draw. Boxes and borders are cut in
// nine by their margin; rounded boxes get their outline; text is laid out
// on its baseline from a glyph atlas; lines become quads of their thickness.
// Disabled elements are drawn greyed.

#include "Render/RHI/RHICommandList.h"
#include "Render/Slate/SlateFontAtlas.h"
#include "Render/Textures/TextureResource.h"
#include "Slate/Rendering/DrawElements.h"

#include <memory>
#include <vector>

struct FSlatePaintList
{
    std::vector<FSlateDrawElement> Elements;
    // One per element: the texture its brush draws (null: solid colour).
    std::vector<std::shared_ptr<const FTextureResource>> Textures;
    // Where the target's top left lies in the elements' (screen) space: a
    // window's position on the screen.
    FVector2D Origin = FVector2D(0.0, 0.0);

    static FSlatePaintList FromElements(const FSlateWindowElementList& List) { return FromElements(List.GetDrawElements()); }
    static FSlatePaintList FromElements(const std::vector<FSlateDrawElement>& Elements);
};

class FSlateRHIRenderer
{
public:
    static FSlateRHIRenderer& Get();

    void Paint(FRHICommandListImmediate& RHICmdList, const FRHIRenderTarget& Target, const FSlatePaintList& List);
    // Draw calls of the last Paint (for batching checks).
    int32_t GetLastDrawCount() const { return LastDrawCount; }
    FSlateFontAtlas& GetFontAtlas() { return FontAtlas; }

private:
    struct FBatch
    {
        const FRHITexture* Texture = nullptr;
        std::optional<FIntRect> Scissor;
        uint32_t FirstIndex = 0;
        uint32_t NumIndices = 0;
    };
    void AddElement(const FSlateDrawElement& Element, const FRHITexture* Texture, FIntPoint TargetSize, const FVector2D& Origin);
    void AddQuad(const FVector2D& TopLeft, const FVector2D& BottomRight, float U0, float V0, float U1, float V1, const FColor& Color,
                 float Mode, const float Box[4] = nullptr, const FVector2D& Centre = FVector2D());
    void AddText(const FSlateDrawElement& Element, const FColor& Color);
    void AddLines(const FSlateDrawElement& Element, const FColor& Color);
    void BeginBatch(const FRHITexture* Texture, const std::optional<FIntRect>& Scissor);

    FSlateFontAtlas FontAtlas;
    FRHITextureRef WhiteTexture;
    FRHIMeshBuffersRef Buffers;
    uint32_t Generation = 0;
    std::vector<FRHIVertex> Vertices;
    std::vector<uint32_t> Indices;
    std::vector<FBatch> Batches;
    int32_t LastDrawCount = 0;
};
