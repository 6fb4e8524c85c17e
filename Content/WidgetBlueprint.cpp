/*
 * Makes a run-time user-widget class from a blueprint description and fills its widgets by name.
 * DefineWidgetBlueprint creates the class with its members, then adds the functions and a tree
 * builder. That builder hands a widget to FWidgetTreeMaker, whose AddWidget places each named
 * child and stores it in the member of the same name.
 */
#include "WidgetBlueprint.h"

#include "ContentRegistry.h"

#include "Core/Logging.h"
#include "Object/PropertyKinds.h"
#include "UMG/PanelWidget.h"

DEFINE_LOG_CATEGORY_STATIC(LogWidgetBlueprint, Log, All);

UWidget* FWidgetTreeMaker::AddWidget(UClass* Class, FName Name, UPanelWidget* Parent)
{
    UWidgetTree* Tree = Widget.WidgetTree;
    if (!Tree || !Class || !Class->IsChildOf(UWidget::StaticClass())) return nullptr;
    // Tested before construction, so a refused widget never takes up a name in the tree.
    if (Parent && !Parent->CanAddMoreChildren())
    {
        UE_LOG(LogWidgetBlueprint, Warning, "%s: %s has no room for %s", Widget.GetClass()->GetName().c_str(), Parent->GetName().c_str(),
               Name.ToString().c_str());
        return nullptr;
    }
    auto* Made = Tree->ConstructWidget<UWidget>(Class, Name);
    // A second call without a parent replaces the root set by the first.
    if (Parent) Parent->AddChild(Made);
    else Tree->RootWidget = Made;
    // The widget's variable, when the blueprint has one (named after the made widget: a repeated name was changed).
    if (const auto* Variable = CastField<FObjectProperty>(Widget.GetClass()->FindPropertyByName(Made->GetFName())))
    {
        Variable->SetObjectPropertyValue(Variable->ContainerPtrToValuePtr<void>(&Widget), Made);
    }
    return Made;
}

UClass* Content::DefineWidgetBlueprint(std::string_view AssetPath, FWidgetBlueprint Blueprint)
{
    UClass* Parent = Blueprint.Parent ? Blueprint.Parent : UUserWidget::StaticClass();
    if (!Parent->IsChildOf(UUserWidget::StaticClass()))
    {
        // The path is a string view with no guaranteed terminator, hence the explicit length.
        UE_LOG(LogWidgetBlueprint, Error, "The widget blueprint %.*s cannot extend %s, which is no user widget",
               static_cast<int>(AssetPath.size()), AssetPath.data(), Parent->GetName().c_str());
        return nullptr;
    }
    UClass* Class = DefineBlueprintClass(AssetPath, Parent, std::move(Blueprint.Members));
    if (!Class) return nullptr;
    for (FContentFunction& Function : Blueprint.Functions)
    {
        DefineRuntimeFunction(Class, Function.Name, std::move(Function.Params), std::move(Function.Body), Function.Flags);
    }
    if (Blueprint.Tree)
    {
        // The lambda takes ownership of the tree function because Blueprint ends with this call,
        // while the builder runs later.
        SetWidgetTreeBuilder(Class, [Tree = std::move(Blueprint.Tree)](UUserWidget& Widget) {
            FWidgetTreeMaker Maker(Widget);
            Tree(Maker);
        });
    }
    return Class;
}
