#include "Engine/MaterialInterface.h"

IMPLEMENT_CLASS(UMaterialInterface, "/Script/Engine", CLASS_Abstract)
