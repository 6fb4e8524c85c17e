/*
 * Checks how the path of the current XML is written into a venue's JSON, read back on load and
 * announced to listeners, and how a pending text is handed over once. The path and the pending
 * text outlive a test, so the fixture clears both before each one.
 */
#include "JsonIgual.h"
#include "Resolume/StravikOrigenXML.h"

#include <gtest/gtest.h>

namespace
{
    class StravikOrigenXML : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            FijarXmlOrigenActual("");
            // Both are cleared before the listener is added, so Avisos starts at 0 for the test
            // body.
            TomarTextoPendiente();
            Aviso = AlCambiarEstadoXML().AddLambda([this] { ++Avisos; });
        }
        // The listener captures this and must go before the fixture does.
        void TearDown() override { AlCambiarEstadoXML().Remove(Aviso); }

        int Avisos = 0;
        FDelegateHandle Aviso;
    };
}

TEST_F(StravikOrigenXML, WrittenOnlyWithAnOriginAndIntoObjectsOnly)
{
    const char* Venue = R"({ "venueName": "V", "XML_ORIGEN": 5 })";
    EXPECT_EQ(EscribirXmlOrigen(Venue), Venue);

    FijarXmlOrigenActual("C:/Resolume/Escenario.xml");
    EXPECT_EQ(Avisos, 1);
    EXPECT_EQ(DiferenciaJson(R"({"venueName":"V","xml_Origen":"C:/Resolume/Escenario.xml"})", EscribirXmlOrigen(Venue)), "");
    // Condensed: no white space between members.
    EXPECT_EQ(EscribirXmlOrigen(R"({"a": 1})"), R"({"a":1,"xml_Origen":"C:/Resolume/Escenario.xml"})");
    EXPECT_EQ(EscribirXmlOrigen("[1]"), "[1]");
    EXPECT_EQ(EscribirXmlOrigen("not JSON"), "not JSON");
}

TEST_F(StravikOrigenXML, ReadOnEveryLoad)
{
    LeerXmlOrigen(R"({"Xml_Origen":"/presets/a.xml"})");
    EXPECT_EQ(XmlOrigenActual(), "/presets/a.xml");
    // A venue without the key, or with a key that is no text, has no origin.
    for (const char* Texto : {R"({"venueName":"V"})", R"({"xml_Origen":42})", "not JSON"})
    {
        FijarXmlOrigenActual("/presets/a.xml");
        LeerXmlOrigen(Texto);
        EXPECT_EQ(XmlOrigenActual(), "") << Texto;
    }
    // One call before the loop and two in each of three rounds make 7. The first round sets the
    // path already held, so setting an equal value notifies too.
    EXPECT_EQ(Avisos, 7);
}

TEST_F(StravikOrigenXML, PendingTextIsTakenOnce)
{
    EXPECT_TRUE(EsRutaActualizacionXML("::strv_actualizar_xml::"));
    EXPECT_TRUE(EsRutaActualizacionXML("::STRV_ACTUALIZAR_XML::"));
    EXPECT_FALSE(EsRutaActualizacionXML("::strv_actualizar_xml:: "));
    FijarTextoPendiente(R"({"slices":[]})");
    EXPECT_EQ(TomarTextoPendiente(), R"({"slices":[]})");
    EXPECT_EQ(TomarTextoPendiente(), "");
}
