#pragma once
// Delegates: one callable bound to a function, a lambda or an object's method.
//
//   TDelegate<bool(float)> Tick = TDelegate<bool(float)>::CreateSP(Widget, &SPanel::OnTick);
//   Tick.ExecuteIfBound(0.016f);
//
// A binding may hold its owner weakly: CreateSP/CreateSPLambda through a
// std::weak_ptr (a shared owner is pinned while it runs), CreateWeak through
// any liveness test. Once the owner is gone the delegate reads as unbound and
// executing it does nothing. Payload values given when binding are passed
// after the call's own arguments. Copies share the binding and its handle.
//
// Objects of a garbage-collected object system bind with CreateUObject and
// CreateWeakLambda; these find the owner's liveness test by argument-dependent
// lookup of `DelegateAliveCheck(const T*)` returning std::function<bool()>,
// which that object system declares for its objects.
//
// TMulticastDelegate<void(Args...)> holds many bindings, called in the order
// they were added and removed by the handle that Add returns. During a
// Broadcast:
//   - bindings added in it do not run in it;
//   - bindings removed in it do not run if not yet reached;
//   - a handler may destroy the multicast delegate itself (or its owner): the
//     rest of the broadcast is then skipped safely.
// Bindings whose weak owner is gone are skipped and pruned.
//
// Delegates are not thread-safe: bind, execute and broadcast on one thread.

#include "Core/Logging.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

// Identifies one binding; the empty handle names none.
class FDelegateHandle
{
public:
    enum EGenerateNewHandleType
    {
        GenerateNewHandle
    };

    FDelegateHandle() = default;
    explicit FDelegateHandle(EGenerateNewHandleType) : Id(NextId()) {}

    bool IsValid() const { return Id != 0; }
    void Reset() { Id = 0; }

    friend bool operator==(const FDelegateHandle&, const FDelegateHandle&) = default;
    uint64_t GetId() const { return Id; }

private:
    static uint64_t NextId()
    {
        static std::atomic<uint64_t> Counter{0};
        return ++Counter;
    }

    uint64_t Id = 0;
};

template <>
struct std::hash<FDelegateHandle>
{
    size_t operator()(const FDelegateHandle& Handle) const { return std::hash<uint64_t>()(Handle.GetId()); }
};

namespace DelegatePrivate
{
    // What an unbound delegate returns when executed anyway.
    template <class R>
    R UnboundResult()
    {
        if constexpr (std::is_void_v<R>)
        {
            return;
        }
        else if constexpr (std::is_default_constructible_v<R>)
        {
            return R{};
        }
        else
        {
            UE_LOG(LogCore, Fatal, "Executed an unbound delegate whose result has no default value");
            std::abort();
        }
    }

    // The shared pointer that owns an object deriving from enable_shared_from_this.
    template <class T>
    std::shared_ptr<T> SharedFrom(T* Object)
    {
        if (!Object) return nullptr;
        auto Owner = Object->weak_from_this().lock();
        return Owner ? std::shared_ptr<T>(Owner, Object) : nullptr;
    }

    template <class T>
    concept SharedFromThis = requires(T* Object) { Object->weak_from_this(); };
}

template <class Signature>
class TDelegate;

template <class R, class... Args>
class TDelegate<R(Args...)>
{
public:
    using FFunction = std::function<R(Args...)>;
    using FAliveCheck = std::function<bool()>;

    TDelegate() = default;

    template <class F, class... Vars>
    static TDelegate CreateStatic(F* Function, Vars... Payload)
    {
        return Make(nullptr, {}, [Function, ... Payload = std::move(Payload)](Args... A) -> R {
            return std::invoke(Function, std::forward<Args>(A)..., Payload...);
        });
    }

    template <class F>
    static TDelegate CreateLambda(F&& Functor)
    {
        return Make(nullptr, {}, FFunction(std::forward<F>(Functor)));
    }

    // Bound to an object that must outlive the delegate.
    template <class T, class M, class... Vars>
    static TDelegate CreateRaw(T* Object, M Method, Vars... Payload)
    {
        return Make(Object, {}, [Object, Method, ... Payload = std::move(Payload)](Args... A) -> R {
            return std::invoke(Method, Object, std::forward<Args>(A)..., Payload...);
        });
    }

    template <class T, class M, class... Vars>
    static TDelegate CreateSP(const std::shared_ptr<T>& Object, M Method, Vars... Payload)
    {
        std::weak_ptr<T> Weak = Object;
        return Make(Object.get(), AliveWhile(Weak),
                    [Weak, Method, ... Payload = std::move(Payload)](Args... A) -> R {
                        const std::shared_ptr<T> Pinned = Weak.lock();
                        if (!Pinned) return DelegatePrivate::UnboundResult<R>();
                        return std::invoke(Method, Pinned.get(), std::forward<Args>(A)..., Payload...);
                    });
    }

    // `this` of an object owned by a shared pointer (enable_shared_from_this).
    template <DelegatePrivate::SharedFromThis T, class M, class... Vars>
    static TDelegate CreateSP(T* Object, M Method, Vars... Payload)
    {
        return CreateSP(DelegatePrivate::SharedFrom(Object), Method, std::move(Payload)...);
    }

    template <class T, class F>
    static TDelegate CreateSPLambda(const std::shared_ptr<T>& Object, F&& Functor)
    {
        std::weak_ptr<T> Weak = Object;
        return Make(Object.get(), AliveWhile(Weak),
                    [Weak, Functor = std::forward<F>(Functor)](Args... A) mutable -> R {
                        const std::shared_ptr<T> Pinned = Weak.lock();
                        if (!Pinned) return DelegatePrivate::UnboundResult<R>();
                        return Functor(std::forward<Args>(A)...);
                    });
    }

    template <DelegatePrivate::SharedFromThis T, class F>
    static TDelegate CreateSPLambda(T* Object, F&& Functor)
    {
        return CreateSPLambda(DelegatePrivate::SharedFrom(Object), std::forward<F>(Functor));
    }

    // Bound while IsAlive answers true; Owner identifies it for IsBoundToObject/RemoveAll.
    template <class F>
    static TDelegate CreateWeak(FAliveCheck IsAlive, const void* Owner, F&& Functor)
    {
        return Make(Owner, std::move(IsAlive), FFunction(std::forward<F>(Functor)));
    }

    template <class T, class M, class... Vars>
    static TDelegate CreateUObject(T* Object, M Method, Vars... Payload)
    {
        return Make(Object, DelegateAliveCheck(Object), [Object, Method, ... Payload = std::move(Payload)](Args... A) -> R {
            return std::invoke(Method, Object, std::forward<Args>(A)..., Payload...);
        });
    }

    template <class T, class F>
    static TDelegate CreateWeakLambda(T* Object, F&& Functor)
    {
        return Make(Object, DelegateAliveCheck(Object), FFunction(std::forward<F>(Functor)));
    }

    template <class... P> void BindStatic(P&&... Params) { *this = CreateStatic(std::forward<P>(Params)...); }
    template <class... P> void BindLambda(P&&... Params) { *this = CreateLambda(std::forward<P>(Params)...); }
    template <class... P> void BindRaw(P&&... Params) { *this = CreateRaw(std::forward<P>(Params)...); }
    template <class... P> void BindSP(P&&... Params) { *this = CreateSP(std::forward<P>(Params)...); }
    template <class... P> void BindSPLambda(P&&... Params) { *this = CreateSPLambda(std::forward<P>(Params)...); }
    template <class... P> void BindWeak(P&&... Params) { *this = CreateWeak(std::forward<P>(Params)...); }
    template <class... P> void BindUObject(P&&... Params) { *this = CreateUObject(std::forward<P>(Params)...); }
    template <class... P> void BindWeakLambda(P&&... Params) { *this = CreateWeakLambda(std::forward<P>(Params)...); }

    // False when nothing is bound or the weak owner is gone.
    bool IsBound() const { return Binding && (!Binding->IsAlive || Binding->IsAlive()); }

    bool IsBoundToObject(const void* Object) const { return Object && GetOwner() == Object && IsBound(); }

    // The owner given when binding, alive or not (null for statics and lambdas).
    const void* GetOwner() const { return Binding ? Binding->Owner : nullptr; }

    FDelegateHandle GetHandle() const { return Binding ? Binding->Handle : FDelegateHandle(); }

    void Unbind() { Binding.reset(); }

    // Calls the binding; unbound, it does nothing and returns a default value.
    // The binding stays alive through the call even if the delegate is
    // destroyed or rebound by it.
    R Execute(Args... A) const
    {
        const std::shared_ptr<const FBinding> Pinned = Binding;
        if (!Pinned || (Pinned->IsAlive && !Pinned->IsAlive())) return DelegatePrivate::UnboundResult<R>();
        return Pinned->Function(std::forward<Args>(A)...);
    }

    // Whether it ran.
    bool ExecuteIfBound(Args... A) const
        requires std::is_void_v<R>
    {
        if (!IsBound()) return false;
        Execute(std::forward<Args>(A)...);
        return true;
    }

    // The result, or nothing when unbound.
    std::optional<R> ExecuteIfBound(Args... A) const
        requires(!std::is_void_v<R> && !std::is_reference_v<R>)
    {
        if (!IsBound()) return std::nullopt;
        return Execute(std::forward<Args>(A)...);
    }

private:
    struct FBinding
    {
        FFunction Function;
        FAliveCheck IsAlive;
        const void* Owner = nullptr;
        FDelegateHandle Handle{FDelegateHandle::GenerateNewHandle};
    };

    template <class T>
    static FAliveCheck AliveWhile(const std::weak_ptr<T>& Weak)
    {
        return [Weak] { return !Weak.expired(); };
    }

    static TDelegate Make(const void* Owner, FAliveCheck IsAlive, FFunction Function)
    {
        TDelegate Delegate;
        if (Function)
        {
            auto New = std::make_shared<FBinding>();
            New->Function = std::move(Function);
            New->IsAlive = std::move(IsAlive);
            New->Owner = Owner;
            Delegate.Binding = std::move(New);
        }
        return Delegate;
    }

    std::shared_ptr<const FBinding> Binding;
};

template <class Signature>
class TMulticastDelegate;

template <class... Args>
class TMulticastDelegate<void(Args...)>
{
public:
    using FDelegate = TDelegate<void(Args...)>;

    // Constant-initialised, so static events can be bound from static initialisers.
    constexpr TMulticastDelegate() = default;

    TMulticastDelegate(const TMulticastDelegate& Other) { CopyFrom(Other); }
    TMulticastDelegate& operator=(const TMulticastDelegate& Other)
    {
        if (this != &Other)
        {
            Release();
            CopyFrom(Other);
        }
        return *this;
    }
    TMulticastDelegate(TMulticastDelegate&& Other) noexcept : State(std::move(Other.State)) {}
    TMulticastDelegate& operator=(TMulticastDelegate&& Other) noexcept
    {
        if (this != &Other)
        {
            Release();
            State = std::move(Other.State);
        }
        return *this;
    }
    ~TMulticastDelegate() { Release(); }

    // Adds a bound delegate and returns its handle; an unbound one is not added.
    FDelegateHandle Add(const FDelegate& Delegate)
    {
        if (!Delegate.IsBound()) return {};
        if (!State) State = std::make_shared<FState>();
        if (State->Depth == 0) Prune();
        State->Bindings.push_back(Delegate);
        return Delegate.GetHandle();
    }

    template <class... P> FDelegateHandle AddStatic(P&&... Params) { return Add(FDelegate::CreateStatic(std::forward<P>(Params)...)); }
    template <class... P> FDelegateHandle AddLambda(P&&... Params) { return Add(FDelegate::CreateLambda(std::forward<P>(Params)...)); }
    template <class... P> FDelegateHandle AddRaw(P&&... Params) { return Add(FDelegate::CreateRaw(std::forward<P>(Params)...)); }
    template <class... P> FDelegateHandle AddSP(P&&... Params) { return Add(FDelegate::CreateSP(std::forward<P>(Params)...)); }
    template <class... P> FDelegateHandle AddSPLambda(P&&... Params) { return Add(FDelegate::CreateSPLambda(std::forward<P>(Params)...)); }
    template <class... P> FDelegateHandle AddWeak(P&&... Params) { return Add(FDelegate::CreateWeak(std::forward<P>(Params)...)); }
    template <class... P> FDelegateHandle AddUObject(P&&... Params) { return Add(FDelegate::CreateUObject(std::forward<P>(Params)...)); }
    template <class... P> FDelegateHandle AddWeakLambda(P&&... Params) { return Add(FDelegate::CreateWeakLambda(std::forward<P>(Params)...)); }

    // Whether a binding with this handle was removed.
    bool Remove(FDelegateHandle Handle)
    {
        if (!State || !Handle.IsValid()) return false;
        for (FDelegate& Delegate : State->Bindings)
        {
            if (Delegate.GetHandle() == Handle)
            {
                Delegate.Unbind();
                if (State->Depth == 0) Prune();
                return true;
            }
        }
        return false;
    }

    // Removes every binding made with this owner; returns how many.
    int RemoveAll(const void* Owner)
    {
        if (!State || !Owner) return 0;
        int Count = 0;
        for (FDelegate& Delegate : State->Bindings)
        {
            if (Delegate.GetOwner() == Owner)
            {
                Delegate.Unbind();
                ++Count;
            }
        }
        if (State->Depth == 0) Prune();
        return Count;
    }

    void Clear()
    {
        if (!State) return;
        for (FDelegate& Delegate : State->Bindings) Delegate.Unbind();
        if (State->Depth == 0) State->Bindings.clear();
    }

    bool IsBound() const
    {
        return State && std::any_of(State->Bindings.begin(), State->Bindings.end(),
                                    [](const FDelegate& Delegate) { return Delegate.IsBound(); });
    }

    bool IsBoundToObject(const void* Owner) const
    {
        return State && std::any_of(State->Bindings.begin(), State->Bindings.end(),
                                    [Owner](const FDelegate& Delegate) { return Delegate.IsBoundToObject(Owner); });
    }

    void Broadcast(Args... A) const
    {
        if (!State) return;
        // Held here so that a handler may destroy this delegate.
        const std::shared_ptr<FState> Keep = State;
        const size_t Count = Keep->Bindings.size();
        ++Keep->Depth;
        for (size_t Index = 0; Index < Count; ++Index)
        {
            // Copied so that handlers added meanwhile may grow the list.
            const FDelegate Delegate = Keep->Bindings[Index];
            Delegate.Execute(A...);
        }
        if (--Keep->Depth == 0)
        {
            std::erase_if(Keep->Bindings, [](const FDelegate& Delegate) { return !Delegate.IsBound(); });
        }
    }

private:
    struct FState
    {
        std::vector<FDelegate> Bindings;
        int Depth = 0;
    };

    void Prune()
    {
        std::erase_if(State->Bindings, [](const FDelegate& Delegate) { return !Delegate.IsBound(); });
    }

    void CopyFrom(const TMulticastDelegate& Other)
    {
        if (!Other.State) return;
        State = std::make_shared<FState>();
        for (const FDelegate& Delegate : Other.State->Bindings)
        {
            if (Delegate.IsBound()) State->Bindings.push_back(Delegate);
        }
    }

    // A broadcast in progress keeps the state: unbinding stops its remaining handlers.
    void Release()
    {
        if (State && State->Depth > 0)
        {
            for (FDelegate& Delegate : State->Bindings) Delegate.Unbind();
        }
        State.reset();
    }

    std::shared_ptr<FState> State;
};

using FSimpleDelegate = TDelegate<void()>;
using FSimpleMulticastDelegate = TMulticastDelegate<void()>;

// The engine's declaration macros; the parameter list is given as types.
#define DECLARE_DELEGATE(Name) using Name = TDelegate<void()>
#define DECLARE_DELEGATE_OneParam(Name, ...) using Name = TDelegate<void(__VA_ARGS__)>
#define DECLARE_DELEGATE_TwoParams(Name, ...) using Name = TDelegate<void(__VA_ARGS__)>
#define DECLARE_DELEGATE_ThreeParams(Name, ...) using Name = TDelegate<void(__VA_ARGS__)>
#define DECLARE_DELEGATE_FourParams(Name, ...) using Name = TDelegate<void(__VA_ARGS__)>
#define DECLARE_DELEGATE_RetVal(Result, Name) using Name = TDelegate<Result()>
#define DECLARE_DELEGATE_RetVal_OneParam(Result, Name, ...) using Name = TDelegate<Result(__VA_ARGS__)>
#define DECLARE_DELEGATE_RetVal_TwoParams(Result, Name, ...) using Name = TDelegate<Result(__VA_ARGS__)>
#define DECLARE_DELEGATE_RetVal_ThreeParams(Result, Name, ...) using Name = TDelegate<Result(__VA_ARGS__)>
#define DECLARE_MULTICAST_DELEGATE(Name) using Name = TMulticastDelegate<void()>
#define DECLARE_MULTICAST_DELEGATE_OneParam(Name, ...) using Name = TMulticastDelegate<void(__VA_ARGS__)>
#define DECLARE_MULTICAST_DELEGATE_TwoParams(Name, ...) using Name = TMulticastDelegate<void(__VA_ARGS__)>
#define DECLARE_MULTICAST_DELEGATE_ThreeParams(Name, ...) using Name = TMulticastDelegate<void(__VA_ARGS__)>
#define DECLARE_MULTICAST_DELEGATE_FourParams(Name, ...) using Name = TMulticastDelegate<void(__VA_ARGS__)>
