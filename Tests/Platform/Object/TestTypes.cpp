/*
 * Registers the shared test types under "/Script/Tests" and binds their members and functions to
 * the names that lookups use. Reflection learns of members through the BindMembers functions, so a
 * new C++ member needs a line there too.
 */
#include "TestTypes.h"

IMPLEMENT_ENUM(ETestMode, "/Script/Tests", {{"A", 0}, {"B", 1}, {"C", 2}})
IMPLEMENT_STRUCT(FTestPoint, "/Script/Tests")
IMPLEMENT_CLASS(UTestBase, "/Script/Tests", CLASS_None)
IMPLEMENT_CLASS(UTestThing, "/Script/Tests", CLASS_None)
IMPLEMENT_CLASS(UTestAbstract, "/Script/Tests", CLASS_Abstract | CLASS_NotPlaceable)
IMPLEMENT_CLASS(UTestLazy, "/Script/Tests", CLASS_None)

void FTestPoint::BindMembers(TStructBuilder<FTestPoint>& B)
{
    B.Property<&FTestPoint::X>("X");
    B.Property<&FTestPoint::Y>("Y");
    B.Property<&FTestPoint::Owner>("Owner");
}

void UTestBase::BindMembers(TClassBuilder<UTestBase>& B)
{
    B.Property<&UTestBase::BaseValue>("BaseValue");
}

// Cuts at the first bar: "a|b" gives Left "a" and true. Without a bar, find returns npos, so
// substr copies the whole text and the result is false. Counter goes up by 10 either way.
bool UTestThing::Split(const std::string& Text, std::string& Left, int32_t& Counter)
{
    const size_t At = Text.find('|');
    Left = Text.substr(0, At);
    Counter += 10;
    return At != std::string::npos;
}

void UTestThing::BindMembers(TClassBuilder<UTestThing>& B)
{
    B.Property<&UTestThing::Count>("Count", CPF_Edit);
    B.Property<&UTestThing::Ratio>("Ratio");
    B.Property<&UTestThing::Label>("Label");
    B.Property<&UTestThing::Tag>("Tag");
    B.Property<&UTestThing::Mode>("Mode");
    B.Property<&UTestThing::Other>("Other");
    B.Property<&UTestThing::Weak>("Weak");
    B.Property<&UTestThing::Friends>("Friends");
    B.Property<&UTestThing::ByName>("ByName");
    B.Property<&UTestThing::Point>("Point");
    B.Property<&UTestThing::Points>("Points");
    B.Property<&UTestThing::OnEvent>("OnEvent", CPF_BlueprintAssignable);
    B.Function("Add", &UTestThing::Add, {"A", "B"}, FUNC_BlueprintPure);
    B.Function("Hear", &UTestThing::Hear, {"What", "Times"}, FUNC_Protected);
    // Counter is marked InOut because Split adds to the value passed in, while Left is simply
    // overwritten.
    B.Function("Split", &UTestThing::Split, {"Text", "Left", InOut("Counter")});
}
