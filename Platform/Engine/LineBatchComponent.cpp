/*
 * Gathers lines to draw, filtering bad input as each one is added.
 */
#include "Engine/LineBatchComponent.h"

#include <cmath>

IMPLEMENT_CLASS(ULineBatchComponent, "/Script/Engine", CLASS_None)

void ULineBatchComponent::DrawLine(const FVector& Start, const FVector& End, const FLinearColor& Color, uint8_t DepthPriority, float Thickness)
{
    if (Start.ContainsNaN() || End.ContainsNaN()) return;
    // A negative or non-finite thickness is stored as 0, which draws the thin line.
    BatchedLines.push_back({Start, End, Color, std::isfinite(Thickness) && Thickness > 0.0f ? Thickness : 0.0f, DepthPriority});
}

void ULineBatchComponent::DrawLines(const std::vector<FBatchedLine>& Lines)
{
    // Goes through DrawLine so every entry gets the same checks; Lines must not be this
    // component's own BatchedLines, which grows during the loop.
    for (const FBatchedLine& Line : Lines) DrawLine(Line.Start, Line.End, Line.Color, Line.DepthPriority, Line.Thickness);
}
