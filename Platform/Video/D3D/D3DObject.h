#pragma once
// TD3DObject: the reference count, QueryInterface and live count of every
// stand-in object. A class lists the interfaces it implements; FindInterface
// maps an id to the matching base (ids of base interfaces included).
//
//   class FFence final : public TD3DObject<ID3D11Fence> { void* FindInterface(REFIID Riid) override { ... } };

#include "Video/D3D/D3DCommon.h"

#include <atomic>

namespace D3DPrivate
{
    void CountLive(int64_t Delta);
}

template <class... Interfaces>
class TD3DObject : public Interfaces...
{
public:
    TD3DObject() { D3DPrivate::CountLive(1); }
    TD3DObject(const TD3DObject&) = delete;
    TD3DObject& operator=(const TD3DObject&) = delete;

    HRESULT QueryInterface(REFIID Riid, void** Object) override
    {
        if (!Object) return E_INVALIDARG;
        *Object = FindInterface(Riid);
        if (!*Object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++References; }
    ULONG Release() override
    {
        const ULONG Left = --References;
        if (Left == 0) delete this;
        return Left;
    }

protected:
    ~TD3DObject() override { D3DPrivate::CountLive(-1); }
    // The base for Riid, null when not implemented (no reference added).
    virtual void* FindInterface(REFIID Riid) = 0;

private:
    std::atomic<ULONG> References{1};
};
