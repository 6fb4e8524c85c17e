/*
 * Plain value records that hold the brushes, colours, margins and fonts for the states of each
 * widget. A caller either reads the shared const record from GetDefault or builds its own and
 * adjusts it through setters that return the same object. Brushes are held as plain FSlateBrush
 * values, so a derived brush passed to a setter is cut down to its base part, which holds all the
 * fields the derived brush types fill in. Compound styles nest whole records by value, so later
 * changes to a source record do not reach them.
 */
#pragma once
// The style records of the widgets: what each state of a widget draws with.
// Every style has the engine's defaults when default-constructed, and
// chainable setters (FButtonStyle().SetNormal(Brush).SetNormalPadding(4)).

#include "Math/Margin.h"
#include "Slate/Styling/SlateBrush.h"
#include "Slate/Styling/SlateFontInfo.h"
#include "Slate/Types/SlateEnums.h"

#include <string>

// A sound a widget plays; sounds are not played here, only carried.
struct FSlateSound
{
    FName ResourceName;
    // Not owned: copies of the sound share the pointer, and equality compares the address, not the
    // object's content.
    UObject* ResourceObject = nullptr;
    bool operator==(const FSlateSound&) const = default;
};

// Each setter copies In and returns the object it was called on. In a chain that starts from a
// temporary, the result must be copied before the full expression ends, or the reference dangles.
// Member must be the exact field name, as it forms both the setter's name and the assignment. The
// macro is undefined at the end of the header so that it does not leak into includers.
#define STRAVIK_STYLE_SETTER(Style, Type, Member) \
    Style& Set##Member(const Type& In)            \
    {                                             \
        Member = In;                              \
        return *this;                             \
    }

// One brush and one foreground colour for each of four states, but only two paddings: there is
// none for hovered or disabled.
struct FButtonStyle
{
    // Leaves the four brushes as default FSlateBrush values (white, Image, 32 by 32), not the dark
    // rounded boxes of GetDefault. To change only part of that look, start from a copy of
    // GetDefault.
    FButtonStyle();
    static const FButtonStyle& GetDefault();

    FSlateBrush Normal;
    FSlateBrush Hovered;
    FSlateBrush Pressed;
    FSlateBrush Disabled;
    FSlateColor NormalForeground = FLinearColor::White;
    FSlateColor HoveredForeground = FLinearColor::White;
    FSlateColor PressedForeground = FLinearColor::White;
    FSlateColor DisabledForeground = FLinearColor(0.5f, 0.5f, 0.5f, 1.0f);
    FMargin NormalPadding;
    // If a press should shift the content without changing the space taken, keep left plus right
    // and top plus bottom equal to those of NormalPadding.
    FMargin PressedPadding;
    FSlateSound PressedSlateSound;
    FSlateSound HoveredSlateSound;

    STRAVIK_STYLE_SETTER(FButtonStyle, FSlateBrush, Normal)
    STRAVIK_STYLE_SETTER(FButtonStyle, FSlateBrush, Hovered)
    STRAVIK_STYLE_SETTER(FButtonStyle, FSlateBrush, Pressed)
    STRAVIK_STYLE_SETTER(FButtonStyle, FSlateBrush, Disabled)
    STRAVIK_STYLE_SETTER(FButtonStyle, FSlateColor, NormalForeground)
    STRAVIK_STYLE_SETTER(FButtonStyle, FSlateColor, HoveredForeground)
    STRAVIK_STYLE_SETTER(FButtonStyle, FSlateColor, PressedForeground)
    STRAVIK_STYLE_SETTER(FButtonStyle, FSlateColor, DisabledForeground)
    STRAVIK_STYLE_SETTER(FButtonStyle, FMargin, NormalPadding)
    STRAVIK_STYLE_SETTER(FButtonStyle, FMargin, PressedPadding)
    STRAVIK_STYLE_SETTER(FButtonStyle, FSlateSound, PressedSlateSound)
    STRAVIK_STYLE_SETTER(FButtonStyle, FSlateSound, HoveredSlateSound)
};

// Text look, used alone or nested in FEditableTextBoxStyle. The constructor supplies only the
// font, Regular at 10 points; the other values come from the initialisers below.
struct FTextBlockStyle
{
    FTextBlockStyle();
    static const FTextBlockStyle& GetDefault();

    FSlateFontInfo Font;
    // Holds no fixed colour: UseForeground leaves the choice to the FWidgetStyle that is passed
    // when the colour is resolved.
    FSlateColor ColorAndOpacity = FSlateColor::UseForeground();
    FVector2D ShadowOffset = FVector2D::ZeroVector;
    FLinearColor ShadowColorAndOpacity = FLinearColor::Black;
    FSlateColor SelectedBackgroundColor = FLinearColor(0.1f, 0.3f, 0.8f, 1.0f);
    FSlateColor HighlightColor = FLinearColor(0.02f, 0.3f, 0.0f, 1.0f);

    STRAVIK_STYLE_SETTER(FTextBlockStyle, FSlateFontInfo, Font)
    STRAVIK_STYLE_SETTER(FTextBlockStyle, FSlateColor, ColorAndOpacity)
    STRAVIK_STYLE_SETTER(FTextBlockStyle, FVector2D, ShadowOffset)
    STRAVIK_STYLE_SETTER(FTextBlockStyle, FLinearColor, ShadowColorAndOpacity)
    FTextBlockStyle& SetFontSize(float Size)
    {
        // Changes only the size, in points, and keeps typeface, outline and spacing: 12 gives an
        // em of 12 * 96 / 72 = 16 units.
        Font.Size = Size;
        return *this;
    }
};

struct FScrollBarStyle
{
    FScrollBarStyle();
    static const FScrollBarStyle& GetDefault();

    // Both backgrounds default to FSlateNoResource, for which MakeBox adds no element. They have
    // no chained setter, so assign them directly.
    FSlateBrush HorizontalBackgroundImage;
    FSlateBrush VerticalBackgroundImage;
    FSlateBrush NormalThumbImage;
    FSlateBrush HoveredThumbImage;
    FSlateBrush DraggedThumbImage;
    float Thickness = 8.0f;

    STRAVIK_STYLE_SETTER(FScrollBarStyle, FSlateBrush, NormalThumbImage)
    STRAVIK_STYLE_SETTER(FScrollBarStyle, FSlateBrush, HoveredThumbImage)
    STRAVIK_STYLE_SETTER(FScrollBarStyle, FSlateBrush, DraggedThumbImage)
    STRAVIK_STYLE_SETTER(FScrollBarStyle, float, Thickness)
};

// Four backgrounds for the box, with a nested text style and scroll bar style. By default the
// normal, hovered and focused backgrounds are the same fill, and only read-only differs.
struct FEditableTextBoxStyle
{
    FEditableTextBoxStyle();
    static const FEditableTextBoxStyle& GetDefault();

    FSlateBrush BackgroundImageNormal;
    FSlateBrush BackgroundImageHovered;
    FSlateBrush BackgroundImageFocused;
    FSlateBrush BackgroundImageReadOnly;
    FMargin Padding = FMargin(4.0f, 2.0f);
    FTextBlockStyle TextStyle;
    // The constructor overwrites this black, and that of FocusedForegroundColor, with white, so
    // editing the initialiser alone has no effect.
    FSlateColor ForegroundColor = FLinearColor::Black;
    FSlateColor BackgroundColor = FLinearColor::White;
    FSlateColor ReadOnlyForegroundColor = FLinearColor(0.5f, 0.5f, 0.5f, 1.0f);
    FSlateColor FocusedForegroundColor = FLinearColor::Black;
    FScrollBarStyle ScrollBarStyle;

    STRAVIK_STYLE_SETTER(FEditableTextBoxStyle, FSlateBrush, BackgroundImageNormal)
    STRAVIK_STYLE_SETTER(FEditableTextBoxStyle, FSlateBrush, BackgroundImageHovered)
    STRAVIK_STYLE_SETTER(FEditableTextBoxStyle, FSlateBrush, BackgroundImageFocused)
    STRAVIK_STYLE_SETTER(FEditableTextBoxStyle, FSlateBrush, BackgroundImageReadOnly)
    STRAVIK_STYLE_SETTER(FEditableTextBoxStyle, FMargin, Padding)
    STRAVIK_STYLE_SETTER(FEditableTextBoxStyle, FTextBlockStyle, TextStyle)
    STRAVIK_STYLE_SETTER(FEditableTextBoxStyle, FSlateColor, ForegroundColor)
    STRAVIK_STYLE_SETTER(FEditableTextBoxStyle, FSlateColor, BackgroundColor)
    STRAVIK_STYLE_SETTER(FEditableTextBoxStyle, FSlateColor, ReadOnlyForegroundColor)
    STRAVIK_STYLE_SETTER(FEditableTextBoxStyle, FSlateColor, FocusedForegroundColor)
    FEditableTextBoxStyle& SetFont(const FSlateFontInfo& InFont)
    {
        // The font lives inside TextStyle, so a later SetTextStyle replaces it; in a chain, call
        // SetFont after that one.
        TextStyle.Font = InFont;
        return *this;
    }
};

// A background with a fill over it, each with its own hovered brush; the fill also tells active
// from inactive.
struct FSpinBoxStyle
{
    FSpinBoxStyle();
    static const FSpinBoxStyle& GetDefault();

    FSlateBrush BackgroundBrush;
    FSlateBrush HoveredBackgroundBrush;
    FSlateBrush ActiveFillBrush;
    FSlateBrush HoveredFillBrush;
    FSlateBrush InactiveFillBrush;
    // Starts as FSlateNoResource, so no arrows are drawn until a brush is set.
    FSlateBrush ArrowsImage;
    FSlateColor ForegroundColor = FSlateColor::UseForeground();
    // Two arguments mean horizontal, then vertical: 1 at left and right, 2 at top and bottom.
    FMargin TextPadding = FMargin(1.0f, 2.0f);
    FMargin InsetPadding;

    STRAVIK_STYLE_SETTER(FSpinBoxStyle, FSlateBrush, BackgroundBrush)
    STRAVIK_STYLE_SETTER(FSpinBoxStyle, FSlateBrush, HoveredBackgroundBrush)
    STRAVIK_STYLE_SETTER(FSpinBoxStyle, FSlateBrush, ActiveFillBrush)
    STRAVIK_STYLE_SETTER(FSpinBoxStyle, FSlateBrush, HoveredFillBrush)
    STRAVIK_STYLE_SETTER(FSpinBoxStyle, FSlateBrush, InactiveFillBrush)
    STRAVIK_STYLE_SETTER(FSpinBoxStyle, FSlateBrush, ArrowsImage)
    STRAVIK_STYLE_SETTER(FSpinBoxStyle, FSlateColor, ForegroundColor)
    STRAVIK_STYLE_SETTER(FSpinBoxStyle, FMargin, TextPadding)
    STRAVIK_STYLE_SETTER(FSpinBoxStyle, FMargin, InsetPadding)
};

// Three check states times three pointer states give nine images. Each setter replaces a single
// image, so SetUncheckedImage leaves the hovered and pressed ones as they were; the undetermined
// images have no setter.
struct FCheckBoxStyle
{
    FCheckBoxStyle();
    static const FCheckBoxStyle& GetDefault();

    ESlateCheckBoxType::Type CheckBoxType = ESlateCheckBoxType::CheckBox;
    FSlateBrush UncheckedImage;
    FSlateBrush UncheckedHoveredImage;
    FSlateBrush UncheckedPressedImage;
    FSlateBrush CheckedImage;
    FSlateBrush CheckedHoveredImage;
    FSlateBrush CheckedPressedImage;
    FSlateBrush UndeterminedImage;
    FSlateBrush UndeterminedHoveredImage;
    FSlateBrush UndeterminedPressedImage;
    // The order is left, top, right, bottom, so this is 2 units on the left only.
    FMargin Padding = FMargin(2.0f, 0.0f, 0.0f, 0.0f);
    FSlateColor ForegroundColor = FSlateColor::UseForeground();
    FSlateColor HoveredForeground = FSlateColor::UseForeground();
    FSlateColor PressedForeground = FSlateColor::UseForeground();
    FSlateColor CheckedForeground = FSlateColor::UseForeground();
    FSlateColor BorderBackgroundColor = FLinearColor::White;

    STRAVIK_STYLE_SETTER(FCheckBoxStyle, ESlateCheckBoxType::Type, CheckBoxType)
    STRAVIK_STYLE_SETTER(FCheckBoxStyle, FSlateBrush, UncheckedImage)
    STRAVIK_STYLE_SETTER(FCheckBoxStyle, FSlateBrush, UncheckedHoveredImage)
    STRAVIK_STYLE_SETTER(FCheckBoxStyle, FSlateBrush, UncheckedPressedImage)
    STRAVIK_STYLE_SETTER(FCheckBoxStyle, FSlateBrush, CheckedImage)
    STRAVIK_STYLE_SETTER(FCheckBoxStyle, FSlateBrush, CheckedHoveredImage)
    STRAVIK_STYLE_SETTER(FCheckBoxStyle, FSlateBrush, CheckedPressedImage)
    STRAVIK_STYLE_SETTER(FCheckBoxStyle, FMargin, Padding)
    STRAVIK_STYLE_SETTER(FCheckBoxStyle, FSlateColor, ForegroundColor)
};

// Bar and thumb brushes for the normal, hovered and disabled states. Only the normal ones have
// setters, and setting them does not change the other states.
struct FSliderStyle
{
    FSliderStyle();
    static const FSliderStyle& GetDefault();

    FSlateBrush NormalBarImage;
    FSlateBrush HoveredBarImage;
    FSlateBrush DisabledBarImage;
    // Must stay declared before the hovered and disabled thumbs: the constructor copies it into
    // them, and if it came later they would read it before it was constructed.
    FSlateBrush NormalThumbImage;
    FSlateBrush HoveredThumbImage;
    FSlateBrush DisabledThumbImage;
    float BarThickness = 2.0f;

    STRAVIK_STYLE_SETTER(FSliderStyle, FSlateBrush, NormalBarImage)
    STRAVIK_STYLE_SETTER(FSliderStyle, FSlateBrush, NormalThumbImage)
    STRAVIK_STYLE_SETTER(FSliderStyle, float, BarThickness)
};

struct FProgressBarStyle
{
    FProgressBarStyle();
    static const FProgressBarStyle& GetDefault();

    FSlateBrush BackgroundImage;
    FSlateBrush FillImage;
    // Starts with the same accent colour as FillImage, but is a separate brush that SetFillImage
    // does not touch.
    FSlateBrush MarqueeImage;

    STRAVIK_STYLE_SETTER(FProgressBarStyle, FSlateBrush, BackgroundImage)
    STRAVIK_STYLE_SETTER(FProgressBarStyle, FSlateBrush, FillImage)
};

// A nested button style plus the menu's background and paddings. To restyle the button part,
// change a copy of ButtonStyle and pass it to SetButtonStyle, which replaces the whole record.
struct FComboBoxStyle
{
    FComboBoxStyle();
    static const FComboBoxStyle& GetDefault();

    FButtonStyle ButtonStyle;
    FSlateBrush MenuBackground;
    FMargin ContentPadding = FMargin(4.0f, 2.0f);
    // A single argument applies to all four sides.
    FMargin MenuRowPadding = FMargin(2.0f);

    STRAVIK_STYLE_SETTER(FComboBoxStyle, FButtonStyle, ButtonStyle)
    STRAVIK_STYLE_SETTER(FComboBoxStyle, FMargin, ContentPadding)
};

#undef STRAVIK_STYLE_SETTER
