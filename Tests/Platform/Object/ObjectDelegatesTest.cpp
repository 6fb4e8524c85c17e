/*
 * Checks how delegates follow the lifetime of the object they are bound to, and how derived
 * classes are listed. The first test binds a lambda and a member function to one object, then
 * marks and collects it.
 */
#include "TestTypes.h"

#include "Core/Delegate.h"
#include "Object/ObjectGlobals.h"

#include <gtest/gtest.h>

TEST(ObjectDelegates, BindingsToAnObjectStopWhenItDies)
{
    UTestThing* Thing = NewObject<UTestThing>();
    int Calls = 0;
    TMulticastDelegate<void(int32_t)> Event;
    Event.AddWeakLambda(Thing, [&Calls](int32_t) { ++Calls; });
    const TDelegate<int32_t(int32_t, int32_t)> Adder = TDelegate<int32_t(int32_t, int32_t)>::CreateUObject(Thing, &UTestThing::Add);

    Event.Broadcast(1);
    EXPECT_EQ(Calls, 1);
    EXPECT_EQ(Adder.ExecuteIfBound(2, 3), std::optional<int32_t>(5));

    // Marked as garbage: unbound at once, before the collector deletes it.
    Thing->MarkAsGarbage();
    EXPECT_FALSE(Adder.IsBound());
    Event.Broadcast(1);
    EXPECT_EQ(Calls, 1);
    CollectGarbage();
    EXPECT_EQ(Adder.ExecuteIfBound(2, 3), std::nullopt);
    // A binding to a null object is simply unbound from the start.
    EXPECT_FALSE(TDelegate<void()>::CreateWeakLambda(static_cast<UTestThing*>(nullptr), [] {}).IsBound());
}

TEST(ObjectDelegates, DerivedClassesAreFoundOnceTypesAreMade)
{
    // Must come first: static initialisation only records classes, and the list can hold only
    // those already made.
    ProcessNewlyLoadedUObjects();
    std::vector<UClass*> Derived;
    GetDerivedClasses(UTestBase::StaticClass(), Derived);
    // Searched rather than compared whole, since further classes may derive from UTestBase.
    EXPECT_NE(std::find(Derived.begin(), Derived.end(), UTestThing::StaticClass()), Derived.end());
    EXPECT_EQ(std::find(Derived.begin(), Derived.end(), UTestBase::StaticClass()), Derived.end());
}
