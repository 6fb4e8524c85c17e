/*
 * Registers the abstract material base, the association enum and the parameter description with
 * reflection.
 */
#include "Engine/MaterialInterface.h"

IMPLEMENT_CLASS(UMaterialInterface, "/Script/Engine", CLASS_Abstract)

IMPLEMENT_ENUM(EMaterialParameterAssociation, "/Script/Engine", {{"LayerParameter", 0}, {"BlendParameter", 1}, {"GlobalParameter", 2}})
IMPLEMENT_STRUCT(FMaterialParameterInfo, "/Script/Engine")

void FMaterialParameterInfo::BindMembers(TStructBuilder<FMaterialParameterInfo>& B)
{
    // Equality compares these same three fields, so parameters sharing a name still differ by
    // association or index.
    B.Property<&FMaterialParameterInfo::Name>("Name");
    B.Property<&FMaterialParameterInfo::Association>("Association");
    B.Property<&FMaterialParameterInfo::Index>("Index");
}
