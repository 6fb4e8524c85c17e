#pragma once
// The Direct3D stand-ins' common ground: COM-style result codes, interface
// ids, IUnknown with its reference count, DXGI formats, and the stand-ins'
// own interface to an object's pixels on the CPU.
//
//   ID3D11Device5* Device5 = nullptr;
//   if (SUCCEEDED(Device->QueryInterface(ID3D11Device5::Iid, reinterpret_cast<void**>(&Device5)))) ... Device5->Release();
//
// Objects cross library boundaries only as these interfaces: every call is
// virtual and QueryInterface compares ids by value. Each library that makes
// objects counts its live ones (D3DLiveObjectCount).

#include <cstddef>
#include <cstdint>

using HRESULT = int32_t;
using UINT = uint32_t;
using UINT64 = uint64_t;
using ULONG = uint32_t;
using HANDLE = void*;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
inline constexpr bool SUCCEEDED(HRESULT Result) { return Result >= 0; }
inline constexpr bool FAILED(HRESULT Result) { return Result < 0; }

struct GUID
{
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];
    bool operator==(const GUID&) const = default;
};
using IID = GUID;
using REFIID = const IID&;

struct IUnknown
{
    static constexpr GUID Iid = {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
    virtual HRESULT QueryInterface(REFIID Riid, void** Object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    virtual ~IUnknown() = default;
};

enum DXGI_FORMAT : uint32_t
{
    DXGI_FORMAT_UNKNOWN = 0,
    DXGI_FORMAT_R32G32B32A32_FLOAT = 2,
    DXGI_FORMAT_R16G16B16A16_FLOAT = 10,
    DXGI_FORMAT_R10G10B10A2_UNORM = 24,
    DXGI_FORMAT_R8G8B8A8_UNORM = 28,
    DXGI_FORMAT_R8G8B8A8_UNORM_SRGB = 29,
    DXGI_FORMAT_B8G8R8A8_UNORM = 87,
    DXGI_FORMAT_B8G8R8A8_UNORM_SRGB = 91,
};

// Bytes per pixel of the formats the stand-ins know; 0 for any other.
UINT DXGIBytesPerPixel(UINT Format);

struct D3D_PIXEL_DESC
{
    UINT Width = 0;
    UINT Height = 0;
    DXGI_FORMAT Format = DXGI_FORMAT_UNKNOWN;
};

// The stand-ins' way to an object's pixels (rows top first, tightly packed).
// LockPixels gives a buffer that stays put until UnlockPixels (null when the
// pixels live elsewhere, as in shared memory); ReadPixels and WritePixels
// copy a whole, consistent picture.
struct ID3DPixelAccess : IUnknown
{
    static constexpr GUID Iid = {0x5d7a0c11, 0x3f2e, 0x4b8a, {0x9c, 0x61, 0x2a, 0x77, 0x10, 0xe4, 0x5b, 0x01}};
    virtual D3D_PIXEL_DESC GetPixelDesc() = 0;
    virtual void* LockPixels() = 0;
    virtual void UnlockPixels(bool bWritten) = 0;
    virtual HRESULT ReadPixels(void* Dest) = 0;
    virtual HRESULT WritePixels(const void* Source) = 0;
};

// Objects made by this library and not yet released.
int64_t D3DLiveObjectCount();

// Object as interface T (a reference added), null when it has none.
template <class T>
T* D3DQuery(IUnknown* Object)
{
    void* Found = nullptr;
    if (!Object || FAILED(Object->QueryInterface(T::Iid, &Found))) return nullptr;
    return static_cast<T*>(Found);
}

template <class T>
void SafeRelease(T*& Object)
{
    if (Object) Object->Release();
    Object = nullptr;
}
