// The operations on the joint list: applying with a block, the cascade,
// finding a selection's joint, the setters, joining, inverting, cleaning up
// and separating, and the calls the content makes by name.

#include "Magnets/StravikIman.h"
#include "Magnets/StravikImanGeometria.h"

#include "Engine/Actor.h"
#include "Engine/World.h"
#include "Harness/EngineTest.h"
#include "Object/FunctionCall.h"
#include "PiezasDePrueba.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace
{
    // Gives each test a fresh grid of pieces known by letter. The tests build joints from the
    // letters and call the operations on lists of their own.
    class StravikImanOperaciones : public FEngineTest
    {
    protected:
        // Six 100 cm pieces: A B C in a row along +X, D E F the row below (-Y).
        void SetUp() override
        {
            // The base comes first, as the pieces are spawned into its world.
            FEngineTest::SetUp();
            for (int I = 0; I < 6; ++I)
            {
                const char Nombre = static_cast<char>('A' + I);
                // Column and row come from the index: E is 4, so it stands at (100, -100, 0).
                Piezas[Nombre] = CrearPieza(GetWorld(), {.Actor = FTransform(FVector(100.0 * (I % 3), -100.0 * (I / 3), 0.0))});
            }
        }

        // at() throws for a letter outside the grid, where operator[] would add a null piece.
        AActor* P(char Nombre) { return Piezas.at(Nombre); }

        // Fills in a joint without moving anything. Seen from the anchor, side 1 is its +X edge, 0
        // is -X and 2 is -Y, so the default matches the order of a row.
        FSTRVUnionIman Union(char Ancla, char Movil, int32_t Lado = 1)
        {
            FSTRVUnionIman U;
            U.Ancla = P(Ancla);
            U.Movil = P(Movil);
            U.Lado = Lado;
            return U;
        }

        std::map<char, AActor*> Piezas;
    };
}

TEST_F(StravikImanOperaciones, ApplyingCarriesTheBlockByItsOffsets)
{
    FSTRVUnionIman U = Union('A', 'B');
    U.Angulo = 90.0f;
    // Members and offsets are paired by index. The null, the anchor and the moving piece are
    // skipped but still use up their offsets, so D takes the fifth one and E, the sixth member,
    // has none.
    U.Bloque = {P('C'), nullptr, P('A'), P('B'), P('D'), P('E')};
    // The scale of 5 is there to be ignored; the turn is 1 radian.
    U.BloqueRel = {FTransform(FQuat(FVector(0.0, 0.0, 1.0), 1.0), FVector(0.0, 0.0, 10.0), FVector(5.0)), FTransform(), FTransform(), FTransform(), FTransform(FVector(1.0, 2.0, 3.0))};
    const FVector DondeE = P('E')->GetActorLocation();
    ASSERT_TRUE(UStravikIman::ImanAplicar(U));
    EXPECT_TRUE(DondeLaPone(U));
    // Read after applying, because the offsets count from the place the moving piece has just
    // taken.
    const FTransform Movil = P('B')->GetActorTransform();
    // The offset's turn happens in the moving piece's own frame, hence its place on the right of
    // the product.
    EXPECT_TRUE(MismaPose(P('C'), Movil.TransformPositionNoScale(FVector(0.0, 0.0, 10.0)), Movil.GetRotation() * FQuat(FVector(0.0, 0.0, 1.0), 1.0)));
    EXPECT_TRUE(MismaPose(P('D'), Movil.TransformPositionNoScale(FVector(1.0, 2.0, 3.0)), Movil.GetRotation()));
    // The offsets' scale is not used; the anchor and the moving piece are never block members; E has no offset.
    EXPECT_EQ(P('C')->GetActorScale3D(), FVector::OneVector);
    EXPECT_EQ(P('A')->GetActorLocation(), FVector::ZeroVector);
    EXPECT_EQ(P('E')->GetActorLocation(), DondeE);
}

TEST_F(StravikImanOperaciones, TheCascadeFollowsTheChainPassAfterPass)
{
    // B hangs from A below the list's B -> C, so C is placed in a second pass.
    std::vector<FSTRVUnionIman> Uniones = {Union('B', 'C', 2), Union('A', 'B', 3)};
    Uniones[1].Angulo = 45.0f;
    // The result counts the joints placed. In the first pass B has not been reached and B -> C
    // waits; A -> B is placed, and the second pass does the rest.
    EXPECT_EQ(UStravikIman::ImanAplicarCascada(Uniones, {P('A')}), 2);
    EXPECT_TRUE(DondeLaPone(Uniones[1]));
    // Checked after both were placed: C must fit B's final pose, not the one B had at the start.
    EXPECT_TRUE(DondeLaPone(Uniones[0]));

    // Only a moving piece moved: it stays where it is, its chain follows.
    P('C')->SetActorLocation(FVector(0.0, 0.0, 1000.0));
    // A was not among the moved pieces, so A -> C is left alone and C is not pulled back. C -> F
    // is the one joint counted; the null and the repeated C change nothing.
    EXPECT_EQ(UStravikIman::ImanAplicarCascada({Union('A', 'C'), Union('C', 'F')}, {P('C'), nullptr, P('C')}), 1);
    EXPECT_EQ(P('C')->GetActorLocation(), FVector(0.0, 0.0, 1000.0));
    EXPECT_TRUE(DondeLaPone(Union('C', 'F')));

    // A loop: each joint once, B placed from A, then A from B.
    const std::vector<FSTRVUnionIman> Bucle = {Union('A', 'B'), Union('B', 'A', 0)};
    // Placing A again does not start another round, which is what makes a loop end.
    EXPECT_EQ(UStravikIman::ImanAplicarCascada(Bucle, {P('A')}), 2);
    EXPECT_TRUE(DondeLaPone(Bucle[1]));

    // A block member is reached with its moving piece.
    FSTRVUnionIman Bloque = Union('D', 'E');
    Bloque.Bloque = {P('F')};
    Bloque.BloqueRel = {FTransform(FVector(100.0, 0.0, 0.0))};
    // Starting from D, the joint moves E and carries F along. That makes F a moved anchor, so F ->
    // C, listed first, is placed in a later pass.
    EXPECT_EQ(UStravikIman::ImanAplicarCascada({Union('F', 'C', 3), Bloque}, {P('D')}), 2);

    // Nothing to start from, no joints, a joint that cannot be placed.
    EXPECT_EQ(UStravikIman::ImanAplicarCascada(Bucle, {}), 0);
    EXPECT_EQ(UStravikIman::ImanAplicarCascada(Bucle, {nullptr}), 0);
    EXPECT_EQ(UStravikIman::ImanAplicarCascada({}, {P('A')}), 0);
    FSTRVUnionIman Rota = Union('A', 'B');
    Rota.Movil = CrearPiezaRota(GetWorld(), EPiezaRota::SinMalla);
    // The joint that cannot be placed is not counted and does not stop the other one from the same
    // anchor.
    EXPECT_EQ(UStravikIman::ImanAplicarCascada({Rota, Union('A', 'D', 2)}, {P('A')}), 1);
}

TEST_F(StravikImanOperaciones, FindingTheJointASelectionShows)
{
    // The moving side is D and E, with D as the moving piece; the anchor side is C and F.
    FSTRVUnionIman Grupo = Union('C', 'D');
    Grupo.Bloque = {P('E')};
    Grupo.BloqueRel = {FTransform()};
    Grupo.GrupoAncla = {P('C'), P('F')};
    const std::vector<FSTRVUnionIman> Uniones = {Union('A', 'B'), Grupo, Union('B', 'C')};
    AActor* Muerta = CrearPieza(GetWorld(), {});
    Muerta->Destroy();
    struct FCaso
    {
        std::vector<AActor*> Seleccion;
        // Index expected from ImanBuscarActiva, or -1. One piece must be moved by the joint, in
        // the block or not; a larger selection also finds a joint through its anchor and moving
        // piece.
        int32_t Activa;
        // Index expected from ImanBuscarParaSeleccion, or -1. The selection has to be the joint's
        // whole moving side and nothing else: D with E finds the group, E alone or D and E with C
        // do not.
        int32_t ParaSeleccion;
    };
    const FCaso Casos[] = {
        {{}, -1, -1},
        {{nullptr}, -1, -1},
        {{P('A')}, -1, -1},
        {{P('B')}, 0, 0},
        {{P('E')}, 1, -1},
        {{P('A'), P('B')}, 0, -1},
        {{P('C'), P('B')}, 2, -1},
        {{P('C'), P('D')}, 1, -1},
        {{P('D'), P('E')}, 1, 1},
        {{P('E'), P('D'), P('C')}, 1, -1},
        {{P('A'), P('C')}, -1, -1},
        {{P('E'), P('D'), P('F')}, -1, -1},
    };
    for (const FCaso& Caso : Casos)
    {
        // The message gives the row's index in the table.
        EXPECT_EQ(UStravikIman::ImanBuscarActiva(Uniones, Caso.Seleccion), Caso.Activa) << &Caso - Casos;
        EXPECT_EQ(UStravikIman::ImanBuscarParaSeleccion(Uniones, Caso.Seleccion), Caso.ParaSeleccion) << &Caso - Casos;
    }
    // C anchors joint 1 and is moved by joint 2, and the latter is the answer.
    EXPECT_EQ(UStravikIman::ImanBuscarMovil(Uniones, P('C')), 2);
    // Carried in a block does not count as being the moving piece.
    EXPECT_EQ(UStravikIman::ImanBuscarMovil(Uniones, P('E')), -1);
    EXPECT_EQ(UStravikIman::ImanBuscarMovil(Uniones, nullptr), -1);
    // A destroyed piece must not match a joint that has no pieces.
    EXPECT_EQ(UStravikIman::ImanBuscarMovil({Union('A', 'B'), FSTRVUnionIman()}, Muerta), -1);
}

TEST_F(StravikImanOperaciones, TheSettersStoreTheirValueThenApply)
{
    struct FAngulo
    {
        float Pedido;
        float Guardado;
    };
    // Angles are brought into the range above -180 up to 180: 190 - 360 = -170, and 720.5 loses
    // two full turns. Both -180 and -540 end as 180, so a half turn has a single stored form.
    const FAngulo Angulos[] = {{540.0f, 180.0f}, {-180.0f, 180.0f}, {190.0f, -170.0f}, {-45.4f, -45.4f}, {-540.0f, 180.0f}, {720.5f, 0.5f}};
    for (const FAngulo& Caso : Angulos)
    {
        std::vector<FSTRVUnionIman> Uniones = {Union('A', 'B')};
        ASSERT_TRUE(UStravikIman::ImanFijarAngulo(Uniones, 0, Caso.Pedido)) << Caso.Pedido;
        EXPECT_FLOAT_EQ(Uniones[0].Angulo, Caso.Guardado) << Caso.Pedido;
        EXPECT_TRUE(DondeLaPone(Uniones[0])) << Caso.Pedido;
    }
    // Turns wrap around in fours and never stay negative: -1 becomes 3, where the % operator alone
    // would give -1.
    const std::pair<int32_t, int32_t> Giros[] = {{5, 1}, {-1, 3}, {2, 2}, {-4, 0}};
    for (const auto& [Pedido, Guardado] : Giros)
    {
        std::vector<FSTRVUnionIman> Uniones = {Union('A', 'B')};
        ASSERT_TRUE(UStravikIman::ImanFijarGiro(Uniones, 0, Pedido)) << Pedido;
        EXPECT_EQ(Uniones[0].Giro, Guardado) << Pedido;
        EXPECT_TRUE(DondeLaPone(Uniones[0])) << Pedido;
    }
    std::vector<FSTRVUnionIman> Uniones = {Union('A', 'B')};
    Uniones[0].Desliz = 30.0f;
    // Sides and alignments are clamped, not wrapped like the turns: 9 becomes 3 and -4 becomes 0.
    // Changing them also clears the slide, which was measured under the old side and alignment.
    ASSERT_TRUE(UStravikIman::ImanFijarLado(Uniones, 0, 9, -4));
    EXPECT_EQ(Uniones[0].Lado, 3);
    EXPECT_EQ(Uniones[0].Alineacion, 0);
    EXPECT_EQ(Uniones[0].Desliz, 0.0f);
    EXPECT_TRUE(DondeLaPone(Uniones[0]));
    ASSERT_TRUE(UStravikIman::ImanFijarLado(Uniones, 0, -1, 5));
    EXPECT_EQ(Uniones[0].Lado, 0);
    EXPECT_EQ(Uniones[0].Alineacion, 2);

    // Outside the list, or an angle that is not finite: nothing changes.
    const std::vector<FSTRVUnionIman> Antes = Uniones;
    // One below and one past the end of a list that holds a single joint.
    for (const int32_t Indice : {-1, 1})
    {
        EXPECT_FALSE(UStravikIman::ImanFijarAngulo(Uniones, Indice, 10.0f));
        EXPECT_FALSE(UStravikIman::ImanFijarGiro(Uniones, Indice, 1));
        EXPECT_FALSE(UStravikIman::ImanFijarLado(Uniones, Indice, 1, 1));
        EXPECT_FALSE(UStravikIman::ImanDeslizarSegunMovil(Uniones, Indice));
    }
    EXPECT_FALSE(UStravikIman::ImanFijarAngulo(Uniones, 0, NAN));
    EXPECT_FALSE(UStravikIman::ImanFijarAngulo(Uniones, 0, -INFINITY));
    // One comparison covers the refused calls above, so none of them may write before its checks.
    EXPECT_EQ(Uniones, Antes);

    // A joint that cannot be placed keeps the new value.
    Uniones[0].Movil = CrearPiezaRota(GetWorld(), EPiezaRota::AnchoCero);
    // The value is stored before the joint is applied, so false does not mean that the list is
    // unchanged here. Compare the refusals above.
    EXPECT_FALSE(UStravikIman::ImanFijarGiro(Uniones, 0, 2));
    EXPECT_EQ(Uniones[0].Giro, 2);
}

TEST_F(StravikImanOperaciones, TheSlideFollowsWhereTheMovingPieceWasDragged)
{
    std::vector<FSTRVUnionIman> Uniones = {Union('A', 'B')};
    Uniones[0].Alineacion = 0;
    // Dragged 20 cm along +Y, off its plane and away from the edge: only the part along the edge counts.
    P('B')->SetActorLocation(FVector(160.0, 20.0, 35.0));
    ASSERT_TRUE(UStravikIman::ImanDeslizarSegunMovil(Uniones, 0));
    // The edge runs along -Y, so 20 cm towards +Y is -20. The edges are equally long, and the
    // start alignment adds no shift.
    EXPECT_NEAR(Uniones[0].Desliz, -20.0f, 1e-4);
    // The piece is put back on the edge: X returns from 160 to 100 and Z from 35 to 0, while the
    // 20 cm along Y stay.
    EXPECT_TRUE(MismaPose(P('B'), FVector(100.0, 20.0, 0.0), FQuat::Identity));
    P('B')->Destroy();
    EXPECT_FALSE(UStravikIman::ImanDeslizarSegunMovil(Uniones, 0));
}

TEST_F(StravikImanOperaciones, AJoinMovesNoPieceTwiceAndClosesNoLoop)
{
    // The chain A -> B -> C that the rows below try to extend.
    const std::vector<FSTRVUnionIman> Uniones = {Union('A', 'B'), Union('B', 'C')};
    struct FCaso
    {
        AActor* Ancla;
        AActor* Movil;
        bool bPuede;
    };
    // B is already moved by A, and C -> A would close the chain. An anchor may carry several
    // pieces, so B -> D is allowed, as is D -> E, which has nothing to do with the chain.
    const FCaso Casos[] = {
        {P('D'), P('B'), false}, {P('C'), P('A'), false}, {P('C'), P('D'), true}, {P('D'), P('E'), true},
        {P('B'), P('D'), true},  {P('A'), P('A'), false}, {nullptr, P('D'), false}, {P('D'), nullptr, false},
    };
    for (const FCaso& Caso : Casos) EXPECT_EQ(UStravikIman::ImanPuedeUnir(Uniones, Caso.Ancla, Caso.Movil), Caso.bPuede) << &Caso - Casos;
}

TEST_F(StravikImanOperaciones, JoiningTheSelectionByGroupsOrByItsTwoPieces)
{
    std::vector<FSTRVUnionIman> Uniones;
    // Two pieces, no groups: the first anchors the second.
    EXPECT_EQ(UStravikIman::ImanUnirSeleccion(Uniones, {P('A'), P('B')}, {}, {}, "Left", "Right"), 0);
    // The result of a join is the new joint's index, or -1 with nothing added.
    ASSERT_EQ(Uniones.size(), 1u);
    EXPECT_EQ(Uniones[0].Ancla, P('A'));
    EXPECT_EQ(Uniones[0].Movil, P('B'));
    // Names belong to groups, so a joint of two single pieces drops the ones it is given.
    EXPECT_EQ(Uniones[0].NombreAncla, "");
    // Groups that do not cover the selection: the two-piece rule, which refuses B moved twice.
    EXPECT_EQ(UStravikIman::ImanUnirSeleccion(Uniones, {P('C'), P('B')}, {P('C')}, {P('F')}, "", ""), -1);
    // F is not selected and C is in neither group, so the groups are set aside and the order of
    // the selection decides.
    EXPECT_EQ(UStravikIman::ImanUnirSeleccion(Uniones, {P('B'), P('C')}, {P('B')}, {P('F')}, "", ""), 1);
    EXPECT_EQ(Uniones[1].Movil, P('C'));
    // Three pieces without groups, and a loop.
    EXPECT_EQ(UStravikIman::ImanUnirSeleccion(Uniones, {P('D'), P('E'), P('F')}, {}, {}, "", ""), -1);
    // A -> B -> C already exists, and C -> A would close it.
    EXPECT_EQ(UStravikIman::ImanUnirSeleccion(Uniones, {P('C'), P('A')}, {}, {}, "", ""), -1);
    ASSERT_EQ(Uniones.size(), 2u);

    // Groups: the row below hangs from the row above, named.
    Uniones.clear();
    // Raised by 3 cm, so that A and D are closer than B and E and become the joint's own pair.
    P('E')->SetActorLocation(FVector(100.0, -100.0, 3.0));
    // The null in the selection and the second D in the moving group must leave no trace in the
    // joint.
    const int32_t Indice = UStravikIman::ImanUnirSeleccion(Uniones, {P('A'), P('E'), P('B'), nullptr, P('D')}, {P('A'), P('B')}, {P('D'), P('E'), P('D')}, "Top", "Bottom");
    ASSERT_EQ(Indice, 0);
    // A reference into the list. It is used before the next successful join, which may move the
    // list's elements as it grows.
    const FSTRVUnionIman& Grupo = Uniones[0];
    EXPECT_EQ(Grupo.Ancla, P('A'));
    EXPECT_EQ(Grupo.Movil, P('D'));
    EXPECT_EQ(Grupo.Lado, 2);
    EXPECT_EQ(Grupo.Bloque, std::vector<AActor*>{P('E')});
    EXPECT_EQ(Grupo.GrupoAncla, (std::vector<AActor*>{P('A'), P('B')}));
    EXPECT_EQ(Grupo.NombreAncla, "Top");
    EXPECT_EQ(Grupo.NombreMovil, "Bottom");
    EXPECT_TRUE(DondeLaPone(Grupo));

    // A group piece already moved, or a chain from the anchors into the moving group.
    EXPECT_EQ(UStravikIman::ImanUnirSeleccion(Uniones, {P('C'), P('E')}, {P('C')}, {P('E')}, "", ""), -1);
    // A anchors the joint that moves D, so hanging A from D would close a loop through the groups.
    EXPECT_EQ(UStravikIman::ImanUnirSeleccion(Uniones, {P('D'), P('F'), P('A')}, {P('D'), P('F')}, {P('A')}, "", ""), -1);
    // One piece a side makes a simple joint, without names.
    EXPECT_EQ(UStravikIman::ImanUnirSeleccion(Uniones, {P('B'), P('C')}, {P('B')}, {P('C')}, "Up", "Down"), 1);
    // B belongs to an anchor group and may still anchor a joint of its own.
    EXPECT_FALSE(EsUnionDeGrupo(Uniones[1]));
    EXPECT_EQ(Uniones[1].NombreAncla, "");
}

TEST_F(StravikImanOperaciones, InvertingDetectsTheJointFromTheOtherSide)
{
    FSTRVUnionIman Simple = Union('A', 'B');
    Simple.NombreAncla = "Left";
    Simple.NombreMovil = "Right";
    const std::vector<FSTRVUnionIman> Simples = {Simple};
    FSTRVUnionIman Nueva;
    // The list is read and the result goes to Nueva; replacing the joint is left to the caller.
    ASSERT_TRUE(UStravikIman::ImanInvertir(Simples, 0, Nueva));
    EXPECT_EQ(Nueva.Ancla, P('B'));
    EXPECT_EQ(Nueva.Movil, P('A'));
    // B stands on A's +X side, so seen from B the shared edge is at -X, which is side 0.
    EXPECT_EQ(Nueva.Lado, 0);
    EXPECT_EQ(Nueva.NombreAncla, "");
    EXPECT_EQ(Nueva.NombreMovil, "");

    FSTRVUnionIman Grupo = Union('A', 'B');
    Grupo.Bloque = {P('C')};
    Grupo.BloqueRel = {FTransform(FVector(-100.0, 0.0, 0.0))};
    Grupo.GrupoAncla = {P('D'), P('A')};
    Grupo.NombreAncla = "Left";
    Grupo.NombreMovil = "Right";
    const std::vector<FSTRVUnionIman> Grupos = {Grupo};
    ASSERT_TRUE(UStravikIman::ImanInvertir(Grupos, 0, Nueva));
    EXPECT_EQ(Nueva.Ancla, P('B'));
    EXPECT_EQ(Nueva.Movil, P('A'));
    // The sides change roles as wholes. The old anchor group without its anchor becomes the block,
    // and the old moving piece with its block becomes the anchor group. The names change places
    // with them.
    EXPECT_EQ(Nueva.Bloque, std::vector<AActor*>{P('D')});
    EXPECT_EQ(Nueva.GrupoAncla, (std::vector<AActor*>{P('B'), P('C')}));
    EXPECT_EQ(Nueva.NombreAncla, "Right");
    EXPECT_EQ(Nueva.NombreMovil, "Left");
    EXPECT_EQ(Grupos[0], Grupo);

    // Outside the list, a gone piece, or a new moving piece that another joint moves.
    FSTRVUnionIman Intacta = Simple;
    EXPECT_FALSE(UStravikIman::ImanInvertir(Simples, 1, Intacta));
    EXPECT_FALSE(UStravikIman::ImanInvertir(Simples, -1, Intacta));
    // An index outside the list leaves the output as it was.
    EXPECT_EQ(Intacta, Simple);
    // E already moves A, and turning A -> B around would have A moved by two joints. In the next
    // call E moves F, which does not clash.
    EXPECT_FALSE(UStravikIman::ImanInvertir({Union('E', 'A'), Simple}, 1, Nueva));
    EXPECT_TRUE(UStravikIman::ImanInvertir({Union('E', 'F'), Simple}, 1, Nueva));
    P('B')->Destroy();
    EXPECT_FALSE(UStravikIman::ImanInvertir(Simples, 0, Nueva));
}

TEST_F(StravikImanOperaciones, CleaningUpAndSeparating)
{
    FSTRVUnionIman Grupo = Union('A', 'B');
    // Four members but three offsets, with a different value in each offset to show which ones are
    // left.
    Grupo.Bloque = {P('C'), P('D'), P('E'), P('F')};
    Grupo.BloqueRel = {FTransform(FVector(1.0)), FTransform(FVector(2.0)), FTransform(FVector(3.0))};
    Grupo.GrupoAncla = {P('A'), P('F')};
    std::vector<FSTRVUnionIman> Uniones = {Union('D', 'C', 0), Grupo};
    // The third member goes, with the third offset; the fourth had none.
    P('E')->Destroy();
    P('F')->Destroy();
    // The result counts the joints removed. Losing block or anchor group members trims a joint
    // without removing it.
    EXPECT_EQ(UStravikIman::ImanLimpiarInvalidas(Uniones), 0);
    ASSERT_EQ(Uniones.size(), 2u);
    EXPECT_EQ(Uniones[1].Bloque, (std::vector<AActor*>{P('C'), P('D')}));
    ASSERT_EQ(Uniones[1].BloqueRel.size(), 2u);
    // The offset of D is still beside D: members and offsets are removed together, by index.
    EXPECT_EQ(Uniones[1].BloqueRel[1].GetTranslation(), FVector(2.0));
    EXPECT_EQ(Uniones[1].GrupoAncla, std::vector<AActor*>{P('A')});
    P('D')->Destroy();
    // D anchors the first joint, so that joint goes; in the second it was a block member and is
    // just taken out.
    EXPECT_EQ(UStravikIman::ImanLimpiarInvalidas(Uniones), 1);
    ASSERT_EQ(Uniones.size(), 1u);
    EXPECT_EQ(Uniones[0].Bloque, std::vector<AActor*>{P('C')});

    // Separating: every joint the piece takes part in, its anchor group included.
    FSTRVUnionIman DeGrupo = Union('B', 'C');
    DeGrupo.GrupoAncla = {P('B'), P('A')};
    Uniones = {Union('A', 'B'), DeGrupo, Union('C', 'A', 0)};
    EXPECT_EQ(UStravikIman::ImanSeparar(Uniones, nullptr), 0);
    EXPECT_EQ(UStravikIman::ImanSeparar(Uniones, P('D')), 0);
    // A anchors the first joint, belongs to the second's anchor group and is moved by the third.
    EXPECT_EQ(UStravikIman::ImanSeparar(Uniones, P('A')), 3);
    EXPECT_TRUE(Uniones.empty());
    Uniones = {Union('A', 'B'), DeGrupo};
    EXPECT_EQ(UStravikIman::ImanSeparar(Uniones, P('C')), 1);
    EXPECT_EQ(Uniones, std::vector<FSTRVUnionIman>{Union('A', 'B')});
}

TEST_F(StravikImanOperaciones, TheContentCallsTheFunctionsByName)
{
    // The functions are called on the class's default object, with no instance made for it.
    UObject* Libreria = UStravikIman::StaticClass()->GetDefaultObject();
    // An output.
    FFunctionCall Detectar(Libreria, "ImanAutoDetectar");
    ASSERT_TRUE(Detectar.Parms().Set("Ancla", static_cast<AActor*>(P('A'))) && Detectar.Parms().Set("Movil", static_cast<AActor*>(P('B'))));
    ASSERT_TRUE(Detectar.Invoke());
    EXPECT_EQ(Detectar.Parms().GetReturn<bool>(), true);
    // Outputs are read back by parameter name after the call. The value is optional, so it is
    // checked before use.
    const std::optional<FSTRVUnionIman> Detectada = Detectar.Parms().Get<FSTRVUnionIman>("Union");
    ASSERT_TRUE(Detectada);
    EXPECT_EQ(Detectada->Movil, P('B'));
    EXPECT_EQ(Detectada->Lado, 1);

    // An input that is written back.
    FFunctionCall Girar(Libreria, "ImanFijarGiro");
    // Names and types have to fit the function's parameters. The turn of -1 is wrapped as in a
    // direct call.
    ASSERT_TRUE(Girar.Parms().Set("Uniones", std::vector<FSTRVUnionIman>{*Detectada}) && Girar.Parms().Set("Indice", 0) && Girar.Parms().Set("Giro", -1));
    ASSERT_TRUE(Girar.Invoke());
    EXPECT_EQ(Girar.Parms().GetReturn<bool>(), true);
    // The change is made in the call's own copy of the list, so it has to be fetched from there;
    // Detectada keeps its old turn.
    const std::optional<std::vector<FSTRVUnionIman>> Giradas = Girar.Parms().Get<std::vector<FSTRVUnionIman>>("Uniones");
    ASSERT_TRUE(Giradas && Giradas->size() == 1u);
    EXPECT_EQ((*Giradas)[0].Giro, 3);

    // Inputs and a result.
    FFunctionCall Escribir(Libreria, "ImanSerializar");
    // Pieces and names are paired by index, so the text shows A and B by the names given here.
    ASSERT_TRUE(Escribir.Parms().Set("Uniones", *Giradas) && Escribir.Parms().Set("Pantallas", std::vector<AActor*>{P('A'), P('B')}) &&
                Escribir.Parms().Set("Nombres", std::vector<std::string>{"A", "B"}));
    ASSERT_TRUE(Escribir.Invoke());
    // Anchor and moving piece come first, then side 1 and alignment 0, two numbers with three
    // decimals, and last the turn of 3 set through the call above.
    EXPECT_EQ(Escribir.Parms().GetReturn<std::string>(), "A|B|1|0|0.000|0.000|3");
}
