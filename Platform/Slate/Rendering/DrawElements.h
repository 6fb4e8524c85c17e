#pragma once
// The draw-element list: what a window paints, in absolute (window pixel)
// coordinates, for the painter to turn into pixels.
//
// Each element has a layer (higher is drawn later, on top; equal layers keep
// their order), an optional clipping rectangle, and its kind:
//   Box         a brush over a rectangle (image, box, border or rounded box;
//               NoDrawType brushes make no element)
//   Text        one line of text at a position, in a font, at a pixel scale
//   Lines       a polyline through points
//   CustomVerts triangles with their own vertices and colours, textured by a brush's resource
// Tint is the final colour: the brush or text colour times every parent's tint.

#include "Math/Color.h"
#include "Math/Vector2D.h"
#include "Slate/Styling/SlateBrush.h"
#include "Slate/Styling/SlateFontInfo.h"
#include "Slate/Types/Geometry.h"
#include "Slate/Types/SlateEnums.h"
#include "Slate/Types/SlateRect.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class FSlateWindowElementList;

struct FSlateVertex
{
    float TexCoords[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    FVector2D Position;
    FColor Color = FColor::White;
};

using SlateIndex = uint32_t;

enum class ESlateDrawElementType : uint8_t
{
    Box,
    Text,
    Lines,
    CustomVerts,
};

struct FSlateDrawElement
{
    ESlateDrawElementType Type = ESlateDrawElementType::Box;
    int32_t Layer = 0;
    FVector2D Position;
    FVector2D Size;
    float Scale = 1.0f;
    std::optional<FSlateRect> ClipRect;
    FLinearColor Tint = FLinearColor::White;
    ESlateDrawEffect::Type Effects = ESlateDrawEffect::None;

    FSlateBrush Brush;
    std::string Text;
    FSlateFontInfo Font;
    std::vector<FVector2D> Points;
    float Thickness = 1.0f;
    bool bAntialias = true;
    std::vector<FSlateVertex> Vertices;
    std::vector<SlateIndex> Indices;

    static void MakeBox(FSlateWindowElementList& List, int32_t Layer, const FPaintGeometry& Geometry, const FSlateBrush* Brush,
                        ESlateDrawEffect::Type Effects = ESlateDrawEffect::None, const FLinearColor& Tint = FLinearColor::White);
    // One line of text; Geometry's position is its top-left corner.
    static void MakeText(FSlateWindowElementList& List, int32_t Layer, const FPaintGeometry& Geometry, const std::string& Text,
                         const FSlateFontInfo& Font, ESlateDrawEffect::Type Effects = ESlateDrawEffect::None,
                         const FLinearColor& Tint = FLinearColor::White);
    // Points are local to Geometry (in its units).
    static void MakeLines(FSlateWindowElementList& List, int32_t Layer, const FPaintGeometry& Geometry, const std::vector<FVector2D>& Points,
                          ESlateDrawEffect::Type Effects = ESlateDrawEffect::None, const FLinearColor& Tint = FLinearColor::White,
                          bool bAntialias = true, float Thickness = 1.0f);
    // Vertex positions are absolute; the brush's resource textures the triangles.
    static void MakeCustomVerts(FSlateWindowElementList& List, int32_t Layer, const FSlateBrush* Brush, std::vector<FSlateVertex> Vertices,
                                std::vector<SlateIndex> Indices, ESlateDrawEffect::Type Effects = ESlateDrawEffect::None);
};

class FSlateWindowElementList
{
public:
    FSlateWindowElementList() = default;
    explicit FSlateWindowElementList(const void* InWindow) : Window(InWindow) {}

    const void* GetPaintWindow() const { return Window; }
    const std::vector<FSlateDrawElement>& GetDrawElements() const { return Elements; }
    void Reset() { Elements.clear(); ClipStack.clear(); }

    // Later elements are clipped to Rect, within the clipping already pushed.
    void PushClip(const FSlateRect& Rect);
    void PopClip();
    std::optional<FSlateRect> GetClip() const { return ClipStack.empty() ? std::nullopt : std::optional(ClipStack.back()); }

    FSlateDrawElement& AddElement(FSlateDrawElement Element);

private:
    const void* Window = nullptr;
    std::vector<FSlateDrawElement> Elements;
    std::vector<FSlateRect> ClipStack;
};
