#pragma once
// TAttribute<T>: a value, or a getter run each time the value is read.
//
//   TAttribute<EVisibility> Vis = EVisibility::Hidden;
//   TAttribute<std::string> Label = TAttribute<std::string>::CreateLambda([this] { return Traducir("CLOSE"); });
//   TAttribute<float> Width(SharedThis(this), &SPanel::GetWidth);
//
// Layout and painting read attributes every frame, so a bound attribute
// follows its state without the widget being rebuilt. A getter whose weak
// owner is gone gives the last value read (or the default).

#include "Core/Delegate.h"

#include <memory>
#include <type_traits>
#include <utility>

template <class T>
class TAttribute
{
public:
    using FGetter = TDelegate<T()>;

    TAttribute() = default;
    TAttribute(const T& InValue) : Value(InValue), bIsSet(true) {}
    TAttribute(T&& InValue) : Value(std::move(InValue)), bIsSet(true) {}
    // Anything T is made from: TAttribute<FMargin> Padding = 4; TAttribute<std::string> Text = "OK";
    template <class Other>
        requires(!std::is_same_v<std::decay_t<Other>, TAttribute> && !std::is_same_v<std::decay_t<Other>, T> &&
                 !std::is_same_v<std::decay_t<Other>, FGetter> && std::is_constructible_v<T, Other &&>)
    TAttribute(Other&& InValue) : Value(std::forward<Other>(InValue)), bIsSet(true)
    {
    }
    TAttribute(const FGetter& InGetter) : Getter(InGetter), bIsSet(InGetter.IsBound()) {}
    // Bound to a const method of a shared owner, held weakly.
    template <class U, class R>
    TAttribute(const std::shared_ptr<U>& Owner, R (U::*Method)() const) : TAttribute(FGetter::CreateSP(Owner, Method))
    {
    }
    template <class U, class R>
    TAttribute(U* Owner, R (U::*Method)() const)
        requires DelegatePrivate::SharedFromThis<U>
        : TAttribute(FGetter::CreateSP(Owner, Method))
    {
    }

    static TAttribute Create(const FGetter& InGetter) { return TAttribute(InGetter); }
    template <class F>
        requires std::is_invocable_v<F&>
    static TAttribute Create(F&& Functor)
    {
        return CreateLambda(std::forward<F>(Functor));
    }
    template <class F>
    static TAttribute CreateLambda(F&& Functor)
    {
        return TAttribute(FGetter::CreateLambda([Functor = std::forward<F>(Functor)]() mutable -> T { return T(Functor()); }));
    }

    const T& Get() const
    {
        if (Getter.IsBound()) Value = Getter.Execute();
        return Value;
    }
    const T& Get(const T& DefaultValue) const { return bIsSet ? Get() : DefaultValue; }

    void Set(const T& NewValue)
    {
        Getter = FGetter();
        Value = NewValue;
        bIsSet = true;
    }
    void Bind(const FGetter& InGetter)
    {
        Getter = InGetter;
        bIsSet = InGetter.IsBound();
    }
    template <class F>
    void BindLambda(F&& Functor)
    {
        Bind(CreateLambda(std::forward<F>(Functor)).Getter);
    }

    // Given a value or a getter.
    bool IsSet() const { return bIsSet; }
    bool IsBound() const { return Getter.IsBound(); }
    const FGetter& GetBinding() const { return Getter; }

private:
    mutable T Value{};
    FGetter Getter;
    bool bIsSet = false;
};

// A value that may be unset ("no override"), as SBox overrides are.
struct FOptionalSize
{
    FOptionalSize() = default;
    FOptionalSize(float InSize) : Size(InSize) {}
    bool IsSet() const { return Size != Unspecified; }
    float Get() const { return Size; }
    bool operator==(const FOptionalSize&) const = default;

private:
    static constexpr float Unspecified = -1.0f;
    float Size = Unspecified;
};
