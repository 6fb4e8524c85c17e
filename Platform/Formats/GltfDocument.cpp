/*
 * Both entry points go through Guarded, which turns an exception into false with Error set. Parse
 * then runs its stages in a fixed order: split the container, check the raw JSON, load it with
 * tinygltf, check the model, convert it. The first stage to fail ends the run.
 */
#include "Formats/GltfDocument.h"

#include "Core/FileHelper.h"
#include "Core/Logging.h"
#include "Core/Paths.h"
#include "Core/StringUtil.h"
#include "Formats/Gltf/GltfContainer.h"
#include "Formats/Gltf/GltfConvert.h"
#include "Formats/Gltf/GltfLoader.h"
#include "Formats/Gltf/GltfModelCheck.h"

#include <exception>

DEFINE_LOG_CATEGORY_STATIC(LogGltf, Log, All);

namespace
{
    bool Parse(std::span<const uint8_t> Bytes, const std::string& BaseFolder, const std::string& Name, FGltfDocument& Out, std::string& Error,
               const FGltfParseLimits& Limits)
    {
        FGltfText Text;
        // The && chain matters: the split fills Text.Json before the two checks read it, and both
        // must pass before tinygltf parses the text.
        if (!SplitGltfContainer(Bytes, Text, Error) || !CheckJsonNesting(Text.Json, Limits.MaxJsonDepth, Error) ||
            !CheckImageViews(Text.Json, Error))
        {
            return false;
        }
        tinygltf::Model Model;
        std::string Warnings;
        if (!LoadTinyGltf(Text, BaseFolder, Limits.Images, Limits.MaxFileBytes, Model, Error, Warnings)) return false;
        // Warnings are only logged; the model still goes on.
        if (!Warnings.empty()) UE_LOG(LogGltf, Warning, "%s: %s", Name.c_str(), Warnings.c_str());
        // Conversion follows indices that CheckGltfModel has vouched for, so it must come second.
        // It is also the only stage given Out.
        return CheckGltfModel(Model, Limits.MaxUnpacked, Error) && ConvertGltfModel(Model, Out, Error);
    }

    // tinygltf and the JSON reader may throw (memory running out); nothing gets past here.
    bool Guarded(std::span<const uint8_t> Bytes, const std::string& BaseFolder, const std::string& Name, FGltfDocument& Out, std::string& Error,
                 const FGltfParseLimits& Limits)
    {
        try
        {
            return Parse(Bytes, BaseFolder, Name, Out, Error, Limits);
        }
        catch (const std::exception& Exception)
        {
            Error = Exception.what();
        }
        catch (...)
        {
            Error = "the reader failed";
        }
        return false;
    }
}

bool ParseGltfFile(const std::string& Path, FGltfDocument& Out, std::string& Error, const FGltfParseLimits& Limits)
{
    std::vector<uint8_t> Bytes;
    // Asked first so that an oversized file gets its own message; the load below is held to the
    // same limit.
    if (IFileManager::Get().FileSize(Path) > Limits.MaxFileBytes)
    {
        Error = Printf("the file is larger than %lld bytes", static_cast<long long>(Limits.MaxFileBytes));
        return false;
    }
    if (!FFileHelper::LoadFileToArray(Bytes, Path, Limits.MaxFileBytes))
    {
        Error = "the file cannot be read (missing, not a regular file, or not readable)";
        return false;
    }
    return Guarded(Bytes, FPaths::GetPath(Path), Path, Out, Error, Limits);
}

bool ParseGltfMemory(std::span<const uint8_t> Bytes, const std::string& BaseFolder, FGltfDocument& Out, std::string& Error,
                     const FGltfParseLimits& Limits)
{
    return Guarded(Bytes, BaseFolder, BaseFolder.empty() ? "glTF in memory" : BaseFolder, Out, Error, Limits);
}
