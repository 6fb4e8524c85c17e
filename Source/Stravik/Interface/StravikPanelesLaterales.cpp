#include "Interface/StravikPanelesLaterales.h"

#include "Interface/StravikBarraLateral.h"
#include "Interface/StravikBotones.h"
#include "Interface/StravikDiferido.h"
#include "Interface/StravikEstiloUI.h"
#include "Interface/StravikHostPaneles.h"
#include "Interface/StravikPanelCabecera.h"
#include "Interface/StravikPanelLuzLateral.h"
#include "Language/StravikIdioma.h"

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

std::shared_ptr<SWidget> CrearPanelCamaras(UWorld* Mundo)
{
    return PanelDelHost(Mundo, "CAMERAS", "camaras", "CLOSE  (C)", ESTRVPanelLateral::Camaras);
}

std::shared_ptr<SWidget> CrearPanelRec(UWorld* Mundo)
{
    return PanelDelHost(Mundo, "REC OUTPUT", "", "CLOSE  (O)", ESTRVPanelLateral::Rec);
}

std::shared_ptr<SWidget> CrearPanelLuzLateral(UWorld* Mundo)
{
    return ConstruirPanelLuzLateral(Mundo);
}

std::shared_ptr<SWidget> CrearPanelAcciones(UWorld*)
{
    const bool bCompacta = BarraLateral().bCompacta;
    const FSTRVEstiloUI& Estilo = EstiloUI();
    std::shared_ptr<SWidget> Cambio = SNew(SBox)
                                          .WidthOverride(28.0f)
                                          .HeightOverride(22.0f)
                                      [
                                          SNew(SButton)
                                              .ButtonStyle(&Estilo.BtnCompacto)
                                              .HAlign(HAlign_Center)
                                              .VAlign(VAlign_Center)
                                              .IsFocusable(false)
                                              .ToolTipText(Traducir(bCompacta ? "Wide bar: buttons with their names" : "Small bar: only the buttons"))
                                              .OnClicked_Lambda([] {
                                                  EnSiguienteTick(&AlternarBarraCompacta);
                                                  return FReply::Handled();
                                              })
                                          [
                                              SNew(STextBlock)
                                                  .Text(bCompacta ? "\u00BB" : "\u00AB")
                                                  .Font(Estilo.FuenteBoton)
                                                  .ColorAndOpacity(FSlateColor::UseForeground())
                                          ]
                                      ];
    if (bCompacta)
    {
        return Enmarcar(SNew(SBox).HAlign(HAlign_Center).VAlign(VAlign_Top)[Cambio], FMargin(8.0f));
    }
    return Enmarcar(SNew(SVerticalBox)
                        + SVerticalBox::Slot().AutoHeight()
                        [
                            SNew(SHorizontalBox)
                            + SHorizontalBox::Slot().FillWidth(1.0f)[CrearCabeceraPanel("PANELS AND ACTIONS", "")]
                            + SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Center).Padding(FMargin(4.0f, 0.0f, 0.0f, 0.0f))[Cambio]
                        ],
                    FMargin(12.0f, 10.0f, 12.0f, 12.0f));
}

std::shared_ptr<SWidget> CrearPanelAjustes()
{
    return Enmarcar(SNew(SVerticalBox) + SVerticalBox::Slot().AutoHeight()[CrearCabeceraPanel("SETTINGS", "")], FMargin(12.0f, 10.0f, 12.0f, 12.0f));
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
