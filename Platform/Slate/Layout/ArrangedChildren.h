#pragma once
// The result of arranging: each child with the geometry it was given.

#include "Slate/Types/Geometry.h"
#include "Slate/Types/Visibility.h"

#include <memory>
#include <vector>

class SWidget;

struct FArrangedWidget
{
    std::shared_ptr<SWidget> Widget;
    FGeometry Geometry;
};

class FArrangedChildren
{
public:
    // Collapsed children are never added: they have no place.
    void AddWidget(EVisibility ChildVisibility, FArrangedWidget Arranged)
    {
        if (ChildVisibility != EVisibility::Collapsed) Widgets.push_back(std::move(Arranged));
    }
    int32_t Num() const { return static_cast<int32_t>(Widgets.size()); }
    FArrangedWidget& operator[](int32_t Index) { return Widgets[static_cast<size_t>(Index)]; }
    const FArrangedWidget& operator[](int32_t Index) const { return Widgets[static_cast<size_t>(Index)]; }
    auto begin() { return Widgets.begin(); }
    auto end() { return Widgets.end(); }
    auto begin() const { return Widgets.begin(); }
    auto end() const { return Widgets.end(); }

private:
    std::vector<FArrangedWidget> Widgets;
};
