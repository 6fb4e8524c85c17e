#pragma once
// UStravikSeccion: a group of widgets of a content panel that can leave the
// panel for a tab beside the side toolbar and come back.
//
//   Seccion->FijarEnPestana(true);     // the named widgets leave their panels, Ancla collapses
//   Seccion->FijarEnPestana(false);    // back in place, slot settings and visibilities as before
//
// The widgets are named by NombresMovibles and found in the section's
// owning user widget (its nearest user-widget outer). Moving to the tab
// records each found widget with its parent, slot, index and visibility; when
// none is found nothing changes and nothing is saved. Putting back closes the
// section's floating panel, rebuilds every parent's children so that each
// widget, moved or not, keeps its slot's padding, size and alignment (after
// Ancla when Ancla is a child of that parent, else at the recorded index),
// gives back the visibilities and runs AplicarEstadoSeccion. Both ways write
// "Pestana_<Clave>" (ClavePestana) and rebuild the toolbar's tab column. A
// section without an owning user widget does nothing; asking for the state it
// is in does nothing. RestaurarPestana, run by every build of a section's
// widget, moves the section to its tab 0.3 s after its first build when its
// setting says so, once per section. Game thread.

#include "Object/WeakObjectPtr.h"
#include "UMG/SlateWrapperTypes.h"
#include "UMG/Widget.h"

#include <string>
#include <vector>

class UPanelSlot;
class UPanelWidget;
class UUserWidget;

class UStravikSeccion : public UWidget
{
    DECLARE_CLASS(UStravikSeccion, UWidget)

public:
    static void BindMembers(TClassBuilder<UStravikSeccion>& B);

    // Held for the collector while the widgets are out of their panels.
    std::vector<UWidget*> Movidos;
    std::vector<UPanelWidget*> Padres;
    std::vector<UPanelSlot*> SlotsViejos;
    UWidget* Ancla = nullptr;

    bool bEnPestana = false;
    bool bPestanaLeida = false;
    std::vector<int32_t> IndicesViejos;
    std::vector<ESlateVisibility> VisibilidadesViejas;
    ESlateVisibility VisibilidadAncla = ESlateVisibility::Visible;

    // The section's name as shown (translated).
    virtual std::string TextoSeccion() const { return {}; }
    virtual std::vector<FName> NombresMovibles() const { return {}; }
    // The settings key of the tab state.
    virtual std::string ClavePestana() const { return {}; }
    // The widget that stands for the section in Panel: the first of the
    // section and its parents whose parent is Panel; the section itself when none is.
    virtual UWidget* WidgetRaizSeccion(UPanelWidget* Panel);
    // Re-applies the section's own state once its widgets are back.
    virtual void AplicarEstadoSeccion() {}

    UUserWidget* UsuarioDueno() const;
    void FijarEnPestana(bool bATab);
    void RestaurarPestana();

private:
    void SacarAPestana(UUserWidget& Dueno);
    void DevolverAlPanel();
    void OlvidarRegistros();
};

// The sections moved to tabs, in the order they moved (each once).
std::vector<TWeakObjectPtr<UStravikSeccion>>& SeccionesEnPestana();
// The section's owning user widget is in the viewport and shown.
bool SeccionVisible(const UStravikSeccion* Seccion);
