/*
 * Checks how the scenery section of a venue document is read into the shared settings and model
 * list, and how it is written back. Each test works in a temporary folder that holds both the
 * venue's directory and the user's documents, since model files are searched for in both.
 * LeerEscenografia resets the state, applies the section with its limits and defaults and resolves
 * each model's file; EscribirEscenografia puts the current state into an existing document. The
 * results are read from the shared state, not from a return value.
 */
#include "Scenery/StravikEscenografiaEstado.h"
#include "Scenery/StravikEscenografiaSeccion.h"

#include "Core/PlatformProcess.h"
#include "Formats/Json.h"
#include "Support/TestFiles/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace
{
    class StravikEscenografiaSeccion : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // Moves the user's documents into the temporary folder, so the library search finds
            // only what a test puts there.
            FPlatformProcess::SetUserDir(Temporal / "Documentos");
            Venue = Temporal / "Venues/Gira.json";
        }
        void TearDown() override
        {
            // The scenery state is shared by the process and would otherwise reach the next test.
            ReiniciarEscenografia();
            FPlatformProcess::SetUserDir("");
        }

        // Seccion goes in as raw JSON, so a test can pass any value, including one of the wrong
        // type.
        void Leer(const std::string& Seccion) { LeerEscenografia(R"({"escenografia":)" + Seccion + "}", Venue); }

        FTempDir Temporal;
        std::string Venue;
    };

    // The settings after a reset, changed by Cambiar.
    FSTRVAjustesEscenografia Ajustes(const std::function<void(FSTRVAjustesEscenografia&)>& Cambiar)
    {
        FSTRVAjustesEscenografia A;
        Cambiar(A);
        return A;
    }

    void ExpectAjustes(const FSTRVAjustesEscenografia& Esperado, const std::string& Caso)
    {
        const FSTRVAjustesEscenografia& A = AjustesEscenografia();
        EXPECT_EQ(A.bOcultarRecinto, Esperado.bOcultarRecinto) << Caso;
        EXPECT_EQ(A.TopeTexturas, Esperado.TopeTexturas) << Caso;
        EXPECT_FLOAT_EQ(A.LuzAmbiente, Esperado.LuzAmbiente) << Caso;
        EXPECT_FLOAT_EQ(A.BrilloLuces, Esperado.BrilloLuces) << Caso;
        EXPECT_EQ(A.ColorLuces, Esperado.ColorLuces) << Caso;
        EXPECT_EQ(A.bCieloActivo, Esperado.bCieloActivo) << Caso;
        EXPECT_FLOAT_EQ(A.HoraInicio, Esperado.HoraInicio) << Caso;
        EXPECT_FLOAT_EQ(A.HoraFin, Esperado.HoraFin) << Caso;
        EXPECT_FLOAT_EQ(A.HoraActual, Esperado.HoraActual) << Caso;
        EXPECT_FLOAT_EQ(A.FuerzaSol, Esperado.FuerzaSol) << Caso;
    }
}

TEST_F(StravikEscenografiaSeccion, SettingsAreClampedAndDefaulted)
{
    using FA = FSTRVAjustesEscenografia;
    // The texture limit steps down to a supported size: 1500 gives 1024, 4095.9 gives 2048 and
    // 5000 stops at 4096. A numeric limit wins over texturasLivianas even when it comes to 0,
    // while one that is not a number lets the flag choose 2048. A colour needs exactly three
    // parts, each held between 0 and 1. The last row shows that the case of the keys does not
    // matter.
    const struct
    {
        const char* Seccion;
        FA Esperado;
    } Casos[] = {
        {"{}", FA()},
        {R"({"topeTexturas":1500})", Ajustes([](FA& A) { A.TopeTexturas = 1024; })},
        {R"({"topeTexturas":2048})", Ajustes([](FA& A) { A.TopeTexturas = 2048; })},
        {R"({"topeTexturas":4095.9})", Ajustes([](FA& A) { A.TopeTexturas = 2048; })},
        {R"({"topeTexturas":5000})", Ajustes([](FA& A) { A.TopeTexturas = 4096; })},
        {R"({"topeTexturas":1e300})", Ajustes([](FA& A) { A.TopeTexturas = 4096; })},
        {R"({"topeTexturas":-1e300})", FA()},
        {R"({"topeTexturas":0.9,"texturasLivianas":true})", FA()},
        {R"({"topeTexturas":-3})", FA()},
        {R"({"texturasLivianas":true})", Ajustes([](FA& A) { A.TopeTexturas = 2048; })},
        {R"({"topeTexturas":[1],"texturasLivianas":true})", Ajustes([](FA& A) { A.TopeTexturas = 2048; })},
        {R"({"TEXTURASLIVIANAS":false})", FA()},
        {R"({"luz":7,"brillo":80,"ocultarRecinto":true})", Ajustes([](FA& A) { A.LuzAmbiente = 7; A.BrilloLuces = 50; A.bOcultarRecinto = true; })},
        {R"({"luz":1e300,"brillo":-4})", Ajustes([](FA& A) { A.LuzAmbiente = std::numeric_limits<float>::max(); A.BrilloLuces = 0; })},
        {R"({"colorLuces":[2,-1,0.5]})", Ajustes([](FA& A) { A.ColorLuces = FLinearColor(1, 0, 0.5f, 1); })},
        {R"({"colorLuces":[0.5,0.5]})", FA()},
        {R"({"colorLuces":[0.5,0.5,0.5,0.5]})", FA()},
        {R"({"cielo":{"inicio":-2,"fin":30,"hora":30,"sol":35}})", Ajustes([](FA& A) { A.HoraInicio = 0; A.HoraFin = 24; A.HoraActual = 24; A.FuerzaSol = 20; })},
        {R"({"Cielo":{"HORA":20.5}})", Ajustes([](FA& A) { A.HoraActual = 20.5f; })},
    };
    for (const auto& Caso : Casos)
    {
        // There is no reset between rows, so a row that expects the defaults also shows that
        // nothing of the row before is left.
        Leer(Caso.Seccion);
        ExpectAjustes(Caso.Esperado, Caso.Seccion);
    }

    // Whatever the document holds, a read starts from the reset.
    Leer(R"({"luz":7})");
    // The luz of 7 read just before would show if one of these returned early. No section, a
    // section that is an array, an array as the document and an empty text all leave the defaults,
    // but the venue's path is still recorded.
    for (const char* Documento : {R"({"slices":[]})", R"({"escenografia":[1]})", "[1]", ""})
    {
        LeerEscenografia(Documento, Venue);
        ExpectAjustes(FA(), Documento);
        EXPECT_TRUE(ModelosEscenografia().empty());
        EXPECT_EQ(AjustesEscenografia().ModeloSeleccionado, -1);
        EXPECT_EQ(AjustesEscenografia().RutaVenueActual, Venue);
    }
}

TEST_F(StravikEscenografiaSeccion, ModelEntries)
{
    Temporal.Write("Venues/Escenografia/Gira/sala.glb", "glb");
    Leer(R"({"modelos":[
        {"archivo":"sala.glb","x":1.5,"y":-2,"z":3,"giro":90,"escala":0,"tipo":"OBJETO"},
        {"archivo":"b.glb","escala":5000,"tipo":"Recinto"},
        {"archivo":"c.glb","tipo":"decidir"},
        {"archivo":"d.glb"},
        {"archivo":""}, {"x":1}, 7,
        {"archivo":"e.glb","x":"2.5","escala":"grande","tipo":1}
    ]})");
    const std::vector<FSTRVModelo>& M = ModelosEscenografia();
    // Eight entries go in and five stay: the empty name, the entry without a name and the bare 7
    // are dropped, so index 4 is e.glb. Entries whose file does not exist are kept.
    ASSERT_EQ(M.size(), 5u);
    EXPECT_EQ(AjustesEscenografia().ModeloSeleccionado, 0);
    EXPECT_EQ(M[0].Archivo, "sala.glb");
    EXPECT_EQ(M[0].X, 1.5);
    EXPECT_EQ(M[0].Y, -2.0);
    EXPECT_EQ(M[0].Z, 3.0);
    EXPECT_EQ(M[0].Giro, 90.0f);
    EXPECT_EQ(M[0].Escala, 0.001f);
    EXPECT_EQ(M[0].Tipo, ESTRVTipoModelo::Objeto);
    EXPECT_EQ(M[0].Estado, ESTRVEstadoModelo::EnEspera);
    EXPECT_EQ(M[0].Ruta, Temporal / "Venues/Escenografia/Gira/sala.glb");
    EXPECT_EQ(M[1].Escala, 1000.0f);
    EXPECT_EQ(M[1].Tipo, ESTRVTipoModelo::Recinto);
    EXPECT_EQ(M[1].Estado, ESTRVEstadoModelo::NoEncontrado);
    EXPECT_TRUE(M[1].Ruta.empty());
    EXPECT_EQ(M[2].Tipo, ESTRVTipoModelo::Automatico);
    // A missing type means Recinto, while an unknown one, such as decidir or the number 1, means
    // Automatico.
    EXPECT_EQ(M[3].Tipo, ESTRVTipoModelo::Recinto);
    EXPECT_EQ(M[3].Escala, 1.0f);
    // Numbers in text convert as the engine converts them; a text that is no number counts as absent.
    EXPECT_EQ(M[4].X, 2.5);
    EXPECT_EQ(M[4].Escala, 1.0f);
    EXPECT_EQ(M[4].Tipo, ESTRVTipoModelo::Automatico);
}

TEST_F(StravikEscenografiaSeccion, ModelsAreLookedUpInTheVenueFolderThenBesideThenTheLibrary)
{
    // The content of each file is the rank of its folder: 1 for the folder named after the venue
    // file, 2 for the one above it, 3 for the user's library.
    Temporal.Write("Venues/Escenografia/Gira/a.glb", "1");
    Temporal.Write("Venues/Escenografia/a.glb", "2");
    Temporal.Write("Documentos/Stravik/Escenografia/a.glb", "3");
    Temporal.Write("Venues/Escenografia/b.glb", "2");
    Temporal.Write("Documentos/Stravik/Escenografia/b.glb", "3");
    Temporal.Write("Documentos/Stravik/Escenografia/Truss/truss.gltf", "3");
    Temporal.Write("Venues/Escenografia/Gira/sub/d.glb", "1");
    // Names that would leave the folders are not found, even where a file is there, also through a link.
    Temporal.Write("Venues/secreto.glb", "x");
    // The link leads back to Venues, so afuera/secreto.glb names a file that does exist.
    std::filesystem::create_symlink(Temporal / "Venues", Temporal / "Venues/Escenografia/Gira/afuera");
    // The first four names are found, the backslash counting as a separator. From
    // Venues/Escenografia, both ../secreto.glb and the path through Gira would arrive at
    // Venues/secreto.glb; absolute paths are refused too. The last name simply has no file.
    Leer(R"({"modelos":[{"archivo":"a.glb"},{"archivo":"b.glb"},{"archivo":"Truss/truss.gltf"},{"archivo":"sub\\d.glb"},
        {"archivo":"../secreto.glb"},{"archivo":"Gira\\..\\..\\secreto.glb"},{"archivo":")" + Temporal.Path() + R"(/Venues/secreto.glb"},
        {"archivo":"C:\\Venues\\secreto.glb"},{"archivo":"afuera/secreto.glb"},{"archivo":"falta.glb"}]})");
    const std::vector<FSTRVModelo>& M = ModelosEscenografia();
    ASSERT_EQ(M.size(), 10u);
    EXPECT_EQ(M[0].Ruta, Temporal / "Venues/Escenografia/Gira/a.glb");
    EXPECT_EQ(M[1].Ruta, Temporal / "Venues/Escenografia/b.glb");
    EXPECT_EQ(M[2].Ruta, Temporal / "Documentos/Stravik/Escenografia/Truss/truss.gltf");
    // Compared by content, so the separators in the resolved path do not matter.
    EXPECT_EQ(FTempDir::Read(M[3].Ruta), "1");
    for (size_t I = 4; I < M.size(); ++I)
    {
        EXPECT_TRUE(M[I].Ruta.empty()) << M[I].Archivo;
        EXPECT_EQ(M[I].Estado, ESTRVEstadoModelo::NoEncontrado) << M[I].Archivo;
    }
}

TEST_F(StravikEscenografiaSeccion, WrittenSceneryReadsBackTheSame)
{
    Temporal.Write("Venues/Escenografia/Gira/sala.glb", "glb");
    Leer(R"({"ocultarRecinto":true,"topeTexturas":2048,"luz":0.25,"brillo":3.5,"colorLuces":[1,0.5,0],
             "cielo":{"inicio":19,"fin":22.5,"hora":20,"sol":4},
             "modelos":[{"archivo":"sala.glb","x":1.25,"y":2,"z":-3,"giro":45,"escala":2,"tipo":"objeto"},
                        {"archivo":"falta.glb","tipo":"automatico"},{"archivo":"otra.glb"}]})");
    // A copy, because the reset and the second read overwrite the live settings.
    const FSTRVAjustesEscenografia Antes = AjustesEscenografia();
    // The old section is replaced as a whole, not merged, so viejo must be gone.
    const std::string Texto = EscribirEscenografia(R"({"nombre":"Gira","escenografia":{"viejo":1}})");
    const FJsonObjectPtr Documento = ParseObject(Texto);
    ASSERT_TRUE(Documento);
    FJsonObjectPtr Seccion;
    ASSERT_TRUE(Documento->TryGetObjectField("escenografia", Seccion));
    EXPECT_FALSE(Seccion->HasField("viejo"));

    // Clears the state first, so whatever matches afterwards came from the written text.
    ReiniciarEscenografia();
    LeerEscenografia(Texto, Venue);
    ExpectAjustes(Antes, Texto);
    const std::vector<FSTRVModelo>& M = ModelosEscenografia();
    ASSERT_EQ(M.size(), 3u);
    EXPECT_EQ(M[0].Archivo, "sala.glb");
    EXPECT_EQ(M[0].X, 1.25);
    EXPECT_EQ(M[0].Z, -3.0);
    EXPECT_EQ(M[0].Giro, 45.0f);
    EXPECT_EQ(M[0].Escala, 2.0f);
    EXPECT_EQ(M[0].Tipo, ESTRVTipoModelo::Objeto);
    EXPECT_EQ(M[0].Estado, ESTRVEstadoModelo::EnEspera);
    // Missing models stay in the document, undecided ones stay undecided.
    EXPECT_EQ(M[1].Archivo, "falta.glb");
    EXPECT_EQ(M[1].Tipo, ESTRVTipoModelo::Automatico);
    EXPECT_EQ(M[2].Tipo, ESTRVTipoModelo::Recinto);
    // A document that is not an object has no place for the section and comes back unchanged.
    EXPECT_EQ(EscribirEscenografia("[1]"), "[1]");
}
