// The technician on a loaded model's floors, with the model's real
// collision: where PuntoDePie stands it, and the watchdog lifting it onto a
// step, freeing it from a wall or a slab and putting it back after a fall.
//
// DosPisos.glb (engine centimetres, as the scenery places it): the ground
// floor's top at 20 over -1000..1000; an upper floor on X 200..1000, Y
// -1000..-200 with its top at 340; a slab over X, Y -1000..-400 from 200 to
// 220 (a crawl space of 1.8 m); a 30 cm step on X 500..1000, Y 300..1000; a
// wall on X -300..0, Y 400..1000 up to 520; a 60 degree ramp on X
// -1000..-600 rising along Y from 200 to 400.

#include "InterfazDePrueba.h"

#include "Scenery/StravikEscenografiaEstado.h"
#include "Scenery/StravikEscenografiaLib.h"
#include "Scenery/StravikEscenografiaMundo.h"
#include "Scenery/StravikTecnico.h"

#include "Engine/Character.h"
#include "Engine/CharacterMovementComponent.h"
#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
    const char* const Aviso = "TECHNICIAN back on the floor (was stuck in the 3D model)";
    // Standing on the ground floor: its top plus the capsule's half height and float.
    constexpr double EnElSuelo = 20.0 + 88.0 + 2.15;

    class StravikTecnico : public FInterfazTest
    {
    protected:
        void SetUp() override
        {
            FInterfazTest::SetUp();
            ReiniciarEscenografia();
            // The model is a whole venue: our room goes with its collision.
            AjustesEscenografia().bOcultarRecinto = true;
            Tecnico = Cast<ACharacter>(GetPawn());
            ASSERT_NE(Tecnico, nullptr);
            Movimiento = Tecnico->GetCharacterMovement();
            ASSERT_NE(Movimiento, nullptr);
        }

        void TearDown() override
        {
            ReiniciarEscenografia();
            FInterfazTest::TearDown();
        }

        USTRVEscenografiaMundo& Mundo() const { return *GetWorld()->GetSubsystem<USTRVEscenografiaMundo>(); }

        // Loaded through the scenery (its footprint's centre at X, Y metres), with its collision prepared.
        bool CargarDosPisos(double X = 0.0, double Y = 0.0)
        {
            FSTRVModelo& Modelo = ModelosEscenografia().emplace_back();
            Modelo.Archivo = "DosPisos.glb";
            Modelo.X = X;
            Modelo.Y = Y;
            Modelo.Ruta = std::string(STRAVIK_FIXTURES) + "/Gltf/DosPisos.glb";
            for (int32_t Frame = 0; Frame < 200; ++Frame)
            {
                FlushAsyncTasks();
                Tick(DefaultFrameStep);
                const FSTRVModelo& Listo = ModelosEscenografia().front();
                if (Listo.Estado == ESTRVEstadoModelo::Cargado && !Listo.bPreparandoColision) return true;
            }
            return false;
        }

        UStaticMeshComponent* Pieza(const char* Nombre) const
        {
            std::vector<UStaticMeshComponent*> Mallas;
            ModelosEscenografia().front().Actor->GetComponents(Mallas);
            for (UStaticMeshComponent* Malla : Mallas)
            {
                if (Malla->GetName() == Nombre) return Malla;
            }
            return nullptr;
        }

        void Poner(const FVector& Punto, EMovementMode Modo)
        {
            Tecnico->SetActorLocation(Punto, false, nullptr, ETeleportType::TeleportPhysics);
            Movimiento->StopMovementImmediately();
            Movimiento->SetMovementMode(Modo);
        }

        // Frames until the technician leaves Desde (pushing along Empuje); the seconds it took, or -1.
        double HastaQueSeMueva(const FVector& Desde, double Segundos, const FVector& Empuje = FVector::ZeroVector)
        {
            for (double T = 0.0; T < Segundos; T += DefaultFrameStep)
            {
                if (!Empuje.IsZero()) Tecnico->AddMovementInput(Empuje);
                Tick(DefaultFrameStep);
                if (!Tecnico->GetActorLocation().Equals(Desde, 1.0)) return T + DefaultFrameStep;
            }
            return -1.0;
        }

        ACharacter* Tecnico = nullptr;
        UCharacterMovementComponent* Movimiento = nullptr;
    };
}

TEST_F(StravikTecnico, PuntoDePieFindsAFloorToStandOnAndNeverARampOrACrawlSpace)
{
    const FVector Arriba(600.0, -600.0, 340.0 + 88.0 + 10.0);
    EXPECT_EQ(USTRVEscenografiaLib::PuntoDePie(GetWorld(), Arriba), Arriba) << "no model yet";
    ASSERT_TRUE(CargarDosPisos());
    EXPECT_EQ(USTRVEscenografiaLib::PuntoDePie(nullptr, Arriba), Arriba) << "no world";

    struct FCase
    {
        const char* Name;
        FVector Deseado;
        FVector Esperado;
    };
    const FCase Cases[] = {
        {"just above the upper floor", Arriba, {600, -600, 340 + 88 + 5}},
        {"under the upper floor, the ground", {600, -600, EnElSuelo}, {600, -600, 20 + 88 + 5}},
        {"the crawl space is no place: the slab", {-700, -700, EnElSuelo}, {-700, -700, 220 + 88 + 5}},
        {"the ramp never is: unchanged", {-800, 300, EnElSuelo}, {-800, 300, EnElSuelo}},
        {"not finite: unchanged", {NAN, 0, 0}, {NAN, 0, 0}},
    };
    for (const FCase& Case : Cases)
    {
        const FVector Pie = USTRVEscenografiaLib::PuntoDePie(Tecnico, Case.Deseado);
        if (Case.Esperado.ContainsNaN())
        {
            EXPECT_TRUE(Pie.ContainsNaN()) << Case.Name;
            continue;
        }
        EXPECT_TRUE(Pie.Equals(Case.Esperado, 0.5)) << Case.Name << ": " << Pie.ToString();
    }
    // Called by name, as the content calls it.
    EXPECT_TRUE(USTRVEscenografiaLib::StaticClass()->FindFunctionByName("PuntoDePie") != nullptr);
}

TEST_F(StravikTecnico, PushingAgainstALowStepLiftsTheTechnicianOntoIt)
{
    ASSERT_TRUE(CargarDosPisos());
    // Its own stepping off: only the watchdog lifts it.
    UStaticMeshComponent* Escalon = Pieza("Mesh_3");
    ASSERT_NE(Escalon, nullptr);
    Escalon->CanCharacterStepUpOn = false;
    struct FCase
    {
        double MaxStepHeight;
        bool bSube;
    };
    const FCase Cases[] = {{45.0, true}, {20.0, false}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "max step height " << Case.MaxStepHeight);
        Movimiento->MaxStepHeight = Case.MaxStepHeight;
        Poner(FVector(440.0, 650.0, EnElSuelo), MOVE_Walking);
        // Against the step after a few frames, then pushing without moving.
        for (double T = 0.0; T < 0.8; T += DefaultFrameStep)
        {
            Tecnico->AddMovementInput(FVector(1.0, 0.0, 0.0));
            Tick(DefaultFrameStep);
        }
        const double Pies = Tecnico->GetActorLocation().Z - 88.0;
        if (Case.bSube)
        {
            EXPECT_NEAR(Pies, 50.0 + 2.15, 1.0);
            EXPECT_GT(Tecnico->GetActorLocation().X, 470.0);
        }
        else
        {
            EXPECT_NEAR(Pies, 20.0 + 2.15, 1.0);
            EXPECT_NEAR(Tecnico->GetActorLocation().X, 500.0 - 34.0, 1.0);
        }
        EXPECT_FALSE(UI().FindByText(Aviso));
    }
}

TEST_F(StravikTecnico, CaughtInAWallItIsFreedByAShortMoveOrRescuedWithAToast)
{
    ASSERT_TRUE(CargarDosPisos());
    struct FCase
    {
        const char* Name;
        FVector Atrapado;
        double Desde;
        double Hasta;
        FVector Libre;
        bool bAviso;
    };
    // Flying stands still: the capsule's own moves never push it out. Caught
    // in the slab over the crawl space, no short move frees it.
    const FVector Rescatado(-350, -700, 20 + 88 + 5);
    const FCase Cases[] = {
        {"at the wall's face: a short move", {-310, 700, EnElSuelo}, 0.2, 1.5, {-340, 700, EnElSuelo}, false},
        {"in the slab near its edge: onto the floor 1.2 m away", {-470, -700, 210}, 1.5, 1.7, Rescatado, true},
        {"deep in the slab: back to where it last stood", {-700, -700, 210}, 1.5, 1.7, Rescatado - FVector(0, 0, 5 - 2.15), true},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Poner(Case.Atrapado, MOVE_Flying);
        const double Segundos = HastaQueSeMueva(Case.Atrapado, 2.0);
        EXPECT_GE(Segundos, Case.Desde);
        EXPECT_LE(Segundos, Case.Hasta);
        EXPECT_TRUE(Tecnico->GetActorLocation().Equals(Case.Libre, 3.0)) << Tecnico->GetActorLocation().ToString();
        EXPECT_EQ(Movimiento->MovementMode, MOVE_Walking);
        Tick(DefaultFrameStep);
        EXPECT_EQ(UI().FindByText(Aviso) != nullptr, Case.bAviso);
        // Standing there, it is the last good spot.
        AdvanceTime(0.3);
    }
}

TEST_F(StravikTecnico, AFallOutOfTheVenueIsPutBackButNotDuringARefreshOrTheEditor)
{
    ASSERT_TRUE(CargarDosPisos());
    const FVector Bueno(600.0, 200.0, EnElSuelo);
    Poner(Bueno, MOVE_Walking);
    AdvanceTime(0.3);
    ASSERT_TRUE(Mundo().bPosicionBuenaValida);
    const FVector Guardado = Mundo().UltimaPosicionBuena;
    EXPECT_TRUE(Guardado.Equals(Bueno, 1.0)) << Guardado.ToString();

    const FVector Abajo(600.0, 200.0, -700.0);
    struct FCase
    {
        const char* Name;
        bool bRefresco;
        bool bEditor;
        EMovementMode Modo;
        bool bVuelve;
    };
    const FCase Cases[] = {
        {"during a collision refresh", true, false, MOVE_Flying, false},
        {"in the editor's look", false, true, MOVE_Flying, false},
        {"with its movement off", false, false, MOVE_None, false},
        {"otherwise", false, false, MOVE_Flying, true},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Poner(Abajo, Case.Modo);
        ModelosEscenografia().front().bPreparandoColision = Case.bRefresco;
        Mundo().bVistaEditor = Case.bEditor;
        Mundo().ProximaRevisionTecnico = 0.0;
        VigilarTecnico(Mundo());
        EXPECT_EQ(Tecnico->GetActorLocation().Equals(Guardado, 1.0), Case.bVuelve) << Tecnico->GetActorLocation().ToString();
        EXPECT_EQ(Tecnico->GetActorLocation().Equals(Abajo, 1.0), !Case.bVuelve);
    }
    ModelosEscenografia().front().bPreparandoColision = false;
    Tick(DefaultFrameStep);
    EXPECT_TRUE(UI().FindByText(Aviso));
}

TEST_F(StravikTecnico, BackToTheRoomItStandsOnTheModelsFloorAtTheStartingSpot)
{
    // The slab over the crawl space under the room's standing point (0, -850): the technician
    // stands on it, not in the crawl space where the room's own floor would put it.
    ASSERT_TRUE(CargarDosPisos(7.0, -1.5));
    Poner(FVector(700.0, -250.0, EnElSuelo), MOVE_Walking);
    AdvanceTime(0.2);
    UI().App().OnKeyDown(EKeys::R, 0, false);
    UI().App().OnKeyUp(EKeys::R, 0, false);
    AdvanceTime(0.5);
    EXPECT_TRUE(Tecnico->GetActorLocation().Equals(FVector(0.0, -850.0, 220.0 + 88.0 + 2.15), 1.0)) << Tecnico->GetActorLocation().ToString();
    EXPECT_TRUE(Movimiento->IsMovingOnGround());
}

TEST_F(StravikTecnico, ANewModelsFloorThroughTheTechnicianLiftsItOnceTheCollisionIsReady)
{
    // Half sunk where the ground floor will be.
    Poner(FVector(600.0, 200.0, 20.0), MOVE_Flying);
    ASSERT_TRUE(CargarDosPisos());
    EXPECT_TRUE(Tecnico->GetActorLocation().Equals(FVector(600.0, 200.0, 20.0 + 88.0 + 5.0), 0.5)) << Tecnico->GetActorLocation().ToString();
}
