/*
 * Builds user widgets from trees of named widgets and shows them on the game viewport.
 * CreateWidgetOfClass constructs the object, records its player and calls Initialize, which fills
 * the tree. The Slate side comes later, when TakeWidget leads to RebuildWidget and the root's
 * widget is wrapped. AddToViewport and RemoveFromParent pair the native construct and destruct
 * hooks with entering and leaving the viewport, which is held weakly.
 */
#include "UMG/UserWidget.h"

#include "Engine/GameInstance.h"
#include "Engine/PlayerController.h"
#include "Engine/World.h"
#include "Object/ClassScripts.h"
#include "Slate/Widgets/SCompoundWidget.h"
#include "UMG/PanelWidget.h"
#include "Viewport/GameViewportClient.h"

IMPLEMENT_CLASS(UUserWidget, "/Script/UMG", CLASS_None)

namespace
{
    // The Slate face of a user widget: its root's widget, inside a widget of its own.
    class SObjectWidget : public SCompoundWidget
    {
    public:
        SLATE_BEGIN_ARGS(SObjectWidget) {}
        SLATE_DEFAULT_SLOT(FArguments, Content)
        SLATE_END_ARGS()

        void Construct(const FArguments& InArgs) { ChildSlot.AttachWidget(InArgs._Content.Widget); }
    };

    TClassScripts<UUserWidget>& TreeBuilders()
    {
        // Made on first use, so a builder can be registered during another file's static
        // initialization.
        static TClassScripts<UUserWidget> Builders;
        return Builders;
    }
}

void SetWidgetTreeBuilder(const UClass* WidgetClass, FWidgetTreeBuilder Builder)
{
    TreeBuilders().Set(WidgetClass, std::move(Builder));
}

void UUserWidget::BindMembers(TClassBuilder<UUserWidget>& B)
{
    B.Property<&UUserWidget::WidgetTree>("WidgetTree");
    B.Function("AddToViewport", &UUserWidget::AddToViewport, {"ZOrder"});
    B.Function("IsInViewport", &UUserWidget::IsInViewport, {}, FUNC_BlueprintPure);
    B.Function("GetWidgetFromName", &UUserWidget::GetWidgetFromName, {"Name"}, FUNC_BlueprintPure);
    B.Function("GetOwningPlayer", &UUserWidget::GetOwningPlayer, {}, FUNC_BlueprintPure);
}

bool UUserWidget::Initialize()
{
    if (bInitialized) return false;
    // Set before the builders run, so a builder or hook that calls Initialize again gets false and
    // does not recurse.
    bInitialized = true;
    if (!WidgetTree) WidgetTree = NewObject<UWidgetTree>(this, nullptr, "WidgetTree");
    // The builders run before the native hook, so NativeOnInitialized can already find the widgets
    // they named.
    TreeBuilders().Run(*this);
    NativeOnInitialized();
    return true;
}

UWidget* UUserWidget::GetWidgetFromName(FName Name) const
{
    return WidgetTree ? WidgetTree->FindWidget(Name) : nullptr;
}

std::shared_ptr<SWidget> UUserWidget::RebuildWidget()
{
    UWidget* Root = WidgetTree ? WidgetTree->RootWidget : nullptr;
    // The wrapper is made even without a valid root; its content is then null.
    return SNew(SObjectWidget)[IsValid(Root) ? Root->TakeWidget() : nullptr];
}

void UUserWidget::ReleaseSlateResources(bool bReleaseChildren)
{
    if (bReleaseChildren && WidgetTree && IsValid(WidgetTree->RootWidget)) WidgetTree->RootWidget->ReleaseSlateResources(true);
    UWidget::ReleaseSlateResources(bReleaseChildren);
}

void UUserWidget::AddToViewport(int32_t ZOrder)
{
    UWorld* World = GetWorld();
    UGameViewportClient* Client = World ? World->GetGameViewport() : nullptr;
    // A second call while on the viewport stops here, so NativeConstruct does not run twice for
    // one stay.
    if (!Client || IsInViewport()) return;
    Client->AddViewportWidgetContent(TakeWidget(), ZOrder);
    // Stored before the hook, so IsInViewport can already answer true inside NativeConstruct.
    Viewport = Client;
    NativeConstruct();
}

bool UUserWidget::IsInViewport() const
{
    UGameViewportClient* Client = Viewport.Get();
    // Asks the client itself, so a widget taken off by another route counts as absent.
    return Client && MyWidget && Client->HasViewportWidgetContent(MyWidget);
}

void UUserWidget::RemoveFromParent()
{
    if (IsInViewport())
    {
        Viewport->RemoveViewportWidgetContent(MyWidget);
        // Cleared before the hook, so a RemoveFromParent call made inside NativeDestruct does not
        // enter this branch again.
        Viewport.Reset();
        NativeDestruct();
        return;
    }
    UWidget::RemoveFromParent();
}

APlayerController* UUserWidget::GetOwningPlayer() const
{
    if (APlayerController* Player = OwningPlayer.Get()) return Player;
    UWorld* World = GetWorld();
    return World ? World->GetFirstPlayerController() : nullptr;
}

UWorld* UUserWidget::GetWorld() const
{
    if (const APlayerController* Player = OwningPlayer.Get()) return Player->GetWorld();
    // The walk starts at the outer, not at this object, which would call this same function
    // without end. The first outer that yields a world wins, but a game instance ends the walk
    // even when its world is null.
    for (const UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
    {
        if (const auto* Instance = Cast<UGameInstance>(Outer)) return Instance->GetWorld();
        if (UWorld* World = Outer->GetWorld()) return World;
    }
    return nullptr;
}

UUserWidget* CreateWidgetOfClass(UObject* Owner, UClass* Class, FName Name)
{
    if (!Class || !Class->IsChildOf(UUserWidget::StaticClass())) return nullptr;
    UObject* Outer = Owner;
    APlayerController* Player = Cast<APlayerController>(Owner);
    // A world or player owner is replaced by its game instance as outer when there is one; any
    // other owner stays the outer itself.
    if (auto* World = Cast<UWorld>(Owner); World && World->GetGameInstance()) Outer = World->GetGameInstance();
    else if (Player && Player->GetWorld() && Player->GetWorld()->GetGameInstance()) Outer = Player->GetWorld()->GetGameInstance();
    auto* Widget = Cast<UUserWidget>(StaticConstructObject(Class, Outer, Name, RF_NoFlags));
    if (!Widget) return nullptr;
    // Must come before Initialize, so that builders and NativeOnInitialized see the right owning
    // player.
    if (Player) Widget->SetOwningPlayer(Player);
    Widget->Initialize();
    return Widget;
}
