// The Direct3D stand-ins: devices, shared textures opened by handle, copies
// and their refusals, aliases of Direct3D 12 resources, fences, and the
// renderer's native backend over them.

#include "Render/RHI/DynamicRHI.h"
#include "Render/RHI/RHI.h"
#include "Render/RHI/RHIGPUQueue.h"
#include "Render/RHI/RHIResources.h"
#include "Render/RHI/RHITextureMirror.h"
#include "TestFiles/SharedNamespace.h"
#include "Video/D3D/D3D11On12.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
    // A Direct3D 11 device on 12, over a given 12 device or a CPU one of its own.
    struct FDevices
    {
        // Each pointer holds one reference that the destructor gives back, which the live object
        // counts in the tests depend on.
        ID3D12Device* Device12 = nullptr;
        ID3D12CommandQueue* Queue = nullptr;
        ID3D11Device* Device = nullptr;
        ID3D11DeviceContext* Context = nullptr;
        ID3D11On12Device* On12 = nullptr;

        explicit FDevices(ID3D12Device* Given = nullptr)
        {
            if (Given)
            {
                // The caller keeps its own reference; this extra one balances the release in the
                // destructor, so both ways of getting the device end alike.
                Given->AddRef();
                Device12 = Given;
            }
            else
            {
                void* Made = nullptr;
                D3D12CreateDevice(nullptr, 0, ID3D12Device::Iid, &Made);
                Device12 = static_cast<ID3D12Device*>(Made);
            }
            Device12->GetDefaultQueue(&Queue);
            // The Direct3D 11 device is created over this queue, so its work and its fence signals
            // are ordered there.
            IUnknown* Queues[] = {Queue};
            D3D11On12CreateDevice(Device12, 0, nullptr, 0, Queues, 1, 0, &Device, &Context, nullptr);
            On12 = D3DQuery<ID3D11On12Device>(Device);
        }
        ~FDevices()
        {
            // Released in the reverse order of creation, with the Direct3D 12 device that the
            // others were made from last.
            SafeRelease(On12);
            SafeRelease(Context);
            SafeRelease(Device);
            SafeRelease(Queue);
            SafeRelease(Device12);
        }

        // The caller owns the returned texture and has to release it. Made starts as null so that
        // a failed creation can be told from a texture.
        ID3D11Texture2D* Texture(UINT Width, UINT Height, DXGI_FORMAT Format, bool bShared, const void* Pixels = nullptr)
        {
            D3D11_TEXTURE2D_DESC Desc;
            Desc.Width = Width;
            Desc.Height = Height;
            Desc.Format = Format;
            Desc.MiscFlags = bShared ? static_cast<UINT>(D3D11_RESOURCE_MISC_SHARED) : 0u;
            ID3D11Texture2D* Made = nullptr;
            Device->CreateTexture2D(&Desc, Pixels, &Made);
            return Made;
        }
    };

    // Reads a texture back as tightly packed bytes, width * height * bytes per pixel, so a 4 by 2
    // texture at 4 bytes gives 32. The queried interface is released again, as a reference left
    // behind would upset the live object count.
    std::vector<uint8_t> PixelsOf(ID3D11Texture2D* Texture)
    {
        ID3DPixelAccess* Access = D3DQuery<ID3DPixelAccess>(Texture);
        const D3D_PIXEL_DESC Desc = Access->GetPixelDesc();
        std::vector<uint8_t> Pixels(static_cast<size_t>(Desc.Width) * Desc.Height * DXGIBytesPerPixel(Desc.Format));
        Access->ReadPixels(Pixels.data());
        Access->Release();
        return Pixels;
    }

    class D3DTest : public testing::Test
    {
    protected:
        FSharedNamespace Namespace;
    };
}

// Sends a picture from one device to another by handle alone, then checks that neither objects nor
// shared segments remain.
TEST_F(D3DTest, ASharedTextureTravelsByItsHandleAndEveryObjectIsReleased)
{
    // The inner block ends before the count is compared, so both FDevices have been destroyed by
    // then.
    const int64_t Before = D3DLiveObjectCount();
    {
        FDevices Sender;
        FDevices Receiver;
        ASSERT_TRUE(Sender.On12 && Receiver.On12);
        // 4 by 2 pixels at 4 bytes each, 32 bytes in all.
        const std::vector<uint8_t> Picture(4 * 2 * 4, 0x5a);
        ID3D11Texture2D* Source = Sender.Texture(4, 2, DXGI_FORMAT_B8G8R8A8_UNORM, false, Picture.data());
        ID3D11Texture2D* Shared = Sender.Texture(4, 2, DXGI_FORMAT_B8G8R8A8_UNORM, true);
        Sender.Context->CopyResource(Shared, Source);
        IDXGIResource* Dxgi = D3DQuery<IDXGIResource>(Shared);
        ASSERT_TRUE(Dxgi);
        HANDLE Handle = nullptr;
        ASSERT_TRUE(SUCCEEDED(Dxgi->GetSharedHandle(&Handle)));

        void* Made = nullptr;
        ASSERT_TRUE(SUCCEEDED(Receiver.Device->OpenSharedResource(Handle, ID3D11Texture2D::Iid, &Made)));
        auto* Opened = static_cast<ID3D11Texture2D*>(Made);
        D3D11_TEXTURE2D_DESC Desc;
        Opened->GetDesc(&Desc);
        EXPECT_EQ(Desc.Width, 4u);
        EXPECT_EQ(Desc.Format, DXGI_FORMAT_B8G8R8A8_UNORM);
        // The channel order differs from the shared texture, but both formats take 4 bytes a
        // pixel, so the copy is accepted.
        ID3D11Texture2D* Local = Receiver.Texture(4, 2, DXGI_FORMAT_R8G8B8A8_UNORM, false);
        Receiver.Context->CopyResource(Local, Opened);
        EXPECT_EQ(PixelsOf(Local), Picture);

        // Made can be reused for the calls that must fail, since the opened texture is already
        // held in Opened.
        EXPECT_TRUE(FAILED(Receiver.Device->OpenSharedResource(reinterpret_cast<HANDLE>(uintptr_t{0x77777777}), ID3D11Texture2D::Iid, &Made)));
        EXPECT_EQ(Opened->QueryInterface(ID3D12Fence::Iid, &Made), E_NOINTERFACE);
        // One release for each reference gained above, including the one from the IDXGIResource
        // query.
        for (IUnknown* Object : std::initializer_list<IUnknown*>{Source, Shared, Dxgi, Opened, Local}) Object->Release();
    }
    EXPECT_EQ(D3DLiveObjectCount(), Before);
    EXPECT_EQ(Namespace.CountSegments(), 0);
}

// A copy whose source differs in width, height or bytes per pixel must leave the destination as it
// was. CopyResource returns nothing, so only the pixels can show the refusal.
TEST_F(D3DTest, CopiesThatDoNotFitDoNothing)
{
    FDevices Devices;
    const std::vector<uint8_t> Old(4 * 4, 1);
    // 256 bytes cover the largest source here, 4 pixels at 16 bytes or 64 bytes, so one buffer can
    // fill them all.
    const std::vector<uint8_t> New(16 * 4 * 4, 2);
    ID3D11Texture2D* Dest = Devices.Texture(4, 1, DXGI_FORMAT_B8G8R8A8_UNORM, false, Old.data());
    struct FCase
    {
        const char* What;
        UINT Width;
        UINT Height;
        DXGI_FORMAT Format;
    };
    for (const FCase& C : {FCase{"other width", 2, 1, DXGI_FORMAT_B8G8R8A8_UNORM}, FCase{"other height", 4, 2, DXGI_FORMAT_B8G8R8A8_UNORM},
                           FCase{"8 bytes a pixel", 4, 1, DXGI_FORMAT_R16G16B16A16_FLOAT}, FCase{"16 bytes a pixel", 4, 1, DXGI_FORMAT_R32G32B32A32_FLOAT}})
    {
        ID3D11Texture2D* Source = Devices.Texture(C.Width, C.Height, C.Format, false, New.data());
        Devices.Context->CopyResource(Dest, Source);
        // Dest is shared by all the cases, and since none may change it, Old stays the right
        // answer throughout.
        EXPECT_EQ(PixelsOf(Dest), Old) << C.What;
        Source->Release();
    }
    Dest->Release();
}

// A wrapped resource takes writes only between acquire and release, and a fence value rises with
// the signals on the queue but never falls.
TEST_F(D3DTest, AnAliasIsWrittenOnlyWhileAcquiredAndFencesFollowTheQueue)
{
    FDevices Devices;
    const std::vector<uint8_t> Picture(4 * 4, 9);
    ID3D11Texture2D* Plain = Devices.Texture(2, 2, DXGI_FORMAT_B8G8R8A8_UNORM, false, Picture.data());
    // A Direct3D 12 "resource" of our own: a plain texture gives the same pixel access.
    ID3D11Texture2D* Target = Devices.Texture(2, 2, DXGI_FORMAT_B8G8R8A8_UNORM, false);
    void* Made = nullptr;
    ASSERT_TRUE(SUCCEEDED(Devices.On12->CreateWrappedResource(Target, nullptr, D3D12_RESOURCE_STATE_COPY_DEST, D3D12_RESOURCE_STATE_COPY_DEST,
                                                              ID3D11Resource::Iid, &Made)));
    auto* Alias = static_cast<ID3D11Resource*>(Made);
    // Tried before the acquire on purpose: the target has to keep its initial zeros.
    Devices.Context->CopyResource(Alias, Plain);
    EXPECT_EQ(PixelsOf(Target), std::vector<uint8_t>(16, 0)) << "not acquired";
    Devices.On12->AcquireWrappedResources(&Alias, 1);
    Devices.Context->CopyResource(Alias, Plain);
    Devices.On12->ReleaseWrappedResources(&Alias, 1);
    // The same copy goes through once the alias is acquired, and it is the wrapped target that
    // receives the pixels.
    EXPECT_EQ(PixelsOf(Target), Picture);

    ID3D11Device5* Device5 = D3DQuery<ID3D11Device5>(Devices.Device);
    ID3D11DeviceContext4* Context4 = D3DQuery<ID3D11DeviceContext4>(Devices.Context);
    ASSERT_TRUE(Device5 && Context4);
    ASSERT_TRUE(SUCCEEDED(Device5->CreateFence(0, D3D11_FENCE_FLAG_NONE, ID3D11Fence::Iid, &Made)));
    auto* Fence = static_cast<ID3D11Fence*>(Made);
    EXPECT_EQ(Fence->GetCompletedValue(), 0u);
    EXPECT_TRUE(SUCCEEDED(Context4->Signal(Fence, 3)));
    EXPECT_EQ(Fence->GetCompletedValue(), 3u) << "the CPU device's queue signals at once";
    // Signalling 2 after 3 succeeds as a call, yet the completed value stays at 3.
    EXPECT_TRUE(SUCCEEDED(Context4->Signal(Fence, 2)));
    EXPECT_EQ(Fence->GetCompletedValue(), 3u) << "never back";
    for (IUnknown* Object : std::initializer_list<IUnknown*>{Fence, Context4, Device5, Alias, Target, Plain}) Object->Release();
}

namespace
{
    class D3DRenderBackendTest : public D3DTest
    {
    protected:
        // With an ASSERT here, a machine that cannot provide the context fails in set-up and the
        // test body does not run.
        void SetUp() override { ASSERT_TRUE(FRHI::Init(CreateHeadlessGLContext())) << "no headless OpenGL 3.3 core"; }
        void TearDown() override
        {
            // A failed ASSERT leaves the test body early, possibly with the queue still paused, so
            // it is resumed here before the shutdown.
            FRHIGPUQueue::Resume();
            FRHI::Shutdown();
        }
    };
}

// Holds the renderer's queue and steps through it by hand to prove the order: first the copied
// pixels are uploaded, then the fence completes. Code waiting on the fence can therefore rely on
// the texture holding the new picture.
TEST_F(D3DRenderBackendTest, AFenceAfterWritesIntoATextureCompletesOnceTheyAreUploaded)
{
    // Counted before the native device is first asked for. The same number is expected after
    // Shutdown, so whatever the RHI makes from here on has to be gone by then.
    const int64_t Before = D3DLiveObjectCount();
    auto* Device12 = static_cast<ID3D12Device*>(GDynamicRHI->RHIGetNativeDevice());
    ASSERT_TRUE(Device12);
    EXPECT_TRUE(GDynamicRHI->RHIGetNativeGraphicsQueue());
    {
        FRHITextureDesc Desc;
        Desc.Width = 2;
        Desc.Height = 1;
        Desc.bSRGB = false;
        Desc.Flags = TexCreate_RenderTargetable;
        FRHITextureRef Texture = FRHITexture::Create(Desc);
        auto* Resource = static_cast<ID3D12Resource*>(Texture->GetNativeResource());
        ASSERT_TRUE(Resource);
        EXPECT_EQ(Resource->GetDesc().Width, 2u);
        EXPECT_EQ(Resource->GetDesc().Format, DXGI_FORMAT_B8G8R8A8_UNORM);

        // Built over the renderer's own device, so the copy and the signal go to the queue being
        // paused and stepped below.
        FDevices Devices(Device12);
        void* Made = nullptr;
        ASSERT_TRUE(SUCCEEDED(Devices.On12->CreateWrappedResource(Resource, nullptr, D3D12_RESOURCE_STATE_COPY_DEST, D3D12_RESOURCE_STATE_COPY_DEST,
                                                                  ID3D11Resource::Iid, &Made)));
        auto* Alias = static_cast<ID3D11Resource*>(Made);
        // Bytes in B, G, R, A order: 0, 0, 255, 255 is opaque red, read back below as FColor(255,
        // 0, 0, 255).
        const std::vector<uint8_t> Red = {0, 0, 255, 255, 0, 0, 255, 255};
        ID3D11Texture2D* Plain = Devices.Texture(2, 1, DXGI_FORMAT_B8G8R8A8_UNORM, false, Red.data());
        ID3D11Device5* Device5 = D3DQuery<ID3D11Device5>(Devices.Device);
        ID3D11DeviceContext4* Context4 = D3DQuery<ID3D11DeviceContext4>(Devices.Context);
        ASSERT_TRUE(SUCCEEDED(Device5->CreateFence(0, D3D11_FENCE_FLAG_NONE, ID3D11Fence::Iid, &Made)));
        auto* Fence = static_cast<ID3D11Fence*>(Made);

        // Has to come before the copy; otherwise the upload could run before the test has looked
        // at the old pixels.
        FRHIGPUQueue::Pause();
        Devices.On12->AcquireWrappedResources(&Alias, 1);
        Devices.Context->CopyResource(Alias, Plain);
        Devices.On12->ReleaseWrappedResources(&Alias, 1);
        // Queued behind the upload, so two steps are needed before the fence reaches 1.
        Context4->Signal(Fence, 1);
        std::vector<FColor> Read;
        ASSERT_TRUE(Texture->ReadPixels(Read));
        EXPECT_NE(Read[1], FColor(255, 0, 0, 255)) << "the upload is held";
        EXPECT_EQ(Fence->GetCompletedValue(), 0u);
        // Runs the first queued item, the upload. The fence must still read 0 afterwards.
        FRHIGPUQueue::Step();
        ASSERT_TRUE(Texture->ReadPixels(Read));
        EXPECT_EQ(Read[1], FColor(255, 0, 0, 255)) << "uploaded";
        EXPECT_EQ(Fence->GetCompletedValue(), 0u) << "the fence comes after the upload";
        // Runs the second item, the signal.
        FRHIGPUQueue::Step();
        EXPECT_EQ(Fence->GetCompletedValue(), 1u);
        // Resource is not in the list because GetNativeResource hands out no reference for the
        // caller to release.
        for (IUnknown* Object : std::initializer_list<IUnknown*>{Fence, Context4, Device5, Plain, Alias}) Object->Release();
    }
    FRHIGPUQueue::Resume();
    // Shut down inside the test, after the block has dropped the texture and the devices, so that
    // the count can be compared while no RHI is running.
    FRHI::Shutdown();
    EXPECT_EQ(D3DLiveObjectCount(), Before) << "the device and queue went with the RHI";
    // TearDown shuts the RHI down again, so one is started for it here.
    ASSERT_TRUE(FRHI::Init(CreateHeadlessGLContext()));
}
