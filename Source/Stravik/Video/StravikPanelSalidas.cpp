/*
 * Builds the outputs panel and turns its clicks into output settings. A click goes through Accion
 * to Cambiar, which reads the current settings, edits a copy, checks the one-PROGRAM rule,
 * configures the output and asks for a rebuild on the next tick. Reconstruir then makes all rows
 * anew from what the outputs report. The source picked for each output lives in a static array,
 * apart from the settings, so it outlasts both a rebuild and the panel itself.
 */
#include "Video/StravikPanelSalidas.h"

#include "Interface/StravikBotones.h"
#include "Interface/StravikDiferido.h"
#include "Interface/StravikEstiloUI.h"
#include "Interface/StravikPanelCabecera.h"
#include "Interface/StravikToast.h"
#include "Language/StravikIdioma.h"
#include "Video/StravikSalidas.h"
#include "Video/StravikSalidasRig.h"

#include "Core/StringUtil.h"
#include "Engine/World.h"
#include "Object/WeakObjectPtr.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/STextBlock.h"

#include <array>
#include <initializer_list>

namespace
{
    constexpr int32_t FuentePrograma = 8;

    // The source an output gets when it is switched on, kept while it is off.
    std::array<int32_t, AStravikSalidasRig::NumSalidas>& FuentesElegidas()
    {
        // First choices by output: PGM for 1, CAM 1 for 2, CAM 2 for 3 and TECH for 4. The index
        // is the output number minus one.
        static std::array<int32_t, AStravikSalidasRig::NumSalidas> Fuentes{FuentePrograma, 1, 2, 0};
        return Fuentes;
    }

    std::string NombreFuente(int32_t Fuente)
    {
        if (Fuente == FuentePrograma) return "PGM";
        if (Fuente == 0) return "TECH";
        return Printf("CAM %d", Fuente);
    }

    // PGM, TECH, CAM 1 .. CAM 7, then PGM again.
    int32_t SiguienteFuente(int32_t Fuente)
    {
        // PGM is 8 but comes before TECH in the cycle, so it needs its own step: 8 goes to 0, 0 to
        // 1, and 7 back to 8.
        if (Fuente == FuentePrograma) return 0;
        return Fuente >= 7 ? FuentePrograma : Fuente + 1;
    }

    // Each "{}" or "{t}" of a translated text, in order, takes the next value.
    std::string LlenarMarcas(const std::string& Texto, std::initializer_list<std::string> Valores)
    {
        // With the values "STRV OUT 1" and "NDI source", the text as "{}" ({t}) becomes as "STRV
        // OUT 1" (NDI source). Marks left over when the values run out stay in the text, and
        // inserted values are not searched for marks.
        std::string Resultado;
        auto Valor = Valores.begin();
        for (size_t I = 0; I < Texto.size();)
        {
            const size_t Largo = Texto.compare(I, 2, "{}") == 0 ? 2 : Texto.compare(I, 3, "{t}") == 0 ? 3 : 0;
            if (Largo > 0 && Valor != Valores.end())
            {
                Resultado += *Valor++;
                I += Largo;
                continue;
            }
            Resultado += Texto[I++];
        }
        return Resultado;
    }

    // Skips output Numero itself, so changing the size or rate of the output that is already
    // PROGRAM is not refused.
    bool OtraEsPrograma(UWorld* Mundo, int32_t Numero)
    {
        for (int32_t Otra = 1; Otra <= AStravikSalidasRig::NumSalidas; ++Otra)
        {
            if (Otra != Numero && UStravikSalidas::ObtenerSalida(Mundo, Otra).Fuente == FuentePrograma) return true;
        }
        return false;
    }

    struct FPanel : std::enable_shared_from_this<FPanel>
    {
        TWeakObjectPtr<UWorld> Mundo;
        std::function<void()> Cerrar;
        // The buttons' actions hold the panel; the panel only looks at its widget.
        std::weak_ptr<SBox> Raiz;

        void Reconstruir();
        std::shared_ptr<SWidget> Fila(int32_t Numero);
        // Applies a change to output Numero, then shows the panel anew.
        void Cambiar(int32_t Numero, const std::function<void(FSTRVSalida&)>& Cambio);
        FSTRVAccionClic Accion(int32_t Numero, std::function<void(FSTRVSalida&)> Cambio)
        {
            // The shared reference held by the buttons is what keeps the panel alive once
            // CrearPanelSalidas has returned.
            return [Self = shared_from_this(), Numero, Cambio = std::move(Cambio)] { Self->Cambiar(Numero, Cambio); };
        }
    };

    void FPanel::Cambiar(int32_t Numero, const std::function<void(FSTRVSalida&)>& Cambio)
    {
        UWorld* World = Mundo.Get();
        // The world is held weakly, so a click after it has gone ends here before anything is read
        // or changed.
        if (!World) return;
        FSTRVSalida Salida = UStravikSalidas::ObtenerSalida(World, Numero);
        // The change edits only this local copy; returning below without configuring leaves the
        // output as it was.
        Cambio(Salida);
        if (Salida.Fuente == FuentePrograma && OtraEsPrograma(World, Numero))
        {
            MostrarToast("Only one output can be PROGRAM.");
            return;
        }
        UStravikSalidas::ConfigurarSalida(World, Numero, Salida);
        // Rebuilding replaces the button whose click is still running, so it waits for the next
        // tick. The weak reference lets a panel closed in the meantime go away without a rebuild.
        EnSiguienteTick([Self = weak_from_this()] {
            if (const std::shared_ptr<FPanel> Panel = Self.lock()) Panel->Reconstruir();
        });
    }

    std::shared_ptr<SWidget> FPanel::Fila(int32_t Numero)
    {
        const FSTRVEstiloUI& Estilo = EstiloUI();
        UWorld* World = Mundo.Get();
        const FSTRVSalida Salida = UStravikSalidas::ObtenerSalida(World, Numero);
        const bool bEncendida = Salida.Fuente >= 0;
        // A reference into the static array: the next line records the source of a running output,
        // while an output that is off leaves its remembered source alone for the next switch-on.
        int32_t& Elegida = FuentesElegidas()[Numero - 1];
        if (bEncendida) Elegida = Salida.Fuente;
        // Also true for TECH: it means any source except PGM, the one for which quality and X-ray
        // are not lit.
        const bool bCamara = Elegida != FuentePrograma;
        const bool bFullHD = Salida.Ancho == 1920 && Salida.Alto == 1080;

        // Adds one button to a row. The change it is given runs later through Cambiar, so it must
        // capture by value and not refer to this function's locals.
        const auto Boton = [&](SHorizontalBox& Fila, const std::string& Etiqueta, bool bLit, std::function<void(FSTRVSalida&)> Cambio, float Ancho,
                               const char* Ayuda) {
            Fila.AddSlot().AutoWidth().Padding(FMargin(1.0f))[CrearBotonPanel(Etiqueta, bLit, Accion(Numero, std::move(Cambio)), Ancho, Ayuda)];
        };
        // A plain copy for the ON/OFF action, which puts back the source this row showed when it
        // was built.
        const int32_t Fuente = Elegida;
        std::shared_ptr<SHorizontalBox> Arriba = SNew(SHorizontalBox);
        Arriba->AddSlot().AutoWidth().VAlign(VAlign_Center).Padding(FMargin(0.0f, 0.0f, 4.0f, 0.0f))
        [
            SNew(STextBlock).Text(Printf("OUT %d", Numero)).Font(Estilo.FuenteBoton)
        ];
        // Switching on can be refused: if the remembered source is PGM and another output already
        // has it, Cambiar shows the toast and this output stays off.
        Boton(*Arriba, bEncendida ? "ON" : "OFF", bEncendida, [Fuente, bEncendida](FSTRVSalida& S) { S.Fuente = bEncendida ? -1 : Fuente; }, 40.0f,
                              "Turn this output on / off");
        Boton(*Arriba, NombreFuente(Elegida), bEncendida,
                              [Numero, bEncendida](FSTRVSalida& S) {
                                  // The remembered source moves on before Cambiar checks the
                                  // result. If PGM is refused after CAM 7, the next click on this
                                  // same button goes on to TECH instead of trying PGM again. While
                                  // the output is off, only the remembered source changes.
                                  int32_t& Guardada = FuentesElegidas()[Numero - 1];
                                  Guardada = SiguienteFuente(Guardada);
                                  if (bEncendida) S.Fuente = Guardada;
                              },
                              60.0f, "");
        Arriba->AddSlot().AutoWidth().Padding(FMargin(1.0f))
        [
            CrearBotonEstilo(Salida.bNDI ? Estilo.BtnNDI : Estilo.BtnSpout, Salida.bNDI ? "NDI" : "SPOUT", bEncendida ? 1.0f : 0.5f,
                             Accion(Numero, [](FSTRVSalida& S) { S.bNDI = !S.bNDI; }),
                             Salida.bNDI ? "NDI: to another PC on the network (uses more CPU)" : "Spout: to OBS / Resolume on this same PC (fastest)",
                             {"SPOUT", "NDI"})
        ];
        Arriba->AddSlot().FillWidth(1.0f).HAlign(HAlign_Right).VAlign(VAlign_Center)
        [
            SNew(STextBlock)
                .Text_Lambda([Mundo = Mundo, Numero] { return Printf("%.0f FPS", UStravikSalidas::FpsSalida(Mundo.Get(), Numero)); })
                .Font(Estilo.FuentePequena)
                .ToolTipText(Traducir("Frames per second this output is really sending"))
        ];

        std::shared_ptr<SHorizontalBox> Abajo = SNew(SHorizontalBox);
        Boton(*Abajo, Printf("%d x %d", Salida.Ancho, Salida.Alto), bEncendida,
                             [bFullHD](FSTRVSalida& S) {
                                 // Any size other than 1920 x 1080 goes to 1920 x 1080 first; only
                                 // from there does a click lead to 1280 x 720.
                                 S.Ancho = bFullHD ? 1280 : 1920;
                                 S.Alto = bFullHD ? 720 : 1080;
                             },
                             92.0f, bFullHD ? "1920 x 1080 (click for 1280 x 720)" : "1280 x 720 (click for 1920 x 1080)");
        // Anything but 30 goes to 30, so a rate of 50 set from the console becomes 30 on the first
        // click and 60 on the second.
        Boton(*Abajo, Printf("%d", Salida.FPS), bEncendida, [](FSTRVSalida& S) { S.FPS = S.FPS == 30 ? 60 : 30; }, 34.0f,
                             "Frames per second of this output (click to change)");
        // Qualities 1 and 2 both show as HIGH. A click goes from either to 0, and from 0 straight
        // to 2, so 1 cannot be picked here.
        const bool bAlta = Salida.Calidad > 0;
        Boton(*Abajo, bAlta ? "HIGH" : "LIGHT", bEncendida && bCamara, [bAlta](FSTRVSalida& S) { S.Calidad = bAlta ? 0 : 2; }, 56.0f,
                             !bCamara ? "PGM is always an exact copy of the screen."
                             : bAlta  ? "HIGH: looks exactly like the screen (Lumen lighting and reflections). Renders the venue again: about 5-6 ms of GPU. Click for LIGHT."
                                      : "LIGHT: much lighter, no Lumen lighting, reflections or dynamic shadows (looks different from the screen). Click for HIGH.");
        // Camera 2 lights the button whatever its stored flag says.
        const bool bRayos = Salida.bRayosX || Elegida == 2;
        Boton(*Abajo, "X-RAY", bEncendida && bCamara && bRayos, [](FSTRVSalida& S) { S.bRayosX = !S.bRayosX; }, 56.0f,
                             !bCamara       ? "PGM follows the screen: use X-RAY in the CAMERAS panel."
                             : Elegida == 2 ? "Camera 2 is always in X-RAY."
                                            : "X-RAY: this output shows the venue like the 3D editor (see-through room, floor grid, disabled screens).");

        const std::string Nombre = UStravikSalidas::NombreEmisor(Numero);
        // The marks are filled after translation and strictly in order, so a translated text must
        // keep the mark for the name before the one for the kind of source.
        const std::string Buscar = LlenarMarcas(Traducir("Find this output in OBS / Resolume as \"{}\" ({t})"),
                                                {Nombre, Traducir(Salida.bNDI ? "NDI source" : "Spout sender")});

        return EnvolverLista(SNew(SVerticalBox) + SVerticalBox::Slot().AutoHeight()[Arriba] + SVerticalBox::Slot().AutoHeight()[Abajo] +
                                 SVerticalBox::Slot().AutoHeight().Padding(FMargin(2.0f, 2.0f, 0.0f, 0.0f))
                                 [
                                     SNew(STextBlock).Text(Buscar).Font(Estilo.FuentePequena).AutoWrapText(true).ColorAndOpacity(
                                         FLinearColor(0.7f, 0.76f, 0.9f, bEncendida ? 1.0f : 0.5f))
                                 ],
                             FMargin(6.0f, 4.0f));
    }

    void FPanel::Reconstruir()
    {
        const FSTRVEstiloUI& Estilo = EstiloUI();
        // The new column is built in full before it replaces the old one, and its buttons take
        // their own references to the panel.
        std::shared_ptr<SVerticalBox> Columna = SNew(SVerticalBox);
        Columna->AddSlot().AutoHeight()[CrearCabeceraPanel("OUTPUTS", "recout")];
        for (int32_t Numero = 1; Numero <= AStravikSalidasRig::NumSalidas; ++Numero)
        {
            Columna->AddSlot().AutoHeight().Padding(FMargin(0.0f, 3.0f, 0.0f, 0.0f))[Fila(Numero)];
        }
        std::shared_ptr<SHorizontalBox> Pie = SNew(SHorizontalBox);
        Pie->AddSlot().FillWidth(1.0f).Padding(FMargin(1.0f))
        [
            CrearBotonEstilo(Estilo.BtnPeligro, "ALL OFF", 1.0f,
                             [Self = shared_from_this()] {
                                 // Works on all outputs at once and so does not go through
                                 // Cambiar, but it needs the same wait for the next tick, as the
                                 // rebuild destroys this button too.
                                 if (!Self->Mundo.Get()) return;
                                 UStravikSalidas::ApagarSalidas(Self->Mundo.Get());
                                 EnSiguienteTick([Debil = std::weak_ptr<FPanel>(Self)] {
                                     if (const std::shared_ptr<FPanel> Panel = Debil.lock()) Panel->Reconstruir();
                                 });
                             },
                             "Turn all outputs off")
        ];
        Pie->AddSlot().FillWidth(1.0f).Padding(FMargin(1.0f))
        [
            CrearBotonPanel("CLOSE  (O)", true, [Cerrar = Cerrar] { if (Cerrar) EnSiguienteTick(Cerrar); }, 0.0f, "Hide this panel (outputs keep running)")
        ];
        Columna->AddSlot().AutoHeight().Padding(FMargin(0.0f, 4.0f, 0.0f, 0.0f))[Pie];
        // The box is held weakly because it owns the buttons, which own the panel; a strong
        // reference would close the circle and none of them would be freed.
        if (const std::shared_ptr<SBox> Caja = Raiz.lock()) Caja->SetContent(Columna);
    }
}

std::shared_ptr<SWidget> CrearPanelSalidas(UWorld* Mundo, std::function<void()> Cerrar)
{
    // Must be owned by a shared_ptr before Reconstruir runs, since building the buttons calls
    // shared_from_this.
    auto Panel = std::make_shared<FPanel>();
    Panel->Mundo = Mundo;
    Panel->Cerrar = std::move(Cerrar);
    std::shared_ptr<SBox> Raiz = SNew(SBox).WidthOverride(330.0f);
    // Has to be set before the first Reconstruir; without the box the finished column would be
    // thrown away and the panel would stay empty.
    Panel->Raiz = Raiz;
    Panel->Reconstruir();
    return Raiz;
}
