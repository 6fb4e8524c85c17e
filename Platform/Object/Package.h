#pragma once
// UPackage: the outermost object that holds types ("/Script/Stravik") or
// assets ("/Game/Kestrune/UI/M_Boton"). Packages have no outer.

#include "Object/Object.h"

#include <string_view>

class UPackage : public UObject
{
public:
    using Super = UObject;
    using ThisClass = UPackage;
    static UClass* StaticClass();
};

UPackage* FindPackage(std::string_view Name);
// Finds or makes the package of that name.
UPackage* CreatePackage(std::string_view Name);
// Where objects without a better home live ("/Engine/Transient").
UPackage* GetTransientPackage();
