/*
 * Tests the console registry: variables with typed values and set-by priorities, commands with
 * different parameter lists, and the input line that drives both. The registry is one shared
 * object, so tests use names under "test." and tie each registration to a scope that removes it.
 * Input is split into words, the first word picks the object, and the rest becomes a variable's
 * new value or a command's arguments. Replies go to the output device the caller passes in.
 */
#include "Core/ConsoleManager.h"
#include "Core/OutputDevice.h"
#include "Core/StringUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
    IConsoleManager& Console() { return IConsoleManager::Get(); }

    // Unregisters what a test registered, also when it fails half-way.
    struct FScopedConsoleObject
    {
        IConsoleObject* Object;
        // A copy would run the unregistration twice, so these are built in place from braces.
        ~FScopedConsoleObject() { Console().UnregisterConsoleObject(Object); }
    };

    // Stands in for the engine's world type, which only travels as a pointer here.
    UWorld* FakeWorld() { return reinterpret_cast<UWorld*>(0x1000); }
}

TEST(ConsoleVariable, LowerPrioritySetsAreIgnored)
{
    IConsoleVariable* Variable = Console().RegisterConsoleVariable("test.Priority", 0, "help");
    ASSERT_NE(Variable, nullptr);
    FScopedConsoleObject Scope{Variable};
    EXPECT_EQ(Variable->GetSetBy(), ECVF_SetByConstructor);

    // The steps build on one another: Expected is the value after this step, whether or not it was
    // taken. The ini step, for instance, comes after the command line set 2, so its 3 is dropped
    // and 2 stays.
    struct Step { EConsoleVariableFlags SetBy; int Value; bool bTaken; int Expected; };
    const Step Steps[] = {
        {ECVF_SetByConstructor, 1, true, 1},
        {ECVF_SetByCommandline, 2, true, 2},
        {ECVF_SetBySystemSettingsIni, 3, false, 2},
        {ECVF_SetByCommandline, 4, true, 4},   // equal priority is taken
        {ECVF_SetByConsole, 5, true, 5},
        {ECVF_SetByCode, 6, false, 5},
        {ECVF_SetByConsole, 7, true, 7},
    };
    for (const Step& S : Steps)
    {
        EXPECT_EQ(Variable->Set(S.Value, S.SetBy), S.bTaken) << GetConsoleVariableSetByName(S.SetBy);
        EXPECT_EQ(Variable->GetInt(), S.Expected) << GetConsoleVariableSetByName(S.SetBy);
    }
    EXPECT_EQ(Variable->GetSetBy(), ECVF_SetByConsole);
    // Takes the variable's whole flags as well as a bare set-by value.
    EXPECT_STREQ(GetConsoleVariableSetByName(Variable->GetFlags()), "Console");
}

TEST(ConsoleVariable, TextIsParsedStrictlyForEachType)
{
    IConsoleVariable* Int = Console().RegisterConsoleVariable("test.ParseInt", 5, "");
    IConsoleVariable* Float = Console().RegisterConsoleVariable("test.ParseFloat", 0.5f, "");
    IConsoleVariable* Bool = Console().RegisterConsoleVariable("test.ParseBool", false, "");
    IConsoleVariable* Text = Console().RegisterConsoleVariable("test.ParseText", "start", "");
    FScopedConsoleObject Scopes[] = {{Int}, {Float}, {Bool}, {Text}};

    struct Case { IConsoleVariable* Variable; const char* Input; bool bTaken; const char* Shown; };
    // The order matters, because a refused input leaves the value of the case before it: "12abc"
    // still shows the 2147483647 that "1e12" was clamped to. Integers cut the fraction towards
    // zero (-2.9 gives -2). For floats, 1e39 still fits a double and is clamped to the largest
    // float, while 1e999 does not and is refused like "nan" and "inf".
    const Case Cases[] = {
        {Int, "42", true, "42"},
        {Int, " -7 ", true, "-7"},
        {Int, "+3", true, "3"},
        {Int, "2.9", true, "2"},
        {Int, "-2.9", true, "-2"},
        {Int, "99999999999", true, "2147483647"},
        {Int, "-99999999999", true, "-2147483648"},
        {Int, "1e12", true, "2147483647"},
        {Int, "12abc", false, "2147483647"},
        {Int, "", false, "2147483647"},
        {Int, "+-1", false, "2147483647"},
        {Float, "0.25", true, "0.25"},
        {Float, "1e39", true, "3.4028235e+38"},
        {Float, "nan", false, "3.4028235e+38"},
        {Float, "inf", false, "3.4028235e+38"},
        {Float, "1e999", false, "3.4028235e+38"},
        {Float, "-2", true, "-2"},
        {Bool, "TRUE", true, "true"},
        {Bool, "off", true, "false"},
        {Bool, "yes", true, "true"},
        {Bool, "0", true, "false"},
        {Bool, "maybe", false, "false"},
        {Text, "any text at all", true, "any text at all"},
        {Text, "", true, ""},
    };
    for (const Case& C : Cases)
    {
        EXPECT_EQ(C.Variable->Set(C.Input), C.bTaken) << C.Variable->GetName() << " <- '" << C.Input << "'";
        EXPECT_EQ(C.Variable->GetString(), C.Shown) << C.Variable->GetName() << " <- '" << C.Input << "'";
    }

    // Reading across types.
    ASSERT_TRUE(Float->Set(-3.75f));
    // Cut towards zero, not rounded: -3.75 gives -3.
    EXPECT_EQ(Float->GetInt(), -3);
    EXPECT_TRUE(Float->GetBool());
    ASSERT_TRUE(Text->Set("12"));
    EXPECT_EQ(Text->GetInt(), 12);
    EXPECT_EQ(Text->GetFloat(), 12.0f);
    ASSERT_TRUE(Int->Set(true));
    EXPECT_EQ(Int->GetInt(), 1);
    EXPECT_EQ(Bool->GetFloat(), 0.0f);
}

TEST(ConsoleVariable, ReferenceVariablesUseTheCallersStorageAndReportChanges)
{
    int32_t Storage = 3;
    std::vector<std::string> Changes;
    {
        // The variable works on Storage directly, so Storage has to outlive it. The inner block
        // ends the registration first, which the lookup after it confirms.
        FAutoConsoleVariableRef Ref("test.Ref", Storage, "help");
        ASSERT_NE(Ref.AsVariable(), nullptr);
        EXPECT_EQ(Ref->GetInt(), 3);
        // Changed without going through the variable; the next read sees it because no copy is
        // kept.
        Storage = 4;
        EXPECT_EQ(Ref->GetInt(), 4);
        Ref->OnChangedDelegate().AddLambda([&](IConsoleVariable* Changed) { Changes.push_back(Changed->GetString()); });
        EXPECT_TRUE(Ref->Set("9"));
        EXPECT_FALSE(Ref->Set("nine"));
        EXPECT_EQ(Storage, 9);
        EXPECT_NE(Console().FindConsoleVariable("test.Ref"), nullptr);
    }
    EXPECT_EQ(Console().FindConsoleVariable("test.Ref"), nullptr);
    // One entry for two calls: the refused "nine" must not report a change.
    EXPECT_EQ(Changes, (std::vector<std::string>{"9"}));
}

TEST(ConsoleVariable, FoundIgnoringCaseAndRegisteredOnce)
{
    TAutoConsoleVariable<float> Light("test.Escena.Luz", 0.03f, "Ambient light.");
    EXPECT_EQ(Light.GetValueOnGameThread(), 0.03f);
    EXPECT_EQ(Console().FindConsoleVariable("TEST.escena.LUZ"), Light.AsVariable());
    // A dotted name is one flat key, so its leading part is not an object of its own.
    EXPECT_EQ(Console().FindConsoleObject("test.Escena"), nullptr);

    // Differs only in case, so the registration is refused and there is no variable behind it. The
    // getter still returns the default 7, so code that reads it needs no null check.
    TAutoConsoleVariable<int32_t> Duplicate("Test.Escena.Luz", 7, "");
    EXPECT_EQ(Duplicate.AsVariable(), nullptr);
    EXPECT_EQ(Duplicate.GetValueOnGameThread(), 7);
    // A name with a space could not be typed, since the input line is split at spaces.
    EXPECT_EQ(Console().RegisterConsoleVariable("has space", 1, ""), nullptr);
    EXPECT_EQ(Console().RegisterConsoleVariable("", 1, ""), nullptr);
}

TEST(ConsoleInput, SplitsWordsAndKeepsQuotedTextTogether)
{
    struct Case { const char* Line; std::vector<std::string> Words; };
    // Quotes group text and are dropped, also in the middle of a word: key="a b"c becomes "key=a
    // bc". An empty pair gives an empty word, and an unclosed quote runs to the end of the line.
    const Case Cases[] = {
        {"strv.Mover3D 1 -2", {"strv.Mover3D", "1", "-2"}},
        {"  a \t b  ", {"a", "b"}},
        {"cmd \"C:/My Models/x.glb\" next", {"cmd", "C:/My Models/x.glb", "next"}},
        {"cmd \"\"", {"cmd", ""}},
        {"cmd key=\"a b\"c", {"cmd", "key=a bc"}},
        {"cmd \"unterminated quote", {"cmd", "unterminated quote"}},
        {"", {}},
    };
    for (const Case& C : Cases)
    {
        EXPECT_EQ(IConsoleManager::SplitConsoleLine(C.Line), C.Words) << C.Line;
    }
}

TEST(ConsoleInput, SetsPrintsAndExplainsVariables)
{
    TAutoConsoleVariable<int32_t> Intro("test.Intro", 0, "1 = show the intro.");
    FAutoConsoleVariable Title("test.Title", "none", "");
    TAutoConsoleVariable<int32_t> Fixed("test.Fixed", 1, "", ECVF_ReadOnly);

    struct Case { const char* Line; const char* Output; };
    // The lines run in order on the same variables: "test.Intro" first reports Constructor and,
    // after "test.Intro 1", Console. One quoted argument keeps its two spaces, while several words
    // are joined with one space each.
    const Case Cases[] = {
        {"test.intro", "test.Intro = \"0\"  LastSetBy: Constructor"},
        {"test.Intro 1", "test.Intro = \"1\""},
        {"test.Intro", "test.Intro = \"1\"  LastSetBy: Console"},
        {"test.Intro ?", "Help for 'test.Intro': 1 = show the intro."},
        {"test.Intro abc", "'abc' is not a valid int value for test.Intro"},
        {"test.Title \"two  spaces\"", "test.Title = \"two  spaces\""},
        {"test.Title joined by one space", "test.Title = \"joined by one space\""},
        {"test.Fixed 5", "'test.Fixed' is read only"},
    };
    for (const Case& C : Cases)
    {
        // A new device for each line, so the text compared is that line's output alone.
        FStringOutputDevice Ar;
        // True means that the name was known, not that the value was taken: "abc" and the
        // read-only variable return true as well.
        EXPECT_TRUE(Console().ProcessUserConsoleInput(C.Line, Ar, nullptr)) << C.Line;
        EXPECT_EQ(Ar.GetText(), C.Output) << C.Line;
    }
    EXPECT_EQ(Intro.GetValueOnGameThread(), 1);
    EXPECT_EQ(Title->GetString(), "joined by one space");
    EXPECT_EQ(Fixed.GetValueOnGameThread(), 1);
    EXPECT_TRUE(Fixed->Set(3, ECVF_SetByCode)); // read-only keeps out the console, not code

    FStringOutputDevice Ar;
    // An unknown name or a blank line returns false and prints nothing, which leaves the reply to
    // the caller.
    EXPECT_FALSE(Console().ProcessUserConsoleInput("test.NoSuchThing 1", Ar, nullptr));
    EXPECT_FALSE(Console().ProcessUserConsoleInput("   ", Ar, nullptr));
    EXPECT_TRUE(Ar.GetLines().empty());
}

TEST(ConsoleInput, RunsEveryCommandKindWithWhatItAsksFor)
{
    // The lambdas below hold a reference to this, so it is declared before the commands and
    // destroyed after them.
    std::vector<std::string> Calls;
    auto Join = [](const std::vector<std::string>& Args) { return StringUtil::Join(Args, ","); };
    FAutoConsoleCommand NoArgs("test.NoArgs", "", FConsoleCommandDelegate::CreateLambda([&] { Calls.push_back("no args"); }));
    FAutoConsoleCommand Args("test.Args", "", FConsoleCommandWithArgsDelegate::CreateLambda([&](const std::vector<std::string>& A) {
        Calls.push_back("args " + Join(A));
    }));
    FAutoConsoleCommandWithWorld World("test.World", "", FConsoleCommandWithWorldDelegate::CreateLambda([&](UWorld* W) {
        Calls.push_back(W == FakeWorld() ? "world" : "wrong world");
    }));
    FAutoConsoleCommandWithWorldAndArgs WorldArgs("test.WorldArgs", "", FConsoleCommandWithWorldAndArgsDelegate::CreateLambda(
        [&](const std::vector<std::string>& A, UWorld* W) { Calls.push_back("world args " + Join(A) + (W ? "" : " no world")); }));
    FAutoConsoleCommandWithWorldArgsAndOutputDevice Full("test.Full", "", FConsoleCommandWithWorldArgsAndOutputDeviceDelegate::CreateLambda(
        [&](const std::vector<std::string>& A, UWorld*, FOutputDevice& Out) { Out.Log("[3D] " + Join(A)); }));
    FAutoConsoleCommandWithOutputDevice Output("test.Output", "", FConsoleCommandWithOutputDeviceDelegate::CreateLambda(
        [](FOutputDevice& Out) { Out.Log("printed"); }));

    FStringOutputDevice Ar;
    // A command without parameters still runs when words follow its name; they are dropped.
    for (const char* Line : {"test.noargs ignored", "test.Args a \"b c\"", "test.World", "test.WorldArgs 0.5"})
    {
        EXPECT_TRUE(Console().ProcessUserConsoleInput(Line, Ar, FakeWorld())) << Line;
    }
    // With no world given the command runs all the same and gets null, so it has to check. The two
    // spaces in "world args  no world" come from the empty argument list between them.
    EXPECT_TRUE(Console().ProcessUserConsoleInput("test.WorldArgs", Ar, nullptr));
    EXPECT_TRUE(Console().ProcessUserConsoleInput("test.Full x y", Ar, nullptr));
    EXPECT_TRUE(Console().ProcessUserConsoleInput("test.Output", Ar, nullptr));
    EXPECT_EQ(Calls, (std::vector<std::string>{"no args", "args a,b c", "world", "world args 0.5", "world args  no world"}));
    EXPECT_EQ(Ar.GetLines(), (std::vector<std::string>{"[3D] x,y", "printed"}));
}

TEST(ConsoleInput, CommandMayUnregisterItselfAndDiesWithItsOwner)
{
    IConsoleCommand* Once = nullptr;
    int Runs = 0;
    // Once is captured by reference, because it gets its value only when the registration returns.
    // The lambda goes on to use its captures after unregistering itself, so the callable has to
    // stay alive until the call ends.
    Once = Console().RegisterConsoleCommand("test.Once", "", FConsoleCommandDelegate::CreateLambda([&] {
        Console().UnregisterConsoleObject(Once);
        ++Runs;
    }));
    ASSERT_NE(Once, nullptr);
    FStringOutputDevice Ar;
    EXPECT_TRUE(Console().ProcessUserConsoleInput("test.Once", Ar, nullptr));
    EXPECT_FALSE(Console().ProcessUserConsoleInput("test.Once", Ar, nullptr));
    EXPECT_EQ(Runs, 1);

    auto Owner = std::make_shared<int>(0);
    // The delegate is tied to Owner without keeping it alive. After the reset the command is still
    // registered, so its name is found and the call returns true, but a message is printed instead
    // of running the lambda.
    FAutoConsoleCommand Owned("test.Owned", "", FConsoleCommandDelegate::CreateSPLambda(Owner, [] {}));
    Owner.reset();
    EXPECT_TRUE(Console().ProcessUserConsoleInput("test.Owned", Ar, nullptr));
    EXPECT_EQ(Ar.GetText(), "test.Owned: the command is no longer available");
    // A command with nothing bound is refused at registration, not when it is run.
    EXPECT_EQ(Console().RegisterConsoleCommand("test.Unbound", "", FConsoleCommandDelegate()), nullptr);
}
