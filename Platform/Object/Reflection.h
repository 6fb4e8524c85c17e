/*
 * Turns C++ member and function pointers into reflected properties and callable functions, and
 * ties each native type to one type object. An IMPLEMENT macro records a getter and defines it
 * around a function-local static, whose first use runs a Register function. That function makes
 * the object and, for classes and structures, hands a builder to the binder. Builders turn a
 * member pointer into an accessor and a function pointer into a native body, which reads its
 * arguments from a parameter frame at offsets fixed while binding. Delegate signatures take the
 * same path but end up without a body.
 */
#pragma once
// Declaring native types to the reflection system, in one place per type.
//
//   // header
//   class UStravikBandera : public UWidget
//   {
//       DECLARE_CLASS(UStravikBandera, UWidget)
//   public:
//       float AnchoBandera = 54.0f;
//       static void BindMembers(TClassBuilder<UStravikBandera>& B);
//   };
//   // source
//   IMPLEMENT_CLASS(UStravikBandera, "/Script/Stravik", CLASS_None)
//   void UStravikBandera::BindMembers(TClassBuilder<UStravikBandera>& B)
//   {
//       B.Property<&UStravikBandera::AnchoBandera>("AnchoBandera", CPF_Edit | CPF_BlueprintVisible);
//       B.Function("Traducir", &UStravikIdiomaLib::Traducir, {"Ingles"}, FUNC_BlueprintPure);
//   }
//
// The class object is made on the first StaticClass() call; static
// initialisation only records that the package holds it, so that finding it
// by path makes it. BindMembers is optional. Function parameters are named in
// order; a non-const reference is an output, or an input and output when named
// with InOut("Name"); the result is the parameter "ReturnValue".
// Structures: DECLARE_STRUCT inside, IMPLEMENT_STRUCT in the source, and
// optionally `static void BindMembers(TStructBuilder<F>&)`. Types that cannot
// be changed use DECLARE_FOREIGN_STRUCT / IMPLEMENT_FOREIGN_STRUCT.
// Enumerations: DECLARE_ENUM after the enum, IMPLEMENT_ENUM in a source.
// Reflected names drop the C++ prefix: UStravikBandera -> "StravikBandera",
// FSTRVSalida -> "STRVSalida".

#include "Object/Class.h"
#include "Object/ObjectGlobals.h"
#include "Object/PropertyTypes.h"

#include <array>
#include <initializer_list>
#include <tuple>
#include <type_traits>

// The name of a type without its one-letter C++ prefix (U, A, S or F, before a letter).
std::string ReflectedNameOf(const char* CppName);

// Converts implicitly from const char*, so that a plain list such as {"Ingles"} can be passed as
// the parameter names. Only the pointer is kept, so the text must live until BindFunction has used
// it, as string literals do.
struct FParamSpec
{
    FParamSpec(const char* InName) : Name(InName) {}
    const char* Name;
    bool bInOut = false;
};
// A by-reference parameter that is read and written.
inline FParamSpec InOut(const char* Name)
{
    FParamSpec Param(Name);
    Param.bInOut = true;
    return Param;
}

// Records at static initialisation that a package holds a type, and how to make it.
struct FRegisterCompiledInType
{
    // Name must equal the name the finished object gets, because lookups compare with the recorded
    // name before the object exists. The macros below derive both from the same text; keep it so
    // when adding another kind of type.
    FRegisterCompiledInType(const char* Package, std::string Name, UField* (*Getter)());
};

namespace ReflectionPrivate
{
    [[noreturn]] void FatalParamCount(UFunction* Function, size_t Expected, size_t Given);
    UFunction* NewFunction(UObject* Outer, FName Name, EFunctionFlags Flags);
    UClass* NewNativeClass(const char* Package, const char* CppName, UClass* Super, EClassFlags Flags, UClass::FClassConstructor Constructor);
    UScriptStruct* NewNativeStruct(const char* Package, std::string Name, std::unique_ptr<ICppStructOps> Ops);
    UEnum* NewNativeEnum(const char* Package, std::string Name, std::vector<std::pair<std::string, int64_t>> Entries);
    UFunction* NewDelegateSignature(const char* Package, std::string Name);

    // Takes a function pointer type apart for BindFunction. Only the forms specialised below are
    // accepted: noexcept and ref-qualified functions have types of their own that match none of
    // them, so binding one does not compile.
    template <class F>
    struct TFunctionTraits;
    template <class R, class... A>
    struct TFunctionTraits<R (*)(A...)>
    {
        static constexpr bool bMember = false;
        static constexpr bool bConst = false;
        using Class = void;
        using Return = R;
        using Args = std::tuple<A...>;
    };
    template <class C, class R, class... A>
    struct TFunctionTraits<R (C::*)(A...)>
    {
        static constexpr bool bMember = true;
        static constexpr bool bConst = false;
        using Class = C;
        using Return = R;
        using Args = std::tuple<A...>;
    };
    // Inherits the class, result and arguments from the non-const form and hides only bConst,
    // which becomes FUNC_Const in BindFunction.
    template <class C, class R, class... A>
    struct TFunctionTraits<R (C::*)(A...) const> : TFunctionTraits<R (C::*)(A...)>
    {
        static constexpr bool bConst = true;
    };

    // The value a parameter frame stores for a parameter of type A.
    template <class A>
    using TStorage = std::conditional_t<
        std::is_pointer_v<std::remove_cvref_t<A>>,
        std::remove_cv_t<std::remove_pointer_t<std::remove_cvref_t<A>>>*,
        std::remove_cvref_t<A>>;

    // Derives the flags from how the parameter is declared. For int& the result is Parm and
    // OutParm, and naming it with InOut adds ReferenceParm. For const int& it is Parm, ConstParm
    // and ReferenceParm, and for int just Parm; in these two cases bInOut has no effect.
    template <class A>
    EPropertyFlags ParamFlags(bool bInOut)
    {
        if constexpr (std::is_lvalue_reference_v<A>)
        {
            if constexpr (std::is_const_v<std::remove_reference_t<A>>) return CPF_Parm | CPF_ConstParm | CPF_ReferenceParm;
            else return bInOut ? CPF_Parm | CPF_OutParm | CPF_ReferenceParm : CPF_Parm | CPF_OutParm;
        }
        else
        {
            static_assert(!std::is_rvalue_reference_v<A>, "rvalue parameters cannot be reflected");
            return CPF_Parm;
        }
    }

    // Reads the slot as its storage type and then casts to the declared type. For a T& parameter
    // the result refers to the slot itself, so what the function writes lands in the frame where
    // the caller can read it. A T parameter is copied out of the slot instead. The slot must
    // already hold a constructed value.
    template <class A>
    A ArgFrom(std::byte* Parms, int32_t Offset)
    {
        return static_cast<A>(*reinterpret_cast<TStorage<A>*>(Parms + Offset));
    }

    template <class Traits, class F, size_t... I>
    void CallWithFrame(const F& Func, UObject* Context, void* Parms, const std::vector<int32_t>& Offsets, int32_t ReturnOffset,
                       std::index_sequence<I...>)
    {
        using R = typename Traits::Return;
        std::byte* Frame = static_cast<std::byte*>(Parms);
        // decltype(auto) keeps a returned reference a reference, so no extra temporary is made
        // before the result is assigned to the return slot.
        auto Call = [&]() -> decltype(auto) {
            if constexpr (Traits::bMember)
            {
                // Context must be an instance of the member's class, since static_cast makes no
                // check at run time. Static functions ignore Context.
                auto* Self = static_cast<typename Traits::Class*>(Context);
                return (Self->*Func)(ArgFrom<std::tuple_element_t<I, typename Traits::Args>>(Frame, Offsets[I])...);
            }
            else
            {
                (void)Context;
                return Func(ArgFrom<std::tuple_element_t<I, typename Traits::Args>>(Frame, Offsets[I])...);
            }
        };
        // The result is assigned, not constructed, so the return slot must hold a live value
        // before the call; a std::string slot, for instance, needs its constructor run first.
        if constexpr (std::is_void_v<R>)
        {
            (void)ReturnOffset;
            Call();
        }
        else
        {
            *reinterpret_cast<TStorage<R>*>(Frame + ReturnOffset) = Call();
        }
    }

    // Adds the parameters and the native body of Func to Function.
    template <class F>
    void BindFunction(UFunction* Function, F Func, std::initializer_list<FParamSpec> Params)
    {
        using Traits = TFunctionTraits<F>;
        using Args = typename Traits::Args;
        constexpr size_t Count = std::tuple_size_v<Args>;
        std::vector<FParamSpec> Names(Params);
        // Must come before the loop below, which indexes Names by parameter number. A function of
        // two parameters bound with {"Ingles"} has Count 2 and one name, and stops here.
        if (Names.size() != Count) FatalParamCount(Function, Count, Names.size());

        EFunctionFlags HasOut = FUNC_None;
        // The comma fold runs from left to right, so properties are added in the order the C++
        // parameters are declared. The native body relies on that order when it pairs offsets with
        // arguments.
        [&]<size_t... I>(std::index_sequence<I...>) {
            ((
                 [&] {
                     using A = std::tuple_element_t<I, Args>;
                     const EPropertyFlags Flags = ParamFlags<A>(Names[I].bInOut);
                     // Const references do not count as outputs, so a function taking only const
                     // std::string& parameters stays without FUNC_HasOutParms.
                     if (Flags & CPF_OutParm) HasOut = FUNC_HasOutParms;
                     Function->AddLaidOutProperty(MakePropertyFor<TStorage<A>>(), Names[I].Name, Flags);
                 }()),
             ...);
        }(std::make_index_sequence<Count>{});
        if constexpr (!std::is_void_v<typename Traits::Return>)
        {
            // Added after the parameters and marked with CPF_ReturnParm, the flag by which the
            // offset loop leaves it out.
            Function->AddLaidOutProperty(MakePropertyFor<TStorage<typename Traits::Return>>(), "ReturnValue", CPF_Parm | CPF_OutParm | CPF_ReturnParm);
        }
        // A static member function has a plain function pointer type, so it gets FUNC_Static just
        // like a free function. The flags are merged into those NewFunction already set.
        Function->FunctionFlags |= HasOut | FUNC_Native | (Traits::bMember ? FUNC_None : FUNC_Static) | (Traits::bConst ? FUNC_Const : FUNC_None);

        // Offsets are read once all properties are laid out and are then copied into the native
        // body. Adding or moving parameters after this point would leave the body reading the old
        // places. If two int32 parameters and an int32 result lie at 0, 4 and 8, Offsets is {0, 4}
        // and ReturnOffset is 8.
        std::vector<int32_t> Offsets;
        for (FProperty* Param : Function->GetParameters())
        {
            if (!Param->HasAnyPropertyFlags(CPF_ReturnParm)) Offsets.push_back(Param->GetOffset());
        }
        const FProperty* Return = Function->GetReturnProperty();
        // The -1 stands for a void function; CallWithFrame does not use the offset in that case.
        const int32_t ReturnOffset = Return ? Return->GetOffset() : -1;
        Function->SetNativeBody([Func, Offsets, ReturnOffset](UObject* Context, void* Parms) {
            CallWithFrame<Traits>(Func, Context, Parms, Offsets, ReturnOffset, std::make_index_sequence<Count>{});
        });
    }

    // Splits a member pointer type into its owner and value type: for
    // &UStravikBandera::AnchoBandera, Class is UStravikBandera and Member is float.
    template <class T>
    struct TMemberPointerTraits;
    template <class C, class M>
    struct TMemberPointerTraits<M C::*>
    {
        using Class = C;
        using Member = M;
    };

    // Container must be the address of the UObject part. The step through UObject* lets the second
    // cast adjust the address when that part is not at the start of the class, which a direct cast
    // from void* could not do.
    template <auto Member>
    void* AccessObjectMember(void* Container)
    {
        using Traits = TMemberPointerTraits<decltype(Member)>;
        auto* Object = static_cast<typename Traits::Class*>(static_cast<UObject*>(Container));
        return &(Object->*Member);
    }
    // Structures have no common base to go through, so Container must be the address of the very
    // type that the member pointer names.
    template <auto Member>
    void* AccessStructMember(void* Container)
    {
        using Traits = TMemberPointerTraits<decltype(Member)>;
        return &(static_cast<typename Traits::Class*>(Container)->*Member);
    }
}

// T is not used inside the builder, but it gives each structure a builder type of its own.
// RegisterNativeStruct depends on that to tell a structure's own BindMembers from an inherited
// one.
template <class T>
class TStructBuilder
{
public:
    explicit TStructBuilder(UScriptStruct* InStruct) : Struct(InStruct) {}
    UScriptStruct* GetStruct() const { return Struct; }

    template <auto Member>
    FProperty* Property(FName Name, EPropertyFlags Flags = CPF_Edit | CPF_BlueprintVisible)
    {
        using M = typename ReflectionPrivate::TMemberPointerTraits<decltype(Member)>::Member;
        // Member is a template argument, so each member gets its own accessor function. A plain
        // function pointer is then enough, with no state to store.
        return Struct->AddNativeProperty(MakePropertyFor<M>(), Name, Flags, &ReflectionPrivate::AccessStructMember<Member>);
    }

private:
    UScriptStruct* Struct;
};

// Handed to BindMembers while the class is being made. As with TStructBuilder, T serves to keep
// the builder types of different classes apart.
template <class T>
class TClassBuilder
{
public:
    explicit TClassBuilder(UClass* InClass) : Class(InClass) {}
    // Inside BindMembers use this to reach the class. Its static in StaticClass is still being
    // initialised then, and C++ does not allow entering that initialisation again.
    UClass* GetClass() const { return Class; }

    template <auto Member>
    FProperty* Property(FName Name, EPropertyFlags Flags = CPF_None)
    {
        using M = typename ReflectionPrivate::TMemberPointerTraits<decltype(Member)>::Member;
        return Class->AddNativeProperty(MakePropertyFor<M>(), Name, Flags, &ReflectionPrivate::AccessObjectMember<Member>);
    }

    // A member or static function. Defaults: final, native, public, Blueprint-callable;
    // a pure function is callable too, as the engine marks it.
    template <class F>
    UFunction* Function(FName Name, F Func, std::initializer_list<FParamSpec> Params = {},
                        EFunctionFlags Flags = FUNC_BlueprintCallable)
    {
        // Flags given by the caller replace the default, so FUNC_BlueprintCallable has to be
        // repeated unless the function is pure. Passing FUNC_BlueprintPure ends as pure, callable,
        // final and public; passing FUNC_Protected alone ends as protected and final, neither
        // callable nor public.
        if (Flags & FUNC_BlueprintPure) Flags |= FUNC_BlueprintCallable;
        UFunction* Function = ReflectionPrivate::NewFunction(Class, Name, Flags | FUNC_Final | ((Flags & (FUNC_Private | FUNC_Protected)) ? FUNC_None : FUNC_Public));
        ReflectionPrivate::BindFunction(Function, Func, Params);
        // Added last, so that the class receives a function whose parameters, flags and body are
        // complete.
        Class->AddFunction(Function);
        return Function;
    }

private:
    UClass* Class;
};

// Lets untyped reflection code construct, copy, compare and destroy a T through void pointers.
// Each pointer must be aligned for T and have room for GetSize bytes.
template <class T>
struct TCppStructOps final : ICppStructOps
{
    int32_t GetSize() const override { return sizeof(T); }
    int32_t GetAlignment() const override { return alignof(T); }
    // The parentheses value-initialise, so a plain structure without constructors or initialisers
    // starts zeroed. Dest must be raw memory, as an old value there would not be destroyed.
    void Construct(void* Dest) const override { new (Dest) T(); }
    void Destruct(void* Dest) const override { static_cast<T*>(Dest)->~T(); }
    // Uses assignment, so Dest must already have been through Construct.
    void Copy(void* Dest, const void* Src) const override { *static_cast<T*>(Dest) = *static_cast<const T*>(Src); }
    bool HasIdentical() const override { return std::equality_comparable<T>; }
    // False also comes back when T has no operator==. Ask HasIdentical first to tell a real
    // difference from a type that cannot be compared.
    bool Identical(const void* A, const void* B) const override
    {
        if constexpr (std::equality_comparable<T>) return *static_cast<const T*>(A) == *static_cast<const T*>(B);
        else return false;
    }
};

// Makes a new class object on each call; the static in IMPLEMENT_CLASS is what keeps it to one per
// type, so call StaticClass instead.
template <class T>
UClass* RegisterNativeClass(const char* Package, const char* CppName, EClassFlags Flags)
{
    UClass* Super = nullptr;
    // Makes the parent class first, and through it the whole chain up to UObject, which has no
    // Super. NewNativeClass needs the finished parent to take over its flags.
    if constexpr (!std::is_same_v<T, UObject>) Super = T::Super::StaticClass();
    UClass::FClassConstructor Constructor = nullptr;
    // An abstract class cannot be created with new, so its constructor pointer stays null.
    if constexpr (!std::is_abstract_v<T>) Constructor = []() -> UObject* { return new T(); };
    UClass* Class = ReflectionPrivate::NewNativeClass(Package, CppName, Super, Flags, Constructor);
    // BindMembers must be public: the test is also false for one that cannot be accessed, and the
    // class would then silently have no members bound. An inherited BindMembers takes the builder
    // of the base, does not match and is not run again.
    if constexpr (requires(TClassBuilder<T>& B) { T::BindMembers(B); })
    {
        TClassBuilder<T> Builder(Class);
        T::BindMembers(Builder);
    }
    return Class;
}

// A Binder takes the place of T::BindMembers, which is then not called. With neither, the
// structure is still made and can be copied, but has no properties.
template <class T>
UScriptStruct* RegisterNativeStruct(const char* Package, std::string Name, void (*Binder)(TStructBuilder<T>&) = nullptr)
{
    UScriptStruct* Struct = ReflectionPrivate::NewNativeStruct(Package, std::move(Name), std::make_unique<TCppStructOps<T>>());
    TStructBuilder<T> Builder(Struct);
    if (Binder) Binder(Builder);
    else if constexpr (requires(TStructBuilder<T>& B) { T::BindMembers(B); }) T::BindMembers(Builder);
    return Struct;
}

// A dynamic delegate signature: a function with the parameters and no body.
template <class... Args>
UFunction* RegisterDelegateSignature(const char* Package, std::string Name, std::initializer_list<FParamSpec> Params)
{
    UFunction* Signature = ReflectionPrivate::NewDelegateSignature(Package, std::move(Name));
    // The null pointer only carries the parameter types, from which BindFunction adds the
    // properties.
    ReflectionPrivate::BindFunction(Signature, static_cast<void (*)(Args...)>(nullptr), Params);
    // BindFunction has just set a body that would call that null pointer, so it must be removed
    // before the signature is handed out.
    Signature->SetNativeBody(nullptr);
    return Signature;
}

// Leaves the access at private, so members that follow need their own public: label.
#define DECLARE_CLASS(TClass, TSuperClass) \
public:                                    \
    using Super = TSuperClass;             \
    using ThisClass = TClass;              \
    static UClass* StaticClass();          \
                                           \
private:

// Belongs in one source file, since it defines StaticClass. The function-local static makes the
// class on first use, even with several threads asking at once. TClass is pasted into a variable
// name, so it must be written without a namespace. For UStravikBandera the recorded name and the
// class name both become "StravikBandera".
#define IMPLEMENT_CLASS(TClass, PackageName, Flags)                                                    \
    UClass* TClass::StaticClass()                                                                      \
    {                                                                                                  \
        static UClass* Class = RegisterNativeClass<TClass>(PackageName, #TClass, Flags);               \
        return Class;                                                                                  \
    }                                                                                                  \
    static const FRegisterCompiledInType StaticRegister_##TClass(PackageName, ReflectedNameOf(#TClass), \
                                                                 []() -> UField* { return TClass::StaticClass(); });

// Does not change the access, unlike DECLARE_CLASS. A derived structure without its own
// DECLARE_STRUCT inherits both names, so FReflectedSelf and StaticStruct then refer to the base.
#define DECLARE_STRUCT(TStruct)     \
    using FReflectedSelf = TStruct; \
    static UScriptStruct* StaticStruct();

// Works as IMPLEMENT_CLASS does, but passes no Binder, so the members come from the structure's
// own BindMembers if it has one.
#define IMPLEMENT_STRUCT(TStruct, PackageName)                                                          \
    UScriptStruct* TStruct::StaticStruct()                                                              \
    {                                                                                                   \
        static UScriptStruct* Struct = RegisterNativeStruct<TStruct>(PackageName, ReflectedNameOf(#TStruct)); \
        return Struct;                                                                                  \
    }                                                                                                   \
    static const FRegisterCompiledInType StaticRegister_##TStruct(PackageName, ReflectedNameOf(#TStruct), \
                                                                  []() -> UField* { return TStruct::StaticStruct(); });

// Specialises a template, so it must stand where TStructOf can be specialised and before the first
// use that would instantiate TStructOf<TStruct>. Put it next to the include that brings in the
// foreign type.
#define DECLARE_FOREIGN_STRUCT(TStruct)              \
    template <>                                      \
    struct TStructOf<TStruct>                        \
    {                                                \
        static constexpr bool bDefined = true;       \
        static UScriptStruct* Get();                 \
    };

// Binder: a function void(TStructBuilder<TStruct>&) that adds the members.
#define IMPLEMENT_FOREIGN_STRUCT(TStruct, PackageName, ReflectedName, Binder)                             \
    UScriptStruct* TStructOf<TStruct>::Get()                                                               \
    {                                                                                                      \
        static UScriptStruct* Struct = RegisterNativeStruct<TStruct>(PackageName, ReflectedName, Binder);  \
        return Struct;                                                                                     \
    }                                                                                                      \
    static const FRegisterCompiledInType StaticRegister_##TStruct(PackageName, ReflectedName,              \
                                                                  []() -> UField* { return TStructOf<TStruct>::Get(); });

// As with foreign structures, the specialisation must be seen before TEnumOf<TEnum> is first used.
// Enumerations keep their full C++ name, prefix included, both in the record and in the object.
#define DECLARE_ENUM(TEnum)        \
    template <>                    \
    struct TEnumOf<TEnum>          \
    {                              \
        static UEnum* Get();       \
    };

// Entries: {{"Single", 0}, {"Multiple", 1}}
#define IMPLEMENT_ENUM(TEnum, PackageName, ...)                                                        \
    UEnum* TEnumOf<TEnum>::Get()                                                                       \
    {                                                                                                  \
        static UEnum* Enum = ReflectionPrivate::NewNativeEnum(PackageName, #TEnum, __VA_ARGS__);      \
        return Enum;                                                                                   \
    }                                                                                                  \
    static const FRegisterCompiledInType StaticRegister_##TEnum(PackageName, #TEnum,                  \
                                                                []() -> UField* { return TEnumOf<TEnum>::Get(); });

// A multicast dynamic delegate type that knows its signature:
//   DECLARE_DYNAMIC_MULTICAST_DELEGATE(FSTRVUpdateResultado, std::string, std::string, std::string)
//   IMPLEMENT_DYNAMIC_DELEGATE(FSTRVUpdateResultado, "/Script/Stravik", "Version", "Notas", "UrlDescarga")
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE(TDelegate, ...)                  \
    struct TDelegate : TDynamicMulticastDelegate<__VA_ARGS__>               \
    {                                                                       \
        using FSignatureArgs = std::tuple<__VA_ARGS__>;                     \
        static UFunction* StaticSignature();                                \
    };

// The null tuple pointer is never read; it only lets the lambda deduce the parameter types. The
// names follow the order of those types, and a wrong number of them aborts when the signature is
// first made, not when compiling. FSTRVUpdateResultado, with three strings and three names,
// becomes "STRVUpdateResultado__DelegateSignature".
#define IMPLEMENT_DYNAMIC_DELEGATE(TDelegate, PackageName, ...)                                               \
    UFunction* TDelegate::StaticSignature()                                                                   \
    {                                                                                                         \
        static UFunction* Signature = []<class... A>(std::tuple<A...>*) {                                    \
            return RegisterDelegateSignature<A...>(PackageName, ReflectedNameOf(#TDelegate) + "__DelegateSignature", {__VA_ARGS__}); \
        }(static_cast<TDelegate::FSignatureArgs*>(nullptr));                                                  \
        return Signature;                                                                                     \
    }                                                                                                         \
    static const FRegisterCompiledInType StaticRegister_##TDelegate(PackageName, ReflectedNameOf(#TDelegate) + "__DelegateSignature", \
                                                                    []() -> UField* { return TDelegate::StaticSignature(); });
