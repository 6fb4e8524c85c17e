#pragma once
// SCheckBox: a box that is checked, unchecked or undetermined, with content beside it.
//
// A click (press and release over it, or the space bar when focused) asks
// for the next state: unchecked and undetermined become checked, checked
// becomes unchecked. OnCheckStateChanged hears it; a state given as a value
// also changes itself, a bound state follows its source. The toggle-button
// type draws the state's image behind the content instead of beside it.

#include "Slate/Styling/CoreStyle.h"
#include "Slate/Widgets/SCompoundWidget.h"

using FOnCheckStateChanged = TDelegate<void(ECheckBoxState)>;

class SCheckBox : public SCompoundWidget
{
public:
    SLATE_BEGIN_ARGS(SCheckBox)
        : _Style(&FCoreStyle::Get().GetWidgetStyle<FCheckBoxStyle>("Checkbox")), _IsChecked(ECheckBoxState::Unchecked), _HAlign(HAlign_Fill),
          _IsFocusable(true)
    {
    }
    SLATE_STYLE_ARGUMENT(FCheckBoxStyle, Style)
    SLATE_ATTRIBUTE(ECheckBoxState, IsChecked)
    SLATE_EVENT(FOnCheckStateChanged, OnCheckStateChanged)
    SLATE_ARGUMENT(EHorizontalAlignment, HAlign)
    SLATE_ATTRIBUTE(FMargin, Padding)
    SLATE_ARGUMENT(bool, IsFocusable)
    SLATE_DEFAULT_SLOT(FArguments, Content)
    SLATE_END_ARGS()

    void Construct(const FArguments& InArgs);

    bool IsChecked() const { return GetCheckedState() == ECheckBoxState::Checked; }
    ECheckBoxState GetCheckedState() const { return IsCheckboxChecked.Get(); }
    void SetIsChecked(const TAttribute<ECheckBoxState>& InState) { IsCheckboxChecked = InState; }
    void ToggleCheckedState();
    void SetStyle(const FCheckBoxStyle* InStyle);
    void SetContent(std::shared_ptr<SWidget> InContent);

    bool SupportsKeyboardFocus() const override { return bIsFocusable; }
    FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
    FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
    FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override;
    void OnMouseCaptureLost() override { bIsPressed = false; }

private:
    void Rebuild();
    const FSlateBrush* GetStateImage() const;

    FCheckBoxStyle Style;
    TAttribute<ECheckBoxState> IsCheckboxChecked;
    FOnCheckStateChanged OnCheckStateChanged;
    TAttribute<FMargin> PaddingOverride;
    EHorizontalAlignment ContentHAlign = HAlign_Fill;
    std::shared_ptr<SWidget> Content;
    bool bIsFocusable = true;
    bool bIsPressed = false;
};
