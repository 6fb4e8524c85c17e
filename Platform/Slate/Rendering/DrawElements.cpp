/*
 * Turns paint calls into draw elements kept in order in a window's list. Each Make function drops
 * input that would draw nothing, fills a local element and hands it to AddElement, which stamps it
 * with the clip in force at that moment. PushClip must therefore come before the elements it
 * should limit, and PopClip after them.
 */
#include "Slate/Rendering/DrawElements.h"

void FSlateWindowElementList::PushClip(const FSlateRect& Rect)
{
    // Storing the intersection rather than Rect itself means the top entry already carries the
    // outer clips, so GetClip need only read the back.
    ClipStack.push_back(ClipStack.empty() ? Rect : ClipStack.back().IntersectionWith(Rect));
}

void FSlateWindowElementList::PopClip()
{
    // An unmatched pop is ignored; pop_back on an empty vector would be undefined.
    if (!ClipStack.empty()) ClipStack.pop_back();
}

FSlateDrawElement& FSlateWindowElementList::AddElement(FSlateDrawElement Element)
{
    // Overwrites any clip the caller put in the element; with nothing pushed it becomes nullopt.
    Element.ClipRect = GetClip();
    Elements.push_back(std::move(Element));
    // The reference holds only until the next AddElement or Reset, since growth can move the
    // vector's storage.
    return Elements.back();
}

void FSlateDrawElement::MakeBox(FSlateWindowElementList& List, int32_t Layer, const FPaintGeometry& Geometry, const FSlateBrush* Brush,
                                ESlateDrawEffect::Type Effects, const FLinearColor& Tint)
{
    if (!Brush || Brush->DrawAs == ESlateBrushDrawType::NoDrawType) return;
    FSlateDrawElement Element;
    Element.Type = ESlateDrawElementType::Box;
    Element.Layer = Layer;
    Element.Position = Geometry.AbsolutePosition;
    Element.Size = Geometry.AbsoluteSize;
    Element.Scale = Geometry.Scale;
    // Copied, so the caller's brush may change or go away before painting.
    Element.Brush = *Brush;
    Element.Tint = Tint;
    Element.Effects = Effects;
    List.AddElement(std::move(Element));
}

void FSlateDrawElement::MakeText(FSlateWindowElementList& List, int32_t Layer, const FPaintGeometry& Geometry, const std::string& Text,
                                 const FSlateFontInfo& Font, ESlateDrawEffect::Type Effects, const FLinearColor& Tint)
{
    if (Text.empty()) return;
    FSlateDrawElement Element;
    Element.Type = ESlateDrawElementType::Text;
    Element.Layer = Layer;
    Element.Position = Geometry.AbsolutePosition;
    Element.Size = Geometry.AbsoluteSize;
    Element.Scale = Geometry.Scale;
    Element.Text = Text;
    Element.Font = Font;
    Element.Tint = Tint;
    Element.Effects = Effects;
    List.AddElement(std::move(Element));
}

void FSlateDrawElement::MakeLines(FSlateWindowElementList& List, int32_t Layer, const FPaintGeometry& Geometry,
                                  const std::vector<FVector2D>& Points, ESlateDrawEffect::Type Effects, const FLinearColor& Tint,
                                  bool bAntialias, float Thickness)
{
    if (Points.size() < 2) return;
    FSlateDrawElement Element;
    Element.Type = ESlateDrawElementType::Lines;
    Element.Layer = Layer;
    Element.Position = Geometry.AbsolutePosition;
    Element.Size = Geometry.AbsoluteSize;
    Element.Scale = Geometry.Scale;
    Element.Points.reserve(Points.size());
    // Points become absolute here: with position (100, 50) and scale 2, local (10, 5) gives (120,
    // 60).
    for (const FVector2D& Point : Points) Element.Points.push_back(Geometry.AbsolutePosition + Point * Geometry.Scale);
    Element.Tint = Tint;
    Element.bAntialias = bAntialias;
    Element.Thickness = Thickness * Geometry.Scale;
    Element.Effects = Effects;
    List.AddElement(std::move(Element));
}

void FSlateDrawElement::MakeCustomVerts(FSlateWindowElementList& List, int32_t Layer, const FSlateBrush* Brush,
                                        std::vector<FSlateVertex> Vertices, std::vector<SlateIndex> Indices, ESlateDrawEffect::Type Effects)
{
    if (Vertices.empty() || Indices.size() < 3) return;
    FSlateDrawElement Element;
    Element.Type = ESlateDrawElementType::CustomVerts;
    Element.Layer = Layer;
    // A null brush is allowed and leaves the default brush, which has no resource. Position, Size,
    // Scale and Tint also keep their defaults, as the vertices carry absolute positions and their
    // own colours.
    if (Brush) Element.Brush = *Brush;
    Element.Vertices = std::move(Vertices);
    Element.Indices = std::move(Indices);
    Element.Effects = Effects;
    List.AddElement(std::move(Element));
}
