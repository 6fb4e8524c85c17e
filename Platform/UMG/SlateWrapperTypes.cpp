/*
 * Registers the toolkit's small enums and structures with the reflection system, so that
 * properties of these types can be reached by name. Plain enums go through one macro; enums nested
 * in a namespace get a hand-written TEnumOf getter and a static registration object whose lambda
 * calls it. Foreign structures are described by free Bind functions, while the two slot structures
 * carry their own BindMembers. The last two functions translate a widget's visibility between the
 * reflected enum and the toolkit's own type, and undo each other for the five named states.
 */
#include "UMG/SlateWrapperTypes.h"

// The numbers repeat the order of the enumerators in the header: Collapsed is 1 and Hidden is 2.
// Reordering the enum without this table would tie names to the wrong states.
IMPLEMENT_ENUM(ESlateVisibility, "/Script/UMG",
               {{"Visible", 0}, {"Collapsed", 1}, {"Hidden", 2}, {"HitTestInvisible", 3}, {"SelfHitTestInvisible", 4}})
IMPLEMENT_ENUM(EHorizontalAlignment, "/Script/SlateCore", {{"HAlign_Fill", 0}, {"HAlign_Left", 1}, {"HAlign_Center", 2}, {"HAlign_Right", 3}})
IMPLEMENT_ENUM(EVerticalAlignment, "/Script/SlateCore", {{"VAlign_Fill", 0}, {"VAlign_Top", 1}, {"VAlign_Center", 2}, {"VAlign_Bottom", 3}})
IMPLEMENT_ENUM(EOrientation, "/Script/SlateCore", {{"Orient_Horizontal", 0}, {"Orient_Vertical", 1}})
IMPLEMENT_ENUM(ECheckBoxState, "/Script/SlateCore", {{"Unchecked", 0}, {"Checked", 1}, {"Undetermined", 2}})
IMPLEMENT_STRUCT(FSlateChildSize, "/Script/UMG")
IMPLEMENT_STRUCT(FAnchorData, "/Script/UMG")

// Enumerations inside a namespace are known by the namespace's name.
UEnum* TEnumOf<ETextCommit::Type>::Get()
{
    // The function-local static is built on the first call and shared afterwards, so every caller
    // gets the same UEnum whichever of them comes first.
    static UEnum* Enum = ReflectionPrivate::NewNativeEnum("/Script/SlateCore", "ETextCommit",
                                                          {{"Default", 0}, {"OnEnter", 1}, {"OnUserMovedFocus", 2}, {"OnCleared", 3}});
    return Enum;
}
// The registration passes a lambda, not the enum itself, so the enum is made by whichever caller
// reaches Get first.
static const FRegisterCompiledInType StaticRegister_ETextCommit("/Script/SlateCore", "ETextCommit",
                                                                []() -> UField* { return TEnumOf<ETextCommit::Type>::Get(); });

UEnum* TEnumOf<ESlateSizeRule::Type>::Get()
{
    // The numbers must follow ESlateSizeRule in the header: the default rule of FSlateChildSize,
    // Fill, is held as 1.
    static UEnum* Enum = ReflectionPrivate::NewNativeEnum("/Script/SlateCore", "ESlateSizeRule", {{"Automatic", 0}, {"Fill", 1}});
    return Enum;
}
static const FRegisterCompiledInType StaticRegister_ESlateSizeRule("/Script/SlateCore", "ESlateSizeRule",
                                                                   []() -> UField* { return TEnumOf<ESlateSizeRule::Type>::Get(); });

static void BindAnchors(TStructBuilder<FAnchors>& B)
{
    B.Property<&FAnchors::Minimum>("Minimum");
    B.Property<&FAnchors::Maximum>("Maximum");
}
// The reflected name drops the F prefix of the C++ type, so FAnchors is known to scripts as
// Anchors.
IMPLEMENT_FOREIGN_STRUCT(FAnchors, "/Script/Slate", "Anchors", BindAnchors)

UEnum* TEnumOf<ESlateBrushDrawType::Type>::Get()
{
    static UEnum* Enum = ReflectionPrivate::NewNativeEnum("/Script/SlateCore", "ESlateBrushDrawType",
                                                          {{"NoDrawType", 0}, {"Box", 1}, {"Border", 2}, {"Image", 3}, {"RoundedBox", 4}});
    return Enum;
}
static const FRegisterCompiledInType StaticRegister_ESlateBrushDrawType("/Script/SlateCore", "ESlateBrushDrawType",
                                                                        []() -> UField* { return TEnumOf<ESlateBrushDrawType::Type>::Get(); });

static void BindSlateColor(TStructBuilder<FSlateColor>& B)
{
    B.Property<&FSlateColor::SpecifiedColor>("SpecifiedColor");
}
IMPLEMENT_FOREIGN_STRUCT(FSlateColor, "/Script/SlateCore", "SlateColor", BindSlateColor)

static void BindSlateBrush(TStructBuilder<FSlateBrush>& B)
{
    B.Property<&FSlateBrush::ImageSize>("ImageSize");
    B.Property<&FSlateBrush::Margin>("Margin");
    B.Property<&FSlateBrush::TintColor>("TintColor");
    B.Property<&FSlateBrush::DrawAs>("DrawAs");
}
IMPLEMENT_FOREIGN_STRUCT(FSlateBrush, "/Script/SlateCore", "SlateBrush", BindSlateBrush)

static void BindSlateFontInfo(TStructBuilder<FSlateFontInfo>& B)
{
    B.Property<&FSlateFontInfo::Size>("Size");
    B.Property<&FSlateFontInfo::LetterSpacing>("LetterSpacing");
}
IMPLEMENT_FOREIGN_STRUCT(FSlateFontInfo, "/Script/SlateCore", "SlateFontInfo", BindSlateFontInfo)

void FSlateChildSize::BindMembers(TStructBuilder<FSlateChildSize>& B)
{
    B.Property<&FSlateChildSize::SizeRule>("SizeRule");
    B.Property<&FSlateChildSize::Value>("Value");
}

void FAnchorData::BindMembers(TStructBuilder<FAnchorData>& B)
{
    B.Property<&FAnchorData::Offsets>("Offsets");
    B.Property<&FAnchorData::Anchors>("Anchors");
    B.Property<&FAnchorData::Alignment>("Alignment");
}

// Visible and any number outside the enum share the default branch, so a stray value such as 7
// shows the widget and does not hide it.
EVisibility ToSlateVisibility(ESlateVisibility Visibility)
{
    switch (Visibility)
    {
    case ESlateVisibility::Collapsed: return EVisibility::Collapsed;
    case ESlateVisibility::Hidden: return EVisibility::Hidden;
    case ESlateVisibility::HitTestInvisible: return EVisibility::HitTestInvisible;
    case ESlateVisibility::SelfHitTestInvisible: return EVisibility::SelfHitTestInvisible;
    default: return EVisibility::Visible;
    }
}

// EVisibility is a class, hence comparisons in place of a switch. A value that matches none of the
// four gives Visible, so a new state needs a line here, a case above and an entry in the name
// table.
ESlateVisibility FromSlateVisibility(EVisibility Visibility)
{
    if (Visibility == EVisibility::Collapsed) return ESlateVisibility::Collapsed;
    if (Visibility == EVisibility::Hidden) return ESlateVisibility::Hidden;
    if (Visibility == EVisibility::HitTestInvisible) return ESlateVisibility::HitTestInvisible;
    if (Visibility == EVisibility::SelfHitTestInvisible) return ESlateVisibility::SelfHitTestInvisible;
    return ESlateVisibility::Visible;
}
