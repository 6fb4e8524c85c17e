#include "Slate/Widgets/SMenuAnchor.h"

#include "Slate/Application/SlateApplication.h"

void SMenuAnchor::Construct(const FArguments& InArgs)
{
    ChildSlot.AttachWidget(InArgs._Content.Widget);
    MenuContent = InArgs._MenuContent.Widget;
    OnGetMenuContent = InArgs._OnGetMenuContent;
    OnMenuOpenChanged = InArgs._OnMenuOpenChanged;
    Placement = InArgs._Placement;
}

bool SMenuAnchor::IsOpen() const
{
    const std::shared_ptr<IMenu> Menu = OpenMenu.lock();
    return Menu && !Menu->IsDismissed();
}

FVector2D SMenuAnchor::ComputeMenuPosition(const FVector2D& MenuSize) const
{
    const FGeometry& Geometry = GetCachedGeometry();
    const FVector2D Size = Geometry.GetLocalSize();
    const FVector2D Menu = MenuSize;
    FVector2D Local;
    switch (Placement.Get())
    {
    case MenuPlacement_CenteredBelowAnchor: Local = {(Size.X - Menu.X) * 0.5, Size.Y}; break;
    case MenuPlacement_BelowRightAnchor:
    case MenuPlacement_ComboBoxRight: Local = {Size.X - Menu.X, Size.Y}; break;
    case MenuPlacement_MenuRight: Local = {Size.X, 0.0}; break;
    case MenuPlacement_MenuLeft: Local = {-Menu.X, 0.0}; break;
    case MenuPlacement_AboveAnchor: Local = {0.0, -Menu.Y}; break;
    case MenuPlacement_CenteredAboveAnchor: Local = {(Size.X - Menu.X) * 0.5, -Menu.Y}; break;
    case MenuPlacement_AboveRightAnchor: Local = {Size.X - Menu.X, -Menu.Y}; break;
    case MenuPlacement_Center: Local = (Size - Menu) * 0.5; break;
    default: Local = {0.0, Size.Y}; break;
    }
    return Geometry.LocalToAbsolute(Local);
}

void SMenuAnchor::SetIsOpen(bool bOpen, bool bFocusMenu)
{
    if (!FSlateApplication::IsInitialized() || bOpen == IsOpen()) return;
    FSlateApplication& App = FSlateApplication::Get();
    if (!bOpen)
    {
        if (const std::shared_ptr<IMenu> Menu = OpenMenu.lock()) Menu->Dismiss();
        return;
    }
    std::shared_ptr<SWidget> Content = OnGetMenuContent.IsBound() ? OnGetMenuContent.Execute() : MenuContent;
    if (!Content) return;
    Content->SlatePrepass(App.GetApplicationScale());
    const std::shared_ptr<IMenu> Menu = App.PushMenu(shared_from_this(), Content, ComputeMenuPosition(Content->GetDesiredSize()),
                                                     FPopupTransitionEffect::ComboButton, bFocusMenu);
    if (!Menu) return;
    OpenMenu = Menu;
    const std::weak_ptr<SWidget> Self = weak_from_this();
    Menu->GetOnMenuDismissed().AddLambda([Self, this](const std::shared_ptr<IMenu>&) {
        if (Self.lock()) OnMenuOpenChanged.ExecuteIfBound(false);
    });
    OnMenuOpenChanged.ExecuteIfBound(true);
}
