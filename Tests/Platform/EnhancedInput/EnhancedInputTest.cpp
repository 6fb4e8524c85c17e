// Input actions by asset path: injected values and mapped keys run the
// bindings; keys reach them from the application through the game viewport.

#include "EnhancedInput/EnhancedInputSubsystem.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/PlayerController.h"
#include "Object/ObjectGlobals.h"
#include "Object/Package.h"
#include "UITesting/UITest.h"

#include <gtest/gtest.h>

namespace
{
    class UCameraListener : public UObject
    {
        DECLARE_CLASS(UCameraListener, UObject)
    public:
        static void BindMembers(TClassBuilder<UCameraListener>& B)
        {
            B.Function("IrACamara", &UCameraListener::IrACamara, {"Valor"});
            B.Function("Contar", &UCameraListener::Contar);
        }
        void IrACamara(FInputActionValue Valor) { Values.push_back(Valor); }
        void Contar() { ++Count; }
        std::vector<FInputActionValue> Values;
        int Count = 0;
    };
    IMPLEMENT_CLASS(UCameraListener, "/Script/Tests", CLASS_None)

    // The actions are the tests' own, beside the technician's (whose mapping
    // context is taken off, so that only the tests' contexts hear keys).
    class FEnhancedInputTest : public FUITest
    {
    protected:
        void SetUp() override
        {
            FUITest::SetUp();
            if (Input()) Input()->ClearAllMappings();
        }
        UEnhancedInputLocalPlayerSubsystem* Input() const
        {
            return GetGameInstance()->GetFirstGamePlayer()->GetSubsystem<UEnhancedInputLocalPlayerSubsystem>();
        }
        static UInputAction* MakeAction(const std::string& Name)
        {
            UPackage* Package = CreatePackage("/Game/Global_Assets/Character/" + Name);
            return NewObject<UInputAction>(Package, nullptr, FName(Name));
        }
    };
}

TEST_F(FEnhancedInputTest, InjectedValuesRunTheBindingsOfThatActionFoundByPath)
{
    ASSERT_NE(Input(), nullptr);
    UInputAction* Camera1 = MakeAction("IA_Prueba1");
    UInputAction* Camera2 = MakeAction("IA_Prueba2");
    ASSERT_EQ(LoadObject<UInputAction>(nullptr, "/Game/Global_Assets/Character/IA_Prueba1.IA_Prueba1"), Camera1);

    auto* Listener = NewObject<UCameraListener>(GetTransientPackage());
    int Native = 0;
    Input()->BindAction(Camera1, ETriggerEvent::Triggered, Listener, "IrACamara");
    Input()->BindAction(Camera1, ETriggerEvent::Started, Listener, "Contar");
    Input()->BindAction(Camera2, ETriggerEvent::Triggered, [&Native](const FInputActionValue& V) { Native += V.GetBool() ? 1 : 0; });
    EXPECT_EQ(Input()->BindAction(Camera1, ETriggerEvent::Triggered, Listener, FName()), 0u);

    Input()->InjectInputForAction(Camera1, FInputActionValue(true));
    ASSERT_EQ(Listener->Values.size(), 1u);
    EXPECT_TRUE(Listener->Values[0].GetBool());
    EXPECT_EQ(Listener->Count, 1);
    EXPECT_EQ(Native, 0);
    Input()->InjectInputForAction(Camera2, FInputActionValue(true));
    EXPECT_EQ(Native, 1);
    // A listener that is gone is skipped.
    Listener->MarkAsGarbage();
    Input()->InjectInputForAction(Camera1, FInputActionValue(true));
    Input()->InjectInputForAction(nullptr, FInputActionValue(true));
}

TEST_F(FEnhancedInputTest, MappedKeysFireTheirActionsByContextPriority)
{
    UInputAction* Light = MakeAction("IA_Luz");
    UInputAction* Jump = MakeAction("IA_Saltar");
    auto* Game = NewObject<UInputMappingContext>(GetTransientPackage());
    auto* Editor = NewObject<UInputMappingContext>(GetTransientPackage());
    Game->MapKey(Jump, EKeys::L);
    Editor->MapKey(Light, EKeys::L);
    std::vector<std::string> Log;
    auto Record = [&Log](const char* What) { return [&Log, What](const FInputActionValue& V) { Log.push_back(std::string(What) + (V.GetBool() ? "+" : "-")); }; };
    Input()->BindAction(Light, ETriggerEvent::Started, Record("light started"));
    Input()->BindAction(Light, ETriggerEvent::Triggered, Record("light"));
    Input()->BindAction(Light, ETriggerEvent::Completed, Record("light done"));
    Input()->BindAction(Jump, ETriggerEvent::Triggered, Record("jump"));
    Input()->AddMappingContext(Game, 0);
    Input()->AddMappingContext(Editor, 1);

    EXPECT_TRUE(Input()->InputKey(EKeys::L, EInputEvent::Pressed));
    EXPECT_TRUE(Input()->InputKey(EKeys::L, EInputEvent::Repeat));
    EXPECT_TRUE(Input()->InputKey(EKeys::L, EInputEvent::Released));
    EXPECT_EQ(Log, (std::vector<std::string>{"light started+", "light+", "light+", "light done-"}));
    EXPECT_FALSE(Input()->InputKey(EKeys::K, EInputEvent::Pressed));

    // A held key counts for what a press of it reaches: not below a context that consumes it.
    Input()->InputKey(EKeys::L, EInputEvent::Pressed);
    EXPECT_TRUE(Input()->GetActionValue(Light).GetBool());
    EXPECT_FALSE(Input()->GetActionValue(Jump).GetBool()) << "the editor's mapping consumes L";
    Input()->InputKey(EKeys::L, EInputEvent::Released);

    // Without consuming, the lower context hears the key too.
    Light->bConsumeInput = false;
    Log.clear();
    Input()->InputKey(EKeys::L, EInputEvent::Pressed);
    EXPECT_EQ(Log, (std::vector<std::string>{"light started+", "light+", "jump+"}));
    EXPECT_TRUE(Input()->GetActionValue(Jump).GetBool());
    Input()->RemoveMappingContext(Editor);
    EXPECT_FALSE(Input()->HasMappingContext(Editor));
}

TEST_F(FEnhancedInputTest, KeysNoWidgetTakesFireTheirActionsOnceThroughTheViewport)
{
    UInputAction* Fly = MakeAction("IA_Planear");
    UInputAction* Confirm = MakeAction("IA_Confirmar");
    auto* Context = NewObject<UInputMappingContext>(GetTransientPackage());
    Context->MapKey(Fly, EKeys::F);
    Context->MapKey(Confirm, EKeys::Enter);
    Input()->AddMappingContext(Context);
    std::vector<std::string> Log;
    for (const auto& [Action, Name] : {std::pair<UInputAction*, std::string>{Fly, "fly"}, {Confirm, "confirm"}})
    {
        for (const auto& [Event, Suffix] : {std::pair<ETriggerEvent, std::string>{ETriggerEvent::Started, " started"},
                                            {ETriggerEvent::Triggered, ""}, {ETriggerEvent::Completed, " done"}})
        {
            Input()->BindAction(Action, Event, [&Log, Text = Name + Suffix](const FInputActionValue&) { Log.push_back(Text); });
        }
    }
    std::shared_ptr<SEditableTextBox> Box;
    GetViewport()->AddViewportWidgetContent(SNew(SBox).HAlign(HAlign_Left).VAlign(VAlign_Top)[SAssignNew(Box, SEditableTextBox).MinDesiredWidth(100)]);
    UI().Layout();
    FSlateApplication& App = UI().App();

    // Nothing has focus at first: a held key starts once, triggers with each repeat and completes on release.
    ASSERT_EQ(App.GetKeyboardFocusedWidget(), nullptr);
    App.OnKeyDown(EKeys::F, 0, false);
    App.OnKeyDown(EKeys::F, 0, true);
    App.OnKeyDown(EKeys::F, 0, true);
    App.OnKeyUp(EKeys::F, 0, false);
    EXPECT_EQ(Log, (std::vector<std::string>{"fly started", "fly", "fly", "fly", "fly done"}));

    // Typed into a focused text box, the letter stays there; Enter commits it
    // and gives the keys back, and its release is no action of the game's.
    Log.clear();
    UI().Click(Box);
    UI().TypeText("f");
    EXPECT_EQ(Box->GetText(), "f");
    UI().PressKey(EKeys::Enter);
    EXPECT_TRUE(Log.empty()) << Log.front();
    UI().PressKey(EKeys::F);
    EXPECT_EQ(Log, (std::vector<std::string>{"fly started", "fly", "fly done"}));

    // While the interface alone takes input, the game hears nothing.
    Log.clear();
    GetViewport()->SetInputMode(EInputMode::UIOnly);
    UI().PressKey(EKeys::F);
    EXPECT_TRUE(Log.empty());
}

TEST_F(FEnhancedInputTest, DraggingOverTheViewMovesTheMouseAxes)
{
    UInputAction* Look = MakeAction("IA_Ojear");
    Look->ValueType = EInputActionValueType::Axis2D;
    auto* Context = NewObject<UInputMappingContext>(GetTransientPackage());
    Context->MapKey(Look, EKeys::MouseX);
    Context->MapKey(Look, EKeys::MouseY).Scale = FVector(0.0, 1.0, 0.0);
    Input()->AddMappingContext(Context);
    FVector2D Moved = FVector2D::ZeroVector;
    int32_t Moves = 0;
    Input()->BindAction(Look, ETriggerEvent::Triggered, [&](const FInputActionValue& V) {
        Moved += V.GetVector2D();
        ++Moves;
    });
    UI().Layout();
    FSlateApplication& App = UI().App();

    // Moves alone are not the game's: only while a button holds the view.
    // They tell the player where the mouse is over the view all the same.
    APlayerController* Controller = GetGameInstance()->GetFirstGamePlayer()->PlayerController;
    ASSERT_NE(Controller, nullptr);
    float X = 0.0f, Y = 0.0f;
    EXPECT_FALSE(Controller->GetMousePosition(X, Y)) << "the mouse has not come over the view yet";
    App.OnMouseMove({600, 300});
    App.OnMouseMove({620, 300});
    EXPECT_EQ(Moves, 0);
    ASSERT_TRUE(Controller->GetMousePosition(X, Y));
    EXPECT_EQ(FVector2D(X, Y), FVector2D(620.0, 300.0));
    FVector Origin, Direction;
    ASSERT_TRUE(Controller->DeprojectMousePositionToWorld(Origin, Direction));
    FVector2D Back;
    ASSERT_TRUE(Controller->ProjectWorldLocationToScreen(Origin + Direction * 1000.0, Back));
    EXPECT_NEAR(Back.X, 620.0, 0.01) << "the ray runs under the mouse";
    EXPECT_NEAR(Back.Y, 300.0, 0.01);
    UI().MouseDown({620, 300}, EKeys::RightMouseButton);
    App.OnMouseMove({650, 290});
    App.OnMouseMove({640, 280});
    EXPECT_EQ(Moved, FVector2D(20.0, 20.0)) << "right and up are positive";
    EXPECT_EQ(Moves, 4);
    UI().MouseUp({640, 280}, EKeys::RightMouseButton);
    App.OnMouseMove({700, 200});
    EXPECT_EQ(Moves, 4);

    // The wheel over the view is an axis of its own, taken only when mapped.
    EXPECT_FALSE(UI().Wheel({700, 200}, 1.0f));
    UInputAction* Zoom = MakeAction("IA_Acercar");
    Zoom->ValueType = EInputActionValueType::Axis1D;
    Context->MapKey(Zoom, EKeys::MouseWheelAxis);
    float Notches = 0.0f;
    Input()->BindAction(Zoom, ETriggerEvent::Triggered, [&](const FInputActionValue& V) { Notches += V.GetFloat(); });
    EXPECT_TRUE(UI().Wheel({700, 200}, -2.0f));
    EXPECT_EQ(Notches, -2.0f);
}
