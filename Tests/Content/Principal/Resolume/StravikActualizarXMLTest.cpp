// UPDATE FROM XML against the stand-in content: the merge of the open venue
// with its preset rewritten on disk, the difference dialog, APPLY, and what
// bad input leaves behind.

#include "Resolume/ActualizacionDePrueba.h"

#include "Resolume/StravikActualizarXML.h"
#include "Resolume/StravikDiferenciasXML.h"
#include "Resolume/StravikNuevoVenue.h"
#include "Shapes/StravikFormas.h"
#include "Venue/AnclasSlices.h"
#include "Venue/StravikAncla.h"
#include "Venue/StravikVenueArchivo.h"

#include "Engine/Actor.h"
#include "Engine/World.h"
#include "Object/RuntimeTypes.h"
#include "Shapes/StravikPantallas.h"
#include "UMG/EditableTextBox.h"

#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

namespace
{
    std::string RutaFixture(const std::string& Nombre)
    {
        return std::string(STRAVIK_FIXTURES) + "/" + Nombre;
    }

    // Laid out in a row on a 1920 wide composition: A covers 0 to 320, B 640 to 1280 and C 1280 to
    // 1920. The gap from 320 to 640 is where Version2 puts E.
    const std::vector<FSliceDePrueba> Version1 = {{"A", 1, 0.0, 320.0}, {"B", 2, 640.0}, {"C", 3, 1280.0}};
    // Resolume after an edit: A renamed (id kept), B twice as wide, C deleted, E added (overlapping nothing, so no slice gets a hole).
    const std::vector<FSliceDePrueba> Version2 = {{"A2", 1, 0.0, 320.0}, {"B", 2, 640.0, 1280.0}, {"E", 4, 320.0, 320.0}};

    // Returns a copy of the array, but its values are shared pointers, so a field set through it
    // changes the venue passed in. A null venue or one without slices gives an empty array.
    FJsonArray SlicesDe(const FJsonObjectPtr& Venue)
    {
        const FJsonArray* Slices = nullptr;
        return Venue && Venue->TryGetArrayField("slices", Slices) ? *Slices : FJsonArray();
    }

    // Looks a screen actor up by the slice name in its data; null when no active screen carries
    // that name.
    AActor* PantallaDe(const AActor* DataManager, const std::string& Slice)
    {
        for (AActor* Pantalla : PantallasActivas(DataManager))
        {
            if (DatosSliceDePantalla(Pantalla) == Slice) return Pantalla;
        }
        return nullptr;
    }

    // A stand-in main menu that records what the update calls on it.
    struct FLlamada
    {
        std::string Funcion;
        std::string Ruta;
        // Compared by address with the menu's own properties; stays null for the functions that
        // take no parameters.
        const UObject* Caja = nullptr;
        const UObject* DataManager = nullptr;
    };
    // Kept outside the fixture because the functions of the recording class are defined once for
    // the whole run and cannot hold on to a single test. CambiarMenu empties it, so a test sees
    // the calls made since its last change of menu.
    std::vector<FLlamada> Llamadas;
    // Decides whether the recorded load consumes the pending text. False plays a content that was
    // called but never picked up the venue handed to it.
    bool bMenuTomaTexto = true;

    UClass* ClaseMenuDePrueba()
    {
        // The static initialiser runs once, so the class is registered a single time however many
        // tests ask for it.
        static UClass* Clase = [] {
            std::vector<FRuntimeMember> Miembros;
            for (const char* Bandera : {"bCambiosSinGuardar", "bEditorAbierto"}) Miembros.push_back({Bandera, MakePropertyFor<bool>()});
            Miembros.push_back({"Ref_DataManager", RuntimeObjectType(AActor::StaticClass())});
            Miembros.push_back({"TXT_VenueName", RuntimeObjectType(UEditableTextBox::StaticClass())});
            UClass* Hecha = DefineRuntimeClass("/Game/Pruebas", "WBP_MenuQueAnota_C", UUserWidget::StaticClass(), std::move(Miembros));
            std::vector<FRuntimeParam> Carga;
            Carga.push_back({"Caja", RuntimeObjectType(UEditableTextBox::StaticClass())});
            Carga.push_back({"Ruta", MakePropertyFor<std::string>()});
            Carga.push_back({"DataManager", RuntimeObjectType(AActor::StaticClass())});
            DefineRuntimeFunction(Hecha, "CargarVenue_DesdeRuta", std::move(Carga), [](UObject*, const FParmsView& P) {
                Llamadas.push_back({"CargarVenue_DesdeRuta", P.Get<std::string>("Ruta").value_or(""), P.Get<UObject*>("Caja").value_or(nullptr),
                                    P.Get<UObject*>("DataManager").value_or(nullptr)});
                // Taking the text is the sign of success that AplicarActualizacionXML goes by; the
                // load function itself returns nothing.
                if (bMenuTomaTexto) TomarTextoPendiente();
            });
            // A content that does not hand its venue to the save.
            DefineRuntimeFunction(Hecha, "GuardarVenue_Ahora", {}, [](UObject*, const FParmsView&) { Llamadas.push_back({"GuardarVenue_Ahora", "", nullptr, nullptr}); });
            for (const char* Funcion : {"CerrarEditorDesdePanel", "ToggleEditor3D"})
            {
                DefineRuntimeFunction(Hecha, Funcion, {}, [Funcion](UObject*, const FParmsView&) { Llamadas.push_back({Funcion, "", nullptr, nullptr}); });
            }
            return Hecha;
        }();
        return Clase;
    }

    class StravikActualizarXMLTest : public FActualizacionTest
    {
    protected:
        // Puts the recording menu in place of the content's, over the same data manager.
        UUserWidget* CambiarMenu(bool bEditorAbierto)
        {
            // Read before the old menu is marked as garbage, since the new one is given the same
            // data manager.
            UObject* DataManager = ObtenerPropiedadObjeto(Menu, "Ref_DataManager");
            Menu->RemoveFromParent();
            Menu->MarkAsGarbage();
            UUserWidget* Otro = CreateWidgetOfClass(GetWorld()->PersistentLevel, ClaseMenuDePrueba());
            SetPropertyByName(Otro, "Ref_DataManager", DataManager);
            SetPropertyByName<UObject*>(Otro, "TXT_VenueName", NewObject<UEditableTextBox>(Otro));
            FijarBoolContenido(Otro, "bEditorAbierto", bEditorAbierto);
            // Drops whatever an earlier menu recorded, so the counts in the tests start at zero.
            Llamadas.clear();
            // Shows that the search for the main menu now lands on the recording one; the code
            // under test finds its menu that way and would otherwise still talk to the old one.
            EXPECT_EQ(BuscarMenuPrincipal(), Otro);
            return Otro;
        }
    };
}

// Runs the whole path with one slice for each kind of change: A is renamed, B resized, C removed
// and E added. What the user set up beforehand (anchors, a group, a placed slice) must come out
// adapted to those changes.
TEST_F(StravikActualizarXMLTest, ApplyBringsResolumesChangesAndKeepsWhatTheUserPlaced)
{
    const std::string Ruta = Escribir("Escenario.xml", Version1);
    Importar(Ruta);
    ASSERT_EQ(XmlOrigenActual(), Ruta);
    BorrarAnclas();
    FijarAnclaDeSlice("A", 2, 2);
    FijarAnclaDeSlice("B", 0, 1);
    // A is about to be renamed and C removed, so this one group covers both ways a member can
    // change.
    FijarTextoContenido(Menu, "Grupos_JSON_Actual", R"([{"name":"G","members":["A","C"]}])");
    // B has been placed by the user, where its screen stands.
    const FJsonObjectPtr Venue = ParseObject(VenueAbierto());
    ASSERT_NE(Venue, nullptr);
    for (const FJsonValuePtr& Slice : SlicesDe(Venue))
    {
        if (Slice->AsObject()->GetStringField("nombre_Slice") == "B") Slice->AsObject()->SetBoolField("ubicada", true);
    }
    // The edited JSON has to be written back to the menu, because ParseObject gave the test its
    // own copy.
    SetPropertyByName(Menu, "Venue_JSON_Actual", ToCondensedString(*Venue));
    AActor* B = PantallaDe(GetDataManager(), "B");
    ASSERT_NE(B, nullptr);
    const FVector Antes = B->GetActorLocation();
    // B grows from 640 to 1280 wide and keeps its height, hence the factors 2 and 1. The offset is
    // taken now, while the screen still has its old size.
    const FVector Paso = DesplazamientoAncla(B, 2.0, 1.0);
    // Guards the position checks at the end: with an offset near zero they would pass even if the
    // anchor were ignored.
    ASSERT_GT(std::abs(Paso.X) + std::abs(Paso.Y) + std::abs(Paso.Z), 1.0) << "a left anchor moves a slice that grows";

    Temporal.Write("Escenario.xml", PresetDePrueba(Version2));
    // With false the update reads the known origin again without asking for a file, which is why
    // the preset was rewritten under the same name.
    ActualizarDesdeXML(false);
    Cuadros(2);
    // The differences are shown in the same window as the notices, so its key is the one found
    // open.
    EXPECT_EQ(OpenKey(), ClaveAviso);
    for (const char* Texto : {"UPDATE FROM XML", "UPDATED (mapping, size, rotation, flip...)", "\u2022 B", "RENAMED", "\u2022 A  \u2192  A2",
                              "NEW (they come in like a new import, place them)", "\u2022 E", "REMOVED (they are no longer in Resolume)", "\u2022 C",
                              "XML: Escenario.xml"})
    {
        EXPECT_NE(UI().FindByText(Texto), nullptr) << Texto;
    }
    EXPECT_EQ(SlicesAbiertos(), (std::vector<std::string>{"A", "B", "C"})) << "nothing changes before APPLY";
    // The merge captures the venue through the content's save; that capture must be over while the
    // dialog waits for an answer.
    EXPECT_FALSE(EnCapturaGuardado());

    Responder("APPLY");
    EXPECT_EQ(SlicesAbiertos(), (std::vector<std::string>{"A2", "B", "E"}));
    EXPECT_EQ(Pantallas(), 3u);
    ASSERT_FALSE(Toasts.empty());
    EXPECT_EQ(Toasts.back(), "XML UPDATED  \u00B7  1 updated  \u00B7  1 renamed  \u00B7  1 new  \u00B7  1 removed");
    EXPECT_TRUE(LeerBoolContenido(Menu, "bCambiosSinGuardar"));
    EXPECT_EQ(XmlOrigenActual(), Ruta);
    int32_t H = -1, V = -1;
    AnclaDeSlice("A2", H, V);
    // Packs both indices into one number: 2 and 2 give 2 * 3 + 2 = 8, the anchor set for A before
    // it became A2.
    EXPECT_EQ(H * 3 + V, 8) << "the anchor follows the rename";
    AnclaDeSlice("B", H, V);
    // Horizontal 0 and vertical 1 give 0 * 3 + 1 = 1, so the resize left B's anchor alone.
    EXPECT_EQ(H * 3 + V, 1);
    // A follows its new name and C leaves the group; E is new and joins none.
    EXPECT_EQ(GetPropertyByName<std::string>(Menu, "Grupos_JSON_Actual").value_or(""), R"([{"name":"G","members":["A2"]}])");
    const FJsonObjectPtr Fusionado = ParseObject(VenueAbierto());
    ASSERT_NE(Fusionado, nullptr);
    for (const FJsonValuePtr& Slice : SlicesDe(Fusionado))
    {
        const FJsonObjectPtr Registro = Slice->AsObject();
        if (Registro->GetStringField("nombre_Slice") != "B") continue;
        FJsonObjectPtr Ubicacion;
        Registro->TryGetObjectField("ubicacion_UE", Ubicacion);
        ASSERT_NE(Ubicacion, nullptr);
        // The stored place is the old one plus the anchor offset: the left edge stays put while
        // the width doubles, so the location moves.
        EXPECT_NEAR(Ubicacion->GetNumberField("x"), Antes.X + Paso.X, 0.01);
        EXPECT_NEAR(Ubicacion->GetNumberField("y"), Antes.Y + Paso.Y, 0.01);
        EXPECT_NEAR(Ubicacion->GetNumberField("z"), Antes.Z + Paso.Z, 0.01);
        EXPECT_EQ(Registro->GetNumberField("out_W"), 1280.0);
    }
}

// Importing sets the origin, so it is cleared to force the picker, which then answers with the
// same file. Even with nothing to merge, the chosen path must become the venue's origin.
TEST_F(StravikActualizarXMLTest, TheSameXmlAgainIsANoChangesNoticeThatTakesIt)
{
    const std::string Ruta = Escribir("Sala.xml", Version1);
    Importar(Ruta);
    FijarXmlOrigenActual("");
    Dialogos->Enqueue({Ruta});
    ActualizarDesdeXML(false);
    ASSERT_FALSE(Avisos.empty());
    EXPECT_EQ(Avisos.back(), "UPDATE FROM XML|No changes: the venue already matches this XML.\n\nSala.xml");
    EXPECT_EQ(XmlOrigenActual(), Ruta);
    ASSERT_EQ(Dialogos->GetRequests().size(), 1u) << "without an origin the picker asks";
    EXPECT_EQ(Dialogos->GetRequests()[0].DefaultPath, CarpetaXMLResolume());
}

TEST_F(StravikActualizarXMLTest, ThePickerStartsInTheVenuesXmlFolderWhileItExists)
{
    const std::string Ruta = Escribir("Presets/Sala.xml", Version1);
    Importar(Ruta);
    // An empty answer plays a cancelled dialog. Two are queued, one for each update below.
    Dialogos->Enqueue({});
    Dialogos->Enqueue({});
    // True asks for a file although the origin is still on disk, and the dialog starts in that
    // file's folder.
    ActualizarDesdeXML(true);
    // With the folder gone, the second update cannot use its origin, so it asks even with false
    // and falls back to the general Resolume folder.
    std::filesystem::remove_all(Temporal / "Presets");
    ActualizarDesdeXML(false);
    ASSERT_EQ(Dialogos->GetRequests().size(), 2u) << "OTHER XML asks even when the XML is there; a gone XML asks too";
    EXPECT_EQ(Dialogos->GetRequests()[0].DefaultPath, Temporal / "Presets");
    EXPECT_EQ(Dialogos->GetRequests()[1].DefaultPath, CarpetaXMLResolume());
    EXPECT_TRUE(Avisos.empty()) << "a cancelled picker says nothing";
}

// A failed merge must leave no trace. Before each bad file a marker text is pending and a flipped
// shape is in force for A; afterwards both must still be there, along with the venue's exact JSON.
TEST_F(StravikActualizarXMLTest, BadPresetsLeaveTheOpenVenueTheCaptureAndThePendingText)
{
    const std::string Ruta = Escribir("Sala.xml", Version1);
    Importar(Ruta);
    FSTRVFormaSlice Volteada;
    Volteada.FlipH = true;
    FijarFormaSlice("A", Volteada);
    const std::string Abierto = VenueAbierto();
    const std::string Carpeta = Temporal / "Carpeta.xml";
    // A directory with an .xml name: the path exists, but it counts as not found because it is no
    // regular file.
    std::filesystem::create_directories(Carpeta);
    const std::string Fifo = Temporal / "Fifo.xml";
    // Opening a pipe for reading blocks until someone writes to it, so a reader that simply opened
    // the path would hang the test here instead of failing.
    ASSERT_EQ(mkfifo(Fifo.c_str(), 0600), 0);
    const std::string NoLeido = "Could not read the XML (or it has no slices).";
    const struct
    {
        std::string Ruta;
        std::string Mensaje;
    } Casos[] = {
        {RutaFixture("Resolume/Danado.xml"), NoLeido},
        {RutaFixture("Resolume/Truncado.xml"), NoLeido},
        {RutaFixture("Resolume/SinPantallas.xml"), NoLeido},
        {Temporal / "Borrado.xml", "The XML file was not found:\n" + Temporal / "Borrado.xml"},
        {Carpeta, "The XML file was not found:\n" + Carpeta},
        {Fifo, NoLeido},
    };
    for (const auto& Caso : Casos)
    {
        SCOPED_TRACE(Caso.Ruta);
        // Set again for every case, because TomarTextoPendiente further down removes it.
        FijarTextoPendiente("pendiente");
        FResultadoActualizacionXML R;
        std::string Error;
        EXPECT_FALSE(FusionarXMLConVenue(Caso.Ruta, R, Error));
        EXPECT_EQ(Error, Caso.Mensaje);
        EXPECT_FALSE(EnCapturaGuardado());
        // Reading the preset uses the same pending slot to hand text over, so the earlier content
        // has to be put back on failure.
        EXPECT_EQ(TomarTextoPendiente(), "pendiente");
        EXPECT_EQ(VenueAbierto(), Abierto);
        const FSTRVFormaSlice* Forma = BuscarFormaSlice("A");
        ASSERT_NE(Forma, nullptr) << "the open venue's shapes are in force";
        EXPECT_TRUE(Forma->FlipH);
        // The single entry is the flip set above: no shape from a half-read preset was left among
        // them.
        EXPECT_EQ(FormasPorSlice().size(), 1u);
    }
    // The same failure through the interface: the message returned by the merge becomes the text
    // of the notice.
    Dialogos->Enqueue({RutaFixture("Resolume/Danado.xml")});
    ActualizarDesdeXML(true);
    ASSERT_FALSE(Avisos.empty());
    EXPECT_EQ(Avisos.back(), "UPDATE FROM XML|" + NoLeido);
}

// Goes through the missing conditions in turn: no open venue, a content whose save hands nothing
// over, and no menu at all. Each has its own error text, and the last one is silent when it comes
// through the interface.
TEST_F(StravikActualizarXMLTest, NoVenueNoMenuAndAContentThatDoesNotSave)
{
    ActualizarDesdeXML(false);
    ASSERT_EQ(Avisos.size(), 1u);
    EXPECT_EQ(Avisos.back(), "UPDATE FROM XML|Open a venue first (IMPORT XML or LOAD VENUE).");

    const std::string Ruta = Escribir("Sala.xml", Version1);
    Importar(Ruta);
    // The recording menu's GuardarVenue_Ahora notes the call and delivers no venue, which the
    // merge has to report as an unreadable venue.
    CambiarMenu(false);
    FResultadoActualizacionXML R;
    std::string Error;
    EXPECT_FALSE(FusionarXMLConVenue(Ruta, R, Error));
    EXPECT_EQ(Error, "Could not read the open venue.");
    EXPECT_FALSE(EnCapturaGuardado());
    // A single entry shows that the merge asked for the save once and went no further into
    // loading.
    ASSERT_EQ(Llamadas.size(), 1u);
    EXPECT_EQ(Llamadas[0].Funcion, "GuardarVenue_Ahora");

    // Marking the menu is enough for BuscarMenuPrincipal to stop finding it; no collection has to
    // run first.
    BuscarMenuPrincipal()->MarkAsGarbage();
    EXPECT_FALSE(FusionarXMLConVenue(Ruta, R, Error));
    EXPECT_EQ(Error, "The main menu is not ready.");
    Avisos.clear();
    ActualizarDesdeXML(false);
    EXPECT_TRUE(Avisos.empty()) << "without a menu nothing is said";
}

// Applies a hand-made result, so no preset is read. The editor is closed before the load and
// reopened after it in both rounds, but the origin, the unsaved flag and the toast change only
// when the load took the text.
TEST_F(StravikActualizarXMLTest, ApplyClosesTheEditorAroundTheReloadAndSucceedsOnlyWhenTheTextWasTaken)
{
    const std::string Ruta = Escribir("Sala.xml", Version1);
    Importar(Ruta);
    for (const bool bToma : {true, false})
    {
        SCOPED_TRACE(bToma);
        UUserWidget* Otro = CambiarMenu(true);
        bMenuTomaTexto = bToma;
        Toasts.clear();
        Avisos.clear();
        // A recognisable old origin, so the failing round can show that it was kept.
        FijarXmlOrigenActual("/antes.xml");
        FResultadoActualizacionXML R;
        R.RutaXML = "/p/Nueva.xml";
        R.TextoFusionado = R"({"slices":[]})";
        // Two entries in one list and none in the others: the toast should count 2 renamed and
        // leave out the kinds that are empty.
        R.Renombrados = {"a  \u2192  b", "c  \u2192  d"};
        EXPECT_EQ(AplicarActualizacionXML(R), bToma);
        ASSERT_EQ(Llamadas.size(), 3u);
        EXPECT_EQ(Llamadas[0].Funcion, "CerrarEditorDesdePanel");
        EXPECT_EQ(Llamadas[1].Funcion, "CargarVenue_DesdeRuta");
        // Not a path on disk but a marker: the merged text itself travels in the pending slot.
        EXPECT_EQ(Llamadas[1].Ruta, "::strv_actualizar_xml::");
        EXPECT_EQ(Llamadas[1].Caja, ObtenerPropiedadObjeto(Otro, "TXT_VenueName"));
        EXPECT_EQ(Llamadas[1].DataManager, ObtenerPropiedadObjeto(Otro, "Ref_DataManager"));
        EXPECT_NE(Llamadas[1].DataManager, nullptr);
        EXPECT_EQ(Llamadas[2].Funcion, "ToggleEditor3D");
        // Holds for the failing round as well. A text left behind would be picked up by the next
        // load, whatever venue that was meant for.
        EXPECT_EQ(TomarTextoPendiente(), "") << "no text is left pending";
        EXPECT_EQ(LeerBoolContenido(Otro, "bCambiosSinGuardar"), bToma);
        EXPECT_EQ(XmlOrigenActual(), bToma ? "/p/Nueva.xml" : "/antes.xml");
        EXPECT_EQ(Toasts, bToma ? std::vector<std::string>{"XML UPDATED  \u00B7  2 renamed"} : std::vector<std::string>{});
        EXPECT_EQ(Avisos, bToma ? std::vector<std::string>{} : std::vector<std::string>{"UPDATE FROM XML|The main menu is not ready."});
        // The next round takes the data manager from Menu and retires that widget, so Menu has to
        // name the one now in place.
        Menu = Otro;
    }
    // The flag outlives the fixture, so it is put back for the tests that follow.
    bMenuTomaTexto = true;
}

// Covers a damaged preset, a good one and a content unable to build the venue. The return value
// and the toast must agree, so success is claimed in the middle case alone.
TEST_F(StravikActualizarXMLTest, NewVenueFromResolumeIsDoneOnlyWhenTheContentBuiltIt)
{
    const std::string Danado = RutaFixture("Resolume/Danado.xml");
    EXPECT_FALSE(NuevoVenueDesdeResolume(Danado));
    ASSERT_EQ(Avisos.size(), 1u);
    EXPECT_EQ(Avisos.back(), "LIVE|Could not read the XML (or it has no slices).\n" + Danado);

    const std::string Ruta = Escribir("Sala.xml", Version1);
    EXPECT_TRUE(NuevoVenueDesdeResolume(Ruta));
    EXPECT_EQ(SlicesAbiertos(), (std::vector<std::string>{"A", "B", "C"}));
    ASSERT_FALSE(Toasts.empty());
    EXPECT_EQ(Toasts.back(), "NEW VENUE FROM RESOLUME  \u00B7  Sala");

    // A menu without "ProcesarVenueJSON" builds nothing.
    CambiarMenu(false);
    Toasts.clear();
    // The preset is the one that just worked, so the failure comes from the menu and not from the
    // file.
    EXPECT_FALSE(NuevoVenueDesdeResolume(Ruta));
    EXPECT_TRUE(Toasts.empty());
    EXPECT_EQ(Avisos.back(), "LIVE|The main menu is not ready.");
}
