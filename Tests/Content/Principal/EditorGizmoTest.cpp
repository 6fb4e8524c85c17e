// The editor gizmo's drag, fed pointer rays as the mouse gives them: an
// arrow moves the selection along its axis (by whole steps with SNAP), a ring
// turns it about the pivot (past half a turn, by 45 degrees with Shift).

#include "Principal/EditorGizmo.h"

#include "Harness/EngineTest.h"

#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"

#include <cmath>
#include <limits>

namespace
{
    // Drives the drag functions directly, with no window or mouse: a ray from a fixed eye starts a
    // drag, later rays follow it, and the actors' transforms are then compared with worked values.
    // Two pieces stand at X 100 and X -100 with the pivot midway at the origin, so a move shifts
    // both alike and a turn carries them round opposite ends of one circle. The drag's state lives
    // in an FArrastreGizmo that has to be started before it is followed.
    class EditorGizmo : public FEngineTest
    {
    protected:
        void SetUp() override
        {
            FEngineTest::SetUp();
            for (const FVector& Donde : {FVector(100, 0, 0), FVector(-100, 0, 0)})
            {
                AActor* Pieza = GetWorld()->SpawnActor<AStaticMeshActor>();
                Pieza->SetActorLocation(Donde);
                Piezas.push_back(Pieza);
            }
        }

        // The ray from the eye through Punto.
        static FVector Hacia(const FVector& Ojo, const FVector& Punto) { return (Punto - Ojo).GetSafeNormal(); }

        std::vector<AActor*> Piezas;
    };
}

TEST_F(EditorGizmo, StepsRoundToTheNearestWholeStep)
{
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    // 130 / 50 is 2.6, so three steps, 150; 25 is exactly half a step and goes up to 50, while
    // 24.9 falls to 0. A step of zero, below zero or NaN means no rounding, and the value comes
    // back as it was.
    const struct
    {
        double Valor, Paso, Esperado;
    } Casos[] = {{130, 50, 150}, {-130, 50, -150}, {24.9, 50, 0}, {25, 50, 50}, {130, 0, 130}, {130, -5, 130}, {130, NaN, 130}};
    for (const auto& Caso : Casos) EXPECT_DOUBLE_EQ(AjustarAPaso(Caso.Valor, Caso.Paso), Caso.Esperado) << Caso.Valor << " by " << Caso.Paso;
}

TEST_F(EditorGizmo, AnArrowMovesTheSelectionAlongItsAxis)
{
    const FVector Ojo(0, -600, 0);
    const float Escala = EscalaGizmo(Ojo, FVector::ZeroVector);
    // At 600 units from the pivot the scale is 1, so the 52 used below to grab the arrow is in
    // plain world units.
    ASSERT_FLOAT_EQ(Escala, 1.0f);
    const struct
    {
        const char* Caso;
        double Paso;
        double Hasta;
        double Esperado;
    } Casos[] = {{"free", 0.0, 130.0, 130.0}, {"by 50 cm", 50.0, 130.0, 150.0}, {"by 50 cm, back", 50.0, -80.0, -100.0}};
    for (const auto& Caso : Casos)
    {
        // The cases share the two actors, so each one puts them back first.
        Piezas[0]->SetActorLocation(FVector(100, 0, 0));
        Piezas[1]->SetActorLocation(FVector(-100, 0, 0));
        FArrastreGizmo Arrastre;
        ASSERT_TRUE(EmpezarArrastre(Arrastre, Piezas, FVector::ZeroVector, 0, Ojo, Hacia(Ojo, FVector(52, 0, 0)), Escala)) << Caso.Caso;
        EXPECT_EQ(Arrastre.Eje, 0);
        // The move is measured from the grabbed point, not from the pivot: a pointer going from 52
        // to 182 moves the pieces by 130. The step rounds that distance and not the final
        // positions, so with 50 the first piece goes from 100 to 250; -80 is -1.6 steps and
        // becomes -100.
        SeguirArrastre(Arrastre, Ojo, Hacia(Ojo, FVector(52 + Caso.Hasta, 0, 0)), Caso.Paso, false);
        EXPECT_NEAR(Piezas[0]->GetActorLocation().X, 100 + Caso.Esperado, 0.01) << Caso.Caso;
        EXPECT_NEAR(Piezas[1]->GetActorLocation().X, -100 + Caso.Esperado, 0.01) << Caso.Caso;
        EXPECT_TRUE(Arrastre.bCambio);
    }

    // A press beside every arrow starts nothing and moves nothing.
    Piezas[0]->SetActorLocation(FVector(100, 0, 0));
    Piezas[1]->SetActorLocation(FVector(-100, 0, 0));
    FArrastreGizmo Fuera;
    EXPECT_FALSE(EmpezarArrastre(Fuera, Piezas, FVector::ZeroVector, 0, Ojo, Hacia(Ojo, FVector(52, 0, 200)), Escala));
    // Following a drag that never started must do nothing, even with a ray far along the axis.
    SeguirArrastre(Fuera, Ojo, Hacia(Ojo, FVector(300, 0, 0)), 0.0, false);
    EXPECT_EQ(Piezas[0]->GetActorLocation(), FVector(100, 0, 0));
    EXPECT_FALSE(EmpezarArrastre(Fuera, {}, FVector::ZeroVector, 0, Ojo, Hacia(Ojo, FVector(52, 0, 0)), Escala)) << "nothing selected";
}

TEST_F(EditorGizmo, ARingTurnsTheSelectionAboutThePivot)
{
    const FVector Ojo(0, 0, 1000);
    const float Escala = EscalaGizmo(Ojo, FVector::ZeroVector);
    // The ring grows with the scale, so from this farther eye the rays must aim at the scaled
    // radius to hit it.
    const double Radio = 110.0 * Escala;
    auto Anillo = [&](double Grados) {
        const double R = Grados * UE_PI / 180.0;
        return Hacia(Ojo, FVector(std::cos(R) * Radio, std::sin(R) * Radio, 0));
    };
    const struct
    {
        const char* Caso;
        // The angles the pointer passes through, in order. A single ray at 270 degrees looks the
        // same as one at -90, so the three-quarter turn is fed in quarters and the drag has to add
        // them up.
        std::vector<double> Recorrido;
        bool bShift;
        double Girado;
    } Casos[] = {
        {"30 degrees", {30}, false, 30},
        {"Shift: 30 make 45", {30}, true, 45},
        {"Shift: 20 make nothing", {20}, true, 0},
        {"three quarters of a turn, past the half", {90, 180, 270}, false, 270},
    };
    for (const auto& Caso : Casos)
    {
        Piezas[0]->SetActorLocationAndRotation(FVector(100, 0, 0), FRotator::ZeroRotator);
        Piezas[1]->SetActorLocationAndRotation(FVector(-100, 0, 0), FRotator::ZeroRotator);
        FArrastreGizmo Arrastre;
        ASSERT_TRUE(EmpezarArrastre(Arrastre, Piezas, FVector::ZeroVector, 1, Ojo, Anillo(0), Escala)) << Caso.Caso;
        EXPECT_EQ(Arrastre.Eje, 2) << Caso.Caso << ": seen from above only the Z ring can be picked";
        for (double Grados : Caso.Recorrido) SeguirArrastre(Arrastre, Ojo, Anillo(Grados), 0.0, Caso.bShift);
        const double R = Caso.Girado * UE_PI / 180.0;
        // Girado keeps the pointer's own angle, without the rounding: with Shift it reads 30 while
        // the pieces stand at 45, and 20 while they stand at 0.
        EXPECT_NEAR(Arrastre.Girado, Caso.Recorrido.back(), 0.01) << Caso.Caso;
        EXPECT_TRUE(Piezas[0]->GetActorLocation().Equals(FVector(std::cos(R) * 100, std::sin(R) * 100, 0), 0.05))
            << Caso.Caso << ": " << Piezas[0]->GetActorLocation().ToString();
        EXPECT_TRUE(Piezas[1]->GetActorLocation().Equals(FVector(-std::cos(R) * 100, -std::sin(R) * 100, 0), 0.05)) << Caso.Caso;
        EXPECT_TRUE(Piezas[0]->GetActorRotation().Equals(FRotator(0, Caso.Girado, 0), 0.05)) << Caso.Caso << ": " << Piezas[0]->GetActorRotation().ToString();
    }
}

TEST_F(EditorGizmo, AScreenGoneDuringTheDragIsLeftAlone)
{
    const FVector Ojo(0, -600, 0);
    FArrastreGizmo Arrastre;
    ASSERT_TRUE(EmpezarArrastre(Arrastre, Piezas, FVector::ZeroVector, 0, Ojo, Hacia(Ojo, FVector(52, 0, 0)), EscalaGizmo(Ojo, FVector::ZeroVector)));
    // The drag was started with both pieces, so it has to notice for itself that one is gone; the
    // other still moves by 152 - 52 = 100.
    Piezas[1]->Destroy();
    SeguirArrastre(Arrastre, Ojo, Hacia(Ojo, FVector(152, 0, 0)), 0.0, false);
    EXPECT_NEAR(Piezas[0]->GetActorLocation().X, 200.0, 0.01);
}
