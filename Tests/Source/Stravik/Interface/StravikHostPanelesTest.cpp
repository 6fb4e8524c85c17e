// The panel host and the keys: panels stacked in their order, the cursor and
// the input handed back, looking around while the right button is held, a
// fixed camera kept still, rebuilds that wait for typing, and the L, C and O
// keys with their modifiers, repeats and text fields.

#include "BarraDePrueba.h"

#include "Cameras/StravikCamaraRig.h"
#include "Cameras/StravikCamaras.h"
#include "Interface/StravikTeclas.h"

#include "Engine/Engine.h"
#include "Engine/PlayerController.h"
#include "Slate/Widgets/SEditableTextBox.h"
#include "Slate/Widgets/SScrollBox.h"
#include "Slate/Widgets/SWindow.h"

#include <gtest/gtest.h>

namespace
{
    // Adds to the toolbar fixture what the panel tests share: the player's controller, a text box
    // to type into and a search by visible text.
    class StravikHostPanelesTest : public FBarraTest
    {
    protected:
        void TearDown() override
        {
            // The list of panel text boxes is global state. It is emptied before the base class
            // tears down the world, so that no box from one test counts as focused or registered
            // in the next.
            TextosDePanel() = {};
            FBarraTest::TearDown();
        }

        APlayerController& Jugador() { return *GetPlayerController(); }

        // A text box over the view, for typing into.
        std::shared_ptr<SEditableTextBox> CajaDeTexto()
        {
            // The box sits at the top left, away from the panels at the right edge, and above them
            // at Z order 30. The layout pass gives it a place on screen, without which a click
            // could not hit it.
            std::shared_ptr<SEditableTextBox> Caja = SNew(SEditableTextBox).MinDesiredWidth(100);
            GetViewport()->AddViewportWidgetContent(SNew(SBox).HAlign(HAlign_Left).VAlign(VAlign_Top)[Caja], 30);
            UI().Layout();
            return Caja;
        }

        // Tests keep the returned pointer to tell a kept widget from a rebuilt one. As the pointer
        // is shared, the old widget stays alive and a new one cannot appear at its address.
        std::shared_ptr<SWidget> Texto(const char* Cual) { return UI().FindByText(Cual); }
    };
}

TEST_F(StravikHostPanelesTest, PanelsStackInTheirOrderAndTheLightSectionScrollsIntoView)
{
    // A window only 100 high is too short for both sections, which leaves the scroll box something
    // to scroll. The assertion on the end offset below makes sure of it.
    UI().GetWindow()->Resize(FVector2D(1280.0, 100.0));
    AlternarPanel(GetWorld(), ESTRVPanelLateral::Camaras);
    AlternarPanel(GetWorld(), ESTRVPanelLateral::Luz);
    UI().Layout();
    ASSERT_TRUE(PanelAbierto(ESTRVPanelLateral::Camaras));
    ASSERT_TRUE(PanelAbierto(ESTRVPanelLateral::Luz));
    EXPECT_FALSE(PanelAbierto(ESTRVPanelLateral::Rec));
    const std::shared_ptr<SWidget> Camaras = Texto("CAMERAS");
    const std::shared_ptr<SWidget> Luz = Texto("SCENERY LIGHT");
    ASSERT_TRUE(Camaras && Luz);
    EXPECT_LT(FSlateTestHarness::PositionOf(Camaras).Y, FSlateTestHarness::PositionOf(Luz).Y);

    auto Desplazable = std::static_pointer_cast<SScrollBox>(FSlateTestHarness::FindAncestorOfType(Camaras, "SScrollBox"));
    ASSERT_NE(Desplazable, nullptr);
    // Left edge plus width gives the right edge: the window is 1280 wide, and 1280 less 2 is 1278.
    EXPECT_NEAR(FSlateTestHarness::PositionOf(Desplazable).X + FSlateTestHarness::SizeOf(Desplazable).X, 1278.0, 0.5) << "2 from the right edge";
    EXPECT_NEAR(FSlateTestHarness::PositionOf(Desplazable).Y, 2.0, 0.5);
    ASSERT_GT(Desplazable->GetScrollOffsetOfEnd(), 0.0f);
    // The scroll is not part of opening the panel. Right after the layout the offset is still 0,
    // and it moves once some time has passed.
    EXPECT_FLOAT_EQ(Desplazable->GetScrollOffset(), 0.0f);
    AdvanceTime(0.1);
    UI().Layout();
    EXPECT_FLOAT_EQ(Desplazable->GetScrollOffset(), Desplazable->GetScrollOffsetOfEnd()) << "0.05 s later, at the end";
}

TEST_F(StravikHostPanelesTest, TheLastPanelClosedGivesBackTheCursorAndTheInput)
{
    // Layers are counted first and compared by difference, so the test does not depend on what the
    // fixture has already put on the viewport.
    const int32_t Capas = GetViewport()->GetNumViewportWidgets();
    UStravikCamaras::AlternarPanelCamaras(GetWorld());
    EXPECT_TRUE(UStravikCamaras::PanelCamarasAbierto());
    EXPECT_TRUE(Jugador().bShowMouseCursor);
    EXPECT_EQ(GetViewport()->GetInputMode(), EInputMode::GameAndUI);
    EXPECT_FALSE(GetViewport()->GetHideCursorDuringCapture());
    EXPECT_EQ(GetViewport()->GetNumViewportWidgets(), Capas + 1);
    UStravikCamaras::AlternarPanelCamaras(GetWorld());
    EXPECT_FALSE(HostPanelesVivo());
    EXPECT_FALSE(Jugador().bShowMouseCursor);
    EXPECT_EQ(GetViewport()->GetInputMode(), EInputMode::GameOnly);
    EXPECT_EQ(GetViewport()->GetNumViewportWidgets(), Capas);

    // The second round starts with the cursor already visible. Closing must bring back the state
    // found on opening, and a host that simply hid the cursor would fail here.
    Jugador().bShowMouseCursor = true;
    UStravikCamaras::AlternarPanelRec(GetWorld());
    // REC is the open panel, yet this call leaves no host alive, so it is not limited to the
    // CAMERAS section.
    UStravikCamaras::CerrarPanelCamaras(GetWorld());
    EXPECT_FALSE(HostPanelesVivo());
    EXPECT_TRUE(Jugador().bShowMouseCursor) << "shown before, shown after";
    EXPECT_EQ(GetViewport()->GetInputMode(), EInputMode::GameAndUI);

    // Without a world nothing opens.
    UStravikCamaras::AlternarPanelLuz(nullptr);
    EXPECT_FALSE(HostPanelesVivo());
}

TEST_F(StravikHostPanelesTest, OpeningWithoutAHostOpensThePanelAlone)
{
    AlternarPanel(GetWorld(), ESTRVPanelLateral::Camaras);
    AlternarPanel(GetWorld(), ESTRVPanelLateral::Rec);
    // The viewport goes: the host is stale and counts as none.
    FWorldContext* Contexto = GEngine->GetWorldContextFromWorld(GetWorld());
    // The new viewport is made for the same world and window before the old one goes, so the world
    // has a place for a new host.
    UGameViewportClient* Otro = UGameViewportClient::CreateForWorldContext(*Contexto, UI().GetWindow());
    // Marking it is enough, with no garbage collection: the host must notice a viewport that is no
    // longer valid even while its memory exists.
    GetViewport()->MarkAsGarbage();
    EXPECT_FALSE(HostPanelesVivo());
    EXPECT_FALSE(PanelAbierto(ESTRVPanelLateral::Camaras));
    AlternarPanel(GetWorld(), ESTRVPanelLateral::Luz);
    // The stale host's open panels are forgotten. CAMERAS and REC were open before, but only the
    // panel asked for now comes up.
    EXPECT_TRUE(PanelAbierto(ESTRVPanelLateral::Luz));
    EXPECT_FALSE(PanelAbierto(ESTRVPanelLateral::Camaras));
    EXPECT_FALSE(PanelAbierto(ESTRVPanelLateral::Rec));
    EXPECT_TRUE(Otro->GetNumViewportWidgets() > 0);
    AlternarPanel(GetWorld(), ESTRVPanelLateral::Luz);
    EXPECT_FALSE(HostPanelesVivo());
}

TEST_F(StravikHostPanelesTest, LookingAroundNeedsTheRightButtonAndAFixedCameraStaysStill)
{
    AlternarPanel(GetWorld(), ESTRVPanelLateral::Camaras);
    // The look flag follows the mouse button from tick to tick, hence a tick before each check.
    UITick();
    EXPECT_TRUE(Jugador().IsLookInputIgnored());
    EXPECT_FALSE(Jugador().IsMoveInputIgnored());
    // The middle of a view 1280 wide, left of the panels, so the press lands on the view and not
    // on a panel.
    const FVector2D Vista(640.0, 600.0);
    UI().MouseDown(Vista, EKeys::RightMouseButton);
    UITick();
    EXPECT_FALSE(Jugador().IsLookInputIgnored()) << "the right button held turns the view";
    UI().MouseUp(Vista, EKeys::RightMouseButton);
    UITick();
    EXPECT_TRUE(Jugador().IsLookInputIgnored());

    UStravikCamaras::IrACamaraFija(GetWorld(), 1);
    AlternarPanel(GetWorld(), ESTRVPanelLateral::Luz);
    UI().MouseDown(Vista, EKeys::RightMouseButton);
    UITick();
    // The same press that freed the view a moment ago has no effect now: the fixed camera wins
    // over the held button, and it blocks moving as well.
    EXPECT_TRUE(Jugador().IsLookInputIgnored()) << "a fixed camera does not turn";
    EXPECT_TRUE(Jugador().IsMoveInputIgnored());
    UI().MouseUp(Vista, EKeys::RightMouseButton);
    AlternarPanel(GetWorld(), ESTRVPanelLateral::Luz);
    // CAMERAS is still open here. Closing one of two panels must not release the block that
    // belongs to the fixed camera.
    EXPECT_TRUE(Jugador().IsMoveInputIgnored());
}

TEST_F(StravikHostPanelesTest, RefreshesKeepTheLightSectionUntilTheLanguageChangesAndWaitForTyping)
{
    AlternarPanel(GetWorld(), ESTRVPanelLateral::Camaras);
    AlternarPanel(GetWorld(), ESTRVPanelLateral::Luz);
    UI().Layout();
    const std::shared_ptr<SWidget> Luz = Texto("SCENERY LIGHT");
    const std::shared_ptr<SWidget> Camaras = Texto("CAMERAS");
    RefrescarPanelCamaras();
    // Asked twice, so that keeping the light section does not hold for the first refresh alone.
    RefrescarPanelCamaras();
    UI().Layout();
    EXPECT_EQ(Texto("SCENERY LIGHT"), Luz) << "kept while open";
    EXPECT_NE(Texto("CAMERAS"), Camaras) << "CAMERAS is built anew";

    // The kept section carries texts in the old language, so a language change is the one case
    // here that must replace it. The later refresh keeps the new one again.
    FijarIdioma(true, false);
    UI().Layout();
    const std::shared_ptr<SWidget> LuzEs = Texto("LUZ ESCENOGRAF\u00CDA");
    ASSERT_NE(LuzEs, nullptr) << "rebuilt in the new language";
    RefrescarPanelCamaras();
    UI().Layout();
    EXPECT_EQ(Texto("LUZ ESCENOGRAF\u00CDA"), LuzEs) << "once";

    const std::shared_ptr<SEditableTextBox> Caja = CajaDeTexto();
    // Registers the box as a panel text box. With the focus from the click, TextoDePanelConFoco
    // answers true and refreshes are held back.
    TextosDePanel()[1] = Caja;
    ASSERT_TRUE(UI().Click(Caja));
    ASSERT_TRUE(TextoDePanelConFoco());
    const std::shared_ptr<SWidget> CamarasEs = Texto("C\u00C1MARAS");
    RefrescarPanelCamaras();
    AdvanceTime(0.5);
    EXPECT_EQ(Texto("C\u00C1MARAS"), CamarasEs) << "no rebuild while typing";
    // No further refresh is requested after this. The rebuild seen below is the one asked for
    // while typing, which was remembered and not dropped.
    FSlateApplication::Get().ClearKeyboardFocus();
    UITick();
    UITick();
    EXPECT_NE(Texto("C\u00C1MARAS"), CamarasEs) << "the first frame after the box lost focus";
}

TEST_F(StravikHostPanelesTest, TheCloseButtonsActOnTheNextTick)
{
    AlternarPanel(GetWorld(), ESTRVPanelLateral::Rec);
    AlternarPanel(GetWorld(), ESTRVPanelLateral::Luz);
    UI().Layout();
    ASSERT_TRUE(Pulsar("CLOSE  (L)"));
    EXPECT_FALSE(PanelAbierto(ESTRVPanelLateral::Luz));
    EXPECT_TRUE(PanelAbierto(ESTRVPanelLateral::Rec));
    // The host is laid out anew without SCENERY LIGHT.
    UI().Layout();
    ASSERT_TRUE(Pulsar("CLOSE  (O)"));
    // REC was the last open panel, so its close button takes the whole host away, not just the
    // section.
    UITick();
    EXPECT_FALSE(HostPanelesVivo());
}

TEST_F(StravikHostPanelesTest, TheKeysToggleTheirPanelsAndTheGameStillGetsThem)
{
    RegistrarTeclas();
    // Registered twice on purpose. If each press were handled twice, a panel would open and shut
    // again at once, and the cases below that expect a change would fail.
    RegistrarTeclas();
    int32_t TeclasL = 0;
    GetViewport()->OnInputKey().AddLambda([&TeclasL](const FKey& Tecla, EInputEvent Evento, const FModifierKeysState&) {
        if (Tecla == EKeys::L && Evento == EInputEvent::Pressed) ++TeclasL;
    });
    UI().Layout();
    // One press of L: the modifiers held, whether it is a key repeat, and whether the light panel
    // should change.
    struct FCaso
    {
        std::vector<FKey> Modificadores;
        bool bRepetida;
        bool bAlterna;
    };
    // Shift does not matter, while Control, Alt and Command on either side leave the key to other
    // shortcuts. A repeat is ignored, or a held key would make the panel flicker.
    const FCaso Casos[] = {
        {{}, false, true},
        {{EKeys::LeftShift}, false, true},
        {{EKeys::LeftControl}, false, false},
        {{EKeys::RightControl}, false, false},
        {{EKeys::LeftAlt}, false, false},
        {{EKeys::RightCommand}, false, false},
        {{}, true, false},
    };
    for (const FCaso& Caso : Casos)
    {
        // The state carries over between cases, so each compares with what it found. The first
        // press opens the panel, the second closes it, and the other five leave it closed.
        const bool bAntes = PanelAbierto(ESTRVPanelLateral::Luz);
        UI().PressKey(EKeys::L, Caso.Modificadores, Caso.bRepetida);
        EXPECT_EQ(PanelAbierto(ESTRVPanelLateral::Luz) != bAntes, Caso.bAlterna)
            << Caso.Modificadores.size() << " modifiers, repeat " << Caso.bRepetida;
    }
    // The two presses that toggled the panel must also reach the viewport, which shows that the
    // key handler does not consume them.
    EXPECT_GE(TeclasL, 2) << "the game hears L too";

    UI().PressKey(EKeys::C);
    EXPECT_TRUE(PanelAbierto(ESTRVPanelLateral::Camaras));
    UI().PressKey(EKeys::O);
    EXPECT_TRUE(PanelAbierto(ESTRVPanelLateral::Rec));
    UI().PressKey(EKeys::C);
    EXPECT_FALSE(PanelAbierto(ESTRVPanelLateral::Camaras));

    // Typing: in an editable text, or in a registered panel box.
    const std::shared_ptr<SEditableTextBox> Caja = CajaDeTexto();
    ASSERT_TRUE(UI().Click(Caja));
    // This box is not in TextosDePanel, so focus in an ordinary editable text is already enough to
    // count as typing.
    ASSERT_TRUE(EscribiendoTexto());
    const bool bLuz = PanelAbierto(ESTRVPanelLateral::Luz);
    UI().PressKey(EKeys::L);
    EXPECT_EQ(PanelAbierto(ESTRVPanelLateral::Luz), bLuz);
    FSlateApplication::Get().ClearKeyboardFocus();
    EXPECT_FALSE(EscribiendoTexto());

    // A player who controls no character.
    APawn* Tecnico = Jugador().GetPawn();
    Jugador().UnPossess();
    UI().PressKey(EKeys::L);
    EXPECT_EQ(PanelAbierto(ESTRVPanelLateral::Luz), bLuz);
    Jugador().Possess(Tecnico);

    // Another window is active: its world has no game viewport in it.
    const std::shared_ptr<SWindow> Otra = FSlateApplication::Get().AddWindow(SNew(SWindow).Title("Other").ClientSize(FVector2D(200, 200)));
    FSlateApplication::Get().ActivateWindow(Otra);
    // Sent straight to the Slate application while the other window is the active one.
    FSlateApplication::Get().ProcessKeyDownEvent(FKeyEvent(EKeys::L, FModifierKeysState(), false));
    EXPECT_EQ(PanelAbierto(ESTRVPanelLateral::Luz), bLuz);
    FSlateApplication::Get().DestroyWindowImmediately(Otra);
}
