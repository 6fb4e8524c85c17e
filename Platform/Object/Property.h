#pragma once
// Reflected properties: typed descriptions of values that live in a container
// (an object, a structure value, a parameter frame or an array element).
//
// A property knows its name, flags, size and how to construct, destroy, copy
// and compare its value, and where its value lives inside a container:
//   void* Value = Property->ContainerPtrToValuePtr<void>(Object);
// Native members reach their storage through a generated accessor; members
// added at run time, parameters and array elements through an offset.
// The kinds with container or object semantics live in PropertyKinds.h.

#include "Core/Name.h"
#include "Object/ObjectFlags.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class UObject;
class UStruct;

enum class EPropertyKind : uint8_t
{
    Bool,
    Byte,
    Int,
    Int64,
    UInt32,
    UInt64,
    Float,
    Double,
    Str,
    Name,
    Text,
    Enum,
    Struct,
    Object,
    WeakObject,
    SoftObject,
    Class,
    SoftClass,
    Array,
    Map,
    Set,
    Delegate,
    MulticastDelegate,
};

const char* PropertyKindName(EPropertyKind Kind);

class FProperty
{
public:
    // Maps a container pointer to the start of the block that holds the value (before the offset).
    using FAccessor = void* (*)(void* Container);

    FProperty(EPropertyKind Kind, int32_t Size, int32_t Alignment);
    virtual ~FProperty() = default;
    FProperty(const FProperty&) = delete;
    FProperty& operator=(const FProperty&) = delete;

    EPropertyKind GetKind() const { return Kind; }
    FName GetFName() const { return Name; }
    const std::string& GetName() const { return Name.ToString(); }
    EPropertyFlags GetPropertyFlags() const { return Flags; }
    bool HasAnyPropertyFlags(EPropertyFlags Any) const { return (Flags & Any) != 0; }
    bool HasAllPropertyFlags(EPropertyFlags All) const { return (Flags & All) == All; }
    int32_t GetSize() const { return Size; }
    int32_t GetMinAlignment() const { return Alignment; }
    int32_t GetOffset() const { return Offset; }
    // The struct, class or function that declares this property (null for element and type properties).
    UStruct* GetOwnerStruct() const { return Owner; }

    template <class T = void>
    T* ContainerPtrToValuePtr(void* Container) const
    {
        std::byte* Base = static_cast<std::byte*>(Accessor ? Accessor(Container) : Container);
        return reinterpret_cast<T*>(Base + Offset);
    }
    template <class T = void>
    const T* ContainerPtrToValuePtr(const void* Container) const
    {
        return ContainerPtrToValuePtr<T>(const_cast<void*>(Container));
    }

    virtual void InitializeValue(void* Dest) const = 0;
    virtual void DestroyValue(void* Dest) const = 0;
    // Both values constructed.
    virtual void CopyValue(void* Dest, const void* Src) const = 0;
    virtual bool Identical(const void* A, const void* B) const = 0;
    // A readable form of the value, for logs and tree dumps.
    virtual std::string ExportText(const void* Value) const = 0;
    // Sets a text-like value (string, name, text) from a string; false for other kinds.
    virtual bool ImportText(void* /*Value*/, const std::string& /*Text*/) const { return false; }
    // Calls Visit on every object reference held by the value (also inside containers
    // and structures), so the collector can clear references to dead objects.
    virtual void VisitObjectReferences(void* Value, const std::function<void(UObject*&)>& Visit) const;
    virtual bool HasObjectReferences() const { return false; }
    // The C++ spelling of the type, for messages ("int32", "TArray<FString>").
    virtual std::string GetCPPType() const = 0;
    // Whether values of Other's type can be copied into this property unchanged.
    virtual bool SameType(const FProperty& Other) const { return Kind == Other.Kind; }

    // Placement of the property; set once by whoever adds it to a struct or function.
    void SetIdentity(FName InName, EPropertyFlags InFlags) { Name = InName; Flags = InFlags; }
    void SetPlacement(FAccessor InAccessor, int32_t InOffset, UStruct* InOwner)
    {
        Accessor = InAccessor;
        Offset = InOffset;
        Owner = InOwner;
    }
    void AddPropertyFlags(EPropertyFlags More) { Flags |= More; }

private:
    EPropertyKind Kind;
    FName Name;
    EPropertyFlags Flags = CPF_None;
    int32_t Size;
    int32_t Alignment;
    int32_t Offset = 0;
    FAccessor Accessor = nullptr;
    UStruct* Owner = nullptr;
};

// A property whose value is one C++ type with value semantics.
template <class T, EPropertyKind K>
class TValueProperty : public FProperty
{
public:
    using ValueType = T;
    static constexpr EPropertyKind StaticKind = K;

    TValueProperty() : FProperty(K, sizeof(T), alignof(T)) {}

    void InitializeValue(void* Dest) const override { new (Dest) T(); }
    void DestroyValue(void* Dest) const override { static_cast<T*>(Dest)->~T(); }
    void CopyValue(void* Dest, const void* Src) const override { *static_cast<T*>(Dest) = *static_cast<const T*>(Src); }
    bool Identical(const void* A, const void* B) const override
    {
        return *static_cast<const T*>(A) == *static_cast<const T*>(B);
    }

    static T& GetPropertyValue(void* Value) { return *static_cast<T*>(Value); }
    static const T& GetPropertyValue(const void* Value) { return *static_cast<const T*>(Value); }
    static void SetPropertyValue(void* Value, const T& NewValue) { *static_cast<T*>(Value) = NewValue; }
    T GetPropertyValue_InContainer(const void* Container) const { return *ContainerPtrToValuePtr<T>(Container); }
    void SetPropertyValue_InContainer(void* Container, const T& NewValue) const { *ContainerPtrToValuePtr<T>(Container) = NewValue; }
};

class FBoolProperty : public TValueProperty<bool, EPropertyKind::Bool>
{
public:
    std::string ExportText(const void* Value) const override;
    std::string GetCPPType() const override { return "bool"; }
};

class UEnum;

// uint8, optionally the storage of an enumeration (TEnumAsByte).
class FByteProperty : public TValueProperty<uint8_t, EPropertyKind::Byte>
{
public:
    explicit FByteProperty(UEnum* (*InEnum)() = nullptr) : EnumGetter(InEnum) {}
    UEnum* GetEnum() const { return EnumGetter ? EnumGetter() : nullptr; }
    std::string ExportText(const void* Value) const override;
    std::string GetCPPType() const override { return "uint8"; }

private:
    UEnum* (*EnumGetter)();
};

#define STRAVIK_NUMERIC_PROPERTY(Class, Type, Kind, CppName)                         \
    class Class : public TValueProperty<Type, EPropertyKind::Kind>                    \
    {                                                                                 \
    public:                                                                           \
        std::string ExportText(const void* Value) const override;                     \
        std::string GetCPPType() const override { return CppName; }                   \
    };

STRAVIK_NUMERIC_PROPERTY(FIntProperty, int32_t, Int, "int32")
STRAVIK_NUMERIC_PROPERTY(FInt64Property, int64_t, Int64, "int64")
STRAVIK_NUMERIC_PROPERTY(FUInt32Property, uint32_t, UInt32, "uint32")
STRAVIK_NUMERIC_PROPERTY(FUInt64Property, uint64_t, UInt64, "uint64")
STRAVIK_NUMERIC_PROPERTY(FFloatProperty, float, Float, "float")
STRAVIK_NUMERIC_PROPERTY(FDoubleProperty, double, Double, "double")
#undef STRAVIK_NUMERIC_PROPERTY

class FStrProperty : public TValueProperty<std::string, EPropertyKind::Str>
{
public:
    std::string ExportText(const void* Value) const override { return *static_cast<const std::string*>(Value); }
    bool ImportText(void* Value, const std::string& Text) const override
    {
        *static_cast<std::string*>(Value) = Text;
        return true;
    }
    std::string GetCPPType() const override { return "FString"; }
};

class FNameProperty : public TValueProperty<FName, EPropertyKind::Name>
{
public:
    std::string ExportText(const void* Value) const override { return static_cast<const FName*>(Value)->ToString(); }
    bool ImportText(void* Value, const std::string& Text) const override
    {
        *static_cast<FName*>(Value) = FName(Text);
        return true;
    }
    std::string GetCPPType() const override { return "FName"; }
};

// True for the kinds that hold a number (bool excluded).
bool IsNumericKind(EPropertyKind Kind);
// Reads a numeric property's value as a double / writes one with saturation.
double GetNumericValue(const FProperty& Property, const void* Value);
void SetNumericValue(const FProperty& Property, void* Value, double Number);
