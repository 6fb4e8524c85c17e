#include "Frame/RegistroTablas.h"

// The names not registered yet, by the issue that registers them. Each issue
// takes its names off as it registers them: a name listed here that is
// registered fails the registry test. A class listed here stands for its
// properties and functions too; "Class.Member" names one property or
// function of a registered class.
std::span<const FPendiente> Pendientes()
{
    constexpr const char* ActualizacionXML = "issue 23, update from Resolume XML";
    constexpr const char* SelectorYEtiquetas = "issue 24, anchor selector and slice name labels";
    constexpr const char* PanelCurva = "issue 26, curve panel";
    constexpr const char* Salidas = "issue 28, video outputs";
    constexpr const char* PanelesEscenografia = "issue 31, scenery panels";
    constexpr const char* PuntoDePie = "issue 30, scenery around the venue";
    static const FPendiente Filas[] = {
        {"UStravikBotonXML", ActualizacionXML},
        {"UStravikSelectorAncla", SelectorYEtiquetas},
        {"UStravikEtiquetas", SelectorYEtiquetas},
        {"UStravikPanelCurva", PanelCurva},
        {"AStravikSalidasRig", Salidas},
        {"UStravikSalidas", Salidas},
        {"USTRVEscenografiaMundo.PanelLuz", PanelesEscenografia},
        {"USTRVEscenografiaLib", PuntoDePie},
        {"UStravikPanelEscenografia", PanelesEscenografia},
        {"UStravikPanelLuz", PanelesEscenografia},
    };
    return Filas;
}
