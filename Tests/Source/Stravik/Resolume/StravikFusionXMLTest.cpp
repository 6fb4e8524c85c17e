// The merge of an open venue with its Resolume XML, on documents: matching,
// what each slice takes from the XML and keeps, and the sections carried to
// the new names.

#include "Resolume/StravikFusionXML.h"

#include "JsonIgual.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
    using FLista = std::vector<std::string>;

    // One slice record: its name, its id (none when 0) and more members.
    std::string S(const std::string& Nombre, int Id = 0, const std::string& Mas = "")
    {
        // Nombre goes in unescaped, so a quote or backslash in it would break the JSON. S("A", 5)
        // gives {"nombre_Slice":"A","iD_Interno":5}.
        std::string Texto = R"({"nombre_Slice":")" + Nombre + "\"";
        if (Id != 0) Texto += R"(,"iD_Interno":)" + std::to_string(Id);
        // Mas holds bare members without a leading comma, because the comma is added here. An id
        // that is zero, fractional or a text cannot go through Id and has to be written out as a
        // member.
        if (!Mas.empty()) Texto += "," + Mas;
        return Texto + "}";
    }

    // Slices holds finished JSON texts, so a row can also pass an entry that is no object, such as
    // 3. One slice A with Mas "k":1 gives {"slices":[{"nombre_Slice":"A"}],"k":1}.
    std::string Doc(const std::vector<std::string>& Slices, const std::string& Mas = "")
    {
        std::string Lista;
        for (const std::string& Slice : Slices) Lista += (Lista.empty() ? "" : ",") + Slice;
        return R"({"slices":[)" + Lista + "]" + (Mas.empty() ? "" : "," + Mas) + "}";
    }

    // "Izq" keeps its left edge (1 m wide at factor 1), "Centro" grows about its middle, others have no screen.
    std::optional<FVector> Desplazar(const std::string& Slice, double FactorAncho, double)
    {
        // Going from out_W 1000 to 2000 is factor 2, so X shifts by (1 - 2) * 50 = -50, half of
        // the width gained, and the slice placed at x 10 ends at -40. The height factor is
        // ignored.
        if (Slice == "Izq") return FVector((1.0 - FactorAncho) * 50.0, 0.0, 0.0);
        if (Slice == "Centro") return FVector::ZeroVector;
        return std::nullopt;
    }

    // The member of a document at a path such as "slices/0/ubicacion_UE".
    FJsonValuePtr En(const FJsonObjectPtr& Documento, const std::string& Ruta)
    {
        // Wrapping the document in a value lets the root go through the same object branch as
        // everything below it.
        FJsonValuePtr Valor = std::make_shared<FJsonValueObject>(Documento);
        size_t Desde = 0;
        // For "slices/0" the first step ends at 6 and Desde becomes 7; the second ends at 8 and
        // Desde becomes 9, past the size of 8, which ends the walk. A null on the way ends it
        // sooner.
        while (Valor && Desde <= Ruta.size())
        {
            // With no further slash, find gives npos, and the minimum turns that into the end of
            // the path.
            const size_t Hasta = std::min(Ruta.find('/', Desde), Ruta.size());
            const std::string Paso = Ruta.substr(Desde, Hasta - Desde);
            if (Valor->Type() == EJson::Array)
            {
                // A step into a list must be a number, since stoul throws on anything else. An
                // index past the end gives null.
                const size_t Indice = std::stoul(Paso);
                Valor = Indice < Valor->AsArray().size() ? Valor->AsArray()[Indice] : nullptr;
            }
            else
            {
                // A step below a number, a text or a null gives null, so it reads the same as a
                // missing member.
                Valor = Valor->Type() == EJson::Object ? Valor->AsObject()->TryGetField(Paso) : nullptr;
            }
            Desde = Hasta + 1;
        }
        return Valor;
    }

    // One row of the merge table: the two input documents, the lists and counts the merge must
    // report, and the members to look up in its result. Members with a default may be left off the
    // end of a row.
    struct FCaso
    {
        const char* Nombre;
        // Kept as text rather than parsed, so that the untouched original is still at hand to
        // compare with the venue document after the merge.
        std::string Venue;
        std::string Xml;
        // Matched slices with a changed value, under their name after the merge: A renamed to B
        // with in_Rot 0 against 90 is listed as B. Numbers have a tolerance: 1920 against 1920.004
        // is no change, though the merged document still takes 1920.004, while 1920.02 counts. A
        // changed or dropped shape counts too.
        FLista Actualizados;
        // Old and new name around an arrow with two spaces on each side. Led against LED is not
        // listed, as names compare without case. A slice can be both here and in Actualizados.
        FLista Renombrados;
        // XML slices that found no free venue slice. They take the room size of the venue, so a
        // recinto_Ancho of 12 there wins over 30 in the XML; a venue width of 0 leaves the 30.
        FLista Nuevos;
        // Venue slices left without a partner. They also leave the joints and groups: with C gone,
        // a joint of B and C is dropped while one of A and B stays, and a group that loses its
        // last member goes.
        FLista Eliminados;
        // Matched slices neither changed nor renamed. In the first row B counts, and A, which
        // becomes A2, does not.
        int32_t SinCambios = 0;
        // Pairs made by id or by name, whether or not anything in them changed, so this is never
        // below SinCambios.
        int32_t Emparejados = 0;
        // True when the merge turns off a slice that the venue had on. A slice already off in the
        // venue stays off and leaves this false.
        bool bDeshabilitadas = false;
        // Members of the merged document as JSON text; "-" for a member that must be missing.
        std::vector<std::pair<std::string, std::string>> Miembros = {};
    };

    // Two slice names and five more fields, split by bars. A rename touches the name alone, giving
    // A2|B and the same five fields. A slash inside a name is written as %2F, and %2f is read as
    // well.
    const std::string Uniones = "A|B|0|0|0|0|0";
    // The quotes are escaped because grupos_JSON holds its list as a text inside the JSON; the row
    // that uses this adds the square brackets. Other rows give the list as a real array, and the
    // merge still writes it back as a text.
    const std::string Grupo = R"({\"name\":\"G\",\"members\":[\"A\",\"B\"]})";

    // Rows fill FCaso by position, so a new member in the middle of it would shift them. In the
    // row on identifier matches, Z has id 2 and takes venue slice B first; the XML's own B then
    // finds it taken and is new, and A is left over and removed: 1 pair, 0 unchanged. In the pitch
    // rows, S1 becoming Front copies 3.9 to Front, but S1 splitting into Front and Back gives
    // neither a pitch.
    const FCaso Casos[] = {
        {"a rename by id carries placement, anchor, curve, group and joints",
         Doc({S("A", 5, R"("ubicada":true,"ubicacion_UE":{"x":1,"y":2,"z":3},"rot_Y":45)"), S("B", 6)},
             R"("anclas_Slices":{"A":3,"B":6},"curvas_Slices":{"a":{"modo":1}},"grupos_JSON":"[)" + Grupo + R"(]","imanes":")" + Uniones + "\""),
         Doc({S("A2", 5), S("B", 6)}),
         {}, {"A  \u2192  A2"}, {}, {}, 1, 2, false,
         {{"slices/0/nombre_Slice", R"("A2")"}, {"slices/0/ubicacion_UE", R"({"x":1,"y":2,"z":3})"}, {"slices/0/rot_Y", "45"},
          {"anclas_Slices", R"({"A2":3,"B":6})"}, {"curvas_Slices", R"({"A2":{"modo":1}})"},
          {"grupos_JSON", R"("[{\"name\":\"G\",\"members\":[\"A2\",\"B\"]}]")"}, {"imanes", R"("A2|B|0|0|0|0|0")"}}},
        {"duplicate ids: the first takes the first, the second venue slice can still match by name",
         Doc({S("P", 7), S("Q", 7)}), Doc({S("X1", 7), S("Q")}),
         {}, {"P  \u2192  X1"}, {}, {}, 1, 2, false, {{"slices/1/iD_Interno", "7"}}},
        {"identifier matches come before name matches: the earlier XML slice named B finds B taken",
         Doc({S("A", 1), S("B", 2)}), Doc({S("B"), S("Z", 2)}),
         {}, {"B  \u2192  Z"}, {"B"}, {"A"}, 0, 1, false},
        {"a case-only rename is no rename and takes the XML's spelling",
         Doc({S("Led", 3)}), Doc({S("LED", 3)}), {}, {}, {}, {}, 1, 1, false, {{"slices/0/nombre_Slice", R"("LED")"}}},
        {"two missing names are equal", Doc({R"({"out_W":1})"}), Doc({R"({"out_W":1})"}), {}, {}, {}, {}, 1, 1, false},
        {"1920.004 is no change", Doc({S("A", 0, R"("out_W":1920)")}), Doc({S("A", 0, R"("out_W":1920.004)")}), {}, {}, {}, {}, 1, 1, false,
         {{"slices/0/out_W", "1920.004"}}},
        {"1920.02 is a change", Doc({S("A", 0, R"("out_W":1920)")}), Doc({S("A", 0, R"("out_W":1920.02)")}), {"A"}, {}, {}, {}, 0, 1, false},
        {"a renamed slice that also changed is both", Doc({S("A", 4, R"("in_Rot":0)")}), Doc({S("B", 4, R"("in_Rot":90)")}),
         {"B"}, {"A  \u2192  B"}, {}, {}, 0, 1, false},
        {"a placed slice grown with a left anchor moves",
         Doc({S("Izq", 0, R"("ubicada":true,"out_W":1000,"out_H":500,"ubicacion_UE":{"x":10,"y":20,"z":30,"extra":1})")}),
         Doc({S("Izq", 0, R"("out_W":2000,"out_H":500)")}), {"Izq"}, {}, {}, {}, 0, 1, false,
         {{"slices/0/ubicacion_UE", R"({"x":-40,"y":20,"z":30})"}}},
        {"a centre anchor does not move",
         Doc({S("Centro", 0, R"("ubicada":true,"out_W":1000,"out_H":500,"ubicacion_UE":{"x":10,"y":20,"z":30})")}),
         Doc({S("Centro", 0, R"("out_W":2000,"out_H":500)")}), {"Centro"}, {}, {}, {}, 0, 1, false,
         {{"slices/0/ubicacion_UE", R"({"x":10,"y":20,"z":30})"}}},
        {"an unplaced slice never moves",
         Doc({S("Izq", 0, R"("ubicada":false,"out_W":1000,"out_H":500,"ubicacion_UE":{"x":10,"y":20,"z":30})")}),
         Doc({S("Izq", 0, R"("out_W":2000,"out_H":500)")}), {"Izq"}, {}, {}, {}, 0, 1, false,
         {{"slices/0/ubicacion_UE", R"({"x":10,"y":20,"z":30})"}}},
        {"disabled in Resolume disables", Doc({S("A")}), Doc({S("A", 0, R"("deshabilitada":true)")}), {"A"}, {}, {}, {}, 0, 1, true,
         {{"slices/0/deshabilitada", "true"}}},
        {"disabled in the venue stays disabled", Doc({S("A", 0, R"("deshabilitada":true)")}), Doc({S("A", 0, R"("deshabilitada":false)")}),
         {}, {}, {}, {}, 1, 1, false, {{"slices/0/deshabilitada", "true"}}},
        {"a group left empty goes; none left is the empty text",
         Doc({S("A"), S("B")}, R"("grupos_JSON":[{"name":"G","members":["A"]},{"name":"H","members":["A","B"]}])"), Doc({S("B")}),
         {}, {}, {}, {"A"}, 1, 1, false, {{"grupos_JSON", R"("[{\"name\":\"H\",\"members\":[\"B\"]}]")"}}},
        {"no group left", Doc({S("A"), S("B")}, R"("grupos_JSON":"  [{\"name\":\"G\",\"members\":[\"A\"]}]  ")"), Doc({S("B")}),
         {}, {}, {}, {"A"}, 1, 1, false, {{"grupos_JSON", R"("")"}}},
        {"groups without members or with members that are no texts",
         Doc({S("A")}, R"("grupos_JSON":[{"name":"G"},{"name":"H","members":[1,"A",null]},7])"), Doc({S("A")}),
         {}, {}, {}, {}, 1, 1, false, {{"grupos_JSON", R"("[{\"name\":\"H\",\"members\":[\"A\"]}]")"}}},
        {"groups that are no JSON or no array stay", Doc({S("A")}, R"("grupos_JSON":"{nope")"), Doc({S("A")}), {}, {}, {}, {}, 1, 1, false,
         {{"grupos_JSON", R"("{nope")"}}},
        {"a joint to a removed slice is dropped", Doc({S("A"), S("B"), S("C")}, R"("imanes":"A|B|0|0|0|0|0;B|C|1|0|0|0|0")"), Doc({S("A"), S("B")}),
         {}, {}, {}, {"C"}, 2, 2, false, {{"imanes", R"("A|B|0|0|0|0|0")"}}},
        {"joint texts: escapes, short, long and empty entries",
         Doc({S("A/1", 1), S("B", 2), S("C", 3)},
             R"("imanes":"A%2F1|B|0|0|0|0|0|A%2F1,x%zz,,C|0|C|n|m;solo;;B|C|%2|0|0|0|0|0|0|0|0;B|A%2f1|0|0|0|0|0|0|0|0|0|0|0")"),
         Doc({S("N/1", 1), S("B", 2), S("C3", 3)}), {}, {"A/1  \u2192  N/1", "C  \u2192  C3"}, {}, {}, 1, 3, false,
         {{"imanes", R"("N%2F1|B|0|0|0|0|0|N%2F1,x%zz,C3|0|C3|n|m;B|C3|%2|0|0|0|0|0|0|0|0;B|N%2F1|0|0|0|0|0|0|0|0|0|0|0")"}}},
        {"everything new, everything removed", Doc({S("A", 1), S("B", 2)}, R"("recinto_Ancho":12,"recinto_Largo":20,"recinto_Alto":6)"),
         Doc({S("X", 3, R"("recinto_Ancho":30)"), S("Y", 4)}), {}, {}, {"X", "Y"}, {"A", "B"}, 0, 0, false,
         {{"slices/0/recinto_Ancho", "12"}, {"slices/0/recinto_Largo", "20"}, {"slices/1/recinto_Alto", "6"}}},
        {"a new slice of a room without width keeps the XML's room", Doc({S("A")}, R"("recinto_Ancho":0)"),
         Doc({S("A"), S("X", 0, R"("recinto_Ancho":30)")}), {}, {}, {"X"}, {}, 1, 1, false, {{"slices/1/recinto_Ancho", "30"}}},
        {"a renamed screen takes its pitch; the old stays",
         Doc({S("A", 0, R"("screen":"S1")")}, R"("pitch_Screens":{"S1":3.9})"), Doc({S("A", 0, R"("screen":"Front")")}), {"A"}, {}, {}, {}, 0, 1, false,
         {{"pitch_Screens", R"({"S1":3.9,"Front":3.9})"}, {"slices/0/screen", R"("Front")"}}},
        {"an ambiguous screen rename keeps no pitch",
         Doc({S("A", 0, R"("screen":"S1")"), S("B", 0, R"("screen":"S1")")}, R"("pitch_Screens":{"S1":3.9})"),
         Doc({S("A", 0, R"("screen":"Front")"), S("B", 0, R"("screen":"Back")")}), {"A", "B"}, {}, {}, {}, 0, 2, false,
         {{"pitch_Screens", R"({"S1":3.9})"}}},
        {"a screen differing in case only is the same",
         Doc({S("A", 0, R"("screen":"S1")")}, R"("pitch_Screens":{"S1":3.9})"), Doc({S("A", 0, R"("screen":"s1")")}), {}, {}, {}, {}, 1, 1, false},
        {"pitch held as a text, anchors and curves that are no objects stay",
         Doc({S("A", 1)}, R"("pitch_Screens":"{}","anclas_Slices":[1],"curvas_Slices":"x")"), Doc({S("B", 1)}), {}, {"A  \u2192  B"}, {}, {}, 0, 1, false,
         {{"pitch_Screens", R"("{}")"}, {"anclas_Slices", "[1]"}, {"curvas_Slices", R"("x")"}}},
        {"the shapes come from the XML; a changed shape is an update",
         Doc({S("A"), S("B")}, R"("formas_Slices":{"A":{"flip":"h"},"B":{"flip":"v"}})"),
         Doc({S("A"), S("B")}, R"("formas_Slices":{"A":{"flip":"h"},"B":{"flip":"hv"}})"), {"B"}, {}, {}, {}, 1, 2, false,
         {{"formas_Slices", R"({"A":{"flip":"h"},"B":{"flip":"hv"}})"}}},
        {"a shape dropped by the XML is an update and leaves no section", Doc({S("A")}, R"("formas_Slices":{"A":{"flip":"h"}})"), Doc({S("A")}),
         {"A"}, {}, {}, {}, 0, 1, false, {{"formas_Slices", "-"}}},
        {"slices that are no list, records that are no objects", R"({"slices":{"a":1},"venueName":"V"})", Doc({"3", S("A")}),
         {}, {}, {"A"}, {}, 0, 0, false, {{"venueName", R"("V")"}, {"xml_Origen", R"("/p/Sala.xml")"}}},
        {"ids: fractions drop, negatives and texts count, 1e300 saturates",
         Doc({R"({"nombre_Slice":"a","iD_Interno":7.9})", R"({"nombre_Slice":"b","iD_Interno":-3})", R"({"nombre_Slice":"c","iD_Interno":"12"})",
              R"({"nombre_Slice":"d","iD_Interno":1e300})"}),
         Doc({S("A7", 7), S("B3", -3), S("C12", 12), R"({"nombre_Slice":"D","iD_Interno":9.3e18})"}),
         {}, {"a  \u2192  A7", "b  \u2192  B3", "c  \u2192  C12"}, {}, {}, 1, 4, false},
    };
}

TEST(StravikFusionXML, MergeTable)
{
    for (const FCaso& Caso : Casos)
    {
        // The rows share the same checks, so without this a failure would not tell which row it
        // came from.
        SCOPED_TRACE(Caso.Nombre);
        const FJsonObjectPtr Venue = ParseObject(Caso.Venue);
        const FJsonObjectPtr Xml = ParseObject(Caso.Xml);
        // Both pointers are dereferenced below, so a row that does not parse ends the test here,
        // and the rows after it do not run.
        ASSERT_TRUE(Venue && Xml);
        // A fresh result for each row keeps names and counts of one row out of the next.
        FResultadoActualizacionXML R;
        // Set before the merge, which writes this path into the merged document as xml_Origen.
        R.RutaXML = "/p/Sala.xml";
        ASSERT_TRUE(FusionarDocumentosXML(*Venue, *Xml, &Desplazar, R));
        EXPECT_EQ(R.Actualizados, Caso.Actualizados);
        EXPECT_EQ(R.Renombrados, Caso.Renombrados);
        EXPECT_EQ(R.Nuevos, Caso.Nuevos);
        EXPECT_EQ(R.Eliminados, Caso.Eliminados);
        EXPECT_EQ(R.SinCambios, Caso.SinCambios);
        EXPECT_EQ(R.Emparejados, Caso.Emparejados);
        EXPECT_EQ(R.HayDeshabilitadas, Caso.bDeshabilitadas);
        const FJsonObjectPtr Fusion = ParseObject(R.TextoFusionado);
        ASSERT_NE(Fusion, nullptr);
        EXPECT_EQ(Fusion->GetStringField("xml_Origen"), "/p/Sala.xml");
        for (const auto& [Ruta, Esperado] : Caso.Miembros)
        {
            const FJsonValuePtr Valor = En(Fusion, Ruta);
            if (Esperado == "-")
            {
                EXPECT_EQ(Valor, nullptr) << Ruta;
                continue;
            }
            ASSERT_NE(Valor, nullptr) << Ruta;
            // Compared as JSON through DiferenciaJson, where an empty text means no difference.
            EXPECT_EQ(DiferenciaJson(Esperado, ToCondensedString(*Valor)), "") << Ruta;
        }
        // The merge gets the venue by reference, so anything it wrote into it would show against
        // the text of the row.
        EXPECT_EQ(DiferenciaJson(Caso.Venue, ToCondensedString(*Venue)), "") << "the venue document is left as it was";
    }
}

TEST(StravikFusionXML, TheSeventeenKeysComeFromTheXmlAndEveryOtherFieldStays)
{
    const char* Copiadas[] = {"screen", "out_W", "out_H", "out_X", "out_Y", "nDI_W", "nDI_H", "canvas_W", "canvas_H",
                              "in_X", "in_Y", "in_W", "in_H", "in_Rot", "out_Rot", "iD_Interno", "nombre_Slice"};
    // These members must survive the merge. The XML below gives other values for rot_P, canal and
    // recinto_Ancho, so a merge that copied too much would bring in 70, Z or 40.
    const std::string Guardadas = R"("ubicada":true,"rot_P":1,"rot_Y":2,"rot_R":3,"canal":"B","deshabilitada":false,"recinto_Ancho":9)";
    std::string Venue = Guardadas, Xml = R"("rot_P":70,"canal":"Z","recinto_Ancho":40)";
    for (const char* Clave : Copiadas)
    {
        // These two keys hold texts and the rest numbers: "v" or 1 in the venue, "x" or 2 in the
        // XML, so the value alone tells its source.
        const bool bTexto = std::string(Clave) == "screen" || std::string(Clave) == "nombre_Slice";
        Venue += std::string(",\"") + Clave + "\":" + (bTexto ? "\"v\"" : "1");
        // The id key is written in capitals on the XML side only, which makes the matching and the
        // copying find it without regard to case.
        Xml += std::string(",\"") + (Clave[0] == 'i' && Clave[1] == 'D' ? "ID_INTERNO" : Clave) + "\":" + (bTexto ? "\"x\"" : "2");
    }
    FResultadoActualizacionXML R;
    // The first run has name v against x and id 1 against 2, so nothing pairs. It shows that the
    // pairing in the second run comes from the id alone. No displacement function is given, as no
    // size check is wanted here.
    ASSERT_TRUE(FusionarDocumentosXML(*ParseObject(Doc({"{" + Venue + "}"})), *ParseObject(Doc({"{" + Xml + "}"})), {}, R));
    EXPECT_EQ(R.Emparejados, 0) << "names and ids differ";
    // Matched by id: both have 1 against 2, so pair them by giving the XML the venue's id.
    FResultadoActualizacionXML Par;
    std::string XmlPar = Xml;
    // The searched text is 14 characters long, and the replacement changes its last digit from 2
    // to 1, the id of the venue slice. If the key order or spelling above changes, the search has
    // to follow, or replace throws.
    XmlPar.replace(XmlPar.find("\"ID_INTERNO\":2"), 14, "\"ID_INTERNO\":1");
    ASSERT_TRUE(FusionarDocumentosXML(*ParseObject(Doc({"{" + Venue + "}"})), *ParseObject(Doc({"{" + XmlPar + "}"})), {}, Par));
    ASSERT_EQ(Par.Emparejados, 1);
    const FJsonObjectPtr Slice = En(ParseObject(Par.TextoFusionado), "slices/0")->AsObject();
    for (const char* Clave : Copiadas)
    {
        const std::string Valor = ToCondensedString(*Slice->TryGetField(Clave));
        // The id is expected as 1 because the XML text was edited to that value to make the pair;
        // the other numbers still carry the 2 of the XML.
        const std::string Esperado = std::string(Clave) == "screen" || std::string(Clave) == "nombre_Slice" ? "\"x\"" : std::string(Clave) == "iD_Interno" ? "1" : "2";
        EXPECT_EQ(Valor, Esperado) << Clave;
    }
    EXPECT_TRUE(Slice->HasField("ID_INTERNO")) << "the key as the XML writes it";
    for (const auto& [Clave, Esperado] : {std::pair{"rot_P", "1"}, {"rot_Y", "2"}, {"rot_R", "3"}, {"canal", "\"B\""}, {"ubicada", "true"},
                                          {"deshabilitada", "false"}, {"recinto_Ancho", "9"}})
    {
        EXPECT_EQ(ToCondensedString(*Slice->TryGetField(Clave)), Esperado) << Clave;
    }
    // The one slice is in both lists: its fields changed and its name went from v to x. The update
    // is listed under the new name.
    EXPECT_EQ(Par.Actualizados, FLista{"x"});
    EXPECT_EQ(Par.Renombrados, FLista{"v  \u2192  x"});
}

TEST(StravikFusionXML, FiveThousandSlicesMatchByIdAndFoldedNameInReverseOrder)
{
    constexpr int Cantidad = 5000;
    std::vector<std::string> Venue, Xml;
    // The id is I + 1 because S leaves out an id of 0, which would take the id from the first
    // slice.
    for (int I = 0; I < Cantidad; ++I)
    {
        // Even slices keep their id and change name; odd ones have no id and change case.
        Venue.push_back(I % 2 ? S("Slice" + std::to_string(I)) : S("Par" + std::to_string(I), I + 1));
    }
    // The XML runs backwards, so no slice can be paired by its position: slice 0 of the venue is
    // the last one here.
    for (int I = Cantidad - 1; I >= 0; --I) Xml.push_back(I % 2 ? S("SLICE" + std::to_string(I)) : S("Nuevo" + std::to_string(I), I + 1));
    FResultadoActualizacionXML R;
    ASSERT_TRUE(FusionarDocumentosXML(*ParseObject(Doc(Venue)), *ParseObject(Doc(Xml)), {}, R));
    EXPECT_EQ(R.Emparejados, Cantidad);
    // The 2500 odd slices differ in case only and count as unchanged; the 2500 even ones are
    // renames.
    EXPECT_EQ(R.SinCambios, Cantidad / 2);
    ASSERT_EQ(R.Renombrados.size(), static_cast<size_t>(Cantidad / 2));
    // Renames are listed in the order of the XML, which starts at 4999. That one is odd and no
    // rename, so 4998 comes first.
    EXPECT_EQ(R.Renombrados.front(), "Par4998  \u2192  Nuevo4998");
    EXPECT_TRUE(R.Nuevos.empty());
    EXPECT_TRUE(R.Eliminados.empty());
}
