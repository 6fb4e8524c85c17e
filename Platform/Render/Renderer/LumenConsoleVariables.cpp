// The engine's global-illumination settings that application code tunes by
// name. This renderer has no global illumination: they are kept, read and
// set like any console variable, and change nothing in the picture.

#include "Core/ConsoleManager.h"

namespace
{
    TAutoConsoleVariable<int32_t> CVarDirectLightingUpdateFactor(
        "r.LumenScene.DirectLighting.UpdateFactor", 32, "How often the scene's direct lighting is brought up to date: lower is sooner. No effect here.");
    TAutoConsoleVariable<int32_t> CVarRadiosityUpdateFactor(
        "r.LumenScene.Radiosity.UpdateFactor", 64, "How often the scene's bounced light is brought up to date: lower is sooner. No effect here.");
}
