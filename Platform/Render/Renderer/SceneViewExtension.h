#pragma once
// Scene view extensions: objects that take part in the rendering of every
// view family while they are active.
//
//   class FMyCapture : public FSceneViewExtensionBase { ... };
//   std::shared_ptr<FMyCapture> Capture = FSceneViewExtensions::NewExtension<FMyCapture>();
//
// The registry holds extensions weakly: an extension ends when its owner
// drops the last shared reference. Registering prunes ended entries and never
// lists one extension twice. Game thread: the activity test, family and view
// set-up. Rendering thread: the post-processing subscription and callbacks.

#include "Render/Renderer/PostProcessPass.h"
#include "Render/Renderer/SceneView.h"

#include <memory>
#include <vector>

struct FSceneViewExtensionContext
{
    UWorld* World = nullptr;
};

class ISceneViewExtension
{
public:
    virtual ~ISceneViewExtension() = default;
    virtual void SetupViewFamily(FSceneViewFamily& /*InViewFamily*/) {}
    virtual void SetupView(FSceneViewFamily& /*InViewFamily*/, FSceneView& /*InView*/) {}
    virtual void BeginRenderViewFamily(FSceneViewFamily& /*InViewFamily*/) {}
    // Adds callbacks to run after Pass of this view (rendering thread).
    virtual void SubscribeToPostProcessingPass(EPostProcessingPass /*Pass*/, const FSceneView& /*InView*/,
                                               FAfterPassCallbackDelegateArray& /*InOutPassCallbacks*/, bool /*bIsPassEnabled*/)
    {
    }
    virtual bool IsActiveThisFrame(const FSceneViewExtensionContext& /*Context*/) const { return true; }
};

class FSceneViewExtensionBase : public ISceneViewExtension
{
};

class FSceneViewExtensions
{
public:
    template <class T, class... A>
    static std::shared_ptr<T> NewExtension(A&&... Args)
    {
        auto Extension = std::make_shared<T>(std::forward<A>(Args)...);
        Register(Extension);
        return Extension;
    }
    static void Register(const std::shared_ptr<ISceneViewExtension>& Extension);
    // Live extensions, in registration order.
    static std::vector<std::shared_ptr<ISceneViewExtension>> GetAll();
    static size_t NumRegistered();
    // Gathers the active extensions into the family and runs their family and view set-up.
    static void SetupViewFamily(FSceneViewFamily& Family, const FSceneViewExtensionContext& Context);
};
