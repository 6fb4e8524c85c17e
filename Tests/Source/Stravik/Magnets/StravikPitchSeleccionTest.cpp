// The pitch tools on the content's screens: the selection's screens and
// their common pitch, the summary text, and a new pitch that resizes the
// screens about the middle of their bottom edge and re-places joined pieces.

#include "Magnets/StravikIman.h"
#include "Magnets/StravikImanGeometria.h"
#include "Magnets/StravikPitchSeleccion.h"

#include "Engine/Actor.h"
#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"
#include "Harness/EngineTest.h"
#include "Object/RuntimeTypes.h"
#include "PiezasDePrueba.h"
#include "ScreenTesting/ScreenTesting.h"
#include "Shapes/StravikPantallas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
    // Holds the helpers the tests below share: one builds actors with a differently typed screen
    // property, the others measure a piece through ImanMarcoPieza, the frame the magnets work
    // with, so positions are compared by what the piece shows and not by its actor location.
    class StravikPitchSeleccion : public FEngineTest
    {
    protected:
        // An actor whose class has a "Screen_Padre" of another type, holding Valor.
        template <class T>
        AActor* ConScreenPadre(const T& Valor)
        {
            static int32_t Clases = 0;
            const std::string Nombre = "PruebaPitch" + std::to_string(Clases++);
            std::vector<FRuntimeMember> Miembros;
            // The property's type follows T, so FName and int32_t give two classes with the same
            // member name and different types. That lets the first test tell lookup by name from
            // lookup by name and type.
            Miembros.push_back({"Screen_Padre", MakePropertyFor<T>()});
            UClass* Clase = DefineRuntimeClass("/Game/Pruebas/" + Nombre, FName(Nombre + "_C"), AActor::StaticClass(), std::move(Miembros));
            AActor* Actor = GetWorld()->SpawnActor(Clase);
            SetPropertyByName(Actor, "Screen_Padre", Valor);
            return Actor;
        }

        // The middle of a piece's lowest edge and its half sizes.
        static FVector PieDe(const AActor* Pieza)
        {
            FSTRVMarcoPieza Marco;
            // A function that returns a value cannot use ASSERT_TRUE, so a piece without a frame
            // records a failure here and the helper still returns a point from the default Marco.
            EXPECT_TRUE(ImanMarcoPieza(Pieza, Marco));
            // Goes from the centre along EjeMenosY by half the height. The doubling test uses it
            // only for the screen that stands upright; the flat and the upside-down ones are
            // compared by their centre.
            return Marco.Centro + Marco.EjeMenosY * Marco.MitadY;
        }

        static FVector CentroDe(const AActor* Pieza)
        {
            FSTRVMarcoPieza Marco;
            EXPECT_TRUE(ImanMarcoPieza(Pieza, Marco));
            return Marco.Centro;
        }
    };

    // A plain char pointer, so every expected text below has to start with a std::string for + to
    // join them.
    constexpr const char* Punto = "  \xC2\xB7  ";
}

TEST_F(StravikPitchSeleccion, TheSelectionsScreensAndTheirCommonPitch)
{
    const std::vector<AActor*> S = SpawnScreens(GetWorld(), {{.Name = "A1", .Screen = "A"}, {.Name = "A2", .Screen = "a"}, {.Name = "B1", .Screen = "B"},
                                                             {.Name = "Sin", .Screen = ""}});
    ASSERT_EQ(S.size(), 4u);
    AActor* Modelo = GetWorld()->SpawnActor<AActor>();
    AActor* ConNombre = ConScreenPadre(FName("B"));
    AActor* ConNumero = ConScreenPadre(int32_t{7});
    // Repeats merge without regard to case and the first spelling stays: "A" and "a" give "A", and
    // the FName "B" joins the text "B". The plain actor, the number and the null pointer add
    // nothing, and the order is that of first appearance.
    EXPECT_EQ(PitchScreensDeSeleccion({S[0], S[1], Modelo, ConNumero, nullptr, S[2], ConNombre, S[3]}), (std::vector<std::string>{"A", "B", ""}));
    EXPECT_EQ(PitchScreenDeActor(ConNombre), "B");
    EXPECT_EQ(PitchScreenDeActor(Modelo), std::nullopt);

    const std::string Pitches = R"({"A":2.6,"B":3.9,"":2.6})";
    struct FCaso
    {
        std::vector<AActor*> Seleccion;
        float Pitch;
    };
    // Pitches are compared by value, not by screen: S[0] and S[3] are on different screens but
    // both at 2.6, so 2.6 is common, while 2.6 against 3.9 gives -1. Actors without a screen are
    // ignored next to one that has it, and a selection with no screen at all gives -1, not the
    // default of 9.
    const FCaso Casos[] = {
        {{S[0], S[1]}, 2.6f}, {{S[0], S[2]}, -1.0f}, {{S[0], S[3]}, 2.6f}, {{S[2], ConNombre}, 3.9f},
        {{Modelo, S[2]}, 3.9f}, {{Modelo, ConNumero}, -1.0f}, {{}, -1.0f},
    };
    // The pointer difference prints the index of the failing case.
    for (const FCaso& Caso : Casos) EXPECT_EQ(UStravikIman::PitchDeSeleccion(Caso.Seleccion, Pitches, 9.0f), Caso.Pitch) << &Caso - Casos;
    // The default pitch for a screen without one.
    EXPECT_EQ(UStravikIman::PitchDeSeleccion({S[2], S[3]}, R"({"A":2.6})", 3.9f), 3.9f);
}

TEST_F(StravikPitchSeleccion, TheSummaryOfOnePieceOrOfSeveral)
{
    // Sizes are in pixels and the pitch turns them into metres: 1200 by 600 at 2.5 mm is 3.00 by
    // 1.50 m, and 100 by 100 at 3 mm is 0.30 by 0.30 m.
    const std::vector<AActor*> S = SpawnScreens(GetWorld(), {{.Name = "A1", .Width = 1200, .Height = 600, .Screen = "A"},
                                                             {.Name = "A2", .Width = 400, .Height = 400, .X = 1200, .Screen = "A"},
                                                             {.Name = "B1", .Width = 100, .Height = 100, .X = 1600, .Screen = "B"}},
                                                R"({"A":2.5,"B":3})");
    ASSERT_EQ(S.size(), 3u);
    const std::string Pitches = R"({"A":2.5,"B":3})";
    struct FCaso
    {
        std::vector<AActor*> Seleccion;
        std::string Pitches;
        float Defecto;
        std::string Texto;
    };
    // Metres come from the piece and pixels from metres over pitch: without an entry for B the
    // default applies, and 300 mm / 3.9 mm = 76.9 shows as 77 px. A pitch of zero or less gives
    // dashes for the pixels. Several pieces show a count and their summed area, 4.50 + 0.09 + 1.00
    // = 5.59 m2, and the pitch is left out once two screens are involved.
    const FCaso Casos[] = {
        {{S[0]}, Pitches, 3.9f, std::string("SCREEN A") + Punto + "P2.5 mm\n3.00 x 1.50 m" + Punto + "1200 x 600 px"},
        {{S[2]}, Pitches, 3.9f, std::string("SCREEN B") + Punto + "P3 mm\n0.30 x 0.30 m" + Punto + "100 x 100 px"},
        {{S[2]}, R"({"A":2.5})", 3.9f, std::string("SCREEN B") + Punto + "P3.9 mm\n0.30 x 0.30 m" + Punto + "77 x 77 px"},
        {{S[2]}, "", 0.0f, std::string("SCREEN B") + Punto + "P0 mm\n0.30 x 0.30 m" + Punto + "- x - px"},
        {{S[2]}, "", -2.0f, std::string("SCREEN B") + Punto + "P-2 mm\n0.30 x 0.30 m" + Punto + "- x - px"},
        {{S[0], S[2], S[1]}, Pitches, 3.9f, std::string("2 SCREENS: A, B\n3 slices") + Punto + "5.59 m2 of LED"},
        {{S[0], S[1]}, Pitches, 3.9f, std::string("SCREEN A") + Punto + "P2.5 mm\n2 slices" + Punto + "5.50 m2 of LED"},
        {{}, Pitches, 3.9f, "Select a slice to set the pitch of its SCREEN."},
        {{GetWorld()->SpawnActor<AActor>()}, Pitches, 3.9f, "Select a slice to set the pitch of its SCREEN."},
    };
    for (const FCaso& Caso : Casos) EXPECT_EQ(UStravikIman::PitchInfo(Caso.Seleccion, Caso.Pitches, Caso.Defecto), Caso.Texto) << &Caso - Casos;

    // A piece without a frame: the second line stays empty, and adds no area.
    ComponenteMallaPantalla(S[1])->SetStaticMesh(nullptr);
    EXPECT_EQ(UStravikIman::PitchInfo({S[1]}, Pitches, 3.9f), std::string("SCREEN A") + Punto + "P2.5 mm\n");
    // The frameless piece still counts as a slice; the 4.50 m2 are those of S[0] alone.
    EXPECT_EQ(UStravikIman::PitchInfo({S[1], S[0]}, Pitches, 3.9f), std::string("SCREEN A") + Punto + "P2.5 mm\n2 slices" + Punto + "4.50 m2 of LED");
}

TEST_F(StravikPitchSeleccion, ANewPitchOutsideItsRangeOrWithoutScreensChangesNothing)
{
    const std::vector<AActor*> S = SpawnScreens(GetWorld(), {{.Name = "A1", .Screen = "A"}});
    const FVector Escala = S[0]->GetActorScale3D();
    // The spaces are deliberate data: a refused change must return this very text, while an
    // accepted one writes the object again in condensed form, as the same-pitch call below shows.
    const std::string Pitches = R"( {"A": 2.5} )";
    for (const float Nuevo : {0.05f, 150.0f, NAN, INFINITY, -3.0f})
    {
        // Starts at 9 so that the zero checked below can only come from PitchAplicar writing it,
        // even when it refuses.
        int32_t Cambiadas = 9;
        EXPECT_EQ(UStravikIman::PitchAplicar(S, S, Pitches, 3.9f, Nuevo, {}, Cambiadas), Pitches) << Nuevo;
        EXPECT_EQ(Cambiadas, 0) << Nuevo;
    }
    int32_t Cambiadas = 9;
    // Here 5.0 is a usable pitch; it is the selection that holds no screen, so neither the text
    // nor S[0] may change.
    EXPECT_EQ(UStravikIman::PitchAplicar({GetWorld()->SpawnActor<AActor>()}, S, Pitches, 3.9f, 5.0f, {}, Cambiadas), Pitches);
    EXPECT_EQ(Cambiadas, 0);
    // The same pitch: the entry is written again, nothing is resized.
    EXPECT_EQ(UStravikIman::PitchAplicar(S, S, Pitches, 3.9f, 2.5f, {}, Cambiadas), R"({"A":2.5})");
    // The factor is 2.5 / 2.5 = 1, which resizes nothing, so the count stays at zero although the
    // text was rewritten.
    EXPECT_EQ(Cambiadas, 0);
    EXPECT_EQ(S[0]->GetActorScale3D(), Escala);
    // Pitches that are not a JSON object hold no pitch: the screen was at the default.
    EXPECT_EQ(UStravikIman::PitchAplicar(S, S, "not json", 3.9f, 2.6f, {}, Cambiadas), R"({"A":2.6000000000000001})");
    // The pitch is written as the double nearest to 2.6, with 17 digits. Widening the float 2.6f
    // directly would have left 2.5999999046 in the text.
    EXPECT_EQ(Cambiadas, 1);
    // The factor is new over old pitch, 2.6 / 3.9, and it multiplies the scale the screen already
    // has, in X and Y only.
    EXPECT_TRUE(S[0]->GetActorScale3D().Equals(FVector(Escala.X * 2.6 / 3.9, Escala.Y * 2.6 / 3.9, Escala.Z), 1e-6)) << S[0]->GetActorScale3D().ToString();
}

TEST_F(StravikPitchSeleccion, DoublingThePitchDoublesTheScreensAboutTheirBottomEdge)
{
    // One screen tilted and turned, one rolled 90 degrees, one rolled 180, and one on another
    // screen as a control. Each is 100 by 50 units at 2.5 mm.
    const std::vector<AActor*> S = SpawnScreens(GetWorld(), {{.Name = "A1", .Width = 400, .Height = 200, .Screen = "A", .Location = FVector(0, 500, 300), .Rotation = FRotator(10, 30, 0)},
                                                             {.Name = "A2", .Width = 400, .Height = 200, .Screen = "a", .Location = FVector(0, 0, 0), .Rotation = FRotator(0, 0, 90)},
                                                             {.Name = "A3", .Width = 400, .Height = 200, .Screen = "A", .Location = FVector(900, 0, 0), .Rotation = FRotator(0, 0, 180)},
                                                             {.Name = "B1", .Width = 400, .Height = 200, .Screen = "B", .Location = FVector(-900, 0, 0)}},
                                                R"({"A":2.5,"B":2.5})");
    ASSERT_EQ(S.size(), 4u);
    // These have to be measured before PitchAplicar, since it changes the actors in place.
    const FVector Pie = PieDe(S[0]);
    const FVector Centro = CentroDe(S[1]);
    const FVector Invertida = CentroDe(S[2]);
    const FVector EscalaB = S[3]->GetActorScale3D();
    const FVector Escala = S[0]->GetActorScale3D();
    int32_t Cambiadas = 0;
    // Only S[0] is selected, but the pitch belongs to the screen: all pieces of "A" in the second
    // list are resized, "a" included, which makes three.
    const std::string Texto = UStravikIman::PitchAplicar({S[0]}, S, R"({"A":2.5,"B":2.5})", 3.9f, 5.0f, {}, Cambiadas);
    EXPECT_EQ(Texto, R"({"A":5,"B":2.5})");
    EXPECT_EQ(Cambiadas, 3);
    EXPECT_TRUE(S[0]->GetActorScale3D().Equals(FVector(Escala.X * 2.0, Escala.Y * 2.0, Escala.Z), 1e-9)) << S[0]->GetActorScale3D().ToString();
    EXPECT_TRUE(PieDe(S[0]).Equals(Pie, 0.01)) << PieDe(S[0]).ToString() << " moved from " << Pie.ToString();
    // Lying flat: about its centre. Upside down: its lowest edge is the picture's top.
    EXPECT_TRUE(CentroDe(S[1]).Equals(Centro, 0.01)) << CentroDe(S[1]).ToString();
    // Its half height grows from 25 to 50 while the lowest edge stays, so the centre rises by 25.
    EXPECT_TRUE(CentroDe(S[2]).Equals(Invertida + FVector(0.0, 0.0, 25.0), 0.01)) << CentroDe(S[2]).ToString();
    EXPECT_EQ(S[3]->GetActorScale3D(), EscalaB);
    FSTRVMarcoPieza Marco;
    ASSERT_TRUE(ImanMarcoPieza(S[0], Marco));
    // 400 by 200 pixels at 5 mm.
    EXPECT_NEAR(Marco.MitadX, 100.0, 1e-6);
    // Half of 200 pixels at 5 mm is 500 mm, or 50 units.
    EXPECT_NEAR(Marco.MitadY, 50.0, 1e-6);
}

TEST_F(StravikPitchSeleccion, JoinedPiecesAreAppliedAgainAndTheCascadeFollows)
{
    std::vector<FScreenRecord> Registros;
    for (const char* Nombre : {"A1", "A2", "A3", "B1", "B2", "B3", "B4", "B5"})
    {
        // The screen is the first letter of the name, and the vector's size before the insertion
        // sets the height: A1 at 0, A2 at 600, up to B5 at 4200.
        Registros.push_back({.Name = Nombre, .Screen = std::string(1, Nombre[0]), .Location = FVector(0.0, 0.0, 600.0 * static_cast<double>(Registros.size()))});
    }
    const std::vector<AActor*> S = SpawnScreens(GetWorld(), Registros, R"({"A":2,"B":2})");
    ASSERT_EQ(S.size(), 8u);
    const auto Union = [&](size_t Ancla, size_t Movil, int32_t Lado, float Angulo) {
        FSTRVUnionIman U;
        U.Ancla = S[Ancla];
        U.Movil = S[Movil];
        U.Lado = Lado;
        U.Angulo = Angulo;
        return U;
    };
    // B1 and B2 hang from A1; A2 hangs from B3; B4 carries A3 in its block, and B5 hangs from B4.
    std::vector<FSTRVUnionIman> Uniones = {Union(0, 3, 1, 30.0f), Union(3, 4, 3, 0.0f), Union(5, 1, 2, -45.0f), Union(5, 6, 0, 10.0f), Union(6, 7, 2, 0.0f)};
    // Bloque and BloqueRel are paired by index, so both must be set together.
    Uniones[3].Bloque = {S[2]};
    Uniones[3].BloqueRel = {FTransform(FVector(0.0, 0.0, 300.0))};
    // The list has each anchor placed before the pieces that hang from it, so one pass in order
    // leaves every joint in place.
    for (const FSTRVUnionIman& U : Uniones) ASSERT_TRUE(UStravikIman::ImanAplicar(U));
    const FVector DondeB4 = S[6]->GetActorLocation();
    // Pulls B5 off its joint. Nothing on screen B is resized, so only the cascade from B4 can
    // bring it back.
    S[7]->SetActorLocation(FVector(5000.0, 0.0, 0.0));

    int32_t Cambiadas = 0;
    UStravikIman::PitchAplicar({S[0]}, S, R"({"A":2,"B":2})", 3.9f, 3.0f, Uniones, Cambiadas);
    // Counts the resized A pieces only; the B pieces that were merely placed again are not
    // included.
    EXPECT_EQ(Cambiadas, 3);
    // Joint 1 links two pieces that kept their size, but B1 moved with the larger A1 and B2 has to
    // follow. Joint 3 is not in this list; its moved piece is checked by location below.
    for (const size_t Indice : {0u, 1u, 2u, 4u})
    {
        EXPECT_TRUE(DondeLaPone(Uniones[Indice])) << Indice;
    }
    // B4 led the cascade for its resized block member, and stayed.
    EXPECT_EQ(S[6]->GetActorLocation(), DondeB4);
}

TEST_F(StravikPitchSeleccion, ResizingOnePieceRefusesWhatItCannotResize)
{
    AActor* Pieza = CrearPieza(GetWorld(), {.Actor = FTransform(FVector(0.0, 0.0, 100.0))});
    // Zero, negative and non-finite factors are refused, and so is 1 within a small tolerance:
    // 1.0000005 counts as no change, which keeps it out of the resized count.
    for (const double Factor : {0.0, -2.0, double(NAN), double(INFINITY), 1.0, 1.0000005})
    {
        EXPECT_FALSE(PitchEscalarPieza(Pieza, Factor)) << Factor;
    }
    EXPECT_EQ(Pieza->GetActorScale3D(), FVector::OneVector);
    EXPECT_FALSE(PitchEscalarPieza(nullptr, 2.0));
    EXPECT_FALSE(PitchEscalarPieza(CrearPiezaRota(GetWorld(), EPiezaRota::SinMalla), 2.0));
    // Without a root its scale cannot change: not counted as resized.
    EXPECT_FALSE(PitchEscalarPieza(CrearPiezaRota(GetWorld(), EPiezaRota::SinRaiz), 2.0));
    // The same piece that refused the factors above accepts a valid one, so the refusals were due
    // to the factor.
    ASSERT_TRUE(PitchEscalarPieza(Pieza, 0.5));
    EXPECT_EQ(Pieza->GetActorScale3D(), FVector(0.5, 0.5, 1.0));
}
