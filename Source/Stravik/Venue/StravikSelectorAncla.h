#pragma once
// UStravikSelectorAncla: the 3D editor's anchor chooser. Two rows of three
// chips, "MEASURE X FROM" (LEFT, CENTER, RIGHT) and "MEASURE Z FROM" (BOTTOM,
// CENTER, TOP), light the measuring anchor that the screens selected in the
// editor share and set it on all of them with one click.
//
//   auto* Selector = Arbol.Add<UStravikSelectorAncla>("Selector", TarjetaInspector);
//   Selector->TakeWidget();            // chips enabled while something is selected
//
// The selection is "Seleccionadas" of the editor actor (Venue/StravikEditorContenido.h),
// read at most once a frame and again after each click. A mixed axis lights
// no chip; an empty selection dims and disables all six. After setting the
// anchors a click runs "ActualizarInspector" of the user widget holding the
// selector, then "CalcPivote" of the editor, then marks the main menu's
// unsaved changes; each missing step is skipped, the anchors are set all the
// same. A chip whose selector is gone does nothing. Texts are translated on
// every paint. Materials and fonts that do not load leave default brushes
// and fonts. Game thread.

#include "Object/WeakObjectPtr.h"
#include "Slate/Styling/SlateFontInfo.h"
#include "Slate/Styling/SlateTypes.h"
#include "UMG/Widget.h"

#include <cstdint>
#include <vector>

class AActor;

class UStravikSelectorAncla : public UWidget
{
    DECLARE_CLASS(UStravikSelectorAncla, UWidget)

public:
    static void BindMembers(TClassBuilder<UStravikSelectorAncla>& B);

    void ReleaseSlateResources(bool bReleaseChildren) override;

    // Re-reads the selection and its common anchor, once per engine frame.
    void RefrescarSeleccionAncla();
    // A chip's click: a negative value keeps that axis on every screen.
    void ElegirAnclaSelector(int32_t H, int32_t V);

protected:
    std::shared_ptr<SWidget> RebuildWidget() override;

private:
    std::shared_ptr<SWidget> CrearTituloFila(const char* Titulo) const;
    std::shared_ptr<SWidget> CrearFilaChips(int32_t Eje, const char* const (&Etiquetas)[3]);
    std::shared_ptr<SWidget> CrearChipAncla(int32_t Eje, int32_t Indice, const char* Etiqueta);

    std::vector<UObject*> Recursos;
    FButtonStyle EstiloChip;
    FSlateFontInfo FuenteChip;
    FSlateFontInfo FuenteTitulo;
    std::vector<TWeakObjectPtr<AActor>> Seleccion;
    int32_t ComunH = -1;
    int32_t ComunV = -1;
    // The frame of the last refresh; -1 refreshes at the next query.
    int64_t SelloRefresco = -1;
    TWeakObjectPtr<AActor> Editor;
};
