#pragma once
// The Direct3D 11 stand-in: textures (plain CPU ones, shared ones whose
// handle another process opens, and aliases of Direct3D 12 resources, see
// D3D11On12.h), the immediate context's copies and fence signals, fences.
//
//   ID3D11Texture2D* Seen = nullptr;
//   Device->OpenSharedResource(Handle, ID3D11Texture2D::Iid, reinterpret_cast<void**>(&Seen));
//   Context->CopyResource(Alias, Seen);
//
// A texture made with D3D11_RESOURCE_MISC_SHARED lives in shared memory as
// three pictures under sequence locks (D3DSharedTexture.h): a copy into it
// publishes a picture without waiting, a copy out of it takes the newest
// whole one. CopyResource does nothing when the sizes differ, the bytes per
// pixel differ, the destination is an opened shared texture, or an alias is
// not acquired.

#include "Video/D3D/D3DCommon.h"

enum D3D11_RESOURCE_MISC_FLAG : uint32_t
{
    D3D11_RESOURCE_MISC_SHARED = 0x2,
};

enum D3D11_FENCE_FLAG : uint32_t
{
    D3D11_FENCE_FLAG_NONE = 0,
};

struct D3D11_TEXTURE2D_DESC
{
    UINT Width = 0;
    UINT Height = 0;
    UINT MipLevels = 1;
    UINT ArraySize = 1;
    DXGI_FORMAT Format = DXGI_FORMAT_UNKNOWN;
    UINT BindFlags = 0;
    UINT MiscFlags = 0;
};

struct ID3D11Resource : IUnknown
{
    static constexpr GUID Iid = {0xdc8e63f3, 0xd12b, 0x4952, {0xb4, 0x7b, 0x5e, 0x45, 0x02, 0x6a, 0x86, 0x2d}};
};

struct ID3D11Texture2D : ID3D11Resource
{
    static constexpr GUID Iid = {0x6f15aaf2, 0xd208, 0x4e89, {0x9a, 0xb4, 0x48, 0x95, 0x35, 0xd3, 0x4f, 0x9c}};
    virtual void GetDesc(D3D11_TEXTURE2D_DESC* Desc) = 0;
};

// A shared texture's handle, for another process to open.
struct IDXGIResource : IUnknown
{
    static constexpr GUID Iid = {0x035f3ab4, 0x482e, 0x4e50, {0xb4, 0x1f, 0x8a, 0x7f, 0x8b, 0xd8, 0x96, 0x0b}};
    virtual HRESULT GetSharedHandle(HANDLE* Handle) = 0;
};

struct ID3D11Fence : IUnknown
{
    static constexpr GUID Iid = {0xaffde9d1, 0x1df7, 0x4bb7, {0x8a, 0x34, 0x0f, 0x46, 0x25, 0x1d, 0xab, 0x80}};
    virtual UINT64 GetCompletedValue() = 0;
};

struct ID3D11DeviceContext : IUnknown
{
    static constexpr GUID Iid = {0xc0bfa96c, 0xe089, 0x44fb, {0x8e, 0xaf, 0x26, 0xf8, 0x79, 0x61, 0x90, 0xda}};
    virtual void CopyResource(ID3D11Resource* Dest, ID3D11Resource* Source) = 0;
    // Whole texture from CPU pixels (rows top first; RowPitch bytes apart).
    virtual void UpdateSubresource(ID3D11Resource* Dest, UINT Subresource, const void* Pixels, UINT RowPitch) = 0;
    virtual void Flush() = 0;
};

struct ID3D11DeviceContext4 : ID3D11DeviceContext
{
    static constexpr GUID Iid = {0x917600da, 0xf58c, 0x4c33, {0x98, 0xd8, 0x3e, 0x15, 0xb3, 0x90, 0xfa, 0x24}};
    // Fence reaches Value once the work submitted before it is done.
    virtual HRESULT Signal(ID3D11Fence* Fence, UINT64 Value) = 0;
};

struct ID3D11Device : IUnknown
{
    static constexpr GUID Iid = {0xdb6f6ddb, 0xac77, 0x4e88, {0x82, 0x53, 0x81, 0x9d, 0xf9, 0xbb, 0xf1, 0x40}};
    virtual HRESULT CreateTexture2D(const D3D11_TEXTURE2D_DESC* Desc, const void* InitialPixels, ID3D11Texture2D** Texture) = 0;
    virtual HRESULT OpenSharedResource(HANDLE Handle, REFIID Riid, void** Resource) = 0;
    virtual void GetImmediateContext(ID3D11DeviceContext** Context) = 0;
};

struct ID3D11Device5 : ID3D11Device
{
    static constexpr GUID Iid = {0x8ffde202, 0xa0e7, 0x45df, {0x9e, 0x01, 0xe8, 0x37, 0x80, 0x1b, 0x5e, 0xa0}};
    virtual HRESULT CreateFence(UINT64 InitialValue, D3D11_FENCE_FLAG Flags, REFIID Riid, void** Fence) = 0;
};
