#include "StravikProducto.h"

#include "StravikVenueArchivo.h"

IMPLEMENT_CLASS(UStravikProducto, "/Script/Stravik", CLASS_None)

void UStravikProducto::BindMembers(TClassBuilder<UStravikProducto>& B)
{
    B.Function("CarpetaXMLResolume", &CarpetaXMLResolume, {}, FUNC_BlueprintCallable | FUNC_BlueprintPure);
    B.Function("GuardarVenueArchivo", &GuardarVenueArchivo, {"Ruta", "Json"});
    B.Function("LeerVenueArchivo", &LeerVenueArchivo, {"Ruta", "Json"});
}
