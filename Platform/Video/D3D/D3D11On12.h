#pragma once
// Direct3D 11 on 12: a Direct3D 11 device working on a Direct3D 12 device
// and queue, and Direct3D 11 aliases of Direct3D 12 resources.
//
//   D3D11On12CreateDevice(Device12, 0, nullptr, 0, Queues, 1, 0, &Device11, &Context11, nullptr);
//   Device11->QueryInterface(ID3D11On12Device::Iid, reinterpret_cast<void**>(&On12));
//   On12->CreateWrappedResource(Resource12, &Flags, D3D12_RESOURCE_STATE_COPY_DEST, D3D12_RESOURCE_STATE_COPY_DEST, ID3D11Resource::Iid, ...);
//
// An alias shares its resource's pixels; it must be acquired while the
// immediate context copies into or out of it. Fences of this device are
// signalled on the Direct3D 12 queue, after the work submitted before them.

#include "Video/D3D/D3D11.h"
#include "Video/D3D/D3D12.h"

struct D3D11_RESOURCE_FLAGS
{
    UINT BindFlags = 0;
    UINT MiscFlags = 0;
    UINT CPUAccessFlags = 0;
    UINT StructureByteStride = 0;
};

struct ID3D11On12Device : IUnknown
{
    static constexpr GUID Iid = {0x85611e73, 0x70a9, 0x490e, {0x96, 0x14, 0xa9, 0xe3, 0x02, 0x77, 0x79, 0x04}};
    virtual HRESULT CreateWrappedResource(IUnknown* Resource12, const D3D11_RESOURCE_FLAGS* Flags, D3D12_RESOURCE_STATES InState,
                                          D3D12_RESOURCE_STATES OutState, REFIID Riid, void** Resource11) = 0;
    virtual void AcquireWrappedResources(ID3D11Resource* const* Resources, UINT Count) = 0;
    virtual void ReleaseWrappedResources(ID3D11Resource* const* Resources, UINT Count) = 0;
};

HRESULT D3D11On12CreateDevice(IUnknown* Device12, UINT Flags, const int32_t* FeatureLevels, UINT FeatureLevelCount, IUnknown* const* Queues,
                              UINT QueueCount, UINT NodeMask, ID3D11Device** Device, ID3D11DeviceContext** Context, int32_t* ChosenFeatureLevel);
