#pragma once
// UStravikPanelLuz: the scenery's light: AMBIENT, MODEL LIGHTS and their
// colour, and below them the day/night cycle (StravikPanelDiaNoche.h). The
// SCENERY LIGHT side panel shows the scenery world subsystem's one instance
// (ObtenerPanelLuz); engine content may also place one, which then has a
// foldable header of its own and hides entirely without a model.
//
//   UStravikPanelLuz* Panel = ObtenerPanelLuz(Mundo, Menu);    // made once, kept in PanelLuz
//   Caja->SetContent(Panel->TakeWidget());
//
// Every control writes the scenery settings (StravikEscenografiaEstado.h)
// at once, clamped to its range, and marks unsaved changes on the main menu
// it finds through its outer chain (nothing without one); folding the
// header marks nothing. Values are read every frame, so changes made
// elsewhere show at once. In the side panel of a game world without a
// loaded model only a message shows. Game thread.

#include "Scenery/StravikEstilosEscenografia.h"

#include "Slate/Types/SlateColor.h"
#include "Slate/Types/SlateEnums.h"
#include "UMG/Widget.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class USTRVEscenografiaMundo;

class UStravikPanelLuz : public UWidget
{
    DECLARE_CLASS(UStravikPanelLuz, UWidget)

public:
    UStravikPanelLuz();
    static void BindMembers(TClassBuilder<UStravikPanelLuz>& B);

    void ReleaseSlateResources(bool bReleaseChildren) override;

    FSlateBrush FondoTitulo;
    FMargin RellenoTitulo = FMargin(8.0f, 4.0f, 8.0f, 4.0f);
    FSlateFontInfo FuenteSeccion;
    FSlateColor ColorSeccion = FLinearColor(0.86f, 0.94f, 1.0f, 1.0f);
    std::vector<UObject*> Recursos;

    bool bEnPanelLateral = false;
    bool bAbierto = false;

    FSlateFontInfo FuenteEtiqueta;
    FSlateFontInfo FuenteBoton;
    FSlateFontInfo FuenteNumero;
    FButtonStyle EstiloChip;
    FSpinBoxStyle EstiloSpin;

    // Whether the panel, its message, its header and its controls show now.
    bool MostrarPanel() const;
    bool MostrarMensaje() const;
    bool MostrarCabecera() const;
    bool MostrarControles() const;

protected:
    std::shared_ptr<SWidget> RebuildWidget() override;
};

// The subsystem's side-panel instance, made on the first call with Exterior
// (the main menu, or the subsystem when null) as its outer.
UStravikPanelLuz* ObtenerPanelLuz(USTRVEscenografiaMundo* Mundo, UObject* Exterior);

// The builders the day/night rows share.
std::shared_ptr<SWidget> ConstruirEtiquetaSeccion(const UStravikPanelLuz& Panel, const std::string& Texto);
std::shared_ptr<SWidget> ConstruirBotonChip(const UStravikPanelLuz& Panel, const std::string& Texto, std::function<void()> Accion);
// A number field in the panel's spin style, at least 20 high.
struct FSTRVCampoLuz
{
    float Minimo;
    float Maximo;
    float Exponente;
    float Paso;
    int32_t Decimales;
};
std::shared_ptr<SWidget> ConstruirCampoLuz(UStravikPanelLuz& Panel, const FSTRVCampoLuz& Campo, std::function<float()> Valor,
                                           std::function<void(float)> Fijar, std::function<bool()> Activo = {});
