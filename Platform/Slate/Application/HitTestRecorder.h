#pragma once
// The widgets a paint pass found hittable, in paint order, for pointer routing.
//
// A widget is recorded when it is visible to the pointer itself (Visible)
// and no parent hides its children from the pointer (HitTestInvisible, or
// SelfHitTestInvisible above it lets them through). The widget under a point
// is the last one painted whose rectangle, inside its clipping, holds it.

#include "Slate/Types/Geometry.h"
#include "Slate/Types/SlateRect.h"

#include <memory>
#include <optional>
#include <vector>

class SWidget;

class FHitTestRecorder
{
public:
    void Add(const SWidget& Widget, const FGeometry& Geometry, const std::optional<FSlateRect>& Clip);
    void Clear() { Entries.clear(); }
    // The widget under the point and its parents, the window's root first; empty when none.
    std::vector<std::shared_ptr<SWidget>> FindPathUnder(const FVector2D& AbsolutePoint) const;

private:
    struct FEntry
    {
        std::weak_ptr<const SWidget> Widget;
        FSlateRect Rect;
        std::optional<FSlateRect> Clip;
    };
    std::vector<FEntry> Entries;
};
