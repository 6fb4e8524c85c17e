/*
 * Builds the camera side panel from the rig's state at that moment: the camera grid, the X-ray
 * switch, then the rows that suit the camera on air, the program block and the close button. The
 * widgets show a snapshot, so handlers that change a stored setting save it and ask for a refresh
 * or pose the camera again. The handlers keep no pointer to the rig and look it up again at each
 * click.
 */
#include "Cameras/StravikPanelCamaras.h"

#include "Cameras/StravikCajaRecinto.h"
#include "Cameras/StravikCamaraRig.h"
#include "Cameras/StravikCamaraTecnico.h"
#include "Cameras/StravikCamaras.h"
#include "Cameras/StravikNombresCamara.h"
#include "Cameras/StravikPoseCamara.h"
#include "Cameras/StravikPresetsCamaras.h"
#include "Cameras/StravikProgramaCamaras.h"
#include "Cameras/StravikRayosX.h"
#include "Interface/StravikBotones.h"
#include "Interface/StravikDiferido.h"
#include "Interface/StravikEstiloUI.h"
#include "Interface/StravikHostPaneles.h"
#include "Interface/StravikPanelCabecera.h"
#include "Interface/StravikPanelesLaterales.h"
#include "Language/StravikIdioma.h"

#include "Core/StringUtil.h"
#include "Engine/World.h"
#include "Object/WeakObjectPtr.h"
#include "Slate/Widgets/SBorder.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/STextBlock.h"
#include "Slate/Widgets/SUniformGridPanel.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
    constexpr float FovMinimo = 60.0f;
    constexpr float FovMaximo = 120.0f;

    // Label and help are translated here, so callers pass the untranslated English text. An empty
    // help text skips the translation and gives no tooltip text.
    std::shared_ptr<SWidget> Etiqueta(const std::string& Texto, const std::string& Ayuda = "")
    {
        return SNew(STextBlock)
            .Text(Traducir(Texto))
            .Font(EstiloUI().FuentePequena)
            .ColorAndOpacity(ColorEtiquetaFila())
            .ToolTipText(Ayuda.empty() ? std::string() : Traducir(Ayuda));
    }

    // A labelled row: the label, then the row's own widgets.
    std::shared_ptr<SHorizontalBox> Fila(const std::string& Texto, const std::string& Ayuda = "")
    {
        std::shared_ptr<SHorizontalBox> Hecha = SNew(SHorizontalBox);
        Hecha->AddSlot().AutoWidth().VAlign(VAlign_Center).Padding(FMargin(0.0f, 0.0f, 6.0f, 0.0f))[Etiqueta(Texto, Ayuda)];
        return Hecha;
    }

    // Runs the action on the world and its rig while both live (the rig is found, not made).
    FSTRVAccionClic ConRig(UWorld* Mundo, std::function<void(UWorld&, AStravikCamaraRig&)> Accion)
    {
        // This only builds the handler. The stepping rows below, which learn the direction at the
        // click, build one and run it at once with a trailing ().
        return [Debil = TWeakObjectPtr<UWorld>(Mundo), Accion = std::move(Accion)] {
            UWorld* Vivo = Debil.Get();
            AStravikCamaraRig* Rig = Vivo ? ObtenerRig(Vivo, false) : nullptr;
            if (Rig) Accion(*Vivo, *Rig);
        };
    }

    // A path setting changed by hand: saved and shown.
    void Guardado(AStravikCamaraRig& Rig)
    {
        GuardarUltimaConfig(Rig);
        RefrescarPanelCamaras();
    }

    std::shared_ptr<SWidget> Rejilla(UWorld* Mundo, int32_t Camara)
    {
        std::shared_ptr<SUniformGridPanel> Grid = SNew(SUniformGridPanel).SlotPadding(FMargin(2.0f));
        const TWeakObjectPtr<UWorld> Debil(Mundo);
        for (int32_t I = 0; I <= NumCamaras; ++I)
        {
            // Eight buttons, four to a row: camera 7 lands in column 3 of row 1.
            const std::string Texto = I == 0 ? std::string("TECH (T)") : Printf("%s (%d)", NombreCamara(I).c_str(), I);
            const char* Ayuda = I == 0 ? "Technician view (walk / fly). Keys T or 0." : "Show this camera. Press its number again to change the view.";
            // The compact style's small padding keeps "TRAVEL (7)" inside a quarter of the panel.
            Grid->AddSlot(I % 4, I / 4)
            [
                CrearBotonEstilo(EstiloUI().BtnCompacto, Texto, I == Camara ? 1.0f : 0.5f,
                                [Debil, I] {
                                    // A placed camera needs a rig, so one is made if there is
                                    // none. The technician button only looks for an existing rig
                                    // and does nothing without it.
                                    AStravikCamaraRig* Rig = Debil.Get() ? ObtenerRig(Debil.Get(), I >= 1) : nullptr;
                                    if (!Rig) return;
                                    // A camera chosen by hand stops the automatic program, which
                                    // could otherwise switch away from it.
                                    Rig->bAutoSwitch = false;
                                    CambiarCamara(*Rig, I, -1);
                                },
                                Ayuda)
            ];
        }
        return Grid;
    }

    std::shared_ptr<SWidget> FilaPantalla(UWorld* Mundo, int32_t Camara)
    {
        // Camera 2 shows the button lit even while the stored choice is off. The handler returns
        // early for that camera, so a click there cannot change the choice behind the lit button.
        const bool bEncendido = RayosXEnPantalla() || Camara == 2;
        std::shared_ptr<SHorizontalBox> Hecha = Fila("SCREEN");
        Hecha->AddSlot().AutoWidth()
        [
            CrearBotonEstilo(EstiloUI().Btn, "X-RAY", bEncendido ? 1.0f : 0.5f,
                             [Debil = TWeakObjectPtr<UWorld>(Mundo), Camara] {
                                 UWorld* Vivo = Debil.Get();
                                 if (!Vivo || Camara == 2) return;
                                 // The choice does not live in the rig, so it flips even when the
                                 // world has none; the rig is needed only for saving. The second
                                 // reading below sees the new value, so ObtenerRayosX runs only
                                 // when switching on.
                                 FijarRayosXEnPantalla(!RayosXEnPantalla());
                                 if (RayosXEnPantalla()) ObtenerRayosX(Vivo);
                                 if (AStravikCamaraRig* Rig = ObtenerRig(Vivo, false)) GuardarUltimaConfig(*Rig);
                                 RefrescarPanelCamaras();
                             },
                             Camara == 2 ? "Camera 2 is always in X-RAY"
                                         : "X-RAY: the screen (and PGM) shows the venue like the 3D editor: see-through room, floor grid and disabled "
                                           "screens. Works with any camera and AUTO SWITCH.")
        ];
        return Hecha;
    }

    std::shared_ptr<SWidget> FilaVista(UWorld* Mundo, const AStravikCamaraRig& Rig)
    {
        const int32_t Camara = Rig.CamaraActual;
        // The views of a moving camera are its speeds, so the same buttons serve under another
        // label.
        std::shared_ptr<SHorizontalBox> Hecha = Fila(EsCamaraMovil(Camara) ? "SPEED" : "VIEW");
        for (int32_t V = 0; V < NumVariantes(Camara); ++V)
        {
            Hecha->AddSlot().FillWidth(1.0f).Padding(FMargin(1.0f, 0.0f))
            [
                CrearBotonPanel(NombreVariante(Camara, V), V == Rig.VarianteActual,
                                [Debil = TWeakObjectPtr<UWorld>(Mundo), Camara, V] {
                                    if (UWorld* Vivo = Debil.Get()) UStravikCamaras::MostrarCamara(Vivo, Camara, V);
                                },
                                0.0f, "")
            ];
        }
        return Hecha;
    }

    // Returns a reference so that callers can write through it. Camera 7 uses Fov[6], and numbers
    // below 1 use the technician's value. A stored value of 0 or less means automatic.
    float& FovGuardado(AStravikCamaraRig& Rig, int32_t Camara)
    {
        return Camara >= 1 ? Rig.Fov[Camara - 1] : Rig.FovTech;
    }

    // The stored field of view of the camera taken into effect.
    void AplicarFov(UWorld& Mundo, AStravikCamaraRig& Rig, int32_t Camara)
    {
        // Saving happens whichever camera is on air. The technician's lens is set directly, while
        // a placed camera is posed again with its present view. If another camera has come on air
        // since the panel was built, the new value is only stored.
        GuardarUltimaConfig(Rig);
        if (Camara == 0)
        {
            FijarFovTecnico(&Mundo, Rig.FovTech);
            RefrescarPanelCamaras();
        }
        else if (Rig.CamaraActual == Camara)
        {
            CambiarCamara(Rig, Camara, Rig.VarianteActual);
        }
    }

    std::shared_ptr<SWidget> FilaFov(UWorld* Mundo, AStravikCamaraRig& Rig, UCameraComponent& Lente)
    {
        const int32_t Camara = Rig.CamaraActual;
        // Inside this method the name hides the function Guardado; changes here go through
        // AplicarFov instead.
        const float Guardado = FovGuardado(Rig, Camara);
        // In automatic the row shows what the lens has at the moment the panel is built.
        const float Mostrado = Guardado > 0.0f ? Guardado : Lente.FieldOfView;
        const auto Paso = [Mundo, Camara, Mostrado](float Delta) {
            return ConRig(Mundo, [Camara, Mostrado, Delta](UWorld& Vivo, AStravikCamaraRig& R) {
                float& Fov = FovGuardado(R, Camara);
                // The stored value is read at the click, so repeated clicks add up even on a panel
                // that has not been rebuilt. From automatic, the shown value is first rounded to a
                // multiple of 5: 93.2 gives floor(19.14) * 5 = 95, and "+" then stores 100.
                const float Base = Fov > 0.0f ? Fov : std::floor(Mostrado * 0.2f + 0.5f) * 5.0f;
                // These are the limits the setup document is read with, so a value stored here
                // comes back unchanged.
                Fov = std::clamp(Base + Delta, FovMinimo, FovMaximo);
                AplicarFov(Vivo, R, Camara);
            });
        };
        std::shared_ptr<SHorizontalBox> Hecha = Fila("FOV", "Field of view (lens opening) of this view, in degrees");
        Hecha->AddSlot().AutoWidth().VAlign(VAlign_Center)[CrearBotonPequeno("\u2212", Paso(-5.0f), "Narrower")];
        Hecha->AddSlot().AutoWidth().VAlign(VAlign_Center)
        [
            SNew(SBox).WidthOverride(64.0f).HAlign(HAlign_Center)
            [
                SNew(STextBlock).Text(Printf("%d", static_cast<int32_t>(std::floor(Mostrado + 0.5f)))).Font(EstiloUI().FuenteBoton)
            ]
        ];
        Hecha->AddSlot().AutoWidth().VAlign(VAlign_Center)[CrearBotonPequeno("+", Paso(5.0f), "Wider")];
        Hecha->AddSlot().AutoWidth().VAlign(VAlign_Center).Padding(FMargin(6.0f, 0.0f, 0.0f, 0.0f))
        [
            CrearBotonPanel("AUTO", Guardado <= 0.0f,
                            ConRig(Mundo,
                                   [Camara](UWorld& Vivo, AStravikCamaraRig& R) {
                                       FovGuardado(R, Camara) = -1.0f;
                                       AplicarFov(Vivo, R, Camara);
                                   }),
                            52.0f, Camara == 0 ? "Original field of view of the technician view" : "Automatic field of view")
        ];
        return Hecha;
    }

    // One moving-path setting: its row and how "−" and "+" change it.
    struct FAjusteRecorrido
    {
        const char* Etiqueta;
        const char* Ayuda;
        // A member pointer lets one row function edit whichever path setting it is given.
        float FSTRVMovimiento::*Campo;
        // The value the row shows, in metres (the automatic one while the setting is not above 0).
        double Mostrado;
        // The change for one press and the limits of the result, in metres like the value shown.
        double Paso;
        double Maximo;
        double Minimo;
    };

    std::shared_ptr<SWidget> FilaAjuste(UWorld* Mundo, const FAjusteRecorrido& A, bool bAutomatico)
    {
        // The handler copies A because callers pass a temporary that is gone by the time of a
        // click.
        return CrearFilaRecorrido(A.Etiqueta, Printf("%.1f m", A.Mostrado), bAutomatico,
                                  [Mundo, A](int32_t Delta) {
                                      ConRig(Mundo, [A, Delta](UWorld&, AStravikCamaraRig& R) {
                                          float& Valor = R.Movimiento.*A.Campo;
                                          // The first press on an automatic setting starts from
                                          // the value on show, so the path does not jump: 7.3 m
                                          // with a step of 0.5 becomes 7.8 m.
                                          const double Inicio = Valor > 0.0f ? Valor : A.Mostrado;
                                          // The minimum is applied last and wins if a small room
                                          // puts the maximum below it: limits of 0.8 and 1.0 give
                                          // 1.0. std::clamp does not allow limits in that order.
                                          Valor = static_cast<float>(std::max(std::min(Inicio + Delta * A.Paso, A.Maximo), A.Minimo));
                                          Guardado(R);
                                      })();
                                  },
                                  A.Ayuda);
    }

    std::shared_ptr<SWidget> FilaModo(UWorld* Mundo, int32_t Modo)
    {
        static const char* const Modos[][2] = {{"SWING", "Goes back and forth in an arc in front of the screens"},
                                               {"LOOP CW", "Endless full turn, clockwise (seen from above)"},
                                               {"LOOP CCW", "Endless full turn, counterclockwise (seen from above)"}};
        std::shared_ptr<SHorizontalBox> Hecha = Fila("MODE");
        for (int32_t M = 0; M < 3; ++M)
        {
            Hecha->AddSlot().FillWidth(1.0f).Padding(FMargin(1.0f, 0.0f))
            [
                CrearBotonPanel(Modos[M][0], M == Modo,
                                ConRig(Mundo,
                                       [M](UWorld&, AStravikCamaraRig& R) {
                                           // From the swing to a loop, the loop starts where the swing stood.
                                           if (M != 0 && R.Movimiento.orbModo == 0)
                                           {
                                               const double Arco = std::clamp(R.Movimiento.orbArco, 30.0f, 160.0f);
                                               // The swing's angle is the sine of its phase times
                                               // half the arc, brought into [0, 360). With an arc
                                               // of 140 and a sine of -0.5 that is -35 + 360 = 325.
                                               // Going from one loop to the other skips this and
                                               // keeps the angle.
                                               R.AnguloOrbita = std::fmod(std::sin(R.FaseVaiven) * Arco * 0.5 + 360.0, 360.0);
                                           }
                                           // Written after the test above, which needs the old
                                           // mode.
                                           R.Movimiento.orbModo = M;
                                           Guardado(R);
                                       }),
                                0.0f, Modos[M][1])
            ];
        }
        return Hecha;
    }

    // Expects camera 2, 6 or 7 on air, which CrearPanelCamaras checks; the last branch takes
    // whatever is not 2 or 6. Room and path lengths are divided by 100 to reach the metres used by
    // the settings.
    void AgregarRecorridos(SVerticalBox& Columna, UWorld* Mundo, const AStravikCamaraRig& Rig)
    {
        const int32_t Camara = Rig.CamaraActual;
        const FSTRVCajaRecinto Caja = CalcularCajaRecinto(Mundo);
        const FSTRVMovimiento& M = Rig.Movimiento;
        const FSTRVTrayectorias T = CalcularTrayectorias(Caja, M);
        // The widest orbit stays 50 units inside the nearer walls: half sides of 800 and 1200 give
        // (800 - 50) / 100 = 7.5 m. The floor of 1 keeps it from falling below the row's own
        // minimum.
        const double Radio = std::max((std::min(Caja.MedioAncho, Caja.MedioLargo) - 50.0) / 100.0, 1.0);
        // Leaves 30 units under the ceiling, so a height of 600 allows 5.7 m. The floor of 0.6
        // stays above the 0.3 used as the lowest height.
        const double H = std::max((Caja.Alto - 30.0) / 100.0, 0.6);
        const double Largo = 2.0 * Caja.MedioLargo / 100.0;
        const auto Agregar = [&](std::shared_ptr<SWidget> Widget) {
            Columna.AddSlot().AutoHeight().Padding(FMargin(0.0f, 2.0f))[Widget];
        };
        // Written as "not above 0" so that the row is marked automatic by the same test FilaAjuste
        // uses to pick its starting value.
        const auto Ajuste = [&](const FAjusteRecorrido& A) { Agregar(FilaAjuste(Mundo, A, !(M.*A.Campo > 0.0f))); };

        if (Camara == 2)
        {
            // The lower limit comes from the computed paths and changes with the room; the upper
            // one is fixed.
            Ajuste({"DISTANCE", "How far from the center of the venue the camera turns (outside the room)", &FSTRVMovimiento::xrDist,
                    T.DistRayosX / 100.0, 1.0, 500.0, T.DistMinRayosX / 100.0});
            Ajuste({"HEIGHT", "Camera height", &FSTRVMovimiento::xrAltura, T.AlturaRayosX / 100.0, 1.0, 500.0, 0.5});
        }
        else if (Camara == 6)
        {
            Agregar(FilaModo(Mundo, M.orbModo));
            Ajuste({"RADIUS", "How far from the center the camera orbits", &FSTRVMovimiento::orbRadio, T.RadioOrbita / 100.0, 0.5, Radio, 1.0});
            Ajuste({"HEIGHT", "Orbit height", &FSTRVMovimiento::orbAltura, T.AlturaOrbita / 100.0, 0.5, H, 0.3});
            if (M.orbModo == 0)
            {
                // The arc is in degrees and has no automatic value, so it does not fit
                // FAjusteRecorrido. The trajectory holds half the arc, hence the doubling. Each
                // press changes the stored arc by 10 within the same 30 to 160 that
                // AvanzarMovimiento applies.
                Agregar(CrearFilaRecorrido("ARC", Printf("%d\u00B0", static_cast<int32_t>(std::lround(2.0 * T.MedioArco))), false,
                                           [Mundo](int32_t Delta) {
                                               ConRig(Mundo, [Delta](UWorld&, AStravikCamaraRig& R) {
                                                   R.Movimiento.orbArco = std::clamp(R.Movimiento.orbArco + 10.0f * Delta, 30.0f, 160.0f);
                                                   Guardado(R);
                                               })();
                                           },
                                           "How wide the arc is (always in front of the screens)"));
            }
        }
        else
        {
            // The trajectory counts from the middle of the room and the row from its back, so half
            // the length is added: -900 in a room with a half length of 1200 shows 3.0 m.
            Ajuste({"START", "Where it starts: meters from the back of the audience", &FSTRVMovimiento::travInicio,
                    (T.InicioTravel + Caja.MedioLargo) / 100.0, 0.5, Largo, 0.5});
            // Counted from the screens toward the audience, so "+" ends the ride farther from the
            // stage. With Fondo at 1000 and the end at 700 the row shows 3.0 m.
            Ajuste({"END", "Where it ends: meters before the stage screens", &FSTRVMovimiento::travFin, (Caja.Fondo - T.FinTravel) / 100.0, 0.5,
                    Largo, 1.0});
            // An automatic height shows 2.6 m instead of T.AlturaTravel, and the first press
            // counts from there: "-" stores 2.1.
            Ajuste({"HEIGHT", "Travel height", &FSTRVMovimiento::travAltura, T.bAlturaTravelAuto ? 2.6 : T.AlturaTravel / 100.0, 0.5, H, 0.3});
        }
        Columna.AddSlot().AutoHeight().Padding(FMargin(0.0f, 2.0f)).HAlign(HAlign_Left)
        [
            CrearBotonPanel("AUTO", true,
                            ConRig(Mundo,
                                   [Camara](UWorld&, AStravikCamaraRig& R) {
                                       FSTRVMovimiento& Mov = R.Movimiento;
                                       // Only the settings of the camera the panel was built for
                                       // are reset; the paths of the other two stay as they were.
                                       if (Camara == 2) Mov.xrDist = Mov.xrAltura = -1.0f;
                                       if (Camara == 6)
                                       {
                                           Mov.orbRadio = Mov.orbAltura = -1.0f;
                                           // Arc and mode have no automatic value, so they go back
                                           // to fixed ones: a swing of 140 degrees.
                                           Mov.orbArco = 140.0f;
                                           Mov.orbModo = 0;
                                       }
                                       if (Camara == 7) Mov.travInicio = Mov.travFin = Mov.travAltura = -1.0f;
                                       Guardado(R);
                                   }),
                            70.0f, "Back to the automatic path for this room")
        ];
    }
}

std::shared_ptr<SWidget> CrearFilaRecorrido(const std::string& Texto, const std::string& Valor, bool bAutomatico,
                                            std::function<void(int32_t)> Ajustar, const std::string& Ayuda)
{
    std::shared_ptr<SHorizontalBox> Hecha = SNew(SHorizontalBox);
    Hecha->AddSlot().FillWidth(1.0f).VAlign(VAlign_Center)[Etiqueta(Texto, Ayuda)];
    // The row knows nothing of units or limits. It reports only the direction, -1 or 1, and
    // Ajustar turns that into a change, so the text on show stays the same until the panel is
    // rebuilt.
    Hecha->AddSlot().AutoWidth().VAlign(VAlign_Center)[CrearBotonPequeno("\u2212", [Ajustar] { Ajustar(-1); }, "Less")];
    Hecha->AddSlot().AutoWidth().VAlign(VAlign_Center)
    [
        SNew(SBox).WidthOverride(64.0f).HAlign(HAlign_Center)
        [
            SNew(STextBlock)
                .Text(bAutomatico ? Valor + " A" : Valor)
                .Font(EstiloUI().FuenteBoton)
                .ColorAndOpacity(ColorEtiquetaFila())
                .ToolTipText(bAutomatico ? Traducir("A = automatic (from the room size)") : std::string())
        ]
    ];
    Hecha->AddSlot().AutoWidth().VAlign(VAlign_Center)[CrearBotonPequeno("+", [Ajustar] { Ajustar(1); }, "More")];
    return Hecha;
}

std::shared_ptr<SWidget> CrearPanelCamaras(UWorld* Mundo)
{
    // Building the panel makes the rig if the world has none. Without a world the panel is still
    // built, as for camera 0, and the rows that need a rig are left out.
    AStravikCamaraRig* Rig = Mundo ? ObtenerRig(Mundo, true) : nullptr;
    const int32_t Camara = Rig ? Rig->CamaraActual : 0;
    std::shared_ptr<SVerticalBox> Columna = SNew(SVerticalBox);
    const auto Agregar = [&Columna](std::shared_ptr<SWidget> Widget, float Arriba = 6.0f) {
        Columna->AddSlot().AutoHeight().Padding(FMargin(0.0f, Arriba, 0.0f, 0.0f))[Widget];
    };
    Columna->AddSlot().AutoHeight()[CrearCabeceraPanel("CAMERAS", "camaras")];
    Agregar(Rejilla(Mundo, Camara));
    Agregar(FilaPantalla(Mundo, Camara));
    if (Rig && Camara >= 1) Agregar(FilaVista(Mundo, *Rig));
    // The technician view has its own camera outside the rig. Either lens can be missing, and the
    // row is then left out because FilaFov takes it by reference.
    UCameraComponent* Lente = !Rig ? nullptr : Camara >= 1 ? Rig->GetCameraComponent() : CamaraTecnico(Mundo);
    if (Rig && Lente) Agregar(FilaFov(Mundo, *Rig, *Lente));
    if (Rig && EsCamaraMovil(Camara))
    {
        Agregar(CrearSeparador(), 8.0f);
        AgregarRecorridos(*Columna, Mundo, *Rig);
    }
    Agregar(CrearSeparador(), 8.0f);
    Agregar(CrearBloqueProgramaCamaras(Mundo), 8.0f);
    Agregar(CrearBotonPanel("CLOSE  (C)", true,
                            [Debil = TWeakObjectPtr<UObject>(Mundo)] {
                                // Closing waits for the next tick, so the click is over before the
                                // panel that holds this button goes away. The panel is tested
                                // again at that point because AlternarPanel toggles: two clicks in
                                // one frame would otherwise close it and open it again.
                                EjecutarEnSiguienteTick(Debil, [](UObject* Vivo) {
                                    if (PanelAbierto(ESTRVPanelLateral::Camaras)) AlternarPanel(Vivo, ESTRVPanelLateral::Camaras);
                                });
                            },
                            0.0f, ""),
            10.0f);
    return SNew(SBorder).BorderImage(&EstiloUI().FondoPanel).Padding(FMargin(10.0f))[Columna];
}
