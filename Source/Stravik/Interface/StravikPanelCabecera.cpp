/*
 * Makes small frame widgets for the panels and keeps no state between calls. The widgets hold
 * pointers to brushes inside the shared style from EstiloUI, so that style must outlive them.
 */
#include "Interface/StravikPanelCabecera.h"

#include "Interface/StravikBotones.h"
#include "Interface/StravikEstiloUI.h"
#include "Language/StravikIdioma.h"

#include "Slate/Widgets/SBorder.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/STextBlock.h"

// Titulo doubles as the key given to Traducir, so pass the English text and not one already
// translated. Clave goes to CrearBotonInfo unchanged.
std::shared_ptr<SWidget> CrearCabeceraPanel(const std::string& Titulo, const std::string& Clave)
{
    const FSTRVEstiloUI& Estilo = EstiloUI();
    std::shared_ptr<SWidget> Tira = SNew(SBorder)
                                        .BorderImage(&Estilo.FondoSeccion)
                                        .Padding(FMargin(12.0f, 4.0f, 8.0f, 4.0f))
                                    [
                                        SNew(STextBlock)
                                            .Text(Traducir(Titulo))
                                            .Font(Estilo.FuenteCabecera)
                                            .ColorAndOpacity(FLinearColor(0.62f, 0.74f, 1.0f, 1.0f))
                                    ];
    if (Clave.empty()) return Tira;
    // The filling slot takes all the spare width and so pushes the help button to the right edge,
    // while the strip inside it keeps its own size.
    return SNew(SHorizontalBox)
        + SHorizontalBox::Slot().FillWidth(1.0f).HAlign(HAlign_Left)[Tira]
        + SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Center).Padding(FMargin(6.0f, 0.0f, 0.0f, 0.0f))[CrearBotonInfo(Clave)];
}

std::shared_ptr<SWidget> EnvolverLista(std::shared_ptr<SWidget> Contenido, const FMargin& Relleno)
{
    return SNew(SBorder).BorderImage(&EstiloUI().FondoLista).Padding(Relleno)[std::move(Contenido)];
}

const FLinearColor& ColorEtiquetaFila()
{
    // Created at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const FLinearColor Color(0.69f, 0.76f, 0.89f, 1.0f);
    return Color;
}
