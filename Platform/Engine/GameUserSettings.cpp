/*
 * Moves the video settings between three places: this object, the configuration file and the
 * running game. LoadSettings fills the object from the file, and SaveSettings writes it back.
 * Applying pushes VSync, the frame-rate limit and the quality levels into console variables, while
 * resolution and window mode go out through an event shared by all instances. The last confirmed
 * resolution and mode are held beside the current ones and catch up only when ConfirmVideoMode
 * runs or the defaults are restored.
 */
#include "Engine/GameUserSettings.h"

#include "Core/ConfigCache.h"
#include "Core/ConsoleManager.h"

#include <cmath>

IMPLEMENT_CLASS(UGameUserSettings, "/Script/Engine", CLASS_Config)

namespace
{
    constexpr const char* Section = "/Script/Engine.GameUserSettings";

    TAutoConsoleVariable<int32_t> CVarVSync("r.VSync", 0, "0: frames are shown as soon as they are drawn. 1: wait for the display's refresh.");
    TAutoConsoleVariable<float> CVarMaxFPS("t.MaxFPS", 0.0f, "Frame-rate limit in frames per second; 0 is unlimited.");

    bool IsWindowMode(int32_t Mode)
    {
        // Relies on Fullscreen being the lowest and Windowed the highest of the mode values.
        return Mode >= EWindowMode::Fullscreen && Mode <= EWindowMode::Windowed;
    }
}

void UGameUserSettings::BindMembers(TClassBuilder<UGameUserSettings>& B)
{
    B.Property<&UGameUserSettings::bUseVSync>("bUseVSync", CPF_Config);
    B.Property<&UGameUserSettings::ResolutionSizeX>("ResolutionSizeX", CPF_Config);
    B.Property<&UGameUserSettings::ResolutionSizeY>("ResolutionSizeY", CPF_Config);
    B.Property<&UGameUserSettings::FullscreenMode>("FullscreenMode", CPF_Config);
    B.Property<&UGameUserSettings::FrameRateLimit>("FrameRateLimit", CPF_Config);
}

TMulticastDelegate<void(FIntPoint, EWindowMode::Type)>& UGameUserSettings::OnApplyResolution()
{
    // One event for the whole class, built on first use, so listeners can bind before a settings
    // object exists.
    static TMulticastDelegate<void(FIntPoint, EWindowMode::Type)> Event;
    return Event;
}

void UGameUserSettings::SetFullscreenMode(EWindowMode::Type InMode)
{
    if (IsWindowMode(InMode)) FullscreenMode = InMode;
}

void UGameUserSettings::SetScreenResolution(FIntPoint Resolution)
{
    // Both sides are taken or neither: 1920 x 0 leaves the old width in place as well.
    if (Resolution.X < 1 || Resolution.Y < 1) return;
    ResolutionSizeX = Resolution.X;
    ResolutionSizeY = Resolution.Y;
}

void UGameUserSettings::SetWindowPosition(int32_t X, int32_t Y)
{
    WindowPosX = X;
    WindowPosY = Y;
}

void UGameUserSettings::SetFrameRateLimit(float NewLimit)
{
    // Infinity would pass the second test, so finiteness is checked too.
    if (std::isfinite(NewLimit) && NewLimit >= 0.0f) FrameRateLimit = NewLimit;
}

void UGameUserSettings::SetToDefaults()
{
    bUseVSync = false;
    ResolutionSizeX = LastUserConfirmedResolutionSizeX = 1280;
    ResolutionSizeY = LastUserConfirmedResolutionSizeY = 720;
    WindowPosX = WindowPosY = -1;
    FullscreenMode = LastConfirmedFullscreenMode = EWindowMode::WindowedFullscreen;
    FrameRateLimit = 0.0f;
    ScalabilityQuality = Scalability::FQualityLevels();
}

void UGameUserSettings::LoadSettings(bool /*bForceReload*/)
{
    // Defaults go in first, so a key that is missing or refused below falls back to them and not
    // to the object's earlier value. Unsaved changes are lost, even when there is no GConfig.
    SetToDefaults();
    if (!GConfig) return;
    const std::string& File = GGameUserSettingsIni;
    GConfig->GetBool(Section, "bUseVSync", bUseVSync, File);
    // Each side is checked on its own, unlike in SetScreenResolution: a file with width 1920 and
    // height 0 loads as 1920 x 720.
    auto ReadSize = [&](const char* Key, int32_t& Value) {
        int32_t Read = 0;
        if (GConfig->GetInt(Section, Key, Read, File) && Read >= 1) Value = Read;
    };
    ReadSize("ResolutionSizeX", ResolutionSizeX);
    ReadSize("ResolutionSizeY", ResolutionSizeY);
    ReadSize("LastUserConfirmedResolutionSizeX", LastUserConfirmedResolutionSizeX);
    ReadSize("LastUserConfirmedResolutionSizeY", LastUserConfirmedResolutionSizeY);
    // Positions have no range check; negative values are accepted, and -1 is the default.
    GConfig->GetInt(Section, "WindowPosX", WindowPosX, File);
    GConfig->GetInt(Section, "WindowPosY", WindowPosY, File);
    // Read into a local first, so a number outside the window modes never reaches the field that
    // the getters cast to the enum.
    auto ReadMode = [&](const char* Key, int32_t& Value) {
        int32_t Read = 0;
        if (GConfig->GetInt(Section, Key, Read, File) && IsWindowMode(Read)) Value = Read;
    };
    ReadMode("FullscreenMode", FullscreenMode);
    ReadMode("LastConfirmedFullscreenMode", LastConfirmedFullscreenMode);
    float Limit = 0.0f;
    // Goes through the setter so that the file's value meets the same checks as one set in code.
    if (GConfig->GetFloat(Section, "FrameRateLimit", Limit, File)) SetFrameRateLimit(Limit);
    Scalability::LoadState(ScalabilityQuality, File);
}

bool UGameUserSettings::SaveSettings()
{
    if (!GConfig) return false;
    const std::string& File = GGameUserSettingsIni;
    GConfig->SetInt(Section, "Version", SettingsVersion, File);
    GConfig->SetBool(Section, "bUseVSync", bUseVSync, File);
    GConfig->SetInt(Section, "ResolutionSizeX", ResolutionSizeX, File);
    GConfig->SetInt(Section, "ResolutionSizeY", ResolutionSizeY, File);
    GConfig->SetInt(Section, "LastUserConfirmedResolutionSizeX", LastUserConfirmedResolutionSizeX, File);
    GConfig->SetInt(Section, "LastUserConfirmedResolutionSizeY", LastUserConfirmedResolutionSizeY, File);
    GConfig->SetInt(Section, "WindowPosX", WindowPosX, File);
    GConfig->SetInt(Section, "WindowPosY", WindowPosY, File);
    GConfig->SetInt(Section, "FullscreenMode", FullscreenMode, File);
    GConfig->SetInt(Section, "LastConfirmedFullscreenMode", LastConfirmedFullscreenMode, File);
    GConfig->SetFloat(Section, "FrameRateLimit", FrameRateLimit, File);
    Scalability::SaveState(ScalabilityQuality, File);
    // The calls above fill in the configuration values; this one writes them to disk, and its
    // result is the one returned.
    return GConfig->Flush(false, File);
}

void UGameUserSettings::ApplyNonResolutionSettings()
{
    if (IConsoleVariable* VSync = CVarVSync.AsVariable()) VSync->Set(bUseVSync ? 1 : 0, ECVF_SetByGameSetting);
    if (IConsoleVariable* MaxFPS = CVarMaxFPS.AsVariable()) MaxFPS->Set(FrameRateLimit, ECVF_SetByGameSetting);
    Scalability::SetQualityLevels(ScalabilityQuality);
}

void UGameUserSettings::ApplyResolutionSettings(bool /*bCheckForCommandLineOverrides*/)
{
    // Listeners run before the confirmation, so during the broadcast the last confirmed getters
    // still return the previous mode and size.
    OnApplyResolution().Broadcast(GetScreenResolution(), GetFullscreenMode());
    ConfirmVideoMode();
}

void UGameUserSettings::ApplySettings(bool bCheckForCommandLineOverrides)
{
    ApplyResolutionSettings(bCheckForCommandLineOverrides);
    ApplyNonResolutionSettings();
    // Saving comes last because ApplyResolutionSettings has by then updated the confirmed values,
    // and the file must hold those too.
    SaveSettings();
}

void UGameUserSettings::ConfirmVideoMode()
{
    // Changes the object only; the confirmed values reach the file with the next SaveSettings.
    LastConfirmedFullscreenMode = FullscreenMode;
    LastUserConfirmedResolutionSizeX = ResolutionSizeX;
    LastUserConfirmedResolutionSizeY = ResolutionSizeY;
}
