#pragma once
// Internal to the object system: the identity that NewObject hands to the
// UObject constructor of the object being made, and the lookup of types that
// packages know but have not made yet.

#include "Core/Name.h"
#include "Object/ObjectFlags.h"

class UClass;
class UObject;

struct FObjectConstruction
{
    FObjectConstruction(UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags);
    ~FObjectConstruction();
    FObjectConstruction(const FObjectConstruction&) = delete;
    FObjectConstruction& operator=(const FObjectConstruction&) = delete;

    static const FObjectConstruction* Current();

    UClass* Class;
    UObject* Outer;
    FName Name;
    EObjectFlags Flags;
};

// A type recorded at static initialisation under Package (a package object) and
// Name, made now if it is; null otherwise.
UObject* FindCompiledInType(const UObject* Package, FName Name);
// The same by short name, in any package.
UObject* FindCompiledInTypeByName(FName Name);
bool PackageHasCompiledInTypes(FName Package);
