/*
 * Turns small Resolume presets into venues and checks both products: the JSON text, read slice by
 * slice in document order, and the map of shapes, looked up by each slice's final name. Most tests
 * go through one helper that parses the text with two XML parsers, runs the same reading and
 * conversion on both trees and requires equal JSON. One test converts a fixture file instead and
 * then looks at the global shape store that the conversion fills, while two others call the
 * rounding and naming functions directly.
 */
#include "JsonIgual.h"
#include "Resolume/ResolumeAVenue.h"
#include "Shapes/StravikFormas.h"

#include "Core/StringUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{
    // A template, because the two parsers have different node types. One read fills both the
    // slices and the screens, and the conversion needs the two together. An empty result is passed
    // on to the caller.
    template <class TNodo>
    std::optional<FVenueResolume> VenueDeArbol(const TNodo& Raiz, std::string_view NombreVenue)
    {
        ResultadoSlicesResolume Slices;
        ResultadoPantallasResolume Pantallas;
        LeerPresetResolume(Raiz, Slices, Pantallas);
        return VenueDeResolume(Slices, Pantallas, NombreVenue);
    }

    // The venue of a preset text, read on both trees: the compact one must give the very same document.
    FVenueResolume Venue(const std::string& Texto, std::string_view NombreVenue = "Venue")
    {
        const FXmlFile File(Texto, EConstructMethod::ConstructFromBuffer);
        EXPECT_TRUE(File.IsValid()) << File.GetLastError();
        // EXPECT and not ASSERT: the fatal macros of GoogleTest return without a value, so they do
        // not compile in a function that returns one. That is why the lines below must cope with
        // an empty result.
        std::optional<FVenueResolume> Resultado = VenueDeArbol(File.GetRootNode(), NombreVenue);
        EXPECT_TRUE(Resultado.has_value());

        // The compact tree loads from its own string, so Texto stays as given. The copy is
        // declared before the tree and therefore outlives it.
        std::string Copia = Texto;
        FXmlCompactTree Arbol;
        EXPECT_TRUE(Arbol.Load(Copia)) << "at byte " << Arbol.GetErrorOffset();
        const std::optional<FVenueResolume> Compacto = VenueDeArbol(Arbol.GetRootNode(), NombreVenue);
        // A missing venue compares as empty text, so a venue that just one of the trees yields
        // fails here, unless its text is empty.
        EXPECT_EQ(Compacto ? Compacto->Texto : "", Resultado ? Resultado->Texto : "");
        // After a failure the caller gets an empty venue, so the test goes on to report its own
        // expectations instead of dereferencing an empty optional.
        return Resultado ? std::move(*Resultado) : FVenueResolume();
    }

    // Parses the document again at each call. With invalid JSON, no "slices" array or an index
    // past its end, the result is an empty object, so a missing slice shows as failed field checks
    // and not as a null pointer. The order of the conditions matters: Slices is set by the time
    // its size is read.
    FJsonObjectPtr Slice(const FVenueResolume& V, size_t Indice)
    {
        const FJsonObjectPtr Documento = ParseObject(V.Texto);
        const FJsonArray* Slices = nullptr;
        if (!Documento || !Documento->TryGetArrayField("slices", Slices) || Indice >= Slices->size()) return std::make_shared<FJsonObject>();
        return (*Slices)[Indice]->AsObject();
    }

    // A slice element of a screen: output rectangle attributes and extra XML inside.
    std::string SliceXml(const std::string& Id, const std::string& Rect, const std::string& Extra = "")
    {
        // Extra lands inside OutputRect, which is where the vertices of a rectangle belong. The
        // slice has an id but no name, so in the document it is named after its path.
        return "<Slice uniqueId=\"" + Id + "\"><OutputRect " + Rect + ">" + Extra + "</OutputRect></Slice>";
    }
}

TEST(ResolumeAVenue, ConvertsAPresetIntoTheVenueDocument)
{
    std::string Json, Nombre;
    int32_t Cantidad = 0;
    // Fatal, because the outputs checked below mean nothing when the conversion fails.
    ASSERT_TRUE(ConvertirXMLResolume(RutaFixture("DosPantallas.xml"), Json, Nombre, Cantidad, true));
    EXPECT_EQ(Nombre, "DosPantallas");
    EXPECT_EQ(Cantidad, 5);
    EXPECT_EQ(DiferenciaJson(LeerFixture("DosPantallas.venue.json"), Json), "");
    // The platform's indented style: tabs and CR LF.
    EXPECT_EQ(Json.rfind("{\r\n\t\"live\": false,\r\n", 0), 0u);
    // The store holds the shapes that the document carries.
    EXPECT_EQ(FormasPorSlice().size(), 4u);
    // The lookup ignores case: this spelling and the one on the next line find the same shape. It
    // has to be fatal, since the next line dereferences the result.
    ASSERT_NE(BuscarFormaSlice("IZQUIERDA"), nullptr);
    EXPECT_TRUE(BuscarFormaSlice("Izquierda")->FlipH);
    EXPECT_EQ(BuscarFormaSlice("Izquierda_2"), nullptr);
}

TEST(ResolumeAVenue, RoundingToThousandths)
{
    struct FCase
    {
        double Valor;
        double Esperado;
    };
    const double Inf = std::numeric_limits<double>::infinity();
    // Halves go away from zero: 0.0005 becomes 0.001 and -0.0005 becomes -0.001. Huge finite
    // values come back unchanged, while NaN and both infinities become 0.
    const FCase Cases[] = {
        {28.64788975654116, 28.648},
        {0.0005, 0.001},
        {-0.0005, -0.001},
        {-2.0004, -2.0},
        {1920.4996, 1920.5},
        {-0.0004, 0.0},
        {1e300, 1e300},
        {std::nan(""), 0.0},
        {Inf, 0.0},
        {-Inf, 0.0},
    };
    for (const FCase& Case : Cases)
    {
        const double Obtenido = Redondear3(Case.Valor);
        EXPECT_EQ(Obtenido, Case.Esperado) << Case.Valor;
        // Negative zero equals zero, so the comparison above cannot see it. Rounding -0.0004 must
        // give plain 0, and the sign bit is what tells them apart.
        EXPECT_FALSE(Obtenido == 0.0 && std::signbit(Obtenido)) << "-0 for " << Case.Valor;
    }
}

TEST(ResolumeAVenue, UniqueNamesIgnoreCase)
{
    struct FCase
    {
        std::vector<std::string> Candidatos;
        std::vector<std::string> Esperados;
    };
    // Each name keeps its own spelling, and the suffix rises from 2 until the result is free. In
    // the second case the second "A" takes "A_2", so the slice really called "A_2" clashes and
    // becomes "A_2_2". In the fourth, the last "B" finds "B_2" taken and gets "B_3". An empty
    // candidate counts as "Slice", and case is ignored for accented letters as well.
    const FCase Cases[] = {
        {{"A", "a", "A"}, {"A", "a_2", "A_3"}},
        {{"A", "A", "A_2"}, {"A", "A_2", "A_2_2"}},
        {{"", "", "Slice"}, {"Slice", "Slice_2", "Slice_3"}},
        {{"B_2", "B", "B"}, {"B_2", "B", "B_3"}},
        {{"Ñandú", "ÑANDÚ"}, {"Ñandú", "ÑANDÚ_2"}},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(NombresUnicosSlices(Case.Candidatos), Case.Esperados);
    }
}

TEST(ResolumeAVenue, ALoneUnnamedSliceTakesTheVenueName)
{
    const std::string Rect = R"(x="0" y="0" w="10" h="10")";
    // One slice in the whole preset, with neither a name nor an id: the venue's name replaces its
    // path.
    const FVenueResolume Uno = Venue("<s><screen name=\"A\"><layers><slice><outputrect " + Rect + "/></slice></layers></screen></s>", "Gira");
    EXPECT_EQ(Slice(Uno, 0)->GetStringField("nombre_Slice"), "Gira");

    // The name "sinnombre" counts as no name at all, so this slice is treated like the one above.
    const FVenueResolume SinNombre = Venue("<s><slice><params name=\"Common\"><param name=\"Name\" value=\"sinnombre\"/></params><outputrect " + Rect +
                                               "/></slice></s>",
                                           "Gira");
    EXPECT_EQ(Slice(SinNombre, 0)->GetStringField("nombre_Slice"), "Gira");

    // Two of them keep their paths, made unique.
    const FVenueResolume Dos = Venue("<s><screen name=\"A\"><layers><slice><outputrect " + Rect + "/></slice></layers></screen>" +
                                     "<screen name=\"B\"><layers><slice><outputrect " + Rect + "/></slice></layers></screen></s>");
    // The path joins the tag names from the root and leaves out the screen's name, so the slices
    // of screens A and B collide and the second one gets a suffix.
    EXPECT_EQ(Slice(Dos, 0)->GetStringField("nombre_Slice"), "s/screen/layers/slice");
    EXPECT_EQ(Slice(Dos, 1)->GetStringField("nombre_Slice"), "s/screen/layers/slice_2");

    // An id is the candidate of last resort before "SinNombre".
    const FVenueResolume PorId = Venue("<s><slice uniqueId=\"44\"><outputrect " + Rect + "/></slice><slice uniqueId=\"45\"><outputrect " + Rect +
                                       "/></slice></s>");
    // Both slices have a path, which goes before the id, so neither 44 nor 45 shows up.
    EXPECT_EQ(Slice(PorId, 0)->GetStringField("nombre_Slice"), "s/slice");
    EXPECT_EQ(Slice(PorId, 1)->GetStringField("nombre_Slice"), "s/slice_2");
}

TEST(ResolumeAVenue, ScreenOutputSizes)
{
    const FVenueResolume V = Venue(R"(<s><screens>
        <Screen name="Device"><OutputDevice><OutputDeviceVirtual width="1280" height="720"/></OutputDevice><layers>)" +
                                   SliceXml("1", R"(x="0" y="0" w="10" h="10")") + R"(</layers></Screen>
        <Screen name="Extent"><OutputDeviceVirtual width="0" height="720"/><layers>)" +
                                   SliceXml("2", R"(x="0" y="0" w="960" h="100.2")") + SliceXml("3", R"(x="960" y="50" w="960.5" h="10")") +
                                   R"(</layers></Screen>
        <Screen name="ndi out"><layers>)" + SliceXml("4", R"(x="0" y="0" w="10" h="10")") + R"(</layers></Screen>
    </screens>
    <OutputDeviceNDI name="NDI Out" width="640.5" height="360"/>)" +
                                   SliceXml("5", R"(x="0" y="0" w="10" h="10")") + "</s>");
    // Indice follows document order, so 0 to 4 are the slices with ids 1 to 5. Screen "Extent" has
    // a device of width 0, which is not usable, so its slices decide: the right edge is 960 +
    // 960.5 = 1920.5, giving 1921, and the lowest is the larger of 100.2 and 50 + 10, giving 101.
    // The NDI device is matched ignoring case, "ndi out" with "NDI Out".
    const struct
    {
        size_t Indice;
        double Ancho, Alto;
    } Cases[] = {
        {0, 1280, 720},
        // Rightmost and lowest edges of the screen's slices, rounded up.
        {1, 1921, 101},
        {2, 1921, 101},
        // An NDI device named like a screen without a size of its own, unrounded.
        {3, 640.5, 360},
        // No screen: the composition, 1920 x 1080 when the preset gives none.
        {4, 1920, 1080},
    };
    for (const auto& Case : Cases)
    {
        const FJsonObjectPtr S = Slice(V, Case.Indice);
        EXPECT_EQ(S->GetNumberField("nDI_W"), Case.Ancho) << Case.Indice;
        EXPECT_EQ(S->GetNumberField("nDI_H"), Case.Alto) << Case.Indice;
        // The canvas is the composition's size and does not follow the screen, so it is the same
        // in every case.
        EXPECT_EQ(S->GetNumberField("canvas_W"), 1920);
        EXPECT_EQ(S->GetNumberField("canvas_H"), 1080);
    }
}

TEST(ResolumeAVenue, RotatedRectanglesOffTheRightAnglesGetTheirOutline)
{
    // A diamond that fills the square from 0 to 20. The rectangles in the cases below give no x,
    // y, w or h, so their box has to come from these vertices.
    const std::string Vertices = R"(<v x="10" y="0"/><v x="20" y="10"/><v x="10" y="20"/><v x="0" y="10"/>)";
    // The preset holds radians and the document degrees with three decimals: 0.5 becomes 28.648.
    // Angles 0.3 degrees away from 0 or 90 still count as right angles and get no outline.
    const struct
    {
        const char* Orientacion;
        bool bContorno;
        double OutRot;
    } Cases[] = {
        {"0.7853981633974483", true, 45},
        {"0.5", true, 28.648},
        {"-0.7853981633974483", true, -45},
        {"1.5707963267948966", false, 90},
        {"1.5655603390389137", false, 89.7},
        {"0.0052359877559829887", false, 0.3},
        {"0", false, 0},
    };
    for (const auto& Case : Cases)
    {
        const FVenueResolume V = Venue("<s>" + SliceXml("1", std::string("orientation=\"") + Case.Orientacion + "\"", Vertices) + "</s>");
        const FJsonObjectPtr S = Slice(V, 0);
        EXPECT_EQ(S->GetNumberField("out_Rot"), Case.OutRot) << Case.Orientacion;
        const FJsonObjectPtr S0 = Slice(V, 0);
        const auto Forma = V.Formas.find(S0->GetStringField("nombre_Slice"));
        EXPECT_EQ(Forma != V.Formas.end(), Case.bContorno) << Case.Orientacion;
        // The check above is not fatal, so the iterator is tested again before it is dereferenced.
        if (Case.bContorno && Forma != V.Formas.end())
        {
            // The outline is relative to the bounding box: (10, 0) in a box of 20 by 20 is (0.5,
            // 0), and (20, 10) is (1, 0.5).
            EXPECT_EQ(Forma->second.Contorno, (std::vector<FVector2D>{{0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}}));
        }
    }
    // Without its four vertices a turned rectangle keeps its corners.
    const FVenueResolume Atributos = Venue("<s>" + SliceXml("1", R"(x="0" y="0" w="10" h="10" orientation="0.78")") + "</s>");
    // 0.78 radians is about 44.7 degrees, far from a right angle, and yet no shape is made.
    EXPECT_TRUE(Atributos.Formas.empty());

    // The input's rotation is relative to the output's.
    const FVenueResolume Relativa = Venue(R"(<s><Slice uniqueId="1"><InputRect x="0" y="0" w="1" h="1" orientation="0.5"/>
        <OutputRect x="0" y="0" w="1" h="1" orientation="0.5"/></Slice></s>)");
    // Both sides are turned by 0.5, so the difference is 0.
    EXPECT_EQ(Slice(Relativa, 0)->GetNumberField("in_Rot"), 0);
}

TEST(ResolumeAVenue, LaterEnabledOverlappingSlicesOfTheSameScreenCutHoles)
{
    const FVenueResolume V = Venue(R"(<s><screens>
        <Screen name="A"><layers>)" + SliceXml("1", R"(x="0" y="0" w="100" h="100")") +
                                   // Later and overlapping: a hole.
                                   SliceXml("2", R"(x="50" y="50" w="100" h="100")") +
                                   // Later but disabled: none.
                                   R"(<Slice uniqueId="3"><Params name="Common"><Param name="Enabled" value="0"/></Params>
                                       <OutputRect x="10" y="10" w="10" h="10"/></Slice>)" +
                                   // Touching by half a pixel only: none.
                                   SliceXml("4", R"(x="99.5" y="0" w="10" h="10")") + R"(</layers></Screen>
        <Screen name="a"><layers>)" + SliceXml("5", R"(x="20" y="20" w="10" h="10")") + R"(</layers></Screen>
        <Screen name="B"><layers>)" + SliceXml("6", R"(x="0" y="0" w="100" h="100")") + R"(</layers></Screen>
    </screens></s>)");
    // Slices 1 to 4 have the names of their paths: s/screens/Screen/layers/Slice, _2, ...
    const FJsonObjectPtr Primero = Slice(V, 0);
    const auto Forma = V.Formas.find(Primero->GetStringField("nombre_Slice"));
    // Fatal, because the lines below dereference the iterator.
    ASSERT_NE(Forma, V.Formas.end());
    // Screen names compare ignoring case, so "a" is the same screen as "A".
    ASSERT_EQ(Forma->second.Mascaras.size(), 2u);
    const FSTRVMascaraForma& Hueco = Forma->second.Mascaras[0];
    // This flag tells a hole cut by another slice from a mask or a crop, for which it is false.
    EXPECT_TRUE(Hueco.bHueco);
    EXPECT_TRUE(Hueco.bNegroAdentro);
    // Points are fractions of the slice that is cut, which is 100 wide and high. The later slice
    // runs from 50 to 150, hence 0.5 to 1.5: the hole is not clipped to the slice.
    EXPECT_EQ(Hueco.Puntos, (std::vector<FVector2D>{{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}, {0.5, 1.5}}));
    // The second hole comes from slice 5 on screen "a", whose corner at 20 gives 20 / 100 = 0.2.
    EXPECT_EQ(Forma->second.Mascaras[1].Puntos[0], FVector2D(0.2, 0.2));
    EXPECT_EQ(Forma->second.AnchoPx, 100);
    // The later slices themselves have nothing above them, and screen B's slice
    // is not cut by screen A's.
    EXPECT_EQ(V.Formas.size(), 1u);
}

TEST(ResolumeAVenue, MasksAndCropsAboveASlice)
{
    // Builds a mask or crop whose contour is the triangle (X0, 0), (X1, 0), (X1, 10). The x values
    // are passed as text and go into the XML unchanged.
    const auto Mascara = [](const char* Tag, bool bInvertida, const char* X0, const char* X1) {
        return Printf(R"(<%s><Params name="Output"><Param name="Invert" value="%d"/></Params>
                         <contour><points><v x="%s" y="0"/><v x="%s" y="0"/><v x="%s" y="10"/></points></contour></%s>)",
                      Tag, bInvertida ? 1 : 0, X0, X1, X1, Tag);
    };
    const FVenueResolume V = Venue(R"(<s><Screen name="A"><layers>)" +
                                   // Below the slice: never applies.
                                   Mascara("Mask", false, "10", "50") + SliceXml("1", R"(x="0" y="0" w="100" h="100")") +
                                   // Far away: a plain mask does not reach it, a plain crop does.
                                   Mascara("Mask", false, "500", "600") + Mascara("Crop", false, "500", "600") +
                                   // Overlapping: both apply.
                                   Mascara("Mask", false, "10", "50") + Mascara("Crop", true, "10", "50") + "</layers></Screen></s>");
    // The preset has a single slice, so there is one shape, and begin() below may be dereferenced.
    ASSERT_EQ(V.Formas.size(), 1u);
    const std::vector<FSTRVMascaraForma>& M = V.Formas.begin()->second.Mascaras;
    // Five elements less the mask below the slice and the far plain mask leave three, in document
    // order: the far crop, the near mask and the inverted crop.
    ASSERT_EQ(M.size(), 3u);
    // A plain crop blackens what lies outside it. That is why the far one must be kept: it covers
    // the whole slice in black.
    EXPECT_FALSE(M[0].bNegroAdentro);
    // 500 / 100 = 5.0, so the points may lie well outside the slice.
    EXPECT_EQ(M[0].Puntos[0], FVector2D(5.0, 0.0));
    EXPECT_TRUE(M[1].bNegroAdentro);
    // Inverting a crop turns it round, so this one is black inside like a plain mask.
    EXPECT_TRUE(M[2].bNegroAdentro);
    for (const FSTRVMascaraForma& Una : M) EXPECT_FALSE(Una.bHueco);
}

TEST(ResolumeAVenue, IdsDisabledStatesAndFlips)
{
    const FVenueResolume V = Venue(R"(<s>
        <Screen name="Off"><Params name="Params"><Param name="Enabled" value="0"/></Params><layers>)" +
                                   SliceXml("1234567890123456789012345", R"(x="0" y="0" w="1" h="1")") +
                                   R"(<Slice name="SinId"><OutputRect x="0" y="0" w="1" h="1"/></Slice></layers></Screen>
        <Slice uniqueId="77abc"><Params name="Output"><Param name="Flip" value="3"/></Params><OutputRect x="0" y="0" w="1" h="1"/></Slice>
    </s>)");
    // 25-digit ids saturate; a disabled screen disables its slices with an id.
    EXPECT_EQ(Slice(V, 0)->GetNumberField("iD_Interno"), 9223372036854775807.0);
    EXPECT_TRUE(Slice(V, 0)->GetBoolField("deshabilitada"));
    // Without an id the number is 0, and the slice stays enabled although its screen is off,
    // because the disabled state is found by id.
    EXPECT_EQ(Slice(V, 1)->GetNumberField("iD_Interno"), 0);
    EXPECT_FALSE(Slice(V, 1)->GetBoolField("deshabilitada"));
    // The leading digits of "77abc" are read and the rest is ignored.
    EXPECT_EQ(Slice(V, 2)->GetNumberField("iD_Interno"), 77);
    // Starts as null so that a missing shape fails the ASSERT below instead of dereferencing the
    // end of the map.
    const FSTRVFormaSlice* Forma = nullptr;
    if (const auto Entrada = V.Formas.find(Slice(V, 2)->GetStringField("nombre_Slice")); Entrada != V.Formas.end()) Forma = &Entrada->second;
    ASSERT_NE(Forma, nullptr);
    // A flip value of 3 sets both directions. This slice has no outline and no masks, so the flip
    // alone is enough to give it a shape.
    EXPECT_TRUE(Forma->FlipH && Forma->FlipV);
}
