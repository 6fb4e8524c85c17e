#pragma once
// PANELS AND ACTIONS: the toolbar's list of what the keyboard and the mouse
// do, each action with a button that does the same; "3D EDITOR TOOLS" while
// the content's 3D editor shows. On the wide bar every row shows its key
// and what it does, then the technician and camera buttons and the key
// legends; on the compact bar only the short key buttons.
//
//   Barra.CajaPanel->SetContent(CrearPanelAcciones(World));
//   for (const FEntradaAccion& Fila : AccionesRecinto()) ...   // ESC, SPACE, C, O, L, F, R
//
// The panel runs no feature of its own: a row presses a content button by
// name (PulsarBotonContenido), fires a content input action by path, calls
// the main menu's "ToggleEditor3D", or opens a side panel, always on the
// next tick and only while the world lives; a missing button, action, menu
// or function does nothing. The bar-width switch ("«" / "»") inverts and
// saves "BarraCompacta" on the next tick; the guides button opens the guides
// folder at once. The bar width and the editor flag are read when built; the
// toolbar rebuilds the panel when either or the language changes. Key labels
// of the action rows are shown untranslated, descriptions and legend key
// caps translated. Game thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SVerticalBox;
class SWidget;
class UObject;
class UWorld;

struct FEntradaAccion
{
    // The key that does it; may be empty.
    std::string Tecla;
    // What it does, in English.
    std::string Texto;
    std::function<void(UObject*)> Accion;
    // The button's short label when there is no key.
    std::optional<std::string> Boton;
};

std::shared_ptr<SWidget> CrearPanelAcciones(UWorld* Mundo);
std::vector<FEntradaAccion> AccionesEditor3D();
std::vector<FEntradaAccion> AccionesRecinto();
// One action row into Caja, for the bar width and editor state given.
void CrearFilaAccion(SVerticalBox& Caja, const FEntradaAccion& Fila, UObject* Contexto, bool bCompacta, bool bEditor);
// One key legend row into Caja.
void CrearFilaTecla(SVerticalBox& Caja, const std::string& Tecla, const std::string& Descripcion, bool bEditor);
// The compact bar's label of a key: "SPACE" -> "SPC", "CTRL Z" -> "^Z".
std::string EtiquetaCorta(const std::string& Etiqueta);
