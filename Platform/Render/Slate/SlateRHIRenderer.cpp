/*
 * Turns a sorted list of draw elements into one vertex array, one index array and a run of
 * batches, then draws them over a render target. FromElements orders the elements and pairs each
 * with its texture; Paint later walks that list, and AddElement builds geometry by element type.
 * BeginBatch has to run before geometry is added, because the Add methods count their indices into
 * the last batch. Vertices, Indices and Batches are shared members that Paint refills, so two
 * Paints must not overlap. Positions stay in the elements' space, while scissor rectangles are
 * moved into the target's.
 */
#include "Render/Slate/SlateRHIRenderer.h"

#include "Render/Materials/Material.h"
#include "Render/RHI/RHI.h"
#include "Render/Shaders/GlobalShaders.h"
#include "Render/Textures/Texture.h"
#include "Slate/Fonts/FontCache.h"
#include "Core/Utf8.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace
{
    // The mode travels in Normal[0] of each vertex, so images, glyphs and rounded boxes go through
    // one program and one vertex buffer. The numbers must agree with what the Slate shader
    // expects.
    constexpr float ModeTexture = 0.0f;
    constexpr float ModeGlyph = 1.0f;
    constexpr float ModeRoundedFill = 2.0f;
    constexpr float ModeRoundedOutline = 3.0f;

    // A disabled element has each channel moved halfway to the colour's luminance and keeps 45% of
    // its alpha: red 1.0 with luminance 0.3 becomes 0.65, and alpha 1.0 becomes 0.45. The mix is
    // done on the float colour, before it is packed to 8 bits.
    FColor VertexColor(FLinearColor Color, ESlateDrawEffect::Type Effects)
    {
        if (Effects & ESlateDrawEffect::DisabledEffect)
        {
            const float Grey = Color.GetLuminance();
            Color = FLinearColor(Color.R * 0.5f + Grey * 0.5f, Color.G * 0.5f + Grey * 0.5f, Color.B * 0.5f + Grey * 0.5f, Color.A * 0.45f);
        }
        return Color.ToFColor(true);
    }

    // No value means the element is not clipped, which differs from an empty rectangle: AddElement
    // drops an element whose rectangle is empty.
    std::optional<FIntRect> ScissorOf(const FSlateDrawElement& Element, FIntPoint TargetSize, const FVector2D& Origin)
    {
        if (!Element.ClipRect) return std::nullopt;
        const FSlateRect& Clip = *Element.ClipRect;
        // Edges are rounded outwards so that partly covered pixels stay visible. With Origin.X
        // 100, a clip from 110.4 to 120.2 becomes 10 to 21.
        FIntRect Rect(static_cast<int32_t>(std::floor(Clip.Left - Origin.X)), static_cast<int32_t>(std::floor(Clip.Top - Origin.Y)),
                      static_cast<int32_t>(std::ceil(Clip.Right - Origin.X)), static_cast<int32_t>(std::ceil(Clip.Bottom - Origin.Y)));
        Rect.Clip(FIntRect(FIntPoint(0, 0), TargetSize));
        return Rect;
    }

    // Finds the texture behind a brush's resource. A material is reduced to a single texture, its
    // base texture or else its emissive one. The shared pointer keeps the texture resource alive
    // while the paint list waits for the rendering thread.
    std::shared_ptr<const FTextureResource> TextureOfResource(UObject* Resource)
    {
        if (!IsValid(Resource)) return nullptr;
        if (const UTexture* Texture = Cast<UTexture>(Resource)) return Texture->GetResourceShared();
        if (const UMaterialInterface* Material = Cast<UMaterialInterface>(Resource))
        {
            FMaterialRenderProxy Proxy = MakeMaterialRenderProxy(Material);
            return Proxy.BaseTexture ? Proxy.BaseTexture : Proxy.EmissiveTexture;
        }
        return nullptr;
    }
}

FSlatePaintList FSlatePaintList::FromElements(const std::vector<FSlateDrawElement>& Elements)
{
    FSlatePaintList Paint;
    // Indices are sorted instead of the elements, so each element is copied once, into its final
    // place. Layers 2, 0, 2, 1 give the order 1, 3, 0, 2; the stable sort keeps the two elements
    // of layer 2 in list order.
    std::vector<size_t> Order(Elements.size());
    std::iota(Order.begin(), Order.end(), 0);
    std::stable_sort(Order.begin(), Order.end(), [&](size_t A, size_t B) { return Elements[A].Layer < Elements[B].Layer; });
    for (size_t Index : Order)
    {
        Paint.Elements.push_back(Elements[Index]);
        const FSlateDrawElement& Element = Elements[Index];
        const bool bUsesBrush = Element.Type == ESlateDrawElementType::Box || Element.Type == ESlateDrawElementType::CustomVerts;
        // A null entry is pushed for text and lines too, because Paint matches Textures to
        // Elements by index.
        Paint.Textures.push_back(bUsesBrush ? TextureOfResource(Element.Brush.GetResourceObject()) : nullptr);
    }
    return Paint;
}

// The renderer is built on the first call and shared by all callers, so the glyph atlas, white
// texture and buffers carry over from one Paint to the next.
FSlateRHIRenderer& FSlateRHIRenderer::Get()
{
    static FSlateRHIRenderer Renderer;
    return Renderer;
}

// Continues the last batch when texture and scissor both match, and otherwise opens a new one at
// the current end of Indices. Earlier batches are not searched, since joining one would change the
// blending order: textures A, B, A give three batches. The texture pointer is not owned and serves
// the Paint in progress.
void FSlateRHIRenderer::BeginBatch(const FRHITexture* Texture, const std::optional<FIntRect>& Scissor)
{
    if (!Batches.empty() && Batches.back().Texture == Texture && Batches.back().Scissor == Scissor) return;
    FBatch Batch;
    Batch.Texture = Texture;
    Batch.Scissor = Scissor;
    Batch.FirstIndex = static_cast<uint32_t>(Indices.size());
    Batches.push_back(Batch);
}

// Appends four corners, going round from the top left, and two triangles that share the diagonal
// 0-2. A batch must be open, as the last line adds to Batches.back(). With Box null the vertices
// carry texture coordinates; otherwise UV and Tangent carry the rounded shape.
void FSlateRHIRenderer::AddQuad(const FVector2D& TopLeft, const FVector2D& BottomRight, float U0, float V0, float U1, float V1,
                                const FColor& Color, float Mode, const float Box[4], const FVector2D& Centre)
{
    const uint32_t Base = static_cast<uint32_t>(Vertices.size());
    const FVector2D Corners[4] = {TopLeft, {BottomRight.X, TopLeft.Y}, BottomRight, {TopLeft.X, BottomRight.Y}};
    const float UVs[4][2] = {{U0, V0}, {U1, V0}, {U1, V1}, {U0, V1}};
    for (int I = 0; I < 4; ++I)
    {
        FRHIVertex Vertex;
        Vertex.Position[0] = static_cast<float>(Corners[I].X);
        Vertex.Position[1] = static_cast<float>(Corners[I].Y);
        Vertex.Position[2] = 0.0f;
        Vertex.Normal[0] = Mode;
        if (Box)
        {
            // Rounded modes: the position from the box centre, and the box's shape.
            Vertex.UV[0] = static_cast<float>(Corners[I].X - Centre.X);
            Vertex.UV[1] = static_cast<float>(Corners[I].Y - Centre.Y);
            // For a 100 x 40 box, UV runs from (-50, -20) to (50, 20) and Tangent holds 50, 20,
            // the radius and the outline width. Tangent is the same at all four corners, so it
            // stays constant across the quad.
            for (int J = 0; J < 4; ++J) Vertex.Tangent[J] = Box[J];
        }
        else
        {
            Vertex.UV[0] = UVs[I][0];
            Vertex.UV[1] = UVs[I][1];
        }
        Vertex.Color = Color;
        Vertices.push_back(Vertex);
    }
    for (uint32_t I : {0u, 1u, 2u, 0u, 2u, 3u}) Indices.push_back(Base + I);
    Batches.back().NumIndices += 6;
}

// Works in two passes: the glyphs are placed first, then stamped as quads. The outline needs this,
// since all its copies must be in the index list before the first glyph of the text itself.
void FSlateRHIRenderer::AddText(const FSlateDrawElement& Element, const FColor& Color)
{
    FSlateFontCache& Fonts = FSlateFontCache::Get();
    const float Scale = Element.Scale > 0.0f ? Element.Scale : 1.0f;
    const FFontFaceMetrics Metrics = Fonts.GetMetrics(Element.Font);
    const double Baseline = Element.Position.Y + Metrics.Ascender * Scale;
    // Letter spacing is in thousandths of the em size: 100 at an em size of 20 adds 2 units
    // between characters, before Scale.
    const float Spacing = Element.Font.LetterSpacing / 1000.0f * Element.Font.GetEmSize();
    struct FPlacedGlyph
    {
        FVector2D TopLeft;
        FAtlasedGlyph Glyph;
    };
    std::vector<FPlacedGlyph> Placed;
    double Pen = Element.Position.X;
    char32_t Previous = 0;
    for (char32_t Character : Utf8::Decode(Element.Text))
    {
        // Kerning and spacing apply between two characters, so the first one, with Previous still
        // 0, gets neither.
        if (Previous) Pen += (Fonts.GetKerning(Element.Font, Previous, Character) + Spacing) * Scale;
        if (std::optional<FAtlasedGlyph> Glyph = FontAtlas.FindOrAdd(Element.Font, Character, Scale))
        {
            // The rounding is applied to the glyph's place and not to Pen, so errors do not add up
            // along the line: advances of 7.4 put pens at 0, 7.4 and 14.8, drawn at 0, 7 and 15.
            Placed.push_back({FVector2D(std::round(Pen) + Glyph->OffsetX, std::round(Baseline) + Glyph->OffsetY), *Glyph});
        }
        // The pen moves on even when the atlas returned no glyph, so such a character still takes
        // up its width.
        Pen += Fonts.GetAdvance(Element.Font, Character) * Scale;
        Previous = Character;
    }
    const auto Stamp = [&](const FVector2D& Offset, const FColor& StampColor) {
        for (const FPlacedGlyph& P : Placed)
        {
            const FVector2D TopLeft = P.TopLeft + Offset;
            // The glyph's size is used without Scale, because Scale was already given to the atlas
            // lookup.
            AddQuad(TopLeft, TopLeft + FVector2D(P.Glyph.Width, P.Glyph.Height), P.Glyph.U0, P.Glyph.V0, P.Glyph.U1, P.Glyph.V1, StampColor, ModeGlyph);
        }
    };
    // The outline: every glyph stamped around itself within the outline's radius, under all the glyphs.
    const FFontOutlineSettings& Outline = Element.Font.OutlineSettings;
    // The radius is a whole number of pixels from 0 to 16: a size of 1 at scale 1.5 rounds to 2.
    // The upper limit matters because the number of stamps grows with the square of the radius.
    const int32_t Radius = static_cast<int32_t>(std::lround(std::clamp(Outline.OutlineSize * Scale, 0.0f, 16.0f)));
    if (Radius > 0)
    {
        FLinearColor OutlineTint = Outline.OutlineColor;
        OutlineTint.A *= Element.Tint.A;
        const FColor OutlineColor = VertexColor(OutlineTint, Element.Effects);
        for (int32_t DY = -Radius; DY <= Radius; ++DY)
        {
            for (int32_t DX = -Radius; DX <= Radius; ++DX)
            {
                // Adding Radius to the squared limit fills out the circle. Radius 1 accepts all 8
                // neighbours; radius 2 accepts sums up to 6, so (2, 1) is in and (2, 2) is out,
                // which makes 20 stamps. The centre is left to the text itself.
                if ((DX || DY) && DX * DX + DY * DY <= Radius * Radius + Radius) Stamp(FVector2D(DX, DY), OutlineColor);
            }
        }
    }
    Stamp(FVector2D::ZeroVector, Color);
}

// Each pair of neighbouring points becomes its own quad, with no joint between segments. Fewer
// than two points add nothing.
void FSlateRHIRenderer::AddLines(const FSlateDrawElement& Element, const FColor& Color)
{
    // Half the thickness is at least 0.5, so a thinner line is still drawn one pixel wide.
    const double Half = std::max(0.5, static_cast<double>(Element.Thickness) * 0.5);
    // The element's points are in window pixels already (MakeLines placed and scaled them).
    for (size_t I = 1; I < Element.Points.size(); ++I)
    {
        const FVector2D A = Element.Points[I - 1];
        const FVector2D B = Element.Points[I];
        const FVector2D Delta = B - A;
        const double Length = std::sqrt(Delta.X * Delta.X + Delta.Y * Delta.Y);
        // Repeated points have no direction, and the division by Length below would fail for them.
        if (Length <= 0.0) continue;
        // The normal is already scaled to half the thickness. From (0, 0) to (10, 0) at thickness
        // 4 it is (0, 2), and the quad spans Y from -2 to 2.
        const FVector2D Normal(-Delta.Y / Length * Half, Delta.X / Length * Half);
        const uint32_t Base = static_cast<uint32_t>(Vertices.size());
        const FVector2D Corners[4] = {A + Normal, B + Normal, B - Normal, A - Normal};
        for (const FVector2D& Corner : Corners)
        {
            FRHIVertex Vertex;
            Vertex.Position[0] = static_cast<float>(Corner.X);
            Vertex.Position[1] = static_cast<float>(Corner.Y);
            Vertex.Normal[0] = ModeTexture;
            Vertex.UV[0] = 0.5f;
            Vertex.UV[1] = 0.5f;
            Vertex.Color = Color;
            Vertices.push_back(Vertex);
        }
        for (uint32_t J : {0u, 1u, 2u, 0u, 2u, 3u}) Indices.push_back(Base + J);
        Batches.back().NumIndices += 6;
    }
}

// Text, lines and custom vertices finish inside the switch; boxes leave it and go on to the
// rounded, plain or nine-slice path below. Texture may be null, and the white texture then takes
// its place.
void FSlateRHIRenderer::AddElement(const FSlateDrawElement& Element, const FRHITexture* Texture, FIntPoint TargetSize, const FVector2D& Origin)
{
    const std::optional<FIntRect> Scissor = ScissorOf(Element, TargetSize, Origin);
    // Leaving before BeginBatch keeps a fully clipped element from splitting a run of elements
    // that could share a draw.
    if (Scissor && (Scissor->Width() <= 0 || Scissor->Height() <= 0)) return;
    const FColor Color = VertexColor(Element.Tint, Element.Effects);
    const FVector2D TopLeft = Element.Position;
    const FVector2D BottomRight = Element.Position + Element.Size;
    switch (Element.Type)
    {
    case ESlateDrawElementType::Text:
        BeginBatch(FontAtlas.GetTexture(), Scissor);
        AddText(Element, Color);
        return;
    case ESlateDrawElementType::Lines:
        BeginBatch(WhiteTexture.get(), Scissor);
        AddLines(Element, Color);
        return;
    case ESlateDrawElementType::CustomVerts:
    {
        BeginBatch(Texture ? Texture : WhiteTexture.get(), Scissor);
        const uint32_t Base = static_cast<uint32_t>(Vertices.size());
        for (const FSlateVertex& Source : Element.Vertices)
        {
            FRHIVertex Vertex;
            Vertex.Position[0] = static_cast<float>(Source.Position.X);
            Vertex.Position[1] = static_cast<float>(Source.Position.Y);
            Vertex.Normal[0] = ModeTexture;
            Vertex.UV[0] = Source.TexCoords[0];
            Vertex.UV[1] = Source.TexCoords[1];
            Vertex.Color = Source.Color;
            Vertices.push_back(Vertex);
        }
        // Whole triangles only: one that names a missing vertex is left out.
        for (size_t I = 0; I + 2 < Element.Indices.size(); I += 3)
        {
            const SlateIndex* Corner = &Element.Indices[I];
            if (Corner[0] >= Element.Vertices.size() || Corner[1] >= Element.Vertices.size() || Corner[2] >= Element.Vertices.size()) continue;
            // The element's indices count from its own first vertex, so Base moves them to where
            // its vertices start in the shared array.
            for (int J = 0; J < 3; ++J) Indices.push_back(Base + Corner[J]);
            Batches.back().NumIndices += 3;
        }
        return;
    }
    case ESlateDrawElementType::Box: break;
    }

    const FSlateBrush& Brush = Element.Brush;
    if (Brush.GetDrawType() == ESlateBrushDrawType::RoundedBox)
    {
        BeginBatch(WhiteTexture.get(), Scissor);
        const FVector2D Size = Element.Size;
        const FSlateBrushOutlineSettings& Outline = Brush.OutlineSettings;
        // HalfHeightRadius makes fully round ends: a height of 40 gives radius 20. That value
        // comes from the element's size, so it is not multiplied by Scale as the brush's radius
        // is.
        const float Radius = Outline.RoundingType == ESlateBrushRoundingType::HalfHeightRadius
                                 ? static_cast<float>(Size.Y * 0.5)
                                 : static_cast<float>(Outline.CornerRadii.X) * Element.Scale;
        const float OutlineWidth = Outline.Width * Element.Scale;
        const float Box[4] = {static_cast<float>(Size.X * 0.5), static_cast<float>(Size.Y * 0.5), Radius, OutlineWidth};
        const FVector2D Centre = TopLeft + Size * 0.5;
        AddQuad(TopLeft, BottomRight, 0, 0, 1, 1, Color, ModeRoundedFill, Box, Centre);
        if (OutlineWidth > 0.0f)
        {
            FLinearColor OutlineColor = Outline.Color.GetSpecifiedColor();
            if (Outline.bUseBrushTransparency) OutlineColor.A *= Element.Tint.A;
            // The outline reuses the same quad and shape in another mode. It is added after the
            // fill, so it blends on top of it, within the same batch.
            AddQuad(TopLeft, BottomRight, 0, 0, 1, 1, VertexColor(OutlineColor, Element.Effects), ModeRoundedOutline, Box, Centre);
        }
        return;
    }

    BeginBatch(Texture ? Texture : WhiteTexture.get(), Scissor);
    const bool bNineSlice = (Brush.GetDrawType() == ESlateBrushDrawType::Box || Brush.GetDrawType() == ESlateBrushDrawType::Border) &&
                            (Brush.Margin.Left > 0 || Brush.Margin.Right > 0 || Brush.Margin.Top > 0 || Brush.Margin.Bottom > 0);
    if (!bNineSlice)
    {
        AddQuad(TopLeft, BottomRight, 0, 0, 1, 1, Color, ModeTexture);
        return;
    }
    // Margins are fractions of the image; on screen they keep the image's own size.
    const FMargin& M = Brush.Margin;
    const FVector2D Image = Brush.GetImageSize() * Element.Scale;
    // With a 32-unit image at scale 2 and margins of 0.25, a box 100 pixels wide is cut at 0, 16,
    // 84 and 100, while the image is cut at 0, 0.25, 0.75 and 1. The corners keep their size and
    // the middle stretches.
    const double Xs[4] = {TopLeft.X, TopLeft.X + M.Left * Image.X, BottomRight.X - M.Right * Image.X, BottomRight.X};
    const double Ys[4] = {TopLeft.Y, TopLeft.Y + M.Top * Image.Y, BottomRight.Y - M.Bottom * Image.Y, BottomRight.Y};
    const float Us[4] = {0.0f, static_cast<float>(M.Left), static_cast<float>(1.0 - M.Right), 1.0f};
    const float Vs[4] = {0.0f, static_cast<float>(M.Top), static_cast<float>(1.0 - M.Bottom), 1.0f};
    for (int Row = 0; Row < 3; ++Row)
    {
        for (int Column = 0; Column < 3; ++Column)
        {
            // A border leaves its centre cell undrawn, so what lies behind it shows through.
            if (Row == 1 && Column == 1 && Brush.GetDrawType() == ESlateBrushDrawType::Border) continue;
            // Skips cells without area, such as the column of a zero margin, or the middle column
            // when the box is narrower than its two side margins together.
            if (Xs[Column + 1] <= Xs[Column] || Ys[Row + 1] <= Ys[Row]) continue;
            AddQuad({Xs[Column], Ys[Row]}, {Xs[Column + 1], Ys[Row + 1]}, Us[Column], Vs[Row], Us[Column + 1], Vs[Row + 1], Color, ModeTexture);
        }
    }
}

// Builds all geometry on the CPU first, uploads it once, then issues a draw per batch that has
// indices. The count is reset before the early returns, so a Paint that draws nothing reports 0.
void FSlateRHIRenderer::Paint(FRHICommandListImmediate& RHICmdList, const FRHIRenderTarget& Target, const FSlatePaintList& List)
{
    LastDrawCount = 0;
    const FRHIShaderProgram* Program = FGlobalShaders::Get(EGlobalShader::Slate);
    if (!Program) return;
    // A changed generation number means the white texture and buffers belong to an earlier RHI, so
    // both are replaced. Testing WhiteTexture as well retries a creation that failed.
    if (Generation != FRHI::GetGeneration() || !WhiteTexture)
    {
        const FColor White = FColor::White;
        WhiteTexture = FRHITexture::Create({1, 1, PF_B8G8R8A8, false, TF_Nearest, TA_Clamp, TA_Clamp}, &White);
        Buffers.reset();
        Generation = FRHI::GetGeneration();
    }
    Vertices.clear();
    Indices.clear();
    Batches.clear();
    for (size_t I = 0; I < List.Elements.size(); ++I)
    {
        // The bounds test lets a list with fewer textures than elements be painted; the rest count
        // as having no texture.
        const FTextureResource* Resource = I < List.Textures.size() ? List.Textures[I].get() : nullptr;
        AddElement(List.Elements[I], Resource ? Resource->GetTextureRHI().get() : nullptr, Target.GetSizeXY(), List.Origin);
    }
    if (Indices.empty()) return;
    if (!Buffers) Buffers = FRHIMeshBuffers::Create(Vertices, Indices);
    else Buffers->Update(Vertices, Indices);

    RHICmdList.SetRenderTarget(&Target);
    RHICmdList.SetPipelineState({ERHIBlend::AlphaBlend, false, false, CW_RGBA});
    Program->Bind();
    Program->SetVector2("ViewSize", static_cast<float>(Target.GetWidth()), static_cast<float>(Target.GetHeight()));
    // Vertices still hold screen positions, so the shader gets the origin to subtract. ScissorOf
    // has already subtracted it from the scissor rectangles.
    Program->SetVector2("ViewOrigin", static_cast<float>(List.Origin.X), static_cast<float>(List.Origin.Y));
    for (const FBatch& Batch : Batches)
    {
        // A batch can stay empty, for instance when its text has no glyphs to draw or its line has
        // a single point.
        if (Batch.NumIndices == 0) continue;
        RHICmdList.SetScissor(Batch.Scissor);
        Program->SetTexture("Texture", 0, Batch.Texture);
        RHICmdList.DrawIndexed(*Buffers, static_cast<int32_t>(Batch.FirstIndex), static_cast<int32_t>(Batch.NumIndices));
        ++LastDrawCount;
    }
    // Scissor and pipeline state outlast this call, so both are put back to keep the last batch's
    // clipping and blending from affecting later draws.
    RHICmdList.SetScissor(std::nullopt);
    RHICmdList.SetPipelineState({});
}
