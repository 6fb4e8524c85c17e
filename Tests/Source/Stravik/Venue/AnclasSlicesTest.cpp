/*
 * Exercises the table of slice anchors and its JSON section, written into and read from a venue
 * document. The table is shared by the free functions and outlives a single test, so the fixture
 * empties it before each one. An anchor is a horizontal and a vertical code from 0 to 2, with 1 as
 * the centre and the default.
 */
#include "Venue/AnclasSlices.h"
#include "JsonIgual.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
    class AnclasSlices : public ::testing::Test
    {
    protected:
        void SetUp() override { BorrarAnclas(); }

        // Packs both codes into one number: 21 means H = 2 and V = 1, and 2 means H = 0 and V = 2.
        // Starting from -1 makes an output left unwritten show up as a negative part.
        static int Ancla(const char* Nombre)
        {
            int32_t H = -1, V = -1;
            AnclaDeSlice(Nombre, H, V);
            return H * 10 + V;
        }
    };
}

TEST_F(AnclasSlices, CodesAndTheCentreDefault)
{
    EXPECT_EQ(Ancla("A"), 11);
    FijarAnclaDeSlice("A", 2, 1);
    // The table packs the pair in base three, 2 * 3 + 1 = 7, unlike the two digits of the JSON
    // text.
    EXPECT_EQ(AnclasPorSlice().at("a"), 7);
    // Names ignore case.
    EXPECT_EQ(Ancla("a"), 21);
    // Out-of-range codes are clamped, not refused: 7 becomes 2 and -3 becomes 0.
    FijarAnclaDeSlice("B", 7, -3);
    EXPECT_EQ(Ancla("B"), 20);
    // Centre/centre is never stored.
    FijarAnclaDeSlice("A", 1, 1);
    EXPECT_FALSE(AnclasPorSlice().contains("A"));
    // An empty name is ignored, so only B remains.
    FijarAnclaDeSlice("", 0, 0);
    EXPECT_EQ(AnclasPorSlice().size(), 1u);
}

TEST_F(AnclasSlices, SectionWriter)
{
    FijarAnclaDeSlice("A", 2, 1);
    FijarAnclaDeSlice("Q\"uote", 0, 2);
    const struct
    {
        const char* Documento;
        const char* Esperado;
    } Cases[] = {
        // The slices with an anchor, in document order, under the document's spelling.
        {R"({"slices":[{"nombre_Slice":"a"},{"nombre_Slice":"B"},{"Nombre_Slice":"Q\"uote"},"x",{"nombre_Slice":3}]})",
         R"({"slices":[{"nombre_Slice":"a"},{"nombre_Slice":"B"},{"Nombre_Slice":"Q\"uote"},"x",{"nombre_Slice":3}],
             "anclas_Slices":{"a":"21","Q\"uote":"02"}})"},
        // The key named elsewhere does not stop the writer.
        {R"({"venueName":"anclas_Slices","Slices":[{"nombre_Slice":"A"}],"x":{"anclas_Slices":{"Z":"00"}}})",
         R"({"venueName":"anclas_Slices","Slices":[{"nombre_Slice":"A"}],"x":{"anclas_Slices":{"Z":"00"}},"anclas_Slices":{"A":"21"}})"},
        // A stale top-level section is replaced in place ...
        {R"({"Anclas_slices":{"A":"00","Gone":"22"},"slices":[{"nombre_Slice":"A"}]})",
         R"({"anclas_Slices":{"A":"21"},"slices":[{"nombre_Slice":"A"}]})"},
        // ... and removed when no slice of the document has an anchor.
        {R"({"anclas_Slices":{"B":"00"},"slices":[{"nombre_Slice":"B"}]})", R"({"slices":[{"nombre_Slice":"B"}]})"},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(DiferenciaJson(Case.Esperado, EscribirAnclasSlices(Case.Documento)), "") << Case.Documento;
    }
    // With nothing to add or remove, the input comes back character for character, even when it is
    // no JSON object.
    for (const char* Igual : {R"({"slices":[{"nombre_Slice":"B"}]})", R"({"venueName":"V"})", "not JSON", "[]"})
    {
        EXPECT_EQ(EscribirAnclasSlices(Igual), Igual);
    }
    BorrarAnclas();
    EXPECT_EQ(EscribirAnclasSlices(R"({ "slices": [{"nombre_Slice":"A"}] })"), R"({ "slices": [{"nombre_Slice":"A"}] })");
}

TEST_F(AnclasSlices, SectionReader)
{
    FijarAnclaDeSlice("Previo", 0, 0);
    // Only A, F and G are stored. B and C have the wrong length, D has a digit above 2, the empty
    // name and the boolean are skipped, and E is the centre.
    LeerAnclasSlices(R"({"ANCLAS_SLICES":{"A":"02","B":"2","C":"012","D":"30","":"00","E":"11","F":20,"G":"22","g":"10","H":true}})");
    EXPECT_EQ(Ancla("Previo"), 11);
    EXPECT_EQ(Ancla("A"), 2);
    EXPECT_EQ(Ancla("B"), 11);
    EXPECT_EQ(Ancla("C"), 11);
    EXPECT_EQ(Ancla("D"), 11);
    EXPECT_EQ(Ancla("E"), 11);
    // A number reads as its text.
    EXPECT_EQ(Ancla("F"), 20);
    // The parser keeps the later of two keys that differ in case.
    EXPECT_EQ(Ancla("G"), 10);
    EXPECT_EQ(AnclasPorSlice().size(), 3u);

    // Reading replaces the table, so a document without the section, or text that does not parse,
    // leaves it empty.
    LeerAnclasSlices(R"({"slices":[]})");
    EXPECT_TRUE(AnclasPorSlice().empty());
    FijarAnclaDeSlice("A", 0, 0);
    LeerAnclasSlices("not JSON");
    EXPECT_TRUE(AnclasPorSlice().empty());
}

TEST_F(AnclasSlices, WrittenAnchorsReadBack)
{
    FijarAnclaDeSlice("Izquierda", 0, 2);
    FijarAnclaDeSlice("Derecha", 2, 0);
    const std::string Texto = EscribirAnclasSlices(R"({"slices":[{"nombre_Slice":"Izquierda"},{"nombre_Slice":"Derecha"},{"nombre_Slice":"C"}]})");
    BorrarAnclas();
    LeerAnclasSlices(Texto);
    EXPECT_EQ(Ancla("izquierda"), 2);
    EXPECT_EQ(Ancla("derecha"), 20);
    EXPECT_EQ(AnclasPorSlice().size(), 2u);
}
