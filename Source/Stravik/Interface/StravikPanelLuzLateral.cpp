/*
 * Wraps a long-lived light panel in a frame that is built anew at each call. The panel is
 * remembered through a weak pointer shared by all calls, checked against the requested world first
 * and looked up again when it is gone or belongs elsewhere.
 */
#include "Interface/StravikPanelLuzLateral.h"

#include "Interface/StravikBotones.h"
#include "Interface/StravikContenidoInterfaz.h"
#include "Interface/StravikDiferido.h"
#include "Interface/StravikEstiloUI.h"
#include "Interface/StravikHostPaneles.h"
#include "Interface/StravikPanelCabecera.h"
#include "Scenery/StravikEscenografiaMundo.h"
#include "Scenery/StravikPanelLuz.h"

#include "Engine/World.h"
#include "UMG/UserWidget.h"
#include "Slate/Widgets/SBorder.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SBoxPanel.h"

namespace
{
    // The light panel in use, kept between openings.
    TWeakObjectPtr<UStravikPanelLuz>& PanelEnUso()
    {
        // Being weak, this does not keep the panel alive. Once the panel is destroyed, IsValid
        // turns false and the next build asks for it again.
        static TWeakObjectPtr<UStravikPanelLuz> Panel;
        return Panel;
    }
}

std::shared_ptr<SWidget> ConstruirPanelLuzLateral(UWorld* Mundo)
{
    TWeakObjectPtr<UStravikPanelLuz>& EnUso = PanelEnUso();
    // The order of the tests matters, since GetWorld may only be called on a live panel. A null
    // Mundo never matches a panel that has a world, so it ends in the reset below.
    if (!EnUso.IsValid() || EnUso->GetWorld() != Mundo)
    {
        USTRVEscenografiaMundo* Escenografia = Mundo ? Mundo->GetSubsystem<USTRVEscenografiaMundo>() : nullptr;
        // A failed lookup stores null instead of leaving another world's panel in place, and the
        // next call tries again.
        EnUso = Escenografia ? ObtenerPanelLuz(Escenografia, BuscarMenuDeMundo(Mundo)) : nullptr;
    }

    std::shared_ptr<SVerticalBox> Caja = SNew(SVerticalBox);
    Caja->AddSlot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 4.0f))[CrearCabeceraPanel("SCENERY LIGHT", "luz")];
    if (UStravikPanelLuz* Panel = EnUso.Get())
    {
        Caja->AddSlot().AutoHeight().Padding(FMargin(4.0f, 0.0f, 4.0f, 0.0f))
        [
            SNew(SBox).WidthOverride(302.0f).Clipping(EWidgetClipping::ClipToBounds)[Panel->TakeWidget()]
        ];
    }
    // The click can come long after the build, so the button keeps a weak reference and not the
    // raw world pointer.
    TWeakObjectPtr<UObject> DebilMundo(Mundo);
    Caja->AddSlot().AutoHeight().Padding(FMargin(2.0f, 6.0f, 2.0f, 0.0f)).HAlign(HAlign_Left)
    [
        CrearBotonPanel("CLOSE  (L)", false,
                        [DebilMundo] {
                            EjecutarEnSiguienteTick(DebilMundo, [](UObject* Vivo) {
                                // AlternarPanel toggles, so the state is checked again on the
                                // tick. Without the check, a panel closed since the click would be
                                // opened again.
                                if (PanelAbierto(ESTRVPanelLateral::Luz)) AlternarPanel(Vivo, ESTRVPanelLateral::Luz);
                            });
                        },
                        0.0f, "Hide this panel")
    ];
    return SNew(SBorder).BorderImage(&EstiloUI().FondoPanel).Padding(FMargin(10.0f))[Caja];
}
