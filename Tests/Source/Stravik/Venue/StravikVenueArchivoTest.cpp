/*
 * Runs the saving and loading of venue documents on real files in a temporary folder and checks
 * the state they leave in memory. That state is global, so FEstadoVenue copies the parts under
 * test into one value that can be compared before and after an operation. The fixture points the
 * user folder into the temporary one before each test and resets the sections afterwards. The
 * tests go from single documents to .strv packages, full round trips, capture mode, the Resolume
 * presets folder and calls made by function name.
 */
#include "Venue/StravikVenueArchivo.h"

#include "Venue/AnclasSlices.h"
#include "Interface/StravikVentanas.h"
#include "Curves/StravikCurvas.h"
#include "Scenery/StravikEscenografiaEstado.h"
#include "Shapes/StravikFormas.h"
#include "Resolume/StravikOrigenXML.h"
#include "Package/StravikPaquete.h"
#include "Frame/StravikProducto.h"
#include "ZipDePrueba.h"

#include "Core/PlatformProcess.h"
#include "Engine/World.h"
#include "Formats/Json.h"
#include "Harness/EngineTest.h"
#include "Object/FunctionCall.h"
#include "Object/RuntimeTypes.h"
#include "Support/TestFiles/TempDir.h"
#include "UMG/UserWidget.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{
    // A venue document with every section the native readers take.
    const std::string VenueCompleto = R"({
        "nombre_Venue": "Gira",
        "slices": [{"nombre_Slice": "A"}, {"nombre_Slice": "B"}],
        "anclas_Slices": {"A": "02"},
        "curvas_Slices": {"B": {"modo": "curved", "angulo_total": 45}},
        "formas_Slices": {"A": {"flip": "h"}},
        "escenografia": {"luz": 0.5, "modelos": [{"archivo": "sala.glb"}]},
        "xml_Origen": "/presets/gira.xml"
    })";

    // What the open venue is made of, as the section readers leave it.
    struct FEstadoVenue
    {
        // The horizontal digit comes first: the text "02" for slice A reads back as AnclaH 0 and
        // AnclaV 2.
        int32_t AnclaH = 0, AnclaV = 0;
        FSTRVCurvaSlice Curva;
        bool bFlipA = false;
        size_t Modelos = 0;
        float Luz = 0.0f;
        std::string Origen;

        // Samples fixed names, the anchor and flip of slice A and the curve of slice B, so a test
        // document must use those names for its changes to show here.
        static FEstadoVenue Actual()
        {
            FEstadoVenue E;
            AnclaDeSlice("A", E.AnclaH, E.AnclaV);
            E.Curva = CurvaDeSlice("B");
            const FSTRVFormaSlice* Forma = BuscarFormaSlice("A");
            // A slice without a shape gives a null pointer, which counts as not flipped.
            E.bFlipA = Forma && Forma->FlipH;
            E.Modelos = ModelosEscenografia().size();
            E.Luz = AjustesEscenografia().LuzAmbiente;
            E.Origen = XmlOrigenActual();
            return E;
        }
        // The defaulted comparison takes in each member, so a field added later is compared
        // without further work. Floats are compared exactly.
        bool operator==(const FEstadoVenue&) const = default;
    };

    // Stands in for the content's venue menu: a widget class defined at run time, with the folder
    // property as its one member.
    UClass* ClaseMenuVenues()
    {
        // Built on the first call and kept for the whole process, so later tests reuse the class
        // instead of defining the same name again.
        static UClass* Clase = [] {
            std::vector<FRuntimeMember> Miembros;
            Miembros.push_back({"Ruta_Carpeta_Venues", MakePropertyFor<std::string>()});
            return DefineRuntimeClass("/Game/UI", "WBP_MenuVenues_C", UUserWidget::StaticClass(), std::move(Miembros));
        }();
        return Clase;
    }

    // Holds the temporary folder and the clean-up that each test needs because the venue state
    // outlives it.
    class StravikVenueArchivo : public FEngineTest
    {
    protected:
        void SetUp() override
        {
            FEngineTest::SetUp();
            // The scenery library and the Resolume folders are looked up under the user's
            // documents, so this keeps the tests off the real ones.
            FPlatformProcess::SetUserDir(Temporal / "Documentos");
            Venues = Temporal / "Venues";
        }
        void TearDown() override
        {
            // The scenery needs its own reset, because the pending-text route used on the next
            // line leaves loaded models in place.
            ReiniciarEscenografia();
            LeerVenueArchivoSinEstado();
            FPlatformProcess::SetUserDir("");
            FEngineTest::TearDown();
        }

        // Empties every section's state.
        static void LeerVenueArchivoSinEstado()
        {
            // Queues an object without sections and reads it at once, so no pending text is left
            // for the next test.
            FijarTextoPendiente("{}");
            std::string Json;
            LeerVenueArchivo(std::string(RutaActualizacionXML), Json);
        }

        // Carpeta may be empty and Outer may be null. Outer decides whether the widget belongs to
        // a game world, which the folder search depends on.
        UObject* CrearMenu(const std::string& Carpeta, UObject* Outer)
        {
            UUserWidget* Menu = NewObject<UUserWidget>(Outer, ClaseMenuVenues());
            SetPropertyByName(Menu, "Ruta_Carpeta_Venues", Carpeta);
            return Menu;
        }

        FTempDir Temporal;
        // Only a path: SetUp does not create the folder, and the tests make it by writing files
        // below it.
        std::string Venues;
    };
}

TEST_F(StravikVenueArchivo, ThePendingTextIsAnsweredOnceAndKeepsTheScenery)
{
    // The name differs from the document's sala.glb, so the checks below can tell a kept model
    // from one read out of the text.
    ModelosEscenografia().emplace_back().Archivo = "cargado.glb";
    FijarTextoPendiente(VenueCompleto);
    std::string Json;
    // The path is spelled out here, while other calls use RutaActualizacionXML, so the test also
    // pins the value of that constant.
    ASSERT_TRUE(LeerVenueArchivo("::STRV_Actualizar_XML::", Json));
    // Pending text comes back character for character, whereas a file comes back indented.
    EXPECT_EQ(Json, VenueCompleto);
    const FEstadoVenue Estado = FEstadoVenue::Actual();
    EXPECT_EQ(Estado.AnclaH, 0);
    EXPECT_EQ(Estado.AnclaV, 2);
    EXPECT_EQ(Estado.Curva.Modo, ESTRVModoCurva::Curvada);
    EXPECT_TRUE(Estado.bFlipA);
    EXPECT_EQ(Estado.Origen, "/presets/gira.xml");
    ASSERT_EQ(ModelosEscenografia().size(), 1u);
    EXPECT_EQ(ModelosEscenografia()[0].Archivo, "cargado.glb");

    // The first read used the text up, so the second fails and also clears the output string.
    EXPECT_FALSE(LeerVenueArchivo(std::string(RutaActualizacionXML), Json));
    EXPECT_EQ(Json, "");
    // A pending text that is no object changes nothing and hands nothing back.
    FijarTextoPendiente("[1]");
    // A marker value: finding it empty afterwards proves that the failed call cleared it.
    Json = "sin cambiar";
    EXPECT_FALSE(LeerVenueArchivo(std::string(RutaActualizacionXML), Json));
    EXPECT_EQ(Json, "");
    EXPECT_EQ(FEstadoVenue::Actual(), Estado);
}

TEST_F(StravikVenueArchivo, AFileIsReadByEveryReaderInOrderAndComesBackIndented)
{
    const std::string Ruta = Temporal.Write("Venues/Gira.json", VenueCompleto);
    Temporal.Write("Venues/Escenografia/Gira/sala.glb", "glb");
    // The origin is read last: when it changes, every other section is in.
    FEstadoVenue AlLeerOrigen;
    // The handler captures a local by reference, so it has to be removed before the test ends. If
    // it never ran, AlLeerOrigen would keep its defaults and the checks below would fail.
    const FDelegateHandle Manejador = AlCambiarEstadoXML().AddLambda([&] { AlLeerOrigen = FEstadoVenue::Actual(); });
    std::string Json;
    ASSERT_TRUE(LeerVenueArchivo(Ruta, Json));
    AlCambiarEstadoXML().Remove(Manejador);

    EXPECT_EQ(AlLeerOrigen.Curva.AnguloTotal, 45.0f);
    EXPECT_TRUE(AlLeerOrigen.bFlipA);
    EXPECT_EQ(AlLeerOrigen.AnclaV, 2);
    EXPECT_EQ(AlLeerOrigen.Modelos, 1u);
    EXPECT_EQ(AlLeerOrigen.Luz, 0.5f);
    EXPECT_EQ(FEstadoVenue::Actual().Origen, "/presets/gira.xml");
    // The document says only sala.glb; the full path comes from the Escenografia folder beside the
    // file, in the subfolder named after the venue.
    EXPECT_EQ(ModelosEscenografia()[0].Ruta, Venues + "/Escenografia/Gira/sala.glb");
    EXPECT_EQ(AjustesEscenografia().RutaVenueActual, Ruta);
    EXPECT_EQ(Json, ToPrettyString(*ParseObject(VenueCompleto)));
}

TEST_F(StravikVenueArchivo, AFailedLoadLeavesTheOpenVenueAsItWas)
{
    const std::string Ruta = Temporal.Write("Venues/Gira.json", VenueCompleto);
    std::string Json;
    ASSERT_TRUE(LeerVenueArchivo(Ruta, Json));
    const FEstadoVenue Abierto = FEstadoVenue::Actual();
    std::vector<std::string> Avisos;
    const FDelegateHandle Manejador = AlMostrarAviso().AddLambda([&](const std::string& Titulo, const std::string& Texto) { Avisos.push_back(Titulo + ": " + Texto); });

    // Json is the text expected back despite the failure: the raw contents where a text file could
    // be read, empty for a missing file or a damaged package. Some rows carry an empty
    // anclas_Slices, so a section read before the refusal could show as a changed anchor.
    const struct
    {
        const char* Caso;
        std::string Ruta;
        std::string Json;
        std::string Aviso;
    } Casos[] = {
        {"an array", Temporal.Write("Venues/Lista.json", R"([{"anclas_Slices":{}}])"), R"([{"anclas_Slices":{}}])", ""},
        {"an empty file", Temporal.Write("Venues/Vacio.json", ""), "", ""},
        {"not JSON", Temporal.Write("Venues/Roto.json", "{\"slices\":"), "{\"slices\":", ""},
        {"a missing file", Temporal / "Venues/Falta.json", "", ""},
        {"slices that are no list", Temporal.Write("Venues/NoLista.json", R"({"slices":{"anclas_Slices":{}}})"), R"({"slices":{"anclas_Slices":{}}})", ""},
        {"text for a number", Temporal.Write("Venues/Texto.json", R"({"slices":[{"nombre_Slice":"A","out_W":"ancho"}],"anclas_Slices":{}})"),
         R"({"slices":[{"nombre_Slice":"A","out_W":"ancho"}],"anclas_Slices":{}})", ""},
        {"a damaged package", Temporal.Write("Venues/Roto.strv", "PK nada"), "", "IMPORT VENUE: This .strv file is damaged or was not made by Stravik."},
    };
    // Nothing is reloaded between cases, so each one must leave the open venue intact for the
    // next.
    for (const auto& Caso : Casos)
    {
        Avisos.clear();
        Json = "sin cambiar";
        EXPECT_FALSE(LeerVenueArchivo(Caso.Ruta, Json)) << Caso.Caso;
        EXPECT_EQ(Json, Caso.Json) << Caso.Caso;
        EXPECT_EQ(FEstadoVenue::Actual(), Abierto) << Caso.Caso;
        // An empty Aviso expects no notice at all, so an unexpected one fails the case too.
        EXPECT_EQ(Avisos, Caso.Aviso.empty() ? std::vector<std::string>() : std::vector<std::string>{Caso.Aviso}) << Caso.Caso;
    }
    AlMostrarAviso().Remove(Manejador);
    EXPECT_EQ(AjustesEscenografia().RutaVenueActual, Ruta);
}

TEST_F(StravikVenueArchivo, PackagesUnpackIntoTheContentsVenuesFolderOrBesideThemselves)
{
    const std::string Zip = ZipDePrueba({{.Nombre = "Gira.json", .Datos = VenueCompleto}, {.Nombre = "Escenografia/Gira/sala.glb", .Datos = "glb"}});
    // The extension is in capitals on purpose: it must be recognised whatever its case.
    const std::string Paquete = Temporal.Write("Descargas/Gira.STRV", Zip);
    std::string Json;

    // No widget carries a folder (an empty one, or one outside a game world, does not count).
    CrearMenu("", GetWorld());
    CrearMenu(Temporal / "Ajeno", nullptr);
    ASSERT_TRUE(LeerVenueArchivo(Paquete, Json));
    EXPECT_TRUE(std::filesystem::exists(Temporal / "Descargas/Gira.json"));
    EXPECT_EQ(ModelosEscenografia()[0].Ruta, Temporal / "Descargas/Escenografia/Gira/sala.glb");
    EXPECT_EQ(AjustesEscenografia().RutaVenueActual, Temporal / "Descargas/Gira.json");
    EXPECT_FALSE(std::filesystem::exists(Temporal / "Ajeno"));

    // This menu has a folder and lives in the game world, so the search must pass over the two
    // earlier ones and find it.
    UObject* Menu = CrearMenu(Venues, GetWorld());
    EXPECT_EQ(BuscarCarpetaVenues(), Menu);
    // Unpacked twice to force a name clash. The second copy takes "Gira (2)" for both its document
    // and its scenery folder, so the models still match their document and the first copy is not
    // overwritten.
    ASSERT_TRUE(LeerVenueArchivo(Paquete, Json));
    ASSERT_TRUE(LeerVenueArchivo(Paquete, Json));
    EXPECT_EQ(ListarArbol(Venues), (FArbol{"Escenografia/", "Escenografia/Gira (2)/", "Escenografia/Gira (2)/sala.glb", "Escenografia/Gira/", "Escenografia/Gira/sala.glb",
                                           "Gira (2).json", "Gira.json"}));
    EXPECT_EQ(AjustesEscenografia().RutaVenueActual, Venues + "/Gira (2).json");
    EXPECT_EQ(ModelosEscenografia()[0].Ruta, Venues + "/Escenografia/Gira (2)/sala.glb");
    // The renaming touches only the files: the text still says "Gira" in nombre_Venue.
    EXPECT_EQ(Json, ToPrettyString(*ParseObject(VenueCompleto)));
}

TEST_F(StravikVenueArchivo, SavingWritesEverySectionSoThatLoadingGivesTheVenueBack)
{
    // A library model made of a .gltf and the files it names, and one already in the venue.
    const std::string Biblioteca = Temporal / "Documentos/Stravik/Escenografia";
    // Four kinds of reference: a plain neighbour, embedded data with no file to copy, an escaped
    // name that stands for "tex 1.png", and a path that leaves the model's folder and must not be
    // followed.
    Temporal.Write("Documentos/Stravik/Escenografia/Truss/truss.gltf",
                   R"({"buffers":[{"uri":"truss.bin"},{"uri":"data:application/octet-stream;base64,AAAA"}],"images":[{"uri":"tex%201.png"},{"uri":"../fuera.png"}]})");
    Temporal.Write("Documentos/Stravik/Escenografia/Truss/truss.bin", "bin");
    Temporal.Write("Documentos/Stravik/Escenografia/Truss/tex 1.png", "png");
    // This file exists, so its absence from the saved venue shows that the reference was refused
    // and not merely unresolved.
    Temporal.Write("Documentos/Stravik/Escenografia/fuera.png", "no");
    Temporal.Write("Venues/Escenografia/Gira/sala.glb", "sala");
    // Finish filling Truss before the next emplace_back, since growing the list may move its
    // elements and leave this reference dangling.
    FSTRVModelo& Truss = ModelosEscenografia().emplace_back();
    Truss.Archivo = "Truss/truss.gltf";
    Truss.Ruta = Biblioteca + "/Truss/truss.gltf";
    Truss.X = 2.5;
    Truss.Escala = 3.0f;
    Truss.Tipo = ESTRVTipoModelo::Objeto;
    FSTRVModelo& Sala = ModelosEscenografia().emplace_back();
    Sala.Archivo = "sala.glb";
    Sala.Ruta = Venues + "/Escenografia/Gira/sala.glb";
    Sala.Tipo = ESTRVTipoModelo::Recinto;
    AjustesEscenografia().LuzAmbiente = 0.25f;
    FijarAnclaDeSlice("A", 2, 0);
    FSTRVCurvaSlice Curva;
    Curva.Modo = ESTRVModoCurva::Cabinets;
    Curva.AnguloUnion = 7.0f;
    FijarCurvaSlice("B", Curva);
    FSTRVFormaSlice Forma;
    Forma.FlipV = true;
    FijarFormaSlice("B", Forma);
    FijarXmlOrigenActual("/presets/gira.xml");
    const FEstadoVenue Guardado = FEstadoVenue::Actual();

    const std::string Ruta = Venues + "/Gira.json";
    // The save must replace this document, not merge into it; the check for "viejo" after loading
    // depends on it.
    Temporal.Write("Venues/Gira.json", "{\"viejo\":true}");
    // The body holds only the name and slices. Anchors, curves, shapes, scenery and origin are
    // added from the state in memory.
    ASSERT_TRUE(GuardarVenueArchivo(Ruta, R"({"nombre_Venue":"Gira","slices":[{"nombre_Slice":"A"},{"nombre_Slice":"B"}]})"));
    // The library model keeps its Truss subfolder, so the relative names inside the .gltf still
    // resolve.
    EXPECT_EQ(ListarArbol(Venues), (FArbol{"Escenografia/", "Escenografia/Gira/", "Escenografia/Gira/Truss/", "Escenografia/Gira/Truss/tex 1.png",
                                           "Escenografia/Gira/Truss/truss.bin", "Escenografia/Gira/Truss/truss.gltf", "Escenografia/Gira/sala.glb", "Gira.json"}));
    EXPECT_EQ(AjustesEscenografia().RutaVenueActual, Ruta);

    // Everything goes, then the file brings it back, the models from the venue's own folder.
    ReiniciarEscenografia();
    LeerVenueArchivoSinEstado();
    // Cleared by hand so that the origin compared below can only have come from the file.
    FijarXmlOrigenActual("");
    std::string Json;
    ASSERT_TRUE(LeerVenueArchivo(Ruta, Json));
    EXPECT_EQ(FEstadoVenue::Actual(), Guardado);
    EXPECT_FALSE(ParseObject(Json)->HasField("viejo"));
    ASSERT_EQ(ModelosEscenografia().size(), 2u);
    // Truss was added from the library but now resolves to the copy inside the venue, which makes
    // the venue self-contained.
    EXPECT_EQ(ModelosEscenografia()[0].Ruta, Venues + "/Escenografia/Gira/Truss/truss.gltf");
    EXPECT_EQ(ModelosEscenografia()[0].X, 2.5);
    EXPECT_EQ(ModelosEscenografia()[0].Escala, 3.0f);
    EXPECT_EQ(ModelosEscenografia()[0].Tipo, ESTRVTipoModelo::Objeto);
    EXPECT_EQ(ModelosEscenografia()[1].Ruta, Venues + "/Escenografia/Gira/sala.glb");
}

TEST_F(StravikVenueArchivo, AModelThatCannotBeCopiedHasItsOwnNoticeAndTheSaveSucceeds)
{
    Temporal.Write("Documentos/Stravik/Escenografia/sala.glb", "sala");
    Temporal.Write("Documentos/Stravik/Escenografia/truss.glb", "truss");
    for (const char* Archivo : {"sala.glb", "truss.glb"})
    {
        FSTRVModelo& Modelo = ModelosEscenografia().emplace_back();
        Modelo.Archivo = Archivo;
        Modelo.Ruta = Temporal / (std::string("Documentos/Stravik/Escenografia/") + Archivo);
    }
    // A folder where the copy of one model should go.
    std::filesystem::create_directories(Venues + "/Escenografia/Gira/sala.glb");
    std::vector<std::string> Avisos;
    const FDelegateHandle Manejador = AlMostrarAviso().AddLambda([&](const std::string& Titulo, const std::string& Texto) { Avisos.push_back(Titulo + ": " + Texto); });

    const std::string Ruta = Venues + "/Gira.json";
    // A failed model copy is reported through a notice and not through the return value.
    EXPECT_TRUE(GuardarVenueArchivo(Ruta, R"({"nombre_Venue":"Gira"})"));
    AlMostrarAviso().Remove(Manejador);
    EXPECT_EQ(Avisos, std::vector<std::string>{"SAVE VENUE: The venue was saved, but some of its 3D models could not be copied into the venue's folder: "
                                               "an exported venue will not carry them."});
    EXPECT_EQ(FTempDir::Read(Venues + "/Escenografia/Gira/truss.glb"), "truss") << "the other models are copied";
    // Checked first because the next line dereferences the parsed object.
    ASSERT_TRUE(ParseObject(FTempDir::Read(Ruta)));
    EXPECT_EQ(ParseObject(FTempDir::Read(Ruta))->GetStringField("nombre_Venue"), "Gira");
    EXPECT_EQ(AjustesEscenografia().RutaVenueActual, Ruta);
}

TEST_F(StravikVenueArchivo, CaptureModeKeepsTheTextAndWritesNothing)
{
    // An anchor of 0, 0 is still an entry and must be written as "00", not left out as a default.
    FijarAnclaDeSlice("A", 0, 0);
    FijarXmlOrigenActual("/presets/gira.xml");
    // A model is loaded so that the missing escenografia section below shows a deliberate
    // omission, not an empty scenery.
    ModelosEscenografia().emplace_back().Archivo = "sala.glb";
    const std::string Ruta = Venues + "/Gira.json";

    IniciarCapturaGuardado();
    EXPECT_TRUE(EnCapturaGuardado());
    // False here means that no file was written; the text is kept for TerminarCapturaGuardado.
    EXPECT_FALSE(GuardarVenueArchivo(Ruta, R"({"slices":[{"nombre_Slice":"A"}]})"));
    const std::string Capturado = TerminarCapturaGuardado();
    EXPECT_FALSE(EnCapturaGuardado());
    // Ending the capture hands the text over once, so a second call has nothing to give.
    EXPECT_EQ(TerminarCapturaGuardado(), "");
    EXPECT_FALSE(std::filesystem::exists(Ruta));
    const FJsonObjectPtr Documento = ParseObject(Capturado);
    ASSERT_TRUE(Documento);
    FJsonObjectPtr Anclas;
    ASSERT_TRUE(Documento->TryGetObjectField("anclas_Slices", Anclas));
    EXPECT_EQ(Anclas->GetStringField("A"), "00");
    EXPECT_EQ(Documento->GetStringField("xml_Origen"), "/presets/gira.xml");
    EXPECT_FALSE(Documento->HasField("escenografia"));

    // Outside capture mode a body that is no object is refused and the old file stays.
    Temporal.Write("Venues/Gira.json", "{}");
    EXPECT_FALSE(GuardarVenueArchivo(Ruta, "[1]"));
    // An empty path is refused even though the body is valid.
    EXPECT_FALSE(GuardarVenueArchivo("", "{}"));
    EXPECT_EQ(FTempDir::Read(Ruta), "{}");
}

TEST_F(StravikVenueArchivo, ResolumePresetsFolder)
{
    const std::string Documentos = Temporal / "Documentos";
    // The first row falls back to the documents folder, and the last shows that Arena is preferred
    // when both products are there.
    const struct
    {
        std::vector<const char*> Productos;
        std::string Carpeta;
    } Casos[] = {
        {{}, Documentos},
        {{"Resolume Avenue"}, Documentos + "/Resolume Avenue/Presets/Advanced Output"},
        {{"Resolume Avenue", "Resolume Arena"}, Documentos + "/Resolume Arena/Presets/Advanced Output"},
    };
    for (const auto& Caso : Casos)
    {
        // Starts each case from nothing, or the folders of the previous one would still be found.
        std::filesystem::remove_all(Documentos);
        // Arena's Presets folder exists in each case but lacks Advanced Output, which must not be
        // enough to choose it.
        std::filesystem::create_directories(Documentos + "/Resolume Arena/Presets");
        for (const char* Producto : Caso.Productos) std::filesystem::create_directories(Documentos + "/" + Producto + "/Presets/Advanced Output");
        std::string Obtenida = CarpetaXMLResolume();
        // Drops one trailing slash, so the result matches with or without it; a lone "/" is kept.
        if (Obtenida.size() > 1 && Obtenida.back() == '/') Obtenida.pop_back();
        EXPECT_EQ(Obtenida, Caso.Carpeta);
    }
}

TEST_F(StravikVenueArchivo, TheContentCallsTheEntryPointsByName)
{
    // The functions are called on the class's default object, so no instance is needed.
    UObject* Producto = UStravikProducto::StaticClass()->GetDefaultObject();
    const std::string Ruta = Temporal.Write("Venues/Gira.json", R"({"nombre_Venue":"Gira"})");
    FFunctionCall Leer(Producto, "LeerVenueArchivo");
    // Parameters are set by name, so renaming one in the function breaks this test as it would
    // break the content.
    ASSERT_TRUE(Leer.IsValid() && Leer.Parms().Set("Ruta", Ruta));
    ASSERT_TRUE(Leer.Invoke());
    EXPECT_EQ(Leer.Parms().GetReturn<bool>(), true);
    EXPECT_EQ(Leer.Parms().Get<std::string>("Json"), ToPrettyString(*ParseObject(R"({"nombre_Venue":"Gira"})")));

    FFunctionCall Guardar(Producto, "GuardarVenueArchivo");
    ASSERT_TRUE(Guardar.IsValid() && Guardar.Parms().Set("Ruta", Venues + "/Otra.json") && Guardar.Parms().Set("Json", std::string("{}")));
    ASSERT_TRUE(Guardar.Invoke());
    EXPECT_EQ(Guardar.Parms().GetReturn<bool>(), true);
    EXPECT_TRUE(std::filesystem::exists(Venues + "/Otra.json"));

    // Only the lookup and the pure flag are checked; the function is not invoked here.
    FFunctionCall Carpeta(Producto, "CarpetaXMLResolume");
    ASSERT_TRUE(Carpeta.IsValid() && Carpeta.GetFunction()->HasAnyFunctionFlags(FUNC_BlueprintPure));
}
