#pragma once
// UStravikPanelEscenografia: the SCENERY panel of the 3D editor. From it the
// user imports glTF/GLB models (StravikImportarModelo.h), picks and places
// them (StravikListaModelos.h, StravikCamposModelo.h), hides our room, caps
// the models' textures and reuses the models of the user scenery library
// (StravikBibliotecaEscenografia.h). The content places it in the editor's
// widget blueprint, whose "Ref_Menu" names the main menu.
//
//   UStravikPanelEscenografia* Panel = Arbol.Add<UStravikPanelEscenografia>("PNL_Escenografia", Columna);
//   MarcarCambiosSinGuardar(Panel->Anfitrion());      // after every change of the scenery
//
// The panel holds no scenery of its own: it reads and changes the scenery
// state (StravikEscenografiaEstado.h) and the world subsystem acts on it
// next tick. Texts and visibilities are read every frame; the model list
// and the library list are rebuilt by two timers (0.2 s, 0.5 s) when their
// signature changes. The section states, the status line and an action
// waiting for the venue to be saved survive a rebuild of the Slate widget.
// Without a host widget the unsaved-changes mark does nothing and the
// venue counts as saved. Game thread.

#include "Scenery/StravikEstilosEscenografia.h"
#include "Venue/StravikEditorContenido.h"

#include "UMG/UserWidget.h"
#include "UMG/Widget.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SBox;

class UStravikPanelEscenografia : public UWidget
{
    DECLARE_CLASS(UStravikPanelEscenografia, UWidget)

public:
    static void BindMembers(TClassBuilder<UStravikPanelEscenografia>& B);

    void ReleaseSlateResources(bool bReleaseChildren) override;

    // The user widget the panel sits in, or null.
    UUserWidget* Anfitrion() const;
    // LIBRARY: folds or unfolds, disarms a pending delete and rescans at once.
    void AlternarLibreria();

    std::vector<UObject*> Recursos;
    FSTRVEstilosEscenografia Estilos;

    bool bSeccionAbierta = true;
    std::string MensajeEstado;
    bool bMensajeError = false;

    std::shared_ptr<SBox> CajaModelos;
    // The signature the model list was last built for; none forces a build.
    std::optional<uint32_t> FirmaModelos;

    bool bLibreriaAbierta = false;
    std::shared_ptr<SBox> CajaLibreria;
    std::vector<std::string> NombresLibreria;
    std::optional<uint32_t> FirmaLibreria;
    std::string BorrarPendiente;
    // Interface seconds of the next library rescan.
    double ProximoEscaneo = 0.0;

    // The action waiting for the venue to be saved.
    std::function<void()> AccionPendiente;
    bool bPreguntaGuardar = false;
    bool bEsperandoGuardado = false;

protected:
    std::shared_ptr<SWidget> RebuildWidget() override;
};

// The user widget a panel sits in (the first in its outer chain), or null.
UUserWidget* AnfitrionDe(const UWidget& Panel);
// The action, then the unsaved-changes mark on the panel's host while the panel lives.
std::function<void()> ConMarca(UWidget& Panel, std::function<void()> Accion);
// Whether a list must be built for the signature Nueva: true (and Nueva kept
// in Construida) when none was built yet or it was built for another one.
// Every 32-bit value is a signature; none is reserved.
bool FirmaNueva(std::optional<uint32_t>& Construida, uint32_t Nueva);
// Whether a number from a field may be stored: finite and not the saturated
// end of the float range that an overflowing text such as "1e999" gives.
bool NumeroDeCampoValido(float Valor);
// Whether the host or the object in its "Ref_Menu" has "bCambiosSinGuardar" set.
bool HayCambiosSinGuardar(const UStravikPanelEscenografia& Panel);
// OPEN FOLDER: makes the user scenery library folder and shows it.
void AbrirCarpetaLibreria();
