#pragma once
// The main menu "WBP_MenuPrincipal": the panel "PNL_Menu" at the left of the
// view with the VENUE section (IMPORT XML, IMPORT VENUE, the venues list,
// LOAD VENUE, the name box "TXT_VenueName", SAVE VENUE "BTN_ExportarVenue",
// EXPORT VENUE, OPEN VENUES FOLDER), the VIDEO INPUTS and GRAPHICS sections,
// OPEN 3D EDITOR, the language button and QUIT. Each section is a fold
// header "SEC_Venue", "SEC_Entradas", "SEC_Graficos" over its box
// "VB_Venue", "VB_Entradas", "VB_Graficos", which folds or goes to a tab. Every game world of the content's map gets one when its actors are
// initialised, added to the view (and made the window's close guard) on the
// first frame that has a viewport; it goes with its world.
//
//   UUserWidget* Menu = BuscarMenuPrincipal();
//   FFunctionCall Importar(Menu, "ImportarXML");  Importar.Parms().Set("Ruta", Preset);  Importar.Invoke();
//
// Its names for the module and the program: the variables "bCambiosSinGuardar",
// "bEditorAbierto", "Ref_DataManager", "TXT_VenueName",
// "Grupos_JSON_Actual", "Ruta_Carpeta_Venues" (Documents + "Stravik/Venues",
// made when needed), "Venue_JSON_Actual", "Ruta_Venue_Actual",
// "Venue_Elegido"; the functions "CargarVenue_DesdeRuta",
// "ProcesarVenueJSON", "GuardarVenue_Ahora" (MenuVenue.h), "ImportarXML",
// "ImportarVenue", "GuardarVenue", "ExportarVenue" (each with "Ruta" and the
// result "bHecho"), "ActualizarListaVenues", "PreguntarAntesDeSalir"
// (MenuFlujos.h), and the 3D editor's "ToggleEditor3D" and
// "CerrarEditorDesdePanel" with "Ref_Editor3D" (Editor3D.h).

#include <string>
#include <vector>

class UUserWidget;

namespace MenuNames
{
    inline constexpr const char* MenuClass = "/Game/Kestrune/UI/WBP_MenuPrincipal.WBP_MenuPrincipal_C";
    inline constexpr const char* ItemClass = "/Game/Kestrune/UI/WBP_ItemVenue.WBP_ItemVenue_C";
}

// The list "LST_Venues" shows these venues, the chosen one ("Venue_Elegido") marked.
void MostrarListaVenues(UUserWidget& Menu, const std::vector<std::string>& Nombres);
