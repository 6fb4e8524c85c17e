#pragma once
// UglTFRuntimeAsset: a parsed glTF model (Formats/GltfDocument.h) held for
// an actor to be built from it (glTFRuntimeAssetActor.h).
//
//   auto* Asset = NewObject<UglTFRuntimeAsset>(GetTransientPackage());
//   if (!Asset->SetDocument(Task->GetResult())) ...   // none, or no node to show: refused
//   Actor->Asset = Asset;
//
// The actor built from an asset takes it over: the asset hands its vertex
// arrays and pictures to that build, drops them once the build is done
// (ReleaseBuildData) and goes when the actor goes. Nodes, materials and
// lights stay while the asset lives. Game thread only.

#include "Formats/GltfDocument.h"
#include "Math/Matrix.h"
#include "Object/Reflection.h"

#include <functional>
#include <memory>

class UglTFRuntimeAsset : public UObject
{
    DECLARE_CLASS(UglTFRuntimeAsset, UObject)

public:
    // False, with the asset left as it was, for no document or one whose scene names no node.
    bool SetDocument(std::shared_ptr<FGltfDocument> InDocument);
    // Null until a document is set.
    FGltfDocument* GetDocument() const { return Document.get(); }
    // True once, for the build that takes the asset over (when it has a document).
    bool Claim();
    void ReleaseBuildData();

    // Every node of the scene once, parents before children (without recursion),
    // with its transform relative to the model's root.
    void ForEachSceneNode(const std::function<void(int32_t NodeIndex, const FMatrix& ToRoot)>& Visit) const;

private:
    std::shared_ptr<FGltfDocument> Document;
    bool bClaimed = false;
};
