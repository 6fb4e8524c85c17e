/*
 * Resets, prints and round-trips the process-wide stores that the venue section readers fill.
 * Since these outlive an input, a target empties them first, then reads, and may compare printed
 * states.
 */
#include "VenueSupport/AlmacenesVenue.h"

#include "Core/CaseBlind.h"
#include "Curves/StravikCurvas.h"
#include "Curves/StravikCurvasSeccion.h"
#include "Formats/Json.h"
#include "Resolume/StravikOrigenXML.h"
#include "Scenery/StravikEscenografiaEstado.h"
#include "Scenery/StravikEscenografiaSeccion.h"
#include "Shapes/StravikFormas.h"
#include "Shapes/StravikFormasSeccion.h"
#include "Support/FuzzBoot.h"
#include "Venue/AnclasSlices.h"

#include <algorithm>
#include <vector>

void VaciarAlmacenesVenue()
{
    BorrarAnclas();
    BorrarCurvas();
    BorrarFormas();
    ReiniciarEscenografia();
    AjustesEscenografia().RutaVenueActual.clear();
    FijarXmlOrigenActual("");
    TomarTextoPendiente();
}

std::string EstadoAlmacenesVenue()
{
    std::vector<std::string> Anclas;
    // Folded names and sorted lines keep letter case and the container's order from showing up as
    // a difference.
    for (const auto& [Nombre, Codigo] : AnclasPorSlice()) Anclas.push_back(CaseBlind::Fold(Nombre) + "=" + std::to_string(Codigo));
    std::sort(Anclas.begin(), Anclas.end());
    std::string Estado;
    for (const std::string& Ancla : Anclas) Estado += Ancla + "\n";
    const FJsonObjectPtr Formas = SeccionFormasSlices(FormasPorSlice(), {});
    Estado += (Formas ? ToCondensedString(*Formas) : std::string("-")) + "\n";
    // Writing into an empty document leaves the store as the only source of the text.
    Estado += EscribirCurvasSlices("{}") + "\n";
    Estado += EscribirEscenografia("{}") + "\n";
    Estado += XmlOrigenActual();
    return Estado;
}

void ComprobarSeccion(std::string_view Texto, void (*Leer)(std::string_view), std::string (*Escribir)(const std::string&))
{
    const std::string Documento(Texto);
    Leer(Texto);
    const std::string Escrito = Escribir(Documento);
    Leer(Escrito);
    // Both writes start from the same Documento, so a difference can only come from the stores.
    // Escrito is the reference, not Texto, because the first read may drop invalid entries.
    FUZZ_CHECK(Escribir(Documento) == Escrito, "read, write, read changed the section");
}
