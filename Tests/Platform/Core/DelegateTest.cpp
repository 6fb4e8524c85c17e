/*
 * Exercises single-target delegates, multicast events and binding handles through small local
 * targets. The tests bind callables that count or log, then execute or broadcast them and check
 * both the outcome and what stays bound. Owner lifetime is driven by hand: a shared pointer is
 * reset, or a flag read by a fake object's liveness check is flipped. One test relies on a binding
 * made at namespace scope before main; the others keep their delegates local.
 */
#include "Core/CoreDelegates.h"
#include "Core/Delegate.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{
    // Inheriting enable_shared_from_this lets CreateSP take a plain pointer and recover the owning
    // shared pointer. That works only for an instance which a shared_ptr already owns.
    struct FCounter : std::enable_shared_from_this<FCounter>
    {
        int Total = 0;
        void Add(int Amount) { Total += Amount; }
        int Scaled(int Amount, int Factor) const { return Amount * Factor; }
    };

    int Twice(int Value, int Extra) { return Value * 2 + Extra; }

    // An object system's weak objects, as the object area binds its own.
    struct FFakeObject
    {
        bool bAlive = true;
        int Calls = 0;
        void Hit(int) { ++Calls; }
    };

    // Nothing in these tests calls this by name. It sits in the same namespace as FFakeObject, so
    // argument-dependent lookup can find it from the delegate templates. The closure keeps a raw
    // pointer, so the object's storage must outlive any delegate that runs the check.
    std::function<bool()> DelegateAliveCheck(const FFakeObject* Object)
    {
        return [Object] { return Object->bAlive; };
    }

    // Engine events may be bound before main, whatever the order of static initialisation.
    int GPostInitCalls = 0;
    // The handle is kept so the test can later remove this binding from the global event.
    const FDelegateHandle GPostInitHandle = FCoreDelegates::OnPostEngineInit.AddLambda([] { ++GPostInitCalls; });
}

TEST(CoreDelegates, BindingsMadeDuringStaticInitialisationRun)
{
    FCoreDelegates::OnPostEngineInit.Broadcast();
    EXPECT_EQ(GPostInitCalls, 1);
    // The event is global, so removing the binding keeps later broadcasts in this process away
    // from the counter.
    EXPECT_TRUE(FCoreDelegates::OnPostEngineInit.Remove(GPostInitHandle));
}

TEST(Delegate, EveryBindingKindCallsItsTarget)
{
    using FDelegate = TDelegate<int(int)>;
    auto Counter = std::make_shared<FCounter>();
    FFakeObject Object;

    struct Case { const char* Kind; FDelegate Delegate; int Expected; const void* Owner; };
    // Each delegate is called with 3. Payload values follow the call arguments, so the static case
    // computes Twice(3, 1) = 3 * 2 + 1 = 7 and the raw case Scaled(3, 10) = 30.
    const Case Cases[] = {
        {"static with payload", FDelegate::CreateStatic(&Twice, 1), 7, nullptr},
        {"lambda", FDelegate::CreateLambda([](int V) { return V + 100; }), 103, nullptr},
        {"raw", FDelegate::CreateRaw(Counter.get(), &FCounter::Scaled, 10), 30, Counter.get()},
        {"shared pointer", FDelegate::CreateSP(Counter, &FCounter::Scaled, 4), 12, Counter.get()},
        {"shared this", FDelegate::CreateSP(Counter.get(), &FCounter::Scaled, 5), 15, Counter.get()},
        {"shared lambda", FDelegate::CreateSPLambda(Counter, [](int V) { return -V; }), -3, Counter.get()},
        {"weak", FDelegate::CreateWeak([] { return true; }, &Object, [](int V) { return V; }), 3, &Object},
        {"object system", FDelegate::CreateWeakLambda(&Object, [](int V) { return V * V; }), 9, &Object},
    };
    for (const Case& C : Cases)
    {
        EXPECT_TRUE(C.Delegate.IsBound()) << C.Kind;
        EXPECT_EQ(C.Delegate.Execute(3), C.Expected) << C.Kind;
        EXPECT_EQ(C.Delegate.ExecuteIfBound(3), std::optional<int>(C.Expected)) << C.Kind;
        // Comparing two booleans covers both kinds of row: with an owner the query must be true,
        // and without one even a query for nullptr must be false.
        EXPECT_EQ(C.Owner != nullptr, C.Delegate.IsBoundToObject(C.Owner)) << C.Kind;
        EXPECT_FALSE(C.Delegate.IsBoundToObject(&Cases)) << C.Kind;
    }

    TDelegate<void(int)> Member;
    Member.BindUObject(&Object, &FFakeObject::Hit);
    EXPECT_TRUE(Member.ExecuteIfBound(1));
    // The object still exists in memory, so only the liveness check's answer can unbind the
    // delegate. Calls stays at 1 from the earlier execution.
    Object.bAlive = false;
    EXPECT_FALSE(Member.IsBound());
    EXPECT_FALSE(Member.ExecuteIfBound(1));
    EXPECT_EQ(Object.Calls, 1);
}

TEST(Delegate, WeakBindingDiesWithItsOwner)
{
    auto Counter = std::make_shared<FCounter>();
    TDelegate<void(int)> Add;
    Add.BindSP(Counter, &FCounter::Add);
    TDelegate<int(int, int)> Scaled = TDelegate<int(int, int)>::CreateSP(Counter, &FCounter::Scaled);
    TDelegate<void()> Lambda = TDelegate<void()>::CreateSPLambda(Counter, [] { FAIL() << "owner is gone"; });

    Add.Execute(2);
    EXPECT_EQ(Counter->Total, 2);

    // The address is saved because Counter.get() is null after the reset. It is only compared,
    // never dereferenced.
    const void* Address = Counter.get();
    // This is the only shared pointer to the counter, so the reset destroys it unless a delegate
    // holds a strong reference.
    Counter.reset();
    EXPECT_FALSE(Add.IsBound());
    EXPECT_FALSE(Add.IsBoundToObject(Address));
    EXPECT_FALSE(Add.ExecuteIfBound(5));
    Add.Execute(5); // does nothing
    // With a return type, an expired binding has two outcomes: ExecuteIfBound reports nullopt,
    // while Execute gives the default value, 0 for int.
    EXPECT_EQ(Scaled.ExecuteIfBound(2, 3), std::nullopt);
    EXPECT_EQ(Scaled.Execute(2, 3), 0);
    EXPECT_FALSE(Lambda.ExecuteIfBound());

    // A `this` that no shared pointer owns never binds.
    FCounter Unowned;
    EXPECT_FALSE(TDelegate<void(int)>::CreateSP(&Unowned, &FCounter::Add).IsBound());
}

TEST(Delegate, HandlesAreUniqueAndSharedByCopies)
{
    std::set<uint64_t> Seen;
    for (int Index = 0; Index < 50; ++Index)
    {
        // The temporary delegate dies at the end of this statement, so the loop also shows that
        // ids of destroyed bindings are not reused.
        const FDelegateHandle Handle = FSimpleDelegate::CreateLambda([] {}).GetHandle();
        EXPECT_TRUE(Handle.IsValid());
        EXPECT_TRUE(Seen.insert(Handle.GetId()).second);
    }

    FSimpleDelegate Original = FSimpleDelegate::CreateLambda([] {});
    const FSimpleDelegate Copy = Original;
    EXPECT_EQ(Copy.GetHandle(), Original.GetHandle());
    // Unbinding clears the handle of this delegate alone; the copy keeps its binding.
    Original.Unbind();
    EXPECT_FALSE(Original.GetHandle().IsValid());
    EXPECT_TRUE(Copy.IsBound());

    FDelegateHandle Handle = Copy.GetHandle();
    Handle.Reset();
    EXPECT_FALSE(Handle.IsValid());
    EXPECT_FALSE(FSimpleDelegate().GetHandle().IsValid());
}

TEST(Delegate, MayBeDestroyedByItsOwnCall)
{
    auto Held = std::make_unique<FSimpleDelegate>();
    // The lambda captures Token by value, so the count is 2 while the binding lives and falls back
    // to 1 once its captures are released.
    auto Token = std::make_shared<int>(7);
    int Seen = 0;
    *Held = FSimpleDelegate::CreateLambda([&Held, &Seen, Token] {
        // Held is captured by reference, so this destroys the very delegate whose body is running.
        Held.reset();
        Seen = *Token; // the binding, and what it captured, live until the call returns
    });
    Held->Execute();
    EXPECT_EQ(Seen, 7);
    EXPECT_EQ(Token.use_count(), 1);
}

TEST(MulticastDelegate, BroadcastsInOrderAndRemovesByHandleOrOwner)
{
    // The log is passed by reference, so all handlers append to the caller's vector and its
    // contents show the call order.
    TMulticastDelegate<void(std::vector<std::string>&)> Event;
    auto Counter = std::make_shared<FCounter>();
    FCounter Raw;
    const FDelegateHandle First = Event.AddLambda([](std::vector<std::string>& Log) { Log.push_back("first"); });
    Event.AddSPLambda(Counter, [](std::vector<std::string>& Log) { Log.push_back("shared"); });
    // The check always answers true, so &Raw serves purely as the identity that IsBoundToObject
    // and RemoveAll match.
    Event.AddWeak([] { return true; }, &Raw, [](std::vector<std::string>& Log) { Log.push_back("raw owner"); });
    Event.AddWeak([] { return true; }, &Raw, [](std::vector<std::string>& Log) { Log.push_back("raw owner again"); });
    Event.AddLambda([](std::vector<std::string>& Log) { Log.push_back("last"); });

    std::vector<std::string> Log;
    Event.Broadcast(Log);
    EXPECT_EQ(Log, (std::vector<std::string>{"first", "shared", "raw owner", "raw owner again", "last"}));
    EXPECT_TRUE(Event.IsBoundToObject(&Raw));

    EXPECT_TRUE(Event.Remove(First));
    // A handle removes its binding once; a second attempt finds nothing. RemoveAll instead returns
    // how many bindings the owner had, here 2 for Raw and then 1 for Counter.
    EXPECT_FALSE(Event.Remove(First));
    EXPECT_EQ(Event.RemoveAll(&Raw), 2);
    EXPECT_FALSE(Event.IsBoundToObject(&Raw));
    EXPECT_EQ(Event.RemoveAll(Counter.get()), 1);
    Log.clear();
    Event.Broadcast(Log);
    EXPECT_EQ(Log, (std::vector<std::string>{"last"}));

    Event.Clear();
    EXPECT_FALSE(Event.IsBound());
    // Adding an unbound delegate yields an invalid handle.
    EXPECT_FALSE(Event.Add(TDelegate<void(std::vector<std::string>&)>()).IsValid());
}

TEST(MulticastDelegate, ChangesDuringBroadcastFollowTheRules)
{
    FSimpleMulticastDelegate Event;
    std::vector<std::string> Log;
    FDelegateHandle Later;
    FDelegateHandle Self;
    // Capturing by reference matters: Later and Self are assigned after the lambdas are created,
    // and the handlers read them at broadcast time.
    Event.AddLambda([&] {
        Log.push_back("adds and removes");
        Event.AddLambda([&] { Log.push_back("added during"); });
        Event.Remove(Later);
    });
    Self = Event.AddLambda([&] {
        Log.push_back("removes itself");
        Event.Remove(Self);
    });
    Later = Event.AddLambda([&] { Log.push_back("removed before reached"); });

    Event.Broadcast();
    EXPECT_EQ(Log, (std::vector<std::string>{"adds and removes", "removes itself"}));

    // After the first round, the self-removing handler and Later are gone. The second round
    // therefore runs the first handler and one "added during", while another copy is queued for
    // the next round.
    Log.clear();
    Event.Broadcast();
    // The handler added in the first broadcast runs now; the one added now waits.
    EXPECT_EQ(Log, (std::vector<std::string>{"adds and removes", "added during"}));
}

TEST(MulticastDelegate, HandlerMayDestroyTheDelegate)
{
    auto Event = std::make_unique<FSimpleMulticastDelegate>();
    int Later = 0;
    // The handler destroys the event in mid-broadcast, so the second handler must not run and its
    // counter stays 0.
    Event->AddLambda([&Event] { Event.reset(); });
    Event->AddLambda([&Later] { ++Later; });
    Event->Broadcast();
    EXPECT_EQ(Event, nullptr);
    EXPECT_EQ(Later, 0);
}

TEST(MulticastDelegate, ExpiredBindingsAreSkippedAndReleased)
{
    FSimpleMulticastDelegate Event;
    auto Owner = std::make_shared<FCounter>();
    auto Captured = std::make_shared<int>(0);
    Event.AddSPLambda(Owner, [Captured] { ++*Captured; });
    Event.Broadcast();
    EXPECT_EQ(*Captured, 1);

    Owner.reset();
    // IsBound already answers false here, before a broadcast has had the chance to drop the
    // expired binding.
    EXPECT_FALSE(Event.IsBound());
    Event.Broadcast();
    EXPECT_EQ(*Captured, 1);
    EXPECT_EQ(Captured.use_count(), 1); // the dead binding was dropped with its captures

    const FSimpleMulticastDelegate Copy = Event;
    EXPECT_FALSE(Copy.IsBound());
}
