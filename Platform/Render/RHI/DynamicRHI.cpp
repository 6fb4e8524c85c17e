/*
 * Creates the native device, queue and texture objects on demand through one registered backend,
 * caching the device and queue in the FDynamicRHI that was asked.
 */
#include "Render/RHI/DynamicRHI.h"

FDynamicRHI* GDynamicRHI = nullptr;

namespace
{
    IRHINativeBackend* GNativeBackend = nullptr;
}

void FDynamicRHI::SetNativeBackend(IRHINativeBackend* Backend)
{
    GNativeBackend = Backend;
}

void* FDynamicRHI::RHIGetNativeDevice()
{
    if (!Device && GNativeBackend) Device = GNativeBackend->CreateDevice();
    return Device.get();
}

void* FDynamicRHI::RHIGetNativeGraphicsQueue()
{
    // The queue is made from the device, so the device is requested first. A failed creation
    // leaves the member null, and the next call tries again.
    if (!Queue && GNativeBackend && RHIGetNativeDevice()) Queue = GNativeBackend->CreateGraphicsQueue(Device.get());
    return Queue.get();
}

std::shared_ptr<void> FDynamicRHI::CreateNativeTextureResource(const std::shared_ptr<FRHITextureMirror>& Mirror)
{
    if (!GDynamicRHI || !GNativeBackend || !Mirror) return nullptr;
    void* NativeDevice = GDynamicRHI->RHIGetNativeDevice();
    return NativeDevice ? GNativeBackend->CreateTextureResource(NativeDevice, Mirror) : nullptr;
}
