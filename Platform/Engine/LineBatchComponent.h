#pragma once
// ULineBatchComponent: lines the renderer draws in the world, gathered here
// by whoever wants them drawn (DrawDebugHelpers.h). The world keeps two
// (UWorld::GetLineBatcher): World, whose lines stand among the scene's
// surfaces, and Foreground, whose lines show over everything; both are
// emptied at the start of each world tick, so lines drawn during a frame show
// in that frame's picture only.
//
//   World->GetLineBatcher(UWorld::ELineBatcherType::Foreground)->DrawLine(A, B, FLinearColor(1, 0, 1), SDPG_Foreground, 2.0f);
//
// Thickness is in world units (centimetres); 0 draws a line about one pixel
// wide at any distance. Lines with a point that is not finite are dropped.

#include "Engine/PrimitiveComponent.h"
#include "Math/Color.h"
#include "Math/Vector.h"

#include <vector>

enum ESceneDepthPriorityGroup : uint8_t
{
    SDPG_World,
    SDPG_Foreground,
};

struct FBatchedLine
{
    FVector Start;
    FVector End;
    FLinearColor Color;
    float Thickness = 0.0f;
    uint8_t DepthPriority = SDPG_World;
};

class ULineBatchComponent : public UPrimitiveComponent
{
    DECLARE_CLASS(ULineBatchComponent, UPrimitiveComponent)

public:
    void DrawLine(const FVector& Start, const FVector& End, const FLinearColor& Color, uint8_t DepthPriority, float Thickness = 0.0f);
    void DrawLines(const std::vector<FBatchedLine>& Lines);
    void Flush() { BatchedLines.clear(); }

    std::vector<FBatchedLine> BatchedLines;
};
