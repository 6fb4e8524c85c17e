// Importing a preset from its file: what the open venue keeps on failure and
// what a new venue and an update replace on success.

#include "Venue/AnclasSlices.h"
#include "JsonIgual.h"
#include "Object/FunctionCall.h"
#include "Resolume/ResolumeAVenue.h"
#include "Scenery/StravikEscenografiaEstado.h"
#include "Shapes/StravikFormas.h"
#include "Resolume/StravikOrigenXML.h"
#include "Frame/StravikUtils.h"

#include "TestFiles/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
    // Seeds the anchors, shapes, scenery and origin of an open venue before each test, so a test
    // can tell what an import kept from what it replaced. That state is reached through free
    // functions and not held by the fixture, so SetUp has to overwrite all of it. TearDown takes
    // back only the subscription.
    class ResolumeImportacion : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // The state of a venue that is open.
            BorrarAnclas();
            // The tests read this pair back as H * 10 + V, so (0, 2) gives 2 while a swapped (2,
            // 0) would give 20. One comparison covers both parts.
            FijarAnclaDeSlice("Viejo", 0, 2);
            FSTRVFormaSlice Forma;
            Forma.FlipV = true;
            ReemplazarFormas({});
            // The list was emptied just before, so this is the only shape and the size checks can
            // expect exactly 1.
            FijarFormaSlice("Viejo", Forma);
            ModelosEscenografia().clear();
            ModelosEscenografia().emplace_back().Archivo = "sala.glb";
            AjustesEscenografia() = FSTRVAjustesEscenografia();
            AjustesEscenografia().LuzAmbiente = 0.5f;
            // The origin is set before the counter is cleared and the listener added, so a notice
            // caused by this setup is not counted as one from the import.
            FijarXmlOrigenActual("C:/Presets/viejo.xml");
            Avisos = 0;
            Aviso = AlCambiarEstadoXML().AddLambda([this] { ++Avisos; });
        }

        // The listener captures this, and the fixture object is destroyed after each test. Left in
        // place, it would write to a dead counter at the next notice.
        void TearDown() override { AlCambiarEstadoXML().Remove(Aviso); }

        // A failed ASSERT in here leaves only this helper; the test that called it carries on.
        void EsperarVenueAbiertoIntacto() const
        {
            int32_t H = 0, V = 0;
            AnclaDeSlice("Viejo", H, V);
            EXPECT_EQ(H * 10 + V, 2);
            ASSERT_EQ(FormasPorSlice().size(), 1u);
            EXPECT_NE(BuscarFormaSlice("Viejo"), nullptr);
            ASSERT_EQ(ModelosEscenografia().size(), 1u);
            EXPECT_EQ(AjustesEscenografia().LuzAmbiente, 0.5f);
            EXPECT_EQ(XmlOrigenActual(), "C:/Presets/viejo.xml");
        }

        // LeerXMLResolume as the content calls it: by name, through reflection.
        bool LeerXMLResolumePorNombre(const std::string& Ruta, std::string& Json, std::string& Nombre, int32_t& Cantidad)
        {
            UClass* Clase = FindObject<UClass>(nullptr, "/Script/Stravik.StravikUtils");
            EXPECT_NE(Clase, nullptr);
            // The function returns bool, so ASSERT cannot be used. The EXPECT above records the
            // failure and this return avoids using a null class.
            if (!Clase) return false;
            FFunctionCall Call(nullptr, Clase->FindFunctionByName("LeerXMLResolume"));
            EXPECT_TRUE(Call.IsValid());
            EXPECT_TRUE(Call.Parms().Set("RutaXML", Ruta));
            // When the call cannot be made, the caller's output variables keep the values they
            // had.
            if (!Call.Invoke()) return false;
            Json = Call.Parms().Get<std::string>("JsonVenue").value_or("");
            Nombre = Call.Parms().Get<std::string>("NombreVenue").value_or("");
            // The fallback of -1 keeps an output that could not be read apart from a real count of
            // 0.
            Cantidad = Call.Parms().Get<int32_t>("CantidadSlices").value_or(-1);
            return Call.Parms().GetReturn<bool>().value_or(false);
        }

        int Avisos = 0;
        FDelegateHandle Aviso;
    };
}

TEST_F(ResolumeImportacion, AFailedImportChangesNothingOfTheOpenVenue)
{
    std::string Anidado;
    // Builds well-formed XML with 300 elements open around one complete slice. The import is
    // expected to refuse it all the same.
    for (int I = 0; I < 300; ++I) Anidado += "<g>";
    Anidado += "<Slice uniqueId=\"1\"><OutputRect x=\"0\" y=\"0\" w=\"1\" h=\"1\"/></Slice>";
    for (int I = 0; I < 300; ++I) Anidado += "</g>";
    const FTempDir Carpeta;
    const std::string Profundo = Carpeta.Write("Profundo.xml", Anidado);

    const struct
    {
        std::string Ruta;
        // A null name means that the returned name is not checked for that case.
        const char* Nombre;
    } Cases[] = {
        {RutaFixture("NoExiste.xml"), "NoExiste"},
        {RutaFixture("Danado.xml"), "Danado"},
        {RutaFixture("Truncado.xml"), "Truncado"},
        {RutaFixture("SinPantallas.xml"), "SinPantallas"},
        {Profundo, nullptr},
    };
    for (const auto& Case : Cases)
    {
        // These start values never enter the call; they are only overwritten after it has run. If
        // the function could not be invoked, "previous" and 7 would remain and the checks below
        // would fail, so a false result here has to come from the import itself.
        std::string Json = "previous", Nombre;
        int32_t Cantidad = 7;
        EXPECT_FALSE(LeerXMLResolumePorNombre(Case.Ruta, Json, Nombre, Cantidad)) << Case.Ruta;
        EXPECT_EQ(Json, "");
        EXPECT_EQ(Cantidad, 0);
        if (Case.Nombre)
        {
            // The name is the file name without its extension, and it is filled in even when the
            // import fails, including for a file that does not exist.
            EXPECT_EQ(Nombre, Case.Nombre);
        }
        EsperarVenueAbiertoIntacto();
    }
    // Checked after the loop, so it covers all the failed imports together.
    EXPECT_EQ(Avisos, 0);
}

TEST_F(ResolumeImportacion, ANewVenueReplacesAnchorsShapesSceneryAndOrigin)
{
    // Taken before the import because the settings are reset by it. The light goes from 0.5 back
    // to 0.03, but the model version counts on from its old value and the current venue path is
    // kept.
    const int32_t VersionModelos = AjustesEscenografia().VersionModelos;
    AjustesEscenografia().RutaVenueActual = "venues/abierto.json";
    std::string Json, Nombre;
    int32_t Cantidad = 0;
    ASSERT_TRUE(LeerXMLResolumePorNombre(RutaFixture("DosPantallas.xml"), Json, Nombre, Cantidad));
    EXPECT_EQ(Cantidad, 5);
    EXPECT_EQ(Nombre, "DosPantallas");
    // DiferenciaJson describes the first argument against the second and gives an empty string
    // when they agree, so a failure prints the difference itself.
    EXPECT_EQ(DiferenciaJson(LeerFixture("DosPantallas.venue.json"), Json), "");

    EXPECT_TRUE(AnclasPorSlice().empty());
    EXPECT_EQ(BuscarFormaSlice("Viejo"), nullptr);
    EXPECT_NE(BuscarFormaSlice("Girada"), nullptr);
    EXPECT_TRUE(ModelosEscenografia().empty());
    EXPECT_EQ(AjustesEscenografia().LuzAmbiente, 0.03f);
    EXPECT_EQ(AjustesEscenografia().VersionModelos, VersionModelos + 1);
    EXPECT_EQ(AjustesEscenografia().RutaVenueActual, "venues/abierto.json");
    EXPECT_EQ(XmlOrigenActual(), RutaFixture("DosPantallas.xml"));
    // All the replacements together raise a single notice.
    EXPECT_EQ(Avisos, 1);
}

TEST_F(ResolumeImportacion, AnUpdateReplacesOnlyTheShapes)
{
    // Only a change of this number is required below, not a step of one.
    const int32_t Version = VersionFormas();
    std::string Json;
    int32_t Cantidad = 0;
    ASSERT_TRUE(LeerXMLResolumeParaActualizar(RutaFixture("DosPantallas.xml"), Json, Cantidad));
    EXPECT_EQ(Cantidad, 5);
    EXPECT_EQ(DiferenciaJson(LeerFixture("DosPantallas.venue.json"), Json), "");
    EXPECT_NE(VersionFormas(), Version);
    // Five slices are counted but four shapes are held, so the two numbers must not be taken as
    // equal.
    EXPECT_EQ(FormasPorSlice().size(), 4u);
    EXPECT_EQ(BuscarFormaSlice("Viejo"), nullptr);

    // The anchor, the model and the origin are those from SetUp: an update must leave the user's
    // placement alone, and since the origin stays the same no notice is raised.
    int32_t H = 0, V = 0;
    AnclaDeSlice("Viejo", H, V);
    EXPECT_EQ(H * 10 + V, 2);
    EXPECT_EQ(ModelosEscenografia().size(), 1u);
    EXPECT_EQ(XmlOrigenActual(), "C:/Presets/viejo.xml");
    EXPECT_EQ(Avisos, 0);
}

TEST_F(ResolumeImportacion, GarbageNumbersSkipOnlyTheirSlices)
{
    std::string Json, Nombre;
    int32_t Cantidad = 0;
    // Calls the converter directly instead of by name, since only the resulting JSON matters here.
    // Slices with unreadable numbers are left out and the import still succeeds with the one that
    // remains.
    ASSERT_TRUE(ConvertirXMLResolume(RutaFixture("NumerosBasura.xml"), Json, Nombre, Cantidad, true));
    EXPECT_EQ(Cantidad, 1);
    const FJsonObjectPtr Documento = ParseObject(Json);
    ASSERT_NE(Documento, nullptr);
    // A plain pointer filled from Documento, so Documento has to stay alive as long as the array
    // is used.
    const FJsonArray* Slices = nullptr;
    ASSERT_TRUE(Documento->TryGetArrayField("slices", Slices));
    ASSERT_EQ(Slices->size(), 1u);
    const FJsonObjectPtr Slice = (*Slices)[0]->AsObject();
    EXPECT_EQ(Slice->GetStringField("nombre_Slice"), "Bien");
    EXPECT_EQ(Slice->GetNumberField("out_W"), 12.5);
    // No readable composition size: the default.
    EXPECT_EQ(Slice->GetNumberField("canvas_W"), 1920);
    EXPECT_EQ(Slice->GetNumberField("canvas_H"), 1080);
}

TEST_F(ResolumeImportacion, TheFunctionIsDeclaredAsTheContentExpects)
{
    UClass* Clase = FindObject<UClass>(nullptr, "/Script/Stravik.StravikUtils");
    ASSERT_NE(Clase, nullptr);
    UFunction* Funcion = Clase->FindFunctionByName("LeerXMLResolume");
    ASSERT_NE(Funcion, nullptr);
    // Each flag is tested alone. HasAnyFunctionFlags with all of them combined would pass as soon
    // as one was set.
    for (const EFunctionFlags Flag : {FUNC_Static, FUNC_BlueprintCallable, FUNC_Native, FUNC_Final, FUNC_Public, FUNC_HasOutParms})
    {
        EXPECT_TRUE(Funcion->HasAnyFunctionFlags(Flag)) << Flag;
    }
    EXPECT_FALSE(Funcion->HasAnyFunctionFlags(FUNC_BlueprintPure));
    FFunctionCall Call(nullptr, Funcion);
    const std::vector<FProperty*> Params = Call.Parms().GetParameters();
    ASSERT_EQ(Params.size(), 5u);
    // The order matters as well as the names: the input first, then the three outputs, and the
    // return value last.
    const char* Nombres[] = {"RutaXML", "JsonVenue", "NombreVenue", "CantidadSlices", "ReturnValue"};
    for (size_t I = 0; I < Params.size(); ++I) EXPECT_EQ(Params[I]->GetName(), Nombres[I]);
    EXPECT_FALSE(Params[0]->HasAnyPropertyFlags(CPF_OutParm));
    // Covers indices 1 to 3, the three outputs. They must be pure outputs and not references, so a
    // caller need not supply a variable for them. The return value at index 4 is left out.
    for (size_t I = 1; I < 4; ++I)
    {
        EXPECT_TRUE(Params[I]->HasAllPropertyFlags(CPF_OutParm));
        EXPECT_FALSE(Params[I]->HasAnyPropertyFlags(CPF_ReferenceParm));
    }
}

TEST_F(ResolumeImportacion, PresetsInOtherEncodingsStillImport)
{
    // Latin-1 and UTF-16 are read through the full XML tree, which decodes them.
    const std::string Slice = "<Slice uniqueId=\"1\" name=\"Caf\xE9\"><OutputRect x=\"0\" y=\"0\" w=\"10\" h=\"10\"/></Slice>";
    // FF FE is the byte order mark of little-endian UTF-16. This file has no XML declaration, so
    // the mark is its only statement of the encoding.
    std::string Utf16 = "\xFF\xFE";
    for (const char C : std::string("<Screen name=\"S\"><layers><Slice uniqueId=\"1\" name=\"Caf\xE9\"><OutputRect x=\"0\" y=\"0\" w=\"10\" h=\"10\"/></Slice></layers></Screen>"))
    {
        // Every character used lies below U+0100, so its UTF-16 unit is its Latin-1 byte followed
        // by a zero byte. For example, E9 becomes E9 00.
        Utf16 += C;
        Utf16 += '\0';
    }
    const FTempDir Carpeta;
    const std::string Rutas[] = {
        Carpeta.Write("Latin1.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Screen name=\"S\"><layers>" + Slice + "</layers></Screen>"),
        Carpeta.Write("Utf16.xml", Utf16),
    };
    for (const std::string& Ruta : Rutas)
    {
        std::string Json, Nombre;
        int32_t Cantidad = 0;
        ASSERT_TRUE(ConvertirXMLResolume(Ruta, Json, Nombre, Cantidad, false)) << Ruta;
        EXPECT_EQ(Cantidad, 1);
        // Both files must end up as the same UTF-8 text: the single character E9 is written as the
        // two bytes C3 A9.
        EXPECT_NE(Json.find("\"nombre_Slice\": \"Caf\xC3\xA9\""), std::string::npos) << Ruta;
    }
}
