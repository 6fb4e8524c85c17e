#include "Frame/RegistroTablas.h"

// The names not registered yet, by the issue that registers them. Each issue
// takes its names off as it registers them: a name listed here that is
// registered fails the registry test. A class listed here stands for its
// properties and functions too.
std::span<const FPendiente> Pendientes()
{
    constexpr const char* Camaras = "issue 19, cameras";
    constexpr const char* Paneles = "issue 21, side toolbar, panel host and sections";
    constexpr const char* ActualizacionXML = "issue 23, update from Resolume XML";
    constexpr const char* SelectorYEtiquetas = "issue 24, anchor selector and slice name labels";
    constexpr const char* PanelCurva = "issue 26, curve panel";
    constexpr const char* Imanes = "issue 18, magnet joints and pitch tools";
    constexpr const char* Salidas = "issue 28, video outputs";
    constexpr const char* Modelos = "issue 29, scenery models";
    constexpr const char* PuntoDePie = "issue 30, scenery around the venue";
    constexpr const char* PanelesEscenografia = "issue 31, scenery panels";
    constexpr const char* Libreria = "issue 33, online venue library";
    static const FPendiente Filas[] = {
        {"AStravikCamaraRig", Camaras},
        {"AStravikRayosX", Camaras},
        {"STRVPasoCamara", Camaras},
        {"STRVSalida", Camaras},
        {"UStravikCamaras.AutoSwitchActivo", Camaras},
        {"UStravikCamaras.BorrarPresetCamaras", Camaras},
        {"UStravikCamaras.CalcularCamaraFija", Camaras},
        {"UStravikCamaras.CamaraActual", Camaras},
        {"UStravikCamaras.CargarPresetCamaras", Camaras},
        {"UStravikCamaras.DefinirSecuencia", Camaras},
        {"UStravikCamaras.DetenerAutoSwitch", Camaras},
        {"UStravikCamaras.ExportarConfigCamaras", Camaras},
        {"UStravikCamaras.GuardarPresetCamaras", Camaras},
        {"UStravikCamaras.ImportarConfigCamaras", Camaras},
        {"UStravikCamaras.IniciarAutoSwitch", Camaras},
        {"UStravikCamaras.IrACamaraFija", Camaras},
        {"UStravikCamaras.ListarPresetsCamaras", Camaras},
        {"UStravikCamaras.MostrarCamara", Camaras},
        {"UStravikCamaras.NombreCamara", Camaras},
        {"UStravikCamaras.NombreVariante", Camaras},
        {"UStravikCamaras.NumVariantes", Camaras},
        {"UStravikCamaras.ObtenerSecuencia", Camaras},
        {"UStravikCamaras.VarianteDe", Camaras},
        {"UStravikSeccion", Paneles},
        {"UStravikPlegable", Paneles},
        {"UStravikBotonPestana", Paneles},
        {"UStravikCamaras.AlternarListaPaneles", Paneles},
        {"UStravikCamaras.AlternarPanelCamaras", Paneles},
        {"UStravikCamaras.AlternarPanelLuz", Paneles},
        {"UStravikCamaras.AlternarPanelRec", Paneles},
        {"UStravikCamaras.CerrarPanelCamaras", Paneles},
        {"UStravikCamaras.PanelCamarasAbierto", Paneles},
        {"UStravikBotonXML", ActualizacionXML},
        {"UStravikSelectorAncla", SelectorYEtiquetas},
        {"UStravikEtiquetas", SelectorYEtiquetas},
        {"UStravikPanelCurva", PanelCurva},
        {"UStravikIman", Imanes},
        {"STRVUnionIman", Imanes},
        {"AStravikSalidasRig", Salidas},
        {"UStravikSalidas", Salidas},
        {"ASTRVModeloAsync", Modelos},
        {"USTRVEscenografiaMundo", Modelos},
        {"USTRVEscenografiaLib", PuntoDePie},
        {"UStravikPanelEscenografia", PanelesEscenografia},
        {"UStravikPanelLuz", PanelesEscenografia},
        {"UStravikLibreria", Libreria},
        {"UStravikLibreriaLib", Libreria},
        {"UStravikBotonLibreria", Libreria},
    };
    return Filas;
}
