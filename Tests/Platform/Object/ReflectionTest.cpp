/*
 * Exercises reflection through the shared test types: finding classes, structures and
 * enumerations, reading and writing properties by name, calling functions, and binding dynamic
 * delegates. Values travel as FPropertyValue, which converts to the property's type or is refused.
 * Calls go through FFunctionCall, whose parameter block is filled before Invoke and read after it.
 * Names are matched without case throughout, as the odd spellings in the tests show.
 */
#include "TestTypes.h"

#include "Object/FunctionCall.h"
#include "Object/ObjectIterator.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Reflection, ClassesAreNamedWithoutPrefixInTheirPackage)
{
    UClass* Class = UTestThing::StaticClass();
    EXPECT_EQ(Class->GetName(), "TestThing");
    EXPECT_EQ(Class->GetPathName(), "/Script/Tests.TestThing");
    EXPECT_EQ(Class->GetSuperClass(), UTestBase::StaticClass());
    EXPECT_EQ(UTestThing::StaticClass(), Class);
    EXPECT_EQ(FindObject<UClass>(nullptr, "/Script/Tests.TestThing"), Class);
    // The class of UClass is itself, which ends the chain of classes of classes.
    EXPECT_EQ(UClass::StaticClass()->GetClass(), UClass::StaticClass());
    EXPECT_TRUE(Class->IsA<UClass>());
}

TEST(Reflection, TypesKnownToAPackageAreMadeWhenFirstAskedFor)
{
    // Static initialisation only recorded the class; finding it by path makes it.
    UClass* Lazy = FindObject<UClass>(nullptr, "/Script/Tests.TestLazy");
    ASSERT_NE(Lazy, nullptr);
    EXPECT_EQ(Lazy, UTestLazy::StaticClass());
    // Finds the class by its bare name, without a package path.
    EXPECT_EQ(FindFirstObject<UClass>("testlazy"), Lazy);
    EXPECT_EQ(FindObject<UClass>(nullptr, "/Script/Tests.NoSuchClass"), nullptr);
    // Structures lose their F prefix in paths just as classes lose the U.
    EXPECT_EQ(FindObject<UScriptStruct>(nullptr, "/Script/Tests.TestPoint"), FTestPoint::StaticStruct());
}

TEST(Reflection, ClassFlagsAndAbstractClasses)
{
    UClass* Abstract = UTestAbstract::StaticClass();
    EXPECT_TRUE(Abstract->HasAnyClassFlags(CLASS_Abstract));
    EXPECT_TRUE(Abstract->HasAnyClassFlags(CLASS_NotPlaceable));
    EXPECT_EQ(NewObject<UTestAbstract>(), nullptr);
    // An abstract class refuses NewObject but still has a default object, so its defaults can be
    // read.
    EXPECT_NE(Abstract->GetDefaultObject(), nullptr);
    EXPECT_FALSE(UTestThing::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
}

TEST(Reflection, PropertiesByNameIgnoreCaseAndIncludeInherited)
{
    UClass* Class = UTestThing::StaticClass();
    FProperty* Count = Class->FindPropertyByName("count");
    ASSERT_NE(Count, nullptr);
    EXPECT_EQ(Count->GetName(), "Count");
    EXPECT_EQ(Count->GetKind(), EPropertyKind::Int);
    EXPECT_TRUE(Count->HasAnyPropertyFlags(CPF_Edit));
    // Declared in the base class, yet found through the derived one.
    EXPECT_NE(Class->FindPropertyByName("BASEVALUE"), nullptr);
    EXPECT_EQ(Class->FindPropertyByName("Missing"), nullptr);

    std::vector<std::string> Names;
    for (FProperty* P : Class->GetProperties()) Names.push_back(P->GetName());
    // Inherited properties come first, then the class's own in a fixed order. Adding a reflected
    // member to the test type means adding it here.
    const std::vector<std::string> Expected = {"BaseValue", "Count", "Ratio", "Label", "Tag", "Mode", "Other", "Weak",
                                               "Friends", "ByName", "Point", "Points", "OnEvent"};
    EXPECT_EQ(Names, Expected);
    // Structures keep their F in the type text, while the object pointer below is printed without
    // its U.
    EXPECT_EQ(Class->FindPropertyByName("Points")->GetCPPType(), "TArray<FTestPoint>");
    EXPECT_EQ(Class->FindPropertyByName("Other")->GetCPPType(), "TestThing*");
}

TEST(Reflection, ValuesReadAndWrittenByNameConvertLikeTheEngine)
{
    UTestThing* Thing = NewObject<UTestThing>();
    UTestBase* Base = NewObject<UTestBase>();
    struct Case
    {
        const char* Property;
        FPropertyValue Value;
        bool bTaken;
    };
    // The rows run in order on one object, so a later row meets what earlier ones wrote. The
    // refused rows for Count and Other test that a bad value is turned away by the return value
    // alone.
    const Case Cases[] = {
        {"Count", FPropertyValue::From(2.7), true},                      // double -> int32 truncates
        {"Ratio", FPropertyValue::From(int32_t(4)), true},               // int -> float
        {"Label", FPropertyValue::From(FName("FromName")), true},        // name -> string
        {"Tag", FPropertyValue::From(std::string("FromString")), true},  // string -> name
        {"Mode", FPropertyValue::From(int32_t(2)), true},                // number -> enum
        {"Count", FPropertyValue::From(std::string("5")), false},        // text never becomes a number
        {"Other", FPropertyValue::From(static_cast<UObject*>(Base)), false}, // not a TestThing
        {"Other", FPropertyValue::From(Thing), true},
        {"Weak", FPropertyValue::From(Thing), true},                     // object -> weak
    };
    for (const Case& C : Cases)
    {
        EXPECT_EQ(SetPropertyValueByName(Thing, C.Property, C.Value), C.bTaken) << C.Property << " <- " << C.Value.ToString();
    }
    // 2.7 was cut to 2, and the refused text "5" afterwards did not overwrite it.
    EXPECT_EQ(Thing->Count, 2);
    EXPECT_EQ(Thing->Ratio, 4.0f);
    EXPECT_EQ(Thing->Label, "FromName");
    EXPECT_EQ(Thing->Tag.ToString(), "FromString");
    EXPECT_EQ(Thing->Mode, ETestMode::C);
    EXPECT_EQ(Thing->Other, Thing);
    EXPECT_EQ(Thing->Weak.Get(), Thing);

    EXPECT_EQ(GetPropertyByName<int32_t>(Thing, "Count"), 2);
    EXPECT_EQ(GetPropertyByName<double>(Thing, "Ratio"), 4.0);
    // Any nonzero number reads as true, here 2.
    EXPECT_EQ(GetPropertyByName<bool>(Thing, "Count"), true);
    // A failed conversion and an unknown property both give nullopt, so the caller cannot tell
    // them apart.
    EXPECT_EQ(GetPropertyByName<int32_t>(Thing, "Label"), std::nullopt);
    EXPECT_EQ(GetPropertyByName<int32_t>(Thing, "Nothing"), std::nullopt);
    // An enum value prints as its short name, not as a number.
    EXPECT_EQ(GetPropertyValueByName(Thing, "Mode").ToString(), "C");
}

TEST(Reflection, NumbersSaturateOnTheWayIn)
{
    UTestThing* Thing = NewObject<UTestThing>();
    // 2147483647.0 is the largest int32 and must pass unchanged; 2147483648.0 is one more and must
    // stop at the same limit. NaN has no nearest integer and becomes 0. A bare cast would be
    // undefined for the values out of range.
    const double Inputs[] = {1e300, -1e300, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 2147483647.0, 2147483648.0};
    const int32_t Expected[] = {INT32_MAX, INT32_MIN, 0, INT32_MAX, INT32_MAX, INT32_MAX};
    for (size_t I = 0; I < std::size(Inputs); ++I)
    {
        ASSERT_TRUE(SetPropertyByName(Thing, "Count", Inputs[I]));
        EXPECT_EQ(Thing->Count, Expected[I]) << Inputs[I];
    }
    ASSERT_TRUE(SetPropertyByName(Thing, "Ratio", 1e300));
    // A plain overflow to float would give infinity; the value has to stay finite.
    EXPECT_TRUE(std::isfinite(Thing->Ratio));
}

TEST(Reflection, StructuresAndArraysThroughOneValueType)
{
    UTestThing* Thing = NewObject<UTestThing>();
    Thing->Points = {FTestPoint{}, FTestPoint{}};
    Thing->Points[1].X = 42;

    FPropertyValue Points = GetPropertyValueByName(Thing, "Points");
    ASSERT_EQ(Points.Num(), 2);
    EXPECT_EQ(Points.GetElement(1).GetMember("x").TryGet<int32_t>(), 42);
    // An index past the end gives an empty value instead of failing.
    EXPECT_TRUE(Points.GetElement(5).IsEmpty());

    FPropertyValue Point = GetPropertyValueByName(Thing, "Point");
    EXPECT_TRUE(Point.SetMember("Y", FPropertyValue::From(9.0)));
    EXPECT_FALSE(Point.SetMember("Z", FPropertyValue::From(9.0)));
    ASSERT_TRUE(SetPropertyValueByName(Thing, "Point", Point));
    EXPECT_EQ(Thing->Point.Y, 9.0);
    // The refused member Z left no trace, X still has its default of 1, and a null object prints
    // as None.
    EXPECT_EQ(Point.ToString(), "(X=1,Y=9,Owner=None)");
}

TEST(Reflection, FunctionsAreCalledByNameWithOutputs)
{
    UTestThing* Thing = NewObject<UTestThing>();
    UFunction* Add = Thing->FindFunction("add");
    ASSERT_NE(Add, nullptr);
    EXPECT_TRUE(Add->HasAllFunctionFlags(FUNC_BlueprintPure | FUNC_Native | FUNC_Final | FUNC_Const));
    EXPECT_FALSE(Add->HasAnyFunctionFlags(FUNC_Static));
    // HasAll needs every bit in the mask, HasAny just one. Add is pure but not static, so this
    // mask tells the two apart.
    EXPECT_FALSE(Add->HasAllFunctionFlags(FUNC_BlueprintPure | FUNC_Static)) << "all of them, not one";
    EXPECT_TRUE(Add->HasAnyFunctionFlags(FUNC_BlueprintCallable)) << "pure functions are callable";
    {
        FFunctionCall Call(Thing, "Add");
        // The arguments need not have the exact parameter type: the int64 value 40 is converted to
        // the int32 that Add takes.
        ASSERT_TRUE(Call.Parms().Set("A", 2) && Call.Parms().Set("B", int64_t(40)));
        ASSERT_TRUE(Call.Invoke());
        EXPECT_EQ(Call.Parms().GetReturn<int32_t>(), 42);
    }
    {
        FFunctionCall Call(Thing, "Split");
        const std::vector<FProperty*> Params = Call.Parms().GetParameters();
        ASSERT_EQ(Params.size(), 4u);
        // Reference parameters are told apart by flags: a const reference is an input, out alone
        // is a pure output, and out with reference goes both ways. The return value comes last, as
        // a parameter of its own.
        EXPECT_TRUE(Params[0]->HasAllPropertyFlags(CPF_Parm | CPF_ConstParm | CPF_ReferenceParm));
        EXPECT_TRUE(Params[1]->HasAllPropertyFlags(CPF_OutParm));
        EXPECT_FALSE(Params[1]->HasAnyPropertyFlags(CPF_ReferenceParm));
        EXPECT_TRUE(Params[2]->HasAllPropertyFlags(CPF_OutParm | CPF_ReferenceParm));
        EXPECT_EQ(Params[3]->GetName(), "ReturnValue");
        EXPECT_TRUE(Call.GetFunction()->HasAllFunctionFlags(FUNC_Static | FUNC_HasOutParms));
        Call.Parms().Set("Text", std::string("left|right"));
        Call.Parms().Set("Counter", 5);
        ASSERT_TRUE(Call.Invoke());
        EXPECT_EQ(Call.Parms().Get<std::string>("Left"), "left");
        // Counter went in as 5 and came back as 15, so the function saw the input and its change
        // was handed back.
        EXPECT_EQ(Call.Parms().Get<int32_t>("Counter"), 15);
        EXPECT_EQ(Call.Parms().GetReturn<bool>(), true);
    }
    {
        // Static functions run without an object.
        FFunctionCall Call(nullptr, UTestThing::StaticClass()->FindFunctionByName("Split"));
        // The text has no bar to split at, so the function returns false, although the call itself
        // succeeds.
        Call.Parms().Set("Text", std::string("none"));
        EXPECT_TRUE(Call.Invoke());
        EXPECT_EQ(Call.Parms().GetReturn<bool>(), false);
    }
}

TEST(Reflection, CallsOnDeadOrWrongObjectsDoNotRun)
{
    UTestThing* Thing = NewObject<UTestThing>();
    FFunctionCall Call(Thing, "Hear");
    ASSERT_TRUE(Call.IsValid());
    Thing->MarkAsGarbage();
    // The object was valid when the call was set up, so Invoke has to check again at the time of
    // the call.
    EXPECT_FALSE(Call.Invoke());
    // Thing can still be read because it is marked but not yet collected.
    EXPECT_TRUE(Thing->Heard.empty());

    UTestBase* Base = NewObject<UTestBase>();
    // Hear belongs to the derived class, and running it on a plain UTestBase would reach for
    // members the object does not have. Passing the function directly skips the lookup by name, so
    // Invoke must catch the mismatch.
    FFunctionCall Wrong(Base, UTestThing::StaticClass()->FindFunctionByName("Hear"));
    EXPECT_FALSE(Wrong.Invoke());
    // Here the lookup by name already fails, so the call is never valid.
    EXPECT_FALSE(FFunctionCall(Base, "Hear").IsValid());
}

TEST(Reflection, DynamicDelegatesBindByNameOnceAndSkipDeadObjects)
{
    UTestThing* Source = NewObject<UTestThing>();
    UTestThing* Listener = NewObject<UTestThing>();
    UTestThing* Gone = NewObject<UTestThing>();
    Source->OnEvent.AddUniqueDynamic(Listener, "Hear");
    // The same binding as the one before, since names ignore case, so it is not added twice.
    Source->OnEvent.AddUniqueDynamic(Listener, "hear");
    Source->OnEvent.AddUniqueDynamic(Gone, "Hear");
    Source->OnEvent.AddUniqueDynamic(Listener, "NoSuchFunction");
    Gone->MarkAsGarbage();
    EXPECT_TRUE(Source->OnEvent.IsBound());
    Source->OnEvent.Broadcast("click", 2);
    // Comparing the whole list shows that Listener was called exactly once.
    EXPECT_EQ(Listener->Heard, std::vector<std::string>{"clickx2"});
    EXPECT_TRUE(Gone->Heard.empty());

    // Reached by reflection, the property is the same delegate.
    const auto* Property = CastField<FMulticastDelegateProperty>(UTestThing::StaticClass()->FindPropertyByName("OnEvent"));
    ASSERT_NE(Property, nullptr);
    // The property knows where its member lies in the object; the pointer to Source is turned into
    // a pointer to the delegate itself.
    const FMulticastScriptDelegate& Reflected = Property->GetPropertyValue(Property->ContainerPtrToValuePtr<void>(Source));
    // Listener with Hear, Gone with Hear, and Listener with the unknown function. Broadcast skips
    // bindings it cannot run but does not remove them.
    EXPECT_EQ(Reflected.GetAllBindings().size(), 3u);
}

TEST(Reflection, EnumerationsByNameAndValue)
{
    UEnum* Enum = StaticEnum<ETestMode>();
    EXPECT_EQ(Enum->GetName(), "ETestMode");
    // Lookup accepts the short name, as here, or the name qualified with the enumeration, as
    // below.
    EXPECT_EQ(Enum->GetValueByName("c"), 2);
    EXPECT_EQ(Enum->GetValueByName("ETestMode::B"), 1);
    // An unknown name gives -1, so -1 cannot be told from a real enumerator of that value.
    EXPECT_EQ(Enum->GetValueByName("Z"), -1);
    // GetNameByValue gives the qualified name, while GetNameStringByValue gives the short one.
    EXPECT_EQ(Enum->GetNameByValue(0).ToString(), "ETestMode::A");
    EXPECT_EQ(Enum->GetNameStringByValue(2), "C");
    EXPECT_FALSE(Enum->IsValidEnumValue(3));
}
