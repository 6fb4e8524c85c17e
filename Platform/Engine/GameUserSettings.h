#pragma once
// UGameUserSettings: the user's video settings, kept in the game user
// settings file (GGameUserSettingsIni) under [/Script/Engine.GameUserSettings]
// with the engine's keys (bUseVSync, ResolutionSizeX/Y, FullscreenMode,
// FrameRateLimit, ...) and the quality levels under [ScalabilityGroups].
//
// Setters only change the object; ApplyNonResolutionSettings puts VSync, the
// frame-rate limit and the quality levels into effect ("r.VSync", "t.MaxFPS",
// "sg.*"), ApplyResolutionSettings tells the window (OnApplyResolution),
// ApplySettings does both and saves. LoadSettings reads the file; values that
// are missing or out of range keep their defaults (resolution at least 1 x 1,
// window mode one of the three, frame-rate limit not negative).

#include "Core/Delegate.h"
#include "Core/WindowMode.h"
#include "Engine/Scalability.h"
#include "Math/IntPoint.h"
#include "Object/Reflection.h"

class UGameUserSettings : public UObject
{
    DECLARE_CLASS(UGameUserSettings, UObject)

public:
    static void BindMembers(TClassBuilder<UGameUserSettings>& B);

    void SetVSyncEnabled(bool bEnable) { bUseVSync = bEnable; }
    bool IsVSyncEnabled() const { return bUseVSync; }
    void SetFullscreenMode(EWindowMode::Type InMode);
    EWindowMode::Type GetFullscreenMode() const { return static_cast<EWindowMode::Type>(FullscreenMode); }
    EWindowMode::Type GetLastConfirmedFullscreenMode() const { return static_cast<EWindowMode::Type>(LastConfirmedFullscreenMode); }
    // Sizes below 1 are refused.
    void SetScreenResolution(FIntPoint Resolution);
    FIntPoint GetScreenResolution() const { return {ResolutionSizeX, ResolutionSizeY}; }
    FIntPoint GetLastConfirmedScreenResolution() const { return {LastUserConfirmedResolutionSizeX, LastUserConfirmedResolutionSizeY}; }
    FIntPoint GetWindowPosition() const { return {WindowPosX, WindowPosY}; }
    void SetWindowPosition(int32_t X, int32_t Y);
    // Frames per second; 0 is unlimited; negative or not finite is refused.
    void SetFrameRateLimit(float NewLimit);
    float GetFrameRateLimit() const { return FrameRateLimit; }
    void SetOverallScalabilityLevel(int32_t Value) { ScalabilityQuality.SetFromSingleQualityLevel(Value); }
    // -1 when the groups differ.
    int32_t GetOverallScalabilityLevel() const { return ScalabilityQuality.GetSingleQualityLevel(); }
    const Scalability::FQualityLevels& GetQualityLevels() const { return ScalabilityQuality; }
    void SetQualityLevels(const Scalability::FQualityLevels& Levels) { ScalabilityQuality = Levels; }

    void SetToDefaults();
    void LoadSettings(bool bForceReload = false);
    // Writes the file now (through a temporary file); false when that failed.
    bool SaveSettings();
    void ApplySettings(bool bCheckForCommandLineOverrides);
    void ApplyNonResolutionSettings();
    void ApplyResolutionSettings(bool bCheckForCommandLineOverrides);
    void ConfirmVideoMode();

    // Raised by ApplyResolutionSettings with the resolution and window mode.
    static TMulticastDelegate<void(FIntPoint, EWindowMode::Type)>& OnApplyResolution();

    static constexpr int32_t SettingsVersion = 5;

private:
    bool bUseVSync = false;
    int32_t ResolutionSizeX = 1280;
    int32_t ResolutionSizeY = 720;
    int32_t LastUserConfirmedResolutionSizeX = 1280;
    int32_t LastUserConfirmedResolutionSizeY = 720;
    int32_t WindowPosX = -1;
    int32_t WindowPosY = -1;
    int32_t FullscreenMode = EWindowMode::WindowedFullscreen;
    int32_t LastConfirmedFullscreenMode = EWindowMode::WindowedFullscreen;
    float FrameRateLimit = 0.0f;
    Scalability::FQualityLevels ScalabilityQuality;
};
