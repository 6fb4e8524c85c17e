#pragma once
// UStravikPanelCurva: the native panel with which the user curves the slices
// selected in the 3D editor. The content places it in one of its user
// widgets; from top to bottom it offers the mode (flat, cabinets, curve,
// segments), the axis, the turning piece and its width, the angles, the
// direction and up to eight segment rows, then the profile of the planned
// curve and its numbers, or why it cannot be built.
//
//   UStravikPanelCurva* Panel = Arbol.Add<UStravikPanelCurva>("Curva", Columna);
//   // every click or typed number edits all the selected slices at once
//
// There is no apply button: every control edits the first selected slice's
// settings and stores them for every selected slice (StravikPanelCurvaSeleccion.h).
// What it shows are attributes read at paint, after ActualizarSeleccion, so
// it follows the selection and the settings without being rebuilt. Without
// a selection every control is disabled. Unusable entries are dropped
// silently and show the stored value again. Game thread.

#include "Curves/StravikCurvas.h"
#include "Curves/StravikPlanCurva.h"
#include "Object/WeakObjectPtr.h"
#include "Slate/Styling/SlateTypes.h"
#include "Slate/Types/Visibility.h"
#include "UMG/Widget.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

class AActor;

class UStravikPanelCurva : public UWidget
{
    DECLARE_CLASS(UStravikPanelCurva, UWidget)

public:
    static void BindMembers(TClassBuilder<UStravikPanelCurva>& B);

    // Empties Recursos and the selection too.
    void ReleaseSlateResources(bool bReleaseChildren) override;

    // The assets the last build loaded, kept referenced.
    std::vector<UObject*> Recursos;
    FButtonStyle EstiloChip;
    FEditableTextBoxStyle EstiloCampo;
    FSlateFontInfo FuenteChip;
    FSlateFontInfo FuenteEtiqueta;
    FSlateFontInfo FuenteCampo;

    // Written by the selection (StravikPanelCurvaSeleccion.h), read by the controls.
    // The engine frame of the last refresh; all bits set: stale.
    uint64_t UltimoFrame = std::numeric_limits<uint64_t>::max();
    // The selected screens that carry a slice name, in the editor's order.
    std::vector<TWeakObjectPtr<AActor>> Seleccion;
    // The first selected slice's settings, or the defaults.
    FSTRVCurvaSlice Ajustes;
    // Not every selected slice has the same curve.
    bool SeleccionMezclada = false;
    FSTRVPlanCurva Plan;
    // The first selected screen's length along the curve axis, cm; 0 when not measured.
    double LongitudCm = 0.0;
    TWeakObjectPtr<AActor> Editor;

protected:
    std::shared_ptr<SWidget> RebuildWidget() override;
};

// The profile of the planned curve, ready to draw (see SSTRVPerfilCurva.h); empty once the panel is gone.
std::vector<FVector2D> PuntosPerfil(const TWeakObjectPtr<UStravikPanelCurva>& Panel);
