// Clearance from 3D models: a scripted sweep for the rules, and one real
// sphere sweep against a loaded box model.

#include "Cameras/StravikDespeje.h"
#include "Scenery/StravikEscenografiaEstado.h"

#include "Engine/Pawn.h"
#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"
#include "Harness/EngineTest.h"
#include "Object/ObjectGlobals.h"
#include "Render/EngineResources.h"

#include <gtest/gtest.h>

namespace
{
    struct FGolpe
    {
        AActor* Actor = nullptr;
        UPrimitiveComponent* Componente = nullptr;
        double Distancia = 0.0;
        bool bDentro = false;
    };

    // Guion turns a list of hits into a sweep function, Despejar hands it to DespejarCamaraCon and
    // returns the corrected camera position, and Barridos records what each sweep was asked.
    // Actor(true) adds to the scenery's model list, which lives outside the fixture, so SetUp and
    // TearDown both reset the scenery. Only the last test leaves the script aside and calls
    // DespejarCamara.
    class StravikDespeje : public FEngineTest
    {
    protected:
        void SetUp() override
        {
            FEngineTest::SetUp();
            ReiniciarEscenografia();
            // The camera 10 m before the screens' centre, looking at it: the probe starts there.
            Caja.CentroPantallas = FVector(0.0, 0.0, 300.0);
            // The front centre is 200 cm farther from the camera than the screens' centre, so the
            // two possible targets give different probe starts.
            Caja.CentroFrente = FVector(0.0, 200.0, 300.0);
        }
        void TearDown() override
        {
            // Runs before the base TearDown because the model list refers to actors spawned in
            // this test's world.
            ReiniciarEscenografia();
            FEngineTest::TearDown();
        }

        // An actor with one mesh component, listed as a loaded model when asked.
        AActor* Actor(bool bModelo)
        {
            AActor* Nuevo = GetWorld()->SpawnActor<AActor>();
            auto* Malla = NewObject<UStaticMeshComponent>(Nuevo, UStaticMeshComponent::StaticClass(), "Malla");
            Nuevo->SetRootComponent(Malla);
            Malla->RegisterComponent();
            if (bModelo)
            {
                FSTRVModelo Modelo;
                Modelo.Estado = ESTRVEstadoModelo::Cargado;
                Modelo.Actor = Nuevo;
                ModelosEscenografia().push_back(std::move(Modelo));
            }
            return Nuevo;
        }

        // The sweep answers the hits in order; later sweeps miss.
        FBarridoDespeje Guion(std::vector<FGolpe> Golpes)
        {
            // Golpes is captured by value, since the returned function outlives the parameter; the
            // captured this gives it the fixture's Barridos.
            return [this, Golpes](FHitResult& Hit, const FVector& Inicio, const FVector& Fin, const FCollisionQueryParams& Params) {
                Barridos.push_back({Inicio, Fin, Params});
                // The sweep just recorded is already counted: with two hits the third call misses,
                // and with none the first does. This check has to stay ahead of the indexing
                // below. A miss leaves Hit as it came in.
                if (Barridos.size() > Golpes.size()) return false;
                const FGolpe& Golpe = Golpes[Barridos.size() - 1];
                Hit.bBlockingHit = true;
                Hit.bStartPenetrating = Golpe.bDentro;
                Hit.Distance = static_cast<float>(Golpe.Distancia);
                Hit.HitActor = Golpe.Actor;
                Hit.Component = Golpe.Componente;
                return true;
            };
        }

        // Runs one clearance from the fixed camera position. Barridos must be emptied first,
        // because Guion picks its answer by the number of recorded sweeps; the counts and indexes
        // a test reads afterwards therefore belong to its latest call. The defaults are camera 1,
        // view 1, key 1 and no smoothing.
        FVector Despejar(const std::vector<FGolpe>& Golpes, int32_t Camara = 1, int32_t Variante = 1, uint64_t Clave = 1, bool bSuavizar = false,
                         float Dt = -1.0f)
        {
            Barridos.clear();
            FTransform Vista(FRotator(0.0, 90.0, 0.0), Camara_);
            DespejarCamaraCon(Guion(Golpes), GetWorld(), Clave, Camara, Variante, Caja, Vista, bSuavizar, Dt);
            return Vista.GetLocation();
        }

        // Holds the arguments of one sweep by value, so actors or components ignored later in the
        // same search do not show up in the earlier records.
        struct FBarrido
        {
            FVector Inicio;
            FVector Fin;
            FCollisionQueryParams Params;
        };
        std::vector<FBarrido> Barridos;
        FSTRVCajaRecinto Caja;
        // Lies 1000 cm from CentroPantallas along -Y, so a factor reads directly as a position:
        // 0.47 puts the camera at y -470.
        const FVector Camara_ = FVector(0.0, -1000.0, 300.0);
    };

    // Relies on the root being a primitive component, as it is for what the fixture's Actor()
    // builds; for another root the cast gives null.
    UPrimitiveComponent* Malla(AActor* Actor) { return Cast<UPrimitiveComponent>(Actor->GetRootComponent()); }
}

TEST_F(StravikDespeje, WithoutModelsTheCameraStays)
{
    AActor* Pared = Actor(false);
    // The script would report a wall at 500 cm, so an unchanged camera together with an empty
    // Barridos shows that no sweep was asked for at all.
    EXPECT_EQ(Despejar({{Pared, Malla(Pared), 500.0}}), Camara_);
    EXPECT_TRUE(Barridos.empty());
    ASSERT_NE(EstadoDespeje(1), nullptr);
    // A state is recorded even when nothing is swept, with the factor that means the full
    // distance.
    EXPECT_EQ(EstadoDespeje(1)->Factor, 1.0);

    // A model whose actor has gone does not count.
    Actor(true)->Destroy();
    EXPECT_EQ(Despejar({{Pared, Malla(Pared), 500.0}}), Camara_);
    EXPECT_TRUE(Barridos.empty());
}

TEST_F(StravikDespeje, TheFirstModelSurfaceInTheWayDecides)
{
    AActor* Modelo = Actor(true);
    AActor* Pantalla = Actor(false);
    struct FCaso
    {
        const char* Nombre;
        std::vector<FGolpe> Golpes;
        double Factor;
        size_t Barridos;
    };
    // The factor is (distance - 30) / 1000, the distance being counted from the probe's start: 500
    // gives 0.47 and 600 gives 0.57, even when that hit comes from a second sweep. The last number
    // is how many sweeps the search makes; with six other actors in a row it stops at six, so the
    // model scripted seventh is not reached and the factor stays 1.
    const std::vector<FCaso> Casos = {
        {"a wall 500 cm from the probe", {{Modelo, Malla(Modelo), 500.0}}, 0.47, 1},
        {"nothing in the way", {}, 1.0, 1},
        {"a hit 80 cm from the probe is passed", {{Modelo, Malla(Modelo), 80.0}, {Modelo, Malla(Modelo), 600.0}}, 0.57, 2},
        {"a start inside the model is passed", {{Modelo, Malla(Modelo), 0.0, true}, {Modelo, Malla(Modelo), 700.0}}, 0.67, 2},
        {"screens and the room are passed", {{Pantalla, Malla(Pantalla), 300.0}, {Modelo, Malla(Modelo), 900.0}}, 0.87, 2},
        {"six other actors in a row: no correction",
         {{Pantalla, nullptr, 100.0}, {Pantalla, nullptr, 200.0}, {Pantalla, nullptr, 300.0},
          {Pantalla, nullptr, 400.0}, {Pantalla, nullptr, 500.0}, {Pantalla, nullptr, 600.0}, {Modelo, Malla(Modelo), 700.0}},
         1.0, 6},
        {"a hit without an actor ends the search", {{nullptr, nullptr, 400.0}}, 1.0, 1},
        {"never closer than 5 % of the way", {{Modelo, Malla(Modelo), 100.0}}, 0.07, 1},
    };
    for (const FCaso& Caso : Casos)
    {
        SCOPED_TRACE(Caso.Nombre);
        const FVector Donde = Despejar(Caso.Golpes);
        EXPECT_TRUE(Donde.Equals(FVector(0.0, -1000.0 * Caso.Factor, 300.0), 1e-3)) << Donde.ToString();
        EXPECT_EQ(Barridos.size(), Caso.Barridos);
        // Stops the test here if nothing was swept, since the lines below read Barridos[0].
        ASSERT_FALSE(Barridos.empty());
        EXPECT_TRUE(Barridos[0].Inicio.Equals(FVector(0.0, 0.0, 300.0), 1e-9)) << "the probe starts at the target";
        EXPECT_EQ(Barridos[0].Fin, Camara_);
        EXPECT_EQ(Barridos[0].Params.TraceTag, FName("STRVCamaraDespeje"));
        EXPECT_TRUE(Barridos[0].Params.bTraceComplex);
        EXPECT_TRUE(Barridos[0].Params.IsIgnored(GetPawn()));
    }
    // What was passed is left out of the next sweeps.
    Despejar({{Pantalla, Malla(Pantalla), 300.0}, {Modelo, Malla(Modelo), 80.0}, {Modelo, Malla(Modelo), 900.0}});
    ASSERT_EQ(Barridos.size(), 3u);
    EXPECT_TRUE(Barridos[1].Params.IsIgnored(Pantalla));
    // A model is passed by component, not by actor, so its other parts can still block the view.
    // The screen above is ignored as a whole actor.
    EXPECT_TRUE(Barridos[2].Params.IsIgnored(Malla(Modelo)));
    EXPECT_FALSE(Barridos[2].Params.IsIgnored(Modelo));

    // The probe is at least 3 m ahead; STAGE and TRAVEL aim at the front screens.
    Caja.CentroFrente = FVector(0.0, -900.0, 300.0);
    // Camera 7 aims at CentroFrente, now just 100 cm ahead of the camera at y -1000. The distance
    // is raised to 300 cm, which puts the probe's start at y -700.
    Despejar({{Modelo, Malla(Modelo), 150.0}}, 7);
    EXPECT_TRUE(Barridos[0].Inicio.Equals(FVector(0.0, -700.0, 300.0), 1e-9)) << Barridos[0].Inicio.ToString();
}

TEST_F(StravikDespeje, XRayAndTheAudienceViewAreNeverMoved)
{
    AActor* Modelo = Actor(true);
    EXPECT_EQ(Despejar({{Modelo, Malla(Modelo), 500.0}}, 2, 1), Camara_);
    EXPECT_EQ(Despejar({{Modelo, Malla(Modelo), 500.0}}, 5, 0), Camara_);
    EXPECT_TRUE(Barridos.empty());
    // Camera 5 is exempt by view, not by number: view 0 stays put, while view 1 is corrected for
    // the same wall.
    EXPECT_NE(Despejar({{Modelo, Malla(Modelo), 500.0}}, 5, 1), Camara_) << "STAGE SCREENS is";
}

TEST_F(StravikDespeje, AMovingCameraJumpsForwardAndEasesBack)
{
    AActor* Modelo = Actor(true);
    const FGolpe Pared{Modelo, Malla(Modelo), 500.0};
    constexpr uint64_t Clave = 77;
    // This call has smoothing off, so the factor starts at exactly 0.47 whatever was stored under
    // the key.
    Despejar({Pared}, 6, 1, Clave);
    EXPECT_NEAR(EstadoDespeje(Clave)->Factor, 0.47, 1e-9);
    EXPECT_EQ(EstadoDespeje(Clave)->Tiempo, GetWorld()->GetTimeSeconds());

    // The wall clears: 1.5 x dt of the gap per frame.
    Despejar({}, 6, 1, Clave, true, 0.1f);
    EXPECT_NEAR(EstadoDespeje(Clave)->Factor, 0.47 + 0.53 * 0.15, 1e-6);
    Despejar({}, 6, 1, Clave, true, 0.2f);
    // 0.5495 is the factor left by the frame before. A frame of 0.2 s closes 30 % of the remaining
    // 0.4505, which gives 0.68465.
    EXPECT_NEAR(EstadoDespeje(Clave)->Factor, 0.5495 + 0.4505 * 0.3, 1e-6);
    // In the way again: at once.
    const FVector Adelante = Despejar({Pared}, 6, 1, Clave, true, 0.1f);
    EXPECT_NEAR(EstadoDespeje(Clave)->Factor, 0.47, 1e-9);
    EXPECT_TRUE(Adelante.Equals(FVector(0.0, -470.0, 300.0), 1e-3));
    // A long frame takes the whole gap; the switch's call sets it directly.
    Despejar({}, 6, 1, Clave, true, 5.0f);
    // 1.5 x 5 s would be 7.5 times the gap, so the step has to be capped at the whole gap; without
    // the cap the factor would overshoot 1.
    EXPECT_EQ(EstadoDespeje(Clave)->Factor, 1.0);
    Despejar({Pared}, 6, 1, Clave);
    // With smoothing off the valid frame time is ignored: the factor goes from 0.47 to 1 in one
    // call.
    Despejar({}, 6, 1, Clave, false, 0.1f);
    EXPECT_EQ(EstadoDespeje(Clave)->Factor, 1.0);
}

TEST_F(StravikDespeje, TheStatesAreForgottenPast256Keys)
{
    Actor(true);
    // The states live for the process: first add keys until they are emptied once.
    uint64_t Clave = 10000;
    Despejar({}, 1, 1, Clave);
    // The number of states left by earlier tests is unknown. From any count up to 257, at most 257
    // new keys bring on an emptying, so 300 tries are enough. The loop ends when key 10000 is
    // gone, and Clave is then the first key stored after the emptying.
    for (int I = 0; I < 300 && EstadoDespeje(10000); ++I) Despejar({}, 1, 1, ++Clave);
    ASSERT_EQ(EstadoDespeje(10000), nullptr);
    const uint64_t Primera = Clave;
    for (int I = 0; I < 256; ++I) Despejar({}, 1, 1, ++Clave);
    EXPECT_NE(EstadoDespeje(Primera), nullptr) << "257 states are kept";
    // With Primera and 256 more keys the table holds 257 states. This next new key empties it and
    // is then stored itself, so Clave is found and Primera is not.
    Despejar({}, 1, 1, ++Clave);
    EXPECT_EQ(EstadoDespeje(Primera), nullptr);
    EXPECT_NE(EstadoDespeje(Clave), nullptr);
}

TEST_F(StravikDespeje, ARealSweepStopsInFrontOfALoadedModel)
{
    AActor* Modelo = Actor(true);
    auto* Pared = Cast<UStaticMeshComponent>(Malla(Modelo));
    Pared->SetStaticMesh(LoadObject<UStaticMesh>(nullptr, EngineResources::Cube));
    Pared->SetCollisionProfileName("BlockAll");
    // A wall 20 cm thick across the line of sight, its face toward the target at y -490.
    Modelo->SetActorLocation(FVector(0.0, -500.0, 300.0));
    Modelo->SetActorScale3D(FVector(10.0, 0.2, 10.0));
    // A screen in front of it (no model) changes nothing.
    AActor* Pantalla = Actor(false);
    Cast<UStaticMeshComponent>(Malla(Pantalla))->SetStaticMesh(LoadObject<UStaticMesh>(nullptr, EngineResources::Cube));
    Cast<UStaticMeshComponent>(Malla(Pantalla))->SetCollisionProfileName("BlockAll");
    // This cube spans y -250 to -150, between the probe and the wall, so the sweep meets it first
    // and has to go on past it.
    Pantalla->SetActorLocation(FVector(0.0, -200.0, 300.0));

    FTransform Vista(FRotator(0.0, 90.0, 0.0), Camara_);
    DespejarCamara(GetWorld(), 9, 1, 1, Caja, Vista, false, -1.0f);
    // The sphere of 20 cm meets the face 470 cm from the probe: (470 - 30) / 1000 of the way.
    EXPECT_TRUE(Vista.GetLocation().Equals(FVector(0.0, -440.0, 300.0), 0.5)) << Vista.GetLocation().ToString();
    EXPECT_TRUE(Vista.GetRotation().Equals(FQuat(FRotator(0.0, 90.0, 0.0))));

    // A probe that starts inside the model passes it.
    Modelo->SetActorScale3D(FVector(10.0, 10.0, 10.0));
    // The cube is now 1000 cm on a side and spans y -500 to 500: the target is at its centre,
    // while the camera at y -1000 is outside.
    Modelo->SetActorLocation(FVector(0.0, 0.0, 300.0));
    Pantalla->Destroy();
    FTransform Dentro(FRotator(0.0, 90.0, 0.0), Camara_);
    DespejarCamara(GetWorld(), 9, 1, 1, Caja, Dentro, false, -1.0f);
    EXPECT_EQ(Dentro.GetLocation(), Camara_);
}
