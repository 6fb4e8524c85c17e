/*
 * Paints the engine's debug messages as shadowed text down the left side of the view, reading the
 * list afresh at each paint and keeping no state of its own.
 */
#include "Viewport/SOnScreenDebugMessages.h"

#include "Core/Utf8.h"
#include "Engine/Engine.h"
#include "Slate/Fonts/TextLayout.h"
#include "Slate/Styling/CoreStyle.h"

void SOnScreenDebugMessages::Construct(const FArguments&)
{
    SetVisibility(EVisibility::HitTestInvisible);
}

int32_t SOnScreenDebugMessages::OnPaint(const FPaintArgs&, const FGeometry& AllottedGeometry, const FSlateRect&,
                                        FSlateWindowElementList& OutDrawElements, int32_t LayerId, const FWidgetStyle&, bool) const
{
    if (!GEngine) return LayerId;
    const FLinearColor Shadow(0.0f, 0.0f, 0.0f, 0.8f);
    double Y = Margin;
    for (const FOnScreenDebugMessage& Message : GEngine->GetOnScreenDebugMessages().GetMessages())
    {
        // Only the Y part of the scale counts: 1.5 gives a font of size 15, and X is ignored.
        const FSlateFontInfo Font = FCoreStyle::GetDefaultFontStyle("Regular", FontSize * static_cast<float>(Message.TextScale.Y));
        const FTextLayoutResult Layout = LayoutText(Message.ScreenMessage, Font, 0.0f);
        const FLinearColor Color = FLinearColor::FromSRGBColor(Message.DisplayColor);
        for (const FTextLine& Line : Layout.Lines)
        {
            const std::string Text = Utf8::Encode(Line.Text);
            const FVector2D Size(Line.Width, Layout.LineHeight);
            // The shadow sits one unit right and down, a layer below the coloured text, so the
            // text covers it where they overlap.
            FSlateDrawElement::MakeText(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(Size, FVector2D(Margin + 1.0, Y + 1.0)), Text, Font,
                                        ESlateDrawEffect::None, Shadow);
            FSlateDrawElement::MakeText(OutDrawElements, LayerId + 1, AllottedGeometry.ToPaintGeometry(Size, FVector2D(Margin, Y)), Text, Font,
                                        ESlateDrawEffect::None, Color);
            Y += Layout.LineHeight;
        }
    }
    return LayerId + 1;
}
