#pragma once
// The reflected forms of the toolkit's small types that widgets and slots
// expose as properties: visibility, alignment, orientation, child sizes,
// anchors, and the style values a widget may hold (colour, brush, font).

#include "Object/MathStructs.h"
#include "Object/Reflection.h"
#include "Slate/Styling/SlateBrush.h"
#include "Slate/Styling/SlateFontInfo.h"
#include "Slate/Types/SlateColor.h"
#include "Slate/Types/SlateEnums.h"
#include "Slate/Types/Visibility.h"
#include "Slate/Widgets/SConstraintCanvas.h"

#include <cstdint>

// A widget's visibility as a property (EVisibility is the toolkit's own).
enum class ESlateVisibility : uint8_t
{
    Visible,
    Collapsed,
    Hidden,
    HitTestInvisible,
    SelfHitTestInvisible,
};
DECLARE_ENUM(ESlateVisibility)

EVisibility ToSlateVisibility(ESlateVisibility Visibility);
ESlateVisibility FromSlateVisibility(EVisibility Visibility);

DECLARE_ENUM(EHorizontalAlignment)
DECLARE_ENUM(EVerticalAlignment)
DECLARE_ENUM(EOrientation)
DECLARE_ENUM(ECheckBoxState)
DECLARE_ENUM(ETextCommit::Type)

namespace ESlateSizeRule
{
    enum Type : uint8_t
    {
        Automatic,
        Fill,
    };
}
DECLARE_ENUM(ESlateSizeRule::Type)

// The size rule of a box slot: its content's size, or a share of what is left.
struct FSlateChildSize
{
    DECLARE_STRUCT(FSlateChildSize)
    static void BindMembers(TStructBuilder<FSlateChildSize>& B);

    FSlateChildSize() = default;
    explicit FSlateChildSize(ESlateSizeRule::Type InRule, float InValue = 1.0f) : SizeRule(InRule), Value(InValue) {}
    bool operator==(const FSlateChildSize&) const = default;

    ESlateSizeRule::Type SizeRule = ESlateSizeRule::Fill;
    float Value = 1.0f;
};

DECLARE_FOREIGN_STRUCT(FAnchors)
// The style values, with their plain members ("SpecifiedColor" of a colour;
// "ImageSize", "Margin", "TintColor", "DrawAs" of a brush; "Size",
// "LetterSpacing" of a font); a colour's rule and a brush's resource are
// copied whole with the structure.
DECLARE_ENUM(ESlateBrushDrawType::Type)
DECLARE_FOREIGN_STRUCT(FSlateColor)
DECLARE_FOREIGN_STRUCT(FSlateBrush)
DECLARE_FOREIGN_STRUCT(FSlateFontInfo)

// Where a canvas slot's child stands: offsets, anchors and alignment.
struct FAnchorData
{
    DECLARE_STRUCT(FAnchorData)
    static void BindMembers(TStructBuilder<FAnchorData>& B);
    bool operator==(const FAnchorData&) const = default;

    FMargin Offsets = FMargin(0.0f, 0.0f, 100.0f, 30.0f);
    FAnchors Anchors = FAnchors(0.0f);
    FVector2D Alignment = FVector2D::ZeroVector;
};
