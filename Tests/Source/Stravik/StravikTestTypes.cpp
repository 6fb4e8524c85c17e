#include "StravikTestTypes.h"

IMPLEMENT_CLASS(UOyenteActualizacion, "/Script/StravikTests", CLASS_None)

void UOyenteActualizacion::BindMembers(TClassBuilder<UOyenteActualizacion>& B)
{
    B.Function("AlDisponible", &UOyenteActualizacion::AlDisponible, {"Version", "Notas", "UrlDescarga"});
    B.Function("AlSinNovedades", &UOyenteActualizacion::AlSinNovedades, {"Version", "Notas", "UrlDescarga"});
    B.Function("AlFallo", &UOyenteActualizacion::AlFallo, {"Version", "Notas", "UrlDescarga"});
}
