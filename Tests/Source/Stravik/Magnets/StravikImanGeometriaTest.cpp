// Where a joint puts its moving piece and which joint two pieces make: the
// edges, slides, folds, turns and limits, pieces without a frame, groups, the
// hinge frame, and a property test that detects random joints again.

#include "Magnets/StravikIman.h"
#include "Magnets/StravikImanGeometria.h"

#include "Engine/Actor.h"
#include "Engine/World.h"
#include "Harness/EngineTest.h"
#include "Math/RandomStream.h"
#include "PiezasDePrueba.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
    class StravikImanGeometria : public FEngineTest
    {
    protected:
        AActor* Pieza(const FPiezaDePrueba& Datos) { return CrearPieza(GetWorld(), Datos); }

        // Builds the joint in memory and moves nothing. Whatever is not a parameter keeps its
        // default, so the result also serves as the expected value when a detection is refused.
        static FSTRVUnionIman Union(AActor* Ancla, AActor* Movil, int32_t Lado = 1, float Angulo = 0.0f, int32_t Giro = 0)
        {
            FSTRVUnionIman U;
            U.Ancla = Ancla;
            U.Movil = Movil;
            U.Lado = Lado;
            U.Angulo = Angulo;
            U.Giro = Giro;
            return U;
        }

        // Where the joint would put its moving piece, which itself stays put. A joint without a
        // pose is reported here and the caller goes on.
        static FVector Donde(const FSTRVUnionIman& U)
        {
            FVector Ubicacion;
            FRotator Rotacion;
            EXPECT_TRUE(UStravikIman::ImanPose(U, Ubicacion, Rotacion));
            return Ubicacion;
        }

    };

    const FVector EjeY(0.0, 1.0, 0.0);
}

TEST_F(StravikImanGeometria, EqualPiecesAtTheAnchorsPlusXEdgeSlideOnlyFromFiveCentimetres)
{
    AActor* A = Pieza({});
    struct FCaso
    {
        // Along Y; the edge runs along -Y.
        double Corrido;
        float Desliz;
    };
    // The edge runs along -Y, so the slide has the opposite sign of the shift: 8 cm along +Y is
    // stored as -8. A shift of 3 cm falls under the 5 cm threshold and is stored as 0.
    const FCaso Casos[] = {{0.0, 0.0f}, {3.0, 0.0f}, {-3.0, 0.0f}, {8.0, -8.0f}, {-8.0, 8.0f}, {-60.0, 60.0f}};
    for (const FCaso& Caso : Casos)
    {
        AActor* M = Pieza({.Actor = FTransform(FVector(100.0, Caso.Corrido, 0.0))});
        FSTRVUnionIman U;
        ASSERT_TRUE(UStravikIman::ImanAutoDetectar(A, M, U)) << Caso.Corrido;
        EXPECT_EQ(U.Ancla, A);
        EXPECT_EQ(U.Movil, M);
        EXPECT_EQ(U.Lado, 1) << Caso.Corrido;
        EXPECT_EQ(U.Giro, 0) << Caso.Corrido;
        EXPECT_EQ(U.Angulo, 0.0f) << Caso.Corrido;
        // Equal edges: the start alignment wins the tie.
        EXPECT_EQ(U.Alineacion, 0) << Caso.Corrido;
        EXPECT_FLOAT_EQ(U.Desliz, Caso.Desliz) << Caso.Corrido;
        // Scored with the slide where it stands.
        EXPECT_NEAR(ImanDetectarPar(A, M, U), 0.0, 1e-6) << Caso.Corrido;
        // Applied, a small slide makes the ends flush.
        ASSERT_TRUE(UStravikIman::ImanAplicar(U));
        // Shifted by 8, the piece stays at Y = 8; shifted by 3, the stored 0 brings it back to Y =
        // 0.
        EXPECT_TRUE(MismaPose(M, FVector(100.0, -U.Desliz, 0.0), FQuat::Identity)) << Caso.Corrido;
    }
}

TEST_F(StravikImanGeometria, FoldsSnapToRightAnglesAndTenthsOfADegree)
{
    AActor* A = Pieza({});
    struct FCaso
    {
        double Pliegue;
        float Angulo;
    };
    // A fold within about a degree of a right angle takes it: 89.3 and 90.9 give 90, and 0.6 gives
    // 0. The others round to a tenth, so 45.44 gives 45.4 and -135.06 gives -135.1. Since -180 and
    // 180 are the same pose, the positive one is stored.
    const FCaso Casos[] = {{89.3, 90.0f}, {-89.3, -90.0f}, {45.44, 45.4f}, {-45.44, -45.4f}, {0.6, 0.0f}, {12.34, 12.3f}, {-180.0, 180.0f}, {90.9, 90.0f}, {-135.06, -135.1f}};
    for (const FCaso& Caso : Casos)
    {
        // Folded about A's +X edge (the +Y axis), towards A's -Z for a positive fold.
        const FQuat Giro(EjeY, FMath::DegreesToRadians(Caso.Pliegue));
        // The piece is 60 cm wide, so its centre lies 30 cm from the hinge at X = 50. Turning that
        // arm with the piece keeps the edges together: at 90 degrees the centre would be at (50,
        // 0, -30).
        AActor* M = Pieza({.Ancho = 60.0, .Actor = FTransform(Giro, FVector(50.0, 0.0, 0.0) + Giro.RotateVector(FVector(30.0, 0.0, 0.0)))});
        FSTRVUnionIman U;
        ASSERT_TRUE(UStravikIman::ImanAutoDetectar(A, M, U)) << Caso.Pliegue;
        EXPECT_EQ(U.Lado, 1) << Caso.Pliegue;
        EXPECT_EQ(U.Giro, 0) << Caso.Pliegue;
        EXPECT_FLOAT_EQ(U.Angulo, Caso.Angulo) << Caso.Pliegue;
        EXPECT_EQ(U.Desliz, 0.0f) << Caso.Pliegue;
    }
}

TEST_F(StravikImanGeometria, AQuarterTurnDetectsAnOddTurnAndSwapsTheHalfSizes)
{
    AActor* A = Pieza({});
    // 60 by 100 turned a quarter: 100 across the edge, 60 along it.
    const FQuat Cuarto(FVector(0.0, 0.0, 1.0), FMath::DegreesToRadians(90.0));
    // Turned, its 100 cm side reaches across the edge, so the centre lies 50 + 50 = 100 cm from
    // A's.
    AActor* M = Pieza({.Ancho = 60.0, .Actor = FTransform(Cuarto, FVector(100.0, 0.0, 0.0))});
    FSTRVUnionIman U;
    ASSERT_TRUE(UStravikIman::ImanAutoDetectar(A, M, U));
    EXPECT_EQ(U.Lado, 1);
    EXPECT_EQ(U.Giro, 1);
    EXPECT_EQ(U.Angulo, 0.0f);
    // Compares the pose and leaves the alignment unchecked.
    EXPECT_TRUE(DondeLaPone(U));
    // Turned the other way, in its own place; flush at the start end, 20 cm along the edge (-Y).
    U.Giro = 3;
    U.Alineacion = 0;
    // The edge starts at Y = 50 and the piece takes 60 cm of it, so its centre is at 50 - 30 = 20.
    EXPECT_TRUE(Donde(U).Equals(FVector(100.0, 20.0, 0.0), 1e-9)) << Donde(U).ToString();
    U.Giro = 2;
    // An even turn puts the 60 cm side across the edge again: 50 + 30 = 80. Along the edge both
    // are now 100 cm, so start alignment no longer shifts the piece.
    EXPECT_TRUE(Donde(U).Equals(FVector(80.0, 0.0, 0.0), 1e-9)) << Donde(U).ToString();
}

TEST_F(StravikImanGeometria, TheSlideKeepsOneCentimetreOfSharedEdge)
{
    struct FCaso
    {
        double Ancla;
        double Movil;
        int32_t Alineacion;
        float Desliz;
        // Where the moving piece's centre lands along Y (the edge runs along -Y).
        double Y;
        // Half of each edge added together, less the centimetre that must stay shared: 50 + 20 - 1
        // = 69. For two edges of 0.4 cm this would be negative, and the limit is 0.
        double Limite;
    };
    // The limit holds for the alignment's shift and the slide together. At the start alignment the
    // centre is at Y = 50 - 20 = 30; a slide of -100 would take it to 130, and it stops at 69.
    // Alignments outside 0 to 2 are clamped, so 7 acts as 2 and -1 as 0.
    const FCaso Casos[] = {
        {100.0, 40.0, 1, 500.0f, -69.0, 69.0},
        {100.0, 40.0, 1, -500.0f, 69.0, 69.0},
        {100.0, 40.0, 1, 10.0f, -10.0, 69.0},
        {100.0, 40.0, 0, 0.0f, 30.0, 69.0},
        {100.0, 40.0, 2, 0.0f, -30.0, 69.0},
        {100.0, 40.0, 0, -100.0f, 69.0, 69.0},
        {100.0, 40.0, 7, 0.0f, -30.0, 69.0},
        {100.0, 40.0, -1, 0.0f, 30.0, 69.0},
        {0.4, 0.4, 1, 30.0f, 0.0, 0.0},
        {0.4, 0.4, 0, 0.0f, 0.0, 0.0},
    };
    for (const FCaso& Caso : Casos)
    {
        AActor* A = Pieza({.Alto = Caso.Ancla});
        // Parked 5 m above the anchor; the expected Y values depend on the sizes, the alignment
        // and the slide, not on where the piece starts.
        AActor* M = Pieza({.Alto = Caso.Movil, .Actor = FTransform(FVector(0.0, 0.0, 500.0))});
        FSTRVUnionIman U = Union(A, M);
        U.Alineacion = Caso.Alineacion;
        U.Desliz = Caso.Desliz;
        const FVector Ubicacion = Donde(U);
        EXPECT_NEAR(Ubicacion.Y, Caso.Y, 1e-9) << Caso.Movil << " " << Caso.Alineacion << " " << Caso.Desliz;
        // A slide asked for far along the edge stops at the limit.
        FSTRVUnionIman Centrada = U;
        // Centred, the alignment adds no shift, so the slide that comes back is the limit itself.
        Centrada.Alineacion = 1;
        EXPECT_NEAR(UStravikIman::ImanDeslizDesdeUbicacion(Centrada, FVector(0.0, -1000.0, 0.0)), Caso.Limite, 1e-4) << Caso.Movil;
    }
}

TEST_F(StravikImanGeometria, TheSlideFromAWantedLocationUnderTheJointsAlignment)
{
    AActor* A = Pieza({});
    // The actor's own place at 300 must not count, as the location to reach is passed in
    // separately.
    AActor* M = Pieza({.Alto = 40.0, .CentroCaja = FVector(10.0, 5.0, 0.0), .Actor = FTransform(FVector(300.0, 300.0, 300.0))});
    FSTRVUnionIman U = Union(A, M);
    // The mesh's centre sits 5 cm along +Y from its actor's location.
    EXPECT_NEAR(UStravikIman::ImanDeslizDesdeUbicacion(U, FVector(0.0, 12.0, 0.0)), -17.0f, 1e-5);
    U.Alineacion = 0;
    // The wanted actor location puts the mesh's centre at Y = 12 + 5 = 17. Centred, that is a
    // slide of -17; flush at the start the centre rests at 50 - 20 = 30, and 30 - 17 leaves 13.
    EXPECT_NEAR(UStravikIman::ImanDeslizDesdeUbicacion(U, FVector(0.0, 12.0, 0.0)), 13.0f, 1e-5);
    // Not finite: the joint's own slide, never a NaN.
    U.Desliz = 7.5f;
    // X and Z do not run along this edge, yet a bad value there is refused as well.
    for (const FVector& Mala : {FVector(NAN, 0.0, 0.0), FVector(0.0, INFINITY, 0.0), FVector(0.0, 0.0, -INFINITY)})
    {
        EXPECT_EQ(UStravikIman::ImanDeslizDesdeUbicacion(U, Mala), 7.5f) << Mala.ToString();
    }
}

TEST_F(StravikImanGeometria, PiecesWithoutAFrameHaveNoPoseHingeOrJoint)
{
    // Placed and turned away from the origin, so that its pose cannot be confused with a zeroed
    // output.
    AActor* Buena = Pieza({.Actor = FTransform(FRotator(10.0, 20.0, 30.0), FVector(1.0, 2.0, 3.0))});
    const EPiezaRota Rotas[] = {EPiezaRota::SinComponente, EPiezaRota::SinMalla, EPiezaRota::AnchoCero};
    for (const EPiezaRota Como : Rotas)
    {
        AActor* Rota = CrearPiezaRota(GetWorld(), Como);
        Rota->SetActorLocationAndRotation(FVector(5.0, 6.0, 7.0), FRotator(0.0, 45.0, 0.0));
        const auto Caso = static_cast<int>(Como);
        // The frameless piece is tried as the moving one and as the anchor, since a joint needs
        // the frames of both.
        for (const FSTRVUnionIman& U : {Union(Buena, Rota), Union(Rota, Buena)})
        {
            FVector Ubicacion;
            FRotator Rotacion;
            EXPECT_FALSE(UStravikIman::ImanPose(U, Ubicacion, Rotacion)) << Caso;
            // A refused pose still fills its outputs, with the moving piece's present location and
            // rotation.
            EXPECT_EQ(Ubicacion, U.Movil->GetActorLocation()) << Caso;
            EXPECT_TRUE(Rotacion.Equals(U.Movil->GetActorRotation(), 1e-9)) << Caso;
            // Filled with 9 beforehand, so the checks below show that the refused call writes its
            // outputs: the moving piece's location and a zero rotation.
            FVector Pivote(9.0);
            Rotacion = FRotator(9.0);
            EXPECT_FALSE(UStravikIman::ImanMarcoBisagra(U, Pivote, Rotacion)) << Caso;
            EXPECT_EQ(Pivote, U.Movil->GetActorLocation()) << Caso;
            EXPECT_EQ(Rotacion, FRotator::ZeroRotator) << Caso;
            FSTRVUnionIman Detectada;
            // A leftover value that the refused detection must clear. What comes back names the
            // two pieces and has Lado 1, and the score is -1.
            Detectada.Lado = 3;
            EXPECT_EQ(ImanDetectarPar(U.Ancla, U.Movil, Detectada), -1.0) << Caso;
            EXPECT_EQ(Detectada, Union(U.Ancla, U.Movil)) << Caso;
            EXPECT_FALSE(UStravikIman::ImanAplicar(U)) << Caso;
        }
        // Still where it was put, after being refused in both roles.
        EXPECT_EQ(Rota->GetActorLocation(), FVector(5.0, 6.0, 7.0));
    }

    // No piece, a dead one, or one piece twice; the pose of no piece is the origin.
    AActor* Muerta = Pieza({});
    Muerta->Destroy();
    for (const FSTRVUnionIman& U : {Union(nullptr, nullptr), Union(Buena, nullptr), Union(Buena, Muerta), Union(Buena, Buena)})
    {
        FVector Ubicacion(9.0);
        FRotator Rotacion(9.0);
        EXPECT_FALSE(UStravikIman::ImanPose(U, Ubicacion, Rotacion));
        // A piece used twice still has a location to report, although the joint itself is refused.
        EXPECT_EQ(Ubicacion, U.Movil == Buena ? Buena->GetActorLocation() : FVector::ZeroVector);
        FSTRVUnionIman Detectada;
        EXPECT_FALSE(UStravikIman::ImanAutoDetectar(U.Ancla, U.Movil, Detectada));
    }

    // A joint whose angle or slide is not finite places nothing.
    AActor* Otra = Pieza({.Actor = FTransform(FVector(0.0, 0.0, 400.0))});
    FSTRVUnionIman U = Union(Buena, Otra);
    U.Angulo = NAN;
    EXPECT_FALSE(UStravikIman::ImanAplicar(U));
    // Restored first, so that the infinite slide is the one reason for the second refusal.
    U.Angulo = 0.0f;
    U.Desliz = INFINITY;
    EXPECT_FALSE(UStravikIman::ImanAplicar(U));
    EXPECT_EQ(Otra->GetActorLocation(), FVector(0.0, 0.0, 400.0));
}

TEST_F(StravikImanGeometria, APieceWithoutARootStandsAtTheOrigin)
{
    AActor* A = CrearPiezaRota(GetWorld(), EPiezaRota::SinRaiz);
    // Touches the +X edge of the other piece, whose 100 cm mesh is centred on the origin.
    AActor* M = Pieza({.Actor = FTransform(FVector(100.0, 0.0, 0.0))});
    FSTRVUnionIman U;
    ASSERT_TRUE(UStravikIman::ImanAutoDetectar(A, M, U));
    EXPECT_EQ(U.Lado, 1);
    EXPECT_EQ(U.Desliz, 0.0f);
    // It cannot be moved.
    EXPECT_FALSE(UStravikIman::ImanAplicar(Union(M, A)));
}

TEST_F(StravikImanGeometria, FarApartPiecesStillMakeAJoint)
{
    AActor* A = Pieza({});
    AActor* M = Pieza({.Ancho = 30.0, .Actor = FTransform(FRotator(33.0, -70.0, 12.0), FVector(5000.0, -3000.0, 800.0))});
    FSTRVUnionIman U;
    EXPECT_TRUE(UStravikIman::ImanAutoDetectar(A, M, U));
    // The score is about 0 for pieces that already fit and -1 for a refusal. A large positive one
    // shows that distance makes a joint worse without ruling it out.
    EXPECT_GT(ImanDetectarPar(A, M, U), 1000.0);
}

TEST_F(StravikImanGeometria, TheMeshsPlaceInsideItsActorDoesNotChangeWhereTheMeshLands)
{
    AActor* A = Pieza({.Actor = FTransform(FRotator(0.0, 30.0, 90.0), FVector(0.0, 0.0, 200.0))});
    FSTRVMarcoPieza Anchor;
    // Read once before the loop, since A anchors each joint and does not move.
    ASSERT_TRUE(ImanMarcoPieza(A, Anchor));
    // The same 80 cm width with the box off centre, the mesh turned inside its actor, and both at
    // once from another starting place. Joints work with the mesh's frame, so the mesh must land
    // in one spot while the actor's own location differs.
    const FPiezaDePrueba Variantes[] = {
        {.Ancho = 80.0},
        {.Ancho = 80.0, .CentroCaja = FVector(25.0, -10.0, 0.0)},
        {.Ancho = 80.0, .Malla = FTransform(FRotator(0.0, 0.0, 90.0), FVector(0.0, 40.0, -15.0))},
        {.Ancho = 80.0, .CentroCaja = FVector(-5.0, 5.0, 0.0), .Malla = FTransform(FRotator(20.0, 45.0, -30.0), FVector(7.0, 8.0, 9.0)),
         .Actor = FTransform(FRotator(1.0, 2.0, 3.0), FVector(-400.0, 0.0, 0.0))},
    };
    for (const FPiezaDePrueba& Variante : Variantes)
    {
        AActor* M = Pieza(Variante);
        ASSERT_TRUE(UStravikIman::ImanAplicar(Union(A, M, 1, 0.0f)));
        FSTRVMarcoPieza Marco;
        ASSERT_TRUE(ImanMarcoPieza(M, Marco));
        // Flat beside A's +X edge: 50 + 40 cm from A's centre, turned as A.
        EXPECT_TRUE(Marco.Centro.Equals(Anchor.Centro + Anchor.EjeX * 90.0, 1e-6)) << Marco.Centro.ToString();
        // With no fold and no turn the mesh ends up parallel to the anchor's mesh, whatever
        // rotation it has inside its actor.
        EXPECT_LT(FMath::RadiansToDegrees(Marco.RotacionMundo.AngularDistance(Anchor.RotacionMundo)), 1e-6);
    }
}

TEST_F(StravikImanGeometria, TheHingeFrameLiesOnTheSharedEdge)
{
    AActor* A = Pieza({});
    AActor* M = Pieza({.Actor = FTransform(FVector(0.0, 0.0, 300.0))});
    FSTRVUnionIman U = Union(A, M, 1, 90.0f);
    U.Desliz = 20.0f;
    FVector Pivote;
    FRotator Rotacion;
    ASSERT_TRUE(UStravikIman::ImanMarcoBisagra(U, Pivote, Rotacion));
    // The pivot follows the slide: it lies on A's edge at X = 50, level with the moving piece's
    // centre at Y = -20, not at the middle of the edge.
    EXPECT_TRUE(Pivote.Equals(FVector(50.0, -20.0, 0.0), 1e-9)) << Pivote.ToString();
    FVector X, Y, Z;
    // The frame's X is the axis of the fold. Checking X and Z is enough, because the third axis
    // follows from them.
    Rotacion.GetAxes(X, Y, Z);
    EXPECT_TRUE(X.Equals(EjeY, 1e-9)) << X.ToString();
    EXPECT_TRUE(Z.Equals(FVector(-1.0, 0.0, 0.0), 1e-9)) << Z.ToString();
    // The folded piece hangs from the pivot's line towards A's -Z.
    EXPECT_TRUE(Donde(U).Equals(FVector(50.0, -20.0, -50.0), 1e-9)) << Donde(U).ToString();
}

TEST_F(StravikImanGeometria, GroupsMakeAJointBetweenTheirClosestPieces)
{
    // Two rows turned together: A1 A2 on the left, M1 M2 touching them on the right.
    const FQuat Giro(FVector(0.0, 0.0, 1.0), FMath::DegreesToRadians(30.0));
    // Places a point of the untilted layout after the common turn, so the pieces keep their
    // arrangement while none is lined up with the world's axes.
    const auto En = [&](double X, double Y) { return FTransform(Giro, Giro.RotateVector(FVector(X, Y, 0.0))); };
    AActor* A1 = Pieza({.Actor = En(0.0, 0.0)});
    AActor* A2 = Pieza({.Actor = En(0.0, -100.0)});
    AActor* M1 = Pieza({.Actor = En(100.0, 0.0)});
    // 2 cm out of the rows' plane, so that A1 and M1 are the closest pair.
    AActor* M2 = Pieza({.Actor = FTransform(Giro, Giro.RotateVector(FVector(100.0, -100.0, 2.0)))});

    FSTRVUnionIman Simple, Par;
    // Nulls and repeats are dropped before the groups are counted, so this is one piece against
    // one. The result must equal the plain pair detection and not count as a group.
    ASSERT_TRUE(UStravikIman::ImanAutoDetectarGrupos({A1}, {M1, M1, nullptr}, Simple));
    ASSERT_TRUE(UStravikIman::ImanAutoDetectar(A1, M1, Par));
    EXPECT_EQ(Simple, Par);
    EXPECT_FALSE(EsUnionDeGrupo(Simple));

    FSTRVUnionIman Grupo;
    ASSERT_TRUE(UStravikIman::ImanAutoDetectarGrupos({A1, A2, A1}, {M1, nullptr, M2}, Grupo));
    EXPECT_EQ(Grupo.Ancla, A1);
    EXPECT_EQ(Grupo.Movil, M1);
    // The block leaves out the moving piece, while the anchor group below includes the anchor.
    EXPECT_EQ(Grupo.Bloque, std::vector<AActor*>{M2});
    EXPECT_EQ(Grupo.GrupoAncla, (std::vector<AActor*>{A1, A2}));
    ASSERT_EQ(Grupo.BloqueRel.size(), 1u);
    // The offset is measured in M1's own frame, so the common turn of 30 degrees drops out and
    // leaves the plain distance between the two.
    EXPECT_TRUE(Grupo.BloqueRel[0].GetTranslation().Equals(FVector(0.0, -100.0, 2.0), 1e-9)) << Grupo.BloqueRel[0].GetTranslation().ToString();
    EXPECT_TRUE(Grupo.BloqueRel[0].GetRotation().Equals(FQuat::Identity, 1e-9));

    // The block keeps its place when the joint moves the moving piece.
    Grupo.Angulo = 90.0f;
    ASSERT_TRUE(UStravikIman::ImanAplicar(Grupo));
    // The expected place is worked out from M1's new transform, so it holds for any fold of the
    // joint.
    EXPECT_TRUE(MismaPose(M2, M1->GetActorTransform().TransformPositionNoScale(FVector(0.0, -100.0, 2.0)), M1->GetActorQuat()));

    // A piece on both sides, a moving group holding nothing but a null, and an empty anchor group.
    for (const auto& [Anclas, Moviles] : {std::pair<std::vector<AActor*>, std::vector<AActor*>>{{A1, M1}, {M1}},
                                          {{A1}, {nullptr}}, {{}, {M1}}})
    {
        // Starts as a filled joint to show that a refusal empties it. A refused pair is different:
        // it keeps the names of its two pieces.
        FSTRVUnionIman Nada = Grupo;
        EXPECT_FALSE(UStravikIman::ImanAutoDetectarGrupos(Anclas, Moviles, Nada));
        EXPECT_EQ(Nada, FSTRVUnionIman());
    }
}

TEST_F(StravikImanGeometria, RandomJointsAreDetectedAgainWhereTheyStand)
{
    // A fixed seed, so that a failing case can be run again.
    FRandomStream Azar(18);
    const auto Rotacion = [&] { return FRotator(Azar.FRandRange(-180.0, 180.0), Azar.FRandRange(-180.0, 180.0), Azar.FRandRange(-180.0, 180.0)); };
    const auto Vector = [&](double Medio) { return FVector(Azar.FRandRange(-Medio, Medio), Azar.FRandRange(-Medio, Medio), Azar.FRandRange(-Medio, Medio)); };
    const auto PiezaAlAzar = [&] {
        return Pieza({.Ancho = Azar.FRandRange(20.0, 300.0),
                      .Alto = Azar.FRandRange(20.0, 300.0),
                      .CentroCaja = FVector(Azar.FRandRange(-30.0, 30.0), Azar.FRandRange(-30.0, 30.0), 0.0),
                      .Malla = FTransform(Rotacion(), Vector(60.0)),
                      .Actor = FTransform(Rotacion(), Vector(1000.0))});
    };
    // Right angles and whole tenths, values that detection stores as they are. Any other fold
    // would be rounded and the pose would not match.
    const float Angulos[] = {0.0f, 45.4f, -45.4f, 90.0f, -90.0f, 180.0f};
    int32_t Probados = 0;
    // Some draws are left out below, so up to 400 are made to get 150 joints.
    for (int32_t Caso = 0; Caso < 400 && Probados < 150; ++Caso)
    {
        AActor* A = PiezaAlAzar();
        AActor* M = PiezaAlAzar();
        FSTRVUnionIman U = Union(A, M, Azar.RandRange(0, 3), Angulos[Azar.RandHelper(6)], Azar.RandRange(0, 3));
        U.Alineacion = Azar.RandRange(0, 2);
        FSTRVMarcoUnion Marco;
        ASSERT_TRUE(ImanMarcoUnion(U, Marco)) << Caso;
        // Two draws in three ask for a slide; the rest keep 0.
        if (Azar.RandHelper(3) > 0)
        {
            const float Desliz = static_cast<float>((Azar.RandHelper(2) ? 1.0 : -1.0) * Azar.FRandRange(5.0, 100.0));
            // Desfase is the alignment's shift. A slide that would take the sum past the limit is
            // dropped, and the joint stays at 0.
            if (std::fabs(Desliz + Marco.Desfase) <= Marco.Limite) U.Desliz = Desliz;
        }
        // Detection snaps slides under 5 cm to 0 under whichever alignment it
        // picks: leave out the joints where one of the three would be so small.
        const double e = Marco.Lado.MitadMovilBorde, g = Marco.Lado.MitadAnclaBorde, w = U.Desliz + Marco.Desfase;
        // The three values tested are the slides that this one pose has under the three
        // alignments. With half edges of 20 and 50 and a shift of 30, they are 30, 60 and 0. Next
        // to nothing counts as 0, and 5.01 leaves a margin for rounding above the threshold.
        const auto Claro = [](double Desliz) { return std::fabs(Desliz) < 1e-3 || std::fabs(Desliz) > 5.01; };
        if (!Claro(w) || !Claro(w - (e - g)) || !Claro(w - (g - e)))
        {
            // Destroyed here because continue skips the clean-up at the end of the loop.
            A->Destroy();
            M->Destroy();
            continue;
        }
        ++Probados;
        ASSERT_TRUE(UStravikIman::ImanAplicar(U)) << Caso;
        FSTRVUnionIman Detectada;
        ASSERT_TRUE(UStravikIman::ImanAutoDetectar(A, M, Detectada)) << Caso;
        // The detected joint may differ from U in its fields, since several joints can describe
        // one pose. What must agree is the place where U has just put the piece.
        EXPECT_TRUE(DondeLaPone(Detectada)) << "case " << Caso << ": " << ::testing::PrintToString(U) << " detected as " << ::testing::PrintToString(Detectada);
        A->Destroy();
        M->Destroy();
    }
    // Keeps the test from passing with few joints tried, should the filter leave out too many.
    EXPECT_GE(Probados, 100);
}
