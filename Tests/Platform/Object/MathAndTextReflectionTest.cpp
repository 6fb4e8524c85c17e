/*
 * Checks that math types and FText work through the reflection system as they do in plain C++.
 * UPlacedThing supplies properties and a function that use these types. The tests look up the
 * structures by path, read and write the object's members by name, and call its function with math
 * values as input, output and return value.
 */
#include "Object/FunctionCall.h"
#include "Object/MathStructs.h"
#include "Object/ObjectGlobals.h"
#include "Object/TextProperty.h"

#include <gtest/gtest.h>

namespace
{
    // A small reflected class whose initial values the tests rely on, above all Where = (1, 2, 3).
    class UPlacedThing : public UObject
    {
        DECLARE_CLASS(UPlacedThing, UObject)
    public:
        FText Label = FText::FromString("Pantalla");
        FVector Where{1.0, 2.0, 3.0};
        FColor Tint = FColor::Red;
        std::vector<FTransform> Poses;

        // The const reference is an input, while the plain reference Facing is an output that the
        // caller reads back after the call.
        FVector Offset(const FVector& By, FRotator& Facing) const
        {
            Facing = FRotator(0.0, 90.0, 0.0);
            return Where + By;
        }

        static void BindMembers(TClassBuilder<UPlacedThing>& B)
        {
            B.Property<&UPlacedThing::Label>("Label");
            B.Property<&UPlacedThing::Where>("Where");
            B.Property<&UPlacedThing::Tint>("Tint");
            B.Property<&UPlacedThing::Poses>("Poses");
            // A C++ signature carries no parameter names, so they are listed here, in the order of
            // the parameters. Callers find the arguments by these names.
            B.Function("Offset", &UPlacedThing::Offset, {"By", "Facing"});
        }
    };
    IMPLEMENT_CLASS(UPlacedThing, "/Script/ObjectTests", CLASS_None)
}

TEST(MathAndTextReflection, MathTypesAreStructuresUnderTheEngineNames)
{
    struct FCase
    {
        UScriptStruct* Struct;
        const char* Path;
        std::vector<const char*> Members;
    };
    // Members stand in the order in which reflection must list them. FColor runs B, G, R, A while
    // FLinearColor runs R, G, B, A, and FMargin sits in another package than the rest.
    const FCase Cases[] = {
        {StaticStructOf<FVector>(), "/Script/CoreUObject.Vector", {"X", "Y", "Z"}},
        {StaticStructOf<FRotator>(), "/Script/CoreUObject.Rotator", {"Pitch", "Yaw", "Roll"}},
        {StaticStructOf<FTransform>(), "/Script/CoreUObject.Transform", {"Rotation", "Translation", "Scale3D"}},
        {StaticStructOf<FColor>(), "/Script/CoreUObject.Color", {"B", "G", "R", "A"}},
        {StaticStructOf<FLinearColor>(), "/Script/CoreUObject.LinearColor", {"R", "G", "B", "A"}},
        {StaticStructOf<FBox>(), "/Script/CoreUObject.Box", {"Min", "Max", "IsValid"}},
        {StaticStructOf<FIntPoint>(), "/Script/CoreUObject.IntPoint", {"X", "Y"}},
        {StaticStructOf<FMargin>(), "/Script/SlateCore.Margin", {"Left", "Top", "Right", "Bottom"}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Path);
        EXPECT_EQ(FindObject<UScriptStruct>(nullptr, Case.Path), Case.Struct);
        const std::vector<FProperty*> Properties = Case.Struct->GetProperties();
        // An assertion that ends the test, because the loop below indexes Members by the property
        // count.
        ASSERT_EQ(Properties.size(), Case.Members.size());
        for (size_t Index = 0; Index < Properties.size(); ++Index) EXPECT_EQ(Properties[Index]->GetName(), Case.Members[Index]);
    }
}

TEST(MathAndTextReflection, MembersOfMathTypesAndTextsReadAndWriteByName)
{
    UPlacedThing* Thing = NewObject<UPlacedThing>();
    const FPropertyValue Where = GetPropertyValueByName(Thing, "Where");
    // Members are read one level down from the structure's value, without the caller naming
    // FVector.
    EXPECT_EQ(Where.GetMember("Y").TryGet<double>(), 2.0);
    EXPECT_EQ(GetPropertyValueByName(Thing, "Tint").GetMember("R").TryGet<int32_t>(), 255);

    ASSERT_TRUE(SetPropertyByName(Thing, "Where", FVector(4.0, 5.0, 6.0)));
    EXPECT_EQ(Thing->Where, FVector(4.0, 5.0, 6.0));

    // Texts take strings and give their display string.
    ASSERT_TRUE(SetPropertyByName(Thing, "Label", std::string("Escenario")));
    EXPECT_EQ(Thing->Label.ToString(), "Escenario");
    // Property names ignore case, so "label" finds Label.
    EXPECT_EQ(GetPropertyByName<std::string>(Thing, "label"), "Escenario");

    Thing->Poses = {FTransform(FVector(1.0, 0.0, 0.0)), FTransform(FRotator(0.0, 45.0, 0.0))};
    const FPropertyValue Poses = GetPropertyValueByName(Thing, "Poses");
    // Must hold before GetElement(0) below is meaningful.
    ASSERT_EQ(Poses.Num(), 2);
    EXPECT_EQ(Poses.GetElement(0).GetMember("Translation").GetMember("X").TryGet<double>(), 1.0);
    // Nothing deletes the object by itself; it is marked and collected here so that it does not
    // linger into later tests.
    Thing->MarkAsGarbage();
    CollectGarbage();
}

TEST(MathAndTextReflection, FunctionsTakeAndGiveMathValues)
{
    UPlacedThing* Thing = NewObject<UPlacedThing>();
    // The call goes in steps: find the function by name, set the inputs, invoke, then read the
    // outputs from the same parameter block.
    FFunctionCall Call(Thing, "Offset");
    ASSERT_TRUE(Call.IsValid());
    ASSERT_TRUE(Call.Parms().Set("By", FVector(10.0, 0.0, 0.0)));
    ASSERT_TRUE(Call.Invoke());
    // Where is (1, 2, 3), so adding 10 along X gives (11, 2, 3).
    EXPECT_EQ(Call.Parms().GetReturn<FVector>(), FVector(11.0, 2.0, 3.0));
    EXPECT_EQ(Call.Parms().Get<FRotator>("Facing"), FRotator(0.0, 90.0, 0.0));
    Thing->MarkAsGarbage();
    CollectGarbage();
}
