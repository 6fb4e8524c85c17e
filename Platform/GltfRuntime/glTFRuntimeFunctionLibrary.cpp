/*
 * Runs a parse task on the calling thread, without the pool or the test seam, and wraps its
 * document in a new asset.
 */
#include "GltfRuntime/glTFRuntimeFunctionLibrary.h"

#include "Core/Paths.h"
#include "GltfRuntime/glTFRuntimeAsset.h"
#include "GltfRuntime/glTFRuntimeParseTask.h"

IMPLEMENT_CLASS(UglTFRuntimeFunctionLibrary, "/Script/glTFRuntime", CLASS_None)

void UglTFRuntimeFunctionLibrary::BindMembers(TClassBuilder<UglTFRuntimeFunctionLibrary>& B)
{
    B.Function("glTFLoadAssetFromFilename", &UglTFRuntimeFunctionLibrary::glTFLoadAssetFromFilename, {"Filename", "bPathRelativeToContent"});
}

UglTFRuntimeAsset* UglTFRuntimeFunctionLibrary::glTFLoadAssetFromFilename(const std::string& Filename, bool bPathRelativeToContent)
{
    // Both conditions must hold for the content folder to be put in front, so an absolute path is
    // used unchanged even with the flag set.
    const std::string Path = bPathRelativeToContent && FPaths::IsRelative(Filename) ? FPaths::Combine(FPaths::ProjectContentDir(), Filename) : Filename;
    FglTFRuntimeParseTask Parse(Path);
    Parse.Run();
    auto* Asset = NewObject<UglTFRuntimeAsset>(GetTransientPackage());
    // The result is null after a failed parse, so this one test covers that case too.
    if (Asset->SetDocument(Parse.GetResult())) return Asset;
    Asset->MarkAsGarbage();
    return nullptr;
}
