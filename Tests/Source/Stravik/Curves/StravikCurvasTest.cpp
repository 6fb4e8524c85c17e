/*
 * Checks the curve records kept by slice name: how a record is clamped, how its hash follows what
 * shapes each mode, how the store finds names and counts changes, and how the curvas_Slices member
 * of a JSON document is read and written. The store is shared state that the fixture empties
 * around each test. Most reading tests put one member in a document with LeerUna and look the
 * record up again. Version and refresh counters are compared with a value taken inside the test,
 * not with fixed numbers.
 */
#include "Curves/StravikCurva.h"
#include "Curves/StravikCurvas.h"
#include "Curves/StravikCurvasSeccion.h"

#include "Formats/Json.h"
#include "Math/TypeHash.h"
#include "Object/FunctionCall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace
{
    class StravikCurvas : public ::testing::Test
    {
    protected:
        void SetUp() override { BorrarCurvas(); }
        void TearDown() override { BorrarCurvas(); }
    };

    // The angle is kept as given, without clamping, so 500 can be passed to see what the store
    // makes of it. The other fields keep their defaults: 192 px, 5 degrees, inward, horizontal.
    FSTRVCurvaSlice Curvada(float Angulo)
    {
        FSTRVCurvaSlice Curva;
        Curva.Modo = ESTRVModoCurva::Curvada;
        Curva.AnguloTotal = Angulo;
        return Curva;
    }

    // The one record read from a section member.
    FSTRVCurvaSlice LeerUna(const std::string& Miembro)
    {
        // Reading replaces the store, so S is its only possible entry. A member that yields no
        // entry gives back the defaults, just as a slice never stored does; CurvasPorSlice() tells
        // the two apart.
        LeerCurvasSlices(R"({"curvas_Slices":{"S":)" + Miembro + "}}");
        return CurvaDeSlice("S");
    }
}

TEST_F(StravikCurvas, SanitisingClampsEveryField)
{
    FSTRVCurvaSlice Curva;
    Curva.Modo = static_cast<ESTRVModoCurva>(9);
    Curva.PiezaPx = 0;
    // The sign is dropped before the range is applied: -50 becomes 50 and is capped at 45.
    // Clamping first would never reach 45.
    Curva.AnguloUnion = -50.0f;
    // NaN compares false with everything, so a plain minimum and maximum could let it through; the
    // upper limit, 360, is expected.
    Curva.AnguloTotal = NAN;
    // Ten segments, of which eight are kept. Segment 0 tries the lower pixel limit (-5 gives 0),
    // the others the upper one (2,500,000 gives 1,000,000). Kind 7 falls to Curvado, and 400
    // degrees to 360.
    for (int I = 0; I < 10; ++I) Curva.Tramos.push_back({I == 0 ? -5 : 2'500'000, static_cast<ESTRVTipoTramo>(7), -10.0f, 400.0f, false});

    const FSTRVCurvaSlice Saneada = SanearCurva(Curva);
    EXPECT_EQ(Saneada.Modo, ESTRVModoCurva::Tramos);
    EXPECT_EQ(Saneada.PiezaPx, 1);
    EXPECT_EQ(Saneada.AnguloUnion, 45.0f);
    EXPECT_EQ(Saneada.AnguloTotal, 360.0f);
    ASSERT_EQ(Saneada.Tramos.size(), 8u);
    EXPECT_EQ(Saneada.Tramos[0].Px, 0);
    EXPECT_EQ(Saneada.Tramos[1].Px, 1'000'000);
    EXPECT_EQ(Saneada.Tramos[1].Tipo, ESTRVTipoTramo::Curvado);
    EXPECT_EQ(Saneada.Tramos[1].AnguloUnion, 10.0f);
    EXPECT_EQ(Saneada.Tramos[1].AnguloTotal, 360.0f);
    EXPECT_FALSE(Saneada.Tramos[1].bHaciaAdentro);

    Curva = FSTRVCurvaSlice();
    Curva.PiezaPx = 250'000;
    Curva.AnguloTotal = -30.0f;
    EXPECT_EQ(SanearCurva(Curva).PiezaPx, 100'000);
    EXPECT_EQ(SanearCurva(Curva).AnguloTotal, 30.0f);
}

TEST_F(StravikCurvas, HashIsZeroOnlyWhenFlatAndIgnoresThePieceLabel)
{
    FSTRVCurvaSlice Plana;
    Plana.AnguloTotal = 90.0f;
    EXPECT_EQ(HashCurva(Plana), 0u);

    const FSTRVCurvaSlice Base = Curvada(30.0f);
    EXPECT_NE(HashCurva(Base), 0u);
    FSTRVCurvaSlice Modulo = Base;
    Modulo.bPiezaModulo = true;
    EXPECT_EQ(HashCurva(Modulo), HashCurva(Base));
    // Below half a thousandth of a degree nothing changes; a thousandth does.
    EXPECT_EQ(HashCurva(Curvada(30.0002f)), HashCurva(Base));
    // In thousandths, 30.0002 is 30000.2 and rounds to the same 30000 as 30, while 30.001 gives
    // 30001.
    EXPECT_NE(HashCurva(Curvada(30.001f)), HashCurva(Base));
    FSTRVCurvaSlice Vertical = Base;
    Vertical.bEjeVertical = true;
    EXPECT_NE(HashCurva(Vertical), HashCurva(Base));

    // Each mode signs what shapes it: the arc's total angle does not move a cabinet curve.
    FSTRVCurvaSlice Cabinets;
    Cabinets.Modo = ESTRVModoCurva::Cabinets;
    FSTRVCurvaSlice OtroTotal = Cabinets;
    OtroTotal.AnguloTotal = 90.0f;
    EXPECT_EQ(HashCurva(OtroTotal), HashCurva(Cabinets));
    FSTRVCurvaSlice OtraPieza = Cabinets;
    OtraPieza.PiezaPx = 96;
    EXPECT_NE(HashCurva(OtraPieza), HashCurva(Cabinets));

    FSTRVCurvaSlice Tramos;
    Tramos.Modo = ESTRVModoCurva::Tramos;
    Tramos.Tramos = {{960, ESTRVTipoTramo::Cabinets, 5.0f, 30.0f, true}};
    FSTRVCurvaSlice OtraUnion = Tramos;
    OtraUnion.Tramos[0].AnguloUnion = 6.0f;
    EXPECT_NE(HashCurva(OtraUnion), HashCurva(Tramos));
    // A Cabinets segment bends by its joint angle, so 6 instead of 5 there changes the hash, and
    // 60 instead of 30 in total does not.
    FSTRVCurvaSlice OtroTotalTramo = Tramos;
    OtroTotalTramo.Tramos[0].AnguloTotal = 60.0f;
    EXPECT_EQ(HashCurva(OtroTotalTramo), HashCurva(Tramos));
}

TEST_F(StravikCurvas, HashIsTheCombineChainOfWhatShapesEachMode)
{
    // From the mode, then the axis and the direction, then by mode; angles in
    // thousandths of a degree rounded half up (2.0625 gives 2063).
    const auto Cadena = [](std::initializer_list<uint32_t> Valores) {
        // The first value is the seed, so the list must hold at least one. HashCombine depends on
        // order, which makes the order of the values part of what is checked.
        uint32_t H = *Valores.begin();
        for (auto It = Valores.begin() + 1; It != Valores.end(); ++It) H = HashCombine(H, *It);
        return H;
    };
    FSTRVCurvaSlice Arco = Curvada(2.0625f);
    Arco.bEjeVertical = true;
    Arco.bHaciaAdentro = false;
    EXPECT_EQ(HashCurva(Arco), Cadena({2, 1, 0, 2063}));

    FSTRVCurvaSlice Cabinets;
    Cabinets.Modo = ESTRVModoCurva::Cabinets;
    Cabinets.PiezaPx = 96;
    Cabinets.AnguloUnion = 7.25f;
    EXPECT_EQ(HashCurva(Cabinets), Cadena({1, 0, 1, 96, 7250}));

    // Each segment: its pixels, its kind, its direction and the angle its kind uses.
    FSTRVCurvaSlice Tramos;
    Tramos.Modo = ESTRVModoCurva::Tramos;
    Tramos.Tramos = {{960, ESTRVTipoTramo::Cabinets, 5.0f, 30.0f, true},
                     {480, ESTRVTipoTramo::Curvado, 5.0f, 12.5f, false},
                     {0, ESTRVTipoTramo::Recto, 5.0f, 30.0f, true}};
    // After mode, axis, direction and the 192 px piece come four values per segment. The Cabinets
    // one gives its joint angle (5000), the Curvado one its total (12500). A Recto segment still
    // adds an angle, its total (30000), so leaving it out would change the hash.
    EXPECT_EQ(HashCurva(Tramos), Cadena({3, 0, 1, 192, 960, 1, 1, 5000, 480, 2, 0, 12500, 0, 0, 1, 30000}));
}

TEST_F(StravikCurvas, StoringClampsReplacesIgnoringCaseAndMovesTheVersion)
{
    const int32_t Version = VersionCurvas();
    FSTRVCurvaSlice Curva = Curvada(500.0f);
    FijarCurvaSlice("LED 1", Curva);
    FijarCurvaSlice("led 1", Curvada(90.0f));
    EXPECT_EQ(VersionCurvas(), Version + 2);
    ASSERT_EQ(CurvasPorSlice().size(), 1u);
    EXPECT_EQ(CurvaDeSlice("Led 1").AnguloTotal, 90.0f);
    FijarCurvaSlice("LED 1", Curvada(500.0f));
    EXPECT_EQ(CurvaDeSlice("LED 1").AnguloTotal, 360.0f);
    // No entry: the defaults.
    EXPECT_EQ(CurvaDeSlice("otra"), FSTRVCurvaSlice());
    // Only ASCII letters fold: "Ñandú" and "ÑANDÚ" are two slices.
    FijarCurvaSlice("Ñandú", Curvada(10.0f));
    FijarCurvaSlice("ÑANDÚ", Curvada(20.0f));
    EXPECT_EQ(CurvasPorSlice().size(), 3u);
    // The accented letters must match as written while a, n and d fold: "ÑANDú" finds "Ñandú" by
    // its final ú, and "ÑandÚ" finds "ÑANDÚ". "ñandú" matches neither because of its first letter.
    EXPECT_EQ(CurvaDeSlice("ÑANDú").AnguloTotal, 10.0f);
    EXPECT_EQ(CurvaDeSlice("ÑandÚ").AnguloTotal, 20.0f);
    EXPECT_EQ(CurvaDeSlice("ñandú"), FSTRVCurvaSlice());
}

TEST_F(StravikCurvas, ReadingTheSection)
{
    // Words are matched ignoring case and pixels are rounded (191.5 gives 192). An unknown word or
    // a value of the wrong kind leaves the default: "otro" stays inward, the text "90" stays 30
    // degrees.
    const struct
    {
        const char* Miembro;
        // Whether the record is stored at all. When it is not, the other columns are the defaults
        // the lookup returns, which is why the row with angulo_total 90 and no modo expects 30.
        bool bEntrada;
        ESTRVModoCurva Modo;
        int32_t PiezaPx;
        float AnguloUnion;
        float AnguloTotal;
        bool bHaciaAdentro;
        bool bEjeVertical;
        bool bPiezaModulo;
    } Casos[] = {
        {R"({"modo":"CURVED"})", true, ESTRVModoCurva::Curvada, 192, 5.0f, 30.0f, true, false, false},
        {R"({"modo":"cabinets","pieza_px":191.5,"angulo_union":-10,"sentido":"AFUERA","eje":"Vertical","pieza":"modulo"})", true, ESTRVModoCurva::Cabinets, 192, 10.0f, 30.0f, false, true, true},
        {R"({"modo":"cabinets","pieza_px":0,"angulo_union":50,"angulo_total":400,"sentido":"otro","eje":"x"})", true, ESTRVModoCurva::Cabinets, 1, 45.0f, 360.0f, true, false, false},
        {R"({"modo":"curved","pieza_px":250000,"angulo_total":-30})", true, ESTRVModoCurva::Curvada, 100000, 5.0f, 30.0f, true, false, false},
        // Beyond the int32 range before the clamp, and values of the wrong kind.
        {R"({"modo":"curved","pieza_px":1e300,"angulo_total":"90","sentido":1})", true, ESTRVModoCurva::Curvada, 100000, 5.0f, 30.0f, true, false, false},
        {R"({"modo":"curved","pieza_px":-1e300})", true, ESTRVModoCurva::Curvada, 1, 5.0f, 30.0f, true, false, false},
        {R"({"modo":"plana"})", false, ESTRVModoCurva::Plana, 192, 5.0f, 30.0f, true, false, false},
        {R"({"angulo_total":90})", false, ESTRVModoCurva::Plana, 192, 5.0f, 30.0f, true, false, false},
        {R"({"modo":"tramos","tramos":[]})", false, ESTRVModoCurva::Plana, 192, 5.0f, 30.0f, true, false, false},
        {R"({"modo":"tramos","tramos":[1,"x"]})", false, ESTRVModoCurva::Plana, 192, 5.0f, 30.0f, true, false, false},
        {R"("curved")", false, ESTRVModoCurva::Plana, 192, 5.0f, 30.0f, true, false, false},
    };
    for (const auto& Caso : Casos)
    {
        const FSTRVCurvaSlice Curva = LeerUna(Caso.Miembro);
        EXPECT_EQ(CurvasPorSlice().size(), Caso.bEntrada ? 1u : 0u) << Caso.Miembro;
        EXPECT_EQ(Curva.Modo, Caso.Modo) << Caso.Miembro;
        EXPECT_EQ(Curva.PiezaPx, Caso.PiezaPx) << Caso.Miembro;
        EXPECT_EQ(Curva.AnguloUnion, Caso.AnguloUnion) << Caso.Miembro;
        EXPECT_EQ(Curva.AnguloTotal, Caso.AnguloTotal) << Caso.Miembro;
        EXPECT_EQ(Curva.bHaciaAdentro, Caso.bHaciaAdentro) << Caso.Miembro;
        EXPECT_EQ(Curva.bEjeVertical, Caso.bEjeVertical) << Caso.Miembro;
        EXPECT_EQ(Curva.bPiezaModulo, Caso.bPiezaModulo) << Caso.Miembro;
    }
}

TEST_F(StravikCurvas, ReadingSegments)
{
    std::string Tramos;
    // Each length ends in .5 to show the rounding: segment 7 is written as 700.5 and read as 701.
    // Ten are offered so that two must be dropped.
    for (int I = 0; I < 10; ++I) Tramos += std::string(I ? "," : "") + R"({"px":)" + std::to_string(I * 100 + 0.5) + "}";
    FSTRVCurvaSlice Curva = LeerUna(R"({"modo":"tramos","tramos":[)" + Tramos + "]}");
    ASSERT_EQ(Curva.Tramos.size(), 8u);
    EXPECT_EQ(Curva.Tramos[7].Px, 701);

    // The 7 is no object and is skipped without taking a place, so three segments remain of four
    // members. The one of unknown kind is kept as a default segment.
    Curva = LeerUna(R"({"modo":"tramos","tramos":[7,{"px":-5,"tipo":"Cabinets","angulo_union":3,"sentido":"afuera"},{"px":2500000,"tipo":"curved","angulo_total":-90},{"tipo":"otro"}]})");
    ASSERT_EQ(Curva.Tramos.size(), 3u);
    EXPECT_EQ(Curva.Tramos[0], (FSTRVTramoCurva{0, ESTRVTipoTramo::Cabinets, 3.0f, 30.0f, false}));
    EXPECT_EQ(Curva.Tramos[1], (FSTRVTramoCurva{1'000'000, ESTRVTipoTramo::Curvado, 5.0f, 90.0f, true}));
    EXPECT_EQ(Curva.Tramos[2], FSTRVTramoCurva());

    // Segments are carried in the other modes too.
    Curva = LeerUna(R"({"modo":"cabinets","tramos":[{"px":10}]})");
    ASSERT_EQ(Curva.Tramos.size(), 1u);
    EXPECT_EQ(Curva.Tramos[0].Px, 10);
}

TEST_F(StravikCurvas, ReadingReplacesTheWholeStore)
{
    FijarCurvaSlice("vieja", Curvada(40.0f));
    int32_t Version = VersionCurvas();
    // Both names fold to the same key, so the later member wins and one entry is left.
    LeerCurvasSlices(R"({"curvas_Slices":{"A":{"modo":"curved","angulo_total":10},"a":{"modo":"curved","angulo_total":20}}})");
    EXPECT_EQ(VersionCurvas(), Version + 2);
    ASSERT_EQ(CurvasPorSlice().size(), 1u);
    EXPECT_EQ(CurvaDeSlice("A").AnguloTotal, 20.0f);

    // Text with no usable section empties the store as well. The version moves by two here just as
    // it did for the two members above, so the step does not tell how many records were read.
    for (const char* Texto : {R"({"slices":[]})", R"({"curvas_Slices":[1]})", "[1]", "no es json"})
    {
        FijarCurvaSlice("vieja", Curvada(40.0f));
        Version = VersionCurvas();
        LeerCurvasSlices(Texto);
        EXPECT_TRUE(CurvasPorSlice().empty()) << Texto;
        EXPECT_EQ(VersionCurvas(), Version + 2) << Texto;
    }
}

TEST_F(StravikCurvas, WrittenCurvesReadBackTheSame)
{
    FSTRVCurvaSlice Tramos;
    Tramos.Modo = ESTRVModoCurva::Tramos;
    Tramos.bEjeVertical = true;
    Tramos.bPiezaModulo = true;
    Tramos.PiezaPx = 128;
    Tramos.bHaciaAdentro = false;
    // 2.6 has no exact float, so the comparison after reading holds only if the text carries
    // enough digits to give back the same float.
    Tramos.Tramos = {{960, ESTRVTipoTramo::Cabinets, 7.5f, 12.0f, false}, {0, ESTRVTipoTramo::Curvado, 1.0f, 2.6f, true}, {480, ESTRVTipoTramo::Recto, 5.0f, 30.0f, true}};
    FSTRVCurvaSlice Cabinets;
    Cabinets.Modo = ESTRVModoCurva::Cabinets;
    Cabinets.AnguloUnion = 2.6f;
    Cabinets.Tramos = {{10, ESTRVTipoTramo::Recto, 5.0f, 30.0f, true}};
    FijarCurvaSlice("Tramos", Tramos);
    FijarCurvaSlice("Cabinets", Cabinets);
    FijarCurvaSlice("Arco", Curvada(123.456f));
    FijarCurvaSlice("Plana", FSTRVCurvaSlice());

    // The record "vieja" stands only in the text, not in the store, so its absence afterwards
    // shows that writing replaces the section instead of merging into it.
    const std::string Texto = EscribirCurvasSlices(R"({"nombre":"Gira","curvas_Slices":{"vieja":{"modo":"curved"}},"slices":[]})");
    const FJsonObjectPtr Documento = ParseObject(Texto);
    ASSERT_TRUE(Documento);
    // The old section is replaced in place; flat records have no member.
    EXPECT_EQ(Documento->Values()[1].Key, "curvas_Slices");
    FJsonObjectPtr Seccion;
    ASSERT_TRUE(Documento->TryGetObjectField("curvas_Slices", Seccion));
    EXPECT_EQ(Seccion->Num(), 3u);
    EXPECT_FALSE(Seccion->HasField("vieja"));
    EXPECT_FALSE(Seccion->HasField("Plana"));

    LeerCurvasSlices(Texto);
    EXPECT_EQ(CurvasPorSlice().size(), 3u);
    EXPECT_EQ(CurvaDeSlice("Tramos"), Tramos);
    EXPECT_EQ(CurvaDeSlice("Cabinets"), Cabinets);
    EXPECT_EQ(CurvaDeSlice("Arco"), Curvada(123.456f));

    // Without curves the section goes; text that is no object stays as it is.
    BorrarCurvas();
    // Texto still holds the section written above, so an empty store must remove it, not merely
    // skip writing it.
    EXPECT_FALSE(ParseObject(EscribirCurvasSlices(Texto))->HasField("curvas_Slices"));
    EXPECT_EQ(EscribirCurvasSlices("[1]"), "[1]");
    EXPECT_EQ(EscribirCurvasSlices(R"({"a":1})"), R"({"a":1})");
}

TEST(StravikCurva, RefreshingByNameRaisesTheCounter)
{
    const int32_t Antes = RefrescoCurvas();
    for (int I = 0; I < 2; ++I)
    {
        // The function is found by its name as text on the class's default object, so renaming it
        // would still compile and would fail here.
        FFunctionCall Refrescar(UStravikCurva::StaticClass()->GetDefaultObject(), "RefrescarCurvas");
        ASSERT_TRUE(Refrescar.IsValid());
        EXPECT_TRUE(Refrescar.Invoke());
    }
    EXPECT_EQ(RefrescoCurvas(), Antes + 2);
}
