#pragma once
// UglTFRuntimeFunctionLibrary: loading a glTF model at once, on the game
// thread (asynchronous parses: glTFRuntimeParseTask.h).
//
//   UglTFRuntimeAsset* Asset = UglTFRuntimeFunctionLibrary::glTFLoadAssetFromFilename(Path, false);
//   if (!Asset) ...   // not parsed (the reason is logged) or nothing to show
//
// A relative path is taken from the project's content folder when
// bPathRelativeToContent, else as it is. The asset lives in the transient
// package until an actor built from it takes it over.

#include "Engine/BlueprintFunctionLibrary.h"

#include <string>

class UglTFRuntimeAsset;

class UglTFRuntimeFunctionLibrary : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(UglTFRuntimeFunctionLibrary, UBlueprintFunctionLibrary)

public:
    static void BindMembers(TClassBuilder<UglTFRuntimeFunctionLibrary>& B);

    static UglTFRuntimeAsset* glTFLoadAssetFromFilename(const std::string& Filename, bool bPathRelativeToContent);
};
