#pragma once
// SSTRVPerfilCurva: the planned curve drawn as a line in a dark box, seen from
// above for a curve along the slice's width and from the side for one along
// its height, scaled to fit with its proportions kept.
//
//   SNew(SSTRVPerfilCurva).Puntos_Lambda([Panel] { return PuntosPerfil(Panel); })
//
// PerfilParaDibujar turns a planner profile (x along the flat slice, y to
// where an inward curve turns) so that its chord runs along +x, and for the
// vertical axis a quarter turn more; with Slate's downward y an inward curve
// then bulges to the bottom of the box (top view) or its right (side view).
// PuntosEnCaja maps points into a box of the given size: one scale for both
// axes, 6 units of margin along the axis that limits it, centred. With fewer
// than two points only the box is drawn. Game thread (Slate paint).

#include "Math/Vector2D.h"
#include "Slate/Widgets/SLeafWidget.h"

#include <vector>

// The profile turned for drawing; fewer than two points come back as they are.
std::vector<FVector2D> PerfilParaDibujar(std::vector<FVector2D> Perfil, bool bEjeVertical);
// The points in a box of Tamano (Slate units, y down).
std::vector<FVector2D> PuntosEnCaja(const std::vector<FVector2D>& Puntos, const FVector2D& Tamano);

class SSTRVPerfilCurva : public SLeafWidget
{
public:
    SLATE_BEGIN_ARGS(SSTRVPerfilCurva) {}
    SLATE_ATTRIBUTE(std::vector<FVector2D>, Puntos)
    SLATE_END_ARGS()

    void Construct(const FArguments& InArgs);

protected:
    // 120 x 64.
    FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
    // The box on LayerId, the line on the next layer.
    int32_t OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect,
                    FSlateWindowElementList& OutDrawElements, int32_t LayerId, const FWidgetStyle& InWidgetStyle,
                    bool bParentEnabled) const override;

private:
    TAttribute<std::vector<FVector2D>> Puntos;
};
