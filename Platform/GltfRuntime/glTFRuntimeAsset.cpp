/*
 * Carries one parsed glTF document through a single claimed build, flattening its node trees into
 * placed nodes and emptying its bulky arrays afterwards.
 */
#include "GltfRuntime/glTFRuntimeAsset.h"

#include <utility>
#include <vector>

IMPLEMENT_CLASS(UglTFRuntimeAsset, "/Script/glTFRuntime", CLASS_None)

bool UglTFRuntimeAsset::SetDocument(std::shared_ptr<FGltfDocument> InDocument)
{
    if (!InDocument || InDocument->SceneNodes.empty()) return false;
    Document = std::move(InDocument);
    return true;
}

bool UglTFRuntimeAsset::Claim()
{
    // Nothing here resets bClaimed, not even a later SetDocument, so one asset feeds at most one
    // build.
    if (!Document || bClaimed) return false;
    bClaimed = true;
    return true;
}

void UglTFRuntimeAsset::ReleaseBuildData()
{
    if (!Document) return;
    for (FGltfMesh& Mesh : Document->Meshes)
    {
        Mesh.Positions = {};
        Mesh.Normals = {};
        Mesh.UV0 = {};
        Mesh.Indices = {};
    }
    for (FGltfImage& Image : Document->Images) Image.Picture = FImage();
}

void UglTFRuntimeAsset::ForEachSceneNode(const std::function<void(int32_t NodeIndex, const FMatrix& ToRoot)>& Visit) const
{
    if (!Document) return;
    // The document's nodes form trees (each node has one parent at most), so each is met once.
    std::vector<std::pair<int32_t, FMatrix>> Pending;
    // The stack is popped from the back, so siblings go in reversed: roots 4, 9 are pushed as 9, 4
    // and visited as 4, 9.
    for (auto It = Document->SceneNodes.rbegin(); It != Document->SceneNodes.rend(); ++It) Pending.emplace_back(*It, FMatrix());
    while (!Pending.empty())
    {
        const auto [Index, Parent] = Pending.back();
        Pending.pop_back();
        const FGltfNode& Node = Document->Nodes[static_cast<size_t>(Index)];
        FMatrix ToRoot = Node.Local * Parent;
        // A NaN in one node's transform would spread to its whole subtree, so such a node takes
        // its parent's placement.
        if (ToRoot.ContainsNaN()) ToRoot = Parent;
        Visit(Index, ToRoot);
        for (auto Child = Node.Children.rbegin(); Child != Node.Children.rend(); ++Child) Pending.emplace_back(*Child, ToRoot);
    }
}
