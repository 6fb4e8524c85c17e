#pragma once
// The side toolbar: the column of tabs at the right edge of the content's
// visible left panel ("PNL_Menu" of the main menu, "SZ_Izq" of the 3D
// editor) and the panel box that slides out beside it with PANELS AND
// ACTIONS (mode 0) or SETTINGS (mode 1).
//
//   MostrarBarraLateral(World);        // every frame: builds once per world and viewport
//   PulsarListaPaneles();              // what "P" does: the list out, or in again
//
// The tabs from the top: "P", the gear, "C", "O", "L" (the side panels,
// StravikHostPaneles.h; collapsed while the 3D editor shows) and one per
// section in a tab (StravikPestanas.h). Where the bar stands, whether it
// shows and how far the box is out are kept by StravikSondeo.h; the box is
// 56 wide when "BarraCompacta" is set and the mode is not 1, else 250. A
// world that is not a game world or has no game viewport gets nothing; the
// toolbar is rebuilt only when its world or viewport changes, with the box
// already where it was (no slide). Game thread.

#include <cstdint>
#include "Core/Ticker.h"
#include "Object/WeakObjectPtr.h"

#include <memory>

class SBox;
class SVerticalBox;
class SWidget;
class UGameViewportClient;
class UObject;
class UUserWidget;
class UWidget;
class UWorld;

struct FSTRVBarraLateral
{
    std::shared_ptr<SWidget> Raiz;
    std::shared_ptr<SBox> CajaPanel;
    std::shared_ptr<SVerticalBox> ListaPestanas;
    TWeakObjectPtr<UWorld> Mundo;
    TWeakObjectPtr<UGameViewportClient> Viewport;

    bool bMostrada = false;
    int32_t Modo = 0;
    bool bCompacta = false;
    bool bEditorVisible = false;
    bool bDisponible = false;
    // Viewport position of the anchor panel's top right corner.
    double AnclaX = 0.0;
    double AnclaY = 0.0;
    // 0: the box is in, 1: fully out.
    float Deslizamiento = 0.0f;
    double ProximoSondeo = 0.0;
    FTSTicker::FDelegateHandle TickerDeslizar;

    // The content found by the poll.
    TWeakObjectPtr<UUserWidget> Menu;
    TWeakObjectPtr<UWidget> PanelMenu;
    TWeakObjectPtr<UUserWidget> Editor;
    TWeakObjectPtr<UWidget> PanelEditor;
};

inline constexpr int32_t CapaBarraLateral = 41;

FSTRVBarraLateral& BarraLateral();
float AnchoPanelBarra();
// 3s² − 2s³ of the slide position clamped to [0, 1].
float DeslizamientoSuave();

void MostrarBarraLateral(UWorld* Mundo);
// Removes the bar from its viewport, closes the floating section panel and
// forgets its widgets and the content found.
void DestruirBarraLateral();
// The panel box's width and content anew (when the box and its world live).
void RefrescarBarra();
void PulsarListaPaneles();
void PulsarAjustes();
// Inverts "BarraCompacta", saves it and refreshes the box.
void AlternarBarraCompacta();
// Shows the bar in the context object's world and presses "P".
void AlternarListaPaneles(UObject* WorldContextObject);
