#pragma once
// GDynamicRHI: the renderer as the engine names it, and the native device
// under it that other libraries (video sharing) work with.
//
//   if (GDynamicRHI && CaseBlind::Equals(GDynamicRHI->GetName(), "D3D12")) ...
//   auto* Device = static_cast<ID3D12Device*>(GDynamicRHI->RHIGetNativeDevice());
//
// GDynamicRHI exists while a device lives (FRHI::Init to FRHI::Shutdown). It
// is named "D3D12": the native interfaces are the Direct3D 12 stand-ins that
// the Video area registers as the native backend at start-up. Tests may give
// it another name. Without a backend every native object is null. Native
// objects are made on first request and live as long as their owner: the
// device and queue as long as GDynamicRHI, a texture's as long as the texture.

#include <memory>
#include <string>
#include <string_view>

class FRHITextureMirror;

class IRHINativeBackend
{
public:
    virtual ~IRHINativeBackend() = default;
    // The deleters release the objects.
    virtual std::shared_ptr<void> CreateDevice() = 0;
    virtual std::shared_ptr<void> CreateGraphicsQueue(void* Device) = 0;
    virtual std::shared_ptr<void> CreateTextureResource(void* Device, const std::shared_ptr<FRHITextureMirror>& Mirror) = 0;
};

class FDynamicRHI
{
public:
    const std::string& GetName() const { return Name; }
    void SetName(std::string_view NewName) { Name = NewName; }
    void* RHIGetNativeDevice();
    void* RHIGetNativeGraphicsQueue();

    // Called once by the backend's library as it loads.
    static void SetNativeBackend(IRHINativeBackend* Backend);
    // Null without a device or a backend.
    static std::shared_ptr<void> CreateNativeTextureResource(const std::shared_ptr<FRHITextureMirror>& Mirror);

private:
    std::string Name = "D3D12";
    std::shared_ptr<void> Device;
    std::shared_ptr<void> Queue;
};

extern FDynamicRHI* GDynamicRHI;
