#pragma once
// The Spout SDK stand-in, built as the library "libSpoutDX12.so": senders
// publish pictures under a name, receivers on the same machine take them.
// Pictures travel through shared textures (D3DSharedTexture.h); the names,
// sizes, formats, handles and frame counters of at most 64 senders live in
// one shared registry under a robust lock.
//
//   void* Library = FPlatformProcess::GetDllHandle("SpoutDX12.dll");
//   auto Create = reinterpret_cast<FCreateSpoutDX12*>(FPlatformProcess::GetDllExport(Library, "CreateSpoutDX12"));
//   spoutDX12* Sender = Create();  Sender->OpenDirectX12(Device, Queue);
//   Sender->SetSenderName("Show");  Sender->SendDX11Resource(Alias);   ...  delete Sender;
//
// Everything is virtual and made by the factory exports, so a program needs
// the library only at run time. Names are single-byte text of 1..255 bytes
// without a NUL. The active sender is the live one registered last; senders
// of processes that have died are purged on every access; a name that a
// live sender holds (letter case of ASCII ignored) is refused to any other,
// as is a sender when all 64 places are taken. Refusals are silent: false.

#include "Video/D3D/D3D11On12.h"

#include <cstdint>
#include <vector>

using DWORD = uint32_t;

class spoutFrameCount
{
public:
    virtual ~spoutFrameCount() = default;
    // Counts the frames of the sender of that name from now on.
    virtual void EnableFrameCount(const char* SenderName) = 0;
    // True when the sender has published a frame since the last call (the first call: when it has any).
    virtual bool GetNewFrame() = 0;
    virtual void CleanupFrameCount() = 0;
};

class spoutDX
{
public:
    virtual ~spoutDX() = default;

    // Sending: the name is taken at the first picture sent.
    virtual bool SetSenderName(const char* Name) = 0;
    virtual void ReleaseSender() = 0;
    // A picture from CPU pixels (rows top first, tightly packed).
    virtual bool SendImage(const unsigned char* Pixels, unsigned int Width, unsigned int Height, DXGI_FORMAT Format) = 0;

    // The senders present, in the order they came.
    virtual int GetSenderCount() = 0;
    virtual bool GetSender(int Index, char* Name, int MaxSize = 256) = 0;
    // Name: 256 bytes.
    virtual bool GetActiveSender(char* Name) = 0;
    virtual bool GetSenderInfo(const char* Name, unsigned int& Width, unsigned int& Height, HANDLE& ShareHandle, DWORD& Format) = 0;

    // Receiving: an empty receiver name follows the active sender.
    virtual void SetReceiverName(const char* Name) = 0;
    // The sender received from (a sender: its own name); "" when none.
    virtual const char* GetSenderName() = 0;
    virtual void ReleaseReceiver() = 0;
    // The newest picture of the receiver's sender into Pixels; false when there is none.
    virtual bool ReceiveImage(std::vector<unsigned char>& Pixels, unsigned int& Width, unsigned int& Height, DXGI_FORMAT& Format) = 0;

    virtual spoutFrameCount& GetFrameCount() = 0;
};

class spoutDX12 : public spoutDX
{
public:
    // A Direct3D 11 device on the given Direct3D 12 device and queue.
    virtual bool OpenDirectX12(ID3D12Device* Device, IUnknown* CommandQueue) = 0;
    // The same on a device of the SDK's own.
    virtual bool OpenDirectX12() = 0;
    virtual void CloseDirectX12() = 0;
    virtual bool WrapDX12Resource(ID3D12Resource* Resource, ID3D11Resource** Wrapped, D3D12_RESOURCE_STATES State) = 0;
    // Publishes the resource's picture under the sender name.
    virtual bool SendDX11Resource(ID3D11Resource* Resource) = 0;
    virtual ID3D11Device* GetD3D11device() = 0;
    virtual ID3D11DeviceContext* GetD3D11context() = 0;
    virtual ID3D11On12Device* GetD3D11On12device() = 0;
};

// The library's exports, by these names (a program that links the library may call them).
using FCreateSpoutDX = spoutDX*();
using FCreateSpoutDX12 = spoutDX12*();
// SDK instances and Direct3D objects the library has made and not released.
using FSpoutLiveObjectCount = int64_t();
extern "C" __attribute__((visibility("default"))) spoutDX* CreateSpoutDX();
extern "C" __attribute__((visibility("default"))) spoutDX12* CreateSpoutDX12();
extern "C" __attribute__((visibility("default"))) int64_t SpoutLiveObjectCount();
