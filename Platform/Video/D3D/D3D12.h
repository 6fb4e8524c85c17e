#pragma once
// The Direct3D 12 stand-in: a device, a command queue that signals fences,
// fences, and resources (a texture's pixels, reached through ID3DPixelAccess).
//
//   ID3D12Device* Device = nullptr;
//   D3D12CreateDevice(nullptr, 0, ID3D12Device::Iid, reinterpret_cast<void**>(&Device));
//   ID3D12Fence* Fence = nullptr; Device->CreateFence(0, D3D12_FENCE_FLAG_NONE, ID3D12Fence::Iid, reinterpret_cast<void**>(&Fence));
//
// D3D12CreateDevice makes a device of its own on the CPU, whose queue signals
// at once; the engine's device (GDynamicRHI) signals on its GPU queue.

#include "Video/D3D/D3DCommon.h"

enum D3D12_RESOURCE_STATES : uint32_t
{
    D3D12_RESOURCE_STATE_COMMON = 0,
    D3D12_RESOURCE_STATE_RENDER_TARGET = 0x4,
    D3D12_RESOURCE_STATE_PIXEL_SHADER_RESOURCE = 0x80,
    D3D12_RESOURCE_STATE_COPY_DEST = 0x400,
    D3D12_RESOURCE_STATE_COPY_SOURCE = 0x800,
};

enum D3D12_FENCE_FLAGS : uint32_t
{
    D3D12_FENCE_FLAG_NONE = 0,
    D3D12_FENCE_FLAG_SHARED = 1,
};

struct D3D12_RESOURCE_DESC
{
    UINT64 Width = 0;
    UINT Height = 0;
    DXGI_FORMAT Format = DXGI_FORMAT_UNKNOWN;
};

struct ID3D12Fence : IUnknown
{
    static constexpr GUID Iid = {0x0a753dcf, 0xc4d8, 0x4b91, {0xad, 0xf6, 0xbe, 0x5a, 0x60, 0xd9, 0x5a, 0x76}};
    virtual UINT64 GetCompletedValue() = 0;
    // From the CPU: the completed value becomes Value (never lower).
    virtual HRESULT Signal(UINT64 Value) = 0;
};

struct ID3D12Resource : IUnknown
{
    static constexpr GUID Iid = {0x696442be, 0xa72e, 0x4059, {0xbc, 0x79, 0x5b, 0x5c, 0x98, 0x04, 0x0f, 0xad}};
    virtual D3D12_RESOURCE_DESC GetDesc() = 0;
};

struct ID3D12CommandQueue : IUnknown
{
    static constexpr GUID Iid = {0x0ec870a6, 0x5d7e, 0x4c22, {0x8c, 0xfc, 0x5b, 0xaa, 0xe0, 0x76, 0x16, 0xed}};
    // Fence reaches Value once the work submitted before it is done.
    virtual HRESULT Signal(ID3D12Fence* Fence, UINT64 Value) = 0;
};

struct ID3D12Device : IUnknown
{
    static constexpr GUID Iid = {0x189819f1, 0x1db6, 0x4b57, {0xbe, 0x54, 0x18, 0x21, 0x33, 0x9b, 0x85, 0xf7}};
    virtual HRESULT CreateFence(UINT64 InitialValue, D3D12_FENCE_FLAGS Flags, REFIID Riid, void** Fence) = 0;
    // The queue this device's work goes to (a reference is added).
    virtual HRESULT GetDefaultQueue(ID3D12CommandQueue** Queue) = 0;
};

HRESULT D3D12CreateDevice(IUnknown* Adapter, int32_t MinimumFeatureLevel, REFIID Riid, void** Device);
