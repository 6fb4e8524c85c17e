/*
 * Builds the toolbar's action panel from tables of rows. AccionesEditor3D or AccionesRecinto
 * supplies the rows, each pairing its labels with a callable, and CrearFilaAccion turns a row into
 * a button whose click queues that callable with a weak pointer to the world. CrearPanelAcciones
 * reads the bar's width and editor flag once, then stacks heading, rows, camera buttons, legends
 * and guides button in a scroll box. Nothing here updates a finished panel; a change of state
 * needs a new one.
 */
#include "Interface/StravikPanelAcciones.h"

#include "Interface/StravikAyuda.h"
#include "Interface/StravikBarraLateral.h"
#include "Interface/StravikBotones.h"
#include "Interface/StravikBotonesContenido.h"
#include "Interface/StravikContenidoInterfaz.h"
#include "Interface/StravikDiferido.h"
#include "Interface/StravikEstiloUI.h"
#include "Interface/StravikHostPaneles.h"
#include "Interface/StravikPanelCabecera.h"
#include "Language/StravikIdioma.h"
#include "Resolume/StravikAccesoContenido.h"

#include "Core/CaseBlind.h"
#include "Core/StringUtil.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "Object/WeakObjectPtr.h"
#include "Slate/Widgets/SBorder.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/SScrollBox.h"
#include "Slate/Widgets/STextBlock.h"
#include "Slate/Widgets/SWrapBox.h"
#include "UMG/UserWidget.h"

#include <string_view>

namespace
{
    constexpr const char* CarpetaPersonaje = "/Game/Global_Assets/Character/";
    const FLinearColor ColorTituloCamaras(0.62f, 0.74f, 1.0f, 1.0f);
    const FLinearColor ColorTecla(0.85f, 0.9f, 1.0f, 1.0f);

    // Builds an object path, package then object of the same name: "IA_Vuelo" in the character
    // folder gives "/Game/Global_Assets/Character/IA_Vuelo.IA_Vuelo". Carpeta must end with a
    // slash.
    std::string RutaAccion(std::string_view Carpeta, std::string_view Nombre)
    {
        return std::string(Carpeta) + std::string(Nombre) + "." + std::string(Nombre);
    }

    // The callable owns its copy of the path, since it runs long after the table that made it is
    // gone.
    std::function<void(UObject*)> Disparar(std::string Ruta)
    {
        return [Ruta = std::move(Ruta)](UObject* Contexto) { DispararAccionEntrada(Contexto, Ruta.c_str()); };
    }

    // The context is ignored: the content button is found by name alone when the row is clicked.
    std::function<void(UObject*)> Pulsar(std::string Nombre)
    {
        return [Nombre = std::move(Nombre)](UObject*) { PulsarBotonContenido(Nombre); };
    }

    std::function<void(UObject*)> Panel(ESTRVPanelLateral Cual)
    {
        return [Cual](UObject* Contexto) { AlternarPanel(Contexto, Cual); };
    }

    // Asks for the menu at click time instead of storing it, so a panel built before the menu
    // exists still works.
    void AlternarEditor(UObject*)
    {
        LlamarFuncionContenido(MenuDeInterfaz(), "ToggleEditor3D");
    }

    std::shared_ptr<SWidget> Texto(const std::string& Contenido, const FLinearColor& Color, bool bAjustar = false)
    {
        return SNew(STextBlock).Text(Contenido).Font(EstiloUI().FuentePequena).ColorAndOpacity(Color).AutoWrapText(bAjustar);
    }

    // The arrow and tool tip name the width the click leads to, not the current one. The switch
    // waits a tick because it leads to a rebuild of the panel that holds this very button.
    std::shared_ptr<SWidget> CambioDeAncho(bool bCompacta)
    {
        return CrearBotonCompacto(bCompacta ? "\u00BB" : "\u00AB", 28.0f, 22.0f, [] { EnSiguienteTick(&AlternarBarraCompacta); },
                                  Traducir(bCompacta ? "Wide bar: buttons with their names" : "Small bar: only the buttons"));
    }

    // Lays out eight buttons that wrap to the width they are given, which lets the same set fit
    // both bar widths.
    std::shared_ptr<SWidget> BotonesCamara(UObject* Contexto, bool bCompacta)
    {
        std::shared_ptr<SWrapBox> Caja = SNew(SWrapBox).InnerSlotPadding(FVector2D(2.0, 2.0)).UseAllottedSize(true);
        // Index 0 is the technician, labelled "T" but still fired through "IA_Camara0"; index 3
        // gives label "3", tool tip "Camera 3  (3)" and "IA_Camara3".
        for (int32_t I = 0; I <= 7; ++I)
        {
            const std::string Ayuda = I == 0 ? Traducir("Technician") + "  (T)" : Printf("%s %d  (%d)", Traducir("Camera").c_str(), I, I);
            const std::string Ruta = RutaAccion(CarpetaPersonaje, Printf("IA_Camara%d", I));
            Caja->AddSlot()
            [
                CrearBotonCompacto(I == 0 ? std::string("T") : Printf("%d", I), bCompacta ? 19.0f : 24.0f, 22.0f,
                                   [Debil = TWeakObjectPtr<UObject>(Contexto), Ruta] {
                                       // Holding the world weakly keeps a panel that outlives it
                                       // from passing on a dangling pointer.
                                       EjecutarEnSiguienteTick(Debil, [Ruta](UObject* Vivo) { DispararAccionEntrada(Vivo, Ruta.c_str()); });
                                   },
                                   Ayuda)
            ];
        }
        return Caja;
    }

    std::shared_ptr<SWidget> BotonGuias(bool bCompacta)
    {
        const auto Abrir = [] { AbrirCarpetaGuias(); };
        if (bCompacta) return SNew(SBox).WidthOverride(40.0f)[CrearBotonPanel("?", false, Abrir, 0.0f, "Guides and manuals")];
        return CrearBotonPanel("GUIDES AND MANUALS", false, Abrir, 0.0f, "Opens the folder with the guides (PDF) installed with the program");
    }
}

// Rows without a key carry a short Boton label; without it the button would show the whole
// description, such as "FIT VIEW (see the whole venue)".
std::vector<FEntradaAccion> AccionesEditor3D()
{
    const std::string Editor = "/Game/Kestrune/Editor/";
    return {
        {"W", "MOVE", Disparar(RutaAccion(Editor, "IA_Ed_ModoMover")), std::nullopt},
        {"E", "ROTATE", Disparar(RutaAccion(Editor, "IA_Ed_ModoRotar")), std::nullopt},
        {"CTRL Z", "UNDO", Pulsar("BTN_Deshacer"), std::nullopt},
        {"CTRL Y", "REDO", Pulsar("BTN_Rehacer"), std::nullopt},
        {"TAB", "HIDE PANELS", Pulsar("BTN_TogglePanel"), std::nullopt},
        {"", "GRID ON / OFF", Pulsar("BTN_Grid"), "GRID"},
        {"", "SNAP ON / OFF", Pulsar("BTN_Snap"), "SNAP"},
        {"", "FIT VIEW (see the whole venue)", Pulsar("BTN_Encuadrar"), "FIT"},
        {"SPACE", "CLOSE EDITOR", Pulsar("BTN_Cerrar"), std::nullopt},
    };
}

// The three side-panel rows toggle, so a second click on the same row closes its panel.
std::vector<FEntradaAccion> AccionesRecinto()
{
    return {
        {"ESC", "MAIN MENU", Disparar(RutaAccion(CarpetaPersonaje, "IA_ToggleMenu")), std::nullopt},
        {"SPACE", "3D EDITOR", &AlternarEditor, std::nullopt},
        {"C", "CAMERAS", Panel(ESTRVPanelLateral::Camaras), std::nullopt},
        {"O", "REC OUTPUT", Panel(ESTRVPanelLateral::Rec), std::nullopt},
        {"L", "SCENERY LIGHT", Panel(ESTRVPanelLateral::Luz), std::nullopt},
        {"F", "FLY MODE", Disparar(RutaAccion(CarpetaPersonaje, "IA_Vuelo")), std::nullopt},
        {"R", "BACK TO THE VENUE", Disparar(RutaAccion(CarpetaPersonaje, "IA_VolverAlRecinto")), std::nullopt},
    };
}

// SPACE matches in any letter case, but "CTRL " only in capitals with its blank; other labels,
// such as "TAB" or a translated "GRID", come back unchanged.
std::string EtiquetaCorta(const std::string& Etiqueta)
{
    if (CaseBlind::Equals(Etiqueta, "SPACE")) return "SPC";
    if (Etiqueta.starts_with("CTRL ")) return "^" + Etiqueta.substr(5);
    return Etiqueta;
}

void CrearFilaAccion(SVerticalBox& Caja, const FEntradaAccion& Fila, UObject* Contexto, bool bCompacta, bool bEditor)
{
    // The key wins as label, then Boton, then the full text. Only the last two are translated. "W"
    // gets the tool tip "MOVE  (W)"; the grid row has no key, so its tool tip has no brackets.
    const std::string Etiqueta = !Fila.Tecla.empty() ? Fila.Tecla : Traducir(Fila.Boton.value_or(Fila.Texto));
    const std::string Ayuda = Traducir(Fila.Texto) + (Fila.Tecla.empty() ? std::string() : "  (" + Fila.Tecla + ")");
    // Accion is copied, not referenced: Fila belongs to a temporary table destroyed once the panel
    // is built. Clic is then moved into whichever single button gets made.
    FSTRVAccionClic Clic = [Debil = TWeakObjectPtr<UObject>(Contexto), Accion = Fila.Accion] {
        if (Accion) EjecutarEnSiguienteTick(Debil, Accion);
    };
    std::shared_ptr<SWidget> Hecha;
    if (bCompacta)
    {
        Hecha = CrearBotonCompacto(EtiquetaCorta(Etiqueta), 40.0f, 24.0f, std::move(Clic), Ayuda);
    }
    else
    {
        // The tool tip is already in the interface's language: the button's own pass leaves it as it is.
        std::shared_ptr<SHorizontalBox> Linea = SNew(SHorizontalBox);
        // The fixed button width lines the descriptions up in a column; it is larger for the
        // editor, whose keys include "CTRL Z". CrearFilaTecla uses the same two widths, so change
        // them together.
        Linea->AddSlot().AutoWidth().Padding(FMargin(0.0f, 0.0f, 6.0f, 0.0f))
        [
            SNew(SBox).WidthOverride(bEditor ? 84.0f : 64.0f)[CrearBotonPanel(Etiqueta, false, std::move(Clic), 0.0f, Ayuda)]
        ];
        Linea->AddSlot().FillWidth(1.0f).VAlign(VAlign_Center)[Texto(Traducir(Fila.Texto), ColorEtiquetaFila())];
        Hecha = Linea;
    }
    Caja.AddSlot().AutoHeight().Padding(FMargin(0.0f, 2.0f))[Hecha];
}

// Draws the key as a bordered cap with no click action. Unlike in an action row, the description
// wraps, as legend sentences can be longer than the bar is wide.
void CrearFilaTecla(SVerticalBox& Caja, const std::string& Tecla, const std::string& Descripcion, bool bEditor)
{
    std::shared_ptr<SHorizontalBox> Linea = SNew(SHorizontalBox);
    Linea->AddSlot().AutoWidth().Padding(FMargin(0.0f, 0.0f, 6.0f, 0.0f))
    [
        SNew(SBox).WidthOverride(bEditor ? 84.0f : 64.0f)
        [
            SNew(SBorder).BorderImage(&EstiloUI().FondoCajaTexto).Padding(FMargin(4.0f, 2.0f)).HAlign(HAlign_Center).VAlign(VAlign_Center)
            [
                Texto(Traducir(Tecla), ColorTecla)
            ]
        ]
    ];
    Linea->AddSlot().FillWidth(1.0f).VAlign(VAlign_Center)[Texto(Traducir(Descripcion), ColorEtiquetaFila(), true)];
    Caja.AddSlot().AutoHeight().Padding(FMargin(0.0f, 2.0f))[Linea];
}

std::shared_ptr<SWidget> CrearPanelAcciones(UWorld* Mundo)
{
    // Both flags are copied once, so the heading, rows and legends of one panel agree with each
    // other.
    const bool bCompacta = BarraLateral().bCompacta;
    const bool bEditor = BarraLateral().bEditorVisible;
    std::shared_ptr<SVerticalBox> Caja = SNew(SVerticalBox);

    std::shared_ptr<SWidget> Cabeza;
    if (bCompacta)
    {
        Cabeza = SNew(SBox).HAlign(HAlign_Center)[CambioDeAncho(true)];
    }
    else
    {
        Cabeza = SNew(SHorizontalBox)
            + SHorizontalBox::Slot().FillWidth(1.0f)[CrearCabeceraPanel(bEditor ? "3D EDITOR TOOLS" : "PANELS AND ACTIONS", "")]
            + SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Center).Padding(FMargin(4.0f, 0.0f, 0.0f, 0.0f))[CambioDeAncho(false)];
    }
    Caja->AddSlot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 6.0f))[Cabeza];

    // The table is a temporary that the loop keeps alive until its last row is built.
    for (const FEntradaAccion& Fila : bEditor ? AccionesEditor3D() : AccionesRecinto()) CrearFilaAccion(*Caja, Fila, Mundo, bCompacta, bEditor);

    if (!bEditor)
    {
        if (!bCompacta)
        {
            Caja->AddSlot().AutoHeight().Padding(FMargin(0.0f, 8.0f, 0.0f, 2.0f))[Texto(Traducir("TECHNICIAN AND CAMERAS"), ColorTituloCamaras)];
        }
        // The compact bar has no title above these buttons, so the gap comes from their own
        // padding.
        Caja->AddSlot().AutoHeight().Padding(FMargin(0.0f, bCompacta ? 6.0f : 0.0f, 0.0f, 0.0f))[BotonesCamara(Mundo, bCompacta)];
    }

    if (!bCompacta)
    {
        Caja->AddSlot().AutoHeight().Padding(FMargin(0.0f, 10.0f, 0.0f, 4.0f))[CrearCabeceraPanel("WITH KEYS AND MOUSE", "")];
        static const char* const LeyendasEditor[][2] = {{"RIGHT CLICK", "Hold it to look and fly (W A S D, Q / E)"},
                                                        {"WHEEL", "Flying speed"},
                                                        {"MIDDLE CLICK", "Pan the view"},
                                                        {"CLICK", "Select a screen (Ctrl + click adds)"}};
        static const char* const LeyendasRecinto[][2] = {
            {"W A S D", "Walk or fly"}, {"MOUSE", "Look around"}, {"SHIFT", "Fast mode"}, {"Q / E", "Up / down (flying)"}};
        // Both legend tables must keep the same number of rows: with different lengths the
        // conditional would yield a plain pointer, which a range loop cannot walk.
        for (const auto& [Tecla, Descripcion] : bEditor ? LeyendasEditor : LeyendasRecinto) CrearFilaTecla(*Caja, Tecla, Descripcion, bEditor);
    }

    Caja->AddSlot().AutoHeight().Padding(FMargin(0.0f, 10.0f, 0.0f, 0.0f))[BotonGuias(bCompacta)];

    // Up to 640 units the panel is as tall as its content; beyond that the scroll box takes over,
    // so rows can be added without the panel outgrowing that limit.
    return SNew(SBorder)
        .BorderImage(&EstiloUI().FondoPanel)
        .Padding(bCompacta ? FMargin(8.0f) : FMargin(12.0f, 10.0f, 12.0f, 12.0f))
    [
        SNew(SBox).MaxDesiredHeight(640.0f)
        [
            SNew(SScrollBox).ScrollBarThickness(FVector2D(3.0, 3.0)) + SScrollBox::Slot()[Caja]
        ]
    ];
}
