/*
 * Looks up entries by name in one map per kind and falls back to a default when the name is
 * absent; of the lookups here, only GetBrush logs a warning.
 */
#include "Slate/Styling/SlateStyle.h"

DEFINE_LOG_CATEGORY(LogSlateStyle);

const FSlateBrush* FSlateStyleSet::GetBrush(FName Name) const
{
    if (const FSlateBrush* Found = GetOptionalBrush(Name)) return Found;
    UE_LOG(LogSlateStyle, Warning, "Style set %s has no brush %s", StyleSetName.ToString().c_str(), Name.ToString().c_str());
    // A static, so the returned pointer is never null and outlives the call.
    static const FSlateBrush Default;
    return &Default;
}

const FSlateBrush* FSlateStyleSet::GetOptionalBrush(FName Name, const FSlateBrush* DefaultBrush) const
{
    const auto It = Brushes.find(Name);
    return It == Brushes.end() ? DefaultBrush : It->second.get();
}

FSlateFontInfo FSlateStyleSet::GetFontStyle(FName Name) const
{
    const auto It = Fonts.find(Name);
    return It == Fonts.end() ? FSlateFontInfo(nullptr, 10.0f, "Regular") : It->second;
}

FLinearColor FSlateStyleSet::GetColor(FName Name) const
{
    const auto It = Colors.find(Name);
    return It == Colors.end() ? FLinearColor::White : It->second;
}

const void* FSlateStyleSet::FindWidgetStyle(const std::type_info& Type, FName Name) const
{
    // The type is part of the key, so the cast from void in GetWidgetStyle matches the stored
    // object.
    const auto It = WidgetStyles.find({std::type_index(Type), Name});
    return It == WidgetStyles.end() ? nullptr : It->second.get();
}
