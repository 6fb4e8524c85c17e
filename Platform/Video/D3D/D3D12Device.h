#pragma once
// Making Direct3D 12 stand-in devices: one whose queue is given (the
// engine's, which signals on its GPU queue), and the CPU fence both use.
//
//   ID3D12Device* Device = CreateD3D12Device(EngineQueue);   // adds a reference to the queue

#include "Video/D3D/D3D12.h"

ID3D12Device* CreateD3D12Device(ID3D12CommandQueue* Queue);
// A queue that signals at once (the CPU device's).
ID3D12CommandQueue* CreateImmediateD3D12Queue();
