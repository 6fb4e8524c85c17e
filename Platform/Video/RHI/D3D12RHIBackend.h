#pragma once
// The renderer's native interfaces as Direct3D 12 stand-ins: linking this
// library makes GDynamicRHI's native device, queue and texture resources
// real (DynamicRHI.h).
//
//   auto* Queue = static_cast<ID3D12CommandQueue*>(GDynamicRHI->RHIGetNativeGraphicsQueue());
//   auto* Resource = static_cast<ID3D12Resource*>(Texture->GetNativeResource());   // rendering thread
//
// A texture's resource is its CPU mirror: reads see what the GPU wrote once
// a fence after it passed; writes reach the texture by a render command. The
// queue signals a fence by a render command, as held GPU work, so a fence
// signalled after writes completes once their upload has run.

// Nothing to call: the backend registers itself as the library loads.
