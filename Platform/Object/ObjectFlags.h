/*
 * Defines four sets of bit flags and the operators that let each be combined without casts. Every
 * set is an unscoped enum with a fixed unsigned underlying type, so any mix of bits is a valid
 * value. STRAVIK_ENUM_FLAGS is applied once after each enum, and the flag setters and tests of
 * UObject and FProperty rely on the operators it generates.
 */
#pragma once
// Flags of objects, classes, properties and functions, with the engine's names.

#include <cstdint>
#include <type_traits>

// Without these operators, combining two flags would give an integer, which does not convert back
// to the enum, and |= would not compile. With Value 5 and Flags 3 they share bit 0, so
// EnumHasAnyFlags is true and EnumHasAllFlags false; with Flags 0 the results are false and true.
#define STRAVIK_ENUM_FLAGS(Enum)                                                                   \
    constexpr Enum operator|(Enum A, Enum B)                                                       \
    {                                                                                              \
        return Enum(std::underlying_type_t<Enum>(A) | std::underlying_type_t<Enum>(B));            \
    }                                                                                              \
    constexpr Enum operator&(Enum A, Enum B)                                                       \
    {                                                                                              \
        return Enum(std::underlying_type_t<Enum>(A) & std::underlying_type_t<Enum>(B));            \
    }                                                                                              \
    constexpr Enum operator~(Enum A) { return Enum(~std::underlying_type_t<Enum>(A)); }            \
    constexpr Enum& operator|=(Enum& A, Enum B) { return A = A | B; }                              \
    constexpr Enum& operator&=(Enum& A, Enum B) { return A = A & B; }                              \
    constexpr bool EnumHasAnyFlags(Enum Value, Enum Flags) { return (Value & Flags) != Enum(0); }  \
    constexpr bool EnumHasAllFlags(Enum Value, Enum Flags) { return (Value & Flags) == Flags; }

enum EObjectFlags : uint32_t
{
    RF_NoFlags = 0,
    RF_Public = 1u << 0,
    RF_Standalone = 1u << 1,
    RF_Transactional = 1u << 2,
    RF_ClassDefaultObject = 1u << 3,
    // CreateDefaultSubobject passes this on to the parts of a template, and IsTemplate accepts it
    // as well as RF_ClassDefaultObject.
    RF_ArchetypeObject = 1u << 4,
    RF_Transient = 1u << 5,
    RF_DefaultSubObject = 1u << 6,
    RF_BeginDestroyed = 1u << 7,
    RF_MirroredGarbage = 1u << 8, // marked as garbage: dying, invisible to weak pointers
};
STRAVIK_ENUM_FLAGS(EObjectFlags)

enum EClassFlags : uint32_t
{
    CLASS_None = 0,
    CLASS_Abstract = 1u << 0,
    CLASS_Native = 1u << 1,
    CLASS_NotPlaceable = 1u << 2,
    CLASS_Config = 1u << 3,
    CLASS_DefaultToInstanced = 1u << 4,
    CLASS_Transient = 1u << 5,
    CLASS_CompiledFromBlueprint = 1u << 6, // defined at run time by content
    CLASS_Deprecated = 1u << 7,
};
// Flags of two different enums cannot be merged into either type, since each overload takes two
// operands of the same enum.
STRAVIK_ENUM_FLAGS(EClassFlags)

enum EPropertyFlags : uint64_t
{
    CPF_None = 0,
    CPF_Edit = 1ull << 0,              // EditAnywhere
    CPF_BlueprintVisible = 1ull << 1,  // BlueprintReadWrite / ReadOnly
    CPF_BlueprintReadOnly = 1ull << 2,
    CPF_Transient = 1ull << 3,
    CPF_Config = 1ull << 4,
    CPF_BlueprintAssignable = 1ull << 5,
    CPF_Protected = 1ull << 6,
    CPF_Private = 1ull << 7,
    CPF_InstancedReference = 1ull << 8,
    // Parameters
    CPF_Parm = 1ull << 16,
    // Parameter flags start at bit 16, which leaves bits 9 to 15 free for further member flags.
    CPF_OutParm = 1ull << 17,
    CPF_ReturnParm = 1ull << 18,
    CPF_ReferenceParm = 1ull << 19,
    CPF_ConstParm = 1ull << 20,
};
// The complement is taken in the 64-bit underlying type, so clearing one flag with &= ~Flag keeps
// the high bits.
STRAVIK_ENUM_FLAGS(EPropertyFlags)

enum EFunctionFlags : uint32_t
{
    FUNC_None = 0,
    FUNC_Final = 1u << 0,
    FUNC_Native = 1u << 1,
    FUNC_Static = 1u << 2,
    FUNC_Public = 1u << 3,
    FUNC_Private = 1u << 4,
    FUNC_Protected = 1u << 5,
    FUNC_BlueprintCallable = 1u << 6,
    FUNC_BlueprintPure = 1u << 7,
    FUNC_BlueprintEvent = 1u << 8,
    FUNC_HasOutParms = 1u << 9,
    FUNC_Delegate = 1u << 10,
    FUNC_MulticastDelegate = 1u << 11,
    FUNC_Const = 1u << 12,
};
STRAVIK_ENUM_FLAGS(EFunctionFlags)
