#pragma once
// SMenuAnchor: content that can open a pop-up menu placed next to it.
//
// SetIsOpen(true) pushes the menu (MenuContent, or what OnGetMenuContent
// makes) on the application's menu stack at the placement's point of the
// anchor's last geometry; the menu closes with SetIsOpen(false), with
// FSlateApplication::DismissAllMenus or a press outside it.

#include "Slate/Application/Menu.h"
#include "Slate/Widgets/SCompoundWidget.h"

using FOnGetContent = TDelegate<std::shared_ptr<SWidget>()>;
using FOnIsOpenChanged = TDelegate<void(bool)>;

class SMenuAnchor : public SCompoundWidget
{
public:
    SLATE_BEGIN_ARGS(SMenuAnchor) : _Placement(MenuPlacement_BelowAnchor) {}
    SLATE_DEFAULT_SLOT(FArguments, Content)
    SLATE_NAMED_SLOT(FArguments, MenuContent)
    SLATE_EVENT(FOnGetContent, OnGetMenuContent)
    SLATE_EVENT(FOnIsOpenChanged, OnMenuOpenChanged)
    SLATE_ATTRIBUTE(EMenuPlacement, Placement)
    SLATE_END_ARGS()

    void Construct(const FArguments& InArgs);

    void SetIsOpen(bool bOpen, bool bFocusMenu = true);
    bool IsOpen() const;
    void SetContent(std::shared_ptr<SWidget> InContent) { ChildSlot.AttachWidget(std::move(InContent)); }
    void SetMenuContent(std::shared_ptr<SWidget> InMenuContent) { MenuContent = std::move(InMenuContent); }
    // The screen point the menu of that size opens at, for the placement.
    FVector2D ComputeMenuPosition(const FVector2D& MenuSize) const;

private:
    std::shared_ptr<SWidget> MenuContent;
    FOnGetContent OnGetMenuContent;
    FOnIsOpenChanged OnMenuOpenChanged;
    TAttribute<EMenuPlacement> Placement;
    std::weak_ptr<IMenu> OpenMenu;
};
