/*
 * Builds the day/night controls and holds the small functions behind them. The widgets keep no
 * values of their own: their lambdas read AjustesEscenografia whenever Slate asks, and the
 * buttons, slider and field write back to the same settings. PLAY only sets the starting state and
 * a flag here; while that flag is set, moving a limit leaves the current hour alone, whereas
 * moving the slider ends the animation. Edits that should count as unsaved are wrapped in ConMarca
 * or call the marker it returns.
 */
#include "Scenery/StravikPanelDiaNoche.h"

#include "Core/StringUtil.h"
#include "Scenery/StravikCielo.h"
#include "Scenery/StravikEscenografiaEstado.h"
#include "Scenery/StravikPanelEscenografia.h"
#include "Scenery/StravikPanelLuz.h"

#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/SSlider.h"
#include "Slate/Widgets/STextBlock.h"

#include <algorithm>
#include <cmath>

namespace
{
    // The strength ON / OFF brings back.
    float SolGuardado = 2.0f;

    // Valor is kept inside the text lambda and called for each read, so the label follows the
    // setting without being rebuilt.
    std::shared_ptr<SWidget> Hora(const UStravikPanelLuz& Panel, std::function<float()> Valor, ETextJustify::Type Justificado)
    {
        return SNew(STextBlock)
            .Text_Lambda([Valor = std::move(Valor)] { return TextoHora(Valor()); })
            .Font(Panel.FuenteNumero)
            .Justification(Justificado)
            .ColorAndOpacity(EscenografiaColores::Valor);
    }

    std::shared_ptr<SWidget> Ancho(float Medida, std::shared_ptr<SWidget> Contenido)
    {
        return SNew(SBox).WidthOverride(Medida)[std::move(Contenido)];
    }

    // One row for either limit, with a half-hour step on each side. The lambdas capture Limite by
    // value because they outlive this call.
    std::shared_ptr<SWidget> FilaHora(UStravikPanelLuz& Panel, const char* Etiqueta, int32_t Limite)
    {
        const auto Valor = [Limite] { return Limite == 0 ? AjustesEscenografia().HoraInicio : AjustesEscenografia().HoraFin; };
        return SNew(SHorizontalBox)
            + SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Center)[Ancho(98.0f, ConstruirEtiquetaSeccion(Panel, Etiqueta))]
            + SHorizontalBox::Slot().AutoWidth()[Ancho(42.0f, ConstruirBotonChip(Panel, "-30", ConMarca(Panel, [Limite] { MoverLimiteHora(Limite, -0.5f); })))]
            + SHorizontalBox::Slot().FillWidth(1.0f).VAlign(VAlign_Center)[Hora(Panel, Valor, ETextJustify::Center)]
            + SHorizontalBox::Slot().AutoWidth()[Ancho(42.0f, ConstruirBotonChip(Panel, "+30", ConMarca(Panel, [Limite] { MoverLimiteHora(Limite, 0.5f); })))];
    }
}

// Rounds to the nearest minute: 18.5 gives 1110 minutes, so 18 and 30. The modulo catches rounding
// up to a full day: 23.999 * 60 + 0.5 is 1440.44, floored to 1440, which becomes 0 and reads
// "00:00" instead of "24:00".
std::string TextoHora(float Hora)
{
    const int32_t Minutos = static_cast<int32_t>(std::floor(static_cast<double>(EnvolverHora(Hora)) * 60.0 + 0.5)) % 1440;
    return Printf("%02d:%02d", Minutos / 60, Minutos % 60);
}

void MoverLimiteHora(int32_t Limite, float Horas)
{
    FSTRVAjustesEscenografia& Ajustes = AjustesEscenografia();
    float& Valor = Limite == 0 ? Ajustes.HoraInicio : Ajustes.HoraFin;
    // std::remainder gives -12 to 12, so the afternoon comes out negative and the next line lifts
    // it: 18.5 becomes -5.5, then 18.5 again. Moving 0.0 back by half an hour gives -0.5, then
    // 23.5. The inner pass plus 24 absorbs a tiny negative such as -1e-9 into exactly 24, which
    // the outer pass turns into 0; otherwise the lift could end on 24 itself.
    Valor = std::remainder(std::remainder(Valor + Horas, 24.0f) + 24.0f, 24.0f);
    if (Valor < 0.0f) Valor += 24.0f;
    // During playback the current hour belongs to the animation, so a moved limit must not make it
    // jump.
    if (!Ajustes.bReproduciendo) Ajustes.HoraActual = Valor;
}

void MoverHoraActual(float Hora)
{
    // std::clamp would let a NaN through, so it is refused before it can stop the animation or
    // reach the settings.
    if (!NumeroDeCampoValido(Hora)) return;
    FSTRVAjustesEscenografia& Ajustes = AjustesEscenografia();
    Ajustes.bReproduciendo = false;
    // The slider runs to 24, but the stored hour stops at 23.99: its right end then reads "23:59"
    // (1439.4 minutes) and does not wrap to midnight.
    Ajustes.HoraActual = std::clamp(Hora, 0.0f, 23.99f);
}

// Turning off 3.5 stores 3.5 and sets 0; the next press brings 3.5 back. Only this button writes
// SolGuardado, so a strength brought to 0 through the field returns as the one last switched off
// here, or 2.0 if there was none.
void AlternarSol()
{
    float& Fuerza = AjustesEscenografia().FuerzaSol;
    if (Fuerza > 0.0f)
    {
        SolGuardado = Fuerza;
        Fuerza = 0.0f;
        return;
    }
    Fuerza = SolGuardado > 0.0f ? SolGuardado : 2.0f;
}

// Starts from the event's start hour with no progress, also when pressed in the middle of a run.
// The hour is not advanced here.
void ReproducirDiaNoche()
{
    FSTRVAjustesEscenografia& Ajustes = AjustesEscenografia();
    Ajustes.HoraActual = Ajustes.HoraInicio;
    Ajustes.ProgresoReproduccion = 0.0f;
    Ajustes.bReproduciendo = true;
}

// Stops playback as well, or the animation would move the hour on from the start. The progress is
// left as it is, since ReproducirDiaNoche resets it.
void VolverAlInicio()
{
    FSTRVAjustesEscenografia& Ajustes = AjustesEscenografia();
    Ajustes.HoraActual = Ajustes.HoraInicio;
    Ajustes.bReproduciendo = false;
}

std::shared_ptr<SWidget> ConstruirPanelDiaNoche(UStravikPanelLuz& Panel)
{
    // The slider's callback takes a float and cannot be wrapped by ConMarca directly, so an empty
    // action gives a marker to call after the move.
    const std::function<void()> Marca = ConMarca(Panel, [] {});
    return SNew(SVerticalBox)
        + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 8.0f, 0.0f, 2.0f))[ConstruirEtiquetaSeccion(Panel, "DAY / NIGHT")]
        + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 2.0f, 0.0f, 2.0f))[FilaHora(Panel, "EVENT START", 0)]
        + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 2.0f, 0.0f, 2.0f))[FilaHora(Panel, "EVENT END", 1)]
        + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 4.0f, 0.0f, 2.0f))
        [
            SNew(SHorizontalBox)
            + SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Center)[Ancho(98.0f, ConstruirEtiquetaSeccion(Panel, "NOW"))]
            + SHorizontalBox::Slot().FillWidth(1.0f).VAlign(VAlign_Center)
            [
                SNew(SSlider)
                    .MinValue(0.0f)
                    .MaxValue(24.0f)
                    .StepSize(0.25f)
                    .IsFocusable(false)
                    .Value_Lambda([] { return AjustesEscenografia().HoraActual; })
                    .OnValueChanged_Lambda([Marca](float Valor) {
                        MoverHoraActual(Valor);
                        Marca();
                    })
            ]
            + SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Center).Padding(FMargin(6.0f, 0.0f, 0.0f, 0.0f))
            [
                Ancho(36.0f, Hora(Panel, [] { return AjustesEscenografia().HoraActual; }, ETextJustify::Right))
            ]
        ]
        + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 2.0f, 0.0f, 2.0f))
        [
            SNew(SHorizontalBox)
            + SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Center)[Ancho(98.0f, ConstruirEtiquetaSeccion(Panel, "SUN / MOON"))]
            + SHorizontalBox::Slot().FillWidth(1.0f)
            [
                ConstruirCampoLuz(Panel, FSTRVCampoLuz{0.0f, 20.0f, 2.0f, 0.05f, 2}, [] { return AjustesEscenografia().FuerzaSol; },
                                  [](float Valor) { AjustesEscenografia().FuerzaSol = std::clamp(Valor, 0.0f, 20.0f); })
            ]
            + SHorizontalBox::Slot().AutoWidth().Padding(FMargin(4.0f, 0.0f, 0.0f, 0.0f))
            [
                Ancho(54.0f, ConstruirBotonChip(Panel, "RESET", ConMarca(Panel, [] { AjustesEscenografia().FuerzaSol = 2.0f; })))
            ]
            + SHorizontalBox::Slot().AutoWidth().Padding(FMargin(4.0f, 0.0f, 0.0f, 0.0f))[Ancho(54.0f, ConstruirBotonChip(Panel, "ON / OFF", ConMarca(Panel, &AlternarSol)))]
        ]
        + SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 4.0f, 0.0f, 2.0f))
        [
            SNew(SHorizontalBox)
            + SHorizontalBox::Slot().FillWidth(1.0f).Padding(FMargin(0.0f, 0.0f, 3.0f, 0.0f))[ConstruirBotonChip(Panel, "PLAY 10 s", &ReproducirDiaNoche)]
            + SHorizontalBox::Slot().FillWidth(1.0f).Padding(FMargin(3.0f, 0.0f, 0.0f, 0.0f))[ConstruirBotonChip(Panel, "TO START", &VolverAlInicio)]
        ];
}
