// Hiding our room behind a loaded full-venue model: when it hides, what the
// editor's look does to it, what each mesh gets back, and a room that is
// replaced, gone or of another make.

#include "Scenery/StravikOcultarRecinto.h"

#include "EscenografiaDePrueba.h"

#include "Engine/PrimitiveComponent.h"
#include "Engine/StaticMeshComponent.h"
#include "Object/PropertyValue.h"
#include "Object/RuntimeTypes.h"
#include "Render/Materials/Material.h"

#include <gtest/gtest.h>

#include <array>

namespace
{
    // The order matters: the tests reach the meshes by index (0 floor, 1 ceiling, 3 front wall),
    // and the last test expects MallasRecinto in the same order.
    constexpr std::array<const char*, 6> Nombres = {"Piso_Recinto", "Techo_Recinto", "Pared_Fondo", "Pared_Frente", "Pared_Izquierda", "Pared_Derecha"};

    // A name that is missing, empty or not a primitive gives null at its place, so the indices
    // still match Nombres.
    std::vector<UPrimitiveComponent*> MallasDe(const AActor* DataManager)
    {
        std::vector<UPrimitiveComponent*> Mallas;
        for (const char* Nombre : Nombres) Mallas.push_back(Cast<UPrimitiveComponent>(GetPropertyByName<UObject*>(DataManager, Nombre).value_or(nullptr)));
        return Mallas;
    }

    // Every mesh hidden with its collision off, or every one shown.
    testing::AssertionResult Oculto(const AActor* DataManager, bool bOculto)
    {
        for (const UPrimitiveComponent* Malla : MallasDe(DataManager))
        {
            if (!Malla) return testing::AssertionFailure() << "a room mesh is missing";
            if (Malla->bHiddenInGame != bOculto) return testing::AssertionFailure() << Malla->GetName() << (bOculto ? " shows" : " is hidden");
            // Collision is checked only when hidden. A shown mesh may have any setting of its own,
            // so the tests compare that one by one.
            if (bOculto && Malla->GetCollisionEnabled() != ECollisionEnabled::NoCollision)
                return testing::AssertionFailure() << Malla->GetName() << " still collides";
        }
        return testing::AssertionSuccess();
    }

    class StravikOcultarRecinto : public FEscenografiaTest
    {
    protected:
        void SetUp() override
        {
            FEscenografiaTest::SetUp();
            // Set after the base's SetUp, so that each test starts with hiding switched on.
            AjustesEscenografia().bOcultarRecinto = true;
        }
    };
}

TEST_F(StravikOcultarRecinto, OnlyALoadedFullVenueModelHidesTheRoomWhileTheSettingSaysSo)
{
    AActor* DataManager = GetDataManager();
    ASSERT_NE(DataManager, nullptr);
    CargarModelo(ESTRVTipoModelo::Objeto, ESTRVEstadoModelo::Cargado);
    AdvanceTime(0.3);
    EXPECT_TRUE(Oculto(DataManager, false)) << "an object never hides it";
    EXPECT_EQ(Mundo().MallasRecinto.size(), 6u);

    // Still building: it hides on the frame the model is loaded.
    FSTRVModelo& Sala = CargarModelo(ESTRVTipoModelo::Recinto, ESTRVEstadoModelo::Creando);
    // Called directly, without a tick, so the result cannot depend on a timed check: the change of
    // state must work in the same call.
    ActualizarOcultarRecinto(Mundo());
    EXPECT_TRUE(Oculto(DataManager, false));
    Sala.Estado = ESTRVEstadoModelo::Cargado;
    ActualizarOcultarRecinto(Mundo());
    EXPECT_TRUE(Oculto(DataManager, true));
    EXPECT_TRUE(Mundo().bRecintoOculto);

    AjustesEscenografia().bOcultarRecinto = false;
    ActualizarOcultarRecinto(Mundo());
    EXPECT_TRUE(Oculto(DataManager, false)) << "the setting off";
    AjustesEscenografia().bOcultarRecinto = true;
    ActualizarOcultarRecinto(Mundo());
    EXPECT_TRUE(Oculto(DataManager, true));
    // The record still says Cargado, but without a living actor it no longer hides the room.
    Sala.Actor->Destroy();
    ActualizarOcultarRecinto(Mundo());
    EXPECT_TRUE(Oculto(DataManager, false)) << "the model gone";
}

TEST_F(StravikOcultarRecinto, TheEditorsLookShowsTheRoomWithEachMeshsOwnCollision)
{
    AActor* DataManager = GetDataManager();
    ASSERT_NE(DataManager, nullptr);
    const std::vector<UPrimitiveComponent*> Mallas = MallasDe(DataManager);
    ASSERT_NE(Mallas[0], nullptr);
    ASSERT_NE(Mallas[3], nullptr);
    const ECollisionEnabled::Type PisoAntes = Mallas[0]->GetCollisionEnabled();
    // The front wall gets a setting unlike full collision before the room is first hidden. Giving
    // all meshes one common value back would show up here.
    Mallas[3]->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    CargarModelo(ESTRVTipoModelo::Recinto, ESTRVEstadoModelo::Cargado);
    Tick(DefaultFrameStep);
    ASSERT_TRUE(Oculto(DataManager, true));

    // The editor puts its look on the room: seen within 0.25 s.
    UMaterialInterface* Antes = Mallas[0]->GetMaterial(0);
    auto* Aspecto = LoadObject<UMaterialInterface>(nullptr, "/Game/Kestrune/Editor/M_RecintoEditor.M_RecintoEditor");
    ASSERT_NE(Aspecto, nullptr);
    // The floor gets an instance made from the editor's material, so comparing its pointer with
    // Aspecto would not find it.
    Mallas[0]->SetMaterial(0, UMaterialInstanceDynamic::Create(Aspecto, Mallas[0]));
    // Just over the 0.25 s between two looks at the room's material, so one of them falls within
    // this time.
    AdvanceTime(0.26);
    EXPECT_TRUE(Mundo().bVistaEditor);
    EXPECT_TRUE(Oculto(DataManager, false));
    EXPECT_EQ(Mallas[0]->GetCollisionEnabled(), PisoAntes);
    EXPECT_EQ(Mallas[3]->GetCollisionEnabled(), ECollisionEnabled::QueryOnly) << "query-only stays query-only";

    // The editor closed: hidden again.
    Mallas[0]->SetMaterial(0, Antes);
    // The look is gone with the floor's former material, and the next check hides the room again;
    // the setting and the model never changed.
    AdvanceTime(0.26);
    EXPECT_FALSE(Mundo().bVistaEditor);
    EXPECT_TRUE(Oculto(DataManager, true));
}

TEST_F(StravikOcultarRecinto, AReplacedRoomIsHiddenFromItsOwnStateAndNoRoomChangesNothing)
{
    AActor* Viejo = GetDataManager();
    ASSERT_NE(Viejo, nullptr);
    // Kept for spawning a second room of the same class after this one is destroyed.
    UClass* Clase = Viejo->GetClass();
    CargarModelo(ESTRVTipoModelo::Recinto, ESTRVEstadoModelo::Cargado);
    Tick(DefaultFrameStep);
    ASSERT_TRUE(Oculto(Viejo, true));

    // No room at all: nothing to hide or show, and nothing breaks.
    Viejo->Destroy();
    AdvanceTime(0.1);
    EXPECT_TRUE(Mundo().MallasRecinto.empty());
    EXPECT_TRUE(Mundo().bRecintoOculto) << "stays hidden until a room is found";

    // A new room: hidden from its own state, and shown with its own collision.
    AActor* Nuevo = GetWorld()->SpawnActor(Clase);
    ASSERT_NE(Nuevo, nullptr);
    const std::vector<UPrimitiveComponent*> Mallas = MallasDe(Nuevo);
    ASSERT_NE(Mallas[1], nullptr);
    // Set before the first tick that sees the new room, so it is the state to be recorded and
    // given back.
    Mallas[1]->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    Tick(DefaultFrameStep);
    EXPECT_EQ(Mundo().DataManager.Get(), Nuevo);
    // The hidden flag was still true from the old room. It must not count for the new one, whose
    // meshes were showing.
    EXPECT_TRUE(Oculto(Nuevo, true));
    AjustesEscenografia().bOcultarRecinto = false;
    Tick(DefaultFrameStep);
    EXPECT_TRUE(Oculto(Nuevo, false));
    EXPECT_EQ(Mallas[1]->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
}

TEST_F(StravikOcultarRecinto, AnOddDataManagerHidesWhatItNamesAndGivesEachMeshItsOwnCollisionBack)
{
    // Of another make: a floor also named as the back wall, a ceiling that is no primitive, no other walls.
    static UClass* const Clase = [] {
        std::vector<FRuntimeMember> Miembros;
        for (const char* Nombre : {"Piso_Recinto", "Techo_Recinto", "Pared_Fondo"}) Miembros.push_back({Nombre, MakePropertyFor<UObject*>()});
        return DefineRuntimeClass("/Game/Pruebas/BP_DataManagerRaro", "BP_DataManagerRaro_C", AActor::StaticClass(), std::move(Miembros));
    }();
    // The usual room goes first, so that the odd one is the room that is found.
    GetDataManager()->Destroy();
    AActor* Raro = GetWorld()->SpawnActor(Clase);
    ASSERT_NE(Raro, nullptr);
    auto* Piso = NewObject<UStaticMeshComponent>(Raro, nullptr, "Piso");
    Raro->SetRootComponent(Piso);
    Piso->RegisterComponent();
    Piso->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    // A plain scene component has no collision or rendering of its own to switch, so it fails the
    // cast to a primitive.
    auto* Techo = NewObject<USceneComponent>(Raro, nullptr, "Techo");
    Techo->SetupAttachment(Piso);
    Techo->RegisterComponent();
    ASSERT_TRUE(SetPropertyByName<UObject*>(Raro, "Piso_Recinto", Piso));
    ASSERT_TRUE(SetPropertyByName<UObject*>(Raro, "Techo_Recinto", Techo));
    ASSERT_TRUE(SetPropertyByName<UObject*>(Raro, "Pared_Fondo", Piso));

    CargarModelo(ESTRVTipoModelo::Recinto, ESTRVEstadoModelo::Cargado);
    Tick(DefaultFrameStep);
    // Six places even though the class has three of the names: what cannot be used is left null,
    // and the floor stands at both 0 and 2.
    ASSERT_EQ(Mundo().MallasRecinto.size(), 6u);
    EXPECT_EQ(Mundo().MallasRecinto[0].Get(), Piso);
    EXPECT_FALSE(Mundo().MallasRecinto[1].IsValid()) << "not a primitive";
    EXPECT_EQ(Mundo().MallasRecinto[2].Get(), Piso);
    for (size_t I = 3; I < 6; ++I) EXPECT_FALSE(Mundo().MallasRecinto[I].IsValid()) << I;
    EXPECT_TRUE(Piso->bHiddenInGame);
    EXPECT_EQ(Piso->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
    EXPECT_FALSE(Techo->bHiddenInGame);

    // Named twice, it was recorded as it was before either name hid it.
    AjustesEscenografia().bOcultarRecinto = false;
    // If each name recorded the floor just before hiding it, the back wall's entry would hold
    // "hidden, NoCollision" and could give that back. Recording all before hiding any keeps
    // QueryOnly.
    Tick(DefaultFrameStep);
    EXPECT_FALSE(Piso->bHiddenInGame);
    EXPECT_EQ(Piso->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
}
