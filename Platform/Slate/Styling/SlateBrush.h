#pragma once
// FSlateBrush: how to fill a rectangle.
//
//   NoDrawType  nothing (FSlateNoResource)
//   Image       the resource stretched over the rectangle, tinted; without a
//               resource a solid quad of the tint (FSlateColorBrush)
//   Box/Border  the resource cut by Margin into nine (or eight) parts
//   RoundedBox  a filled rectangle with rounded corners and an outline
//               (FSlateRoundedBoxBrush)
//
// The resource is an engine object (a texture or a material asset) kept as a
// plain UObject*: the painter turns it into pixels; layout never reads it.

#include "Math/Margin.h"
#include "Math/Vector2D.h"
#include "Math/Vector4.h"
#include "Core/Name.h"
#include "Slate/Types/SlateColor.h"

class UObject;

namespace ESlateBrushDrawType
{
    enum Type : uint8_t
    {
        NoDrawType,
        Box,
        Border,
        Image,
        RoundedBox,
    };
}

namespace ESlateBrushTileType
{
    enum Type : uint8_t
    {
        NoTile,
        Horizontal,
        Vertical,
        Both,
    };
}

namespace ESlateBrushRoundingType
{
    enum Type : uint8_t
    {
        // The corner radii as given.
        FixedRadius,
        // Each corner as round as half the rectangle's height.
        HalfHeightRadius,
    };
}

struct FSlateBrushOutlineSettings
{
    FSlateBrushOutlineSettings() = default;
    FSlateBrushOutlineSettings(float InUniformRadius, const FSlateColor& InColor, float InWidth)
        : CornerRadii(InUniformRadius, InUniformRadius, InUniformRadius, InUniformRadius), Color(InColor), Width(InWidth),
          RoundingType(ESlateBrushRoundingType::FixedRadius)
    {
    }
    FSlateBrushOutlineSettings(const FVector4& InRadii, const FSlateColor& InColor, float InWidth)
        : CornerRadii(InRadii), Color(InColor), Width(InWidth), RoundingType(ESlateBrushRoundingType::FixedRadius)
    {
    }
    bool operator==(const FSlateBrushOutlineSettings&) const = default;

    // Top-left, top-right, bottom-right, bottom-left.
    FVector4 CornerRadii;
    FSlateColor Color = FLinearColor::Transparent;
    float Width = 0.0f;
    ESlateBrushRoundingType::Type RoundingType = ESlateBrushRoundingType::HalfHeightRadius;
    // False: the outline keeps its own opacity whatever the brush tint's alpha.
    bool bUseBrushTransparency = false;
};

struct FSlateBrush
{
    FSlateBrush() = default;
    virtual ~FSlateBrush() = default;
    FSlateBrush(const FSlateBrush&) = default;
    FSlateBrush& operator=(const FSlateBrush&) = default;

    UObject* GetResourceObject() const { return ResourceObject; }
    void SetResourceObject(UObject* InResource) { ResourceObject = InResource; }
    FName GetResourceName() const { return ResourceName; }
    const FVector2D& GetImageSize() const { return ImageSize; }
    void SetImageSize(const FVector2D& InSize) { ImageSize = InSize; }
    ESlateBrushDrawType::Type GetDrawType() const { return DrawAs; }
    // The tint to draw with, after the foreground rule.
    FLinearColor GetTint(const FWidgetStyle& InWidgetStyle) const { return TintColor.GetColor(InWidgetStyle); }

    bool operator==(const FSlateBrush& O) const
    {
        return ImageSize == O.ImageSize && Margin == O.Margin && TintColor == O.TintColor && OutlineSettings == O.OutlineSettings &&
               DrawAs == O.DrawAs && Tiling == O.Tiling && ResourceObject == O.ResourceObject && ResourceName == O.ResourceName;
    }

    FVector2D ImageSize = FVector2D(32.0, 32.0);
    FMargin Margin;
    FSlateColor TintColor = FLinearColor::White;
    FSlateBrushOutlineSettings OutlineSettings;
    ESlateBrushDrawType::Type DrawAs = ESlateBrushDrawType::Image;
    ESlateBrushTileType::Type Tiling = ESlateBrushTileType::NoTile;
    // A texture or material asset, or none.
    UObject* ResourceObject = nullptr;
    // Names a built-in resource of the style set ("WhiteTexture") when there is no object.
    FName ResourceName;
};

// Draws nothing.
struct FSlateNoResource : FSlateBrush
{
    FSlateNoResource(const FVector2D& InImageSize = FVector2D::ZeroVector)
    {
        DrawAs = ESlateBrushDrawType::NoDrawType;
        ImageSize = InImageSize;
    }
};

// A solid quad of one colour.
struct FSlateColorBrush : FSlateBrush
{
    explicit FSlateColorBrush(const FSlateColor& InColor)
    {
        DrawAs = ESlateBrushDrawType::Image;
        ImageSize = FVector2D(8.0, 8.0);
        TintColor = InColor;
        ResourceName = "WhiteTexture";
    }
};

// An image of a texture or material asset.
struct FSlateImageBrush : FSlateBrush
{
    FSlateImageBrush(UObject* InResource, const FVector2D& InImageSize, const FSlateColor& InTint = FLinearColor::White)
    {
        DrawAs = ESlateBrushDrawType::Image;
        ResourceObject = InResource;
        ImageSize = InImageSize;
        TintColor = InTint;
    }
};

// A rounded rectangle filled with a colour, with an optional outline; corners of fixed radius.
struct FSlateRoundedBoxBrush : FSlateBrush
{
    FSlateRoundedBoxBrush(const FSlateColor& InFillColor, float InRadius, const FSlateColor& InOutlineColor = FLinearColor::Transparent,
                          float InOutlineWidth = 0.0f, const FVector2D& InImageSize = FVector2D::ZeroVector)
    {
        DrawAs = ESlateBrushDrawType::RoundedBox;
        TintColor = InFillColor;
        ImageSize = InImageSize;
        OutlineSettings = FSlateBrushOutlineSettings(InRadius, InOutlineColor, InOutlineWidth);
    }
    FSlateRoundedBoxBrush(const FSlateColor& InFillColor, const FVector4& InRadii, const FSlateColor& InOutlineColor = FLinearColor::Transparent,
                          float InOutlineWidth = 0.0f, const FVector2D& InImageSize = FVector2D::ZeroVector)
    {
        DrawAs = ESlateBrushDrawType::RoundedBox;
        TintColor = InFillColor;
        ImageSize = InImageSize;
        OutlineSettings = FSlateBrushOutlineSettings(InRadii, InOutlineColor, InOutlineWidth);
    }
};
