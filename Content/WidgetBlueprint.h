#pragma once
// The content's widget blueprints: run-time user-widget classes with their
// variables, their functions (called by name, and bound by name to widget
// events) and the named widgets of their designer, built into every new
// widget of the class when it is created.
//
//   FWidgetBlueprint Menu;
//   Menu.Members.push_back({"bCambiosSinGuardar", MakePropertyFor<bool>()});
//   Menu.Functions.push_back({"AlGuardar", {}, [](UObject* Self, const FParmsView&) { ... }});
//   Menu.Tree = [](FWidgetTreeMaker& Tree) {
//       auto* Panel = Tree.Add<UVerticalBox>("PNL_Menu");
//       Tree.Add<UButton>("BTN_Guardar", Panel)->OnClicked.AddUniqueDynamic(&Tree.Self(), "AlGuardar");
//   };
//   UClass* Class = Content::DefineWidgetBlueprint("/Game/Kestrune/UI/WBP_Menu", std::move(Menu));
//   UUserWidget* Widget = CreateWidget<UUserWidget>(World, Class);
//
// The class is "<Asset>_C" in the asset's package, over Parent (UUserWidget
// when none). Member values start from the class default object's. A member
// named like a widget of the tree, an object reference of a class the widget
// is, holds that widget (a designer's widget marked as a variable). A
// subclass's tree is built after its parent's, so it may add to the parent's
// panels. Defining fails (null and one log line) when Parent is not a
// user-widget class or the class cannot be made.

#include "Object/RuntimeTypes.h"
#include "UMG/UserWidget.h"

#include <string_view>
#include <vector>

class UPanelWidget;

// Makes the named widgets of one user widget in its tree.
class FWidgetTreeMaker
{
public:
    explicit FWidgetTreeMaker(UUserWidget& InWidget) : Widget(InWidget) {}

    // The user widget being built (the target of its own functions).
    UUserWidget& Self() const { return Widget; }

    // A new widget of T named Name, added as the last child of Parent, or made
    // the tree's root when Parent is null. Null when Parent has no room for
    // another child. Names are unique in a tree: a repeated one is renamed.
    template <class T>
    T* Add(FName Name, UPanelWidget* Parent = nullptr)
    {
        return static_cast<T*>(AddWidget(T::StaticClass(), Name, Parent));
    }
    UWidget* AddWidget(UClass* Class, FName Name, UPanelWidget* Parent);

private:
    UUserWidget& Widget;
};

struct FContentFunction
{
    FName Name;
    std::vector<FRuntimeParam> Params;
    FRuntimeBody Body;
    EFunctionFlags Flags = FUNC_BlueprintCallable;
};

struct FWidgetBlueprint
{
    // UUserWidget when null.
    UClass* Parent = nullptr;
    std::vector<FRuntimeMember> Members;
    std::vector<FContentFunction> Functions;
    std::function<void(FWidgetTreeMaker& Tree)> Tree;
};

namespace Content
{
    UClass* DefineWidgetBlueprint(std::string_view AssetPath, FWidgetBlueprint Blueprint);
}
