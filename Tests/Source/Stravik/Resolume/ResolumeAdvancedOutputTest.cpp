/*
 * Exercises the two readers of the advanced output XML separately. One collects slices, masks and
 * crops, with their layer positions and a lookup from key to slice; the other collects screen and
 * NDI sizes, the composition size and the disabled state by slice id. Each test writes a small
 * preset as text, parses it in a helper and runs a single reader from the root, so neither reader
 * may depend on the other having run.
 */
#include "Resolume/ResolumeAdvancedOutput.h"

#include <gtest/gtest.h>

#include <optional>

#include <string>

namespace
{
    // The parsed file is destroyed on return, so the result must own its texts and not refer to
    // the tree. A parse error is reported without stopping, since a fatal check cannot be used in
    // a function that returns a value.
    ResultadoSlicesResolume Slices(const std::string& Texto)
    {
        const FXmlFile File(Texto, EConstructMethod::ConstructFromBuffer);
        EXPECT_TRUE(File.IsValid()) << File.GetLastError();
        ResultadoSlicesResolume Resultado;
        LeerSlicesResolume(File.GetRootNode(), Resultado);
        return Resultado;
    }

    // The counterpart for the screens, with the same rule: the result outlives the tree it was
    // read from.
    ResultadoPantallasResolume Pantallas(const std::string& Texto)
    {
        const FXmlFile File(Texto, EConstructMethod::ConstructFromBuffer);
        EXPECT_TRUE(File.IsValid()) << File.GetLastError();
        ResultadoPantallasResolume Resultado;
        LeerPantallasResolume(File.GetRootNode(), Resultado);
        return Resultado;
    }
}

TEST(ResolumeAdvancedOutput, TagsAndAttributesReadInAnyLetterCase)
{
    const ResultadoSlicesResolume R = Slices(R"(<XMLSTATE><SCREENS>
        <SCREEN NAME="Frente"><LAYERS>
            <SLICE UNIQUEID="7" Name="Uno">
                <PARAMS NAME="output"><PARAM NAME="flip" VALUE="2"/></PARAMS>
                <INPUTRECT X="1" Y="2" W="3" H="4"/>
                <OUTPUTRECT LEFT="5" TOP="6" WIDTH="7" HEIGHT="8"/>
            </SLICE>
        </LAYERS></SCREEN>
    </SCREENS></XMLSTATE>)");
    // Fatal, because the next line takes the first element.
    ASSERT_EQ(R.Slices.size(), 1u);
    const SliceResolume& S = R.Slices[0];
    EXPECT_EQ(S.Screen, "Frente");
    EXPECT_EQ(S.Name, "Uno");
    EXPECT_EQ(S.UniqueId, "7");
    EXPECT_EQ(S.Flip, 2);
    // Layer positions start at 1.
    EXPECT_EQ(S.PosicionCapa, 1);
    EXPECT_TRUE(S.InputRect.Valid);
    // LEFT, TOP, WIDTH and HEIGHT are accepted in place of X, Y, W and H.
    EXPECT_EQ(S.OutputRect.X, 5.0);
    EXPECT_EQ(S.OutputRect.Height, 8.0);
    // Matching ignores case, but the path keeps the tags as they are spelled in the preset.
    EXPECT_EQ(S.SlicePath, "XMLSTATE/SCREENS/SCREEN/LAYERS/SLICE");
}

TEST(ResolumeAdvancedOutput, FlipAndNameComeFromTheFirstUsableParameters)
{
    const struct
    {
        // Markup put inside the slice ahead of its rectangle. The first case needs a raw string
        // with its own delimiter, because the text "1 (h)" followed by a quote would end a plain
        // one.
        const char* Params;
        int32_t Flip;
        const char* Name;
    } Cases[] = {
        // A flip without a value does not count; the first one with a value does, in any group named "Output".
        {R"X(<params name="Output"><param name="Flip"/></params><params name="output"><param name="flip" value="1 (h)"/><param name="Flip" value="3"/></params>)X",
         1, "Attr"},
        {R"(<params name="Output"><param name="Flip" value="x"/></params><params name="Output"><param name="Flip" value="2"/></params>)", 0, "Attr"},
        // Names: the last non-empty one of the "Common" groups wins over the attribute.
        {R"(<params name="Common"><param name="Name" value="Uno"/><param name="Name" value=""/></params><params name="COMMON"><param name="name" value="Dos"/></params>)",
         0, "Dos"},
        {R"(<params name="Common"><param name="Name" value=""/></params><params><param name="Name" value="Tres"/></params>)", 0, "Attr"},
    };
    for (const auto& Case : Cases)
    {
        const ResultadoSlicesResolume R =
            Slices(std::string(R"(<s><slice uniqueId="9" name="Attr">)") + Case.Params + R"(<outputrect x="0" y="0" w="1" h="1"/></slice></s>)");
        ASSERT_EQ(R.Slices.size(), 1u) << Case.Params;
        // The leading number of "1 (h)" is read as 1. In the second case "x" is a value too,
        // though not a number: it gives 0 and ends the search, so the later 2 is not used.
        EXPECT_EQ(R.Slices[0].Flip, Case.Flip) << Case.Params;
        // In the last case the "Common" name is empty and "Tres" sits in a group without a name,
        // so the attribute stays.
        EXPECT_EQ(R.Slices[0].Name, Case.Name) << Case.Params;
    }
}

TEST(ResolumeAdvancedOutput, SlicesAreFoundByIdThenNameThenPath)
{
    // The first slice has three output rectangles: the width "bad" makes the first invalid, the
    // second is taken, and the third comes too late.
    const ResultadoSlicesResolume R = Slices(R"(<s><screen name="A"><layers>
        <slice uniqueId="1" name="Same">
            <inputrect x="0" y="0" w="10" h="10"/>
            <outputrect x="0" y="0" w="bad" h="10"/>
            <outputrect x="1" y="1" w="20" h="20"/>
            <outputrect x="9" y="9" w="99" h="99"/>
        </slice>
        <slice uniqueId="2" name="Same"><inputrect x="5" y="5" w="5" h="5"/></slice>
        <slice name="ByName"><params name="COMMON"><param name="name" value="Renamed"/><param name="Name" value=""/></params>
            <outputrect x="0" y="0" w="1" h="1"/></slice>
        <slice><outputrect x="0" y="0" w="1" h="1"/></slice>
    </layers></screen>
    <screen name="B"><layers><slice uniqueId="1"><outputrect x="0" y="0" w="2" h="2"/></slice></layers></screen></s>)");
    ASSERT_EQ(R.Slices.size(), 5u);
    // The first valid rectangle of each side counts.
    EXPECT_EQ(R.Slices[0].OutputRect.Width, 20.0);
    EXPECT_TRUE(R.Slices[0].InputRect.Valid);
    // A slice with only an input rectangle is a slice; its output stays zero.
    EXPECT_FALSE(R.Slices[1].OutputRect.Valid);
    // A side that was not found stays at zero, so Valid is what tells a missing rectangle from an
    // empty one.
    EXPECT_EQ(R.Slices[1].OutputRect.Width, 0.0);
    // The last non-empty name parameter of the group (in any case) wins over the attribute.
    EXPECT_EQ(R.Slices[2].Name, "Renamed");
    // With no attribute and no parameter the name stays empty, which leaves the path to identify
    // the slice.
    EXPECT_EQ(R.Slices[3].Name, "");
    EXPECT_EQ(R.Slices[3].SlicePath, "s/screen/layers/slice");
    // Keys include the screen: the same id in another screen is another slice.
    EXPECT_EQ(R.Slices[4].Screen, "B");
    // The key is the screen's name in lower case, two bars and the id. Fatal, because the next
    // line dereferences what Find returns.
    ASSERT_TRUE(R.Claves.Contains("b||1"));
    // The value is an index into Slices, so 4 is the fifth slice, the one on screen B.
    EXPECT_EQ(*R.Claves.Find("b||1"), 4u);
}

TEST(ResolumeAdvancedOutput, OutputContourCountsOnlyAfterAValidRectangle)
{
    const ResultadoSlicesResolume R = Slices(R"(<s><screen name="A"><layers>
        <polygon uniqueId="1">
            <OutputContour><points><v x="0" y="0"/><v x="1" y="0"/><v x="1" y="1"/></points></OutputContour>
            <outputrect x="0" y="0" w="10" h="10"/>
        </polygon>
        <polygon uniqueId="2">
            <outputrect x="0" y="0" w="10" h="10"/>
            <OutputContour><points><v x="0" y="0"/><v x="5" y="0"/></points><points><v x="5" y="5"/></points></OutputContour>
        </polygon>
    </layers></screen></s>)");
    // Polygons are collected as slices.
    ASSERT_EQ(R.Slices.size(), 2u);
    // Here the contour stands before the rectangle and is dropped: the order of the elements
    // matters.
    EXPECT_TRUE(R.Slices[0].Outline.empty());
    // Several groups of points are joined in order, so two points and one more make a single
    // outline of three.
    EXPECT_EQ(R.Slices[1].Outline, (std::vector<FVector2D>{{0, 0}, {5, 0}, {5, 5}}));
}

TEST(ResolumeAdvancedOutput, MasksAndCropsOnlyAsDirectChildrenOfLayers)
{
    // A triangle. Three points are enough for a mask, whereas the mask with two points further
    // down is dropped.
    const char* Contorno = R"(<contour><points><v x="0" y="0"/><v x="4" y="0"/><v x="4" y="4"/></points></contour>)";
    const std::string Texto = std::string(R"(<s><screen name="A"><layers>
        <slice uniqueId="1"><outputrect x="0" y="0" w="10" h="10"/><mask>)") + Contorno + R"(</mask></slice>
        <mask>)" + Contorno + R"(</mask>
        <mask><params name="Output"><param name="Invert" value="1"/></params>)" + Contorno + R"(</mask>
        <crop>)" + Contorno + R"(</crop>
        <crop><params name="Output"><param name="Invert" value="1"/></params>)" + Contorno + R"(</crop>
        <mask><params name="Common"><param name="Enabled" value="0"/></params>)" + Contorno + R"(</mask>
        <mask><contour><points><v x="0" y="0"/><v x="1" y="1"/></points></contour></mask>
        <group><slice uniqueId="9"><outputrect x="0" y="0" w="1" h="1"/></slice></group>
    </layers></screen></s>)";
    const ResultadoSlicesResolume R = Slices(Texto);
    // Of the six masks and crops directly below "layers", the disabled one and the one with two
    // points are left out. The mask inside the slice is not read either.
    ASSERT_EQ(R.Mascaras.size(), 4u);
    // Mask: black inside unless inverted; crop: black inside only when inverted.
    EXPECT_TRUE(R.Mascaras[0].NegroDentro);
    EXPECT_FALSE(R.Mascaras[1].NegroDentro);
    EXPECT_FALSE(R.Mascaras[2].NegroDentro);
    EXPECT_TRUE(R.Mascaras[3].NegroDentro);
    EXPECT_EQ(R.Mascaras[0].Screen, "A");
    // The slice takes position 1, so the first mask has 2 and the fourth has 5.
    EXPECT_EQ(R.Mascaras[0].PosicionCapa, 2);
    EXPECT_EQ(R.Mascaras[3].PosicionCapa, 5);
    // Every element below "layers" takes a layer position, ignored ones too;
    // the slice inside another layer element is not read.
    ASSERT_EQ(R.Slices.size(), 1u);
    // The slice, the six masks and crops and the group make 8, so the counter ends on the last
    // position used.
    EXPECT_EQ(R.PosicionCapa, 8);
}

TEST(ResolumeAdvancedOutput, ScreenSizesNdiSizesAndComposition)
{
    const ResultadoPantallasResolume R = Pantallas(R"(<s>
        <CurrentCompositionTextureSize width="wide" height="1"/>
        <CurrentCompositionTextureSize width="3840" height="2160"/>
        <CurrentCompositionTextureSize width="640" height="480"/>
        <screens>
            <Screen name="A"><OutputDevice><OutputDeviceVirtual width="1280" height="720"/></OutputDevice></Screen>
            <Screen name="a"><OutputDeviceVirtual width="99" height="99"/></Screen>
            <Screen name="Zero"><OutputDeviceVirtual width="0" height="720"/></Screen>
            <Screen name="Lower"><outputdeviceVirtual width="800" height="600"/></Screen>
            <Screen name=""><OutputDeviceVirtual width="5" height="5"/></Screen>
            <Screen name="N"><OutputDeviceNDI name="NDI 1" width="0" height="0"/></Screen>
        </screens>
        <OutputDeviceNDI name="NDI 1" width="7" height="7"/>
        <OutputDeviceNDI width="7" height="7"/>
    </s>)");
    // Just the first screen is left. "a" is the same name as "A" and comes later, "Zero" has no
    // width, the device tag in "Lower" differs in case, the next screen has an empty name, and "N"
    // has an NDI device instead of a virtual one.
    ASSERT_EQ(R.TamanosPantalla.size(), 1u);
    EXPECT_EQ(R.TamanosPantalla.at("A").Ancho, 1280.0);
    EXPECT_EQ(R.TamanosPantalla.at("A").Alto, 720.0);
    // NDI devices have no lower bound; the first of a name is kept.
    ASSERT_EQ(R.TamanosNDI.size(), 1u);
    // The device inside screen N comes first, so its 0 stays and the later 7 is ignored. Lookup
    // ignores case, and the device without a name is not stored.
    EXPECT_EQ(R.TamanosNDI.at("ndi 1").Ancho, 0.0);
    EXPECT_TRUE(R.bComposicionEncontrada);
    // The width "wide" is not a number, so the first element is skipped; the second counts and the
    // third is ignored.
    EXPECT_EQ(R.Composicion.Ancho, 3840.0);
    EXPECT_EQ(R.Composicion.Alto, 2160.0);

    // With no composition in the preset the size is 1920 x 1080, and the flag is what tells this
    // default from a size that was read.
    const ResultadoPantallasResolume SinComposicion = Pantallas("<s/>");
    EXPECT_FALSE(SinComposicion.bComposicionEncontrada);
    EXPECT_EQ(SinComposicion.Composicion.Ancho, 1920.0);
    EXPECT_EQ(SinComposicion.Composicion.Alto, 1080.0);
}

TEST(ResolumeAdvancedOutput, DisabledStatesByUniqueId)
{
    const ResultadoPantallasResolume R = Pantallas(R"(<s>
        <Screen name="On">
            <Params name="Params"><Param name="Enabled" value="1"/></Params>
            <layers>
                <Slice uniqueId="1"><Params name="Common"><Param name="Enabled" value="0"/></Params></Slice>
                <Slice uniqueId="2"><Params name="Common"><Param name="Enabled" value="1"/></Params></Slice>
                <Polygon uniqueId="3"><params name="common"><param name="Enabled" value="0"/></params></Polygon>
                <Slice><Params name="Common"><Param name="Enabled" value="0"/></Params></Slice>
            </layers>
        </Screen>
        <Screen name="Off">
            <Params name="Params"><Param name="Enabled" value="0"/></Params>
            <layers><group><Slice uniqueId="4"/></group></layers>
        </Screen>
        <Slice uniqueId="5"><Params name="Common"><Param name="Enabled" value="0"/></Params></Slice>
        <Screen name="Outer"><Params name="Params"><Param name="Enabled" value="0"/></Params>
            <Screen name="Inner"><Slice uniqueId="6"/></Screen>
        </Screen>
    </s>)");
    // Find returns a pointer, null when the id has no entry. The optional keeps the three outcomes
    // apart: disabled, enabled and no entry.
    const auto Estado = [&](std::string_view Id) -> std::optional<bool> {
        const bool* Deshabilitada = R.Deshabilitadas.Find(Id);
        return Deshabilitada ? std::optional<bool>(*Deshabilitada) : std::nullopt;
    };
    // Ids 1, 2, 3, 4 and 6. The slice without an id cannot be stored, and 5 lies outside every
    // screen.
    EXPECT_EQ(R.Deshabilitadas.Num(), 5u);
    EXPECT_EQ(Estado("1"), true);
    // An enabled slice has an entry too, holding false.
    EXPECT_EQ(Estado("2"), false);
    // The exact group name "Common" is required here.
    EXPECT_EQ(Estado("3"), false);
    // A disabled screen disables every slice below it.
    EXPECT_EQ(Estado("4"), true);
    // Outside every screen: no entry.
    EXPECT_EQ(Estado("5"), std::nullopt);
    // Nested screens: the innermost one decides.
    EXPECT_EQ(Estado("6"), false);
}
