#pragma once
// The small windows drawn over the game view: the notice, the dialog and
// the drop-down option menu.
//
//   MostrarAviso("IMPORT VENUE", Traducir("The package could not be opened."));
//   MostrarDialogo("UPDATE VENUE", Resumen, Secciones, "", {"CANCEL", "APPLY"}, [](int32_t Boton) { ... });
//   FSlateApplication::Get().PushMenu(Boton, CrearMenuOpciones({"IMPORT", "UPDATE", "LIVE"}, {false, false, true}, Elegir), Donde);
//
// Notices, dialogs and help windows share one frame (CrearMarcoVentana) and
// one slot (VentanaAbierta): at most one of them is on screen, and opening
// one closes the one before. Titles and button labels are English and
// translated here; texts, section headings, items and footers are shown as
// the caller gives them.
//
// A dialog's button i closes the dialog on the next tick and then calls the
// callback with i, so the callback sees the window gone and may open
// another. A dialog that another window replaced, or that closed otherwise,
// never calls its callback. Without a game world with a viewport nothing is
// shown and a dialog's callback is dropped uncalled. A menu option closes
// the open pop-up menus at once and calls the callback with its index on
// the next tick. Game thread only.

#include "Core/Delegate.h"
#include "Math/Color.h"
#include "Object/WeakObjectPtr.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class SWidget;
class UGameViewportClient;

// One list of a dialog under a coloured heading; a section without items is left out.
struct FSTRVSeccionDialogo
{
    std::string Titulo;
    FLinearColor Color = FLinearColor::White;
    std::vector<std::string> Elementos;
};

// The index of the chosen button or option.
using FSTRVRespuesta = std::function<void(int32_t)>;

// The window on screen: its widget, the viewport it was added to and its key
// ("aviso" for a notice or a dialog, the topic for a help window).
struct FSTRVVentanaAbierta
{
    std::shared_ptr<SWidget> Ventana;
    TWeakObjectPtr<UGameViewportClient> Viewport;
    std::string ClaveVentana;
};

inline constexpr const char* ClaveAviso = "aviso";
// Layer of the windows in the game viewport.
inline constexpr int32_t CapaVentanas = 62;

const FSTRVVentanaAbierta& VentanaAbierta();
// A window is registered and its viewport is still there.
bool HayVentanaAbierta();

// The dimmed backdrop over the whole view and, centred on it, a panel of
// that width with the title tab, the body and the button row. Not shown.
std::shared_ptr<SWidget> CrearMarcoVentana(const std::string& Titulo, std::shared_ptr<SWidget> Cuerpo, std::shared_ptr<SWidget> Botones,
                                           float Ancho);

void MostrarAviso(const std::string& Titulo, const std::string& Texto);
// Raised for every notice asked for, shown or not (it also goes to the log).
TMulticastDelegate<void(const std::string& Titulo, const std::string& Texto)>& AlMostrarAviso();
void MostrarDialogo(const std::string& Titulo, const std::string& Texto, const std::vector<FSTRVSeccionDialogo>& Secciones,
                    const std::string& Pie, const std::vector<std::string>& Botones, FSTRVRespuesta AlResponder);
// The caller shows it as a pop-up menu; Resaltadas marks options (missing entries are false).
std::shared_ptr<SWidget> CrearMenuOpciones(const std::vector<std::string>& Etiquetas, const std::vector<bool>& Resaltadas,
                                           FSTRVRespuesta AlElegir);

// Removes the open notice, dialog or help window (when its viewport is still
// there) and empties the slot; calls no callback. Nothing open: nothing happens.
void CerrarVentanaAyuda();
// After a change of language: an open help window opens again in the new
// language; a notice or a dialog stays closed.
void RefrescarVentanaPorIdioma();

// For the builders of these windows.
// The window a button belongs to, known once the window is built.
using FSTRVVentanaPropia = std::shared_ptr<std::weak_ptr<SWidget>>;
// The CLOSE button: closes its own window on the next tick, if it is still the one open.
std::shared_ptr<SWidget> CrearBotonCerrarVentana(const FSTRVVentanaPropia& Propia);
// Closes what is open, then shows the frame at the windows' layer and registers it under the key.
void AbrirVentana(UGameViewportClient& Viewport, const std::shared_ptr<SWidget>& Marco, const std::string& Clave);
