#pragma once
// SButton: a clickable border around content.
//
// Its brush and foreground follow the style's state (normal, hovered,
// pressed, disabled); the content is padded by ContentPadding plus the
// style's normal or pressed padding. With the default click method a click
// is a press and a release of the left button over the button (Enter or the
// space bar when it has focus). The click handler's reply is the event's
// reply; the handler may destroy the button (the routing keeps it alive
// until the handler returns). ButtonColorAndOpacity tints the brush only;
// ColorAndOpacity tints brush and content.

#include "Slate/Widgets/SBorder.h"

using FOnClicked = TDelegate<FReply()>;

class SButton : public SBorder
{
public:
    SLATE_BEGIN_ARGS(SButton)
        : _ButtonStyle(&FCoreStyle::Get().GetWidgetStyle<FButtonStyle>("Button")), _HAlign(HAlign_Fill), _VAlign(VAlign_Fill),
          _ContentPadding(FMargin(4.0f, 2.0f)), _ClickMethod(EButtonClickMethod::DownAndUp), _IsFocusable(true),
          _ButtonColorAndOpacity(FLinearColor::White), _ForegroundColor(FSlateColor::UseStyle()), _ColorAndOpacity(FLinearColor::White)
    {
    }
    SLATE_STYLE_ARGUMENT(FButtonStyle, ButtonStyle)
    SLATE_TEXT_ATTRIBUTE(Text)
    SLATE_STYLE_ARGUMENT(FTextBlockStyle, TextStyle)
    SLATE_ARGUMENT(EHorizontalAlignment, HAlign)
    SLATE_ARGUMENT(EVerticalAlignment, VAlign)
    SLATE_ATTRIBUTE(FMargin, ContentPadding)
    SLATE_EVENT(FOnClicked, OnClicked)
    SLATE_EVENT(FSimpleDelegate, OnPressed)
    SLATE_EVENT(FSimpleDelegate, OnReleased)
    SLATE_EVENT(FSimpleDelegate, OnHovered)
    SLATE_EVENT(FSimpleDelegate, OnUnhovered)
    SLATE_ARGUMENT(EButtonClickMethod::Type, ClickMethod)
    SLATE_ARGUMENT(bool, IsFocusable)
    SLATE_ATTRIBUTE(FSlateColor, ButtonColorAndOpacity)
    SLATE_ATTRIBUTE(FSlateColor, ForegroundColor)
    SLATE_ATTRIBUTE(FLinearColor, ColorAndOpacity)
    SLATE_DEFAULT_SLOT(FArguments, Content)
    SLATE_END_ARGS()

    void Construct(const FArguments& InArgs);

    bool IsPressed() const { return bIsPressed; }
    void SetButtonStyle(const FButtonStyle* InStyle);
    const FButtonStyle* GetButtonStyle() const { return &Style; }
    void SetContentPadding(const TAttribute<FMargin>& InPadding) { ContentPadding = InPadding; }
    void SetOnClicked(const FOnClicked& InOnClicked) { OnClickedHandler = InOnClicked; }
    void SetClickMethod(EButtonClickMethod::Type InMethod) { ClickMethod = InMethod; }
    void SetIsFocusable(bool bInFocusable) { bIsFocusable = bInFocusable; }
    void SetButtonColorAndOpacity(const TAttribute<FSlateColor>& InColor) { SetBorderBackgroundColor(InColor); }
    // Clicks as the user would, if enabled; returns the handler's reply.
    FReply SimulateClick();

    bool SupportsKeyboardFocus() const override { return bIsFocusable; }
    FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
    FReply OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
    FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
    void OnMouseEnter(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
    void OnMouseLeave(const FPointerEvent& MouseEvent) override;
    void OnMouseCaptureLost() override;
    FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override;
    FReply OnKeyUp(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override;

protected:
    FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;

private:
    FReply ExecuteOnClick();
    FMargin GetCombinedPadding() const;
    const FSlateBrush* GetStateBrush() const;
    FSlateColor GetStateForeground() const;

    FButtonStyle Style;
    TAttribute<FMargin> ContentPadding;
    TAttribute<FSlateColor> ButtonForeground;
    FOnClicked OnClickedHandler;
    FSimpleDelegate OnPressedHandler;
    FSimpleDelegate OnReleasedHandler;
    FSimpleDelegate OnHoveredHandler;
    FSimpleDelegate OnUnhoveredHandler;
    EButtonClickMethod::Type ClickMethod = EButtonClickMethod::DownAndUp;
    bool bIsFocusable = true;
    bool bIsPressed = false;
};
