/*
 * Shows what a merge would change and, on approval, hands the merged text to the content's loader.
 * The dialog offers applying, choosing another XML, which starts the update again, or leaving
 * everything as it is. Applying places the text in the pending slot, calls the loader with a
 * pseudo-path and then checks that the slot was emptied. Only after that check do the unsaved
 * flag, the LIVE stamp and the venue's origin move, so a failed load leaves them alone.
 */
#include "Resolume/StravikDiferenciasXML.h"

#include "Interface/StravikToast.h"
#include "Interface/StravikVentanas.h"
#include "Language/StravikIdioma.h"
#include "Resolume/StravikAccesoContenido.h"
#include "Resolume/StravikActualizarXML.h"
#include "Resolume/StravikLive.h"
#include "Resolume/StravikOrigenXML.h"

#include "Core/Paths.h"
#include "UMG/UserWidget.h"

namespace
{
    constexpr size_t MaximoPorSeccion = 12;
    constexpr const char* Separador = "  \u00B7  ";

    std::string TextoDialogo(const FResultadoActualizacionXML& Resultado)
    {
        std::string Texto = Traducir("XML:") + " " + FPaths::GetCleanFilename(Resultado.RutaXML);
        if (Resultado.SinCambios > 0) Texto += "\n" + std::to_string(Resultado.SinCambios) + " " + Traducir("slices without changes.");
        return Texto;
    }

    std::string NotaDialogo(const FResultadoActualizacionXML& Resultado)
    {
        std::string Nota = Traducir("Positions, rotations, curves, groups, magnets, pitch and channels are kept. If a slice changes size, it grows from its MEASURE FROM point.");
        if (Resultado.HayDeshabilitadas) Nota += "\n" + Traducir("Slices that are disabled in Resolume stay disabled.");
        return Nota + "\n" + Traducir("Nothing is saved until you SAVE VENUE.");
    }
}

std::vector<std::string> ListaDeSeccion(const std::vector<std::string>& Lista)
{
    if (Lista.size() <= MaximoPorSeccion) return Lista;
    std::vector<std::string> Elementos(Lista.begin(), Lista.begin() + MaximoPorSeccion);
    // With 15 names the list holds the first 12 and "+3 more"; exactly 12 names come back
    // unchanged.
    Elementos.push_back("+" + std::to_string(Lista.size() - MaximoPorSeccion) + " " + Traducir("more"));
    return Elementos;
}

void MostrarDiferenciasXML(const FResultadoActualizacionXML& Resultado)
{
    const std::vector<FSTRVSeccionDialogo> Secciones = {
        {Traducir("UPDATED (mapping, size, rotation, flip...)"), FLinearColor(0.35f, 0.90f, 1.00f, 1.00f), ListaDeSeccion(Resultado.Actualizados)},
        {Traducir("RENAMED"), FLinearColor(0.62f, 0.74f, 1.00f, 1.00f), ListaDeSeccion(Resultado.Renombrados)},
        {Traducir("NEW (they come in like a new import, place them)"), FLinearColor(0.40f, 1.00f, 0.55f, 1.00f), ListaDeSeccion(Resultado.Nuevos)},
        {Traducir("REMOVED (they are no longer in Resolume)"), FLinearColor(1.00f, 0.35f, 0.45f, 1.00f), ListaDeSeccion(Resultado.Eliminados)},
    };
    MostrarDialogo("UPDATE FROM XML", TextoDialogo(Resultado), Secciones, NotaDialogo(Resultado), {"APPLY", "OTHER XML...", "CANCEL"},
                   [Resultado](int32_t Boton) {
                       // The index follows the order of the button labels above; any index past 1
                       // does nothing.
                       if (Boton == 0) AplicarActualizacionXML(Resultado);
                       else if (Boton == 1) ActualizarDesdeXML(true);
                   });
}

bool AplicarActualizacionXML(const FResultadoActualizacionXML& Resultado)
{
    UUserWidget* Menu = BuscarMenuPrincipal();
    if (!Menu) return false;
    // Remembered before closing, since the same answer decides whether the editor is opened again.
    const bool bEditorAbierto = LeerBoolContenido(Menu, "bEditorAbierto");
    if (bEditorAbierto) LlamarFuncionContenido(Menu, "CerrarEditorDesdePanel");
    // The text must be pending before the call: the loader gets a pseudo-path, not a file to read.
    FijarTextoPendiente(Resultado.TextoFusionado);
    const bool bHayCarga = LlamarFuncionContenido(Menu, "CargarVenue_DesdeRuta", std::string(RutaActualizacionXML),
                                                  {ObtenerPropiedadObjeto(Menu, "TXT_VenueName"), ObtenerPropiedadObjeto(Menu, "Ref_DataManager")});
    // The loader takes the text; whatever is left was never loaded.
    const bool bTomado = TomarTextoPendiente().empty();
    // Done before the outcome is checked, so a failed load gives the user the editor back as well.
    if (bEditorAbierto) LlamarFuncionContenido(Menu, "ToggleEditor3D");
    // Both are needed: the function may be missing, or it may run without taking the text. Taking
    // the remainder above also empties the slot, so no later load can pick up stale text.
    if (!bHayCarga || !bTomado)
    {
        MostrarAviso("UPDATE FROM XML", Traducir("The main menu is not ready."));
        return false;
    }
    // The merged venue is only loaded, not written to its file.
    FijarBoolContenido(Menu, "bCambiosSinGuardar", true);
    AnotarAplicadoLive(Resultado.RutaXML, Resultado.SelloXML);
    FijarXmlOrigenActual(Resultado.RutaXML);
    MostrarToast(TextoToastActualizacion(Resultado));
    return true;
}

std::string TextoToastActualizacion(const FResultadoActualizacionXML& Resultado)
{
    std::string Texto = Traducir("XML UPDATED");
    // A slice both renamed and changed is in two of these lists, so the counts can add up to more
    // than the slices touched.
    const std::pair<size_t, const char*> Partes[] = {{Resultado.Actualizados.size(), "updated"},
                                                     {Resultado.Renombrados.size(), "renamed"},
                                                     {Resultado.Nuevos.size(), "new"},
                                                     {Resultado.Eliminados.size(), "removed"}};
    for (const auto& [Cantidad, Palabra] : Partes)
    {
        if (Cantidad > 0) Texto += Separador + std::to_string(Cantidad) + " " + Traducir(Palabra);
    }
    return Texto;
}
