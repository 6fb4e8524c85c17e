#pragma once
// UUserWidget: a widget made of a tree of named widgets, as the content's
// widget blueprints are.
//
//   UMainMenu* Menu = CreateWidget<UMainMenu>(World);       // Initialize runs
//   Menu->AddToViewport(10);                                 // on the world's game viewport
//   UButton* Save = Cast<UButton>(Menu->GetWidgetFromName("btn_guardar"));
//
// Native subclasses build their tree in NativeOnInitialized; classes that
// the content defines at run time get a tree builder (SetWidgetTreeBuilder),
// what a widget blueprint's designer holds: Initialize makes the tree, runs
// the builders of the class and its bases (bases first), then
// NativeOnInitialized. AddToViewport puts the Slate widget on the game
// viewport at the z-order (NativeConstruct runs); RemoveFromParent takes it
// off (NativeDestruct runs) or out of its panel.

#include "UMG/WidgetTree.h"

#include <functional>

class APlayerController;
class UGameViewportClient;

class UUserWidget : public UWidget
{
    DECLARE_CLASS(UUserWidget, UWidget)

public:
    static void BindMembers(TClassBuilder<UUserWidget>& B);

    UWidgetTree* WidgetTree = nullptr;

    // Makes the tree (once) and runs NativeOnInitialized; true when it ran now.
    bool Initialize();
    UWidget* GetWidgetFromName(FName Name) const;

    void AddToViewport(int32_t ZOrder = 0);
    void RemoveFromParent() override;
    bool IsInViewport() const;

    void SetOwningPlayer(APlayerController* Player) { OwningPlayer = Player; }
    APlayerController* GetOwningPlayer() const;
    UWorld* GetWorld() const override;

    void ReleaseSlateResources(bool bReleaseChildren) override;

protected:
    virtual void NativeOnInitialized() {}
    virtual void NativeConstruct() {}
    virtual void NativeDestruct() {}
    std::shared_ptr<SWidget> RebuildWidget() override;

private:
    TWeakObjectPtr<APlayerController> OwningPlayer;
    TWeakObjectPtr<UGameViewportClient> Viewport;
    bool bInitialized = false;
};

// Builds the named widgets of each new user widget of WidgetClass into its
// WidgetTree (an empty builder removes the class's).
using FWidgetTreeBuilder = std::function<void(UUserWidget& Widget)>;
void SetWidgetTreeBuilder(const UClass* WidgetClass, FWidgetTreeBuilder Builder);

// A user widget of Class (or T) for a world, game instance or player controller; null when Class is not a T.
UUserWidget* CreateWidgetOfClass(UObject* Owner, UClass* Class, FName Name = NAME_None);
template <class T>
T* CreateWidget(UObject* Owner, UClass* Class = nullptr, FName Name = NAME_None)
{
    return Cast<T>(CreateWidgetOfClass(Owner, Class ? Class : T::StaticClass(), Name));
}
