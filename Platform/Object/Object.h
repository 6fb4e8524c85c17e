#pragma once
// UObject: the base of every engine object.
//
// An object has a class, a name unique within its outer, an outer (the object
// it lives in; packages have none) and flags. Objects are made with NewObject
// (ObjectGlobals.h), never with `new`. Destroying is two-step as in the
// engine: MarkAsGarbage makes the object invisible to weak pointers and
// iteration at once; CollectGarbage deletes it later, with everything inside
// it, and clears the reflected references that still point at it. Nothing
// else ends an object: code that drops an object it made (a mesh, a texture,
// a material instance) releases it with MarkAsGarbage; actors and components
// go with Destroy and DestroyComponent. The engine loop collects at the
// interval "gc.TimeBetweenPurgingPendingKillObjects".

#include "Core/Name.h"
#include "Object/ObjectDelegates.h"
#include "Object/ObjectFlags.h"

#include <cstddef>
#include <string>

class UClass;
class UFunction;
class UPackage;
class UWorld;
template <class T>
class TClassBuilder;

class UObject;
void SetClassOfIntrinsic(UObject* Object, UClass* Class);

class UObject
{
public:
    using ThisClass = UObject;
    static UClass* StaticClass();

    // Takes its class, name, outer and flags from the NewObject call that runs it.
    UObject();
    virtual ~UObject();
    UObject(const UObject&) = delete;
    UObject& operator=(const UObject&) = delete;

    UClass* GetClass() const { return ClassPrivate; }
    FName GetFName() const { return NamePrivate; }
    const std::string& GetName() const { return NamePrivate.ToString(); }
    UObject* GetOuter() const { return OuterPrivate; }
    UObject* GetOutermost() const;
    UPackage* GetPackage() const;
    UObject* GetTypedOuter(const UClass* Class) const;
    template <class T>
    T* GetTypedOuter() const { return static_cast<T*>(GetTypedOuter(T::StaticClass())); }
    bool IsIn(const UObject* SomeOuter) const;

    // "/Script/Stravik.StravikCamaraRig", "/Game/Map.Map:PersistentLevel.Actor_1"
    std::string GetPathName() const;
    // "Class /Path/Name"
    std::string GetFullName() const;

    EObjectFlags GetFlags() const { return ObjectFlags; }
    bool HasAnyFlags(EObjectFlags Flags) const { return (ObjectFlags & Flags) != 0; }
    void SetFlags(EObjectFlags Flags) { ObjectFlags |= Flags; }
    void ClearFlags(EObjectFlags Flags) { ObjectFlags &= ~Flags; }
    bool IsTemplate() const { return HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject); }

    bool IsA(const UClass* SomeBase) const;
    template <class T>
    bool IsA() const { return IsA(T::StaticClass()); }

    bool IsGarbage() const { return HasAnyFlags(RF_MirroredGarbage); }
    // Marks this object (and so everything inside it) for destruction.
    void MarkAsGarbage();

    // The world this object belongs to, found through its outers.
    virtual UWorld* GetWorld() const;
    // Called by NewObject once the constructors have run and defaults are set.
    virtual void PostInitProperties() {}
    // Called by the collector just before the object is deleted.
    virtual void BeginDestroy() {}

    UFunction* FindFunction(FName Name) const;
    // Runs a reflected function on this object with a parameter frame laid out as the function says.
    virtual void ProcessEvent(UFunction* Function, void* Parms);

    // For constructors: a part of this object made with it (an actor's
    // components), flagged as a default sub-object and, inside a class
    // default object, as an archetype. Defined in ObjectGlobals.h.
    template <class T>
    T* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false);

    // Index in the object array; stable for the object's life.
    int32_t GetUniqueID() const { return InternalIndex; }
    // Storage of the properties that a run-time class adds to its native parent.
    std::byte* GetScriptData() const { return ScriptData; }

private:
    friend class FUObjectArray;
    friend UObject* StaticConstructObject(UClass*, UObject*, FName, EObjectFlags);
    friend void SetClassOfIntrinsic(UObject*, UClass*);

    UClass* ClassPrivate = nullptr;
    FName NamePrivate;
    UObject* OuterPrivate = nullptr;
    EObjectFlags ObjectFlags = RF_NoFlags;
    int32_t InternalIndex = -1;
    std::byte* ScriptData = nullptr;
};

// True for a live object: not null and not marked as garbage.
inline bool IsValid(const UObject* Object) { return Object && !Object->IsGarbage(); }

template <class T>
T* Cast(UObject* Object)
{
    return Object && Object->IsA(T::StaticClass()) ? static_cast<T*>(Object) : nullptr;
}
template <class T>
const T* Cast(const UObject* Object)
{
    return Object && Object->IsA(T::StaticClass()) ? static_cast<const T*>(Object) : nullptr;
}
template <class T>
using TObjectPtr = T*;
