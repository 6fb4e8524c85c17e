/*
 * Turns a nested declaration into constructed widgets. SNew puts a TSlateDecl on the left of <<=
 * and a fresh FArguments on the right; the chained setters, [ ] and + bind tighter than <<=, so
 * they fill the arguments first. Children given in [ ] are thus finished before their parent's
 * Construct runs. Then operator<<= passes the arguments to the widget, stores it in the variable
 * of SAssignNew if there is one, and returns it. The SLATE_ macros generate the fields, named with
 * a leading underscore, and the setters that fill them.
 */
#pragma once
// Building widgets in code, as the engine does:
//
//   std::shared_ptr<SBox> Box;
//   auto Root = SNew(SBorder).Padding(8)
//   [
//       SAssignNew(Box, SBox).WidthOverride(52)
//       [
//           SNew(STextBlock).Text_Lambda([] { return Traducir("CLOSE"); })
//       ]
//   ];
//
// A widget declares its arguments between SLATE_BEGIN_ARGS and SLATE_END_ARGS:
//   SLATE_ATTRIBUTE(T, Name)       a value or getter: .Name(v), .Name_Lambda(f), .Name(this, &S::Get)
//   SLATE_TEXT_ATTRIBUTE(Name)     a text attribute that takes std::string, const char*, FText or getters of either
//   SLATE_ARGUMENT(T, Name)        a plain value
//   SLATE_STYLE_ARGUMENT(T, Name)  a pointer to a style
//   SLATE_EVENT(Delegate, Name)    .Name(Delegate), .Name_Lambda(f), .Name(this, &S::Method, payload...)
//   SLATE_DEFAULT_SLOT(FArguments, Name)  the content given with [ ]
//   SLATE_NAMED_SLOT(FArguments, Name)    content given with .Name()[ ]
//   SLATE_SLOT_ARGUMENT(SlotType, Name)   slots added with + Slot()
// and receives them in `void Construct(const FArguments& InArgs)`.
// Every widget also takes Visibility, IsEnabled, ToolTipText, Cursor,
// RenderOpacity, RenderTransform, Tag and Clipping.

#include "Core/Text.h"
#include "Slate/Widgets/SWidget.h"

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace SlateArgsPrivate
{
    // The getter of a text attribute from a callable returning std::string, const char* or FText.
    template <class F>
    TAttribute<std::string> TextGetter(F&& Functor)
    {
        // Runs at each read of the attribute, so the text follows whatever the functor reads. The
        // lambda is mutable so that a functor with a non-const call operator can be used too.
        return TAttribute<std::string>::CreateLambda([Functor = std::forward<F>(Functor)]() mutable -> std::string {
            using R = std::decay_t<decltype(Functor())>;
            // FText is turned into a string at the read, not at the declaration. In the other
            // branch a const char* result must not be null, since std::string cannot be made from
            // a null pointer.
            if constexpr (std::is_same_v<R, FText>) return Functor().ToString();
            else return std::string(Functor());
        });
    }

    // Binds a method of an owner: weakly through shared_from_this, through the object system's
    // liveness test, or raw.
    template <class Delegate, class U, class M, class... V>
    Delegate BindMethod(U* Owner, M Method, V... Payload)
    {
        // The order matters: a type that supports shared_from_this is held weakly even if it also
        // passes the second test. That second test asks only whether a DelegateAliveCheck
        // accepting this owner exists. The raw case keeps a bare pointer, so there the owner must
        // outlive the delegate. Payload values are taken by value and moved in, so later changes
        // to the caller's variables are not seen.
        if constexpr (DelegatePrivate::SharedFromThis<U>) return Delegate::CreateSP(Owner, Method, std::move(Payload)...);
        else if constexpr (requires { DelegateAliveCheck(Owner); }) return Delegate::CreateUObject(Owner, Method, std::move(Payload)...);
        else return Delegate::CreateRaw(Owner, Method, std::move(Payload)...);
    }
}

// Content given to a slot in a declaration; null when none was given.
struct FSlotContent
{
    std::shared_ptr<SWidget> Widget;
};

// The step between .Name() and [ ]. It holds references to the arguments and to one of their
// slots, so it must be used within the expression that made it. Giving the content returns the
// arguments, so the chain can go on with further setters; a second [ ] on the same slot replaces
// the first content.
template <class DeclarationType>
class TNamedSlotProperty
{
public:
    TNamedSlotProperty(DeclarationType& InOwner, FSlotContent& InSlot) : Owner(InOwner), Slot(InSlot) {}
    DeclarationType& operator[](std::shared_ptr<SWidget> InChild)
    {
        Slot.Widget = std::move(InChild);
        return Owner;
    }

private:
    DeclarationType& Owner;
    FSlotContent& Slot;
};

// The setters common to all widgets. The fields they fill come from FSlateBaseNamedArgs. They
// return Derived, not this base, so a common setter can be followed by one of the widget's own, as
// in .Visibility(V).Padding(8).
template <class Derived>
struct TSlateBaseNamedArgs : FSlateBaseNamedArgs
{
    // Valid only because Derived is the type that inherits from TSlateBaseNamedArgs<Derived>, as
    // SLATE_BEGIN_ARGS sets up.
    Derived& Me() { return static_cast<Derived&>(*this); }

    Derived& Visibility(const TAttribute<EVisibility>& In) { _Visibility = In; return Me(); }
    template <class F>
    Derived& Visibility_Lambda(F&& Functor) { _Visibility = TAttribute<EVisibility>::CreateLambda(std::forward<F>(Functor)); return Me(); }
    // The owner must support shared_from_this, because this TAttribute constructor requires it;
    // the method must be const.
    template <class U, class R>
    Derived& Visibility(U* Owner, R (U::*Method)() const) { _Visibility = TAttribute<EVisibility>(Owner, Method); return Me(); }

    Derived& IsEnabled(const TAttribute<bool>& In) { _IsEnabled = In; return Me(); }
    template <class F>
    Derived& IsEnabled_Lambda(F&& Functor) { _IsEnabled = TAttribute<bool>::CreateLambda(std::forward<F>(Functor)); return Me(); }
    template <class U, class R>
    Derived& IsEnabled(U* Owner, R (U::*Method)() const) { _IsEnabled = TAttribute<bool>(Owner, Method); return Me(); }

    Derived& ToolTipText(const TAttribute<std::string>& In) { _ToolTipText = In; return Me(); }
    Derived& ToolTipText(const FText& In) { return ToolTipText_Lambda([In] { return In; }); }
    // Keeps a copy of the attribute and asks it at each read, so a bound In stays live. The result
    // is itself a bound attribute, even when In holds a plain value.
    Derived& ToolTipText(const TAttribute<FText>& In) { return ToolTipText_Lambda([In] { return In.Get(); }); }
    template <class F>
    Derived& ToolTipText_Lambda(F&& Functor) { _ToolTipText = SlateArgsPrivate::TextGetter(std::forward<F>(Functor)); return Me(); }
    template <class U, class R>
    Derived& ToolTipText(U* Owner, R (U::*Method)() const)
    {
        // R may be any type TextGetter takes. Binding it as TAttribute<R> first keeps the owner
        // weak; once the owner is gone, the last R read is converted again.
        auto Getter = TAttribute<R>(Owner, Method);
        return ToolTipText_Lambda([Getter] { return Getter.Get(); });
    }

    Derived& Cursor(const TAttribute<std::optional<EMouseCursor::Type>>& In) { _Cursor = In; return Me(); }
    // Wrapped in an optional so that no cursor given stays distinct from the cursor
    // EMouseCursor::None.
    Derived& Cursor(EMouseCursor::Type In) { _Cursor = std::optional<EMouseCursor::Type>(In); return Me(); }
    // Takes a plain number, so the opacity is fixed at the declaration and no getter can be bound
    // through this setter.
    Derived& RenderOpacity(float In) { _RenderOpacity = In; return Me(); }
    Derived& RenderTransform(const TAttribute<std::optional<FSlateRenderTransform>>& In) { _RenderTransform = In; return Me(); }
    template <class F>
    Derived& RenderTransform_Lambda(F&& Functor)
    {
        _RenderTransform = TAttribute<std::optional<FSlateRenderTransform>>::CreateLambda(std::forward<F>(Functor));
        return Me();
    }
    Derived& Tag(FName In) { _Tag = In; return Me(); }
    Derived& Clipping(EWidgetClipping In) { _Clipping = In; return Me(); }
};

// Ends in an open constructor head, so the widget writes the initialisers and body itself, as in
// SLATE_BEGIN_ARGS(SBox) : _Padding(4) {}. Only the widget's own fields may be initialised there;
// inherited ones such as _Visibility have to be assigned in the body. The WidgetArgsType alias is
// what the macros that follow use as their return type, so they work only between this and
// SLATE_END_ARGS.
#define SLATE_BEGIN_ARGS(WidgetType)                                   \
public:                                                                \
    struct FArguments : public TSlateBaseNamedArgs<FArguments>         \
    {                                                                  \
        using WidgetArgsType = FArguments;                             \
        FArguments()

// Closes FArguments but not the access level: what follows in the widget stays public until
// another specifier.
#define SLATE_END_ARGS() \
    }                    \
    ;

// The method form reads a TAttribute<R> inside a lambda, so the getter may return another type as
// long as AttrType can be made from it; an int getter can feed a float attribute. The owner is
// still held weakly, and after its end the last value read is used.
#define SLATE_ATTRIBUTE(AttrType, AttrName)                                                                  \
    TAttribute<AttrType> _##AttrName;                                                                        \
    WidgetArgsType& AttrName(const TAttribute<AttrType>& In)                                                 \
    {                                                                                                        \
        _##AttrName = In;                                                                                    \
        return *this;                                                                                        \
    }                                                                                                        \
    template <class F>                                                                                       \
    WidgetArgsType& AttrName##_Lambda(F&& Functor)                                                           \
    {                                                                                                        \
        _##AttrName = TAttribute<AttrType>::CreateLambda(std::forward<F>(Functor));                          \
        return *this;                                                                                        \
    }                                                                                                        \
    template <class U, class R>                                                                              \
    WidgetArgsType& AttrName(U* Owner, R (U::*Method)() const)                                               \
    {                                                                                                        \
        _##AttrName = TAttribute<AttrType>::CreateLambda([G = TAttribute<R>(Owner, Method)] { return G.Get(); }); \
        return *this;                                                                                        \
    }

// The FText and getter forms go through AttrName_Lambda, so whatever was given, Construct finds
// one TAttribute<std::string> and need not know the source type.
#define SLATE_TEXT_ATTRIBUTE(AttrName)                                                       \
    TAttribute<std::string> _##AttrName;                                                     \
    WidgetArgsType& AttrName(const TAttribute<std::string>& In)                              \
    {                                                                                        \
        _##AttrName = In;                                                                    \
        return *this;                                                                        \
    }                                                                                        \
    WidgetArgsType& AttrName(const FText& In) { return AttrName##_Lambda([In] { return In; }); } \
    WidgetArgsType& AttrName(const TAttribute<FText>& In) { return AttrName##_Lambda([In] { return In.Get(); }); } \
    template <class F>                                                                       \
    WidgetArgsType& AttrName##_Lambda(F&& Functor)                                           \
    {                                                                                        \
        _##AttrName = SlateArgsPrivate::TextGetter(std::forward<F>(Functor));                \
        return *this;                                                                        \
    }                                                                                        \
    template <class U, class R>                                                              \
    WidgetArgsType& AttrName(U* Owner, R (U::*Method)() const)                               \
    {                                                                                        \
        return AttrName##_Lambda([G = TAttribute<R>(Owner, Method)] { return G.Get(); });    \
    }

// The {} gives a defined start value, such as false, 0 or null. The value is taken by copy and
// then moved, so a type that can only be moved is accepted as well.
#define SLATE_ARGUMENT(ArgType, ArgName)       \
    ArgType _##ArgName{};                      \
    WidgetArgsType& ArgName(ArgType In)        \
    {                                          \
        _##ArgName = std::move(In);            \
        return *this;                          \
    }

// Only the pointer is kept, so the style must outlive every use of it. Null means that no style
// was given.
#define SLATE_STYLE_ARGUMENT(StyleType, ArgName)   \
    const StyleType* _##ArgName = nullptr;         \
    WidgetArgsType& ArgName(const StyleType* In)   \
    {                                              \
        _##ArgName = In;                           \
        return *this;                              \
    }

// Unlike attribute getters, handlers may be non-const methods. The requires clause keeps the
// method overloads from catching other calls with two arguments. An owner given as a raw pointer
// goes through BindMethod, which picks the binding by its type, while a shared_ptr is always bound
// with CreateSP.
#define SLATE_EVENT(DelegateType, EventName)                                                 \
    DelegateType _##EventName;                                                               \
    WidgetArgsType& EventName(const DelegateType& In)                                        \
    {                                                                                        \
        _##EventName = In;                                                                   \
        return *this;                                                                        \
    }                                                                                        \
    template <class F>                                                                       \
    WidgetArgsType& EventName##_Lambda(F&& Functor)                                          \
    {                                                                                        \
        _##EventName = DelegateType::CreateLambda(std::forward<F>(Functor));                 \
        return *this;                                                                        \
    }                                                                                        \
    template <class U, class M, class... V>                                                  \
        requires std::is_member_function_pointer_v<M>                                        \
    WidgetArgsType& EventName(U* Owner, M Method, V... Payload)                              \
    {                                                                                        \
        _##EventName = SlateArgsPrivate::BindMethod<DelegateType>(Owner, Method, std::move(Payload)...); \
        return *this;                                                                        \
    }                                                                                        \
    template <class U, class M, class... V>                                                  \
        requires std::is_member_function_pointer_v<M>                                        \
    WidgetArgsType& EventName(const std::shared_ptr<U>& Owner, M Method, V... Payload)       \
    {                                                                                        \
        _##EventName = DelegateType::CreateSP(Owner, Method, std::move(Payload)...);         \
        return *this;                                                                        \
    }

// DeclarationType must be the FArguments the macro stands in, since *this is bound to a reference
// of that type.
#define SLATE_NAMED_SLOT(DeclarationType, SlotName)                                         \
    FSlotContent _##SlotName;                                                               \
    TNamedSlotProperty<DeclarationType> SlotName() { return TNamedSlotProperty<DeclarationType>(*this, _##SlotName); }

// Built on the named slot, so .Content()[ W ] and [ W ] fill the same field when SlotName is
// Content. An FArguments can have one default slot only, as a second would define operator[]
// twice.
#define SLATE_DEFAULT_SLOT(DeclarationType, SlotName)         \
    SLATE_NAMED_SLOT(DeclarationType, SlotName)               \
    DeclarationType& operator[](std::shared_ptr<SWidget> InChild) \
    {                                                         \
        _##SlotName.Widget = std::move(InChild);              \
        return *this;                                         \
    }

// Each slot is moved into its own allocation, so its address stays the same while the vector
// grows. The lvalue overload also moves, because a chain of slot setters may end in an lvalue
// reference; a named slot is therefore left moved-from after the +. The vector is mutable so that
// Construct, which gets the arguments as const, can take the slots out.
#define SLATE_SLOT_ARGUMENT(SlotType, SlotName)                                        \
    mutable std::vector<std::unique_ptr<SlotType>> _##SlotName;                        \
    WidgetArgsType& operator+(SlotType& InSlot)                                        \
    {                                                                                  \
        _##SlotName.push_back(std::make_unique<SlotType>(std::move(InSlot)));          \
        return *this;                                                                  \
    }                                                                                  \
    WidgetArgsType& operator+(SlotType&& InSlot) { return *this + InSlot; }

// The widget being declared: SNew's left side.
template <class WidgetType, class RequiredArgs>
class TSlateDecl
{
public:
    // The widget needs a default constructor. It is owned by a shared_ptr before Construct runs,
    // which is what lets Construct bind attributes and events weakly to this; a constructor could
    // not do so yet.
    TSlateDecl(const char* InTypeName, RequiredArgs&& InRequired) : Widget(std::make_shared<WidgetType>()), Required(std::move(InRequired))
    {
        Widget->SetTypeName(InTypeName);
    }

    // Keeps a reference to the variable and fills it only at the end of operator<<=. T may be a
    // base of WidgetType. Until then the variable has its old value, so children declared inside
    // the same SAssignNew must not read it at once; a lambda that runs later may. Returns an
    // rvalue because operator<<= accepts nothing else.
    template <class T>
    TSlateDecl&& Expose(std::shared_ptr<T>& OutVariable) &&
    {
        Assign = [&OutVariable](const std::shared_ptr<WidgetType>& Made) { OutVariable = Made; };
        return std::move(*this);
    }

    // Callable on a temporary only, since it gives the widget away and the declaration is empty
    // afterwards.
    std::shared_ptr<WidgetType> operator<<=(const typename WidgetType::FArguments& InArgs) &&
    {
        // Comes first, so the arguments common to all widgets are handed over before the widget's
        // own Construct runs.
        Widget->SWidgetConstruct(InArgs);
        // Unpacks the tuple behind InArgs: SNew(SItem, 3, Name) calls Construct(InArgs, 3, Name).
        // The values arrive as lvalues, so a Construct parameter cannot be an rvalue reference to
        // the same type.
        std::apply([&](auto&... Args) { Widget->Construct(InArgs, Args...); }, Required);
        // Empty for a plain SNew, where calling it would throw.
        if (Assign) Assign(Widget);
        return std::move(Widget);
    }

private:
    std::shared_ptr<WidgetType> Widget;
    RequiredArgs Required;
    std::function<void(const std::shared_ptr<WidgetType>&)> Assign;
};

// Stores decayed copies of the extra arguments, so SNew(SItem, "a", 3) holds a const char* and an
// int. An object passed by reference is copied; pass a pointer or a shared_ptr to share it.
template <class WidgetType, class... Args>
TSlateDecl<WidgetType, std::tuple<std::decay_t<Args>...>> MakeTDecl(const char* TypeName, Args&&... Required)
{
    return TSlateDecl<WidgetType, std::tuple<std::decay_t<Args>...>>(TypeName, std::make_tuple(std::forward<Args>(Required)...));
}

// The expansion ends in FArguments(), so whatever follows applies to the arguments and not to the
// widget; put the whole declaration in parentheses to call a method on the result. The type is
// also turned into the widget's type name as it is written. A type with a comma in its template
// arguments needs an alias, since the preprocessor would split it.
#define SNew(WidgetType, ...) MakeTDecl<WidgetType>(#WidgetType __VA_OPT__(, ) __VA_ARGS__) <<= typename WidgetType::FArguments()
// ExposeAs must be a shared_ptr variable that already exists, as it is bound by reference.
#define SAssignNew(ExposeAs, WidgetType, ...) \
    MakeTDecl<WidgetType>(#WidgetType __VA_OPT__(, ) __VA_ARGS__).Expose(ExposeAs) <<= typename WidgetType::FArguments()
