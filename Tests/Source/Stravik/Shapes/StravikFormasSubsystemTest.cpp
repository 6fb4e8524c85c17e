// The shapes world subsystem on the screens of a running world: flips,
// masks and cut meshes applied, shared, restored and released.

#include "FormasDePrueba.h"

#include "Shapes/StravikFormasSubsystem.h"
#include "Shapes/StravikMascara.h"
#include "Shapes/StravikPantallas.h"

#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"
#include "Harness/EngineTest.h"
#include "Object/ObjectGlobals.h"
#include "Object/ObjectIterator.h"
#include "Object/PropertyValue.h"
#include "Render/EngineResources.h"
#include "Render/Materials/Material.h"
#include "Render/Textures/Texture.h"
#include "ScreenTesting/ScreenTesting.h"

#include <gtest/gtest.h>

namespace
{
    // The shape store is reached through free functions and belongs to no world, so it is emptied
    // both before and after each test. A test changes the store with FijarFormaSlice, runs Frame
    // so that the subsystem carries the change to the screens, then reads mesh and material back
    // through the helpers. Plano and Blanca are what an uncut and an unmasked screen show.
    class StravikFormasSubsystem : public FEngineTest
    {
    protected:
        void SetUp() override
        {
            FEngineTest::SetUp();
            BorrarFormas();
            Formas = GetWorld()->GetSubsystem<UStravikFormasSubsystem>();
            ASSERT_NE(Formas, nullptr);
        }
        void TearDown() override
        {
            BorrarFormas();
            FEngineTest::TearDown();
        }

        // Null when the actor has no mesh component or its slot 0 holds no dynamic instance.
        // Escalar and Mascara use the result unchecked, so call them only for screens that have
        // one.
        static UMaterialInstanceDynamic* Material(const AActor* Pantalla)
        {
            const UStaticMeshComponent* Malla = ComponenteMallaPantalla(Pantalla);
            return Malla ? Cast<UMaterialInstanceDynamic>(Malla->GetMaterial(0)) : nullptr;
        }
        static UStaticMesh* Mostrada(const AActor* Pantalla) { return ComponenteMallaPantalla(Pantalla)->GetStaticMesh(); }
        static float Escalar(const AActor* Pantalla, FName Nombre) { return Material(Pantalla)->K2_GetScalarParameterValue(Nombre); }
        static UTexture* Mascara(const AActor* Pantalla) { return Material(Pantalla)->K2_GetTextureParameterValue(ParametroMascara); }

        // The live objects of a class that the subsystem made.
        template <class T>
        int32_t Hechos() const
        {
            int32_t Cuantos = 0;
            // The outer tells the subsystem's own objects from loaded ones such as the plane and
            // the white texture. IsValid leaves out objects marked for destruction that no
            // collection has removed yet.
            for (T* Objeto : TObjectRange<T>()) Cuantos += IsValid(Objeto) && Objeto->GetOuter() == Formas ? 1 : 0;
            return Cuantos;
        }

        void Frame() { Tick(DefaultFrameStep); }

        UStravikFormasSubsystem* Formas = nullptr;
        UStaticMesh* Plano = LoadObject<UStaticMesh>(nullptr, EngineResources::Plane);
        UTexture2D* Blanca = LoadObject<UTexture2D>(nullptr, EngineResources::WhiteSquareTexture);
    };
}

TEST_F(StravikFormasSubsystem, ItLivesInGameAndPlayInEditorWorldsOnly)
{
    for (const auto& [Tipo, bEsperado] : {std::pair{EWorldType::Game, true}, std::pair{EWorldType::PIE, true}, std::pair{EWorldType::Editor, false},
                                           std::pair{EWorldType::EditorPreview, false}, std::pair{EWorldType::GamePreview, false}})
    {
        UWorld* Mundo = UWorld::CreateWorld(Tipo, false, "Tipo");
        // The lookup comes right after creation, with no frame run: the world type alone decides
        // whether the subsystem is there.
        EXPECT_EQ(Mundo->GetSubsystem<UStravikFormasSubsystem>() != nullptr, bEsperado) << static_cast<int>(Tipo);
        Mundo->DestroyWorld(false);
    }
}

TEST_F(StravikFormasSubsystem, FlipsMasksAndCutsReachTheScreens)
{
    const std::vector<AActor*> P = SpawnScreens(GetWorld(), {{"Hueco"}, {"Volteada"}, {"Nada"}});
    ASSERT_EQ(P.size(), 3u);
    FSTRVFormaSlice Volteada;
    Volteada.FlipH = true;
    // The store is asked without regard to letter case, so "hueco" reaches the screen named
    // "Hueco".
    FijarFormaSlice("hueco", FormaConHuecoCentrado());
    FijarFormaSlice("Volteada", Volteada);
    Frame();

    EXPECT_EQ(Escalar(P[0], ParametroFlipH), 0.0f);
    UTexture* Textura = Mascara(P[0]);
    ASSERT_NE(Textura, nullptr);
    EXPECT_NE(Textura, Blanca);
    EXPECT_EQ(Textura->GetOuter(), Formas);
    UStaticMesh* Corte = Mostrada(P[0]);
    EXPECT_NE(Corte, Plano);
    // A cut leads back to the mesh it was made from, here the plane the screen showed before.
    EXPECT_EQ(MallaOriginalDeRecorte(Corte), Plano);
    EXPECT_EQ(Escalar(P[0], ParametroInvertirCara), 1.0f);
    EXPECT_TRUE(Formas->EstadoDe(P[0])->bRecorteMostrado);

    // Only a flip: the white texture, no cut, no mask made.
    EXPECT_EQ(Escalar(P[1], ParametroFlipH), 1.0f);
    EXPECT_EQ(Escalar(P[1], ParametroFlipV), 0.0f);
    EXPECT_EQ(Mascara(P[1]), Blanca);
    EXPECT_EQ(Mostrada(P[1]), Plano);
    EXPECT_EQ(Escalar(P[1], ParametroInvertirCara), 0.0f);
    // Of the three screens only the one with the hole cost a texture. The flipped one shows the
    // loaded white texture, whose outer is not the subsystem, so it is not counted.
    EXPECT_EQ(Hechos<UTexture2D>(), 1);

    // No shape: nothing set.
    EXPECT_EQ(Mascara(P[2]), nullptr);
    EXPECT_EQ(Mostrada(P[2]), Plano);
    // 0 stands for "no shape applied"; it is also what HashForma gives an empty shape.
    EXPECT_EQ(Formas->EstadoDe(P[2])->HashAplicado, 0u);

    // Later frames change nothing.
    Frame();
    // Comparing pointers shows that the second frame neither rebuilt the cut nor swapped it for an
    // equal one.
    EXPECT_EQ(Mostrada(P[0]), Corte);
    EXPECT_EQ(Mascara(P[0]), Textura);
}

TEST_F(StravikFormasSubsystem, NothingIsAppliedUntilTheDataManagerExists)
{
    AActor* Viejo = GetDataManager();
    // Read before Destroy, so that a manager of the same class can be spawned below.
    UClass* Clase = Viejo->GetClass();
    Viejo->Destroy();
    // The store changes while there is no manager, and two frames pass over it. The change has to
    // stay pending: if those frames counted its version as handled, the screen spawned later would
    // never get its hole.
    FijarFormaSlice("A", FormaConHuecoCentrado());
    Frame();
    Frame();
    ASSERT_NE(GetWorld()->SpawnActor(Clase), nullptr);
    const std::vector<AActor*> P = SpawnScreens(GetWorld(), {{"A"}});
    ASSERT_EQ(P.size(), 1u);
    Frame();
    EXPECT_NE(Mostrada(P[0]), Plano);
    EXPECT_NE(Mascara(P[0]), nullptr);
}

TEST_F(StravikFormasSubsystem, ANewMaterialInstanceGetsTheShapeAgain)
{
    const std::vector<AActor*> P = SpawnScreens(GetWorld(), {{"A"}});
    FSTRVFormaSlice Forma = FormaConHuecoCentrado();
    Forma.FlipV = true;
    FijarFormaSlice("A", Forma);
    Frame();
    UTexture* Textura = Mascara(P[0]);
    // The store does not change from here on, so its version gives no hint. The subsystem has to
    // notice that the screen now holds another instance, one that starts without the flip and the
    // mask.
    auto* Nuevo = UMaterialInstanceDynamic::Create(Material(P[0])->Parent, P[0]);
    ComponenteMallaPantalla(P[0])->SetMaterial(0, Nuevo);
    Frame();
    EXPECT_EQ(Nuevo->K2_GetScalarParameterValue(ParametroFlipV), 1.0f);
    // The same texture as before: the mask is reused for the new instance, not made again.
    EXPECT_EQ(Nuevo->K2_GetTextureParameterValue(ParametroMascara), Textura);
    EXPECT_EQ(Nuevo->K2_GetScalarParameterValue(ParametroInvertirCara), 1.0f);
}

TEST_F(StravikFormasSubsystem, AScreenWithoutADynamicMaterialIsLeftAlone)
{
    const std::vector<AActor*> P = SpawnScreens(GetWorld(), {{"A"}});
    UStaticMeshComponent* Malla = ComponenteMallaPantalla(P[0]);
    auto* Fijo = NewObject<UMaterial>(P[0]);
    Malla->SetMaterial(0, Fijo);
    FijarFormaSlice("A", FormaConHuecoCentrado());
    Frame();
    EXPECT_EQ(Malla->GetStaticMesh(), Plano) << "no slice name is read, so no cut";
    EXPECT_TRUE(Formas->EstadoDe(P[0])->NombreSlice.empty());
    EXPECT_EQ(Formas->EstadoDe(P[0])->HashAplicado, 0u);
    EXPECT_EQ(Malla->GetMaterial(0), Fijo);

    // A listed actor without a mesh component, and a record list shorter than the screens.
    AActor* Suelto = GetWorld()->SpawnActor<AActor>();
    SetPropertyByName(GetDataManager(), "Pantallas_Activas", std::vector<AActor*>{P[0], Suelto});
    Frame();
    // Even an actor without a mesh gets a state record; it just never shows a cut.
    ASSERT_NE(Formas->EstadoDe(Suelto), nullptr);
    EXPECT_FALSE(Formas->EstadoDe(Suelto)->bRecorteMostrado);
}

TEST_F(StravikFormasSubsystem, AMeshMadeAtRunTimeStaysAndGetsOnlyTheParameters)
{
    const std::vector<AActor*> P = SpawnScreens(GetWorld(), {{"Curva"}});
    auto* Curvada = NewObject<UStaticMesh>(nullptr, nullptr, "Curvada", RF_Transient);
    // A copy of the plane's own geometry, so the mesh differs from the plane in where it comes
    // from and not in its form. That alone must keep it from being replaced by a cut.
    FStaticMeshRawData Raw = *Plano->GetLODResources(0);
    std::string Error;
    ASSERT_TRUE(Curvada->BuildFromRawData(Raw, Error)) << Error;
    ComponenteMallaPantalla(P[0])->SetStaticMesh(Curvada);
    FijarFormaSlice("Curva", FormaConHuecoCentrado());
    Frame();
    EXPECT_EQ(Mostrada(P[0]), Curvada);
    EXPECT_FALSE(Formas->EstadoDe(P[0])->bRecorteMostrado);
    // The parameter follows the shape, not the mesh: it is 1 here although no cut is shown.
    EXPECT_EQ(Escalar(P[0], ParametroInvertirCara), 1.0f);
    EXPECT_NE(Mascara(P[0]), nullptr);
}

TEST_F(StravikFormasSubsystem, EqualShapesShareTheirCutAndMaskWhileAnyScreenShowsThem)
{
    const std::vector<AActor*> P = SpawnScreens(GetWorld(), {{"A"}, {"B"}});
    FijarFormaSlice("A", FormaConHuecoCentrado());
    FijarFormaSlice("B", FormaConHuecoCentrado());
    Frame();
    UStaticMesh* Corte = Mostrada(P[0]);
    UTexture* Textura = Mascara(P[0]);
    EXPECT_NE(Corte, Plano);
    EXPECT_EQ(Mostrada(P[1]), Corte);
    EXPECT_EQ(Mascara(P[1]), Textura);
    EXPECT_EQ(Hechos<UStaticMesh>(), 1);
    EXPECT_EQ(Hechos<UTexture2D>(), 1);

    // An empty shape takes the slice out of the store, so this screen is restored while the other
    // keeps the shared pair.
    FijarFormaSlice("A", {});
    Frame();
    // Collecting right after one of the two users has let go shows that the remaining screen is
    // enough to keep the cut and the mask alive.
    CollectGarbage();
    EXPECT_EQ(Mostrada(P[0]), Plano);
    // The white texture, not null: a screen that once had a mask goes back to the neutral texture,
    // while an untouched one has the parameter unset.
    EXPECT_EQ(Mascara(P[0]), Blanca);
    EXPECT_EQ(Escalar(P[0], ParametroInvertirCara), 0.0f);
    EXPECT_EQ(Mostrada(P[1]), Corte);
    EXPECT_TRUE(IsValid(Corte) && IsValid(Textura));
}

TEST_F(StravikFormasSubsystem, ShapesWhoseHashesCollideGetTheirOwnCutAndMask)
{
    const std::vector<AActor*> P = SpawnScreens(GetWorld(), {{"A"}, {"B"}});
    // Two different triangles with equal HashForma values. A cache that took an equal hash for an
    // equal shape would hand the second screen the first one's mask.
    const auto [A, B] = FormasQueColisionan(&HashForma);
    FijarFormaSlice("A", A);
    FijarFormaSlice("B", B);
    Frame();
    EXPECT_NE(Mascara(P[0]), Mascara(P[1]));
    EXPECT_NE(Mostrada(P[0]), Mostrada(P[1]));
    // And a screen whose shape changes to one with the same hash gets the new one.
    FijarFormaSlice("A", B);
    // The hash already applied to this screen equals that of its new shape, so comparing hashes
    // alone would leave the old triangle in place.
    Frame();
    EXPECT_EQ(Mascara(P[0]), Mascara(P[1]));
    EXPECT_EQ(Mostrada(P[0]), Mostrada(P[1]));
}

TEST_F(StravikFormasSubsystem, EmptyingTheShapesRestoresTheScreensThenEmptiesTheMaps)
{
    const std::vector<AActor*> P = SpawnScreens(GetWorld(), {{"A"}});
    FSTRVFormaSlice Forma = FormaConHuecoCentrado();
    Forma.FlipH = Forma.FlipV = true;
    FijarFormaSlice("A", Forma);
    Frame();
    UStaticMesh* Corte = Mostrada(P[0]);
    ASSERT_NE(Corte, Plano);

    // Emptying takes two frames: the first restores the screens and still keeps their records, the
    // second drops the records and the caches. Dropping them at once would lose what is needed to
    // restore.
    BorrarFormas();
    Frame();
    EXPECT_EQ(Mostrada(P[0]), Plano);
    EXPECT_EQ(Escalar(P[0], ParametroFlipH), 0.0f);
    EXPECT_EQ(Escalar(P[0], ParametroFlipV), 0.0f);
    EXPECT_EQ(Mascara(P[0]), Blanca);
    EXPECT_EQ(Escalar(P[0], ParametroInvertirCara), 0.0f);
    EXPECT_FALSE(IsValid(Corte)) << "a cut no screen shows is released";
    ASSERT_NE(Formas->EstadoDe(P[0]), nullptr);

    Frame();
    EXPECT_EQ(Formas->EstadoDe(P[0]), nullptr);
    EXPECT_TRUE(Formas->CacheTexturas().EstaVacia());
    EXPECT_TRUE(Formas->CacheRecortes().EstaVacia());
    // Idle: its parameters are left as they are.
    Material(P[0])->SetScalarParameterValue(ParametroFlipH, 1.0f);
    // The flip set by hand is a probe: were the subsystem still writing its parameters, this frame
    // would put it back to 0.
    Frame();
    EXPECT_EQ(Escalar(P[0], ParametroFlipH), 1.0f);
}

TEST_F(StravikFormasSubsystem, AScreenIsForgottenOnlyOnceItIsDestroyed)
{
    const std::vector<AActor*> P = SpawnScreens(GetWorld(), {{"A"}, {"B"}});
    FijarFormaSlice("A", FormaConHuecoCentrado());
    FijarFormaSlice("B", FormaConHuecoCentrado());
    Frame();
    UStaticMesh* Corte = Mostrada(P[1]);

    // Taken off the list: it keeps what it shows.
    SetPropertyByName(GetDataManager(), "Pantallas_Activas", std::vector<AActor*>{P[0]});
    // Clearing the other slice moves the version, so the subsystem has a change to handle in a
    // frame where the unlisted screen is missing from the array. That screen is now the cut's last
    // user.
    FijarFormaSlice("A", {});
    Frame();
    ASSERT_NE(Formas->EstadoDe(P[1]), nullptr);
    EXPECT_EQ(Mostrada(P[1]), Corte);
    EXPECT_TRUE(IsValid(Corte));

    // Destruction, unlike leaving the list, ends the record at the next frame.
    P[1]->Destroy();
    Frame();
    EXPECT_EQ(Formas->EstadoDe(P[1]), nullptr);
}

TEST_F(StravikFormasSubsystem, ShapeChangesLeaveAliveOnlyWhatIsShown)
{
    const std::vector<AActor*> P = SpawnScreens(GetWorld(), {{"A"}, {"B"}});
    FijarFormaSlice("B", FormaConHuecoCentrado());
    for (int K = 0; K < 100; ++K)
    {
        // The left edge runs from 0.1 to 0.595 and the right one from 0.3 to 0.795, so each pass
        // has a different hole that lies inside the slice.
        const double X = 0.1 + K * 0.005;
        // A small slice keeps the hundred builds quick.
        FSTRVFormaSlice Forma = FormaDePrueba({}, {{RectanguloDePrueba(X, 0.2, X + 0.2, 0.6), true, true}});
        Forma.AnchoPx = 160;
        Forma.AltoPx = 90;
        FijarFormaSlice("A", Forma);
        Frame();
    }
    CollectGarbage();
    // Of the 101 different shapes applied, two are left: the last moving hole and the centred one
    // that stayed on the other screen throughout.
    EXPECT_EQ(Hechos<UStaticMesh>(), 2);
    EXPECT_EQ(Hechos<UTexture2D>(), 2);
    EXPECT_TRUE(IsValid(Mostrada(P[0])) && IsValid(Mostrada(P[1])));
    EXPECT_TRUE(IsValid(Mascara(P[0])) && IsValid(Mascara(P[1])));
}
