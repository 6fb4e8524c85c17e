// The joints' text form: the writer's formats, names that survive a round
// trip, the reader's field counts, clamps and numbers, the group fields, and
// the joints it accepts.

#include "Magnets/StravikIman.h"

#include "Core/StringUtil.h"
#include "Engine/Actor.h"
#include "Engine/World.h"
#include "Harness/EngineTest.h"
#include "PiezasDePrueba.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
    // Gives the tests five plain actors named A to E and a compact text for joints, so that a
    // whole result of the reader can be compared as one string.
    class StravikUnionIman : public FEngineTest
    {
    protected:
        void SetUp() override
        {
            // The base must run first: the actors below are spawned in the world it prepares.
            FEngineTest::SetUp();
            for (const char* Nombre : {"A", "B", "C", "D", "E"})
            {
                Piezas.push_back(GetWorld()->SpawnActor<AActor>());
                Nombres.push_back(Nombre);
            }
        }

        // Picks by position, not by current name, so it still works after a test replaces Nombres.
        // The letter has to lie within the spawned pieces; nothing checks it.
        AActor* Pieza(char Nombre) const { return Piezas[static_cast<size_t>(Nombre - 'A')]; }

        // Needs at least as many names as pieces. An actor that is not listed prints "?", which
        // keeps it apart from a null one.
        std::string NombreDe(const AActor* Actor) const
        {
            for (size_t I = 0; I < Piezas.size(); ++I)
            {
                if (Piezas[I] == Actor) return Nombres[I];
            }
            return Actor ? "?" : "null";
        }

        // "A>B 1 1 0 0 0": the pieces, Lado, Alineacion, Angulo, Desliz and
        // Giro; a group adds " [C,D] {A,E} Left/Right" (Bloque, GrupoAncla, names).
        std::string Describir(const std::vector<FSTRVUnionIman>& Uniones) const
        {
            std::vector<std::string> Partes;
            for (const FSTRVUnionIman& U : Uniones)
            {
                std::string Texto = NombreDe(U.Ancla) + ">" + NombreDe(U.Movil) +
                                    Printf(" %d %d %g %g %d", U.Lado, U.Alineacion, static_cast<double>(U.Angulo), static_cast<double>(U.Desliz), U.Giro);
                // A record with twelve fields and nothing in the last five therefore prints like a
                // simple one. BloqueRel is not printed at all; the transforms are checked
                // separately in the group test.
                if (EsUnionDeGrupo(U))
                {
                    std::vector<std::string> Bloque, Grupo;
                    for (const AActor* Miembro : U.Bloque) Bloque.push_back(NombreDe(Miembro));
                    for (const AActor* Miembro : U.GrupoAncla) Grupo.push_back(NombreDe(Miembro));
                    Texto += " [" + StringUtil::Join(Bloque, ",") + "] {" + StringUtil::Join(Grupo, ",") + "} " + U.NombreAncla + "/" + U.NombreMovil;
                }
                Partes.push_back(Texto);
            }
            return StringUtil::Join(Partes, "; ");
        }

        // An empty result means that no joint was accepted.
        std::string Leer(const std::string& Texto) const { return Describir(UStravikIman::ImanDeserializar(Texto, Piezas, Nombres)); }

        // The other fields keep their defaults, which the writer shows as Lado 1, Alineacion 1 and
        // zeros.
        FSTRVUnionIman Union(char Ancla, char Movil) const
        {
            FSTRVUnionIman U;
            U.Ancla = Pieza(Ancla);
            U.Movil = Pieza(Movil);
            return U;
        }

        // Piezas and Nombres are paired by index and handed to the reader and the writer together.
        std::vector<AActor*> Piezas;
        std::vector<std::string> Nombres;
    };
}

TEST_F(StravikUnionIman, TheWriterWritesSimpleAndGroupRecords)
{
    FSTRVUnionIman Simple = Union('A', 'B');
    FSTRVUnionIman Girada = Union('B', 'C');
    Girada.Lado = 2;
    Girada.Alineacion = 0;
    Girada.Angulo = 45.4f;
    Girada.Desliz = -8.0f;
    // Giro counts quarter steps modulo 4, so 5 is written as 1.
    Girada.Giro = 5;
    FSTRVUnionIman Grupo = Union('A', 'D');
    Grupo.Bloque = {Pieza('E'), nullptr, Pieza('C')};
    // The first rotation is 90 degrees about Z. A transform is written as three translation
    // numbers with three decimals and four rotation numbers with six; "/" separates one transform
    // from the next.
    Grupo.BloqueRel = {FTransform(FQuat(0.0, 0.0, std::sqrt(0.5), std::sqrt(0.5)), FVector(1.0, -2.5, 100.0)), FTransform(), FTransform()};
    Grupo.GrupoAncla = {Pieza('A'), nullptr, Pieza('B')};
    Grupo.NombreAncla = "Left";
    Grupo.NombreMovil = "Right";

    EXPECT_EQ(UStravikIman::ImanSerializar({}, Piezas, Nombres), "");
    EXPECT_EQ(UStravikIman::ImanSerializar({Simple, Girada}, Piezas, Nombres), "A|B|1|1|0.000|0.000|0;B|C|2|0|45.400|-8.000|1");
    // The nameless member is left out of both lists, which stay paired.
    EXPECT_EQ(UStravikIman::ImanSerializar({Grupo}, Piezas, Nombres),
              "A|D|1|1|0.000|0.000|0|E,C|1.000,-2.500,100.000,0.000000,0.000000,0.707107,0.707107/0.000,0.000,0.000,0.000000,0.000000,0.000000,1.000000|A,B|Left|Right");

    // A member beyond its transforms is left out; a group of only an anchor group is written as one.
    Grupo.BloqueRel.resize(1);
    // Two members but one transform left: E keeps its own and C has none to pair with.
    Grupo.Bloque = {Pieza('E'), Pieza('C')};
    EXPECT_EQ(UStravikIman::ImanSerializar({Grupo}, Piezas, Nombres),
              "A|D|1|1|0.000|0.000|0|E|1.000,-2.500,100.000,0.000000,0.000000,0.707107,0.707107|A,B|Left|Right");
    FSTRVUnionIman SoloGrupo = Union('A', 'B');
    SoloGrupo.GrupoAncla = {Pieza('C')};
    // All twelve fields are written even when four of the group's five are empty, because the
    // reader tells the forms apart by their field count.
    EXPECT_EQ(UStravikIman::ImanSerializar({SoloGrupo}, Piezas, Nombres), "A|B|1|1|0.000|0.000|0|||C||");

    // Pieces without a name: not listed, listed beyond the names, or null.
    AActor* Fuera = GetWorld()->SpawnActor<AActor>();
    // Six pieces against five names: Fuera is found in the list, but at an index that has no name.
    std::vector<AActor*> ConFuera = Piezas;
    ConFuera.push_back(Fuera);
    FSTRVUnionIman SinNombre = Union('A', 'B');
    SinNombre.Movil = Fuera;
    FSTRVUnionIman Nula = Union('A', 'B');
    Nula.Ancla = nullptr;
    // Skipped joints leave no empty record or stray separator around the one that is written.
    EXPECT_EQ(UStravikIman::ImanSerializar({SinNombre, Simple, Nula}, ConFuera, Nombres), "A|B|1|1|0.000|0.000|0");
    EXPECT_EQ(UStravikIman::ImanSerializar({SinNombre, Nula}, Piezas, Nombres), "");
}

TEST_F(StravikUnionIman, NamesWithEveryEscapedCharacterSurviveARoundTrip)
{
    // Beside each separator there are names that already look escaped. If "%" itself were not
    // escaped, a piece called "%2C" would come back as a comma.
    const char* Especiales[] = {"a|b", "a;b", "a,b", "a/b", "100%", "%2C", "%252C", "%", "Ñandú|%7c;/,"};
    for (const char* Nombre : Especiales)
    {
        // Puts the special name in the anchor, the moved piece and the block member, with
        // additions that keep the names distinct so that each finds its own piece.
        Nombres = {Nombre, std::string(Nombre) + "2", "C", std::string("d") + Nombre, "E"};
        FSTRVUnionIman Grupo = Union('A', 'B');
        Grupo.Bloque = {Pieza('D')};
        Grupo.BloqueRel = {FTransform()};
        Grupo.GrupoAncla = {Pieza('A'), Pieza('C')};
        Grupo.NombreAncla = Nombre;
        Grupo.NombreMovil = std::string(Nombre) + Nombre;
        const std::string Texto = UStravikIman::ImanSerializar({Grupo, Union('B', 'E')}, Piezas, Nombres);
        // Two records and twelve fields, counted by plain splitting, prove that no separator from
        // a name reached the text unescaped.
        EXPECT_EQ(StringUtil::Split(Texto, ";").size(), 2u) << Texto;
        EXPECT_EQ(StringUtil::Split(StringUtil::Split(Texto, ";")[0], "|").size(), 12u) << Texto;
        const std::vector<FSTRVUnionIman> Leidas = UStravikIman::ImanDeserializar(Texto, Piezas, Nombres);
        ASSERT_EQ(Leidas.size(), 2u) << Texto;
        // Exact equality works because the block's transform is the identity, which loses nothing
        // when rounded to the written decimals.
        EXPECT_EQ(Leidas[0], Grupo) << Texto;
        EXPECT_EQ(Leidas[1], Union('B', 'E')) << Texto;
    }
}

TEST_F(StravikUnionIman, EscapesAreWrittenInOneCaseAndReadInEither)
{
    EXPECT_EQ(ImanTexto::EscaparNombre("a%|;,/b"), "a%25%7C%3B%2C%2Fb");
    EXPECT_EQ(ImanTexto::DesescaparNombre("a%25%7c%3b%2c%2fb"), "a%|;,/b");
    // Unescaping is a single pass: "%25" becomes "%", and the "2C" after it is not read again.
    EXPECT_EQ(ImanTexto::DesescaparNombre("%252C"), "%2C");
    EXPECT_EQ(ImanTexto::DesescaparNombre("%2"), "%2");
    // No piece is called "a,b" yet, so the joint is dropped; after the renaming below the same
    // name is found, whatever its case.
    EXPECT_EQ(Leer("a%2cb|B|1|1|0|0|0"), "");
    Nombres[0] = "a,b";
    EXPECT_EQ(Leer("A%2cB|b|1|1|0|0|0"), "a,b>B 1 1 0 0 0");
    // The pieces the update from Resolume works on.
    EXPECT_EQ(ImanTexto::Registros(";a|b;;c|d||;"), (std::vector<std::string>{"a|b", "c|d||"}));
    // Empty fields stay, since a field is known by its position, while empty records and list
    // entries are dropped. Lista returns its entries still escaped, so that a comma inside a name
    // does not split it.
    EXPECT_EQ(ImanTexto::Campos("c|d||"), (std::vector<std::string>{"c", "d", "", ""}));
    EXPECT_EQ(ImanTexto::Lista(",a%2Cb,,c"), (std::vector<std::string>{"a%2Cb", "c"}));
}

TEST_F(StravikUnionIman, TheReaderKeepsRecordsOfSixSevenOrTwelveFieldsAndClampsTheirNumbers)
{
    struct FCaso
    {
        const char* Texto;
        const char* Leido;
    };
    // Lado is clamped to 0..3 and Alineacion to 0..2, while Giro wraps modulo 4: 5 gives 1 and -1
    // gives 3. Huge integers saturate before that, so 99999999999 becomes 2147483647 and wraps to
    // 3. Numbers are read up to the first character that does not fit, "2px" as 2, and what is
    // unreadable, not finite or too large for a float gives 0. A rejected record does not stop the
    // ones after it.
    const FCaso Casos[] = {
        {"", ""},
        {";;", ""},
        {";A|B|1|1|0|0|0;", "A>B 1 1 0 0 0"},
        {"A|B|1|1|0|0", "A>B 1 1 0 0 0"},
        {"A|B|7|5|1.5|-2|5", "A>B 3 2 1.5 -2 1"},
        {"A|B|-2|-2|0|0|-1", "A>B 0 0 0 0 3"},
        {"A|B|99999999999|99999999999|0|0|99999999999", "A>B 3 2 0 0 3"},
        {"A|B|-99999999999|1|0|0|-99999999999", "A>B 0 1 0 0 0"},
        {"A|B|x|2.9|nan|inf|0x3", "A>B 0 2 0 0 0"},
        {"A|B|1|1|1e999|-1e39|0", "A>B 1 1 0 0 0"},
        {"A|B| 2px|1|12.5deg|  -3.25|2", "A>B 2 1 12.5 -3.25 2"},
        {"a|b|1|1|0|0|0", "A>B 1 1 0 0 0"},
        {"A", ""},
        {"A|B|1|1|0", ""},
        {"A|B|1|1|0|0|0|", ""},
        {"A|B|1|1|0|0|0|||", ""},
        {"A|B|1|1|0|0|0||||", ""},
        {"A|B|1|1|0|0|0||||||", ""},
        {"A|B|1|1|0|0|0|||||", "A>B 1 1 0 0 0"},
        {"A|Z|1|1|0|0|0;A|A|1|1|0|0|0;|B|1|1|0|0|0", ""},
        {"A|B|1|1|0|0|0|x|y|z|w;C|D|1|1|0|0|0", "C>D 1 1 0 0 0"},
    };
    for (const FCaso& Caso : Casos) EXPECT_EQ(Leer(Caso.Texto), Caso.Leido) << Caso.Texto;

    // A name beyond the pieces, and a piece that is gone.
    Nombres.push_back("F");
    // F has index 5 and there are five pieces, so the name leads to no actor.
    EXPECT_EQ(Leer("A|F|1|1|0|0|0"), "");
    Pieza('D')->Destroy();
    // The destroyed actor is still listed in Piezas; the reader has to refuse it both as anchor
    // and as moved piece.
    EXPECT_EQ(Leer("A|D|1|1|0|0|0;D|A|1|1|0|0|0;A|B|1|1|0|0|0"), "A>B 1 1 0 0 0");
}

TEST_F(StravikUnionIman, GroupFieldsKeepTheirPairsAndDropWhatIsMalformed)
{
    struct FCaso
    {
        const char* Texto;
        const char* Leido;
    };
    // A member without a transform, or whose transform does not have exactly seven numbers, is
    // dropped along with its pair. The joint's own two pieces cannot be in its block. Empty
    // entries go from both lists before pairing, so C and D still get one transform each in the
    // fourth case. The anchor group loses unknown and repeated names and keeps the order of first
    // appearance: E,E,A,Z,E gives E,A.
    const FCaso Casos[] = {
        {"A|B|1|1|0|0|0|C,D|0,0,0,0,0,0,1|E,E,A,Z,E|Left%2FUp|Right", "A>B 1 1 0 0 0 [C] {E,A} Left/Up/Right"},
        {"A|B|1|1|0|0|0|C,D,E|0,0,0,0,0,0,1/0,0,0,0,0,1/0,0,0,0,0,0,0,1||x|y", "A>B 1 1 0 0 0 [C] {} x/y"},
        {"A|B|1|1|0|0|0|A,B,C|1,1,1,0,0,0,1/2,2,2,0,0,0,1/3,3,3,0,0,0,1|||", "A>B 1 1 0 0 0 [C] {} /"},
        {"A|B|1|1|0|0|0|,C,,D,|/1,1,1,0,0,0,1//2,2,2,0,0,0,1/|||", "A>B 1 1 0 0 0 [C,D] {} /"},
        {"A|B|1|1|0|0|0|Z,C|0,0,0,0,0,0,1/0,0,0,0,0,0,1|||", "A>B 1 1 0 0 0 [C] {} /"},
    };
    for (const FCaso& Caso : Casos) EXPECT_EQ(Leer(Caso.Texto), Caso.Leido) << Caso.Texto;

    struct FPose
    {
        const char* Pose;
        FVector Traslacion;
        FQuat Rotacion;
    };
    const double R = std::sqrt(0.5);
    // Rotations are normalised: (0,0,2,2) has length 2.83 and becomes (0,0,0.707,0.707). One with
    // almost no length becomes the identity instead of being divided by it. Each unusable number
    // counts as 0 on its own and the rest of the transform is kept.
    const FPose Poses[] = {
        {"1.5,-2,300,0,0,0,1", FVector(1.5, -2.0, 300.0), FQuat::Identity},
        {"0,0,0,0,0,2,2", FVector::ZeroVector, FQuat(0.0, 0.0, R, R)},
        {"0,0,0,0,0,0,0", FVector::ZeroVector, FQuat::Identity},
        {"0,0,0,0.00001,0,0,0", FVector::ZeroVector, FQuat::Identity},
        {"1e39,nan,-1e999,0,0,1,0", FVector::ZeroVector, FQuat(0.0, 0.0, 1.0, 0.0)},
        {"1,2,3,1e39,0,0,1", FVector(1.0, 2.0, 3.0), FQuat::Identity},
        {"1,2,3,0,inf,0,1", FVector(1.0, 2.0, 3.0), FQuat::Identity},
    };
    for (const FPose& Pose : Poses)
    {
        const std::vector<FSTRVUnionIman> Leidas = UStravikIman::ImanDeserializar(std::string("A|B|1|1|0|0|0|C|") + Pose.Pose + "|||", Piezas, Nombres);
        ASSERT_EQ(Leidas.size(), 1u) << Pose.Pose;
        ASSERT_EQ(Leidas[0].BloqueRel.size(), 1u) << Pose.Pose;
        const FTransform& Leida = Leidas[0].BloqueRel[0];
        EXPECT_TRUE(Leida.GetTranslation().Equals(Pose.Traslacion, 1e-9)) << Pose.Pose << ": " << Leida.GetTranslation().ToString();
        EXPECT_TRUE(Leida.GetRotation().Equals(Pose.Rotacion, 1e-9)) << Pose.Pose << ": " << Leida.GetRotation().ToString();
        // The text has no field for scale, so a read transform has unit scale.
        EXPECT_EQ(Leida.GetScale3D(), FVector::OneVector) << Pose.Pose;
    }
}

TEST_F(StravikUnionIman, JointsThatMoveAPieceTwiceOrCloseALoopAreDropped)
{
    struct FCaso
    {
        const char* Texto;
        const char* Leido;
    };
    // Records are taken in order and the earlier one wins: in the third case C|A would close A, B,
    // C into a loop and is dropped, yet C|D after it is kept. The last case is valid although its
    // joint comes after the two chains it links, so anchors need not be listed first.
    const FCaso Casos[] = {
        {"A|B|1|1|0|0|0;C|B|2|1|0|0|0", "A>B 1 1 0 0 0"},
        {"A|B|1|1|0|0|0;B|A|1|1|0|0|0", "A>B 1 1 0 0 0"},
        {"A|B|1|1|0|0|0;B|C|1|1|0|0|0;C|A|1|1|0|0|0;C|D|1|1|0|0|0", "A>B 1 1 0 0 0; B>C 1 1 0 0 0; C>D 1 1 0 0 0"},
        // A block member counts as moved, both ways.
        {"A|B|1|1|0|0|0|C|0,0,0,0,0,0,1|||;D|C|1|1|0|0|0", "A>B 1 1 0 0 0 [C] {} /"},
        {"D|C|1|1|0|0|0;A|B|1|1|0|0|0|C|0,0,0,0,0,0,1|||", "D>C 1 1 0 0 0"},
        {"A|B|1|1|0|0|0|C|0,0,0,0,0,0,1|||;C|D|1|1|0|0|0;D|A|1|1|0|0|0", "A>B 1 1 0 0 0 [C] {} /; C>D 1 1 0 0 0"},
        // A chain through a block reaches the new joint's own block.
        {"C|D|1|1|0|0|0;D|E|1|1|0|0|0;E|A|1|1|0|0|0|C|0,0,0,0,0,0,1|||", "C>D 1 1 0 0 0; D>E 1 1 0 0 0"},
        {"E|A|1|1|0|0|0;B|C|1|1|0|0|0;A|B|1|1|0|0|0", "E>A 1 1 0 0 0; B>C 1 1 0 0 0; A>B 1 1 0 0 0"},
    };
    for (const FCaso& Caso : Casos) EXPECT_EQ(Leer(Caso.Texto), Caso.Leido) << Caso.Texto;
}

TEST_F(StravikUnionIman, AHundredThousandRecordsMostlyRejected)
{
    // A chain over 50 pieces, then the same records again and again: each
    // repeat moves a piece twice or closes the loop.
    Piezas.clear();
    // Both lists are refilled together, otherwise the old names would be paired with the new
    // pieces.
    Nombres.clear();
    for (int I = 0; I < 50; ++I)
    {
        Piezas.push_back(GetWorld()->SpawnActor<AActor>());
        Nombres.push_back(Printf("P%d", I));
    }
    std::vector<std::string> Registros;
    // Record 0 is P49|P0, record 1 is P0|P1, and so on. Record 49, P48|P49, would lead back to
    // P49, so 49 joints are accepted. From record 50 on, P0 to P48 already have a joint that moves
    // them, and P48|P49 closes the loop in each round.
    for (int I = 0; I < 100000; ++I) Registros.push_back(Printf("P%d|P%d|1|1|0|0|0", (I + 49) % 50, I % 50));
    const std::vector<FSTRVUnionIman> Leidas = UStravikIman::ImanDeserializar(StringUtil::Join(Registros, ";"), Piezas, Nombres);
    ASSERT_EQ(Leidas.size(), 49u);
    for (size_t I = 0; I < Leidas.size(); ++I)
    {
        EXPECT_EQ(Leidas[I].Ancla, Piezas[(I + 49) % 50]) << I;
        EXPECT_EQ(Leidas[I].Movil, Piezas[I]) << I;
    }
}

TEST_F(StravikUnionIman, ANameFallsBackToTheDefaultWhenEmpty)
{
    FSTRVUnionIman U = Union('A', 'B');
    U.NombreAncla = "Left";
    EXPECT_EQ(UStravikIman::ImanNombre(U, true, "x"), "Left");
    // The flag selects the anchor's name or the moved piece's. An empty one falls back to the
    // given default, not to the other name.
    EXPECT_EQ(UStravikIman::ImanNombre(U, false, "x"), "x");
    U.NombreMovil = "Right";
    EXPECT_EQ(UStravikIman::ImanNombre(U, false, "x"), "Right");
}
