// The Spout SDK stand-in's classes and its exports (SpoutDX12.h).

#include "SpoutDX12.h"
#include "SpoutSenderRegistry.h"

#include "Video/D3D/D3DSharedTexture.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <random>
#include <string>


namespace
{
    std::atomic<int64_t> GLiveInstances{0};

    // Polls the sender's frame counter in the registry and compares it with the value seen on the
    // last call. Nothing of the sender is held between calls, so a sender that has gone simply
    // gives false.
    class FFrameCount final : public spoutFrameCount
    {
    public:
        void EnableFrameCount(const char* SenderName) override
        {
            Name = SenderName ? SenderName : "";
            bSeen = false;
        }
        bool GetNewFrame() override
        {
            const std::optional<FSpoutSenderInfo> Info = FSpoutSenderRegistry::Get().Find(Name);
            // This returns before bSeen is set, so the first counted frame of a sender that had
            // none is still reported as new.
            if (!Info || Info->Frames == 0) return false;
            // The test is for a different count, not a higher one: a count going from 7 to 10
            // gives a single true, and a counter that went down is new as well.
            const bool bNew = !bSeen || Info->Frames != Last;
            bSeen = true;
            Last = Info->Frames;
            return bNew;
        }
        void CleanupFrameCount() override
        {
            Name.clear();
            bSeen = false;
        }

    private:
        std::string Name;
        uint64_t Last = 0;
        bool bSeen = false;
    };

    // Marks one owner of a slot, so that several objects in the same process are told apart. One
    // random draw fills the upper 32 bits, the other the lower, and a stack address is mixed in.
    uint64_t NewToken()
    {
        std::random_device Random;
        return (static_cast<uint64_t>(Random()) << 32) ^ Random() ^ reinterpret_cast<uintptr_t>(&Random);
    }

    // What spoutDX does, for both classes.
    template <class Interface>
    class TSpoutDX : public Interface
    {
    public:
        TSpoutDX() { ++GLiveInstances; }
        ~TSpoutDX() override
        {
            ReleaseSender();
            --GLiveInstances;
        }

        // Setting the same name again keeps the slot and texture. A different one gives both up,
        // and the new name is claimed only by the next send. An empty name is accepted and leaves
        // nothing to send under.
        bool SetSenderName(const char* Name) override
        {
            const std::string NewName = Name ? Name : "";
            if (NewName == SenderName) return true;
            ReleaseSender();
            SenderName = NewName;
            return NewName.empty() || FSpoutSenderRegistry::IsValidName(NewName);
        }
        void ReleaseSender() override
        {
            // The registry entry is given up before the texture whose handle it carries. With Slot
            // back at -1 a second call skips the registry, while SenderName stays, so a later send
            // claims the name again.
            if (Slot >= 0) FSpoutSenderRegistry::Get().Release(Slot, Token);
            Slot = -1;
            Shared.reset();
        }
        bool SendImage(const unsigned char* Pixels, unsigned int Width, unsigned int Height, DXGI_FORMAT Format) override
        {
            if (!Pixels || !PrepareShared(Width, Height, Format)) return false;
            // The frame is counted only once the pixels are written, so a receiver that sees a new
            // count does not find the old picture.
            return Shared->Write(Pixels) && FSpoutSenderRegistry::Get().CountFrame(Slot, Token);
        }

        int GetSenderCount() override { return static_cast<int>(FSpoutSenderRegistry::Get().GetNames().size()); }
        bool GetSender(int Index, char* Name, int MaxSize) override
        {
            const std::vector<std::string> Names = FSpoutSenderRegistry::Get().GetNames();
            // The index is checked against the list fetched here, as senders may have come or gone
            // since the caller asked for the count.
            if (!Name || Index < 0 || Index >= static_cast<int>(Names.size()) || MaxSize < 1) return false;
            return CopyOut(Names[static_cast<size_t>(Index)], Name, static_cast<size_t>(MaxSize));
        }
        // The caller's buffer must hold 256 bytes: the longest name of 255 and its terminator.
        bool GetActiveSender(char* Name) override
        {
            const std::optional<std::string> Active = FSpoutSenderRegistry::Get().GetActive();
            return Name && Active && CopyOut(*Active, Name, 256);
        }
        bool GetSenderInfo(const char* Name, unsigned int& Width, unsigned int& Height, HANDLE& ShareHandle, DWORD& Format) override
        {
            const std::optional<FSpoutSenderInfo> Info = FSpoutSenderRegistry::Get().Find(Name ? Name : "");
            if (!Info) return false;
            Width = Info->Width;
            Height = Info->Height;
            // The handle is a 32-bit number carried in a pointer-sized type; it must not be
            // dereferenced.
            ShareHandle = reinterpret_cast<HANDLE>(static_cast<uintptr_t>(Info->Handle));
            Format = Info->Format;
            return true;
        }

        void SetReceiverName(const char* Name) override { ReceiverName = Name ? Name : ""; }
        // The object's own sender name wins over the receiver name, and with neither set the
        // active sender is followed. Followed keeps that last name alive, so the returned pointer
        // holds only until the names change or this is called again.
        const char* GetSenderName() override
        {
            if (!SenderName.empty()) return SenderName.c_str();
            if (!ReceiverName.empty()) return ReceiverName.c_str();
            Followed = FSpoutSenderRegistry::Get().GetActive().value_or("");
            return Followed.c_str();
        }
        void ReleaseReceiver() override
        {
            ReceiverName.clear();
            Followed.clear();
            Opened.reset();
            Frames.CleanupFrameCount();
        }
        bool ReceiveImage(std::vector<unsigned char>& Pixels, unsigned int& Width, unsigned int& Height, DXGI_FORMAT& Format) override
        {
            const std::string Name = GetSenderName();
            const std::optional<FSpoutSenderInfo> Info = FSpoutSenderRegistry::Get().Find(Name);
            if (!Info || Info->Handle == 0) return false;
            // The opened texture is kept between calls and replaced when the sender publishes
            // another handle, as it does after a change of size or format.
            if (!Opened || Opened->GetHandle() != Info->Handle) Opened = FD3DSharedTexture::Open(Info->Handle);
            if (!Opened) return false;
            const D3D_PIXEL_DESC Desc = Opened->GetDesc();
            Pixels.resize(Opened->GetPictureBytes());
            // On failure the size and format outputs stay untouched, but Pixels may already have
            // been resized.
            if (!Opened->Read(Pixels.data())) return false;
            Width = Desc.Width;
            Height = Desc.Height;
            Format = Desc.Format;
            return true;
        }

        spoutFrameCount& GetFrameCount() override { return Frames; }

    protected:
        // A claimed name and a shared texture of this size and format.
        bool PrepareShared(unsigned int Width, unsigned int Height, DXGI_FORMAT Format)
        {
            // The steps build on each other: the slot is claimed first, then the texture is made,
            // and only then is its handle published under that slot.
            if (SenderName.empty()) return false;
            // A failed claim leaves a negative slot, so the next send tries again.
            if (Slot < 0) Slot = FSpoutSenderRegistry::Get().Claim(SenderName, Token);
            if (Slot < 0) return false;
            const D3D_PIXEL_DESC Want{Width, Height, Format};
            // Repeated sends of 1920x1080 in one format reuse the texture; a send of 1280x720 goes
            // on to make another.
            if (Shared && Shared->GetDesc().Width == Want.Width && Shared->GetDesc().Height == Want.Height && Shared->GetDesc().Format == Want.Format) return true;
            // A new size or format gives a new handle.
            Shared = FD3DSharedTexture::Create(Width, Height, Format);
            if (!Shared) return false;
            // The last 0 stands in the place of Frames, which Publish does not write, so the count
            // runs on across a change of size.
            return FSpoutSenderRegistry::Get().Publish(Slot, Token, {Width, Height, static_cast<uint32_t>(Format), Shared->GetHandle(), 0});
        }
        bool CountFrame() { return FSpoutSenderRegistry::Get().CountFrame(Slot, Token); }
        FD3DSharedTexture* GetShared() const { return Shared.get(); }

    private:
        static bool CopyOut(const std::string& Text, char* Out, size_t MaxSize)
        {
            // A text that does not fit is refused, not cut: 255 bytes fit a buffer of 256, 256
            // bytes do not.
            if (Text.size() + 1 > MaxSize) return false;
            std::memcpy(Out, Text.c_str(), Text.size() + 1);
            return true;
        }

        std::string SenderName;
        std::string ReceiverName;
        std::string Followed;
        uint64_t Token = NewToken();
        int32_t Slot = -1;
        std::unique_ptr<FD3DSharedTexture> Shared;
        // Another sender's texture, opened for reading; Shared is the one this object writes. Kept
        // apart, sending and receiving do not disturb each other.
        std::unique_ptr<FD3DSharedTexture> Opened;
        FFrameCount Frames;
    };

    class FSpoutDX final : public TSpoutDX<spoutDX>
    {
    };

    class FSpoutDX12 final : public TSpoutDX<spoutDX12>
    {
    public:
        ~FSpoutDX12() override { CloseDirectX12(); }

        bool OpenDirectX12(ID3D12Device* Device, IUnknown* CommandQueue) override
        {
            CloseDirectX12();
            if (!Device || !CommandQueue) return false;
            IUnknown* Queues[] = {CommandQueue};
            if (FAILED(D3D11On12CreateDevice(Device, 0, nullptr, 0, Queues, 1, 0, &Device11, &Context11, nullptr))) return false;
            void* On12 = nullptr;
            // Closing on failure drops the device and context just made, so the three pointers are
            // either all set or all released.
            if (FAILED(Device11->QueryInterface(ID3D11On12Device::Iid, &On12)))
            {
                CloseDirectX12();
                return false;
            }
            Device11On12 = static_cast<ID3D11On12Device*>(On12);
            return true;
        }
        bool OpenDirectX12() override
        {
            void* Made = nullptr;
            if (FAILED(D3D12CreateDevice(nullptr, 0, ID3D12Device::Iid, &Made))) return false;
            auto* Device = static_cast<ID3D12Device*>(Made);
            ID3D12CommandQueue* Queue = nullptr;
            // The local references to device and queue are dropped below whether or not opening
            // worked.
            const bool bOpened = SUCCEEDED(Device->GetDefaultQueue(&Queue)) && OpenDirectX12(Device, Queue);
            SafeRelease(Queue);
            Device->Release();
            return bOpened;
        }
        // Runs before each open and again on destruction, so it relies on SafeRelease accepting
        // null and clearing the pointer.
        void CloseDirectX12() override
        {
            SafeRelease(Device11On12);
            SafeRelease(Context11);
            SafeRelease(Device11);
        }
        bool WrapDX12Resource(ID3D12Resource* Resource, ID3D11Resource** Wrapped, D3D12_RESOURCE_STATES State) override
        {
            if (!Wrapped) return false;
            *Wrapped = nullptr;
            if (!Device11On12 || !Resource) return false;
            const D3D11_RESOURCE_FLAGS Flags;
            void* Made = nullptr;
            // The same state is given for acquiring and releasing, so the resource returns to the
            // state it came in. The caller owns the reference in Wrapped.
            if (FAILED(Device11On12->CreateWrappedResource(Resource, &Flags, State, State, ID3D11Resource::Iid, &Made))) return false;
            *Wrapped = static_cast<ID3D11Resource*>(Made);
            return true;
        }
        bool SendDX11Resource(ID3D11Resource* Resource) override
        {
            void* Found = nullptr;
            if (!Resource || !Device11On12 || FAILED(Resource->QueryInterface(ID3DPixelAccess::Iid, &Found))) return false;
            auto* Pixels = static_cast<ID3DPixelAccess*>(Found);
            const D3D_PIXEL_DESC Desc = Pixels->GetPixelDesc();
            bool bSent = false;
            if (PrepareShared(Desc.Width, Desc.Height, Desc.Format))
            {
                // A wrapped resource may be used from the D3D11 side only between acquire and
                // release, so the release also runs when locking fails.
                Device11On12->AcquireWrappedResources(&Resource, 1);
                if (const void* Source = Pixels->LockPixels())
                {
                    bSent = GetShared()->Write(Source);
                    Pixels->UnlockPixels(false);
                }
                Device11On12->ReleaseWrappedResources(&Resource, 1);
                bSent = bSent && CountFrame();
            }
            Pixels->Release();
            return bSent;
        }
        // These getters add no reference: the pointers are borrowed and last until CloseDirectX12.
        ID3D11Device* GetD3D11device() override { return Device11; }
        ID3D11DeviceContext* GetD3D11context() override { return Context11; }
        ID3D11On12Device* GetD3D11On12device() override { return Device11On12; }

    private:
        ID3D11Device* Device11 = nullptr;
        ID3D11DeviceContext* Context11 = nullptr;
        ID3D11On12Device* Device11On12 = nullptr;
    };
}

spoutDX* CreateSpoutDX()
{
    return new FSpoutDX();
}

spoutDX12* CreateSpoutDX12()
{
    return new FSpoutDX12();
}

int64_t SpoutLiveObjectCount()
{
    return GLiveInstances + D3DLiveObjectCount();
}
