/*
 * Checks the content the application relies on: the data manager with its two venue arrays, and
 * the technician the player controls. The arrays run in parallel, so entry n of the slices
 * describes entry n of the screens. OpenVenue fills both through reflection, and the tests read
 * them back by name, as code without the content's types must do. The last two tests look at the
 * pawn, first as it stands at the start and then after it has settled on the floor.
 */
#include "Content/ContentNames.h"

#include "Core/CaseBlind.h"
#include "Engine/CameraComponent.h"
#include "Engine/Character.h"
#include "Engine/CharacterMovementComponent.h"
#include "Engine/GameModeBase.h"
#include "Engine/Pawn.h"
#include "Engine/PlayerController.h"
#include "Engine/World.h"
#include "Harness/EngineTest.h"
#include "Object/ObjectGlobals.h"
#include "Object/PropertyValue.h"

namespace
{
    // Adds nothing to the engine fixture; it gives these tests a suite name of their own.
    class FContentTest : public FEngineTest
    {
    };

    // The values of one slice record, matched to its members by prefix in OpenVenue.
    struct FSlice
    {
        std::string Name;
        int32_t Width;
        int32_t Height;
    };

    // Fills the data manager the way the content does when a venue opens.
    void OpenVenue(AActor* DataManager, const std::vector<std::pair<AActor*, FSlice>>& Screens)
    {
        auto* ScreensProperty = CastField<FArrayProperty>(DataManager->GetClass()->FindPropertyByName("Pantallas_Activas"));
        auto* SlicesProperty = CastField<FArrayProperty>(DataManager->GetClass()->FindPropertyByName("Slices_Runtime"));
        // A fatal failure here returns from this helper only, and the caller goes on with whatever
        // the arrays hold.
        ASSERT_TRUE(ScreensProperty && SlicesProperty);
        FScriptArrayHelper ScreenArray(ScreensProperty, ScreensProperty->ContainerPtrToValuePtr<void>(DataManager));
        FScriptArrayHelper SliceArray(SlicesProperty, SlicesProperty->ContainerPtrToValuePtr<void>(DataManager));
        // The record type is taken from the array's inner property, because the content defines it
        // and no C++ structure matches it.
        const UScriptStruct* Record = CastField<FStructProperty>(SlicesProperty->GetInner())->GetStruct();
        for (const auto& [Screen, Slice] : Screens)
        {
            *reinterpret_cast<AActor**>(ScreenArray.GetRawPtr(ScreenArray.AddValue())) = Screen;
            // The address is taken after the entry is added and used before the next one, since
            // growing the array can move its elements.
            std::byte* Element = SliceArray.GetRawPtr(SliceArray.AddValue());
            *FindPropertyByPrefix(Record, "Nombre_Slice")->ContainerPtrToValuePtr<std::string>(Element) = Slice.Name;
            *FindPropertyByPrefix(Record, "Out_W")->ContainerPtrToValuePtr<int32_t>(Element) = Slice.Width;
            *FindPropertyByPrefix(Record, "Out_H")->ContainerPtrToValuePtr<int32_t>(Element) = Slice.Height;
        }
    }
}

TEST_F(FContentTest, DataManagerIsReachedByItsContentNames)
{
    AActor* DataManager = GetDataManager();
    ASSERT_NE(DataManager, nullptr);
    UClass* Class = DataManager->GetClass();
    EXPECT_EQ(Class->GetName(), "BP_DataManager_C");
    // The same class object must be found by its full content path, not just one with an equal
    // name.
    EXPECT_EQ(Class, FindObject<UClass>(nullptr, ContentNames::DataManagerClass));
    EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_CompiledFromBlueprint));

    // Written in lower case on purpose of the check: the lookup has to ignore case, as the
    // property is "Pantallas_Activas".
    const auto* Screens = CastField<FArrayProperty>(Class->FindPropertyByName("pantallas_activas"));
    ASSERT_NE(Screens, nullptr);
    EXPECT_NE(CastField<FObjectProperty>(Screens->GetInner()), nullptr);
    const auto* Slices = CastField<FArrayProperty>(Class->FindPropertyByName("Slices_Runtime"));
    ASSERT_NE(Slices, nullptr);
    const auto* Record = CastField<FStructProperty>(Slices->GetInner());
    ASSERT_NE(Record, nullptr);

    // Members carry the structure editor's suffixes; the application finds them by prefix.
    const std::vector<FProperty*> Members = Record->GetStruct()->GetProperties();
    // The order of the members is fixed too, since the next lines check them by index.
    ASSERT_EQ(Members.size(), 3u);
    EXPECT_EQ(Members[0]->GetName(), "Nombre_Slice_2_0A1B2C3D4E5F60718293A4B5C6D7E8F9");
    EXPECT_TRUE(CaseBlind::StartsWith(Members[1]->GetName(), "Out_W_"));
    EXPECT_TRUE(CaseBlind::StartsWith(Members[2]->GetName(), "Out_H_"));
    EXPECT_EQ(GetPropertyValueByName(DataManager, "Pantallas_Activas").Num(), 0) << "no venue is open at start";
}

TEST_F(FContentTest, SliceRecordsReadBackByNameInScreenOrder)
{
    AActor* DataManager = GetDataManager();
    ASSERT_NE(DataManager, nullptr);
    AActor* Left = GetWorld()->SpawnActor<AActor>();
    AActor* Right = GetWorld()->SpawnActor<AActor>();
    // The two slices differ in every value, so a swapped or repeated entry shows up in the checks
    // on the second one.
    OpenVenue(DataManager, {{Left, {"Izquierda", 1920, 1080}}, {Right, {"Derecha", 1280, 720}}});

    const FPropertyValue Screens = GetPropertyValueByName(DataManager, "Pantallas_Activas");
    const FPropertyValue Slices = GetPropertyValueByName(DataManager, "Slices_Runtime");
    ASSERT_EQ(Screens.Num(), 2);
    ASSERT_EQ(Slices.Num(), 2);
    EXPECT_EQ(Screens.GetElement(1).TryGet<UObject*>(), Right);
    const FPropertyValue Second = Slices.GetElement(1);
    // The prefix is in lower case while the member begins with "Nombre_Slice": prefixes are
    // matched without regard to case.
    EXPECT_EQ(Second.GetMemberByPrefix("nombre_slice").TryGet<std::string>(), "Derecha");
    EXPECT_EQ(Second.GetMemberByPrefix("Out_W").TryGet<int32_t>(), 1280);
    EXPECT_EQ(Second.GetMemberByPrefix("Out_H").TryGet<int32_t>(), 720);

    // A destroyed screen leaves a null entry once collected, never a dangling one.
    Left->Destroy();
    // Destroy alone only marks the actor; the collection is what clears the reference held by the
    // array, so the entry is read after it.
    CollectGarbage();
    EXPECT_EQ(GetPropertyValueByName(DataManager, "Pantallas_Activas").GetElement(0).TryGet<UObject*>(), nullptr);
}

TEST_F(FContentTest, PlayerIsTheTechnicianWithItsCamera)
{
    APawn* Pawn = GetPawn();
    ASSERT_NE(Pawn, nullptr);
    // Only part of the class name is required, so the class may carry a prefix or suffix.
    EXPECT_NE(Pawn->GetClass()->GetName().find("Tecnico"), std::string::npos);
    EXPECT_TRUE(Pawn->IsA<ACharacter>());
    auto* Camera = Pawn->FindComponentByClass<UCameraComponent>();
    ASSERT_NE(Camera, nullptr);
    EXPECT_EQ(Camera->GetName(), "Camara");
    EXPECT_TRUE(Camera->IsActive());
    EXPECT_EQ(Camera->FieldOfView, 90.0f);
    // Standing at the player start inside the room, on the audience side
    // where the front-of-house camera stands, looking at the screens.
    EXPECT_TRUE(Pawn->GetActorLocation().Equals(FVector(0.0, -850.0, 100.0)));
    // The camera sits 64 units above the pawn's centre: 100 + 64 = 164.
    EXPECT_TRUE(Camera->GetComponentLocation().Equals(FVector(0.0, -850.0, 164.0)));
    // The view comes from the pawn itself, so its active camera decides what the player sees.
    EXPECT_EQ(GetPlayerController()->GetViewTarget(), Pawn);
    EXPECT_EQ(Cast<AGameModeBase>(GetWorld()->GetAuthGameMode())->GetClass()->GetName(), "BP_GameMode_C");
}

TEST_F(FContentTest, TechnicianStandsOnTheRoomFloor)
{
    auto* Technician = Cast<ACharacter>(GetPawn());
    ASSERT_NE(Technician, nullptr);
    // 180 steps of 1/60 s, enough for the pawn to drop the 12 units from its start at Z 100 and
    // come to rest.
    AdvanceTime(3.0, 1.0 / 60.0);
    EXPECT_TRUE(Technician->GetCharacterMovement()->IsMovingOnGround());
    // The capsule's half height above the floor's top face at Z 0.
    EXPECT_NEAR(Technician->GetActorLocation().Z, 88.0, 3.0);
}
