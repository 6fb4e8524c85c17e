/*
 * Replaces the open venue in a fixed order. The XML is read before anything is touched, so a
 * failed read changes nothing; then the editor is closed, the name, groups and magnets are set
 * anew, and the content builds the venue from the JSON.
 */
#include "Resolume/StravikNuevoVenue.h"

#include "Frame/StravikUtils.h"
#include "Interface/StravikToast.h"
#include "Interface/StravikVentanas.h"
#include "Language/StravikIdioma.h"
#include "Resolume/StravikAccesoContenido.h"

#include "UMG/EditableTextBox.h"
#include "UMG/UserWidget.h"

bool NuevoVenueDesdeResolume(const std::string& RutaXML)
{
    UUserWidget* Menu = BuscarMenuPrincipal();
    UObject* DataManager = ObtenerPropiedadObjeto(Menu, "Ref_DataManager");
    if (!Menu || !DataManager) return false;
    std::string Json, Nombre;
    int32_t Cantidad = 0;
    if (!UStravikUtils::LeerXMLResolume(RutaXML, Json, Nombre, Cantidad))
    {
        MostrarAviso("LIVE", Traducir("Could not read the XML (or it has no slices).") + "\n" + RutaXML);
        return false;
    }
    // Noted before closing, because the same value decides below whether to open the editor again.
    const bool bEditorAbierto = LeerBoolContenido(Menu, "bEditorAbierto");
    if (bEditorAbierto) LlamarFuncionContenido(Menu, "CerrarEditorDesdePanel");
    if (auto* Caja = Cast<UEditableTextBox>(ObtenerPropiedadObjeto(Menu, "TXT_VenueName"))) Caja->SetText(FText::FromString(Nombre));
    FijarTextoContenido(Menu, "Grupos_JSON_Actual", "");
    LlamarFuncionContenido(DataManager, "ImanesRecibir", std::string());
    const bool bConstruido = LlamarFuncionContenido(Menu, "ProcesarVenueJSON", Json);
    // Runs before the result is checked, so an editor closed above is toggled back even when the
    // build failed.
    if (bEditorAbierto) LlamarFuncionContenido(Menu, "ToggleEditor3D");
    if (!bConstruido)
    {
        MostrarAviso("LIVE", Traducir("The main menu is not ready."));
        return false;
    }
    MostrarToast(Traducir("NEW VENUE FROM RESOLUME") + "  \u00B7  " + Nombre);
    return true;
}
