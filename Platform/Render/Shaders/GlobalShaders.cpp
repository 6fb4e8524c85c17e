/*
 * Compiles each global shader program on demand and keeps it in a static table indexed by the
 * enum. An entry belongs to one device generation and is cleared when Get sees another. The
 * returned pointer is owned by the table, so callers should fetch it again rather than keep it
 * across devices.
 */
#include "Render/Shaders/GlobalShaders.h"

#include "Render/RHI/RHI.h"

#include <array>

namespace
{
    struct FCachedProgram
    {
        uint32_t Generation = 0;
        bool bTried = false;
        FRHIShaderProgramRef Program;
    };
}

const FRHIShaderProgram* FGlobalShaders::Get(EGlobalShader Shader)
{
    if (!FRHI::CanCallGL()) return nullptr;
    static std::array<FCachedProgram, static_cast<size_t>(EGlobalShader::Count)> Cache;
    FCachedProgram& Entry = Cache[static_cast<size_t>(Shader)];
    if (Entry.Generation != FRHI::GetGeneration())
    {
        // A program of an old device died with it (its release is a no-op now).
        Entry = FCachedProgram{FRHI::GetGeneration(), false, nullptr};
    }
    if (!Entry.bTried)
    {
        // Set before compiling, so a program that fails stays null and is not compiled again until
        // the device changes.
        Entry.bTried = true;
        switch (Shader)
        {
        case EGlobalShader::Screen: Entry.Program = FRHIShaderProgram::Create("Screen", ShaderSources::ScreenVertex, ShaderSources::ScreenPixel); break;
        case EGlobalShader::Mesh: Entry.Program = FRHIShaderProgram::Create("Mesh", ShaderSources::MeshVertex, ShaderSources::MeshPixel); break;
        case EGlobalShader::Slate: Entry.Program = FRHIShaderProgram::Create("Slate", ShaderSources::SlateVertex, ShaderSources::SlatePixel); break;
        case EGlobalShader::Count: break;
        }
    }
    return Entry.Program.get();
}
