// Alt+Enter and F11 on the game's window, with fake monitors.

#include "Core/FileHelper.h"
#include "Core/Paths.h"
#include "Engine/Engine.h"
#include "Engine/GameUserSettings.h"
#include "Frame/StravikTeclasVentana.h"
#include "UITesting/UITest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
    // Rectangles are given as left, top, right, bottom, not as a position and a size: {1920, 0,
    // 4480, 1440} is a display 2560 wide and 1440 high.
    FMonitorInfo Monitor(FPlatformRect Pantalla, FPlatformRect Area, bool bPrincipal)
    {
        FMonitorInfo Info;
        Info.DisplayRect = Pantalla;
        Info.WorkArea = Area;
        Info.bIsPrimary = bPrincipal;
        return Info;
    }

    // Registers the key preprocessor for each test over a fixed monitor layout, so a test can
    // switch modes with a simulated key or by calling AlternarModoVentana directly.
    class FStravikTeclasVentanaTest : public FUITest
    {
    protected:
        void SetUp() override
        {
            FUITest::SetUp();
            // A 1920 x 1080 primary display with a task bar, and a 2560 x 1440 one to its right.
            FDisplayMetrics Metricas;
            // The primary display is described twice, here and as the first entry of MonitorInfo.
            // Both must keep the same numbers, or results would depend on which one the code
            // reads.
            Metricas.PrimaryDisplayWidth = 1920;
            Metricas.PrimaryDisplayHeight = 1080;
            Metricas.PrimaryDisplayWorkAreaRect = {0, 0, 1920, 1040};
            // The order matters: ACentreBetweenMonitorsUsesThePrimaryDisplay moves the second
            // display through index 1.
            Metricas.MonitorInfo = {Monitor({0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true),
                                    Monitor({1920, 0, 4480, 1440}, {1920, 0, 4480, 1400}, false)};
            UI().App().SetDisplayMetrics(Metricas);
            UI().App().RegisterInputPreProcessor(Preprocesador);
            // The tests expect the first switch to leave windowed mode, so the mode is set here
            // and not taken from whatever the settings hold.
            Ajustes().SetFullscreenMode(EWindowMode::Windowed);
        }
        void TearDown() override
        {
            // Unregistered while the application from the base fixture can still be used, hence
            // before the base TearDown.
            UI().App().UnregisterInputPreProcessor(Preprocesador);
            FUITest::TearDown();
        }

        UGameUserSettings& Ajustes() { return *GEngine->GetGameUserSettings(); }
        // The size is fixed at 1280 x 720, so the window's centre is at (X + 640, Y + 360). The
        // tests choose X and Y to put that centre on a given monitor.
        void ColocarVentana(double X, double Y) { UI().GetWindow()->ReshapeWindow({X, Y}, {1280, 720}); }
        FVector2D PosicionVentana() { return UI().GetWindow()->GetPositionInScreen(); }

        // Kept as a member because TearDown has to pass the same instance that SetUp registered.
        std::shared_ptr<FPreprocesadorVentana> Preprocesador = std::make_shared<FPreprocesadorVentana>();
    };
}

// The rows fit a width of three quarters of the area, at least 1280 but no wider than the area,
// and a 16:9 height that leaves 40 free. For 1920 x 1040 that is 1440 x 810, centred at (240,
// 115). For 1366 x 728 the width rises to 1280, and its height of 720 is cut to 688.
TEST(StravikTeclasVentana, OrdinaryWindowOnAWorkArea)
{
    struct FCaso
    {
        FPlatformRect Area;
        FIntPoint Tamano;
        // In desktop coordinates, so it includes the area's own corner: the area starting at
        // (1920, 40) expects 1920 + 240 = 2160 and 40 + 115 = 155.
        FIntPoint Posicion;
    };
    const FCaso Casos[] = {
        {{0, 0, 1920, 1040}, {1440, 810}, {240, 115}},
        {{0, 0, 1366, 728}, {1280, 688}, {43, 20}},
        {{0, 0, 1024, 768}, {1024, 576}, {0, 96}},
        {{0, 0, 1024, 600}, {1024, 560}, {0, 20}},
        {{0, 0, 3840, 2120}, {2880, 1620}, {480, 250}},
        {{1920, 40, 3840, 1080}, {1440, 810}, {2160, 155}},
        {{-1280, 0, 0, 1024}, {1280, 720}, {-1280, 152}},
        // Work areas too small for the margin still give a window.
        {{0, 0, 800, 30}, {800, 1}, {0, 14}},
        {{0, 0, 0, 0}, {1, 1}, {0, 0}},
        {{10, 10, 5, 5}, {1, 1}, {7, 10}},
    };
    for (const FCaso& C : Casos)
    {
        const FVentanaNormal Ventana = VentanaNormalEn(C.Area);
        EXPECT_EQ(Ventana.Tamano, C.Tamano) << C.Area.Left << "," << C.Area.Top << " " << C.Area.Right << "," << C.Area.Bottom;
        EXPECT_EQ(Ventana.Posicion, C.Posicion) << C.Area.Left << "," << C.Area.Top << " " << C.Area.Right << "," << C.Area.Bottom;
    }
}

TEST_F(FStravikTeclasVentanaTest, KeysThatSwitchAreConsumed)
{
    // Without focus on the viewport, a key that the preprocessor lets through would not reach the
    // listener below, and the rows expecting one arrival would fail.
    UI().App().SetAllUserFocusToGameViewport();
    std::vector<FKey> Vistas;
    GetViewport()->OnInputKey().AddLambda([&Vistas](const FKey& Tecla, EInputEvent Evento, const FModifierKeysState&) {
        // Only the first press is recorded. Releases and repeats arrive as other events and would
        // spoil the count of one.
        if (Evento == EInputEvent::Pressed) Vistas.push_back(Tecla);
    });
    struct FCaso
    {
        const char* Caso;
        FKey Tecla;
        std::vector<FKey> Modificadores;
        // Passed to PressKey as the auto-repeat flag. A key held down must not flip the mode back
        // and forth.
        bool bRepetida;
        bool bCambia;
    };
    const FCaso Casos[] = {
        {"left Alt+Enter", EKeys::Enter, {EKeys::LeftAlt}, false, true},
        {"right Alt+Enter", EKeys::Enter, {EKeys::RightAlt}, false, true},
        {"Ctrl+Alt+Enter", EKeys::Enter, {EKeys::LeftControl, EKeys::LeftAlt}, false, true},
        {"F11", EKeys::F11, {}, false, true},
        {"Shift+F11", EKeys::F11, {EKeys::LeftShift}, false, true},
        {"held F11", EKeys::F11, {}, true, false},
        {"held Alt+Enter", EKeys::Enter, {EKeys::LeftAlt}, true, false},
        {"Enter alone", EKeys::Enter, {}, false, false},
        {"Ctrl+Enter", EKeys::Enter, {EKeys::LeftControl}, false, false},
        {"F10", EKeys::F10, {}, false, false},
    };
    for (const FCaso& C : Casos)
    {
        // Read again for each row because the mode carries over: the first five rows each switch
        // it, so they alternate between leaving windowed mode and returning to it.
        const EWindowMode::Type Antes = Ajustes().GetFullscreenMode();
        Vistas.clear();
        const bool bManejada = UI().PressKey(C.Tecla, C.Modificadores, C.bRepetida);
        EXPECT_EQ(Ajustes().GetFullscreenMode() != Antes, C.bCambia) << C.Caso;
        // Counts the row's main key alone, so presses of Ctrl, Alt or Shift that reach the game do
        // not matter.
        const auto Llegadas = std::count(Vistas.begin(), Vistas.end(), C.Tecla);
        // For repeated keys only the unchanged mode is checked. Whether they reach the game is
        // left open, so neither branch below covers them.
        if (C.bCambia)
        {
            EXPECT_TRUE(bManejada) << C.Caso;
            EXPECT_EQ(Llegadas, 0) << C.Caso << " reached the game";
        }
        else if (!C.bRepetida)
        {
            EXPECT_EQ(Llegadas, 1) << C.Caso << " should reach the game";
        }
    }
}

TEST_F(FStravikTeclasVentanaTest, SwitchesOnTheWindowsMonitorAndBack)
{
    // The centre is (740, 460), on the primary display.
    ColocarVentana(100, 100);
    AlternarModoVentana();
    EXPECT_EQ(Ajustes().GetFullscreenMode(), EWindowMode::WindowedFullscreen);
    // The whole display, task bar included. The work area would give a height of 1040.
    EXPECT_EQ(Ajustes().GetScreenResolution(), FIntPoint(1920, 1080));
    // The borderless window is expected 50 in from the monitor's corner on both axes. On the
    // second monitor the same rule gives 1920 + 50 = 1970.
    EXPECT_EQ(PosicionVentana(), FVector2D(50, 50));

    std::string Guardado;
    // Read straight after the switch, which shows that switching itself writes the settings,
    // without a separate save. The value 1 searched for below is WindowedFullscreen.
    ASSERT_TRUE(FFileHelper::LoadFileToString(Guardado, FPaths::Combine(FPaths::GeneratedConfigDir(), "Linux/GameUserSettings.ini")));
    EXPECT_NE(Guardado.find("FullscreenMode=1"), std::string::npos) << "saved for the next start";

    AlternarModoVentana();
    EXPECT_EQ(Ajustes().GetFullscreenMode(), EWindowMode::Windowed);
    EXPECT_EQ(Ajustes().GetScreenResolution(), FIntPoint(1440, 810));
    EXPECT_EQ(PosicionVentana(), FVector2D(240, 115));

    // Centre on the second monitor: borderless over it, back to a window on its work area.
    ColocarVentana(2500, 300);
    // The centre is now (3140, 660), inside the second display, so its 2560 x 1440 is used and not
    // the primary's size.
    AlternarModoVentana();
    EXPECT_EQ(Ajustes().GetScreenResolution(), FIntPoint(2560, 1440));
    EXPECT_EQ(PosicionVentana(), FVector2D(1970, 50));
    AlternarModoVentana();
    // Three quarters of 2560 is 1920, with a height of 1080. Centred on the 2560 x 1400 work area,
    // that is 1920 + 320 = 2240 across and 160 down.
    EXPECT_EQ(Ajustes().GetScreenResolution(), FIntPoint(1920, 1080));
    EXPECT_EQ(PosicionVentana(), FVector2D(2240, 160));

    // Full screen also leaves for a window.
    Ajustes().SetFullscreenMode(EWindowMode::Fullscreen);
    // Brings the window back to the primary display. Left on the second one, it would return to
    // 1920 x 1080 and not 1440 x 810.
    ColocarVentana(0, 0);
    AlternarModoVentana();
    EXPECT_EQ(Ajustes().GetFullscreenMode(), EWindowMode::Windowed);
    EXPECT_EQ(Ajustes().GetScreenResolution(), FIntPoint(1440, 810));
}

TEST_F(FStravikTeclasVentanaTest, ACentreBetweenMonitorsUsesThePrimaryDisplay)
{
    FDisplayMetrics Metricas;
    UI().App().GetDisplayMetrics(Metricas);
    // Moving the second display to 2000 leaves a gap from 1920 to 2000 that belongs to no monitor.
    Metricas.MonitorInfo[1].DisplayRect = {2000, 0, 4560, 1440};
    UI().App().SetDisplayMetrics(Metricas);
    // Puts the centre at x = 1950, in the gap, although the window itself overlaps the primary
    // display.
    ColocarVentana(1950 - 640, 100);
    AlternarModoVentana();
    EXPECT_EQ(Ajustes().GetScreenResolution(), FIntPoint(1920, 1080));
    EXPECT_EQ(PosicionVentana(), FVector2D(50, 50));
}

TEST_F(FStravikTeclasVentanaTest, WithoutTheGameViewportNothingSwitchesButTheKeyIsTaken)
{
    UGameViewportClient* Vista = GEngine->GameViewport;
    // The pointer is put back at the end of the test. The checks in between are EXPECT and not
    // ASSERT, so a failure cannot return early and leave it null.
    GEngine->GameViewport = nullptr;
    EXPECT_TRUE(UI().PressKey(EKeys::F11));
    EXPECT_EQ(Ajustes().GetFullscreenMode(), EWindowMode::Windowed);
    GEngine->GameViewport = Vista;
}
