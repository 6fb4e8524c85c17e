/*
 * Gives the renderer a device, a graphics queue and texture resources with Direct3D 12 interfaces,
 * and registers itself for that during static initialisation. The objects are reference-counted
 * and leave as shared void pointers whose deleter releases one reference. Pixel access goes to the
 * texture's CPU mirror, while a fence signal passes through the render commands and then the GPU
 * work queue.
 */
#include "Video/RHI/D3D12RHIBackend.h"

#include "Render/RHI/DynamicRHI.h"
#include "Render/RHI/RHIGPUQueue.h"
#include "Render/RHI/RHITextureMirror.h"
#include "Render/RenderingThread.h"
#include "Video/D3D/D3D12Device.h"
#include "Video/D3D/D3DObject.h"

#include <cstring>

namespace
{
    class FMirrorResource final : public TD3DObject<ID3D12Resource, ID3DPixelAccess>
    {
    public:
        explicit FMirrorResource(std::shared_ptr<FRHITextureMirror> InMirror) : Mirror(std::move(InMirror)) {}

        D3D12_RESOURCE_DESC GetDesc() override
        {
            const D3D_PIXEL_DESC Pixels = GetPixelDesc();
            return {Pixels.Width, Pixels.Height, Pixels.Format};
        }
        D3D_PIXEL_DESC GetPixelDesc() override
        {
            return {static_cast<UINT>(Mirror->GetWidth()), static_cast<UINT>(Mirror->GetHeight()),
                    static_cast<DXGI_FORMAT>(FPixelFormatInfo::DXGIFormat(Mirror->GetFormat(), Mirror->IsSRGB()))};
        }
        void* LockPixels() override { return Mirror->Lock(); }
        void UnlockPixels(bool bWritten) override { Mirror->Unlock(bWritten); }
        // Dest must have room for GetSizeBytes() bytes. Unlock gets false because the mirror was
        // only read; WritePixels passes true.
        HRESULT ReadPixels(void* Dest) override
        {
            std::memcpy(Dest, Mirror->Lock(), Mirror->GetSizeBytes());
            Mirror->Unlock(false);
            return S_OK;
        }
        HRESULT WritePixels(const void* Source) override
        {
            std::memcpy(Mirror->Lock(), Source, Mirror->GetSizeBytes());
            Mirror->Unlock(true);
            return S_OK;
        }

    private:
        // The casts matter: the two interfaces lie at different addresses within the object, and
        // the caller receives a bare void pointer. IUnknown is answered through ID3D12Resource, so
        // repeated queries give the same pointer.
        void* FindInterface(REFIID Riid) override
        {
            if (Riid == ID3D12Resource::Iid || Riid == IUnknown::Iid) return static_cast<ID3D12Resource*>(this);
            if (Riid == ID3DPixelAccess::Iid) return static_cast<ID3DPixelAccess*>(this);
            return nullptr;
        }
        std::shared_ptr<FRHITextureMirror> Mirror;
    };

    class FRenderQueue final : public TD3DObject<ID3D12CommandQueue>
    {
    public:
        // S_OK means the signal is queued, not done. The added reference keeps the fence alive if
        // the caller lets go meanwhile, and is given back after the signal.
        HRESULT Signal(ID3D12Fence* Fence, UINT64 Value) override
        {
            if (!Fence) return E_INVALIDARG;
            Fence->AddRef();
            ENQUEUE_RENDER_COMMAND(SignalNativeFence)([Fence, Value](FRHICommandListImmediate&) {
                FRHIGPUQueue::SubmitWork([Fence, Value] {
                    Fence->Signal(Value);
                    Fence->Release();
                });
            });
            return S_OK;
        }

    private:
        void* FindInterface(REFIID Riid) override
        {
            if (Riid == ID3D12CommandQueue::Iid || Riid == IUnknown::Iid) return static_cast<ID3D12CommandQueue*>(this);
            return nullptr;
        }
    };

    // Takes over one existing reference and adds none. As must already point to the interface that
    // users cast back to, since void loses the type.
    std::shared_ptr<void> Owned(IUnknown* Object, void* As)
    {
        return std::shared_ptr<void>(As, [Object](void*) { Object->Release(); });
    }

    class FD3D12RHIBackend final : public IRHINativeBackend
    {
    public:
        std::shared_ptr<void> CreateDevice() override
        {
            FRenderQueue* Queue = new FRenderQueue();
            ID3D12Device* Device = CreateD3D12Device(Queue);
            // Gives up the reference from new, leaving the queue to the device.
            Queue->Release();
            return Owned(Device, Device);
        }
        std::shared_ptr<void> CreateGraphicsQueue(void* Device) override
        {
            ID3D12CommandQueue* Queue = nullptr;
            // The void pointer must hold an ID3D12Device, as CreateDevice returns it.
            if (!Device || FAILED(static_cast<ID3D12Device*>(Device)->GetDefaultQueue(&Queue))) return nullptr;
            return Owned(Queue, Queue);
        }
        std::shared_ptr<void> CreateTextureResource(void*, const std::shared_ptr<FRHITextureMirror>& Mirror) override
        {
            FMirrorResource* Resource = new FMirrorResource(Mirror);
            return Owned(static_cast<ID3D12Resource*>(Resource), static_cast<ID3D12Resource*>(Resource));
        }
    };

    FD3D12RHIBackend GBackend;
    // Defined after GBackend, so the backend is constructed before its address is handed over. The
    // bool exists to run the call at load.
    const bool GRegistered = [] {
        FDynamicRHI::SetNativeBackend(&GBackend);
        return true;
    }();
}
