/*
 * Checks the helpers that read Resolume preset XML, from single numbers up to whole shapes. Most
 * tests parse a small document through Xml, take nodes from its tree and compare what a reader
 * returns with values worked out by hand. The upper layers rest on the lower ones: rectangles,
 * vertex lists and device sizes all need attributes that hold readable numbers, so the number
 * grammar comes first. No state is shared between the tests.
 */
#include "Resolume/ResolumeElementos.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
    // A parse failure is reported with EXPECT because ASSERT needs a function that returns void.
    // The calling test then goes on with the invalid file, and its own checks fail as well.
    FXmlFile Xml(const std::string& Text)
    {
        FXmlFile File(Text, EConstructMethod::ConstructFromBuffer);
        EXPECT_TRUE(File.IsValid()) << File.GetLastError();
        return File;
    }
}

TEST(ResolumeElementos, NumberGrammar)
{
    struct FCase
    {
        const char* Text;
        std::optional<double> Expected;
    };
    // A single comma stands for the decimal point, but a comma together with a point is refused,
    // so "1,234.5" is not read as a thousand. Underflow gives 0 ("1e-400"), while overflow gives
    // no value ("1e400"). 9007199254740993 is 2^53 + 1, which a double cannot hold, so it rounds
    // to the even neighbour ending in 992.
    const FCase Cases[] = {
        {"12", 12.0},
        {"12,5", 12.5},
        {"  7.25\t", 7.25},
        {"-1E+3", -1000.0},
        {"+4", 4.0},
        {"5.", 5.0},
        {".5", 0.5},
        {"2e-3", 0.002},
        {"1e-400", 0.0},
        {"0.3", 0.3},
        {"-7.125", -7.125},
        {"123456789012345", 123456789012345.0},
        {"1234567890.12345", 1234567890.12345},
        {"9007199254740993", 9007199254740992.0},
        {"0.1000000000000000055511151231257827", 0.1},
        {"12px", std::nullopt},
        {"0x1A", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"1e400", std::nullopt},
        {"1,234.5", std::nullopt},
        {"1 2", std::nullopt},
        {"--1", std::nullopt},
    };
    for (const FCase& Case : Cases)
    {
        // The comparison is exact, with no tolerance, so a parser that is off by the last bit
        // fails on values such as 0.3 or 1234567890.12345.
        EXPECT_EQ(NumeroResolume(Case.Text), Case.Expected) << '"' << Case.Text << '"';
    }
}

TEST(ResolumeElementos, TagsAndAttributesIgnoreCaseAndTheFirstRepeatedAttributeCounts)
{
    const FXmlFile File = Xml(R"(<Slice NAME="first" name="second" Width="12,5"/>)");
    const FXmlNode Slice = File.GetRootNode();
    EXPECT_TRUE(EsTagResolume(Slice, "slice"));
    EXPECT_EQ(AtributoResolume(Slice, "name"), "first");
    EXPECT_EQ(NumeroDeAtributo(Slice, "width"), 12.5);
    EXPECT_FALSE(AtributoResolume(Slice, "height").has_value());
}

TEST(ResolumeElementos, ParametersByGroupCaseBlindOrExact)
{
    const FXmlFile File = Xml(R"(<Slice>
        <params name="common"><param name="ENABLED"/><param name="Enabled" value="0"/></params>
        <Params name="Common"><Param name="Enabled" value="1"/></Params>
    </Slice>)");
    const FXmlNode Slice = File.GetRootNode();
    // The first matching param with a value, groups compared ignoring case.
    EXPECT_EQ(ParamResolume(Slice, "Common", "Enabled"), "0");
    // Exact names skip the lower-case group.
    EXPECT_EQ(ParamResolumeExacto(Slice, "Common", "Enabled"), "1");
    // The group matches but the param differs in case. An exact miss compares equal to an empty
    // string, whereas ParamResolume reports a miss as no value.
    EXPECT_EQ(ParamResolumeExacto(Slice, "Common", "enabled"), "");
    EXPECT_FALSE(ParamResolume(Slice, "Output", "Flip").has_value());
}

TEST(ResolumeElementos, RectanglesFromVerticesOrAttributes)
{
    const FXmlFile File = Xml(R"(<r>
        <OutputRect x="1" y="2" w="3" h="4" orientation="0.5">
            <v x="10" y="20"/><v x="30" y="5"/><v x="bad" y="0"/>
        </OutputRect>
        <outputrect left="200" top="50" width="-100" height="-40"/>
        <inputrect x="1" y="2" width="3"/>
        <inputrect x="0" y="0" w="1920" h="1080" orientation="12px"/>
    </r>)");
    const std::vector<FXmlNode> Rects = File.GetRootNode().GetChildrenNodes();

    // The vertices win over x, y, w and h. The one with x="bad" is dropped, leaving (10, 20) and
    // (30, 5): X runs from 10 to 30 and Y from 5 to 20, so the size is 20 by 15. Orientation still
    // comes from the attribute.
    const RectResolume Vertices = LeerRectResolume(Rects[0]);
    ASSERT_TRUE(Vertices.Valid);
    EXPECT_EQ(Vertices.X, 10.0);
    EXPECT_EQ(Vertices.Y, 5.0);
    EXPECT_EQ(Vertices.Width, 20.0);
    EXPECT_EQ(Vertices.Height, 15.0);
    EXPECT_EQ(Vertices.Orientation, 0.5);
    EXPECT_EQ(Vertices.Vertices.size(), 2u);

    // Negative sizes extend to the left and upwards and are turned positive: 200 - 100 gives X =
    // 100 with width 100, and 50 - 40 gives Y = 10 with height 40.
    const RectResolume Negative = LeerRectResolume(Rects[1]);
    ASSERT_TRUE(Negative.Valid);
    EXPECT_EQ(Negative.X, 100.0);
    EXPECT_EQ(Negative.Width, 100.0);
    EXPECT_EQ(Negative.Y, 10.0);
    EXPECT_EQ(Negative.Height, 40.0);

    // A missing height makes the whole rectangle invalid, but an unreadable orientation only falls
    // back to 0.
    EXPECT_FALSE(LeerRectResolume(Rects[2]).Valid);
    const RectResolume NoOrientation = LeerRectResolume(Rects[3]);
    EXPECT_TRUE(NoOrientation.Valid);
    EXPECT_EQ(NoOrientation.Orientation, 0.0);
}

TEST(ResolumeElementos, VertexBoxCountsNestedVerticesButTheListDoesNot)
{
    // The vertex (10, 10) sits inside another vertex. The box counts it, which gives 3 vertices
    // and MaxY = 10. The list looks inside the group but not inside a vertex, so it holds two
    // points.
    const FXmlFile File = Xml(R"(<r><v x="0" y="0"><v x="10" y="10"/></v><g><v x="-5" y="3"/></g></r>)");
    const CajaVerticesResolume Caja = CajaDeVertices(File.GetRootNode());
    EXPECT_EQ(Caja.Cuenta, 3u);
    EXPECT_EQ(Caja.MinX, -5.0);
    EXPECT_EQ(Caja.MaxY, 10.0);

    std::vector<FVector2D> Puntos;
    LeerVerticesResolume(File.GetRootNode(), Puntos);
    EXPECT_EQ(Puntos, (std::vector<FVector2D>{{0, 0}, {-5, 3}}));
}

TEST(ResolumeElementos, OutlineIsTheFirstContourWithPoints)
{
    // The first contour has no points and is passed over. The next one supplies the outline from
    // its first points group alone, so (9, 9) and the later contour with (5, 5) stay out.
    const FXmlFile File = Xml(R"(<mask>
        <shape><contour/></shape>
        <shape><OutputContour><points><v x="1" y="1"/><v x="2" y="1"/><v x="2" y="2"/></points>
                                <points><v x="9" y="9"/></points></OutputContour></shape>
        <contour><points><v x="5" y="5"/></points></contour>
    </mask>)");
    std::vector<FVector2D> Puntos;
    LeerContornoResolume(File.GetRootNode(), Puntos);
    EXPECT_EQ(Puntos, (std::vector<FVector2D>{{1, 1}, {2, 1}, {2, 2}}));
}

TEST(ResolumeElementos, OutputDeviceSizeUsesTheExactPrefix)
{
    const FXmlFile File = Xml(R"(<Screen>
        <outputdeviceVirtual width="640" height="480"/>
        <group><OutputDeviceVirtual width="wide" height="480"/></group>
        <OutputDeviceNDI width="1280" height="720"/>
    </Screen>)");
    // The first device is skipped for its lower-case prefix and the second for its unreadable
    // width, so the search goes on to the third. What follows the prefix may vary.
    const std::optional<TamanoResolume> Tamano = TamanoOutputDevice(File.GetRootNode());
    ASSERT_TRUE(Tamano.has_value());
    EXPECT_EQ(Tamano->Ancho, 1280.0);
    EXPECT_EQ(Tamano->Alto, 720.0);
}
