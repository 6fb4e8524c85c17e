#pragma once
// UTextRenderComponent: a line of text standing in the world, WorldSize
// centimetres high, in one colour, aligned about the component's origin.
// Drawing comes with the render area.

#include "Engine/PrimitiveComponent.h"
#include "Math/Color.h"
#include "Object/TextProperty.h"

enum EHorizTextAligment : uint8_t
{
    EHTA_Left,
    EHTA_Center,
    EHTA_Right,
};

enum EVerticalTextAligment : uint8_t
{
    EVRTA_TextTop,
    EVRTA_TextCenter,
    EVRTA_TextBottom,
    EVRTA_QuadTop,
};

class UTextRenderComponent : public UPrimitiveComponent
{
    DECLARE_CLASS(UTextRenderComponent, UPrimitiveComponent)

public:
    static void BindMembers(TClassBuilder<UTextRenderComponent>& B);

    FText Text;
    FColor TextRenderColor = FColor::White;
    float WorldSize = 26.0f;
    float XScale = 1.0f;
    float YScale = 1.0f;
    EHorizTextAligment HorizontalAlignment = EHTA_Left;
    EVerticalTextAligment VerticalAlignment = EVRTA_TextBottom;

    void SetText(const FText& Value) { Text = Value; }
    void SetTextRenderColor(FColor Value) { TextRenderColor = Value; }
    void SetWorldSize(float Value) { WorldSize = Value; }
    void SetXScale(float Value) { XScale = Value; }
    void SetYScale(float Value) { YScale = Value; }
    void SetHorizontalAlignment(EHorizTextAligment Value) { HorizontalAlignment = Value; }
    void SetVerticalAlignment(EVerticalTextAligment Value) { VerticalAlignment = Value; }
};
