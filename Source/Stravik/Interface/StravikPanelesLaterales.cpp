/*
 * Frames the video outputs' panel for the host and supplies a separator line. Both functions
 * return new widgets and leave nothing behind but a weak reference to the world in the close
 * callback.
 */
#include "Interface/StravikPanelesLaterales.h"

#include "Interface/StravikEstiloUI.h"
#include "Interface/StravikHostPaneles.h"
#include "Video/StravikPanelSalidas.h"

#include "Engine/World.h"
#include "Slate/Styling/CoreStyle.h"
#include "Slate/Widgets/SBorder.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SImage.h"

namespace
{
    std::shared_ptr<SWidget> Enmarcar(std::shared_ptr<SWidget> Contenido, const FMargin& Relleno)
    {
        return SNew(SBorder).BorderImage(&EstiloUI().FondoPanel).Padding(Relleno)[Contenido];
    }

}

std::shared_ptr<SWidget> CrearPanelRec(UWorld* Mundo)
{
    // The panel's CLOSE already waits for the next tick.
    const auto Cerrar = [Debil = TWeakObjectPtr<UObject>(Mundo)] {
        // The world is tested before the panel state, and the state before the call, because
        // AlternarPanel on a closed panel would open it.
        if (UObject* Vivo = Debil.Get(); Vivo && PanelAbierto(ESTRVPanelLateral::Rec)) AlternarPanel(Vivo, ESTRVPanelLateral::Rec);
    };
    return Enmarcar(CrearPanelSalidas(Mundo, Cerrar), FMargin(10.0f));
}

std::shared_ptr<SWidget> CrearSeparador()
{
    // The box fixes the line at 1 unit high and insets it by 6 on each side. The brush is plain
    // white, so the tint alone decides the colour.
    return SNew(SBox)
               .HeightOverride(1.0f)
               .Padding(FMargin(6.0f, 0.0f, 6.0f, 0.0f))
           [
               SNew(SImage).Image(FAppStyle::GetBrush("WhiteBrush")).ColorAndOpacity(FLinearColor(0.45f, 0.6f, 1.0f, 0.22f))
           ];
}
