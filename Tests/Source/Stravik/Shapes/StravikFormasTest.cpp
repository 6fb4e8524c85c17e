/*
 * Checks slice shapes as plain data, with no world or screens: the store, the flip codes, the
 * hashes and the JSON section of a venue document. The store is one global map from slice name to
 * shape, with a version that tells its users when to look again. EscribirFormasSlices copies
 * shapes from it into a document, and LeerFormasSlices replaces its whole content from one. The
 * last test sends shapes through both and expects the same map back. Because the store is shared,
 * the fixture empties it before each test.
 */
#include "JsonIgual.h"
#include "Shapes/StravikFormas.h"
#include "Shapes/StravikFormasSeccion.h"

#include "Math/TypeHash.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
    FSTRVFormaSlice ConFlip(bool H, bool V)
    {
        FSTRVFormaSlice Forma;
        Forma.FlipH = H;
        Forma.FlipV = V;
        return Forma;
    }

    // The triangle reaches 1.5, beyond the slice's 0..1 range, so the tests using it also show
    // that such points are kept as they are. The two flags are black inside, then hole.
    FSTRVFormaSlice ConHueco()
    {
        FSTRVFormaSlice Forma;
        Forma.AnchoPx = 640;
        Forma.AltoPx = 360;
        Forma.Mascaras.push_back({{{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}}, true, true});
        return Forma;
    }

    class StravikFormas : public ::testing::Test
    {
    protected:
        void SetUp() override { BorrarFormas(); }
    };
}

TEST_F(StravikFormas, TheStoreKeepsOnlyShapesWithContent)
{
    int32_t Version = VersionFormas();
    // A shape without a slice name is refused, and the version stays, as nothing changed.
    FijarFormaSlice("", ConFlip(true, false));
    EXPECT_TRUE(FormasPorSlice().empty());
    EXPECT_EQ(VersionFormas(), Version);

    FijarFormaSlice("pantalla", ConFlip(true, false));
    // The same slice in other letters: the entry is replaced as a whole, not merged, so only the
    // vertical flip remains.
    FijarFormaSlice("PANTALLA", ConFlip(false, true));
    EXPECT_NE(VersionFormas(), Version);
    ASSERT_EQ(FormasPorSlice().size(), 1u);
    // The key takes the new spelling.
    EXPECT_EQ(FormasPorSlice().begin()->first, "PANTALLA");
    ASSERT_NE(BuscarFormaSlice("Pantalla"), nullptr);
    EXPECT_TRUE(BuscarFormaSlice("Pantalla")->FlipV);

    // No flip, a two-point outline and no mask: the entry goes.
    FSTRVFormaSlice SinContenido;
    // Two points enclose no area, so this outline counts as no content.
    SinContenido.Contorno = {{0, 0}, {1, 1}};
    Version = VersionFormas();
    FijarFormaSlice("pantalla", SinContenido);
    EXPECT_TRUE(FormasPorSlice().empty());
    EXPECT_NE(VersionFormas(), Version);

    Version = VersionFormas();
    // The store is already empty here, yet clearing it still moves the version.
    BorrarFormas();
    EXPECT_NE(VersionFormas(), Version);
}

TEST_F(StravikFormas, FlipCodes)
{
    // Only the two lowest bits count: bit 0 is horizontal and bit 1 vertical. So 7 (binary 111)
    // and -1 (every bit set) both read as 3.
    const struct
    {
        int32_t Bits;
        bool H, V;
    } Cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}, {7, true, true}, {-1, true, true}};
    for (const auto& Case : Cases)
    {
        bool H = false, V = false;
        DecodificarFlip(Case.Bits, H, V);
        EXPECT_EQ(H, Case.H) << Case.Bits;
        EXPECT_EQ(V, Case.V) << Case.Bits;
    }
}

TEST_F(StravikFormas, ShapeHashes)
{
    // The formula on a flipped shape with one outline point (negative coordinates hash as 64-bit integers).
    FSTRVFormaSlice Uno = ConFlip(true, false);
    Uno.AnchoPx = 10;
    Uno.AltoPx = 20;
    Uno.Contorno = {{0.5, -0.25}};
    // The flips go in first as 1 and 0, then the size. The number of outline points follows, and
    // then each coordinate times 100000: 0.5 gives 50000 and -0.25 gives -25000. Without masks
    // nothing more is added.
    uint32_t Esperado = HashCombine(HashCombine(1, 0), HashCombine(10, 20));
    Esperado = HashCombine(Esperado, 1);
    Esperado = HashCombine(HashCombine(Esperado, GetTypeHash(int64_t{50000})), GetTypeHash(int64_t{-25000}));
    EXPECT_EQ(HashForma(Uno), Esperado);

    EXPECT_EQ(HashForma(FSTRVFormaSlice()), 0u);
    // 0 means "no cut": one outline point is not enough for one, though it does enter the full
    // hash above.
    EXPECT_EQ(HashRecorteForma(Uno), 0u);
    EXPECT_FALSE(FormaTieneRecorte(Uno));

    // Changes below 0.00001 do not count.
    FSTRVFormaSlice A, B, C;
    // Times 100000 the first x is 12345.01 in A and 12345.49 in B, which both become 12345, while
    // C gives 12346.
    A.Contorno = {{0.1234501, 0}, {1, 0}, {1, 1}};
    B.Contorno = {{0.1234549, 0}, {1, 0}, {1, 1}};
    C.Contorno = {{0.12346, 0}, {1, 0}, {1, 1}};
    EXPECT_EQ(HashForma(A), HashForma(B));
    EXPECT_EQ(HashRecorteForma(A), HashRecorteForma(B));
    EXPECT_NE(HashForma(A), HashForma(C));
    EXPECT_NE(HashRecorteForma(A), HashRecorteForma(C));

    // The cut ignores flips and black masks; the material does not.
    const FSTRVFormaSlice Hueco = ConHueco();
    FSTRVFormaSlice Vestido = Hueco;
    // A flip and a black mask change only the material, so a screen that gains them can keep its
    // cut mesh.
    Vestido.FlipH = true;
    Vestido.Mascaras.push_back({{{0, 0}, {1, 0}, {1, 1}}, false, false});
    EXPECT_TRUE(FormaTieneRecorte(Hueco));
    EXPECT_NE(HashRecorteForma(Hueco), 0u);
    EXPECT_EQ(HashRecorteForma(Hueco), HashRecorteForma(Vestido));
    EXPECT_NE(HashForma(Hueco), HashForma(Vestido));
    // A hole of two points is no cut.
    FSTRVFormaSlice Corto;
    Corto.Mascaras.push_back({{{0, 0}, {1, 1}}, true, true});
    EXPECT_FALSE(FormaTieneRecorte(Corto));
}

TEST_F(StravikFormas, SectionWriter)
{
    FijarFormaSlice("Pantalla", ConFlip(false, true));
    FijarFormaSlice("Hueca", ConHueco());
    const struct
    {
        const char* Documento;
        const char* Esperado;
    } Cases[] = {
        // Shapes of the listed slices, whatever the letter case, under the store's names.
        {R"({"slices":[{"nombre_Slice":"PANTALLA"},{"Nombre_Slice":"hueca"},{"nombre_Slice":"Otra"}]})",
         R"({"slices":[{"nombre_Slice":"PANTALLA"},{"Nombre_Slice":"hueca"},{"nombre_Slice":"Otra"}],
             "formas_Slices":{"Hueca":{"px":[640,360],"mascaras":[{"negro":"hueco","puntos":[[0.5,0.5],[1.5,0.5],[1.5,1.5]]}]},
                              "Pantalla":{"flip":"v"}}})"},
        // A venue without named slices gets every shape.
        {R"({"venueName":"V","Slices":[]})",
         R"({"venueName":"V","Slices":[],"formas_Slices":{"Hueca":{"px":[640,360],"mascaras":[{"negro":"hueco","puntos":[[0.5,0.5],[1.5,0.5],[1.5,1.5]]}]},"Pantalla":{"flip":"v"}}})"},
        // The key named elsewhere (a slice name, a stale copy in another member) does not stop the writer.
        {R"({"slices":[{"nombre_Slice":"formas_Slices"},{"nombre_Slice":"Pantalla"}],"otro":{"formas_Slices":{}}})",
         R"({"slices":[{"nombre_Slice":"formas_Slices"},{"nombre_Slice":"Pantalla"}],"otro":{"formas_Slices":{}},"formas_Slices":{"Pantalla":{"flip":"v"}}})"},
        // A stale top-level section is replaced in place, in any letter case.
        {R"({"FORMAS_SLICES":{"Vieja":{"flip":"h"}},"slices":[{"nombre_Slice":"Pantalla"}]})",
         R"({"formas_Slices":{"Pantalla":{"flip":"v"}},"slices":[{"nombre_Slice":"Pantalla"}]})"},
        // ... and removed when none of the venue's slices has a shape.
        {R"({"formas_Slices":{"Vieja":{"flip":"h"}},"slices":[{"nombre_Slice":"Otra"}]})", R"({"slices":[{"nombre_Slice":"Otra"}]})"},
    };
    for (const auto& Case : Cases)
    {
        // An empty difference means equal JSON, so the line breaks and spacing in the expected
        // text do not matter.
        EXPECT_EQ(DiferenciaJson(Case.Esperado, EscribirFormasSlices(Case.Documento)), "") << Case.Documento;
    }
    // Nothing to write: the text exactly as given.
    for (const char* Igual : {R"({"slices":[{"nombre_Slice":"Otra"}]})", "not JSON {", "[1, 2]"})
    {
        // Compared as raw text, unlike the cases above: a document that gets no section is not
        // reformatted. "[1, 2]" is valid JSON but has no top-level object to hold one.
        EXPECT_EQ(EscribirFormasSlices(Igual), Igual);
    }
    BorrarFormas();
    EXPECT_EQ(EscribirFormasSlices("not JSON {"), "not JSON {");
    // A venue without named slices would get every shape, but the store is empty, so even the
    // spacing stays.
    EXPECT_EQ(EscribirFormasSlices(R"({ "slices": [] })"), R"({ "slices": [] })");
}

TEST_F(StravikFormas, SectionReader)
{
    LeerFormasSlices(R"({"Formas_SLICES":{
        "Ambos":{"FLIP":"VH"},
        "Ninguno":{"flip":"x","contorno":[[0,0],[1,1]]},
        "Px":{"px":[1920.5,1080.49],"Contorno":[[0,0],[1,0,7],[1,1],[5],"no",[0.5]]},
        "PxCorto":{"px":[1920],"mascaras":[{"negro":"HUECO","puntos":[[0,0],[1,0],[1,1]]}]},
        "Negros":{"mascaras":[{"puntos":[[0,0],[1,0],[1,1]]},{"NEGRO":"afuera","Puntos":[[0,0],[1,0],[1,1]]},
                              {"negro":"hueco","puntos":[[0,0],[1,0]]},{"negro":"adentro","puntos":[["a",0],[1,0],[1,1]]},"no"]},
        "NoObjeto":"h"
    }})");
    const FMapaFormas& Mapa = FormasPorSlice();
    // Six entries are read and four kept: "Ninguno" has an unknown flip and a two-point outline,
    // hence no content, and "NoObjeto" is a string.
    EXPECT_EQ(Mapa.size(), 4u);
    EXPECT_EQ(BuscarFormaSlice("Ninguno"), nullptr);
    EXPECT_EQ(BuscarFormaSlice("NoObjeto"), nullptr);

    const FSTRVFormaSlice* Ambos = BuscarFormaSlice("ambos");
    ASSERT_NE(Ambos, nullptr);
    EXPECT_TRUE(Ambos->FlipH && Ambos->FlipV);

    const FSTRVFormaSlice* Px = BuscarFormaSlice("Px");
    ASSERT_NE(Px, nullptr);
    // Sizes are rounded to the nearest pixel: 1920.5 gives 1921 and 1080.49 gives 1080.
    EXPECT_EQ(Px->AnchoPx, 1921);
    EXPECT_EQ(Px->AltoPx, 1080);
    // The third number of [1,0,7] is ignored. Entries with fewer than two numbers, and the string,
    // are skipped without losing the rest of the outline.
    EXPECT_EQ(Px->Contorno, (std::vector<FVector2D>{{0, 0}, {1, 0}, {1, 1}}));

    const FSTRVFormaSlice* PxCorto = BuscarFormaSlice("PxCorto");
    ASSERT_NE(PxCorto, nullptr);
    // A size needs both numbers; with one missing, neither is taken, but the masks of the same
    // slice are still read.
    EXPECT_EQ(PxCorto->AnchoPx, 0);
    EXPECT_EQ(PxCorto->AltoPx, 0);
    ASSERT_EQ(PxCorto->Mascaras.size(), 1u);
    EXPECT_TRUE(PxCorto->Mascaras[0].bHueco && PxCorto->Mascaras[0].bNegroAdentro);

    const FSTRVFormaSlice* Negros = BuscarFormaSlice("Negros");
    ASSERT_NE(Negros, nullptr);
    // Of five entries, the two-point hole and the string are dropped. Without "negro" the black
    // lies inside; "afuera" puts it outside.
    ASSERT_EQ(Negros->Mascaras.size(), 3u);
    EXPECT_TRUE(Negros->Mascaras[0].bNegroAdentro);
    EXPECT_FALSE(Negros->Mascaras[1].bNegroAdentro);
    EXPECT_FALSE(Negros->Mascaras[1].bHueco);
    // A value that is no number reads as 0.
    EXPECT_EQ(Negros->Mascaras[2].Puntos[0], FVector2D(0, 0));

    // A document without the section empties the store and moves the version.
    const int32_t Version = VersionFormas();
    LeerFormasSlices(R"({"slices":[]})");
    EXPECT_TRUE(FormasPorSlice().empty());
    EXPECT_NE(VersionFormas(), Version);
    FijarFormaSlice("A", ConHueco());
    // Text that does not parse empties the store too, so shapes of an earlier venue never stay
    // behind.
    LeerFormasSlices("not JSON");
    EXPECT_TRUE(FormasPorSlice().empty());
}

TEST_F(StravikFormas, WrittenShapesReadBackAlike)
{
    FSTRVFormaSlice Completa = ConHueco();
    Completa.FlipH = true;
    // 1/3 has no finite decimal form, so the comparison below also covers how a coordinate
    // survives being written as text.
    Completa.Contorno = {{0.1, 0.2}, {0.9, 0.2}, {0.5, 1.0 / 3.0}};
    Completa.Mascaras.push_back({{{-0.5, 0}, {2, 0}, {2, 2.5}}, false, false});
    Completa.Mascaras.push_back({{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true, false});
    FijarFormaSlice("Completa", Completa);
    FijarFormaSlice("Volteada", ConFlip(true, true));
    // A copy, since LeerFormasSlices replaces what the store holds.
    const FMapaFormas Antes = FormasPorSlice();

    // Both slices are listed because the writer leaves out shapes of slices that the document does
    // not name.
    const std::string Texto = EscribirFormasSlices(R"({"slices":[{"nombre_Slice":"Completa"},{"nombre_Slice":"Volteada"}]})");
    LeerFormasSlices(Texto);
    EXPECT_EQ(FormasPorSlice(), Antes);
    EXPECT_EQ(HashForma(*BuscarFormaSlice("Completa")), HashForma(Completa));
}
