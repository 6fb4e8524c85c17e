/*
 * Wraps a button in a menu anchor and builds the drop-down rows on demand. A click on the button
 * goes through SetIsOpen, which announces the opening and then tells the anchor, and the anchor
 * calls MakeList for its content. Each row is itself a button holding a copy of its option;
 * clicking it stores the selection, closes the list and then notifies. Selection from code takes
 * SetSelectedItem instead, which notifies without touching the list.
 */
#pragma once
// SComboBox<OptionType>: a button showing the current choice that opens a
// drop-down list of options.
//
// OptionsSource points at the caller's options (read each time the list
// opens); OnGenerateWidget makes the row of one option. Choosing a row
// selects it, raises OnSelectionChanged (OnMouseClick) and closes the list;
// SetSelectedItem selects from code (Direct). The button's content is the
// widget given in the declaration.

#include "Slate/Styling/CoreStyle.h"
#include "Slate/Widgets/SBorder.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/SButton.h"
#include "Slate/Widgets/SMenuAnchor.h"
#include "Slate/Widgets/SScrollBox.h"

#include <vector>

// OptionType must be default-constructible and copyable: SelectedItem starts as OptionType{}, and
// each row's click handler keeps its own copy.
template <class OptionType>
class SComboBox : public SCompoundWidget
{
public:
    using FOnGenerateWidget = TDelegate<std::shared_ptr<SWidget>(OptionType)>;
    using FOnSelectionChanged = TDelegate<void(OptionType, ESelectInfo::Type)>;

    SLATE_BEGIN_ARGS(SComboBox)
        : _ComboBoxStyle(&FCoreStyle::Get().GetWidgetStyle<FComboBoxStyle>("ComboBox")), _OptionsSource(nullptr), _MaxListHeight(450.0f),
          _IsFocusable(true)
    {
    }
    SLATE_STYLE_ARGUMENT(FComboBoxStyle, ComboBoxStyle)
    SLATE_STYLE_ARGUMENT(FButtonStyle, ButtonStyle)
    SLATE_ARGUMENT(const std::vector<OptionType>*, OptionsSource)
    SLATE_ARGUMENT(OptionType, InitiallySelectedItem)
    SLATE_EVENT(FOnGenerateWidget, OnGenerateWidget)
    SLATE_EVENT(FOnSelectionChanged, OnSelectionChanged)
    SLATE_EVENT(FSimpleDelegate, OnComboBoxOpening)
    SLATE_ATTRIBUTE(FMargin, ContentPadding)
    SLATE_ARGUMENT(float, MaxListHeight)
    SLATE_ARGUMENT(bool, IsFocusable)
    SLATE_DEFAULT_SLOT(FArguments, Content)
    SLATE_END_ARGS()

    void Construct(const FArguments& InArgs)
    {
        Style = InArgs._ComboBoxStyle ? *InArgs._ComboBoxStyle : FComboBoxStyle::GetDefault();
        // Replaces only the button part of the combo style, and must come before the child button
        // below is given Style.ButtonStyle.
        if (InArgs._ButtonStyle) Style.ButtonStyle = *InArgs._ButtonStyle;
        // Only the pointer is kept, so the caller's vector must live as long as this widget may
        // open its list, or be replaced through SetOptionsSource.
        OptionsSource = InArgs._OptionsSource;
        // Assigned directly, so the initial choice raises no OnSelectionChanged.
        SelectedItem = InArgs._InitiallySelectedItem;
        OnGenerateWidget = InArgs._OnGenerateWidget;
        OnSelectionChanged = InArgs._OnSelectionChanged;
        OnComboBoxOpening = InArgs._OnComboBoxOpening;
        MaxListHeight = InArgs._MaxListHeight;
        // The child widgets hold these lambdas, so capturing a shared pointer to this widget would
        // make a cycle that is never freed.
        auto* Self = this;
        ChildSlot
        [
            SAssignNew(Anchor, SMenuAnchor)
                .Placement(MenuPlacement_ComboBox)
                .OnGetMenuContent_Lambda([Self] { return Self->MakeList(); })
            [
                SAssignNew(Button, SButton)
                    .ButtonStyle(&Style.ButtonStyle)
                    .ContentPadding(InArgs._ContentPadding.IsSet() ? InArgs._ContentPadding : TAttribute<FMargin>(Style.ContentPadding))
                    .IsFocusable(InArgs._IsFocusable)
                    .OnClicked_Lambda([Self] {
                        // Toggles through SetIsOpen rather than the anchor, so that
                        // OnComboBoxOpening runs.
                        Self->SetIsOpen(!Self->IsOpen());
                        return FReply::Handled();
                    })
                [
                    InArgs._Content.Widget ? InArgs._Content.Widget : SNullWidget::NullWidget
                ]
            ]
        ];
    }

    const OptionType& GetSelectedItem() const { return SelectedItem; }
    void SetSelectedItem(const OptionType& Item)
    {
        // Stored before the callback, so a handler that reads GetSelectedItem gets the new item.
        // The callback runs even if the item equals the old one.
        SelectedItem = Item;
        OnSelectionChanged.ExecuteIfBound(Item, ESelectInfo::Direct);
    }
    // The cleared value is OptionType{}, for example a null pointer for a pointer type, and
    // listeners are told of it as a Direct selection.
    void ClearSelection() { SetSelectedItem(OptionType{}); }
    void SetOptionsSource(const std::vector<OptionType>* InOptions) { OptionsSource = InOptions; }
    // The list is made anew each time it opens; this closes an open one so the next opening reads the options.
    void RefreshOptions() { SetIsOpen(false); }
    // Anchor is null until Construct has run; the widget then counts as closed.
    bool IsOpen() const { return Anchor && Anchor->IsOpen(); }
    void SetIsOpen(bool bOpen)
    {
        // Raised only on the change from closed to open, and before the anchor opens, so a handler
        // can still fill or swap the options that MakeList will read.
        if (bOpen && !IsOpen()) OnComboBoxOpening.ExecuteIfBound();
        if (Anchor) Anchor->SetIsOpen(bOpen);
    }

private:
    std::shared_ptr<SWidget> MakeList()
    {
        std::shared_ptr<SVerticalBox> Rows = SNew(SVerticalBox);
        const std::weak_ptr<SWidget> Weak = weak_from_this();
        // With no source the menu still opens, with an empty list.
        if (OptionsSource)
        {
            for (const OptionType& Option : *OptionsSource)
            {
                // With no generator bound the rows have no visible content, but they are still
                // made and can be chosen.
                std::shared_ptr<SWidget> Row = OnGenerateWidget.IsBound() ? OnGenerateWidget.Execute(Option) : SNullWidget::NullWidget;
                Rows->AddSlot().AutoHeight().Padding(Style.MenuRowPadding)
                [
                    SNew(SButton)
                        .ButtonStyle(&FCoreStyle::Get().GetWidgetStyle<FButtonStyle>("NoBorder"))
                        .IsFocusable(false)
                        .OnClicked_Lambda([Weak, this, Option] {
                            // A row may outlive the combo box; the weak pointer is tested before
                            // the raw this is used, and a late click then does nothing.
                            if (!Weak.lock()) return FReply::Handled();
                            // The order matters to listeners: by the time the callback runs, the
                            // selection is stored and the list is closed. SetSelectedItem is not
                            // used here because it would report Direct instead of OnMouseClick.
                            SelectedItem = Option;
                            SetIsOpen(false);
                            OnSelectionChanged.ExecuteIfBound(Option, ESelectInfo::OnMouseClick);
                            return FReply::Handled();
                        })
                    [
                        Row
                    ]
                ];
            }
        }
        // The list is at least as wide as the combo box was at its last layout, and scrolls once
        // it is taller than MaxListHeight: with the default 450, thirty rows of 20 need 600, so
        // only part shows at a time.
        return SNew(SBorder).BorderImage(&Style.MenuBackground).Padding(2.0f)
        [
            SNew(SBox).MinDesiredWidth(GetCachedGeometry().GetLocalSize().X).MaxDesiredHeight(MaxListHeight)
            [
                SNew(SScrollBox) + SScrollBox::Slot()[Rows]
            ]
        ];
    }

    FComboBoxStyle Style;
    // Not owned; null means no options.
    const std::vector<OptionType>* OptionsSource = nullptr;
    // A copy of the option, not a position in the source, so it stays the same when the options
    // change.
    OptionType SelectedItem{};
    FOnGenerateWidget OnGenerateWidget;
    FOnSelectionChanged OnSelectionChanged;
    FSimpleDelegate OnComboBoxOpening;
    float MaxListHeight = 450.0f;
    std::shared_ptr<SMenuAnchor> Anchor;
    std::shared_ptr<SButton> Button;
};
