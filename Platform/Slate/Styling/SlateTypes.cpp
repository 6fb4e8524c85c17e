/*
 * Gives the widget styles their built-in look from one small palette of dark greys and a blue
 * accent. FButtonStyle gets its look inside GetDefault; the other styles get theirs in the
 * constructor, and GetDefault returns a shared instance. These instances are const function
 * statics built on first use, so a caller that wants changes must copy one. FTextBlockStyle takes
 * its font from FCoreStyle, and FComboBoxStyle starts from the button default.
 */
#include "Slate/Styling/SlateTypes.h"

#include "Slate/Styling/CoreStyle.h"

namespace
{
    FSlateRoundedBoxBrush Rounded(const FLinearColor& Fill, float Radius = 4.0f)
    {
        return FSlateRoundedBoxBrush(Fill, Radius);
    }
    // Opaque fills shared by the styles below; changing one alters each style that uses it.
    const FLinearColor Panel(0.05f, 0.05f, 0.05f, 1.0f);
    const FLinearColor Field(0.02f, 0.02f, 0.02f, 1.0f);
    const FLinearColor Control(0.15f, 0.15f, 0.15f, 1.0f);
    const FLinearColor ControlHovered(0.22f, 0.22f, 0.22f, 1.0f);
    const FLinearColor ControlPressed(0.08f, 0.08f, 0.08f, 1.0f);
    const FLinearColor Accent(0.0f, 0.4f, 0.9f, 1.0f);
}

FButtonStyle::FButtonStyle() = default;

const FButtonStyle& FButtonStyle::GetDefault()
{
    static const FButtonStyle Default = [] {
        FButtonStyle Style;
        Style.Normal = Rounded(Control);
        Style.Hovered = Rounded(ControlHovered);
        Style.Pressed = Rounded(ControlPressed);
        // The product works per channel, so the grey stays and alpha falls from 1 to 0.5.
        Style.Disabled = Rounded(Control * FLinearColor(1.0f, 1.0f, 1.0f, 0.5f));
        Style.NormalPadding = FMargin(12.0f, 1.5f, 12.0f, 1.5f);
        // Top plus bottom is 3 in both paddings (1.5 + 1.5 and 2.5 + 0.5), so the pressed padding
        // moves the content down by 1 without taking more room.
        Style.PressedPadding = FMargin(12.0f, 2.5f, 12.0f, 0.5f);
        return Style;
    }();
    return Default;
}

FTextBlockStyle::FTextBlockStyle() : Font(FCoreStyle::GetDefaultFontStyle("Regular", 10.0f)) {}

const FTextBlockStyle& FTextBlockStyle::GetDefault()
{
    static const FTextBlockStyle Default;
    return Default;
}

FScrollBarStyle::FScrollBarStyle()
    : HorizontalBackgroundImage(FSlateNoResource()), VerticalBackgroundImage(FSlateNoResource()), NormalThumbImage(Rounded(Control)),
      HoveredThumbImage(Rounded(ControlHovered)), DraggedThumbImage(Rounded(ControlPressed))
{
}

const FScrollBarStyle& FScrollBarStyle::GetDefault()
{
    static const FScrollBarStyle Default;
    return Default;
}

FEditableTextBoxStyle::FEditableTextBoxStyle()
    : BackgroundImageNormal(Rounded(Field)), BackgroundImageHovered(Rounded(Field)), BackgroundImageFocused(Rounded(Field)),
      BackgroundImageReadOnly(Rounded(Panel))
{
    // Replaces the black member initialisers, since black text would hardly show on the dark Field
    // fill. The read-only colour keeps its grey.
    ForegroundColor = FLinearColor::White;
    FocusedForegroundColor = FLinearColor::White;
}

const FEditableTextBoxStyle& FEditableTextBoxStyle::GetDefault()
{
    static const FEditableTextBoxStyle Default;
    return Default;
}

// Hovering changes nothing by default: the background pair shares Field and the active and hovered
// fills share Accent.
FSpinBoxStyle::FSpinBoxStyle()
    : BackgroundBrush(Rounded(Field)), HoveredBackgroundBrush(Rounded(Field)), ActiveFillBrush(Rounded(Accent)),
      HoveredFillBrush(Rounded(Accent)), InactiveFillBrush(Rounded(Control)), ArrowsImage(FSlateNoResource())
{
}

const FSpinBoxStyle& FSpinBoxStyle::GetDefault()
{
    static const FSpinBoxStyle Default;
    return Default;
}

FCheckBoxStyle::FCheckBoxStyle()
{
    const FVector2D Size(16.0, 16.0);
    UncheckedImage = FSlateRoundedBoxBrush(Field, 3.0f, Control, 1.0f, Size);
    UncheckedHoveredImage = FSlateRoundedBoxBrush(Field, 3.0f, ControlHovered, 1.0f, Size);
    // Copies the plain look, not the hovered one, so the pressed outline is Control rather than
    // ControlHovered.
    UncheckedPressedImage = UncheckedImage;
    CheckedImage = FSlateRoundedBoxBrush(Accent, 3.0f, Accent, 1.0f, Size);
    CheckedHoveredImage = CheckedImage;
    CheckedPressedImage = CheckedImage;
    UndeterminedImage = FSlateRoundedBoxBrush(Control, 3.0f, Accent, 1.0f, Size);
    UndeterminedHoveredImage = UndeterminedImage;
    UndeterminedPressedImage = UndeterminedImage;
}

const FCheckBoxStyle& FCheckBoxStyle::GetDefault()
{
    static const FCheckBoxStyle Default;
    return Default;
}

// The hovered and disabled thumbs copy NormalThumbImage, which works because the class declares
// that member before them; members are initialised in declaration order.
FSliderStyle::FSliderStyle()
    : NormalBarImage(FSlateColorBrush(Control)), HoveredBarImage(FSlateColorBrush(ControlHovered)), DisabledBarImage(FSlateColorBrush(Panel)),
      NormalThumbImage(FSlateRoundedBoxBrush(FLinearColor::White, 4.0f, FLinearColor::Transparent, 0.0f, FVector2D(8.0, 14.0))),
      HoveredThumbImage(NormalThumbImage), DisabledThumbImage(NormalThumbImage)
{
}

const FSliderStyle& FSliderStyle::GetDefault()
{
    static const FSliderStyle Default;
    return Default;
}

FProgressBarStyle::FProgressBarStyle()
    : BackgroundImage(FSlateColorBrush(Field)), FillImage(FSlateColorBrush(Accent)), MarqueeImage(FSlateColorBrush(Accent))
{
}

const FProgressBarStyle& FProgressBarStyle::GetDefault()
{
    static const FProgressBarStyle Default;
    return Default;
}

// Takes a copy of the button default, so changing this ButtonStyle leaves the shared one alone.
FComboBoxStyle::FComboBoxStyle() : ButtonStyle(FButtonStyle::GetDefault()), MenuBackground(Rounded(Panel)) {}

const FComboBoxStyle& FComboBoxStyle::GetDefault()
{
    static const FComboBoxStyle Default;
    return Default;
}
