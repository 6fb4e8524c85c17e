#include "UMG/WidgetTree.h"

#include "UMG/PanelWidget.h"

IMPLEMENT_CLASS(UWidgetTree, "/Script/UMG", CLASS_None)

void UWidgetTree::BindMembers(TClassBuilder<UWidgetTree>& B)
{
    B.Property<&UWidgetTree::RootWidget>("RootWidget");
}

namespace
{
    void Walk(UWidget* Widget, const std::function<void(UWidget*)>& Visit, int Depth)
    {
        // A panel that holds itself somewhere below stops here, not in a loop.
        if (!IsValid(Widget) || Depth > 256) return;
        Visit(Widget);
        if (const auto* Panel = Cast<UPanelWidget>(Widget))
        {
            for (UWidget* Child : Panel->GetAllChildren()) Walk(Child, Visit, Depth + 1);
        }
    }
}

void UWidgetTree::ForEachWidget(const std::function<void(UWidget*)>& Visit) const
{
    Walk(RootWidget, Visit, 0);
}

std::vector<UWidget*> UWidgetTree::GetAllWidgets() const
{
    std::vector<UWidget*> All;
    ForEachWidget([&All](UWidget* Widget) { All.push_back(Widget); });
    return All;
}

UWidget* UWidgetTree::FindWidget(FName Name) const
{
    UWidget* Found = nullptr;
    ForEachWidget([&](UWidget* Widget) {
        if (!Found && Widget->GetFName() == Name) Found = Widget;
    });
    return Found;
}
