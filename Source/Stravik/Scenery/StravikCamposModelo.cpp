/*
 * Reads and writes one number of the selected scenery model by its field number, and builds the
 * labelled spin box that edits it. The spin box asks ValorCampoModelo for its value, and both its
 * change and commit events pass through FijarCampoModelo, so every edit meets the same checks.
 * Storing touches only the record and its pending flag; the actor is moved elsewhere.
 */
#include "Scenery/StravikCamposModelo.h"

#include "Language/StravikIdioma.h"
#include "Scenery/StravikEscenografiaEstado.h"
#include "Scenery/StravikListaModelos.h"
#include "Scenery/StravikPanelEscenografia.h"

#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/SSpinBox.h"
#include "Slate/Widgets/STextBlock.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
    // Above zero, so a stored scale can neither flatten nor mirror the model. The store and the
    // spin box share both limits.
    constexpr float EscalaMinima = 0.001f;
    constexpr float EscalaMaxima = 1000.0f;
}

float ValorCampoModelo(int32_t Campo)
{
    const FSTRVModelo* Modelo = ModeloElegido();
    if (!Modelo) return Campo == 4 ? 1.0f : 0.0f;
    switch (Campo)
    {
    case 0: return static_cast<float>(Modelo->X);
    case 1: return static_cast<float>(Modelo->Y);
    case 2: return static_cast<float>(Modelo->Z);
    case 3: return Modelo->Giro;
    default: return Modelo->Escala;
    }
}

bool FijarCampoModelo(int32_t Campo, float Valor)
{
    FSTRVModelo* Modelo = ModeloElegido();
    // Checked before the switch because std::clamp would let a NaN through into the record.
    if (!Modelo || !NumeroDeCampoValido(Valor)) return false;
    switch (Campo)
    {
    case 0: Modelo->X = Valor; break;
    case 1: Modelo->Y = Valor; break;
    case 2: Modelo->Z = Valor; break;
    case 3: Modelo->Giro = GiroEnRango(Valor); break;
    // Typing 0 stores 0.001 and 5000 stores 1000.
    default: Modelo->Escala = std::clamp(Valor, EscalaMinima, EscalaMaxima); break;
    }
    Modelo->bTransformacionPendiente = true;
    return true;
}

std::shared_ptr<SWidget> ConstruirEtiquetaModelo(const UStravikPanelEscenografia& Panel, const char* Texto)
{
    // The text is copied into the lambda, which runs long after the caller's pointer may be gone.
    return SNew(STextBlock)
        .Text_Lambda([Texto = std::string(Texto)] { return Traducir(Texto); })
        .Font(Panel.Estilos.FuenteEtiqueta)
        .ColorAndOpacity(EscenografiaColores::Etiqueta);
}

std::shared_ptr<SWidget> ConstruirCampoModelo(UStravikPanelEscenografia& Panel, const char* Etiqueta, int32_t Campo)
{
    struct FCampo
    {
        float Paso;
        int32_t MinDecimales;
        int32_t MaxDecimales;
    };
    // One row per field number. Rotation steps by whole degrees and shows 90, not 90.00; scale
    // needs a third decimal to show its minimum of 0.001.
    const FCampo Campos[] = {{0.01f, 2, 2}, {0.01f, 2, 2}, {0.01f, 2, 2}, {1.0f, 0, 2}, {0.001f, 2, 3}};
    const FCampo& Ajuste = Campos[std::clamp(Campo, 0, 4)];
    const std::function<void()> Marcar = ConMarca(Panel, [] {});
    // Captures by value, since the widget's events fire after this function has returned.
    const auto Fijar = [Campo, Marcar](float Valor) {
        // The mark follows the model's own rule: nothing selected, nothing marked.
        if (FijarCampoModelo(Campo, Valor)) Marcar();
    };
    std::shared_ptr<SSpinBox<float>> Spin = SNew(SSpinBox<float>)
                                                .Style(&Panel.Estilos.EstiloSpin)
                                                .Font(Panel.Estilos.FuenteNumero)
                                                .Delta(Ajuste.Paso)
                                                .MinFractionalDigits(std::optional<int32_t>(Ajuste.MinDecimales))
                                                .MaxFractionalDigits(std::optional<int32_t>(Ajuste.MaxDecimales))
                                                .Value_Lambda([Campo] { return ValorCampoModelo(Campo); })
                                                .OnValueChanged_Lambda(Fijar)
                                                .OnValueCommitted_Lambda([Fijar](float Valor, ETextCommit::Type) { Fijar(Valor); });
    // Only the scale is limited in the widget; a rotation may be typed as 270 and is wrapped when
    // stored.
    if (Campo == 4)
    {
        Spin->SetMinValue(EscalaMinima);
        Spin->SetMaxValue(EscalaMaxima);
    }
    return SNew(SHorizontalBox)
        + SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Center).Padding(FMargin(0.0f, 0.0f, 6.0f, 0.0f))
        [
            SNew(SBox).WidthOverride(52.0f)[ConstruirEtiquetaModelo(Panel, Etiqueta)]
        ]
        + SHorizontalBox::Slot().FillWidth(1.0f)
        [
            SNew(SBox).MinDesiredHeight(22.0f)[Spin]
        ];
}
