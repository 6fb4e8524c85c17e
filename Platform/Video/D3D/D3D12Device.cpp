#include "Video/D3D/D3D12Device.h"

#include "Video/D3D/D3DObject.h"

namespace
{
    class FD3D12Fence final : public TD3DObject<ID3D12Fence>
    {
    public:
        explicit FD3D12Fence(UINT64 Initial) : Completed(Initial) {}
        UINT64 GetCompletedValue() override { return Completed; }
        HRESULT Signal(UINT64 Value) override
        {
            UINT64 Seen = Completed;
            while (Seen < Value && !Completed.compare_exchange_weak(Seen, Value)) {}
            return S_OK;
        }

    private:
        void* FindInterface(REFIID Riid) override
        {
            if (Riid == ID3D12Fence::Iid || Riid == IUnknown::Iid) return static_cast<ID3D12Fence*>(this);
            return nullptr;
        }
        std::atomic<UINT64> Completed;
    };

    class FImmediateQueue final : public TD3DObject<ID3D12CommandQueue>
    {
    public:
        HRESULT Signal(ID3D12Fence* Fence, UINT64 Value) override { return Fence ? Fence->Signal(Value) : E_INVALIDARG; }

    private:
        void* FindInterface(REFIID Riid) override
        {
            if (Riid == ID3D12CommandQueue::Iid || Riid == IUnknown::Iid) return static_cast<ID3D12CommandQueue*>(this);
            return nullptr;
        }
    };

    class FD3D12Device final : public TD3DObject<ID3D12Device>
    {
    public:
        explicit FD3D12Device(ID3D12CommandQueue* InQueue) : Queue(InQueue) { Queue->AddRef(); }
        ~FD3D12Device() override { Queue->Release(); }

        HRESULT CreateFence(UINT64 InitialValue, D3D12_FENCE_FLAGS, REFIID Riid, void** Fence) override
        {
            if (!Fence) return E_INVALIDARG;
            FD3D12Fence* Made = new FD3D12Fence(InitialValue);
            const HRESULT Result = Made->QueryInterface(Riid, Fence);
            Made->Release();
            return Result;
        }
        HRESULT GetDefaultQueue(ID3D12CommandQueue** Out) override
        {
            if (!Out) return E_INVALIDARG;
            Queue->AddRef();
            *Out = Queue;
            return S_OK;
        }

    private:
        void* FindInterface(REFIID Riid) override
        {
            if (Riid == ID3D12Device::Iid || Riid == IUnknown::Iid) return static_cast<ID3D12Device*>(this);
            return nullptr;
        }
        ID3D12CommandQueue* Queue;
    };
}

ID3D12CommandQueue* CreateImmediateD3D12Queue()
{
    return new FImmediateQueue();
}

ID3D12Device* CreateD3D12Device(ID3D12CommandQueue* Queue)
{
    return Queue ? new FD3D12Device(Queue) : nullptr;
}

HRESULT D3D12CreateDevice(IUnknown*, int32_t, REFIID Riid, void** Device)
{
    if (!Device) return E_INVALIDARG;
    ID3D12CommandQueue* Queue = CreateImmediateD3D12Queue();
    ID3D12Device* Made = CreateD3D12Device(Queue);
    Queue->Release();
    const HRESULT Result = Made->QueryInterface(Riid, Device);
    Made->Release();
    return Result;
}
