#pragma once
// FSlateStyleSet: named brushes, widget styles, fonts and colours.
//
//   const FSlateBrush* White = FCoreStyle::Get().GetBrush("WhiteBrush");
//   const auto& Box = FCoreStyle::Get().GetWidgetStyle<FEditableTextBoxStyle>("NormalEditableTextBox");
//
// Asking for a name the set does not have logs a warning and gives a default
// (the "Default" brush, a default-constructed style); Has... and
// GetOptionalBrush ask without the warning. Entries live as long as the set.

#include "Core/Logging.h"
#include "Core/Name.h"
#include "Slate/Styling/SlateBrush.h"
#include "Slate/Styling/SlateFontInfo.h"

#include <map>
#include <memory>
#include <typeindex>
#include <utility>

DECLARE_LOG_CATEGORY_EXTERN(LogSlateStyle, Log, All);

class FSlateStyleSet
{
public:
    explicit FSlateStyleSet(FName InStyleSetName) : StyleSetName(InStyleSetName) {}
    FSlateStyleSet(const FSlateStyleSet&) = delete;
    FSlateStyleSet& operator=(const FSlateStyleSet&) = delete;

    FName GetStyleSetName() const { return StyleSetName; }

    const FSlateBrush* GetBrush(FName Name) const;
    const FSlateBrush* GetOptionalBrush(FName Name, const FSlateBrush* DefaultBrush = nullptr) const;
    bool HasBrush(FName Name) const { return Brushes.count(Name) > 0; }

    template <class T>
    const T& GetWidgetStyle(FName Name) const
    {
        if (const void* Found = FindWidgetStyle(typeid(T), Name)) return *static_cast<const T*>(Found);
        UE_LOG(LogSlateStyle, Warning, "Style set %s has no widget style %s", StyleSetName.ToString().c_str(), Name.ToString().c_str());
        static const T Default;
        return Default;
    }
    template <class T>
    bool HasWidgetStyle(FName Name) const
    {
        return FindWidgetStyle(typeid(T), Name) != nullptr;
    }

    FSlateFontInfo GetFontStyle(FName Name) const;
    FLinearColor GetColor(FName Name) const;

    void Set(FName Name, std::unique_ptr<FSlateBrush> Brush) { Brushes[Name] = std::move(Brush); }
    template <class B>
        requires std::is_base_of_v<FSlateBrush, B>
    void Set(FName Name, const B& Brush)
    {
        Brushes[Name] = std::make_unique<FSlateBrush>(Brush);
    }
    void Set(FName Name, const FSlateFontInfo& Font) { Fonts[Name] = Font; }
    void Set(FName Name, const FLinearColor& Color) { Colors[Name] = Color; }
    template <class T>
        requires(!std::is_base_of_v<FSlateBrush, T>)
    void Set(FName Name, const T& Style)
    {
        WidgetStyles[{std::type_index(typeid(T)), Name}] = std::make_shared<T>(Style);
    }

private:
    const void* FindWidgetStyle(const std::type_info& Type, FName Name) const;

    FName StyleSetName;
    std::map<FName, std::unique_ptr<FSlateBrush>> Brushes;
    std::map<std::pair<std::type_index, FName>, std::shared_ptr<const void>> WidgetStyles;
    std::map<FName, FSlateFontInfo> Fonts;
    std::map<FName, FLinearColor> Colors;
};
