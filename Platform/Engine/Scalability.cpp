/*
 * Ties each quality group to a console variable and to a field of FQualityLevels through one
 * table, which drives registering, setting, reading, loading and saving alike. The console
 * variables hold the current levels, while FQualityLevels is a plain copy that callers fill and
 * pass around. LoadState and SaveState only move values between such a copy and the configuration,
 * so loaded levels reach the console variables once they are given to SetQualityLevels.
 */
#include "Engine/Scalability.h"

#include "Core/ConfigCache.h"
#include "Core/ConsoleManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
    using namespace Scalability;

    struct FGroup
    {
        const char* Name;
        int32_t FQualityLevels::*Level;
    };

    // The table is built on the first call, so FScalabilityVariables can use it during static
    // initialisation. A new group needs a field in FQualityLevels and an entry here; the loops
    // below then pick it up. The names are also the configuration keys, so renaming one loses its
    // saved level.
    const std::vector<FGroup>& Groups()
    {
        static const std::vector<FGroup> All = {
            {"sg.ViewDistanceQuality", &FQualityLevels::ViewDistanceQuality},
            {"sg.AntiAliasingQuality", &FQualityLevels::AntiAliasingQuality},
            {"sg.ShadowQuality", &FQualityLevels::ShadowQuality},
            {"sg.GlobalIlluminationQuality", &FQualityLevels::GlobalIlluminationQuality},
            {"sg.ReflectionQuality", &FQualityLevels::ReflectionQuality},
            {"sg.PostProcessQuality", &FQualityLevels::PostProcessQuality},
            {"sg.TextureQuality", &FQualityLevels::TextureQuality},
            {"sg.EffectsQuality", &FQualityLevels::EffectsQuality},
            {"sg.FoliageQuality", &FQualityLevels::FoliageQuality},
            {"sg.ShadingQuality", &FQualityLevels::ShadingQuality},
        };
        return All;
    }

    constexpr const char* ResolutionQualityName = "sg.ResolutionQuality";
    constexpr const char* Section = "ScalabilityGroups";

    int32_t ClampLevel(int32_t Level)
    {
        return std::clamp(Level, 0, NumLevels - 1);
    }

    // Registers the variables as a side effect of constructing the static instance below. The
    // defaults, 100 and 3, match those of FQualityLevels and should stay equal to them.
    struct FScalabilityVariables
    {
        FScalabilityVariables()
        {
            IConsoleManager& Console = IConsoleManager::Get();
            Console.RegisterConsoleVariable(ResolutionQualityName, 100.0f, "Screen percentage of the 3D view (10 to 100).", ECVF_Scalability);
            for (const FGroup& Group : Groups())
            {
                Console.RegisterConsoleVariable(Group.Name, 3, "Quality level of the group: 0 low .. 4 cinematic.", ECVF_Scalability);
            }
        }
    };
    const FScalabilityVariables ScalabilityVariables;
}

void Scalability::FQualityLevels::SetFromSingleQualityLevel(int32_t Level)
{
    const int32_t Clamped = ClampLevel(Level);
    for (const FGroup& Group : Groups()) this->*Group.Level = Clamped;
}

int32_t Scalability::FQualityLevels::GetSingleQualityLevel() const
{
    // The first group is the reference: all groups at 2 give 2, and a single one at 3 gives -1.
    // The resolution quality takes no part.
    const int32_t First = this->*Groups().front().Level;
    for (const FGroup& Group : Groups())
    {
        if (this->*Group.Level != First) return -1;
    }
    return First;
}

void Scalability::SetQualityLevels(const FQualityLevels& Levels)
{
    IConsoleManager& Console = IConsoleManager::Get();
    if (IConsoleVariable* Resolution = Console.FindConsoleVariable(ResolutionQualityName))
    {
        // Out-of-range input is clamped, not refused: a resolution of 5 becomes 10, and below a
        // level of 7 becomes 4.
        Resolution->Set(std::clamp(Levels.ResolutionQuality, 10.0f, 100.0f), ECVF_SetByGameSetting);
    }
    for (const FGroup& Group : Groups())
    {
        if (IConsoleVariable* Variable = Console.FindConsoleVariable(Group.Name)) Variable->Set(ClampLevel(Levels.*Group.Level), ECVF_SetByGameSetting);
    }
}

Scalability::FQualityLevels Scalability::GetQualityLevels()
{
    FQualityLevels Levels;
    IConsoleManager& Console = IConsoleManager::Get();
    if (const IConsoleVariable* Resolution = Console.FindConsoleVariable(ResolutionQualityName)) Levels.ResolutionQuality = Resolution->GetFloat();
    for (const FGroup& Group : Groups())
    {
        if (const IConsoleVariable* Variable = Console.FindConsoleVariable(Group.Name)) Levels.*Group.Level = Variable->GetInt();
    }
    return Levels;
}

void Scalability::LoadState(FQualityLevels& Levels, const std::string& IniName)
{
    if (!GConfig) return;
    float Resolution = Levels.ResolutionQuality;
    // std::clamp lets a NaN through, because comparisons with it are false, so the value is tested
    // first.
    if (GConfig->GetFloat(Section, ResolutionQualityName, Resolution, IniName) && std::isfinite(Resolution)) Levels.ResolutionQuality = std::clamp(Resolution, 10.0f, 100.0f);
    for (const FGroup& Group : Groups())
    {
        int32_t Level = Levels.*Group.Level;
        if (GConfig->GetInt(Section, Group.Name, Level, IniName)) Levels.*Group.Level = ClampLevel(Level);
    }
}

void Scalability::SaveState(const FQualityLevels& Levels, const std::string& IniName)
{
    if (!GConfig) return;
    GConfig->SetFloat(Section, ResolutionQualityName, Levels.ResolutionQuality, IniName);
    for (const FGroup& Group : Groups()) GConfig->SetInt(Section, Group.Name, Levels.*Group.Level, IniName);
}
