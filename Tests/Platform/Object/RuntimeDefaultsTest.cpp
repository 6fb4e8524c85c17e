#include "TestTypes.h"

#include "Object/ObjectGlobals.h"
#include "Object/RuntimeTypes.h"

#include <gtest/gtest.h>

TEST(RuntimeDefaults, RunTimeClassesStartFromTheirDefaultObjectIncludingNativeMembers)
{
    UClass* Parent = DefineRuntimeClass("/Game/Tests/BP_Counter", "BP_Counter_C", UTestThing::StaticClass(), {});
    UClass* Child = DefineRuntimeClass("/Game/Tests/BP_CounterChild", "BP_CounterChild_C", Parent, {});
    auto* Defaults = Parent->GetDefaultObject<UTestThing>();
    Defaults->Count = 9;
    Defaults->Label = "from defaults";
    // A reference to the default object's own inner object must not leak into instances.
    Defaults->Other = NewObject<UTestThing>(Defaults, UTestThing::StaticClass(), "Inner");
    UTestThing* Outside = NewObject<UTestThing>();
    Defaults->Friends = {Outside};

    auto* Instance = static_cast<UTestThing*>(NewObject<UObject>(nullptr, Parent));
    EXPECT_EQ(Instance->Count, 9);
    EXPECT_EQ(Instance->Label, "from defaults");
    EXPECT_EQ(Instance->Other, nullptr);
    EXPECT_EQ(Instance->Friends, std::vector<UTestThing*>{Outside});
    // A run-time child's defaults start from its parent's.
    EXPECT_EQ(Child->GetDefaultObject<UTestThing>()->Count, 9);
    // Native classes keep their constructors' values.
    EXPECT_EQ(NewObject<UTestThing>()->Count, 3);
}
