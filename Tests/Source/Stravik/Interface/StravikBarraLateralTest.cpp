// The side toolbar: its P and gear tabs, the box widths and the compact
// setting, the tabs hidden while the 3D editor shows, building once per
// world and viewport, the slide, and the poll that places it by the content.

#include "BarraDePrueba.h"

#include "Cameras/StravikCamaras.h"
#include "Interface/StravikPestanas.h"
#include "Interface/StravikSeccionFlotante.h"
#include "Interface/StravikSondeo.h"

#include "Engine/Engine.h"
#include "Engine/PlayerController.h"
#include "Slate/Widgets/SBox.h"

#include <gtest/gtest.h>

namespace
{
    // Fixture that finds the bar's widgets the way a user would, by tool tip or letter, and reads
    // the state behind them through BarraLateral(). Sizes and positions are those of the last
    // layout, so a test calls UI().Layout() after a change before it measures.
    class StravikBarraLateralTest : public FBarraTest
    {
    protected:
        // Tries the tool tips in order and returns the first button that carries one. A tab
        // changes its tool tip when its box opens or hides, so callers pass both forms.
        std::shared_ptr<SButton> BotonConAyuda(std::initializer_list<const char*> Ayudas)
        {
            for (const char* Ayuda : Ayudas)
            {
                auto Boton = UI().Find<SButton>([Ayuda](const SWidget& W) { return W.GetTypeAsString() == "SButton" && W.GetToolTipText() == Ayuda; });
                if (Boton) return Boton;
            }
            return nullptr;
        }
        // The first text is the tab's tool tip while the list is away, the second while it is out.
        // Both are English, so this finds nothing after a switch to Spanish.
        std::shared_ptr<SButton> BotonP() { return BotonConAyuda({"Every panel and its key", "Hide the list of panels"}); }
        std::shared_ptr<SButton> BotonEngranaje() { return BotonConAyuda({"Settings: graphics and language", "Hide the settings"}); }

        float AnchoCaja() const { return float(FSlateTestHarness::SizeOf(BarraLateral().CajaPanel).X); }
        FVector2D PosicionRaiz() const
        {
            const FMargin Relleno(float(BarraLateral().AnclaX), float(BarraLateral().AnclaY + 12.0), 0.0f, 0.0f);
            return FVector2D(Relleno.Left, Relleno.Top);
        }
        // Where the tab column's first tab stands.
        FVector2D PosicionP() { return FSlateTestHarness::PositionOf(BotonP()); }
        // The letter of a side panel's tab (the panel box lists the same keys).
        std::shared_ptr<SWidget> LetraPestana(const char* Letra)
        {
            // The type name is compared first, which is what makes the static_cast to STextBlock
            // valid.
            for (const std::shared_ptr<SWidget>& Texto : UI().FindAll([Letra](const SWidget& W) {
                     return W.GetTypeAsString() == "STextBlock" && static_cast<const STextBlock&>(W).GetText() == Letra;
                 }))
            {
                bool bEnCaja = false;
                // Climbs from the text to the root and stops early at CajaPanel. A letter with the
                // box among its ancestors is a row of the list, not a tab, and is passed over.
                for (std::shared_ptr<SWidget> Padre = Texto; Padre && !bEnCaja; Padre = Padre->GetParentWidget()) bEnCaja = Padre == BarraLateral().CajaPanel;
                if (!bEnCaja) return Texto;
            }
            return nullptr;
        }
    };
}

TEST_F(StravikBarraLateralTest, PAndTheGearOpenSwitchAndHideTheBox)
{
    // The first three fields are the state before the click and the tab to press; the last two are
    // the state expected after it.
    struct FCaso
    {
        bool bMostrada;
        int32_t Modo;
        bool bEngranaje;
        bool bMostradaDespues;
        int32_t ModoDespues;
    };
    // A tab hides the box only when the box is out in that tab's own mode, 0 for the list and 1
    // for the settings. Otherwise it brings its mode up: {true, 1, false, true, 0} presses P over
    // the settings, and the box stays out but switches to the list.
    const FCaso Casos[] = {
        {false, 0, false, true, 0}, {true, 0, false, false, 0}, {true, 1, false, true, 0},
        {false, 0, true, true, 1},  {true, 1, true, false, 1},  {true, 0, true, true, 1},
    };
    AbrirMenu();
    MostrarBarra();
    for (const FCaso& Caso : Casos)
    {
        // The state is written directly and then refreshed, so a row does not depend on how the
        // previous one ended.
        BarraLateral().bMostrada = Caso.bMostrada;
        BarraLateral().Modo = Caso.Modo;
        RefrescarBarra();
        AdvanceTime(0.3);
        UI().Layout();
        // Looked up again for each row, after the refresh, because the tool tip follows the state
        // just set.
        const std::shared_ptr<SButton> Boton = Caso.bEngranaje ? BotonEngranaje() : BotonP();
        ASSERT_NE(Boton, nullptr);
        ASSERT_TRUE(UI().Click(Boton));
        const std::string Fila = std::string(Caso.bEngranaje ? "gear" : "P") + " on " + (Caso.bMostrada ? "shown" : "hidden") + " mode " +
                                 std::to_string(Caso.Modo);
        EXPECT_EQ(BarraLateral().bMostrada, Caso.bMostradaDespues) << Fila;
        EXPECT_EQ(BarraLateral().Modo, Caso.ModoDespues) << Fila;
    }
    // The last row ends with the box out in mode 1, which is the state the checks below read.
    AdvanceTime(0.3);
    UI().Layout();
    EXPECT_NE(UI().FindByText("SETTINGS"), nullptr) << "the box holds SETTINGS in mode 1";
    EXPECT_EQ(BotonEngranaje()->GetToolTipText(), "Hide the settings");
}

TEST_F(StravikBarraLateralTest, TheCompactBarIs56WideSettingsAlways250AndTheChoiceIsKept)
{
    // Written before the bar exists, since the setting is read when the bar is built.
    GConfig->SetBool("Stravik", "BarraCompacta", true, GGameUserSettingsIni);
    AbrirMenu();
    MostrarBarra();
    PulsarListaPaneles();
    AdvanceTime(0.3);
    UI().Layout();
    EXPECT_FLOAT_EQ(AnchoCaja(), 56.0f);
    // The settings ignore the compact choice, and going back to the list must bring the 56 back.
    PulsarAjustes();
    UI().Layout();
    EXPECT_FLOAT_EQ(AnchoCaja(), 250.0f);
    PulsarListaPaneles();
    UI().Layout();
    EXPECT_FLOAT_EQ(AnchoCaja(), 56.0f);

    // The switch of the list, on the next tick.
    ASSERT_TRUE(Pulsar("\u00BB"));
    UI().Layout();
    EXPECT_FLOAT_EQ(AnchoCaja(), 250.0f);
    EXPECT_NE(UI().FindByText("PANELS AND ACTIONS"), nullptr);
    ASSERT_TRUE(Pulsar("\u00AB"));
    UI().Layout();
    EXPECT_FLOAT_EQ(AnchoCaja(), 56.0f);
    // Ends on the wide form, so the value to be found in the file is False, the opposite of what
    // the test began with.
    ASSERT_TRUE(Pulsar("\u00BB"));

    // What a new process reads: the file as written, not the memory.
    ASSERT_TRUE(GConfig->Flush(true, GGameUserSettingsIni));
    EXPECT_EQ(Ajuste("BarraCompacta"), "False");
    // Memory is set to the opposite of the file, so bCompacta can only come back false if the
    // rebuild reads the setting.
    BarraLateral().bCompacta = true;
    DestruirBarraLateral();
    MostrarBarra();
    EXPECT_FALSE(BarraLateral().bCompacta);
    EXPECT_FLOAT_EQ(AnchoCaja(), 250.0f);
}

TEST_F(StravikBarraLateralTest, ABuildHappensOncePerWorldAndViewportAndNeverSlidesAgain)
{
    AbrirMenu();
    MostrarBarra();
    const std::shared_ptr<SWidget> Raiz = BarraLateral().Raiz;
    // The layer count catches a second bar added beside the first, which comparing the root alone
    // would miss.
    const int32_t Capas = GetViewport()->GetNumViewportWidgets();
    MostrarBarraLateral(GetWorld());
    EXPECT_EQ(BarraLateral().Raiz, Raiz);
    EXPECT_EQ(GetViewport()->GetNumViewportWidgets(), Capas);
    // A null world is ignored and leaves the existing bar in place.
    MostrarBarraLateral(nullptr);
    EXPECT_EQ(BarraLateral().Raiz, Raiz);

    PulsarListaPaneles();
    // Stops the slide less than halfway, at about 0.1 / 0.22 = 0.45, so that the jump to 1 after
    // the rebuild can be told from a slide that had already ended.
    AdvanceTime(0.1);
    FWorldContext* Contexto = GEngine->GetWorldContextFromWorld(GetWorld());
    // The new client takes over as the context's viewport, so the same world now has a different
    // place for the bar.
    UGameViewportClient* Otro = UGameViewportClient::CreateForWorldContext(*Contexto, UI().GetWindow());
    MostrarBarraLateral(GetWorld());
    EXPECT_NE(BarraLateral().Raiz, Raiz);
    EXPECT_TRUE(Otro->HasViewportWidgetContent(BarraLateral().Raiz));
    EXPECT_FALSE(GetViewport()->HasViewportWidgetContent(Raiz)) << "the old bar left its viewport";
    EXPECT_FLOAT_EQ(BarraLateral().Deslizamiento, 1.0f) << "a rebuilt bar does not slide again";
    // The bar leaves the second viewport before that is marked as garbage, and the context gets
    // its first viewport back for the teardown and later tests.
    DestruirBarraLateral();
    Otro->MarkAsGarbage();
    Contexto->GameViewport = GetViewport();
}

TEST_F(StravikBarraLateralTest, TheContentCanOpenTheListBeforeAnyBar)
{
    ASSERT_EQ(BarraLateral().Raiz, nullptr);
    // Without a player controller there is no world to build in, so the call does nothing.
    UStravikCamaras::AlternarListaPaneles(nullptr);
    EXPECT_EQ(BarraLateral().Raiz, nullptr);
    UStravikCamaras::AlternarListaPaneles(GetPlayerController());
    EXPECT_NE(BarraLateral().Raiz, nullptr);
    EXPECT_TRUE(BarraLateral().bMostrada);
    EXPECT_EQ(BarraLateral().Modo, 0);
    // The second call finds the list out and hides it; the bar itself stays.
    UStravikCamaras::AlternarListaPaneles(GetPlayerController());
    EXPECT_FALSE(BarraLateral().bMostrada);
}

TEST_F(StravikBarraLateralTest, TheBoxSlidesOnASmoothStepIn022Seconds)
{
    AbrirMenu();
    MostrarBarra();
    // The slide is a render transform on the row around the box, not on the box, so the tabs in
    // that row travel with it and layout is left alone.
    const std::shared_ptr<SWidget> Fila = FSlateTestHarness::FindAncestorOfType(BarraLateral().CajaPanel, "SHorizontalBox");
    ASSERT_NE(Fila, nullptr);
    const float W = AnchoPanelBarra();
    // The offset is -W times what is left of the eased progress: with W at 250, s = 0.5 gives
    // -125. Values outside 0 to 1 are clamped, so -1 acts as 0 and 2 as 1.
    for (const auto& [S, Desplazamiento] : {std::pair{0.0f, -W}, {0.5f, -W / 2.0f}, {1.0f, 0.0f}, {-1.0f, -W}, {2.0f, 0.0f}})
    {
        // The transform is read with no tick in between, so it has to be computed from
        // Deslizamiento on demand.
        BarraLateral().Deslizamiento = S;
        EXPECT_NEAR(Fila->GetRenderTransform()->GetTranslation().X, Desplazamiento, 1e-3) << "s = " << S;
    }
    // The loop left the value at 2, so it is reset before the slide is timed.
    BarraLateral().Deslizamiento = 0.0f;

    PulsarListaPaneles();
    // One frame of 0.5 s counts as 0.05 s, and 0.05 / 0.22 = 0.22727. Without the cap a hitch
    // would finish the slide in a single frame.
    Tick(0.5);
    EXPECT_NEAR(BarraLateral().Deslizamiento, 0.2272727, 1e-4) << "a long frame moves at most 0.05 s worth";
    BarraLateral().Deslizamiento = 0.0f;
    // 0.21 s reaches about 0.95, and the next 0.02 s passes 0.22 s and must stop at exactly 1.
    AdvanceTime(0.21);
    EXPECT_LT(BarraLateral().Deslizamiento, 1.0f);
    AdvanceTime(0.02);
    EXPECT_FLOAT_EQ(BarraLateral().Deslizamiento, 1.0f);
    PulsarListaPaneles();
    AdvanceTime(0.23);
    EXPECT_FLOAT_EQ(BarraLateral().Deslizamiento, 0.0f);
}

TEST_F(StravikBarraLateralTest, ThePollFindsTheContentOnceASecondAndPlacesTheBar)
{
    // The bar is shown with no content yet, so its first search fails and starts the one-second
    // wait.
    MostrarBarra();
    EXPECT_FALSE(BarraLateral().bDisponible);
    EXPECT_FALSE(UI().IsShown(BotonP())) << "no anchor: the bar is collapsed";

    AdvanceTime(0.5);
    UUserWidget* Menu = AbrirMenu();
    // 0.5 + 0.4 = 0.9 s since that search, so the menu is open but not yet noticed. The 0.2 s that
    // follow pass the full second.
    AdvanceTime(0.4);
    EXPECT_FALSE(BarraLateral().Menu.IsValid()) << "no second search within the second";
    AdvanceTime(0.2);
    UI().Layout();
    ASSERT_TRUE(BarraLateral().bDisponible);
    EXPECT_DOUBLE_EQ(BarraLateral().AnclaX, 300.0);
    EXPECT_DOUBLE_EQ(BarraLateral().AnclaY, 0.0);
    EXPECT_NEAR(PosicionP().X, 300.0, 0.5) << "the tab column at the panel's right edge";
    EXPECT_NEAR(PosicionP().Y, 12.0, 0.5);

    UUserWidget* Editor = AbrirEditor();
    // Just over a second, so the next search is sure to have run and found the editor.
    AdvanceTime(1.1);
    UI().Layout();
    ASSERT_TRUE(BarraLateral().bEditorVisible);
    EXPECT_DOUBLE_EQ(BarraLateral().AnclaX, 240.0);
    EXPECT_DOUBLE_EQ(BarraLateral().AnclaY, 60.0 + 34.0);
    for (const char* Letra : {"C", "O", "L"}) EXPECT_FALSE(UI().IsShown(LetraPestana(Letra))) << Letra << " while the editor shows";
    // A search would move this time forward, so an unchanged value after 3 s proves that none ran.
    const double Proximo = BarraLateral().ProximoSondeo;
    AdvanceTime(3.0);
    EXPECT_EQ(BarraLateral().ProximoSondeo, Proximo) << "no search while all three live";

    Editor->GetWidgetFromName("SZ_Izq")->SetVisibility(ESlateVisibility::Collapsed);
    // Far less than a second: widgets already found are followed without waiting for a search.
    // With the editor's left zone collapsed, the bar moves to the left edge.
    AdvanceTime(0.1);
    UI().Layout();
    EXPECT_NEAR(PosicionP().X, 2.0, 0.5);
    EXPECT_NEAR(PosicionP().Y, 52.0, 0.5);

    Editor->RemoveFromParent();
    AdvanceTime(0.1);
    UI().Layout();
    EXPECT_FALSE(BarraLateral().bEditorVisible);
    for (const char* Letra : {"C", "O", "L"}) EXPECT_TRUE(UI().IsShown(LetraPestana(Letra))) << Letra;

    // A hidden menu and no editor: the bar collapses and the floating panel closes.
    auto* Venue = Cast<UStravikSeccion>(Menu->GetWidgetFromName("SEC_Venue"));
    // The section is pinned to a tab before it is floated, as in the other tests that use it.
    Venue->FijarEnPestana(true);
    MostrarSeccionFlotante(Venue);
    ASSERT_NE(SeccionFlotante().Panel, nullptr);
    Menu->SetVisibility(ESlateVisibility::Collapsed);
    // With nothing to stand beside, the poll must close the floating section as well as the bar,
    // since its content belongs to the hidden menu.
    AdvanceTime(0.1);
    UI().Layout();
    EXPECT_FALSE(BarraLateral().bDisponible);
    EXPECT_EQ(SeccionFlotante().Panel, nullptr);
    EXPECT_FALSE(UI().IsShown(BotonP()));
}

TEST_F(StravikBarraLateralTest, ALanguageSwitchRebuildsTheBoxAndTheTabs)
{
    UUserWidget* Menu = AbrirMenu();
    MostrarBarra();
    // A pinned section gives the bar a tab of its own, the RO looked for after the switch.
    Cast<UStravikSeccion>(Menu->GetWidgetFromName("SEC_Room"))->FijarEnPestana(true);
    PulsarAjustes();
    AdvanceTime(0.3);
    UI().Layout();
    ASSERT_NE(UI().FindByText("SETTINGS"), nullptr);
    // Nothing is refreshed by hand afterwards: the bar has to notice the new language by itself.
    FijarIdioma(true, false);
    UI().Layout();
    EXPECT_NE(UI().FindByText("AJUSTES"), nullptr);
    EXPECT_NE(UI().FindByText("RO"), nullptr);
    EXPECT_NE(BotonConAyuda({"Ocultar los ajustes"}), nullptr) << "tool tips follow the language";
}
