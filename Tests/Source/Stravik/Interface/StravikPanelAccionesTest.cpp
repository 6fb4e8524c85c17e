// PANELS AND ACTIONS: its four forms (wide or compact bar, venue or 3D
// editor), the short key labels, the translated texts, the clicks that fire
// input actions, press the editor's buttons, call the menu's
// "ToggleEditor3D" and open panels on the next tick, and the width switch.

#include "BarraDePrueba.h"

#include "Cameras/StravikCamaraRig.h"
#include "Interface/StravikContenidoInterfaz.h"
#include "Interface/StravikPanelAcciones.h"

#include "EnhancedInput/EnhancedInputSubsystem.h"
#include "Engine/Engine.h"
#include "Engine/LocalPlayer.h"

#include <gtest/gtest.h>

namespace
{
    // The tool buttons of the test editor. The same names drive the handler functions and the
    // widget tree, so the two cannot drift apart.
    constexpr const char* BotonesEditor[] = {"BTN_Deshacer", "BTN_Rehacer", "BTN_TogglePanel", "BTN_Grid", "BTN_Snap", "BTN_Cerrar"};

    // A main menu with "ToggleEditor3D" (counted) and an editor whose tool
    // buttons count their presses; REDO is disabled and FIT is no button.
    UClass* MenuConEditor()
    {
        // Built on the first call and kept, so the class is defined once under its path however
        // often a test asks for it.
        static UClass* Clase = [] {
            FWidgetBlueprint Menu;
            Menu.Members.push_back({"bCambiosSinGuardar", MakePropertyFor<bool>()});
            Menu.Members.push_back({"Alternados", MakePropertyFor<int32_t>()});
            Menu.Functions.push_back({"ToggleEditor3D", {}, [](UObject* Self, const FParmsView&) {
                                          // Each call adds one to "Alternados", so a test can tell
                                          // one call from none or two.
                                          SetPropertyByName(Self, "Alternados", GetPropertyByName<int32_t>(Self, "Alternados").value_or(0) + 1);
                                      }});
            Menu.Tree = [](FWidgetTreeMaker& Tree) {
                Tree.Add<UTextBlock>("TXT_Menu", BarraDePrueba::ArmarPanelMenu(Tree));
            };
            return Content::DefineWidgetBlueprint("/Game/Tests/UI/WBP_MenuAcciones", std::move(Menu));
        }();
        return Clase;
    }

    // Builds the editor's class once. Each tool button gets a function named "Al" plus its own
    // name that appends that name and a semicolon to "Pulsados", so the string records both which
    // buttons were pressed and in what order.
    UClass* EditorConBotones()
    {
        static UClass* Clase = [] {
            FWidgetBlueprint Editor;
            Editor.Members.push_back({"Ref_Menu", RuntimeObjectType(UUserWidget::StaticClass())});
            Editor.Members.push_back({"Pulsados", MakePropertyFor<std::string>()});
            for (const char* Boton : BotonesEditor)
            {
                // Boton is captured by value. It points to a string literal, so it stays valid
                // long after the loop has ended.
                Editor.Functions.push_back({FName(std::string("Al") + Boton), {}, [Boton](UObject* Self, const FParmsView&) {
                                                SetPropertyByName(Self, "Pulsados", GetPropertyByName<std::string>(Self, "Pulsados").value_or("") + Boton + ";");
                                            }});
            }
            Editor.Tree = [](FWidgetTreeMaker& Tree) {
                auto* Izq = Tree.Add<USizeBox>("SZ_Izq", Tree.Add<UHorizontalBox>("HB_Raiz"));
                Izq->SetWidthOverride(240.0f);
                Cast<UHorizontalBoxSlot>(Izq->Slot)->SetSize(FSlateChildSize(ESlateSizeRule::Automatic));
                auto* Columna = Tree.Add<UVerticalBox>("VB_Izq", Izq);
                for (const char* Boton : BotonesEditor)
                {
                    auto* Hecho = Tree.Add<UButton>(Boton, Columna);
                    // Bound by name: this must spell the function exactly as it was registered
                    // above.
                    Hecho->OnClicked.AddUniqueDynamic(&Tree.Self(), FName(std::string("Al") + Boton));
                }
                // A disabled button that still has its handler, so a press that ignored the
                // enabled state would show up in "Pulsados".
                Cast<UButton>(Tree.Self().GetWidgetFromName("BTN_Rehacer"))->SetIsEnabled(false);
                // The name exists in the tree but belongs to a text block, which covers a lookup
                // that succeeds with the wrong widget type.
                Tree.Add<UTextBlock>("BTN_Encuadrar", Columna);
            };
            return Content::DefineWidgetBlueprint("/Game/Tests/UI/WBP_EditorAcciones", std::move(Editor));
        }();
        return Clase;
    }

    // Starts each test with a main menu on screen and the toolbar's PANELS AND ACTIONS list open.
    // The editor is added only by the tests that call AbrirElEditor.
    class StravikPanelAcciones : public FBarraTest
    {
    protected:
        void SetUp() override
        {
            FBarraTest::SetUp();
            Menu = CreateWidget<UUserWidget>(GetWorld(), MenuConEditor());
            // The menu is on the viewport before the toolbar appears. The advance of 0.3 s and the
            // layout below let the opened list settle, so that its rows can be found and clicked.
            Menu->AddToViewport(10);
            MostrarBarra();
            PulsarListaPaneles();
            AdvanceTime(0.3);
            UI().Layout();
        }

        void AbrirElEditor()
        {
            Editor = CreateWidget<UUserWidget>(GetWorld(), EditorConBotones());
            // The editor gets its menu reference before it enters the viewport, so it is complete
            // when the toolbar first sees it.
            SetPropertyByName<UObject*>(Editor, "Ref_Menu", Menu);
            Editor->AddToViewport(20);
            // The toolbar does not learn of the editor at once. Time has to pass before
            // bEditorVisible turns true and the rows change.
            AdvanceTime(1.1);
            UI().Layout();
        }

        void Compacta(bool bCompacta)
        {
            // AlternarBarraCompacta only flips the width, so it is called just when the current
            // one differs. That makes this helper safe to repeat.
            if (BarraLateral().bCompacta != bCompacta) AlternarBarraCompacta();
            UI().Layout();
        }

        // The button of the panel box whose tool tip is Ayuda.
        std::shared_ptr<SButton> BotonConAyuda(const std::string& Ayuda)
        {
            // Matches the whole tool tip, usually the description, two spaces and the key in
            // brackets, as in "CAMERAS  (C)". Unlike the visible text, it is there in the compact
            // bar too.
            return UI().Find<SButton>([&Ayuda](const SWidget& W) { return W.GetTypeAsString() == "SButton" && W.GetToolTipText() == Ayuda; });
        }

        // Clicks through the window and then ticks once, because the rows defer their work to the
        // next tick. False means that no such button was found or that the click was not taken.
        bool PulsarAyuda(const std::string& Ayuda)
        {
            const std::shared_ptr<SButton> Boton = BotonConAyuda(Ayuda);
            if (!Boton || !UI().Click(Boton)) return false;
            UITick();
            return true;
        }

        // Needs an open editor, since it reads the property from it.
        std::string Pulsados() const { return GetPropertyByName<std::string>(Editor, "Pulsados").value_or(""); }

        UUserWidget* Menu = nullptr;
        UUserWidget* Editor = nullptr;
    };
}

TEST_F(StravikPanelAcciones, TheFourFormsShowTheirRows)
{
    // One form of the panel, with texts that must be there and texts that must not.
    struct FCaso
    {
        bool bCompacta;
        bool bEditor;
        std::vector<std::string> Hay;
        std::vector<std::string> NoHay;
    };
    // The venue forms come first because the editor, once opened, stays open for the remaining
    // cases. The absent texts matter as much as the present ones: "SPC" belongs to the compact bar
    // and "T" to the venue.
    const FCaso Casos[] = {
        {false, false, {"PANELS AND ACTIONS", "ESC", "SPACE", "MAIN MENU", "BACK TO THE VENUE", "TECHNICIAN AND CAMERAS", "T", "7", "WITH KEYS AND MOUSE",
                        "W A S D", "Up / down (flying)", "GUIDES AND MANUALS", "\u00AB"},
         {"3D EDITOR TOOLS", "CTRL Z", "SPC", "?"}},
        {true, false, {"ESC", "SPC", "C", "O", "L", "F", "R", "T", "7", "?", "\u00BB"}, {"PANELS AND ACTIONS", "MAIN MENU", "WITH KEYS AND MOUSE", "GUIDES AND MANUALS"}},
        {false, true, {"3D EDITOR TOOLS", "CTRL Z", "CTRL Y", "GRID", "SNAP", "FIT", "CLOSE EDITOR", "RIGHT CLICK", "Flying speed", "GUIDES AND MANUALS"},
         {"PANELS AND ACTIONS", "ESC", "TECHNICIAN AND CAMERAS", "T", "W A S D"}},
        {true, true, {"W", "E", "^Z", "^Y", "TAB", "GRID", "SNAP", "FIT", "SPC", "?"}, {"3D EDITOR TOOLS", "T", "7", "CLOSE EDITOR", "RIGHT CLICK"}},
    };
    for (const FCaso& Caso : Casos)
    {
        if (Caso.bEditor && !Editor) AbrirElEditor();
        Compacta(Caso.bCompacta);
        // Stops here if the toolbar is in the wrong form, since every text check after it would
        // then fail for that one reason.
        ASSERT_EQ(BarraLateral().bEditorVisible, Caso.bEditor);
        for (const std::string& Texto : Caso.Hay) EXPECT_NE(UI().FindByText(Texto), nullptr) << Caso.bCompacta << Caso.bEditor << ": " << Texto;
        for (const std::string& Texto : Caso.NoHay) EXPECT_EQ(UI().FindByText(Texto), nullptr) << Caso.bCompacta << Caso.bEditor << ": " << Texto;
    }

    // The key column is 84 wide in the editor, 64 in the venue view.
    Compacta(false);
    EXPECT_NEAR(FSlateTestHarness::SizeOf(ButtonWithText("CTRL Z")).X, 84.0, 0.5);
    // GRID has no key, so its tool tip is the description alone, without the brackets that CLOSE
    // EDITOR has.
    EXPECT_NE(BotonConAyuda("GRID ON / OFF"), nullptr) << "GRID's tool tip has no key part";
    EXPECT_NE(BotonConAyuda("CLOSE EDITOR  (SPACE)"), nullptr);
}

TEST_F(StravikPanelAcciones, InSpanishTheDescriptionsAndLegendsAreTranslatedAndTheKeysNot)
{
    FijarIdioma(true, false);
    UI().Layout();
    // ESC and SPACE stand among the Spanish texts because key names are the same in both
    // languages.
    for (const char* Texto : {"MEN\u00DA PRINCIPAL", "ESC", "SPACE", "CON TECLADO Y MOUSE", "Caminar o volar", "T\u00C9CNICO Y C\u00C1MARAS"})
    {
        EXPECT_NE(UI().FindByText(Texto), nullptr) << Texto;
    }
    AbrirElEditor();
    for (const char* Texto : {"CTRL Z", "GRILLA", "ENCUADRAR", "CLIC DERECHO", "RUEDA", "Velocidad de vuelo"}) EXPECT_NE(UI().FindByText(Texto), nullptr) << Texto;
    EXPECT_NE(BotonConAyuda("GRILLA ON / OFF"), nullptr);
}

TEST_F(StravikPanelAcciones, ClicksActOnTheNextTick)
{
    // A recording binding on FLY MODE's action.
    int32_t Vuelos = 0;
    ULocalPlayer* Jugador = GEngine->GetFirstGamePlayer(GetWorld());
    auto* Entrada = Jugador->GetSubsystem<UEnhancedInputLocalPlayerSubsystem>();
    Entrada->BindAction(LoadObject<UInputAction>(nullptr, "/Game/Global_Assets/Character/IA_Vuelo.IA_Vuelo"), ETriggerEvent::Triggered,
                        [&Vuelos](const FInputActionValue&) { ++Vuelos; });
    const std::shared_ptr<SButton> Vuelo = BotonConAyuda("FLY MODE  (F)");
    ASSERT_NE(Vuelo, nullptr);
    // Runs the click handler directly, without a tick, so the count of 0 below proves that the
    // action is deferred. The next click goes through the window instead.
    Vuelo->SimulateClick();
    EXPECT_EQ(Vuelos, 0) << "not inside the click";
    UITick();
    EXPECT_EQ(Vuelos, 1);
    ASSERT_TRUE(UI().Click(Vuelo));
    UITick();
    EXPECT_EQ(Vuelos, 2) << "through the window's routing";

    ASSERT_TRUE(PulsarAyuda("3D EDITOR  (SPACE)"));
    EXPECT_EQ(GetPropertyByName<int32_t>(Menu, "Alternados").value_or(0), 1);

    ASSERT_TRUE(PulsarAyuda("CAMERAS  (C)"));
    EXPECT_TRUE(PanelAbierto(ESTRVPanelLateral::Camaras));

    ASSERT_TRUE(PulsarAyuda("Camera 6  (6)"));
    // A second tick after the one in PulsarAyuda: the first injects the input action and this one
    // lets the camera answer it.
    UITick();
    ASSERT_NE(ObtenerRig(GetWorld(), false), nullptr);
    EXPECT_EQ(ObtenerRig(GetWorld(), false)->CamaraActual, 6) << "through IA_Camara6";
    ASSERT_TRUE(PulsarAyuda("Technician  (T)"));
    UITick();
    // Camera 0 stands for the technician's own view, so the T row leaves the fixed camera.
    EXPECT_EQ(ObtenerRig(GetWorld(), false)->CamaraActual, 0);

    // The editor's buttons, pressed at once on the next tick; disabled or not a button: nothing.
    AbrirElEditor();
    // Five rows are clicked and three names are recorded: REDO is disabled and FIT leads to a text
    // block, so neither adds anything.
    for (const char* Ayuda : {"UNDO  (CTRL Z)", "REDO  (CTRL Y)", "GRID ON / OFF", "FIT VIEW (see the whole venue)", "CLOSE EDITOR  (SPACE)"})
    {
        ASSERT_TRUE(PulsarAyuda(Ayuda)) << Ayuda;
    }
    EXPECT_EQ(Pulsados(), "BTN_Deshacer;BTN_Grid;BTN_Cerrar;");
}

TEST_F(StravikPanelAcciones, NoMenuFunctionOrActionMeansNothingAndAGoneWorldRunsNothing)
{
    // The test menu without "ToggleEditor3D" found first: the row does nothing.
    Menu->RemoveFromParent();
    Menu->MarkAsGarbage();
    UUserWidget* Otro = AbrirMenu();
    // The toolbar keeps its own reference to the menu. It is replaced by hand so that the row
    // meets the menu without the function at once.
    BarraLateral().Menu = Otro;
    RefrescarBarra();
    UI().Layout();
    ASSERT_TRUE(PulsarAyuda("3D EDITOR  (SPACE)"));
    // Now there is no menu at all. The row must still take the click and do nothing.
    BarraLateral().Menu = nullptr;
    Otro->RemoveFromParent();
    Otro->MarkAsGarbage();
    ASSERT_TRUE(PulsarAyuda("3D EDITOR  (SPACE)"));

    // An action asset that does not load and a press with the editor closed do nothing.
    FEntradaAccion Perdida{"Q", "LOST", [](UObject* Contexto) { DispararAccionEntrada(Contexto, "/Game/Nada/IA_Nada.IA_Nada"); }, std::nullopt};
    std::shared_ptr<SVerticalBox> Caja = SNew(SVerticalBox);
    CrearFilaAccion(*Caja, Perdida, GetWorld(), false, false);
    // Called directly, without a click or a tick, so a failed load shows up inside this very call.
    Perdida.Accion(GetWorld());
    // This test never opens an editor, so each of these actions runs with no editor to act on.
    for (const FEntradaAccion& Fila : AccionesEditor3D()) Fila.Accion(GetWorld());
}

TEST_F(StravikPanelAcciones, TheWidthSwitchPressedTwiceBringsTheFirstWidthBack)
{
    ASSERT_FALSE(BarraLateral().bCompacta);
    ASSERT_TRUE(PulsarAyuda("Small bar: only the buttons"));
    UI().Layout();
    EXPECT_TRUE(BarraLateral().bCompacta);
    // The choice is also saved as a setting, in the text form "True" or "False".
    EXPECT_EQ(Ajuste("BarraCompacta"), "True");
    EXPECT_NE(UI().FindByText("SPC"), nullptr);
    // The switch has another tool tip once the bar is compact. Finding it by the new one shows
    // that the row was rebuilt.
    ASSERT_TRUE(PulsarAyuda("Wide bar: buttons with their names"));
    UI().Layout();
    EXPECT_FALSE(BarraLateral().bCompacta);
    EXPECT_EQ(Ajuste("BarraCompacta"), "False");
    EXPECT_NE(UI().FindByText("PANELS AND ACTIONS"), nullptr);
}

TEST(StravikPanelAccionesTablas, ShortLabelsAndTheListsInOrder)
{
    // SPACE is matched in any case, and "CTRL " before a key turns into a caret. CTRL by itself
    // has no key after it and stays as it is.
    const std::pair<const char*, const char*> Cortas[] = {{"SPACE", "SPC"}, {"space", "SPC"}, {"CTRL Z", "^Z"}, {"CTRL Y", "^Y"}, {"W", "W"}, {"CTRL", "CTRL"}};
    for (const auto& [Etiqueta, Corta] : Cortas) EXPECT_EQ(EtiquetaCorta(Etiqueta), Corta) << Etiqueta;
    std::vector<std::string> Teclas;
    for (const FEntradaAccion& Fila : AccionesRecinto()) Teclas.push_back(Fila.Tecla);
    EXPECT_EQ(Teclas, (std::vector<std::string>{"ESC", "SPACE", "C", "O", "L", "F", "R"}));
    std::vector<std::string> Editor;
    // GRID, SNAP and FIT have no key and are listed by their Boton label, which must be set
    // whenever Tecla is empty.
    for (const FEntradaAccion& Fila : AccionesEditor3D()) Editor.push_back(Fila.Tecla.empty() ? *Fila.Boton : Fila.Tecla);
    EXPECT_EQ(Editor, (std::vector<std::string>{"W", "E", "CTRL Z", "CTRL Y", "TAB", "GRID", "SNAP", "FIT", "SPACE"}));
}
