// The editor's undo history of finished drags: UNDO and REDO walk the
// steps both ways, a new step drops what was undone, only the last 50 are
// kept, and a screen gone meanwhile is skipped.

#include "Principal/EditorHistorial.h"

#include "Harness/EngineTest.h"

#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"

namespace
{
    class EditorHistorial : public FEngineTest
    {
    protected:
        void SetUp() override
        {
            FEngineTest::SetUp();
            for (int I = 0; I < 2; ++I) Piezas.push_back(GetWorld()->SpawnActor<AStaticMeshActor>());
        }

        // Moves the screens by Paso along X, as a finished drag, and records it.
        void Arrastrar(double Paso)
        {
            std::vector<TWeakObjectPtr<AActor>> Actores;
            std::vector<FTransform> Antes;
            for (AActor* Pieza : Piezas)
            {
                Actores.emplace_back(Pieza);
                Antes.push_back(Pieza->GetActorTransform());
                Pieza->AddActorWorldOffset(FVector(Paso, 0, 0));
            }
            Historial.Registrar(Actores, Antes);
        }

        double X(int I) const { return Piezas[I]->GetActorLocation().X; }

        std::vector<AActor*> Piezas;
        FHistorialEditor Historial;
    };
}

TEST_F(EditorHistorial, UndoAndRedoWalkTheStepsBothWays)
{
    EXPECT_FALSE(Historial.Deshacer());
    EXPECT_FALSE(Historial.Rehacer());
    Arrastrar(100);
    Arrastrar(10);
    Piezas[1]->SetActorRotation(FRotator(0, 30, 0));
    const struct
    {
        const char* Accion;
        bool bRehacer;
        bool bHecho;
        double X;
    } Pasos[] = {
        {"undo the second drag", false, true, 100}, {"undo the first", false, true, 0},   {"nothing more to undo", false, false, 0},
        {"redo the first", true, true, 100},        {"redo the second", true, true, 110}, {"nothing more to redo", true, false, 110},
        {"undo again", false, true, 100},
    };
    for (const auto& Paso : Pasos)
    {
        EXPECT_EQ(Paso.bRehacer ? Historial.Rehacer() : Historial.Deshacer(), Paso.bHecho) << Paso.Accion;
        EXPECT_DOUBLE_EQ(X(0), Paso.X) << Paso.Accion;
        EXPECT_DOUBLE_EQ(X(1), Paso.X) << Paso.Accion;
    }
    // The whole transform comes back: the turn made after the second drag is gone with its undo.
    EXPECT_TRUE(Piezas[1]->GetActorRotation().Equals(FRotator::ZeroRotator));

    Arrastrar(5);
    EXPECT_EQ(Historial.PasosRehacer(), 0u) << "a new drag drops what was undone";
    EXPECT_FALSE(Historial.Rehacer());
    EXPECT_DOUBLE_EQ(X(0), 105);
}

TEST_F(EditorHistorial, OnlyTheLastFiftyStepsAreKept)
{
    for (int I = 0; I < 60; ++I) Arrastrar(1);
    EXPECT_EQ(Historial.PasosDeshacer(), FHistorialEditor::MaximoPasos);
    while (Historial.Deshacer()) {}
    EXPECT_DOUBLE_EQ(X(0), 10) << "the first ten drags can no longer be undone";
}

TEST_F(EditorHistorial, AScreenGoneMeanwhileIsSkipped)
{
    Arrastrar(100);
    Piezas[1]->Destroy();
    EXPECT_TRUE(Historial.Deshacer());
    EXPECT_DOUBLE_EQ(X(0), 0);
    EXPECT_TRUE(Historial.Rehacer());
    EXPECT_DOUBLE_EQ(X(0), 100);

    // A drag whose screens are all gone leaves no step.
    std::vector<TWeakObjectPtr<AActor>> Ninguno{TWeakObjectPtr<AActor>(Piezas[1])};
    Historial.Registrar(Ninguno, {FTransform()});
    EXPECT_EQ(Historial.PasosDeshacer(), 1u);
}
