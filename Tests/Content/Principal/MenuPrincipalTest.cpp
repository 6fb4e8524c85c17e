/*
 * Drives the main menu as a user does, by clicking its widgets, and checks the venue that results,
 * the unsaved-changes flag, the notices and the files on disk. The fixture gives each test a
 * temporary documents folder with three venues, a file dialog that answers from a queue, and a
 * listener that collects the notices. A test queues the dialog's answer, clicks with Pulsar,
 * answers a question with Responder and then reads the state back. Properties and functions of the
 * menu are mostly reached by their names as text, so a rename shows up here and not when
 * compiling. The user folder, the dialog backend and the notice listener are shared by the whole
 * process, so TearDown has to undo them.
 */
#include "Principal/MenuFlujos.h"
#include "Principal/MenuPrincipal.h"
#include "Principal/MenuVenue.h"

#include "Interface/StravikPlegable.h"
#include "Language/StravikIdioma.h"
#include "Interface/StravikVentanas.h"
#include "InterfazNativa/SinInterfazNativa.h"
#include "Resolume/StravikAccesoContenido.h"
#include "Scenery/StravikEscenografiaEstado.h"
#include "Venue/StravikAncla.h"
#include "Venue/StravikVenueArchivo.h"
#include "Resolume/StravikOrigenXML.h"
#include "UMG/EditableTextBox.h"
#include "UMG/TextBlock.h"

#include "Engine/Actor.h"

#include "Core/ConfigCache.h"
#include "Core/FileManager.h"
#include "Core/Paths.h"
#include "Core/PlatformProcess.h"
#include "Core/StringUtil.h"
#include "Formats/Json.h"
#include "Launch/EngineLoop.h"
#include "Object/FunctionCall.h"
#include "Support/TestFiles/TempDir.h"
#include "System/DesktopPlatform.h"
#include "System/ScriptedDialogBackend.h"
#include "UITesting/UITest.h"
#include "Viewport/GameViewportClient.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
    const std::string Fixtures = STRAVIK_FIXTURES;
    const std::string Preset = Fixtures + "/Resolume/DosPantallas.xml";
    const std::string PresetDanado = Fixtures + "/Resolume/Danado.xml";

    // Builds the JSON text of a venue whose slices are named after it and numbered from 0:
    // ("Beta", 2) gives Beta0 and Beta1, with a comma before every slice but the first. The slice
    // count is what tells the venues apart later, as each slice becomes one active screen, and the
    // width of 12 is looked for again after a save.
    std::string VenueDePrueba(const std::string& Nombre, int Slices)
    {
        std::string Lista;
        for (int I = 0; I < Slices; ++I)
        {
            Lista += std::string(I ? "," : "") + R"({"nombre_Slice":")" + Nombre + std::to_string(I) +
                     R"(","out_W":64,"out_H":32,"canvas_W":128,"canvas_H":64,"in_X":0,"in_Y":0,"in_W":64,"in_H":32})";
        }
        return R"({"venueName":")" + Nombre + R"(","recinto_Ancho":12,"slices":[)" + Lista + "]}";
    }

    // Starts each test from the menu with Alfa (1 slice), Beta (2) and Gamma (3) in the venues
    // folder, none of them open. Beta's file is called beta.json, in lower case, so that the
    // list's names and its sorting can be told from the venueName inside.
    class MenuPrincipal : public FUITest
    {
    protected:
        void SetUp() override
        {
            // The user folder and its files come before FUITest::SetUp, so that whatever the base
            // brings up already finds the temporary folder and not the real documents of whoever
            // runs the tests.
            FPlatformProcess::SetUserDir(Temporal / "Documentos");
            Venues = Temporal / "Documentos/Stravik/Venues";
            Temporal.Write("Documentos/Stravik/Venues/Alfa.json", VenueDePrueba("Alfa", 1));
            Temporal.Write("Documentos/Stravik/Venues/beta.json", VenueDePrueba("Beta", 2));
            Temporal.Write("Documentos/Stravik/Venues/Gamma.json", VenueDePrueba("Gamma", 3));
            FUITest::SetUp();
            FDesktopPlatform::Get().SetBackend(Dialogos);
            // Keeps each notice as "title|text", the form the expected values use. The lambda
            // holds this, so it must be removed before the fixture is destroyed.
            Aviso = AlMostrarAviso().AddLambda([this](const std::string& Titulo, const std::string& Texto) { Avisos.push_back(Titulo + "|" + Texto); });
            Menu = BuscarMenuPrincipal();
            ASSERT_NE(Menu, nullptr);
            Cuadros(2);
        }
        // Undoes what SetUp and the tests changed outside the fixture, or the next test would
        // inherit it. The user folder is reset last, so the base still tears down against the
        // temporary one.
        void TearDown() override
        {
            AlMostrarAviso().Remove(Aviso);
            FDesktopPlatform::Get().SetBackend(nullptr);
            AjustesEscenografia().RutaVenueActual.clear();
            FUITest::TearDown();
            FPlatformProcess::SetUserDir("");
        }

        // Runs N ticks, then lays the window out again, so that positions and sizes read
        // afterwards match what the ticks changed.
        void Cuadros(int N)
        {
            for (int I = 0; I < N; ++I) UITick();
            UI().Layout();
        }

        // Clicks a widget of the menu (or of one of its list rows) by name, then lets the answers run.
        void Pulsar(FName Nombre, const UUserWidget* Dueno = nullptr)
        {
            // Without a Dueno the name is looked up in the whole menu; a row has to be passed for
            // names that every row repeats, such as BTN_Item. A failed ASSERT here ends only this
            // helper: the test is marked as failed but goes on.
            UWidget* Widget = FindWidget(Dueno ? Dueno : Menu, Nombre);
            ASSERT_NE(Widget, nullptr) << Nombre.ToString();
            UI().Layout();
            ASSERT_TRUE(UI().Click(Widget->GetCachedWidget())) << Nombre.ToString();
            Cuadros(2);
        }
        // Clicks a dialog's button by its label.
        void Responder(const std::string& Etiqueta)
        {
            // The search covers the whole UI and not just Menu, as the question is a window of its
            // own. On a miss the dump shows which labels were there.
            const std::shared_ptr<SWidget> Boton = UI().FindByText(Etiqueta);
            ASSERT_NE(Boton, nullptr) << Etiqueta << "\n" << UI().DumpWindow();
            ASSERT_TRUE(UI().Click(Boton)) << Etiqueta;
            Cuadros(2);
        }
        // Finds the row by its Nombre_Venue, which is the file's name without extension, and
        // clicks the button inside that row. The return inside the loop means FAIL is reached only
        // when no row matches.
        void Elegir(const std::string& Venue)
        {
            for (UWidget* Fila : Cast<UPanelWidget>(FindWidget(Menu, "LST_Venues"))->GetAllChildren())
            {
                auto* Item = Cast<UUserWidget>(Fila);
                if (GetPropertyByName<std::string>(Item, "Nombre_Venue") == Venue) return Pulsar("BTN_Item", Item);
            }
            FAIL() << "no row " << Venue;
        }
        bool Cambios() const { return LeerBoolContenido(Menu, "bCambiosSinGuardar"); }
        // Sets the flag directly, so a test can have unsaved changes without editing anything.
        void FijarCambios(bool bValor) { FijarBoolContenido(Menu, "bCambiosSinGuardar", bValor); }
        size_t Pantallas() const { return ObtenerPantallasActivas(GetDataManager()).size(); }
        // Returns the names in the order shown. A row without the property gives an empty string
        // instead of being skipped, so it still spoils a comparison.
        std::vector<std::string> Lista() const
        {
            std::vector<std::string> Nombres;
            for (UWidget* Fila : Cast<UPanelWidget>(FindWidget(Menu, "LST_Venues"))->GetAllChildren())
            {
                Nombres.push_back(GetPropertyByName<std::string>(Fila, "Nombre_Venue").value_or(""));
            }
            return Nombres;
        }
        void AbrirAlfa()
        {
            // An XML import opens the 3D editor over the menu: each case starts from the menu.
            ASSERT_TRUE(FFunctionCall(Menu, "CerrarEditorDesdePanel").Invoke());
            // Loads by path, with no question: in the import test the flag can still be set from
            // the case before, as after "xml", and the venue must open at once all the same.
            ASSERT_TRUE(CargarVenue_DesdeRuta(*Menu, Venues + "/Alfa.json"));
            ASSERT_EQ(NombreEnCaja(*Menu), "Alfa");
        }

        FTempDir Temporal;
        std::string Venues;
        // Shared with the platform layer until TearDown. An answer has to be queued before the
        // click that opens the dialog.
        std::shared_ptr<FScriptedDialogBackend> Dialogos = std::make_shared<FScriptedDialogBackend>();
        std::vector<std::string> Avisos;
        FDelegateHandle Aviso;
        UUserWidget* Menu = nullptr;
    };
}

TEST_F(MenuPrincipal, TheMenuIsInTheViewWithItsNamesAndTheVenuesFolderListedIgnoringCase)
{
    EXPECT_TRUE(Menu->IsInViewport());
    EXPECT_NE(FindWidget(Menu, "PNL_Menu"), nullptr);
    EXPECT_NE(FindWidget(Menu, "BTN_ExportarVenue"), nullptr);
    EXPECT_EQ(GetPropertyByName<std::string>(Menu, "Ruta_Carpeta_Venues"), Venues);
    EXPECT_EQ(ObtenerPropiedadObjeto(Menu, "Ref_DataManager"), GetDataManager());
    // A plain byte comparison would put the capitals first and give Alfa, Gamma, beta.
    EXPECT_EQ(Lista(), (std::vector<std::string>{"Alfa", "beta", "Gamma"}));
    EXPECT_FALSE(FindWidget(Menu, "BTN_CargarVenue")->GetIsEnabled()) << "nothing chosen";
    EXPECT_TRUE(FindWidget(Menu, "BTN_Editor3D")->GetIsEnabled()) << "it opens the 3D editor";
    // These are called by name from elsewhere, so nothing but a lookup at run time tells whether
    // they still exist.
    for (const char* Funcion : {"CargarVenue_DesdeRuta", "GuardarVenue_Ahora", "ProcesarVenueJSON", "CerrarEditorDesdePanel", "ToggleEditor3D"})
    {
        EXPECT_NE(Menu->FindFunction(Funcion), nullptr) << Funcion;
    }
    Elegir("beta");
    EXPECT_TRUE(FindWidget(Menu, "BTN_CargarVenue")->GetIsEnabled());
    EXPECT_EQ(GetPropertyByName<std::string>(Menu, "Venue_Elegido"), "beta");
}

TEST_F(MenuPrincipal, TheLanguageButtonRetitlesTheMenuBothWays)
{
    const auto Texto = [&](FName Nombre) { return Cast<UTextBlock>(FindWidget(Menu, Nombre))->GetText().ToString(); };
    const char* SinScreens = "Open a venue first (IMPORT XML or LOAD VENUE).";
    // The first click has to lead to Spanish, so the test needs English at the start; the second
    // click brings it back and leaves the language as it was found.
    ASSERT_FALSE(EsEspanol());
    Pulsar("BTN_Idioma");
    // The titles written out here pin the Spanish words themselves, while a comparison with
    // TextoEnEspanol would still pass if the translation it gives were wrong.
    EXPECT_EQ(Texto("TXT_Titulo"), "MENÚ PRINCIPAL");
    EXPECT_EQ(Texto("TXT_SeccionScreen"), TextoEnEspanol("SCREEN"));
    EXPECT_EQ(Texto("TXT_SinScreens"), TextoEnEspanol(SinScreens));
    EXPECT_EQ(Texto("BTN_Calidad_Low_Texto"), "BAJO");
    Pulsar("BTN_Idioma");
    EXPECT_EQ(Texto("TXT_Titulo"), "MAIN MENU");
    EXPECT_EQ(Texto("TXT_SinScreens"), SinScreens);
}

TEST_F(MenuPrincipal, ItsSectionsFoldSoTheWholeMenuFitsTheWindow)
{
    // Gives the bottom edge of the QUIT button, its top plus its height, after a fresh layout,
    // since folding a section moves it.
    const auto Pie = [&] {
        UI().Layout();
        const std::shared_ptr<SWidget> Salir = FindWidget(Menu, "BTN_Salir")->GetCachedWidget();
        return UI().PositionOf(Salir).Y + UI().SizeOf(Salir).Y;
    };
    EXPECT_GT(Pie(), 720.0) << "with every section open QUIT lies below a 720-pixel window";
    for (const char* Clave : {"Venue", "Entradas", "Graficos"})
    {
        auto* Seccion = Cast<UStravikPlegable>(FindWidget(Menu, FName(std::string("SEC_") + Clave)));
        ASSERT_NE(Seccion, nullptr) << Clave;
        // Each header hides exactly one box, paired by name: SEC_Venue folds VB_Venue and nothing
        // else.
        EXPECT_EQ(Seccion->Ocultar, (std::vector<FName>{FName(std::string("VB_") + Clave)})) << Clave;
    }
    Pulsar("SEC_Venue");
    EXPECT_FALSE(FindWidget(Menu, "VB_Venue")->IsVisible());
    EXPECT_LE(Pie(), 720.0);
    // Starts as true, so the check below holds only if GetBool really read a stored false.
    bool bAbierta = true;
    EXPECT_TRUE(GConfig->GetBool("Stravik", "Menu_Venue", bAbierta, GGameUserSettingsIni));
    EXPECT_FALSE(bAbierta) << "kept for the next run";
    Pulsar("SEC_Venue");
    EXPECT_TRUE(FindWidget(Menu, "VB_Venue")->IsVisible());
}

TEST_F(MenuPrincipal, TheMenuAndItsDataManagerOfferEveryNameTheModuleReaches)
{
    // Each of the names the update from Resolume and the import reach, of its kind.
    EXPECT_TRUE(FijarBoolContenido(Menu, "bCambiosSinGuardar", false));
    EXPECT_TRUE(FijarBoolContenido(Menu, "bEditorAbierto", false));
    EXPECT_TRUE(FijarTextoContenido(Menu, "Grupos_JSON_Actual", "[]"));
    EXPECT_NE(Cast<UEditableTextBox>(ObtenerPropiedadObjeto(Menu, "TXT_VenueName")), nullptr);
    AActor* DataManager = Cast<AActor>(ObtenerPropiedadObjeto(Menu, "Ref_DataManager"));
    ASSERT_EQ(DataManager, GetDataManager());
    for (const char* Funcion : {"GuardarVenue_Ahora", "CerrarEditorDesdePanel", "ToggleEditor3D"})
    {
        // True speaks of the call and not of the function's own answer: the capture test further
        // down gets true from GuardarVenue_Ahora although that save answers false.
        EXPECT_TRUE(LlamarFuncionContenido(Menu, Funcion)) << Funcion;
    }
    EXPECT_TRUE(LlamarFuncionContenido(DataManager, "ImanesRecibir", std::string()));
    EXPECT_TRUE(ObtenerPantallasActivas(DataManager).empty()) << "no venue open";

    // The update's apply: the pending text through the menu's load, with its candidates.
    FijarTextoPendiente(VenueDePrueba("Pendiente", 3));
    // The pending text has to be set before this call, because the path passed is
    // RutaActualizacionXML and not a file of the test; the three slices come from that text.
    ASSERT_TRUE(LlamarFuncionContenido(Menu, "CargarVenue_DesdeRuta", std::string(RutaActualizacionXML),
                                       {ObtenerPropiedadObjeto(Menu, "TXT_VenueName"), DataManager}));
    EXPECT_EQ(ObtenerPantallasActivas(DataManager).size(), 3u) << "one screen per slice";
    EXPECT_EQ(NombreEnCaja(*Menu), "Pendiente");
    ASSERT_TRUE(LlamarFuncionContenido(Menu, "ProcesarVenueJSON", VenueDePrueba("Nuevo", 2)));
    // Two and not five: a load replaces the screens of the venue before it.
    EXPECT_EQ(ObtenerPantallasActivas(DataManager).size(), 2u);
}

// Runs every way to open a venue through one table. Each case starts from Alfa with one screen, so
// a cancelled, refused or failed opening must still show Alfa, one screen and the flag it had.
TEST_F(MenuPrincipal, ImportAndLoadAskFirstWithUnsavedChangesAndLeaveAllAsItWasOnFailure)
{
    // Written outside the venues folder, so opening it must leave the list at its three names. Its
    // 4 slices match no other venue here.
    const std::string Suelto = Temporal.Write("Otro/Suelto.json", VenueDePrueba("Suelto", 4));
    // The damaged files fail at different depths: this one is valid JSON but no object, the next
    // is an object with text where a number belongs, and the last only carries the package's
    // extension.
    const std::string Arreglo = Temporal.Write("Otro/Arreglo.json", "[1, 2]");
    const std::string Textos = Temporal.Write("Otro/Textos.json", R"({"slices":[{"nombre_Slice":"A","in_W":"ancho"}]})");
    const std::string Paquete = Temporal.Write("Otro/Roto.strv", "PK nada");
    struct FCaso
    {
        const char* Caso;
        const char* Boton;
        bool bCambios;
        // The answer to the question, empty when none is expected.
        std::string Respuesta;
        // The file the dialog answers; empty: cancelled; null: no dialog.
        std::optional<std::string> Elegido;
        std::string Nombre;
        // An XML import ends with the flag set even if it began clear, while a venue that opens
        // from its file ends with it clear. Going back, cancelling or failing keeps the value from
        // before.
        bool bCambiosDespues;
        size_t Pantallas;
        std::vector<std::string> Avisos;
    };
    // Agreeing to continue does not drop the changes by itself: in "an array" the flag is set, the
    // question is answered and the file is chosen, but as it can't be read, Alfa stays open and
    // the flag stays true. The load cases take the venue from the chosen list row, so they expect
    // no dialog.
    const FCaso Casos[] = {
        {"xml", "BTN_ImportarXML", false, "", Preset, "DosPantallas", true, 5, {}},
        {"xml cancelled", "BTN_ImportarXML", false, "", "", "Alfa", false, 1, {}},
        {"xml, go back", "BTN_ImportarXML", true, "GO BACK", std::nullopt, "Alfa", true, 1, {}},
        {"xml after the question", "BTN_ImportarXML", true, "CONTINUE WITHOUT SAVING", Preset, "DosPantallas", true, 5, {}},
        {"damaged xml", "BTN_ImportarXML", false, "", PresetDanado, "Alfa", false, 1,
         {"IMPORT XML|Could not read the XML (or it has no slices).\n" + PresetDanado}},
        {"venue", "BTN_ImportarVenue", false, "", Suelto, "Suelto", false, 4, {}},
        {"venue, go back", "BTN_ImportarVenue", true, "GO BACK", std::nullopt, "Alfa", true, 1, {}},
        {"venue after the question", "BTN_ImportarVenue", true, "CONTINUE WITHOUT SAVING", Suelto, "Suelto", false, 4, {}},
        {"an array", "BTN_ImportarVenue", true, "CONTINUE WITHOUT SAVING", Arreglo, "Alfa", true, 1, {"VENUE|Could not read the venue file:\n" + Arreglo}},
        {"text for a number", "BTN_ImportarVenue", false, "", Textos, "Alfa", false, 1, {"VENUE|Could not read the venue file:\n" + Textos}},
        {"a folder", "BTN_ImportarVenue", false, "", Temporal / "Otro", "Alfa", false, 1, {"VENUE|Could not read the venue file:\n" + Temporal / "Otro"}},
        {"a damaged package", "BTN_ImportarVenue", false, "", Paquete, "Alfa", false, 1,
         {"IMPORT VENUE|This .strv file is damaged or was not made by Stravik."}},
        {"load", "BTN_CargarVenue", false, "", std::nullopt, "Gamma", false, 3, {}},
        {"load, go back", "BTN_CargarVenue", true, "GO BACK", std::nullopt, "Alfa", true, 1, {}},
        {"load after the question", "BTN_CargarVenue", true, "CONTINUE WITHOUT SAVING", std::nullopt, "Gamma", false, 3, {}},
    };
    for (const FCaso& Caso : Casos)
    {
        SCOPED_TRACE(Caso.Caso);
        AbrirAlfa();
        // BTN_CargarVenue is disabled until a row is chosen, and Gamma's 3 screens can't be
        // mistaken for Alfa's 1.
        Elegir("Gamma");
        // Comes after AbrirAlfa, so that the load can't overwrite the value the case asks for.
        FijarCambios(Caso.bCambios);
        Avisos.clear();
        // The backend keeps the requests of all cases, so each case compares the growth and not
        // the total.
        const size_t Pedidos = Dialogos->GetRequests().size();
        // An empty path becomes an empty list, which the dialog reports as cancelled. With no
        // value nothing is queued, and the count below must not grow either.
        if (Caso.Elegido) Dialogos->Enqueue(Caso.Elegido->empty() ? std::vector<std::string>{} : std::vector<std::string>{*Caso.Elegido});
        Pulsar(Caso.Boton);
        if (!Caso.Respuesta.empty()) Responder(Caso.Respuesta);
        // A notice opens a window too, so an open window is wrong only where no notice is
        // expected. It is then closed, or it would stand in the way of the next case.
        EXPECT_FALSE(HayVentanaAbierta() && Caso.Avisos.empty()) << "a question left open";
        CerrarVentanaAyuda();
        EXPECT_EQ(Dialogos->GetRequests().size(), Pedidos + (Caso.Elegido ? 1 : 0));
        EXPECT_EQ(Dialogos->GetQueuedCount(), 0u);
        EXPECT_EQ(NombreEnCaja(*Menu), Caso.Nombre);
        EXPECT_EQ(Cambios(), Caso.bCambiosDespues);
        EXPECT_EQ(Pantallas(), Caso.Pantallas);
        EXPECT_EQ(Avisos, Caso.Avisos);
        EXPECT_EQ(Lista(), (std::vector<std::string>{"Alfa", "beta", "Gamma"}));
    }
    // The first request comes from the "xml" case. The last comes from "a damaged package", as the
    // load cases after it open no dialog.
    const FFileDialogRequest& Xml = Dialogos->GetRequests().front();
    EXPECT_EQ(Xml.Title, "Select Resolume XML");
    ASSERT_EQ(Xml.Filters.size(), 1u);
    EXPECT_EQ(Xml.Filters[0].Pattern, "*.xml");
    const FFileDialogRequest& Venue = Dialogos->GetRequests().back();
    EXPECT_EQ(Venue.Title, "Select Venue (.json)");
    EXPECT_EQ(Venue.DefaultPath, Venues);
    ASSERT_EQ(Venue.Filters.size(), 2u);
    EXPECT_EQ(Venue.Filters[1].Pattern, "*.strv");
}

// Tries each name with Gamma open and the flag set. A file must appear, and the flag be cleared,
// only for a valid name that is new or whose overwriting was confirmed.
TEST_F(MenuPrincipal, SaveRefusesNamesThatAreNoFileNamesAndAsksBeforeOverwriting)
{
    const std::string Refusal = "SAVE VENUE|A venue name is a file name: no / \\ or .., no control characters, no leading dot, at most 120 bytes.";
    const std::string Original = FTempDir::Read(Venues + "/Alfa.json");
    struct FCaso
    {
        const char* Caso;
        std::string Nombre;
        std::string Respuesta;
        std::vector<std::string> Avisos;
        // The file that holds the venue afterwards; empty when nothing was written.
        std::string Escrito;
    };
    // The longest name accepted here is 115 letters, which with the 5 of ".json" makes a file name
    // of 120; 121 letters are refused outright. "cancelled" comes before "overwritten", so
    // Alfa.json is still there to be asked about in both.
    const FCaso Casos[] = {
        {"no name", "", "", {"SAVE VENUE|Enter a venue name"}, ""},
        {"a folder", "../Fuera", "", {Refusal}, ""},
        {"a backslash", "a\\b", "", {Refusal}, ""},
        {"a leading dot", ".oculto", "", {Refusal}, ""},
        {"a control character", "a\tb", "", {Refusal}, ""},
        {"too long", std::string(121, 'x'), "", {Refusal}, ""},
        {"cancelled", "Alfa", "CANCEL", {}, ""},
        {"new", "Nuevo", "", {}, "Nuevo.json"},
        {"the longest", std::string(115, 'x'), "", {}, std::string(115, 'x') + ".json"},
        {"overwritten", "Alfa", "OVERWRITE", {}, "Alfa.json"},
    };
    for (const FCaso& Caso : Casos)
    {
        SCOPED_TRACE(Caso.Caso);
        // Saving Gamma's content under the name Alfa is what makes the overwriting visible in the
        // file at the end.
        ASSERT_TRUE(CargarVenue_DesdeRuta(*Menu, Venues + "/Gamma.json"));
        FijarCambios(true);
        FijarNombreEnCaja(*Menu, Caso.Nombre);
        Avisos.clear();
        CerrarVentanaAyuda();
        Pulsar("BTN_ExportarVenue");
        if (!Caso.Respuesta.empty()) Responder(Caso.Respuesta);
        EXPECT_EQ(Avisos, Caso.Avisos);
        // The flag stays set whenever nothing was written, so a refused or cancelled save can't
        // pass for a saved one.
        EXPECT_EQ(Cambios(), Caso.Escrito.empty());
        // This is where "../Fuera" would land if it were joined to the venues folder.
        EXPECT_FALSE(std::filesystem::exists(Temporal / "Documentos/Stravik/Fuera.json"));
        if (Caso.Escrito.empty()) continue;
        const FJsonObjectPtr Guardado = ParseObject(FTempDir::Read(Venues + "/" + Caso.Escrito));
        ASSERT_NE(Guardado, nullptr);
        EXPECT_EQ(Guardado->GetStringField("venueName"), Caso.Nombre);
        EXPECT_EQ(Guardado->GetNumberField("recinto_Ancho"), 12.0) << "the room goes with the venue";
        EXPECT_EQ(GetPropertyByName<std::string>(Menu, "Ruta_Venue_Actual"), Venues + "/" + Caso.Escrito);
        const std::vector<std::string> Listados = Lista();
        // The new name has to be listed straight after the save, without the test asking for a
        // refresh.
        EXPECT_NE(std::find(Listados.begin(), Listados.end(), FPaths::GetBaseFilename(Caso.Escrito)), Listados.end());
    }
    // Original was read before the loop and holds Alfa's single slice; the file now holds Gamma's
    // three.
    EXPECT_NE(FTempDir::Read(Venues + "/Alfa.json"), Original) << "overwritten at last";
}

TEST_F(MenuPrincipal, AFailedSaveSaysSoAndKeepsTheFlag)
{
    ASSERT_TRUE(CargarVenue_DesdeRuta(*Menu, Venues + "/Gamma.json"));
    FijarCambios(true);
    // The venues folder is a file.
    std::filesystem::remove_all(Venues);
    // With a plain file where the folder should be, no path below it can be created, whatever
    // rights the user running the tests has.
    Temporal.Write("Documentos/Stravik/Venues", "no soy una carpeta");
    // Gamma.json went with the folder, so no overwrite question comes in between and the save goes
    // straight to its failure.
    FijarNombreEnCaja(*Menu, "Gamma");
    Pulsar("BTN_ExportarVenue");
    EXPECT_EQ(Avisos, std::vector<std::string>{"SAVE VENUE|The venue could not be saved.\n" + Venues + "/Gamma.json"});
    EXPECT_TRUE(Cambios());
    // Both outcomes are accepted: a list read again and found empty, or the three names from
    // before.
    EXPECT_TRUE(Lista().empty() || Lista().size() == 3u);
}

TEST_F(MenuPrincipal, ExportTellsWhatToDoAndRefusesUnsavedChanges)
{
    AbrirAlfa();
    FijarCambios(true);
    Pulsar("BTN_ExportarPaquete");
    EXPECT_EQ(Avisos, std::vector<std::string>{"EXPORT VENUE|Save the venue first."});
    CerrarVentanaAyuda();
    FijarCambios(false);
    Avisos.clear();
    // Queued only for the second press: the first is refused for its unsaved changes and needs no
    // answer from a dialog.
    Dialogos->Enqueue({Temporal / "Alfa.strv"});
    Pulsar("BTN_ExportarPaquete");
    // The notice ends with the bare file name, not with the full path the dialog gave.
    EXPECT_EQ(Avisos, std::vector<std::string>{"EXPORT VENUE|Done. Send this file: it has the venue and its 3D models. On the other PC, open it with "
                                               "IMPORT VENUE.\nAlfa.strv"});
    EXPECT_TRUE(std::filesystem::exists(Temporal / "Alfa.strv"));
}

// The button and the window's own close must lead to the same question. Going back is tried on
// both before the last close is confirmed, so the exit can only come from that last answer.
TEST_F(MenuPrincipal, QuitAndTheWindowsCloseAskWithUnsavedChangesAndGoBackKeepsTheProgram)
{
    FijarCambios(true);
    Pulsar("BTN_Salir");
    Responder("GO BACK");
    GetViewport()->GetWindow()->RequestDestroyWindow();
    Cuadros(2);
    // The close request must not reach the viewport as accepted while the question is open, or the
    // program would end whatever the answer.
    EXPECT_FALSE(GetViewport()->WindowCloseRequested()) << "the menu decides";
    Responder("GO BACK");
    EXPECT_FALSE(FEngineLoop::IsEngineExitRequested());
    GetViewport()->GetWindow()->RequestDestroyWindow();
    Cuadros(2);
    Responder("QUIT WITHOUT SAVING");
    EXPECT_TRUE(FEngineLoop::IsEngineExitRequested());
}

TEST_F(MenuPrincipal, QuitWithoutUnsavedChangesAsksNothing)
{
    // Relies on the flag being clear after SetUp, as no venue has been opened or edited.
    Pulsar("BTN_Salir");
    EXPECT_FALSE(HayVentanaAbierta());
    EXPECT_TRUE(FEngineLoop::IsEngineExitRequested());
}

TEST_F(MenuPrincipal, QuitWithoutSavingQuits)
{
    FijarCambios(true);
    Pulsar("BTN_Salir");
    EXPECT_FALSE(FEngineLoop::IsEngineExitRequested()) << "asked first";
    Responder("QUIT WITHOUT SAVING");
    EXPECT_TRUE(FEngineLoop::IsEngineExitRequested());
}

// Loads a venue with members the menu does not know, a disabled slice and a placed one, then reads
// the saved text back to see what was kept, what was updated and what was added.
TEST_F(MenuPrincipal, AVenueKeepsEveryMemberHidesItsDisabledScreensAndSavesWhereThePlacedOnesStand)
{
    // grupos_JSON is JSON inside a JSON string. The raw literal keeps its backslashes, and parsing
    // the venue takes them off, which gives the plain text compared below.
    const std::string Venue = R"({"venueName":"Gira","recinto_Largo":16,"propio":{"a":1},"grupos_JSON":"[{\"name\":\"G\",\"members\":[\"A\"]}]",
        "slices":[
          {"nombre_Slice":"A","out_W":100,"out_H":50,"ubicada":true,"ubicacion_UE":{"x":10,"y":20,"z":30},"rot_Y":0,"marca":"sí"},
          {"nombre_Slice":"B","out_W":100,"out_H":50,"deshabilitada":true},
          {"nombre_Slice":"C","out_W":100,"out_H":50}]})";
    ASSERT_TRUE(CargarVenue_DesdeRuta(*Menu, Temporal.Write("Gira.json", Venue)));
    const std::vector<AActor*> Vistas = ObtenerPantallasActivas(GetDataManager());
    // The disabled slice still gets its screen and its place in the order; it is only hidden.
    ASSERT_EQ(Vistas.size(), 3u);
    EXPECT_FALSE(Vistas[0]->IsHidden());
    EXPECT_TRUE(Vistas[1]->IsHidden()) << "disabled";
    EXPECT_FALSE(Vistas[2]->IsHidden());
    EXPECT_EQ(GetPropertyByName<std::string>(Menu, "Grupos_JSON_Actual"), R"([{"name":"G","members":["A"]}])");

    // Moves only the actor, so the 110 and 330 expected below can't come from the 10 and 30 that
    // were loaded.
    Vistas[0]->SetActorLocation(FVector(110.0, 220.0, 330.0));
    FijarNombreEnCaja(*Menu, "Gira 2");
    // The update from XML saves in capture mode, where the save answers false on purpose: no notice.
    IniciarCapturaGuardado();
    ASSERT_TRUE(LlamarFuncionContenido(Menu, "GuardarVenue_Ahora"));
    const FJsonObjectPtr Cuerpo = ParseObject(TerminarCapturaGuardado());
    EXPECT_TRUE(Avisos.empty());
    ASSERT_NE(Cuerpo, nullptr);
    EXPECT_EQ(Cuerpo->GetStringField("venueName"), "Gira 2");
    EXPECT_EQ(Cuerpo->GetNumberField("recinto_Largo"), 16.0);
    EXPECT_TRUE(Cuerpo->HasField("propio"));
    // The loaded text had no such member: the save adds it.
    EXPECT_TRUE(Cuerpo->HasField("imanes"));
    EXPECT_EQ(Cuerpo->GetStringField("grupos_JSON"), R"([{"name":"G","members":["A"]}])");
    const FJsonArray* Slices = nullptr;
    ASSERT_TRUE(Cuerpo->TryGetArrayField("slices", Slices));
    ASSERT_EQ(Slices->size(), 3u);
    FJsonObjectPtr A, B;
    ASSERT_TRUE((*Slices)[0]->TryGetObject(A));
    ASSERT_TRUE((*Slices)[1]->TryGetObject(B));
    EXPECT_EQ(A->GetStringField("marca"), "sí");
    FJsonObjectPtr Ubicacion;
    ASSERT_TRUE(A->TryGetObjectField("ubicacion_UE", Ubicacion));
    EXPECT_EQ(Ubicacion->GetNumberField("x"), 110.0);
    EXPECT_EQ(Ubicacion->GetNumberField("z"), 330.0);
    EXPECT_FALSE(B->HasField("ubicacion_UE")) << "only placed screens";
    EXPECT_TRUE(B->GetBoolField("deshabilitada"));
}

TEST_F(MenuPrincipal, TheUpdateButtonShowsTheChecksAnswerAndTellsItWhenPressed)
{
    const auto Etiqueta = [&] { return Cast<UTextBlock>(FindWidget(Menu, "BTN_Update_Texto"))->GetText().ToString(); };
    // rfind with position 0 can match only at the start, so this checks the prefix and leaves the
    // version number open.
    EXPECT_EQ(Cast<UTextBlock>(FindWidget(Menu, "TXT_AcercaDe"))->GetText().ToString().rfind("Stravik v", 0), 0u);
    // Without an address the check fails at once.
    EXPECT_EQ(Etiqueta(), "UPDATE");
    Pulsar("BTN_Update");
    EXPECT_EQ(Avisos, std::vector<std::string>{"UPDATE|Could not check for updates.\nnot configured"});
    CerrarVentanaAyuda();

    struct FCaso
    {
        const char* Evento;
        std::string Version;
        std::string Etiqueta;
        std::vector<std::string> Avisos;
    };
    // The cases run on the same menu, and the order counts: a failed check leaves the label alone,
    // so the second still shows the "UP TO DATE" of the first, whereas after the failure at
    // start-up it was "UPDATE".
    const FCaso Casos[] = {
        {"AlEstarAlDia", "1.0.0", "UP TO DATE", {"UPDATE|Stravik v1.0.0 is the latest version."}},
        {"AlFallarBusqueda", "", "UP TO DATE", {"UPDATE|Could not check for updates.\nno connection"}},
        {"AlHaberVersion", "2.1.0", "UPDATE  v2.1.0", {}},
    };
    for (const FCaso& Caso : Casos)
    {
        SCOPED_TRACE(Caso.Evento);
        FFunctionCall Respuesta(Menu, Caso.Evento);
        ASSERT_TRUE(Respuesta.IsValid());
        Respuesta.Parms().Set("Version", Caso.Version);
        // With an empty Version this field carries the reason for the failure, which the notice
        // then shows under its first line.
        Respuesta.Parms().Set("Notas", std::string(Caso.Version.empty() ? "no connection" : "- faster"));
        Respuesta.Parms().Set("UrlDescarga", std::string("https://example.invalid/stravik"));
        Respuesta.Invoke();
        EXPECT_EQ(Etiqueta(), Caso.Etiqueta);
        Avisos.clear();
        // With a newer version this press opens a question and no notice, so Avisos stays empty;
        // the window is closed below and opened again after the loop.
        Pulsar("BTN_Update");
        EXPECT_EQ(Avisos, Caso.Avisos);
        CerrarVentanaAyuda();
    }
    // A newer version asks before opening its page.
    Pulsar("BTN_Update");
    EXPECT_TRUE(HayVentanaAbierta());
    Responder("CANCEL");
    EXPECT_FALSE(HayVentanaAbierta());
}

TEST_F(MenuPrincipal, AnAnchorChosenInTheEditorsInspectorIsSavedWithTheVenue)
{
    AbrirAlfa();
    // Cleared so that the flag found set further down can only come from the anchor.
    FijarCambios(false);
    Pulsar("BTN_Editor3D");
    UUserWidget* Editor = Cast<UUserWidget>(ObtenerPropiedadObjeto(Menu, "Ref_Editor3D"));
    ASSERT_NE(Editor, nullptr);
    const std::vector<AActor*> Pantallas = ObtenerPantallasActivas(GetDataManager());
    // Writes the selection straight into the property instead of clicking in the scene. The panel
    // doesn't follow that by itself, which is why it still shows a dash until LEFT is pressed.
    SetPropertyByName(ObtenerPropiedadObjeto(Editor, "Ref_Actor"), "Seleccionadas", Pantallas);
    Cuadros(2);
    EXPECT_EQ(Cast<UTextBlock>(FindWidget(Editor, "TXT_PosX"))->GetText().ToString(), "X  -") << "not refreshed yet";
    ASSERT_TRUE(UI().Click(UI().FindByText("LEFT")));
    Cuadros(2);
    EXPECT_TRUE(Cambios());
    const FVector Punto = UStravikAncla::PuntoAncla(Pantallas);
    // Without this check an anchor left at the actor's own position would satisfy the comparisons
    // below.
    EXPECT_NE(Punto, Pantallas[0]->GetActorLocation()) << "the left edge";
    // Positions are in centimetres and shown in metres: 250 reads "X  2.50 m".
    EXPECT_EQ(Cast<UTextBlock>(FindWidget(Editor, "TXT_PosX"))->GetText().ToString(), Printf("X  %.2f m", Punto.X / 100.0));
    EXPECT_EQ(GetPropertyByName<FVector>(ObtenerPropiedadObjeto(Editor, "Ref_Actor"), "Pivote"), Punto);

    // Leaves the editor, which lies over the menu, before the save button is clicked.
    ASSERT_TRUE(FFunctionCall(Menu, "ToggleEditor3D").Invoke());
    Cuadros(2);
    Pulsar("BTN_ExportarVenue");
    Responder("OVERWRITE");
    const FJsonObjectPtr Guardado = ParseObject(FTempDir::Read(Venues + "/Alfa.json"));
    ASSERT_NE(Guardado, nullptr);
    FJsonObjectPtr Anclas;
    ASSERT_TRUE(Guardado->TryGetObjectField("anclas_Slices", Anclas)) << FTempDir::Read(Venues + "/Alfa.json");
    // The key is the slice's name, Alfa0 being the only one VenueDePrueba("Alfa", 1) makes.
    EXPECT_EQ(Anclas->GetStringField("Alfa0"), "01");
}
