/*
 * Registers the two test helpers with the reflection system and binds their methods by name.
 * Parameter names are listed in the order of the C++ signature, so a change to a signature must be
 * repeated here.
 */
#include "StravikTestTypes.h"

IMPLEMENT_CLASS(UOyenteActualizacion, "/Script/StravikTests", CLASS_None)

void UOyenteActualizacion::BindMembers(TClassBuilder<UOyenteActualizacion>& B)
{
    B.Function("AlDisponible", &UOyenteActualizacion::AlDisponible, {"Version", "Notas", "UrlDescarga"});
    B.Function("AlSinNovedades", &UOyenteActualizacion::AlSinNovedades, {"Version", "Notas", "UrlDescarga"});
    B.Function("AlFallo", &UOyenteActualizacion::AlFallo, {"Version", "Notas", "UrlDescarga"});
}

IMPLEMENT_CLASS(UDestinoCierre, "/Script/StravikTests", CLASS_None)

void UDestinoCierre::BindMembers(TClassBuilder<UDestinoCierre>& B)
{
    B.Function("PreguntarSalida", &UDestinoCierre::PreguntarSalida);
    B.Function("ConParametro", &UDestinoCierre::ConParametro, {"Valor"});
}
