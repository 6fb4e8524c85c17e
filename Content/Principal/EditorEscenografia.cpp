#include "Principal/EditorEscenografia.h"

#include "WidgetBlueprint.h"

#include "Scenery/StravikPanelEscenografia.h"
#include "UMG/UMG.h"

void ArmarSeccionEscenografia(FWidgetTreeMaker& Arbol, UPanelWidget* Columna)
{
    auto* Panel = Arbol.Add<UStravikPanelEscenografia>("PNL_Escenografia", Columna);
    auto* Ranura = Panel ? Cast<UVerticalBoxSlot>(Panel->Slot) : nullptr;
    if (!Ranura) return;
    // As tall as the panel needs, not a share of the column.
    Ranura->SetSize(FSlateChildSize(ESlateSizeRule::Automatic));
    Ranura->SetPadding(FMargin(0.0f, 6.0f, 0.0f, 2.0f));
}
