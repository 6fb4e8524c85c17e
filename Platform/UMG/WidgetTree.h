#pragma once
// UWidgetTree: the widgets of a user widget, from its root down.
//
// FindWidget looks through the widgets attached under the root (panel
// children, content) by name, ignoring letter case. Widgets made with
// ConstructWidget have the tree as outer, so they belong to its user widget.

#include "Object/ObjectGlobals.h"
#include "UMG/Widget.h"

#include <functional>
#include <vector>

class UWidgetTree : public UObject
{
    DECLARE_CLASS(UWidgetTree, UObject)

public:
    static void BindMembers(TClassBuilder<UWidgetTree>& B);

    UWidget* RootWidget = nullptr;

    UWidget* FindWidget(FName Name) const;
    template <class T>
    T* FindWidget(FName Name) const
    {
        return Cast<T>(FindWidget(Name));
    }
    // Every attached widget, parents before children.
    void ForEachWidget(const std::function<void(UWidget*)>& Visit) const;
    std::vector<UWidget*> GetAllWidgets() const;

    template <class T>
    T* ConstructWidget(UClass* Class = nullptr, FName Name = NAME_None)
    {
        return NewObject<T>(this, Class ? Class : T::StaticClass(), Name);
    }
};
