#pragma once
// The reflected types: structures, classes, functions and enumerations.
//
// Each is itself an object, named without its C++ prefix inside its package
// ("/Script/Stravik.StravikBandera"). Native types are declared with the
// macros of Reflection.h; RuntimeTypes.h defines types at run time.
// Property lookup ignores letter case and includes inherited properties;
// iteration goes from the base's properties to the type's own, each in
// declaration order.

#include "Object/Object.h"
#include "Object/Property.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class UField : public UObject
{
public:
    using Super = UObject;
    using ThisClass = UField;
    static UClass* StaticClass();
};

class UStruct : public UField
{
public:
    using Super = UField;
    using ThisClass = UStruct;
    static UClass* StaticClass();

    UStruct* GetSuperStruct() const { return SuperStruct; }
    void SetSuperStruct(UStruct* Super) { SuperStruct = Super; }
    bool IsChildOf(const UStruct* Base) const;

    FProperty* FindPropertyByName(FName Name) const;
    // Inherited first, then own, each in declaration order.
    std::vector<FProperty*> GetProperties() const;
    const std::vector<std::unique_ptr<FProperty>>& GetOwnProperties() const { return OwnProperties; }

    // Adds a native member (its accessor reaches the member in a container).
    FProperty* AddNativeProperty(std::unique_ptr<FProperty> Property, FName Name, EPropertyFlags Flags, FProperty::FAccessor Accessor);
    // Adds a member laid out in this type's run-time block: the structure's own
    // memory, a parameter frame, or an object's script data.
    FProperty* AddLaidOutProperty(std::unique_ptr<FProperty> Property, FName Name, EPropertyFlags Flags);

    // Size and alignment of the run-time block (inherited members included).
    int32_t GetLaidOutSize() const { return LaidOutSize; }
    int32_t GetLaidOutAlignment() const { return LaidOutAlignment; }
    // The members laid out in the run-time block, inherited first.
    std::vector<FProperty*> GetLaidOutProperties() const;

protected:
    // Accessor given to laid-out members: identity for structures and frames.
    virtual FProperty::FAccessor LaidOutAccessor() const { return nullptr; }

private:
    UStruct* SuperStruct = nullptr;
    std::vector<std::unique_ptr<FProperty>> OwnProperties;
    std::vector<FProperty*> LaidOutMembers;
    int32_t LaidOutSize = 0;
    int32_t LaidOutAlignment = 1;
    bool bLaidOutBaseTaken = false;
};

// Construction, copy and comparison of a native C++ structure.
struct ICppStructOps
{
    virtual ~ICppStructOps() = default;
    virtual int32_t GetSize() const = 0;
    virtual int32_t GetAlignment() const = 0;
    virtual void Construct(void* Dest) const = 0;
    virtual void Destruct(void* Dest) const = 0;
    virtual void Copy(void* Dest, const void* Src) const = 0;
    // False when the type has no equality; then members are compared one by one.
    virtual bool HasIdentical() const = 0;
    virtual bool Identical(const void* A, const void* B) const = 0;
};

class UScriptStruct : public UStruct
{
public:
    using Super = UStruct;
    using ThisClass = UScriptStruct;
    static UClass* StaticClass();

    // Native structures have C++ operations; run-time ones are handled member by member.
    void SetCppStructOps(std::unique_ptr<ICppStructOps> Ops) { CppOps = std::move(Ops); }
    const ICppStructOps* GetCppStructOps() const { return CppOps.get(); }
    bool IsNative() const { return CppOps != nullptr; }

    int32_t GetStructureSize() const;
    int32_t GetMinAlignment() const;
    void InitializeStruct(void* Dest) const;
    void DestroyStruct(void* Dest) const;
    void CopyScriptStruct(void* Dest, const void* Src) const;
    bool CompareScriptStruct(const void* A, const void* B) const;

private:
    std::unique_ptr<ICppStructOps> CppOps;
};

class UFunction : public UStruct
{
public:
    using Super = UStruct;
    using ThisClass = UFunction;
    static UClass* StaticClass();

    // Runs the body with a parameter frame laid out as this function's parameters.
    using FNativeBody = std::function<void(UObject* Context, void* Parms)>;

    EFunctionFlags FunctionFlags = FUNC_None;
    bool HasAnyFunctionFlags(EFunctionFlags Flags) const { return (FunctionFlags & Flags) != 0; }
    bool HasAllFunctionFlags(EFunctionFlags Flags) const { return (FunctionFlags & Flags) == Flags; }

    void SetNativeBody(FNativeBody Body) { NativeBody = std::move(Body); }
    bool HasBody() const { return static_cast<bool>(NativeBody); }
    void Invoke(UObject* Context, void* Parms) const;

    // Parameters in order, the return value last (CPF_ReturnParm).
    std::vector<FProperty*> GetParameters() const;
    FProperty* GetReturnProperty() const;
    int32_t NumParms() const;
    int32_t GetParmsSize() const { return GetLaidOutSize(); }

    void InitializeFrame(void* Parms) const;
    void DestroyFrame(void* Parms) const;

    // For delegate signatures and bindings: same parameter types in the same order.
    bool IsSignatureCompatibleWith(const UFunction* Other) const;

private:
    FNativeBody NativeBody;
};

class UEnum : public UField
{
public:
    using Super = UField;
    using ThisClass = UEnum;
    static UClass* StaticClass();

    // Entries are given by short name ("Single"); their full names are "EnumName::Single".
    void SetEnums(std::vector<std::pair<std::string, int64_t>> Entries);
    int32_t NumEnums() const { return static_cast<int32_t>(Entries.size()); }
    int64_t GetValueByIndex(int32_t Index) const;
    // Short or full name, case-blind; -1 (the engine's INDEX_NONE) when missing.
    int64_t GetValueByName(FName Name) const;
    bool IsValidEnumName(FName Name) const;
    bool IsValidEnumValue(int64_t Value) const;
    FName GetNameByValue(int64_t Value) const;
    std::string GetNameStringByValue(int64_t Value) const;

private:
    std::vector<std::pair<std::string, int64_t>> Entries;
};

class UClass : public UStruct
{
public:
    using Super = UStruct;
    using ThisClass = UClass;
    static UClass* StaticClass();

    // Makes a new instance of the nearest native class (NewObject sets its identity).
    using FClassConstructor = UObject* (*)();

    EClassFlags ClassFlags = CLASS_None;
    FClassConstructor ClassConstructor = nullptr;

    UClass* GetSuperClass() const { return static_cast<UClass*>(GetSuperStruct()); }
    bool HasAnyClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) != 0; }
    bool IsNative() const { return HasAnyClassFlags(CLASS_Native); }

    // Made on first request, unless asked not to.
    UObject* GetDefaultObject(bool bCreateIfNeeded = true);
    template <class T>
    T* GetDefaultObject() { return static_cast<T*>(GetDefaultObject()); }

    void AddFunction(UFunction* Function);
    // Own functions first, then inherited; case-blind.
    UFunction* FindFunctionByName(FName Name, bool bIncludeSuper = true) const;
    const std::vector<UFunction*>& GetOwnFunctions() const { return Functions; }

protected:
    FProperty::FAccessor LaidOutAccessor() const override;

private:
    UObject* ClassDefaultObject = nullptr;
    std::vector<UFunction*> Functions;
};
