#pragma once
// FSlateColor: a colour as given, or "the foreground colour of whoever draws me".
//
// Buttons and borders set a foreground colour for their content; a text or
// image whose colour is FSlateColor::UseForeground() takes it.

#include "Math/Color.h"

struct FWidgetStyle;

class FSlateColor
{
public:
    enum class ERule : uint8_t
    {
        Specified,
        Foreground,
        SubduedForeground,
        // For buttons: the foreground colour of the button style's state.
        UseStyle,
    };

    FSlateColor() = default;
    FSlateColor(const FLinearColor& InColor) : SpecifiedColor(InColor) {}
    FSlateColor(const FColor& InColor) : SpecifiedColor(FLinearColor(InColor)) {}

    static FSlateColor UseForeground() { return FSlateColor(ERule::Foreground); }
    static FSlateColor UseSubduedForeground() { return FSlateColor(ERule::SubduedForeground); }
    static FSlateColor UseStyle() { return FSlateColor(ERule::UseStyle); }

    // The colour to draw with, given the style inherited from the parents.
    FLinearColor GetColor(const FWidgetStyle& InWidgetStyle) const;
    const FLinearColor& GetSpecifiedColor() const { return SpecifiedColor; }
    bool IsColorSpecified() const { return Rule == ERule::Specified; }
    ERule GetColorUseRule() const { return Rule; }

    bool operator==(const FSlateColor&) const = default;

    // The colour used while the rule is Specified.
    FLinearColor SpecifiedColor = FLinearColor::White;

private:
    explicit FSlateColor(ERule InRule) : Rule(InRule) {}

    ERule Rule = ERule::Specified;
};

// What parents hand down while painting: the tint of everything below, and the foreground colour.
struct FWidgetStyle
{
    FLinearColor ColorAndOpacityTint = FLinearColor::White;
    FLinearColor ForegroundColor = FLinearColor::White;
    FLinearColor SubduedForegroundColor = FLinearColor(1.0f, 1.0f, 1.0f, 0.4f);

    FWidgetStyle& BlendColorAndOpacityTint(const FLinearColor& Tint)
    {
        ColorAndOpacityTint *= Tint;
        return *this;
    }
    FWidgetStyle& BlendOpacity(float Opacity)
    {
        ColorAndOpacityTint.A *= Opacity;
        return *this;
    }
    FWidgetStyle& SetForegroundColor(const FLinearColor& Color)
    {
        ForegroundColor = Color;
        SubduedForegroundColor = Color.CopyWithNewOpacity(Color.A * 0.4f);
        return *this;
    }
    const FLinearColor& GetColorAndOpacityTint() const { return ColorAndOpacityTint; }
    const FLinearColor& GetForegroundColor() const { return ForegroundColor; }
};

inline FLinearColor FSlateColor::GetColor(const FWidgetStyle& InWidgetStyle) const
{
    switch (Rule)
    {
    case ERule::Foreground:
    case ERule::UseStyle: return InWidgetStyle.ForegroundColor;
    case ERule::SubduedForeground: return InWidgetStyle.SubduedForegroundColor;
    default: return SpecifiedColor;
    }
}
