#pragma once
// Scalability: the quality groups of the renderer (view distance, shadows,
// textures, ...), each a level 0 (low) to 4 (cinematic), plus the resolution
// quality in percent. The current levels live in the console variables
// "sg.<Group>Quality" ("sg.ResolutionQuality"), which the render area reads;
// the game user settings save them in [ScalabilityGroups].

#include <cstdint>
#include <string>

namespace Scalability
{
    inline constexpr int32_t NumLevels = 5;

    struct FQualityLevels
    {
        float ResolutionQuality = 100.0f;
        int32_t ViewDistanceQuality = 3;
        int32_t AntiAliasingQuality = 3;
        int32_t ShadowQuality = 3;
        int32_t GlobalIlluminationQuality = 3;
        int32_t ReflectionQuality = 3;
        int32_t PostProcessQuality = 3;
        int32_t TextureQuality = 3;
        int32_t EffectsQuality = 3;
        int32_t FoliageQuality = 3;
        int32_t ShadingQuality = 3;

        // Every group to Level, clamped into [0, NumLevels - 1].
        void SetFromSingleQualityLevel(int32_t Level);
        // The level every group shares, or -1 when they differ.
        int32_t GetSingleQualityLevel() const;
        bool operator==(const FQualityLevels&) const = default;
    };

    // Through the console variables, as set by the game settings.
    void SetQualityLevels(const FQualityLevels& Levels);
    FQualityLevels GetQualityLevels();
    // [ScalabilityGroups] of a configuration file; missing or bad keys keep their current values.
    void LoadState(FQualityLevels& Levels, const std::string& IniName);
    void SaveState(const FQualityLevels& Levels, const std::string& IniName);
}
