#include "Video/D3D/D3D11On12.h"
#include "Video/D3D/D3DObject.h"
#include "Video/D3D/D3DSharedTexture.h"

#include <cstring>
#include <memory>
#include <vector>

namespace
{
    // How a fence of this device reaches the Direct3D 12 fence under it.
    struct ID3D11FenceOn12 : IUnknown
    {
        static constexpr GUID Iid = {0x2b1f6c0e, 0x7d45, 0x4e2a, {0x91, 0x3c, 0x6f, 0x0b, 0x52, 0xa8, 0xd4, 0x17}};
        virtual ID3D12Fence* GetFence12() = 0;
    };

    size_t PictureBytes(const D3D_PIXEL_DESC& Desc)
    {
        return static_cast<size_t>(Desc.Width) * Desc.Height * DXGIBytesPerPixel(Desc.Format);
    }

    void FillTextureDesc(const D3D_PIXEL_DESC& Pixels, UINT MiscFlags, D3D11_TEXTURE2D_DESC* Desc)
    {
        if (!Desc) return;
        *Desc = D3D11_TEXTURE2D_DESC();
        Desc->Width = Pixels.Width;
        Desc->Height = Pixels.Height;
        Desc->Format = Pixels.Format;
        Desc->MiscFlags = MiscFlags;
    }

    // A texture whose pixels are a buffer of this process.
    class FPlainTexture final : public TD3DObject<ID3D11Texture2D, ID3DPixelAccess>
    {
    public:
        explicit FPlainTexture(const D3D_PIXEL_DESC& InDesc) : Desc(InDesc), Pixels(PictureBytes(InDesc), 0) {}
        void GetDesc(D3D11_TEXTURE2D_DESC* Out) override { FillTextureDesc(Desc, 0, Out); }
        D3D_PIXEL_DESC GetPixelDesc() override { return Desc; }
        void* LockPixels() override { return Pixels.data(); }
        void UnlockPixels(bool) override {}
        HRESULT ReadPixels(void* Dest) override
        {
            std::memcpy(Dest, Pixels.data(), Pixels.size());
            return S_OK;
        }
        HRESULT WritePixels(const void* Source) override
        {
            std::memcpy(Pixels.data(), Source, Pixels.size());
            return S_OK;
        }

    private:
        void* FindInterface(REFIID Riid) override
        {
            if (Riid == ID3D11Texture2D::Iid || Riid == ID3D11Resource::Iid || Riid == IUnknown::Iid) return static_cast<ID3D11Texture2D*>(this);
            if (Riid == ID3DPixelAccess::Iid) return static_cast<ID3DPixelAccess*>(this);
            return nullptr;
        }
        D3D_PIXEL_DESC Desc;
        std::vector<uint8_t> Pixels;
    };

    // A texture in shared memory: made here (writable) or opened by its handle (read-only).
    class FSharedTexture final : public TD3DObject<ID3D11Texture2D, IDXGIResource, ID3DPixelAccess>
    {
    public:
        FSharedTexture(std::unique_ptr<FD3DSharedTexture> InShared, bool bInWritable) : Shared(std::move(InShared)), bWritable(bInWritable) {}
        void GetDesc(D3D11_TEXTURE2D_DESC* Out) override { FillTextureDesc(Shared->GetDesc(), D3D11_RESOURCE_MISC_SHARED, Out); }
        HRESULT GetSharedHandle(HANDLE* Handle) override
        {
            if (!Handle) return E_INVALIDARG;
            *Handle = reinterpret_cast<HANDLE>(static_cast<uintptr_t>(Shared->GetHandle()));
            return S_OK;
        }
        D3D_PIXEL_DESC GetPixelDesc() override { return Shared->GetDesc(); }
        void* LockPixels() override { return nullptr; }
        void UnlockPixels(bool) override {}
        HRESULT ReadPixels(void* Dest) override { return Shared->Read(Dest) ? S_OK : E_FAIL; }
        HRESULT WritePixels(const void* Source) override { return bWritable && Shared->Write(Source) ? S_OK : E_FAIL; }

    private:
        void* FindInterface(REFIID Riid) override
        {
            if (Riid == ID3D11Texture2D::Iid || Riid == ID3D11Resource::Iid || Riid == IUnknown::Iid) return static_cast<ID3D11Texture2D*>(this);
            if (Riid == IDXGIResource::Iid) return static_cast<IDXGIResource*>(this);
            if (Riid == ID3DPixelAccess::Iid) return static_cast<ID3DPixelAccess*>(this);
            return nullptr;
        }
        std::unique_ptr<FD3DSharedTexture> Shared;
        bool bWritable;
    };

    // A Direct3D 11 alias of a Direct3D 12 resource: its pixels, while acquired.
    class FWrappedResource final : public TD3DObject<ID3D11Texture2D, ID3DPixelAccess>
    {
    public:
        explicit FWrappedResource(ID3DPixelAccess* InTarget) : Target(InTarget) { Target->AddRef(); }
        ~FWrappedResource() override { Target->Release(); }
        void SetAcquired(bool bInAcquired) { bAcquired = bInAcquired; }

        void GetDesc(D3D11_TEXTURE2D_DESC* Out) override { FillTextureDesc(Target->GetPixelDesc(), 0, Out); }
        D3D_PIXEL_DESC GetPixelDesc() override { return Target->GetPixelDesc(); }
        void* LockPixels() override { return bAcquired ? Target->LockPixels() : nullptr; }
        void UnlockPixels(bool bWritten) override { Target->UnlockPixels(bWritten); }
        HRESULT ReadPixels(void* Dest) override { return bAcquired ? Target->ReadPixels(Dest) : E_FAIL; }
        HRESULT WritePixels(const void* Source) override { return bAcquired ? Target->WritePixels(Source) : E_FAIL; }

    private:
        void* FindInterface(REFIID Riid) override
        {
            if (Riid == ID3D11Texture2D::Iid || Riid == ID3D11Resource::Iid || Riid == IUnknown::Iid) return static_cast<ID3D11Texture2D*>(this);
            if (Riid == ID3DPixelAccess::Iid) return static_cast<ID3DPixelAccess*>(this);
            if (Riid == FWrappedResourceIid) return this;
            return nullptr;
        }

    public:
        static constexpr GUID FWrappedResourceIid = {0x7e0c2d55, 0x19a3, 0x4f6b, {0xa2, 0x0e, 0x33, 0x8d, 0x71, 0xc4, 0x09, 0x5a}};

    private:
        ID3DPixelAccess* Target;
        bool bAcquired = false;
    };

    class FFence11 final : public TD3DObject<ID3D11Fence, ID3D11FenceOn12>
    {
    public:
        explicit FFence11(ID3D12Fence* InFence) : Fence(InFence) {}
        ~FFence11() override { Fence->Release(); }
        UINT64 GetCompletedValue() override { return Fence->GetCompletedValue(); }
        ID3D12Fence* GetFence12() override { return Fence; }

    private:
        void* FindInterface(REFIID Riid) override
        {
            if (Riid == ID3D11Fence::Iid || Riid == IUnknown::Iid) return static_cast<ID3D11Fence*>(this);
            if (Riid == ID3D11FenceOn12::Iid) return static_cast<ID3D11FenceOn12*>(this);
            return nullptr;
        }
        ID3D12Fence* Fence;
    };

    class FContext final : public TD3DObject<ID3D11DeviceContext4>
    {
    public:
        explicit FContext(ID3D12CommandQueue* InQueue) : Queue(InQueue) { Queue->AddRef(); }
        ~FContext() override { Queue->Release(); }

        void CopyResource(ID3D11Resource* Dest, ID3D11Resource* Source) override
        {
            ID3DPixelAccess* To = D3DQuery<ID3DPixelAccess>(Dest);
            ID3DPixelAccess* From = D3DQuery<ID3DPixelAccess>(Source);
            if (To && From) Copy(*To, *From);
            SafeRelease(To);
            SafeRelease(From);
        }
        void UpdateSubresource(ID3D11Resource* Dest, UINT, const void* Pixels, UINT RowPitch) override
        {
            ID3DPixelAccess* To = D3DQuery<ID3DPixelAccess>(Dest);
            if (!To || !Pixels)
            {
                SafeRelease(To);
                return;
            }
            const D3D_PIXEL_DESC Desc = To->GetPixelDesc();
            const size_t RowBytes = static_cast<size_t>(Desc.Width) * DXGIBytesPerPixel(Desc.Format);
            if (RowPitch == RowBytes)
            {
                To->WritePixels(Pixels);
            }
            else if (RowPitch > RowBytes)
            {
                std::vector<uint8_t> Packed(RowBytes * Desc.Height);
                for (UINT Row = 0; Row < Desc.Height; ++Row) std::memcpy(&Packed[Row * RowBytes], static_cast<const uint8_t*>(Pixels) + static_cast<size_t>(Row) * RowPitch, RowBytes);
                To->WritePixels(Packed.data());
            }
            To->Release();
        }
        void Flush() override {}
        HRESULT Signal(ID3D11Fence* Fence, UINT64 Value) override
        {
            ID3D11FenceOn12* On12 = D3DQuery<ID3D11FenceOn12>(Fence);
            if (!On12) return E_INVALIDARG;
            const HRESULT Result = Queue->Signal(On12->GetFence12(), Value);
            On12->Release();
            return Result;
        }

    private:
        static void Copy(ID3DPixelAccess& To, ID3DPixelAccess& From)
        {
            const D3D_PIXEL_DESC A = To.GetPixelDesc();
            const D3D_PIXEL_DESC B = From.GetPixelDesc();
            if (A.Width != B.Width || A.Height != B.Height || DXGIBytesPerPixel(A.Format) == 0 || DXGIBytesPerPixel(A.Format) != DXGIBytesPerPixel(B.Format)) return;
            if (void* Dest = To.LockPixels())
            {
                const bool bRead = SUCCEEDED(From.ReadPixels(Dest));
                To.UnlockPixels(bRead);
            }
            else if (void* Source = From.LockPixels())
            {
                To.WritePixels(Source);
                From.UnlockPixels(false);
            }
            else
            {
                std::vector<uint8_t> Between(PictureBytes(A));
                if (SUCCEEDED(From.ReadPixels(Between.data()))) To.WritePixels(Between.data());
            }
        }

        void* FindInterface(REFIID Riid) override
        {
            if (Riid == ID3D11DeviceContext4::Iid || Riid == ID3D11DeviceContext::Iid || Riid == IUnknown::Iid) return static_cast<ID3D11DeviceContext4*>(this);
            return nullptr;
        }
        ID3D12CommandQueue* Queue;
    };

    class FDevice11On12 final : public TD3DObject<ID3D11Device5, ID3D11On12Device>
    {
    public:
        FDevice11On12(ID3D12Device* InDevice, ID3D12CommandQueue* InQueue) : Device12(InDevice), Context(new FContext(InQueue)) { Device12->AddRef(); }
        ~FDevice11On12() override
        {
            Context->Release();
            Device12->Release();
        }

        HRESULT CreateTexture2D(const D3D11_TEXTURE2D_DESC* Desc, const void* InitialPixels, ID3D11Texture2D** Texture) override
        {
            if (!Desc || !Texture) return E_INVALIDARG;
            *Texture = nullptr;
            const D3D_PIXEL_DESC Pixels{Desc->Width, Desc->Height, Desc->Format};
            if (Pixels.Width < 1 || Pixels.Height < 1 || Pixels.Width > FD3DSharedTexture::MaxSide || Pixels.Height > FD3DSharedTexture::MaxSide ||
                DXGIBytesPerPixel(Pixels.Format) == 0)
            {
                return E_INVALIDARG;
            }
            if (Desc->MiscFlags & D3D11_RESOURCE_MISC_SHARED)
            {
                std::unique_ptr<FD3DSharedTexture> Shared = FD3DSharedTexture::Create(Pixels.Width, Pixels.Height, Pixels.Format);
                if (!Shared) return E_OUTOFMEMORY;
                *Texture = new FSharedTexture(std::move(Shared), true);
            }
            else
            {
                *Texture = new FPlainTexture(Pixels);
            }
            if (InitialPixels) Context->UpdateSubresource(*Texture, 0, InitialPixels, Pixels.Width * DXGIBytesPerPixel(Pixels.Format));
            return S_OK;
        }
        HRESULT OpenSharedResource(HANDLE Handle, REFIID Riid, void** Resource) override
        {
            if (!Resource) return E_INVALIDARG;
            *Resource = nullptr;
            const uintptr_t Value = reinterpret_cast<uintptr_t>(Handle);
            if (Value == 0 || Value > UINT32_MAX) return E_INVALIDARG;
            std::unique_ptr<FD3DSharedTexture> Shared = FD3DSharedTexture::Open(static_cast<uint32_t>(Value));
            if (!Shared) return E_INVALIDARG;
            FSharedTexture* Opened = new FSharedTexture(std::move(Shared), false);
            const HRESULT Result = Opened->QueryInterface(Riid, Resource);
            Opened->Release();
            return Result;
        }
        void GetImmediateContext(ID3D11DeviceContext** Out) override
        {
            if (!Out) return;
            Context->AddRef();
            *Out = Context;
        }
        HRESULT CreateFence(UINT64 InitialValue, D3D11_FENCE_FLAG, REFIID Riid, void** Fence) override
        {
            if (!Fence) return E_INVALIDARG;
            void* Made12 = nullptr;
            if (FAILED(Device12->CreateFence(InitialValue, D3D12_FENCE_FLAG_SHARED, ID3D12Fence::Iid, &Made12))) return E_FAIL;
            FFence11* Made = new FFence11(static_cast<ID3D12Fence*>(Made12));
            const HRESULT Result = Made->QueryInterface(Riid, Fence);
            Made->Release();
            return Result;
        }

        HRESULT CreateWrappedResource(IUnknown* Resource12, const D3D11_RESOURCE_FLAGS*, D3D12_RESOURCE_STATES, D3D12_RESOURCE_STATES, REFIID Riid,
                                      void** Resource11) override
        {
            if (!Resource11) return E_INVALIDARG;
            *Resource11 = nullptr;
            ID3DPixelAccess* Pixels = D3DQuery<ID3DPixelAccess>(Resource12);
            if (!Pixels) return E_INVALIDARG;
            FWrappedResource* Made = new FWrappedResource(Pixels);
            Pixels->Release();
            const HRESULT Result = Made->QueryInterface(Riid, Resource11);
            Made->Release();
            return Result;
        }
        void AcquireWrappedResources(ID3D11Resource* const* Resources, UINT Count) override { SetAcquired(Resources, Count, true); }
        void ReleaseWrappedResources(ID3D11Resource* const* Resources, UINT Count) override { SetAcquired(Resources, Count, false); }

    private:
        static void SetAcquired(ID3D11Resource* const* Resources, UINT Count, bool bAcquired)
        {
            for (UINT I = 0; Resources && I < Count; ++I)
            {
                void* Found = nullptr;
                if (!Resources[I] || FAILED(Resources[I]->QueryInterface(FWrappedResource::FWrappedResourceIid, &Found))) continue;
                auto* Wrapped = static_cast<FWrappedResource*>(Found);
                Wrapped->SetAcquired(bAcquired);
                Wrapped->Release();
            }
        }
        void* FindInterface(REFIID Riid) override
        {
            if (Riid == ID3D11Device5::Iid || Riid == ID3D11Device::Iid || Riid == IUnknown::Iid) return static_cast<ID3D11Device5*>(this);
            if (Riid == ID3D11On12Device::Iid) return static_cast<ID3D11On12Device*>(this);
            return nullptr;
        }
        ID3D12Device* Device12;
        FContext* Context;
    };
}

HRESULT D3D11On12CreateDevice(IUnknown* Device12, UINT, const int32_t*, UINT, IUnknown* const* Queues, UINT QueueCount, UINT, ID3D11Device** Device,
                              ID3D11DeviceContext** Context, int32_t*)
{
    if (Device) *Device = nullptr;
    if (Context) *Context = nullptr;
    if (!Device || QueueCount < 1 || !Queues) return E_INVALIDARG;
    ID3D12Device* Made12 = D3DQuery<ID3D12Device>(Device12);
    ID3D12CommandQueue* Queue = D3DQuery<ID3D12CommandQueue>(Queues[0]);
    if (!Made12 || !Queue)
    {
        SafeRelease(Made12);
        SafeRelease(Queue);
        return E_INVALIDARG;
    }
    FDevice11On12* Made = new FDevice11On12(Made12, Queue);
    Made12->Release();
    Queue->Release();
    if (Context) Made->GetImmediateContext(Context);
    *Device = static_cast<ID3D11Device5*>(Made);
    return S_OK;
}
