/*
 * Builds a titled panel around the widgets a section has moved out, and keeps one record of the
 * panel, its viewport and its section. Showing closes the old panel before it fills the record
 * again, so no panel is left in a viewport without a record to remove it by. The title and the
 * back button look the section up through a weak pointer when they run. The position is not
 * stored: it is worked out from the toolbar's anchor and slide whenever Slate asks for the
 * padding.
 */
#include "Interface/StravikSeccionFlotante.h"

#include "Interface/StravikBarraLateral.h"
#include "Interface/StravikBotones.h"
#include "Interface/StravikEstiloUI.h"
#include "Interface/StravikSeccion.h"

#include "Engine/World.h"
#include "Slate/Widgets/SBorder.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/STextBlock.h"
#include "Viewport/GameViewportClient.h"

namespace
{
    constexpr float AnchoFlotante = 200.0f;

    // With the smoothed slide at 0, an anchor of (300, 50) gives left 330 and top 62; the slide
    // then adds its share of the column width.
    FMargin PosicionFlotante()
    {
        const FSTRVBarraLateral& Barra = BarraLateral();
        return FMargin(float(AnchoPanelBarra() * DeslizamientoSuave() + Barra.AnclaX + 30.0), float(Barra.AnclaY + 12.0), 0.0f, 0.0f);
    }

    std::shared_ptr<SWidget> CrearPanelFlotante(UStravikSeccion& Seccion)
    {
        std::shared_ptr<SVerticalBox> Contenido = SNew(SVerticalBox);
        for (UWidget* Widget : Seccion.Movidos)
        {
            // A moved widget may have been destroyed since it was recorded, so dead entries are
            // skipped.
            if (!IsValid(Widget)) continue;
            Widget->SetVisibility(ESlateVisibility::Visible);
            Contenido->AddSlot().AutoHeight().Padding(FMargin(0.0f, 1.0f, 0.0f, 1.0f))[Widget->TakeWidget()];
        }
        // The collector does not see references held by Slate lambdas, so a raw pointer here could
        // outlive the section.
        TWeakObjectPtr<UStravikSeccion> Debil(&Seccion);
        const FSTRVEstiloUI& Estilo = EstiloUI();
        // The outer box fills the viewport and places the panel by padding alone.
        // SelfHitTestInvisible lets clicks beside the panel through while the buttons and widgets
        // inside still take theirs.
        return SNew(SBox)
                   .HAlign(HAlign_Left)
                   .VAlign(VAlign_Top)
                   .Visibility(EVisibility::SelfHitTestInvisible)
                   .Padding_Lambda(&PosicionFlotante)
               [
                   SNew(SBorder)
                       .BorderImage(&Estilo.FondoPanel)
                       .Padding(FMargin(8.0f, 6.0f, 8.0f, 8.0f))
                   [
                       SNew(SBox)
                           .WidthOverride(AnchoFlotante)
                       [
                           SNew(SVerticalBox)
                           + SVerticalBox::Slot().AutoHeight()
                           [
                               SNew(SHorizontalBox)
                               + SHorizontalBox::Slot().FillWidth(1.0f).VAlign(VAlign_Center)
                               [
                                   SNew(STextBlock)
                                       .Font(Estilo.FuenteCabecera)
                                       .ColorAndOpacity(FLinearColor(0.9f, 0.96f, 1.0f, 1.0f))
                                       .Text_Lambda([Debil] { return Debil.IsValid() ? Debil->TextoSeccion() : std::string(); })
                               ]
                               + SHorizontalBox::Slot().AutoWidth().Padding(FMargin(4.0f, 0.0f, 0.0f, 0.0f))
                               [
                                   CrearBotonCabecera("<<", "Put this section back in its panel", [Debil] {
                                       if (UStravikSeccion* Viva = Debil.Get()) Viva->FijarEnPestana(false);
                                   })
                               ]
                               + SHorizontalBox::Slot().AutoWidth().Padding(FMargin(3.0f, 0.0f, 0.0f, 0.0f))
                               [
                                   CrearBotonCabecera("X", "Close (it stays in its tab)", [] { CerrarSeccionFlotante(); })
                               ]
                           ]
                           + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 6.0f, 0.0f, 0.0f))
                           [
                               Contenido
                           ]
                       ]
                   ]
               ];
    }
}

FSTRVSeccionFlotante& SeccionFlotante()
{
    static FSTRVSeccionFlotante Flotante;
    return Flotante;
}

void MostrarSeccionFlotante(UStravikSeccion* Seccion)
{
    if (Seccion && SeccionFlotante().Panel && SeccionFlotante().Seccion.Get() == Seccion)
    {
        CerrarSeccionFlotante();
        return;
    }
    // This comes before the validity checks, so a null section still closes the panel on screen.
    CerrarSeccionFlotante();
    UWorld* Mundo = BarraLateral().Mundo.Get();
    UGameViewportClient* Viewport = Mundo ? Mundo->GetGameViewport() : nullptr;
    if (!IsValid(Seccion) || !IsValid(Viewport)) return;
    std::shared_ptr<SWidget> Panel = CrearPanelFlotante(*Seccion);
    Viewport->AddViewportWidgetContent(Panel, CapaSeccionFlotante);
    SeccionFlotante() = {Panel, Viewport, Seccion};
}

void CerrarSeccionFlotante()
{
    FSTRVSeccionFlotante& Flotante = SeccionFlotante();
    if (Flotante.Panel)
    {
        // Removal needs the same panel pointer that was added, which is why the record keeps it.
        // With the viewport gone, only the record is cleared.
        if (UGameViewportClient* Viewport = Flotante.Viewport.Get()) Viewport->RemoveViewportWidgetContent(Flotante.Panel);
    }
    Flotante = FSTRVSeccionFlotante();
}
