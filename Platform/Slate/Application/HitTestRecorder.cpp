/*
 * Finds the topmost painted widget under a point by walking the recorded entries backwards, then
 * climbs its parents to give a path from the root down.
 */
#include "Slate/Application/HitTestRecorder.h"

#include "Slate/Widgets/SWidget.h"

#include <algorithm>

void FHitTestRecorder::Add(const SWidget& Widget, const FGeometry& Geometry, const std::optional<FSlateRect>& Clip)
{
    Entries.push_back({Widget.weak_from_this(), Geometry.GetLayoutBoundingRect(), Clip});
}

std::vector<std::shared_ptr<SWidget>> FHitTestRecorder::FindPathUnder(const FVector2D& Point) const
{
    for (auto It = Entries.rbegin(); It != Entries.rend(); ++It)
    {
        if (!It->Rect.ContainsPoint(Point) || (It->Clip && !It->Clip->ContainsPoint(Point))) continue;
        std::shared_ptr<SWidget> Leaf = std::const_pointer_cast<SWidget>(It->Widget.lock());
        // Entries hold weak references, so a widget destroyed since painting is passed over and
        // the one beneath it can be hit.
        if (!Leaf) continue;
        std::vector<std::shared_ptr<SWidget>> Path;
        for (std::shared_ptr<SWidget> W = Leaf; W; W = W->GetParentWidget()) Path.push_back(W);
        std::reverse(Path.begin(), Path.end());
        return Path;
    }
    return {};
}
