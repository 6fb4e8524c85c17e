/*
 * Builds the panel block that edits and runs the automatic camera program and manages the presets.
 * The widgets are made afresh on each build from the rig, the stored sequence and the preset list,
 * and their clicks go back through UStravikCamaras. What has to outlive a rebuild, the typed name
 * and the preset armed for removal, sits in one static state. Removing a preset takes two clicks
 * with a rebuild between them, so CrearBloqueProgramaCamaras must settle the arming before it
 * makes the preset rows.
 */
#include "Cameras/StravikProgramaCamaras.h"

#include "Cameras/StravikCamaraRig.h"
#include "Cameras/StravikCamaras.h"
#include "Cameras/StravikNombresCamara.h"
#include "Cameras/StravikPresetsCamaras.h"
#include "Interface/StravikBotones.h"
#include "Interface/StravikEstiloUI.h"
#include "Interface/StravikHostPaneles.h"
#include "Interface/StravikPanelCabecera.h"
#include "Interface/StravikToast.h"
#include "Language/StravikIdioma.h"

#include "Core/StringUtil.h"
#include "Engine/World.h"
#include "Object/WeakObjectPtr.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/SEditableTextBox.h"
#include "Slate/Widgets/STextBlock.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace
{
    const FLinearColor ColorAlAire(0.55f, 0.85f, 1.0f, 1.0f);

    struct FEstadoPrograma
    {
        // The name box's text, kept across rebuilds.
        std::string Nombre;
        // The preset whose "X" reads "SURE?".
        std::string Armado;
        // The arming's own rebuild keeps it; any other rebuild disarms.
        bool bArmadoRecien = false;
    };

    FEstadoPrograma& Estado()
    {
        // One instance serves every build of the block, whichever world it is made for.
        static FEstadoPrograma Unico;
        return Unico;
    }

    // Applies Cambio to a copy of the program; DefinirSecuencia when it changed.
    FSTRVAccionClic Editar(UWorld* Mundo, std::function<void(std::vector<FSTRVPasoCamara>&)> Cambio)
    {
        // The sequence is fetched at the click, not when the row was built, so Cambio works on the
        // current steps. An index captured by a row may be out of date by then, which is why each
        // Cambio that uses one checks it against the size. The weak pointer turns a click after
        // the world is gone into nothing.
        return [Debil = TWeakObjectPtr<UWorld>(Mundo), Cambio = std::move(Cambio)] {
            UWorld* Vivo = Debil.Get();
            if (!Vivo) return;
            const std::vector<FSTRVPasoCamara> Antes = UStravikCamaras::ObtenerSecuencia(Vivo);
            std::vector<FSTRVPasoCamara> Pasos = Antes;
            Cambio(Pasos);
            // Clicks without effect stop here, such as moving the first step up or taking a second
            // from a step already at 1.
            if (Pasos != Antes) UStravikCamaras::DefinirSecuencia(Vivo, Pasos);
        };
    }

    std::shared_ptr<SWidget> FilaPaso(UWorld* Mundo, const FSTRVPasoCamara& Paso, size_t Indice, bool bAlAire)
    {
        const std::string Texto = Traducir(Printf("%d. %s \u00B7 %s", static_cast<int32_t>(Indice + 1), NombreCamara(Paso.Camara).c_str(),
                                                  NombreVariante(Paso.Camara, Paso.Variante).c_str()));
        // Mundo is captured raw because this lambda runs while the row is being built; the click
        // action it returns holds the world weakly, through Editar.
        const auto Segundos = [Mundo, Indice](float Delta) {
            return Editar(Mundo, [Indice, Delta](std::vector<FSTRVPasoCamara>& Pasos) {
                // The clamp holds a step within 1 to 600 seconds: 600 plus 1 stays 600, which
                // Editar then sees as no change.
                if (Indice < Pasos.size()) Pasos[Indice].Segundos = std::clamp(Pasos[Indice].Segundos + Delta, 1.0f, 600.0f);
            });
        };
        const auto Mover = [Mundo, Indice](int32_t Hacia) {
            return Editar(Mundo, [Indice, Hacia](std::vector<FSTRVPasoCamara>& Pasos) {
                // Moving index 0 up adds -1 to an unsigned value, which wraps to the largest
                // size_t and fails the check below, so nothing is swapped. Moving the last step
                // down gives the size itself and fails the same way. Index 2 with -1 gives 1.
                const size_t Otro = Indice + Hacia;
                if (Indice < Pasos.size() && Otro < Pasos.size()) std::swap(Pasos[Indice], Pasos[Otro]);
            });
        };
        std::shared_ptr<SHorizontalBox> Fila = SNew(SHorizontalBox);
        Fila->AddSlot().FillWidth(1.0f).VAlign(VAlign_Center)
        [
            SNew(STextBlock).Text(Texto).Font(EstiloUI().FuentePequena).ColorAndOpacity(bAlAire ? ColorAlAire : ColorEtiquetaFila())
        ];
        Fila->AddSlot().AutoWidth().VAlign(VAlign_Center)[CrearBotonPequeno("\u2212", Segundos(-1.0f), "1 second less")];
        // The duration is rounded for display alone; a stored 7.5 reads "8 s", and the buttons
        // still add to or take from 7.5.
        Fila->AddSlot().AutoWidth().VAlign(VAlign_Center)
        [
            SNew(SBox).WidthOverride(40.0f).HAlign(HAlign_Center)
            [
                SNew(STextBlock).Text(Printf("%d s", static_cast<int32_t>(std::lround(Paso.Segundos)))).Font(EstiloUI().FuenteBoton)
            ]
        ];
        Fila->AddSlot().AutoWidth().VAlign(VAlign_Center)[CrearBotonPequeno("+", Segundos(1.0f), "1 second more")];
        Fila->AddSlot().AutoWidth().VAlign(VAlign_Center).Padding(FMargin(4.0f, 0.0f, 0.0f, 0.0f))[CrearBotonPequeno("\u25B2", Mover(-1), "Move up")];
        Fila->AddSlot().AutoWidth().VAlign(VAlign_Center)[CrearBotonPequeno("\u25BC", Mover(1), "Move down")];
        Fila->AddSlot().AutoWidth().VAlign(VAlign_Center)
        [
            CrearBotonPequeno("X",
                              Editar(Mundo,
                                     [Indice](std::vector<FSTRVPasoCamara>& Pasos) {
                                         if (Indice < Pasos.size()) Pasos.erase(Pasos.begin() + static_cast<std::ptrdiff_t>(Indice));
                                     }),
                              "Remove this step")
        ];
        return Fila;
    }

    std::shared_ptr<SWidget> FilaMarcha(UWorld* Mundo, bool bCorre)
    {
        const TWeakObjectPtr<UWorld> Debil(Mundo);
        std::shared_ptr<SHorizontalBox> Fila = SNew(SHorizontalBox);
        Fila->AddSlot().FillWidth(1.0f).Padding(FMargin(0.0f, 0.0f, 2.0f, 0.0f))
        [
            CrearBotonPanel("START", bCorre,
                            [Debil] {
                                if (UWorld* Vivo = Debil.Get()) UStravikCamaras::IniciarAutoSwitch(Vivo);
                            },
                            0.0f, "Switch cameras automatically in this order")
        ];
        Fila->AddSlot().FillWidth(1.0f).Padding(FMargin(2.0f, 0.0f, 0.0f, 0.0f))
        [
            CrearBotonPanel("STOP", true,
                            [Debil] {
                                if (UWorld* Vivo = Debil.Get()) UStravikCamaras::DetenerAutoSwitch(Vivo);
                            },
                            0.0f, "Stop switching (stays on the current camera)")
        ];
        return Fila;
    }

    void Guardar(UWorld* Mundo, const std::weak_ptr<SEditableTextBox>& Caja)
    {
        FEstadoPrograma& E = Estado();
        std::string Limpio;
        // Checked ahead of saving so that a refused name and a failed save give different
        // messages. Limpio is not used further, since the name is passed on as typed. Both
        // failures leave the typed text in place for another try.
        if (!NombrePreset(E.Nombre, Limpio))
        {
            MostrarToast("That preset name cannot be used.");
            return;
        }
        if (!UStravikCamaras::GuardarPresetCamaras(Mundo, E.Nombre))
        {
            MostrarToast("The preset could not be saved.");
            return;
        }
        // The state and the visible box are separate copies, so both are emptied: the state for
        // the next rebuild, the box for the widget on screen, if it still exists.
        E.Nombre.clear();
        if (const std::shared_ptr<SEditableTextBox> Viva = Caja.lock()) Viva->SetText(std::string());
    }

    std::shared_ptr<SWidget> FilaGuardar(UWorld* Mundo)
    {
        // The box starts from the stored name and writes each change back, so a half-typed name
        // survives a rebuild caused by some other click.
        std::shared_ptr<SEditableTextBox> Caja = SNew(SEditableTextBox)
                                                     .Style(&EstiloUI().CajaTexto)
                                                     .Font(EstiloUI().FuentePequena)
                                                     .Text(Estado().Nombre)
                                                     .HintText(Traducir("Preset name"))
                                                     .OnTextChanged_Lambda([](const FText& Texto) { Estado().Nombre = Texto.ToString(); });
        TextosDePanel()[0] = Caja;
        std::shared_ptr<SHorizontalBox> Fila = SNew(SHorizontalBox);
        Fila->AddSlot().FillWidth(1.0f).VAlign(VAlign_Center).Padding(FMargin(0.0f, 0.0f, 4.0f, 0.0f))[Caja];
        // The click holds the box weakly, so the button does not keep it alive once the row is
        // dropped.
        Fila->AddSlot().AutoWidth()
        [
            CrearBotonPanel("SAVE", true,
                            [Debil = TWeakObjectPtr<UWorld>(Mundo), CajaDebil = std::weak_ptr<SEditableTextBox>(Caja)] {
                                if (UWorld* Vivo = Debil.Get()) Guardar(Vivo, CajaDebil);
                            },
                            0.0f, "Saves the views and the AUTO SWITCH sequence with this name (works with any venue)")
        ];
        return Fila;
    }

    std::shared_ptr<SWidget> FilaPreset(UWorld* Mundo, const std::string& Nombre)
    {
        // Read once per build, so the label turns to "SURE?" only through the rebuild that the
        // first click asks for.
        const bool bArmado = Estado().Armado == Nombre;
        const TWeakObjectPtr<UWorld> Debil(Mundo);
        std::shared_ptr<SHorizontalBox> Fila = SNew(SHorizontalBox);
        Fila->AddSlot().FillWidth(1.0f).Padding(FMargin(0.0f, 0.0f, 2.0f, 0.0f))
        [
            CrearBotonCompacto(Nombre, 0.0f, 22.0f,
                               [Debil, Nombre] {
                                   if (UWorld* Vivo = Debil.Get()) UStravikCamaras::CargarPresetCamaras(Vivo, Nombre);
                               },
                               Traducir("Load this preset"))
        ];
        Fila->AddSlot().AutoWidth()
        [
            CrearBotonCompacto(bArmado ? Traducir("SURE?") : std::string("X"), bArmado ? 0.0f : 26.0f, 22.0f,
                               [Nombre] {
                                   FEstadoPrograma& E = Estado();
                                   // Compared again at the click, against the current state. One
                                   // name is held at a time, so arming a second preset disarms the
                                   // first.
                                   if (E.Armado == Nombre)
                                   {
                                       // Cleared before the removal, so a preset saved later under
                                       // the same name does not start out armed.
                                       E.Armado.clear();
                                       UStravikCamaras::BorrarPresetCamaras(Nombre);
                                       return;
                                   }
                                   E.Armado = Nombre;
                                   // Without this flag the rebuild requested below would disarm
                                   // the preset before its row could show "SURE?".
                                   E.bArmadoRecien = true;
                                   RefrescarPanelCamaras();
                               },
                               Traducir("Remove this preset (click twice)"), bArmado ? 1.0f : 0.5f)
        ];
        return Fila;
    }
}

std::shared_ptr<SWidget> CrearBloqueProgramaCamaras(UWorld* Mundo)
{
    FEstadoPrograma& E = Estado();
    // The first click sets the flag, and the rebuild that follows keeps the name and uses the flag
    // up. The next build finds it false and clears the name, so an unconfirmed removal lasts until
    // the panel is rebuilt for another reason.
    if (!E.bArmadoRecien) E.Armado.clear();
    E.bArmadoRecien = false;

    const AStravikCamaraRig* Rig = Mundo ? ObtenerRig(Mundo, false) : nullptr;
    const bool bCorre = Rig && Rig->bAutoSwitch;
    std::shared_ptr<SVerticalBox> Columna = SNew(SVerticalBox);
    const auto Agregar = [&Columna](std::shared_ptr<SWidget> Widget, float Arriba = 2.0f) {
        Columna->AddSlot().AutoHeight().Padding(FMargin(0.0f, Arriba, 0.0f, 0.0f))[Widget];
    };
    Columna->AddSlot().AutoHeight()[CrearCabeceraPanel("AUTO SWITCH  \u00B7  PRESETS", "")];
    const std::vector<FSTRVPasoCamara> Pasos = UStravikCamaras::ObtenerSecuencia(Mundo);
    for (size_t I = 0; I < Pasos.size(); ++I)
    {
        // bCorre is true only when there is a rig, so the && keeps Rig->PasoActual from being read
        // through a null pointer.
        Agregar(FilaPaso(Mundo, Pasos[I], I, bCorre && static_cast<int32_t>(I) == Rig->PasoActual), I == 0 ? 6.0f : 2.0f);
    }
    const bool bCamara = Rig && EsCamaraColocada(Rig->CamaraActual);
    // The click looks the rig up again, so it adds the view current at that moment, not the one
    // seen at build time. If no placed camera is on air by then, the steps stay unchanged. A view
    // already in the program is added once more as its own step.
    Agregar(CrearBotonPanel("+ ADD CURRENT VIEW", bCamara,
                            Editar(Mundo,
                                   [Debil = TWeakObjectPtr<UWorld>(Mundo)](std::vector<FSTRVPasoCamara>& Programa) {
                                       const AStravikCamaraRig* Ahora = Debil.Get() ? ObtenerRig(Debil.Get(), false) : nullptr;
                                       if (Ahora && EsCamaraColocada(Ahora->CamaraActual)) Programa.push_back({Ahora->CamaraActual, Ahora->VarianteActual, 8.0f});
                                   }),
                            0.0f, "Adds the camera and view you are seeing now (8 s)"),
            4.0f);
    Agregar(FilaMarcha(Mundo, bCorre), 4.0f);
    Agregar(FilaGuardar(Mundo), 8.0f);
    // These rows read the armed name, so they have to come after it is settled at the top.
    for (const std::string& Nombre : UStravikCamaras::ListarPresetsCamaras()) Agregar(FilaPreset(Mundo, Nombre));
    return Columna;
}
