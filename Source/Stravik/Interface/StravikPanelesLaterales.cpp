#include "Interface/StravikPanelesLaterales.h"

#include "Interface/StravikBarraLateral.h"
#include "Interface/StravikBotones.h"
#include "Interface/StravikDiferido.h"
#include "Interface/StravikEstiloUI.h"
#include "Interface/StravikHostPaneles.h"
#include "Interface/StravikPanelCabecera.h"
#include "Language/StravikIdioma.h"
#include "Video/StravikPanelSalidas.h"

#include "Engine/World.h"
#include "Slate/Styling/CoreStyle.h"
#include "Slate/Widgets/SBorder.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/SButton.h"
#include "Slate/Widgets/SImage.h"
#include "Slate/Widgets/STextBlock.h"

namespace
{
    std::shared_ptr<SWidget> Enmarcar(std::shared_ptr<SWidget> Contenido, const FMargin& Relleno)
    {
        return SNew(SBorder).BorderImage(&EstiloUI().FondoPanel).Padding(Relleno)[Contenido];
    }

    std::shared_ptr<SWidget> PanelDelHost(UWorld* Mundo, const char* Titulo, const char* Ayuda, const char* Cerrar, ESTRVPanelLateral Panel)
    {
        TWeakObjectPtr<UObject> Debil(Mundo);
        return Enmarcar(SNew(SVerticalBox)
                            + SVerticalBox::Slot().AutoHeight()[CrearCabeceraPanel(Titulo, Ayuda)]
                            + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 8.0f, 0.0f, 0.0f))[CrearSeparador()]
                            + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 8.0f, 0.0f, 0.0f))
                            [
                                CrearBotonEstilo(EstiloUI().BtnPeligro, Cerrar, 1.0f,
                                                 [Debil, Panel] {
                                                     EjecutarEnSiguienteTick(Debil, [Panel](UObject* Vivo) {
                                                         if (PanelAbierto(Panel)) AlternarPanel(Vivo, Panel);
                                                     });
                                                 },
                                                 "")
                            ],
                        FMargin(10.0f, 8.0f, 10.0f, 10.0f));
    }
}

std::shared_ptr<SWidget> CrearPanelRec(UWorld* Mundo)
{
    // The panel's CLOSE already waits for the next tick.
    const auto Cerrar = [Debil = TWeakObjectPtr<UObject>(Mundo)] {
        if (UObject* Vivo = Debil.Get(); Vivo && PanelAbierto(ESTRVPanelLateral::Rec)) AlternarPanel(Vivo, ESTRVPanelLateral::Rec);
    };
    return Enmarcar(CrearPanelSalidas(Mundo, Cerrar), FMargin(10.0f));
}

std::shared_ptr<SWidget> CrearPanelLuzLateral(UWorld* Mundo)
{
    return PanelDelHost(Mundo, "SCENERY LIGHT", "", "CLOSE  (L)", ESTRVPanelLateral::Luz);
}

std::shared_ptr<SWidget> CrearSeparador()
{
    return SNew(SBox)
               .HeightOverride(1.0f)
               .Padding(FMargin(6.0f, 0.0f, 6.0f, 0.0f))
           [
               SNew(SImage).Image(FAppStyle::GetBrush("WhiteBrush")).ColorAndOpacity(FLinearColor(0.45f, 0.6f, 1.0f, 0.22f))
           ];
}
