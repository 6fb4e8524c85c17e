#pragma once
// Making, finding, loading, copying and collecting objects.

#include "Object/Class.h"
#include "Object/Package.h"

#include <functional>
#include <string_view>
#include <vector>

// Makes an object of Class (which must be T or derived) inside Outer (the
// transient package when null). An empty name becomes "ClassName_N"; a name
// already taken in that outer gets a number appended. Null, with an error
// logged, for an abstract class or a class that is not a T.
UObject* StaticConstructObject(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags);

template <class T>
T* NewObject(UObject* Outer = nullptr, UClass* Class = nullptr, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags)
{
    if (!Class) Class = T::StaticClass();
    if (!Class->IsChildOf(T::StaticClass())) return nullptr;
    return static_cast<T*>(StaticConstructObject(Class, Outer, Name, Flags));
}

template <class T>
T* UObject::CreateDefaultSubobject(FName SubobjectName, bool bTransient)
{
    const EObjectFlags SubFlags = RF_DefaultSubObject | (bTransient ? RF_Transient : RF_NoFlags) |
                                  (IsTemplate() ? RF_ArchetypeObject : RF_NoFlags);
    return NewObject<T>(this, T::StaticClass(), SubobjectName, SubFlags);
}

// "Name_N", free inside Outer.
FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName = NAME_None);

// An object by its outer and name.
UObject* StaticFindObjectFast(const UClass* Class, const UObject* Outer, FName Name, bool bExactClass = false);
// An object by path ("/Script/Stravik.StravikBandera", "/Game/UI/M.M:Sub"), or by
// name relative to Outer. Types known to a package are made on first request.
UObject* StaticFindObject(const UClass* Class, const UObject* Outer, std::string_view PathOrName, bool bExactClass = false);
template <class T>
T* FindObject(const UObject* Outer, std::string_view PathOrName, bool bExactClass = false)
{
    return static_cast<T*>(StaticFindObject(T::StaticClass(), Outer, PathOrName, bExactClass));
}
// The first live object of class T with that short name, in any outer (types included).
UObject* StaticFindFirstObject(const UClass* Class, std::string_view Name);
template <class T>
T* FindFirstObject(std::string_view Name)
{
    return static_cast<T*>(StaticFindFirstObject(T::StaticClass(), Name));
}

// Finds an object by path, or loads it through the asset registry; null when missing.
UObject* StaticLoadObject(const UClass* Class, const UObject* Outer, std::string_view Path);
template <class T>
T* LoadObject(const UObject* Outer, std::string_view Path)
{
    return static_cast<T*>(StaticLoadObject(T::StaticClass(), Outer, Path));
}

// A new object of the same class with every reflected property copied.
UObject* StaticDuplicateObject(const UObject* Source, UObject* Outer, FName Name = NAME_None);
template <class T>
T* DuplicateObject(const T* Source, UObject* Outer, FName Name = NAME_None)
{
    return static_cast<T*>(StaticDuplicateObject(Source, Outer, Name));
}

// Makes every type that static initialisation recorded, so that iterating
// classes (GetDerivedClasses) finds them all. The engine calls it at start.
void ProcessNewlyLoadedUObjects();
// The live classes that derive from Base (Base itself excluded), in object
// order; only direct children unless bRecursive.
void GetDerivedClasses(const UClass* Base, std::vector<UClass*>& OutDerived, bool bRecursive = true);

// Deletes every object marked as garbage (with everything inside it) and clears
// the reflected references that pointed at them. Returns how many were deleted.
int32_t CollectGarbage();
// Calls Visit for every live object that is a Class (CDOs and garbage skipped unless asked).
void ForEachObjectOfClass(const UClass* Class, const std::function<void(UObject*)>& Visit, bool bIncludeDerived = true,
                          EObjectFlags ExcludeFlags = RF_ClassDefaultObject);
// Calls Visit for every live object whose outer is Outer.
void ForEachObjectWithOuter(const UObject* Outer, const std::function<void(UObject*)>& Visit, bool bIncludeNested = true);
