#include "Frame/RegistroTablas.h"

// The names not registered yet, by the issue that registers them. Each issue
// takes its names off as it registers them: a name listed here that is
// registered fails the registry test. A class listed here stands for its
// properties and functions too; "Class.Member" names one property or
// function of a registered class.
std::span<const FPendiente> Pendientes()
{
    constexpr const char* PanelesEscenografia = "issue 31, scenery panels";
    static const FPendiente Filas[] = {
        {"USTRVEscenografiaMundo.PanelLuz", PanelesEscenografia},
        {"UStravikPanelEscenografia", PanelesEscenografia},
        {"UStravikPanelLuz", PanelesEscenografia},
    };
    return Filas;
}
