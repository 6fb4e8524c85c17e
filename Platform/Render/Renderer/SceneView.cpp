/*
 * Lets show flags be switched by name through a table that pairs each name with a pointer to its
 * member.
 */
#include "Render/Renderer/SceneView.h"

#include "Core/CaseBlind.h"

bool FEngineShowFlags::SetSingleFlag(const char* Name, bool bEnabled)
{
    struct FEntry
    {
        const char* Name;
        // A pointer to member names the field without an object, so one static table serves every
        // FEngineShowFlags.
        bool FEngineShowFlags::*Flag;
    };
    static const FEntry Entries[] = {
        {"Game", &FEngineShowFlags::Game},
        {"Lighting", &FEngineShowFlags::Lighting},
        {"DirectionalLights", &FEngineShowFlags::DirectionalLights},
        {"PointLights", &FEngineShowFlags::PointLights},
        {"SkyLighting", &FEngineShowFlags::SkyLighting},
        {"StaticMeshes", &FEngineShowFlags::StaticMeshes},
        {"TextRender", &FEngineShowFlags::TextRender},
        {"Translucency", &FEngineShowFlags::Translucency},
        {"PostProcessing", &FEngineShowFlags::PostProcessing},
        {"Tonemapper", &FEngineShowFlags::Tonemapper},
        {"AtmosphereAndSky", &FEngineShowFlags::AtmosphereAndSky},
    };
    for (const FEntry& Entry : Entries)
    {
        // A null Name is replaced before the comparison, so Equals always gets a string.
        if (CaseBlind::Equals(Entry.Name, Name ? Name : ""))
        {
            this->*Entry.Flag = bEnabled;
            return true;
        }
    }
    // No flag has been changed when this is reached.
    return false;
}
