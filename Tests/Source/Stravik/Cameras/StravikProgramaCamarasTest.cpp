// The CAMERAS panel's AUTO SWITCH and PRESETS block as the user clicks it:
// adding the view on air, editing steps at their limits, START and STOP,
// saving, listing, loading and deleting presets, refused names, and typing
// into the name box without the panel keys acting.

#include "Cameras/PanelCamarasDePrueba.h"
#include "Cameras/StravikCamaras.h"
#include "Interface/StravikTeclas.h"

#include "Engine/PlayerController.h"
#include "Slate/Widgets/SEditableTextBox.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
    using FPrograma = std::vector<FSTRVPasoCamara>;

    // Tests that click the panel by its visible labels through the Slate harness, then check the
    // program, the rig and the presets folder behind it. Changes made directly through
    // UStravikCamaras are followed by a wait, so that the panel's rows match before the next
    // click. A rebuild replaces the widgets and is held back while the name box has focus. For
    // that reason the helpers look widgets up afresh on each use, and the typing helper gives up
    // the focus when it is done.
    class StravikProgramaCamaras : public FPanelCamarasTest
    {
    protected:
        FPrograma Programa() const { return UStravikCamaras::ObtenerSecuencia(GetWorld()); }
        void Definir(const FPrograma& Pasos)
        {
            // This goes round the panel, whose rows show the new steps only after the wait.
            UStravikCamaras::DefinirSecuencia(GetWorld(), Pasos);
            Esperar();
        }
        std::shared_ptr<SEditableTextBox> Caja()
        {
            // The search finds the inner editable text and climbs to the box around it. Keep no
            // result across a wait, because a rebuild makes a new box.
            return std::static_pointer_cast<SEditableTextBox>(FSlateTestHarness::FindAncestorOfType(UI().FindByType("SEditableText"), "SEditableTextBox"));
        }
        // Types a name into the box, then leaves it as a click elsewhere would.
        void Escribir(const std::string& Nombre)
        {
            ASSERT_TRUE(UI().Click(Caja()));
            // Selecting everything makes the typed name replace text left by an earlier refused
            // save.
            Caja()->SelectAllText();
            UI().TypeText(Nombre);
            // Without this the pending rebuild would stay on hold and the wait would change
            // nothing.
            FSlateApplication::Get().ClearKeyboardFocus();
            Esperar();
        }
        // The preset rows' names from the top.
        std::vector<std::string> Listados()
        {
            std::vector<std::string> Nombres;
            // Load buttons are told from the other buttons by their tooltip, so changing that text
            // empties this list.
            for (const std::shared_ptr<SWidget>& Texto : UI().FindAll([](const SWidget& W) {
                     return W.GetTypeAsString() == "SButton" && W.GetToolTipText() == "Load this preset";
                 }))
            {
                // Only a text whose direct parent is the button counts as its label.
                const auto Etiqueta = UI().Find<STextBlock>([&Texto](const SWidget& W) {
                    return W.GetTypeAsString() == "STextBlock" && W.GetParentWidget() == Texto;
                });
                if (Etiqueta) Nombres.push_back(Etiqueta->GetText());
            }
            return Nombres;
        }
    };
}

TEST_F(StravikProgramaCamaras, AddingTheViewOnAirAndEditingStepsAtTheirLimits)
{
    Abrir();
    // Starts from an empty program, so the steps found later are those added here.
    Definir({});
    ASSERT_TRUE(Pulsar("+ ADD CURRENT VIEW"));
    EXPECT_TRUE(Programa().empty()) << "the technician view adds nothing";
    UStravikCamaras::MostrarCamara(GetWorld(), 1, 1);
    Esperar();
    ASSERT_TRUE(Pulsar("+ ADD CURRENT VIEW"));
    // An added step takes the camera and view on air and lasts 8 seconds.
    EXPECT_EQ(Programa(), (FPrograma{{1, 1, 8.0f}}));
    EXPECT_NE(UltimaConfig().find("\"secuencia\""), std::string::npos);

    // The two steps sit at the shortest and the longest duration, 1 and 600 seconds.
    Definir({{1, 1, 1.0f}, {6, 2, 600.0f}});
    struct FCaso
    {
        // The row's caption starts with its position, so the same step is found under another
        // number once it has moved.
        const char* Fila;
        const char* Boton;
        FPrograma Espera;
    };
    // The cases build on each other and must stay in this order. The first four press against a
    // limit and change nothing; then 1 becomes 2, 600 becomes 599, the steps swap and swap back,
    // and the second is removed.
    const FCaso Casos[] = {
        {"1. FOH \u00B7 EYES", "\u2212", {{1, 1, 1.0f}, {6, 2, 600.0f}}},
        {"2. ORBIT \u00B7 FAST", "+", {{1, 1, 1.0f}, {6, 2, 600.0f}}},
        {"1. FOH \u00B7 EYES", "\u25B2", {{1, 1, 1.0f}, {6, 2, 600.0f}}},
        {"2. ORBIT \u00B7 FAST", "\u25BC", {{1, 1, 1.0f}, {6, 2, 600.0f}}},
        {"1. FOH \u00B7 EYES", "+", {{1, 1, 2.0f}, {6, 2, 600.0f}}},
        {"2. ORBIT \u00B7 FAST", "\u2212", {{1, 1, 2.0f}, {6, 2, 599.0f}}},
        {"1. FOH \u00B7 EYES", "\u25BC", {{6, 2, 599.0f}, {1, 1, 2.0f}}},
        {"2. FOH \u00B7 EYES", "\u25B2", {{1, 1, 2.0f}, {6, 2, 599.0f}}},
        {"2. ORBIT \u00B7 FAST", "X", {{1, 1, 2.0f}}},
    };
    for (const FCaso& Caso : Casos)
    {
        ASSERT_TRUE(Pulsar(Caso.Fila, Caso.Boton)) << Caso.Fila << " " << Caso.Boton;
        EXPECT_EQ(Programa(), Caso.Espera) << Caso.Fila << " " << Caso.Boton;
    }
    EXPECT_TRUE(UI().FindByText("2 s"));
}

TEST_F(StravikProgramaCamaras, StartStepsByTimeWithTheStepOnAirLitAndStopStaysPut)
{
    Abrir();
    Definir({{1, 1, 2.0f}, {3, 0, 2.0f}});
    ASSERT_TRUE(Pulsar("START"));
    ASSERT_TRUE(UStravikCamaras::AutoSwitchActivo(GetWorld()));
    EXPECT_EQ(Rig()->CamaraActual, 1);
    // Looks the text up on each call, since the row's widget may have been replaced in between.
    const auto Color = [this](const char* Texto) {
        const auto Bloque = std::static_pointer_cast<STextBlock>(UI().FindByText(Texto));
        return Bloque ? Bloque->GetColorAndOpacity().GetSpecifiedColor() : FLinearColor::Transparent;
    };
    // The lit colour is taken from the panel itself, so the test does not depend on a particular
    // shade.
    const FLinearColor Lit = Color("1. FOH \u00B7 EYES");
    EXPECT_NE(Lit, Color("2. LEFT \u00B7 FLOOR")) << "the step on air is lit";
    // Just past the first step's 2 seconds and well short of the second's end at 4.
    AdvanceTime(2.1);
    Esperar();
    EXPECT_EQ(Rig()->CamaraActual, 3);
    EXPECT_EQ(Color("2. LEFT \u00B7 FLOOR"), Lit);
    EXPECT_FALSE(UI().FindByText("CAM 3  \u00B7  LEFT  \u00B7  FLOOR")) << "no toast while the program runs";

    ASSERT_TRUE(Pulsar("STOP"));
    EXPECT_FALSE(UStravikCamaras::AutoSwitchActivo(GetWorld()));
    // Longer than either 2-second step, so a program still running would have changed the camera.
    AdvanceTime(5.0);
    EXPECT_EQ(Rig()->CamaraActual, 3) << "stays on the current camera";
}

TEST_F(StravikProgramaCamaras, PresetsAreSavedListedLoadedAndDeletedOnTheSecondClick)
{
    Abrir();
    UStravikCamaras::MostrarCamara(GetWorld(), 5, 1);
    Definir({{5, 1, 12.0f}, {2, 2, 4.0f}});
    // Set straight on the rig, with no call that saves it; the preset picks it up when SAVE is
    // pressed.
    Rig()->Movimiento.orbRadio = 6.5f;
    Escribir("Show B");
    ASSERT_TRUE(Pulsar("SAVE"));
    EXPECT_TRUE(Caja()->GetText().empty()) << "the box is emptied once saved";
    Escribir("a");
    ASSERT_TRUE(Pulsar("SAVE"));
    EXPECT_EQ(Listados(), (std::vector<std::string>{"a", "Show B"}));

    // Another setup, then the next run: a new rig from "_last.json".
    UStravikCamaras::MostrarCamara(GetWorld(), 5, 0);
    // Also rewrites "_last.json", which is where the new rig below gets this one-step program.
    Definir({{7, 0, 3.0f}});
    Rig()->Movimiento.orbRadio = -1.0f;
    // Closes the panel before its rig goes; opening it again provides a new rig.
    AlternarPanel(GetWorld(), ESTRVPanelLateral::Camaras);
    Rig()->Destroy();
    Abrir();
    ASSERT_NE(Rig(), nullptr);
    // The last setup comes back, not the preset saved earlier.
    EXPECT_EQ(Programa(), (FPrograma{{7, 0, 3.0f}}));
    ASSERT_TRUE(Pulsar("Show B"));
    EXPECT_EQ(Programa(), (FPrograma{{5, 1, 12.0f}, {2, 2, 4.0f}}));
    EXPECT_EQ(Rig()->Variantes[5], 1);
    EXPECT_FLOAT_EQ(Rig()->Movimiento.orbRadio, 6.5f);

    // X arms, any other click disarms, X twice deletes.
    ASSERT_TRUE(Pulsar("a", "X"));
    EXPECT_TRUE(Boton("a", "SURE?"));
    // No program is running here; STOP merely serves as a click elsewhere.
    ASSERT_TRUE(Pulsar("STOP"));
    EXPECT_FALSE(Boton("a", "SURE?")) << "disarmed";
    ASSERT_TRUE(Pulsar("a", "X"));
    ASSERT_TRUE(Pulsar("a", "SURE?"));
    EXPECT_EQ(Listados(), (std::vector<std::string>{"Show B"}));
    EXPECT_EQ(UStravikCamaras::ListarPresetsCamaras(), (std::vector<std::string>{"Show B"}));
}

TEST_F(StravikProgramaCamaras, RefusedNamesWriteNothingKeepTheTextAndSaySo)
{
    Abrir();
    // Two names with a leading underscore, and one with nothing left after trimming.
    for (const char* Nombre : {"_x", "_last", "   "})
    {
        Escribir(Nombre);
        ASSERT_TRUE(Pulsar("SAVE"));
        EXPECT_TRUE(MuestraToast("That preset name cannot be used.")) << Nombre;
        EXPECT_EQ(Caja()->GetText(), Nombre) << "the text is kept";
        EXPECT_TRUE(UStravikCamaras::ListarPresetsCamaras().empty()) << Nombre;
    }
    // Names the rules make safe are stored inside the presets folder, cut to 48 characters.
    const std::pair<std::string, std::string> Seguros[] = {
        {"../x", ".._x"}, {std::string(200, 'a'), std::string(48, 'a')}, {"Show \xF0\x9F\x98\x80", "Show \xF0\x9F\x98\x80"}};
    for (const auto& [Nombre, Guardado] : Seguros)
    {
        Escribir(Nombre);
        ASSERT_TRUE(Pulsar("SAVE"));
        const std::vector<std::string> Lista = UStravikCamaras::ListarPresetsCamaras();
        EXPECT_NE(std::find(Lista.begin(), Lista.end(), Guardado), Lista.end()) << Nombre;
    }
    // One preset for each accepted name; the refused ones added none.
    EXPECT_EQ(UStravikCamaras::ListarPresetsCamaras().size(), 3u);
}

TEST_F(StravikProgramaCamaras, TypingIntoTheNameBoxLeavesThePanelKeysAndTheCamerasAlone)
{
    // The keys must be registered, or the typed letters could not have acted in the first place.
    RegistrarTeclas();
    Abrir();
    ASSERT_TRUE(UI().Click(Caja()));
    // Holding the old widget keeps its address from being reused, so the pointer comparisons below
    // are reliable.
    const std::shared_ptr<SWidget> Antes = UI().FindByText("CAMERAS");
    // Outside the box these keys would act on the light panel, the camera and this panel, which
    // the checks below find untouched.
    UI().TypeText("l3c");
    EXPECT_EQ(Caja()->GetText(), "l3c");
    EXPECT_FALSE(PanelAbierto(ESTRVPanelLateral::Luz));
    EXPECT_TRUE(PanelAbierto(ESTRVPanelLateral::Camaras));
    EXPECT_EQ(Rig()->CamaraActual, 0);

    // A rebuild waits while the box has focus.
    RefrescarPanelCamaras();
    Esperar();
    EXPECT_EQ(UI().FindByText("CAMERAS"), Antes);
    // Leaving the box lets the waiting rebuild through; no second refresh is requested.
    FSlateApplication::Get().ClearKeyboardFocus();
    Esperar();
    EXPECT_NE(UI().FindByText("CAMERAS"), Antes);
    EXPECT_EQ(Caja()->GetText(), "l3c") << "the text outlives the rebuild";
}
