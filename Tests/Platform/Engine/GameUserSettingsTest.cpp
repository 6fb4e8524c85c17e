/*
 * Drives the engine's user settings through their setters, the ini file on disk and the console
 * variables, and checks that these agree. One test saves and restarts, one writes a file of bad
 * values and restarts, and one applies without a restart. Since values are read in at engine
 * start, a file must be in place before RestartEngine() is called.
 */
#include "Core/ConfigCache.h"
#include "Core/ConsoleManager.h"
#include "Core/FileHelper.h"
#include "Core/Paths.h"
#include "Engine/Engine.h"
#include "Engine/GameUserSettings.h"
#include "Harness/EngineTest.h"

namespace
{
    class FGameUserSettingsTest : public FEngineTest
    {
    protected:
        // Looked up from GEngine at each call and not kept, so checks made after RestartEngine()
        // ask the settings object the engine holds by then.
        UGameUserSettings& Settings() { return *GEngine->GetGameUserSettings(); }
        std::string SettingsFile() const { return FPaths::Combine(FPaths::GeneratedConfigDir(), "Linux/GameUserSettings.ini"); }
    };

    int32_t ConsoleInt(const char* Name)
    {
        // Name must be a registered console variable, as the lookup's result is used without a
        // null check.
        return IConsoleManager::Get().FindConsoleVariable(Name)->GetInt();
    }
}

TEST_F(FGameUserSettingsTest, SavedSettingsComeBackAfterARestart)
{
    Settings().SetVSyncEnabled(true);
    Settings().SetFullscreenMode(EWindowMode::Windowed);
    Settings().SetScreenResolution(FIntPoint(1440, 810));
    Settings().SetFrameRateLimit(30.0f);
    Settings().SetOverallScalabilityLevel(1);
    // Both the file check and the restart below depend on this save, so a failure ends the test
    // here.
    ASSERT_TRUE(Settings().SaveSettings());

    std::string Text;
    ASSERT_TRUE(FFileHelper::LoadFileToString(Text, SettingsFile()));
    EXPECT_NE(Text.find("[/Script/Engine.GameUserSettings]"), std::string::npos);
    EXPECT_NE(Text.find("ResolutionSizeX=1440"), std::string::npos);
    EXPECT_NE(Text.find("[ScalabilityGroups]"), std::string::npos);

    RestartEngine();
    EXPECT_TRUE(Settings().IsVSyncEnabled());
    EXPECT_EQ(Settings().GetFullscreenMode(), EWindowMode::Windowed);
    EXPECT_EQ(Settings().GetScreenResolution(), FIntPoint(1440, 810));
    EXPECT_EQ(Settings().GetFrameRateLimit(), 30.0f);
    EXPECT_EQ(Settings().GetOverallScalabilityLevel(), 1);
    // Loaded settings are in effect from the start.
    EXPECT_EQ(ConsoleInt("r.VSync"), 1);
    // Overall level 1 is meant to reach the single quality groups; shadow quality is the sample.
    EXPECT_EQ(ConsoleInt("sg.ShadowQuality"), 1);
    EXPECT_EQ(GEngine->GetMaxTickRate(), 30.0f);
}

TEST_F(FGameUserSettingsTest, ValuesOutOfRangeInTheFileKeepTheDefaults)
{
    ASSERT_TRUE(FFileHelper::SaveStringToFile("[/Script/Engine.GameUserSettings]\n"
                                              "ResolutionSizeX=0\nResolutionSizeY=-5\nFullscreenMode=7\nFrameRateLimit=-60\nbUseVSync=banana\n"
                                              "[ScalabilityGroups]\nsg.ShadowQuality=99\nsg.TextureQuality=two\n",
                                              SettingsFile()));
    RestartEngine();
    EXPECT_EQ(Settings().GetScreenResolution(), FIntPoint(1280, 720));
    EXPECT_EQ(Settings().GetFullscreenMode(), EWindowMode::WindowedFullscreen);
    EXPECT_EQ(Settings().GetFrameRateLimit(), 0.0f);
    EXPECT_FALSE(Settings().IsVSyncEnabled());
    // 99 is a number, so it is brought down to the highest level, while "two" is no number and
    // leaves texture quality at its default of 3.
    EXPECT_EQ(Settings().GetQualityLevels().ShadowQuality, Scalability::NumLevels - 1) << "levels are clamped";
    EXPECT_EQ(Settings().GetQualityLevels().TextureQuality, 3);
    // Shadows and textures now stand at different levels, so no single overall level fits and -1
    // is returned.
    EXPECT_EQ(Settings().GetOverallScalabilityLevel(), -1);
}

TEST_F(FGameUserSettingsTest, ApplyingPutsSettingsIntoEffectAndTellsTheWindow)
{
    FIntPoint Told;
    // Starts as a mode other than the one applied, so a callback that never runs fails the check.
    EWindowMode::Type ToldMode = EWindowMode::Fullscreen;
    const FDelegateHandle Handle = UGameUserSettings::OnApplyResolution().AddLambda([&](FIntPoint Size, EWindowMode::Type Mode) {
        Told = Size;
        ToldMode = Mode;
    });
    Settings().SetScreenResolution(FIntPoint(1024, 576));
    Settings().SetFullscreenMode(EWindowMode::Windowed);
    Settings().SetVSyncEnabled(true);
    Settings().ApplySettings(false);
    // The lambda holds references to this test's locals and the delegate is static, so it must be
    // removed before they go out of scope.
    UGameUserSettings::OnApplyResolution().Remove(Handle);
    EXPECT_EQ(Told, FIntPoint(1024, 576));
    EXPECT_EQ(ToldMode, EWindowMode::Windowed);
    EXPECT_EQ(ConsoleInt("r.VSync"), 1);
    EXPECT_EQ(Settings().GetLastConfirmedScreenResolution(), FIntPoint(1024, 576));
    EXPECT_TRUE(FPaths::FileExists(SettingsFile())) << "applying saves";

    // Bad values are refused by the setters.
    Settings().SetScreenResolution(FIntPoint(0, 100));
    Settings().SetFrameRateLimit(-1.0f);
    EXPECT_EQ(Settings().GetScreenResolution(), FIntPoint(1024, 576));
    // The limit was never set in this test, so refusing -1 leaves it at 0.
    EXPECT_EQ(Settings().GetFrameRateLimit(), 0.0f);
}
