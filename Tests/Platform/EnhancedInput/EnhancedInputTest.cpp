// Input actions by asset path: injected values and mapped keys run the bindings.

#include "EnhancedInput/EnhancedInputSubsystem.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Harness/EngineTest.h"
#include "Object/ObjectGlobals.h"
#include "Object/Package.h"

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

    class FEnhancedInputTest : public FEngineTest
    {
    protected:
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
    UInputAction* Camera1 = MakeAction("IA_Camara1");
    UInputAction* Camera2 = MakeAction("IA_Camara2");
    ASSERT_EQ(LoadObject<UInputAction>(nullptr, "/Game/Global_Assets/Character/IA_Camara1.IA_Camara1"), Camera1);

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

    EXPECT_TRUE(Input()->InputKey(EKeys::L, true));
    EXPECT_TRUE(Input()->InputKey(EKeys::L, true, true));
    EXPECT_TRUE(Input()->InputKey(EKeys::L, false));
    EXPECT_EQ(Log, (std::vector<std::string>{"light started+", "light+", "light+", "light done-"}));
    EXPECT_FALSE(Input()->InputKey(EKeys::K, true));

    // Without consuming, the lower context hears the key too.
    Light->bConsumeInput = false;
    Log.clear();
    Input()->InputKey(EKeys::L, true);
    EXPECT_EQ(Log, (std::vector<std::string>{"light started+", "light+", "jump+"}));
    Input()->RemoveMappingContext(Editor);
    EXPECT_FALSE(Input()->HasMappingContext(Editor));
}
