// The curves world subsystem on the screens of a running world: builds only
// when a screen's signature changes, restores flat screens, leaves rejected
// curves alone, cooperates with the shapes subsystem and releases what no
// screen shows.

#include "CurvasDePrueba.h"

#include "Curves/StravikCurva.h"
#include "Curves/StravikCurvas.h"
#include "Curves/StravikCurvasSeccion.h"
#include "Curves/StravikCurvasSubsystem.h"

#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"
#include "Harness/EngineTest.h"
#include "Object/ObjectGlobals.h"
#include "Object/ObjectIterator.h"
#include "Object/PropertyValue.h"
#include "Render/EngineResources.h"
#include "Render/Materials/Material.h"
#include "ScreenTesting/ScreenTesting.h"
#include "Shapes/StravikFormas.h"
#include "Shapes/StravikMascara.h"
#include "Shapes/StravikPantallas.h"
#include "Shapes/StravikRecorte.h"
#include "Venue/AnclasSlices.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
    // A shape with one square mask from 0.25 to 0.75 on both axes, the middle half each way.
    FSTRVFormaSlice ConHueco()
    {
        FSTRVFormaSlice Forma;
        Forma.AnchoPx = 1920;
        Forma.AltoPx = 1080;
        Forma.Mascaras.push_back({{{0.25, 0.25}, {0.75, 0.25}, {0.75, 0.75}, {0.25, 0.75}}, true, true});
        return Forma;
    }

    // Two flat screens of the same size, A and B, with the subsystem that bends them. Frame
    // follows screen A alone; changes on B have to be checked through Mostrada or CurvaCurvada.
    class StravikCurvasSubsystem : public FEngineTest
    {
    protected:
        void SetUp() override
        {
            FEngineTest::SetUp();
            // The curve, shape and anchor records are not tied to a world, so they are cleared
            // before the screens appear as well as after the test.
            Limpiar();
            Curvas = GetWorld()->GetSubsystem<UStravikCurvasSubsystem>();
            ASSERT_NE(Curvas, nullptr);
            Pantallas = SpawnScreens(GetWorld(), {{.Name = "A", .Width = 1920, .Height = 1080}, {.Name = "B", .Width = 1920, .Height = 1080, .X = 2000}});
            ASSERT_EQ(Pantallas.size(), 2u);
        }
        void TearDown() override
        {
            Limpiar();
            FEngineTest::TearDown();
        }
        static void Limpiar()
        {
            BorrarCurvas();
            BorrarFormas();
            BorrarAnclas();
        }

        static UStaticMeshComponent* Componente(const AActor* Pantalla) { return ComponenteMallaPantalla(Pantalla); }
        static UStaticMesh* Mostrada(const AActor* Pantalla) { return Componente(Pantalla)->GetStaticMesh(); }
        static UMaterialInstanceDynamic* Material(const AActor* Pantalla) { return Cast<UMaterialInstanceDynamic>(Componente(Pantalla)->GetMaterial(0)); }
        static float InvertirCara(const AActor* Pantalla) { return Material(Pantalla)->K2_GetScalarParameterValue(ParametroInvertirCara); }
        // Being different from the plane is not enough, since a cut mesh is too; the bent ones
        // have the subsystem as their outer. Within the fixture this name hides the free
        // CurvaCurvada that makes a curve record.
        bool CurvaCurvada(const AActor* Pantalla) const { return Mostrada(Pantalla) != Plano && Mostrada(Pantalla)->GetOuter() == Curvas; }

        // The live meshes the subsystem made, and how many it holds.
        int32_t Hechas() const
        {
            int32_t Cuantas = 0;
            // Counts objects rather than the subsystem's own list, so a mesh that was dropped from
            // "Mallas" but is still alive shows up here.
            for (UStaticMesh* Malla : TObjectRange<UStaticMesh>()) Cuantas += Malla->GetOuter() == Curvas ? 1 : 0;
            return Cuantas;
        }
        int32_t Guardadas() const { return GetPropertyValueByName(Curvas, "Mallas").Num(); }

        // One frame; how many new meshes screen A shows after it.
        int32_t Frame()
        {
            // The answer is 0 or 1: it compares the mesh before and after the frame, so two builds
            // within one frame would count as one.
            Tick(DefaultFrameStep);
            UStaticMesh* Ahora = Mostrada(Pantallas[0]);
            const int32_t Nuevas = Ahora != Vista.Get() ? 1 : 0;
            Vista = Ahora;
            return Nuevas;
        }

        UStravikCurvasSubsystem* Curvas = nullptr;
        std::vector<AActor*> Pantallas;
        UStaticMesh* Plano = LoadObject<UStaticMesh>(nullptr, EngineResources::Plane);
        // Starts as the plane, so a first frame that leaves A flat counts 0; it must stay declared
        // after Plano, which initialises it. Being weak, it reads null once the old mesh is gone,
        // and a new mesh at the same address still counts as new.
        TWeakObjectPtr<UStaticMesh> Vista = Plano;
    };
}

TEST_F(StravikCurvasSubsystem, ItLivesInGameAndPlayInEditorWorldsOnly)
{
    for (const auto& [Tipo, bEsperado] : {std::pair{EWorldType::Game, true}, std::pair{EWorldType::PIE, true}, std::pair{EWorldType::Editor, false},
                                           std::pair{EWorldType::EditorPreview, false}, std::pair{EWorldType::GamePreview, false}})
    {
        UWorld* Mundo = UWorld::CreateWorld(Tipo, false, "Tipo");
        EXPECT_EQ(Mundo->GetSubsystem<UStravikCurvasSubsystem>() != nullptr, bEsperado) << static_cast<int>(Tipo);
        Mundo->DestroyWorld(false);
    }
}

TEST_F(StravikCurvasSubsystem, OneBuildPerSignatureChangeAndNoneWhileFlat)
{
    EXPECT_EQ(Frame() + Frame(), 0);
    EXPECT_EQ(Curvas->EstadoDe(Pantallas[0]), nullptr) << "idle without curves";

    // Stored under "a" for the screen named "A": the lookup ignores case.
    FijarCurvaSlice("a", CurvaCabinets());
    EXPECT_EQ(Frame(), 1);
    EXPECT_TRUE(CurvaCurvada(Pantallas[0]));
    EXPECT_EQ(InvertirCara(Pantallas[0]), 1.0f);
    EXPECT_EQ(Mostrada(Pantallas[1]), Plano);
    // Once any curve exists the flat screens are followed too, with signature 0.
    EXPECT_EQ(Curvas->EstadoDe(Pantallas[1])->Firma, 0u);
    EXPECT_EQ(Curvas->EstadoDe(Pantallas[0])->OutW, 1920);
    EXPECT_EQ(Frame() + Frame(), 0);

    AActor* A = Pantallas[0];
    UStaticMeshComponent* C = Componente(A);
    struct FCambio
    {
        const char* Caso;
        std::function<void()> Hacer;
        int32_t Construcciones;
    };
    // The cases run in order on the same screen and each one starts from what the last left
    // behind. That is why "a flip only" repeats the point moved to 0.2: with the old point the cut
    // would change as well, and a build would be right.
    const FCambio Cambios[] = {
        {"the same record stored again", [] { FijarCurvaSlice("A", CurvaCabinets()); }, 0},
        {"only the piece's label", [] { FSTRVCurvaSlice M = CurvaCabinets(); M.bPiezaModulo = true; FijarCurvaSlice("A", M); }, 0},
        {"another angle", [] { FijarCurvaSlice("A", CurvaCabinets(192, 6)); }, 1},
        {"a move along the wall", [A] { A->SetActorLocation(A->GetActorLocation() + FVector(300, 0, 50)); }, 0},
        {"another anchor", [] { FijarAnclaDeSlice("A", 0, 1); }, 1},
        {"another scale", [C] { C->SetRelativeScale3D(C->GetRelativeScale3D() * 1.5); }, 1},
        {"a scale change below half a thousandth", [C] { C->SetRelativeScale3D(C->GetRelativeScale3D() + FVector(0.0004, 0, 0)); }, 0},
        {"turned to face the origin", [A] { A->SetActorRotation(FRotator(0, 180, 0)); }, 1},
        {"a cut", [] { FijarFormaSlice("A", ConHueco()); }, 1},
        {"another cut", [] { FSTRVFormaSlice F = ConHueco(); F.Mascaras[0].Puntos[0].X = 0.2; FijarFormaSlice("A", F); }, 1},
        {"a flip only", [] { FSTRVFormaSlice F = ConHueco(); F.Mascaras[0].Puntos[0].X = 0.2; F.FlipH = true; FijarFormaSlice("A", F); }, 0},
        {"a refresh", [] { UStravikCurva::RefrescarCurvas(); }, 1},
    };
    for (const FCambio& Cambio : Cambios)
    {
        Cambio.Hacer();
        EXPECT_EQ(Frame(), Cambio.Construcciones) << Cambio.Caso;
        // A second frame with nothing changed must not build; a signature that differs from frame
        // to frame would show here.
        EXPECT_EQ(Frame(), 0) << Cambio.Caso << ", the frame after";
        EXPECT_TRUE(CurvaCurvada(A)) << Cambio.Caso;
        EXPECT_EQ(Hechas(), 1) << Cambio.Caso << ": a replaced mesh is released at once";
        EXPECT_EQ(Guardadas(), 1) << Cambio.Caso;
    }
}

TEST_F(StravikCurvasSubsystem, AVenueWithoutCurvesRestoresTheFlatMeshesThenForgetsTheScreens)
{
    FijarCurvaSlice("A", CurvaCabinets());
    FijarCurvaSlice("B", CurvaCabinets());
    Frame();
    ASSERT_TRUE(CurvaCurvada(Pantallas[0]) && CurvaCurvada(Pantallas[1]));
    // Held weakly, so that the test itself does not keep the mesh alive and can see it released.
    const TWeakObjectPtr<UStaticMesh> Vieja = Mostrada(Pantallas[0]);

    // A venue without slices drops both records at once.
    LeerCurvasSlices(R"({"slices": []})");
    Frame();
    for (const AActor* P : Pantallas)
    {
        EXPECT_EQ(Mostrada(P), Plano);
        EXPECT_EQ(InvertirCara(P), 0.0f);
        ASSERT_NE(Curvas->EstadoDe(P), nullptr);
        EXPECT_EQ(Curvas->EstadoDe(P)->Firma, 0u);
    }
    EXPECT_FALSE(Vieja.IsValid()) << "released with nothing showing it";
    EXPECT_EQ(Guardadas(), 0);

    // Forgetting takes a frame of its own: the first one puts the plane back and keeps the state
    // at signature 0, the second finds nothing left to restore and drops it.
    Frame();
    EXPECT_EQ(Curvas->EstadoDe(Pantallas[0]), nullptr);
    EXPECT_EQ(Curvas->EstadoDe(Pantallas[1]), nullptr);
}

TEST_F(StravikCurvasSubsystem, ARejectedCurveIsNotTriedAgainUntilSomethingChanges)
{
    // 1920 px in cabinets of 200: pixels left over.
    FijarCurvaSlice("A", CurvaCabinets(200));
    // Nine cabinets of 200 make 1800 and leave 120 px, so no mesh is built and the plane stays.
    Frame();
    EXPECT_EQ(Mostrada(Pantallas[0]), Plano);
    EXPECT_EQ(InvertirCara(Pantallas[0]), 0.0f);
    // Keeping it lets the next frame find the same signature and skip the work; 0 would read as a
    // flat screen.
    EXPECT_GE(Curvas->EstadoDe(Pantallas[0])->Firma, 2u) << "the failed signature is kept";

    // A try writes "InvertirCara"; a mark shows whether one happened.
    const auto Intentado = [&](std::function<void()> Hacer) {
        // 0.5 is neither the 1 of a bent screen nor the 0 of a flat or rejected one, so any try
        // overwrites it. Two frames follow in case the try comes late.
        Material(Pantallas[0])->SetScalarParameterValue(ParametroInvertirCara, 0.5f);
        Hacer();
        Frame();
        Frame();
        return InvertirCara(Pantallas[0]) != 0.5f;
    };
    EXPECT_FALSE(Intentado([] {}));
    EXPECT_FALSE(Intentado([] { FijarCurvaSlice("A", CurvaCabinets(200)); })) << "the same settings";
    EXPECT_TRUE(Intentado([] { UStravikCurva::RefrescarCurvas(); }));
    // The anchor is part of the signature, so moving it brings a new try, although the pixels
    // still don't divide and the screen stays flat.
    EXPECT_TRUE(Intentado([] { FijarAnclaDeSlice("A", 2, 1); }));
    EXPECT_EQ(Mostrada(Pantallas[0]), Plano);

    // 1920 / 192 is exactly 10 cabinets, so the same screen now bends: an earlier rejection does
    // not stick.
    FijarCurvaSlice("A", CurvaCabinets(192));
    Frame();
    EXPECT_TRUE(CurvaCurvada(Pantallas[0]));
}

TEST_F(StravikCurvasSubsystem, WithTheShapesSubsystemACurvedScreenKeepsItsCutAndGivesItBack)
{
    FijarFormaSlice("A", ConHueco());
    Frame();
    UStaticMesh* Corte = Mostrada(Pantallas[0]);
    ASSERT_NE(Corte, Plano);
    ASSERT_EQ(MallaOriginalDeRecorte(Corte), Plano);

    FijarCurvaSlice("A", CurvaCabinets());
    Frame();
    // The second frame gives the shapes subsystem its chance to put the cut mesh back over the
    // curved one, which it must not do.
    Frame();
    ASSERT_TRUE(CurvaCurvada(Pantallas[0])) << "the shapes subsystem leaves the curved mesh";
    EXPECT_GT(Mostrada(Pantallas[0])->GetLODResources(0)->GetNumVertices(), 22) << "built with the hole";
    EXPECT_EQ(InvertirCara(Pantallas[0]), 1.0f);

    // A default record stands for no curve.
    FijarCurvaSlice("A", FSTRVCurvaSlice());
    Frame();
    EXPECT_FALSE(CurvaCurvada(Pantallas[0]));
    EXPECT_EQ(MallaOriginalDeRecorte(Mostrada(Pantallas[0])), Plano);
    Frame();
    // The shown mesh is not the plane, yet the plane is its original: together the two checks pick
    // out a cut mesh.
    EXPECT_NE(Mostrada(Pantallas[0]), Plano);
    EXPECT_EQ(MallaOriginalDeRecorte(Mostrada(Pantallas[0])), Plano) << "the cut mesh again";

    // A curve that fails leaves the cut on the screen.
    FijarCurvaSlice("A", CurvaCabinets(200));
    Frame();
    // Again a second frame, so that the cut is seen to last and not just to survive the failed
    // try.
    Frame();
    EXPECT_EQ(MallaOriginalDeRecorte(Mostrada(Pantallas[0])), Plano);
    EXPECT_NE(Mostrada(Pantallas[0]), Plano);
}

TEST_F(StravikCurvasSubsystem, AHundredAngleEditsLeaveOneCurvedMeshAlive)
{
    // B is bent once and then left alone; it accounts for the second mesh in the counts below, and
    // A's hundred rebuilds must not disturb it.
    FijarCurvaSlice("B", CurvaCabinets());
    for (int K = 0; K < 100; ++K)
    {
        // The joint angle goes from 1.0 to 10.9 degrees in steps of 0.1, a new signature each
        // time, so each edit must cost exactly one build.
        FijarCurvaSlice("A", CurvaCabinets(192, 1.0f + K * 0.1f));
        EXPECT_EQ(Frame(), 1) << K;
    }
    // Collected first, so that the count is of meshes something still refers to.
    CollectGarbage();
    EXPECT_EQ(Hechas(), 2);
    EXPECT_EQ(Guardadas(), 2);
    EXPECT_TRUE(CurvaCurvada(Pantallas[0]) && CurvaCurvada(Pantallas[1]));
}

TEST_F(StravikCurvasSubsystem, AScreenOfNoDepthScaleGetsDepthOneBeforeItIsBent)
{
    UStaticMeshComponent* C = Componente(Pantallas[0]);
    // With a scale of 0 along Z any depth the bend adds would be multiplied away and the screen
    // would still look flat.
    C->SetRelativeScale3D(FVector(C->GetRelativeScale3D().X, C->GetRelativeScale3D().Y, 0.0));
    FijarCurvaSlice("A", CurvaCabinets());
    Frame();
    EXPECT_EQ(C->GetRelativeScale3D().Z, 1.0);
    EXPECT_TRUE(CurvaCurvada(Pantallas[0]));
}

TEST_F(StravikCurvasSubsystem, AScaleBeyondEveryRangeIsHashedSafelyAndBuiltOnce)
{
    UStaticMeshComponent* C = Componente(Pantallas[0]);
    // Far outside what a 64-bit integer holds (about 9.2e18), where C++ leaves the conversion from
    // floating point undefined. The signature still has to come out the same every frame, or the
    // screen would be rebuilt without end.
    C->SetRelativeScale3D(FVector(1e30, 1e30, 1e30));
    FijarCurvaSlice("A", CurvaCabinets());
    EXPECT_EQ(Frame(), 1);
    EXPECT_GE(Curvas->EstadoDe(Pantallas[0])->Firma, 2u);
    EXPECT_EQ(Frame() + Frame(), 0) << "its signature holds still";
}

TEST_F(StravikCurvasSubsystem, AFlatScreenFollowsTheContentsMeshAndDestroyedScreensAreForgotten)
{
    // The content gives screen A another flat mesh: curves are built from that one.
    auto* Otra = NewObject<UStaticMesh>(CreatePackage("/Game/Pruebas/OtraPantalla"));
    // The same geometry as the plane in another object, so the checks below can tell by pointer
    // which flat mesh was used.
    FStaticMeshRawData Raw = *Plano->GetLODResources(0);
    std::string Error;
    ASSERT_TRUE(Otra->BuildFromRawData(Raw, Error)) << Error;
    // B's curve keeps the subsystem from idling, so that it follows A while A is still flat.
    FijarCurvaSlice("B", CurvaCabinets());
    Frame();
    Componente(Pantallas[0])->SetStaticMesh(Otra);
    Frame();
    // While a screen is flat, whatever mesh it shows is taken as its flat mesh, the one to bend
    // from and to go back to.
    EXPECT_EQ(Curvas->EstadoDe(Pantallas[0])->MallaPlana.Get(), Otra);
    FijarCurvaSlice("A", CurvaCabinets());
    Frame();
    EXPECT_TRUE(CurvaCurvada(Pantallas[0]));
    FijarCurvaSlice("A", FSTRVCurvaSlice());
    Frame();
    // The content's own mesh comes back, not the plane the screen was spawned with.
    EXPECT_EQ(Mostrada(Pantallas[0]), Otra);

    const TWeakObjectPtr<UStaticMesh> DeB = Mostrada(Pantallas[1]);
    Pantallas[1]->Destroy();
    Frame();
    EXPECT_EQ(Curvas->EstadoDe(Pantallas[1]), nullptr);
    EXPECT_FALSE(DeB.IsValid());
    // A is flat again and B is gone, so no mesh may remain in the list.
    EXPECT_EQ(Guardadas(), 0);
}
