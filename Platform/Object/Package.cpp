/*
 * Finds packages by name under a null outer and makes missing ones, on request or when compiled-in
 * types are recorded under that name.
 */
#include "Object/Package.h"

#include "Object/ObjectArray.h"
#include "Object/ObjectConstruction.h"
#include "Object/ObjectGlobals.h"

UPackage* FindPackage(std::string_view Name)
{
    if (UObject* Found = FUObjectArray::Get().FindByOuterAndName(nullptr, FName(Name))) return Cast<UPackage>(Found);
    // A script package exists as soon as something asks for a type it holds.
    if (PackageHasCompiledInTypes(FName(Name))) return CreatePackage(Name);
    return nullptr;
}

UPackage* CreatePackage(std::string_view Name)
{
    // Looking first makes repeated calls return the same package; the result is null if the name
    // belongs to some other kind of object.
    if (UObject* Found = FUObjectArray::Get().FindByOuterAndName(nullptr, FName(Name))) return Cast<UPackage>(Found);
    return static_cast<UPackage*>(StaticConstructObject(UPackage::StaticClass(), nullptr, FName(Name), RF_Public | RF_Standalone));
}

UPackage* GetTransientPackage()
{
    static UPackage* Transient = CreatePackage("/Engine/Transient");
    return Transient;
}
