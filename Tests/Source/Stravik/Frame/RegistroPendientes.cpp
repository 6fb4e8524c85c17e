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
    static const FPendiente Filas[] = {
        {"UStravikBotonXML", ActualizacionXML},
        {"UStravikSelectorAncla", SelectorYEtiquetas},
        {"UStravikPanelCurva", PanelCurva},
    };
    return Filas;
}
