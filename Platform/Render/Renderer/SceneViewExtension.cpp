/*
 * Keeps a global list of weak references to extensions and, for each view family, picks the active
 * ones and runs their set-up hooks. The family then holds them by shared reference, so they
 * outlive their owner's release for as long as the family needs them.
 */
#include "Render/Renderer/SceneViewExtension.h"

#include <mutex>

namespace
{
    std::mutex GExtensionsMutex;
    std::vector<std::weak_ptr<ISceneViewExtension>> GExtensions;
}

void FSceneViewExtensions::Register(const std::shared_ptr<ISceneViewExtension>& Extension)
{
    if (!Extension) return;
    std::lock_guard Lock(GExtensionsMutex);
    std::erase_if(GExtensions, [](const std::weak_ptr<ISceneViewExtension>& Entry) { return Entry.expired(); });
    for (const auto& Entry : GExtensions)
    {
        if (Entry.lock() == Extension) return;
    }
    GExtensions.push_back(Extension);
}

std::vector<std::shared_ptr<ISceneViewExtension>> FSceneViewExtensions::GetAll()
{
    std::lock_guard Lock(GExtensionsMutex);
    std::vector<std::shared_ptr<ISceneViewExtension>> Live;
    for (const auto& Entry : GExtensions)
    {
        if (auto Extension = Entry.lock()) Live.push_back(std::move(Extension));
    }
    return Live;
}

size_t FSceneViewExtensions::NumRegistered()
{
    // Counts live extensions only; expired entries stay listed until the next Register.
    return GetAll().size();
}

void FSceneViewExtensions::SetupViewFamily(FSceneViewFamily& Family, const FSceneViewExtensionContext& Context)
{
    Family.ViewExtensions.clear();
    // GetAll returns a copy and releases the mutex, so a hook may itself call Register without
    // deadlock.
    for (auto& Extension : GetAll())
    {
        if (Extension->IsActiveThisFrame(Context)) Family.ViewExtensions.push_back(std::move(Extension));
    }
    // Every family hook runs before the first view hook, and views must already be in the family
    // to be set up.
    for (const auto& Extension : Family.ViewExtensions) Extension->SetupViewFamily(Family);
    for (const auto& View : Family.Views)
    {
        for (const auto& Extension : Family.ViewExtensions) Extension->SetupView(Family, *View);
    }
    for (const auto& Extension : Family.ViewExtensions) Extension->BeginRenderViewFamily(Family);
}
