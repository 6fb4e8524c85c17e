/*
 * Keeps one atomic count of live objects, which constructors and destructors can change from
 * several threads, and maps pixel formats to their size in bytes.
 */
#include "Video/D3D/D3DCommon.h"

#include "Video/D3D/D3DObject.h"

namespace
{
    std::atomic<int64_t> GLive{0};
}

void D3DPrivate::CountLive(int64_t Delta)
{
    GLive += Delta;
}

int64_t D3DLiveObjectCount()
{
    return GLive;
}

UINT DXGIBytesPerPixel(UINT Format)
{
    switch (Format)
    {
    case DXGI_FORMAT_R32G32B32A32_FLOAT: return 16;
    case DXGI_FORMAT_R16G16B16A16_FLOAT: return 8;
    case DXGI_FORMAT_R10G10B10A2_UNORM:
    case DXGI_FORMAT_R8G8B8A8_UNORM:
    case DXGI_FORMAT_R8G8B8A8_UNORM_SRGB:
    case DXGI_FORMAT_B8G8R8A8_UNORM:
    case DXGI_FORMAT_B8G8R8A8_UNORM_SRGB: return 4;
    default: break;
    }
    // Create and Open of FD3DSharedTexture refuse a format with size 0.
    return 0;
}
