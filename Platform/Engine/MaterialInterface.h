#pragma once
// UMaterialInterface: the base of everything a primitive can be drawn with.
// Components and meshes hold materials through it; the render area derives
// the materials and their instances from it.

#include "Object/Reflection.h"

class UMaterialInterface : public UObject
{
    DECLARE_CLASS(UMaterialInterface, UObject)
};
