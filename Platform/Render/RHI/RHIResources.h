#pragma once
// The GL objects behind the renderer: textures, render targets, mesh buffers,
// shader programs and GPU fences. Made, used and changed on the rendering
// thread only; references may be dropped anywhere (the GL object is then
// deleted on the rendering thread). Images are stored top row first, so
// uploads, render targets and read-backs agree without flipping.
//
//   FRHITextureRef Texture = FRHITexture::Create({64, 64, PF_B8G8R8A8, true}, Pixels.data());
//   FRHIRenderTargetRef Target = FRHIRenderTarget::Create({256, 256, PF_FloatRGBA, false}, true);
//   std::vector<FColor> Read; Target->ReadPixels(Read);

#include "Math/Color.h"
#include "Math/IntRect.h"
#include "Render/RHI/PixelFormat.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct FRHITextureDesc
{
    int32_t Width = 1;
    int32_t Height = 1;
    EPixelFormat Format = PF_B8G8R8A8;
    // 8-bit formats only: stored sRGB-encoded, read as linear.
    bool bSRGB = true;
    TextureFilter Filter = TF_Bilinear;
    TextureAddress AddressX = TA_Wrap;
    TextureAddress AddressY = TA_Wrap;
    // Allocates the full mip chain (filled by GenerateMips or UpdateMip).
    bool bMips = false;
};

class FRHITexture
{
public:
    // Mip-0 pixels in Desc.Format, top row first (null leaves them undefined).
    // Null when the size is not 1..16384 or the format unknown.
    static std::shared_ptr<FRHITexture> Create(const FRHITextureDesc& Desc, const void* Mip0 = nullptr);
    ~FRHITexture();
    FRHITexture(const FRHITexture&) = delete;
    FRHITexture& operator=(const FRHITexture&) = delete;

    const FRHITextureDesc& GetDesc() const { return Desc; }
    int32_t GetWidth() const { return Desc.Width; }
    int32_t GetHeight() const { return Desc.Height; }
    FIntPoint GetSizeXY() const { return {Desc.Width, Desc.Height}; }
    uint32_t GetGLName() const { return Name; }
    // Its device lives and GL may be called.
    bool IsUsable() const;

    // Replaces mip 0 (whole texture).
    void Update(const void* Mip0);
    // Replaces a rectangle of mip 0; Pixels hold Rect's width per row. False when Rect lies outside.
    bool UpdateRegion(const FIntRect& Rect, const void* Pixels);
    void SetSampler(TextureFilter Filter, TextureAddress AddressX, TextureAddress AddressY);
    void GenerateMips();
    // Replaces a whole mip of the chain (its size halves per level, at least
    // 1). False for a level the texture does not have.
    bool UpdateMip(int32_t MipIndex, const void* Pixels);
    // Mip 0 as 8-bit BGRA (sRGB textures give their stored bytes).
    bool ReadPixels(std::vector<FColor>& Out) const;

private:
    FRHITexture() = default;
    FRHITextureDesc Desc;
    uint32_t Name = 0;
    uint32_t Generation = 0;
};
using FRHITextureRef = std::shared_ptr<FRHITexture>;

// A colour texture with an optional depth buffer to draw into.
class FRHIRenderTarget
{
public:
    static std::shared_ptr<FRHIRenderTarget> Create(const FRHITextureDesc& Desc, bool bDepth);
    ~FRHIRenderTarget();
    FRHIRenderTarget(const FRHIRenderTarget&) = delete;
    FRHIRenderTarget& operator=(const FRHIRenderTarget&) = delete;

    const FRHITextureRef& GetTexture() const { return Texture; }
    int32_t GetWidth() const { return Texture->GetWidth(); }
    int32_t GetHeight() const { return Texture->GetHeight(); }
    FIntPoint GetSizeXY() const { return Texture->GetSizeXY(); }
    bool HasDepth() const { return DepthName != 0; }
    uint32_t GetFramebuffer() const { return Framebuffer; }
    bool IsUsable() const;

    // Top row first. 8-bit: the stored bytes (sRGB-encoded when the target is sRGB).
    bool ReadPixels(std::vector<FColor>& Out) const;
    bool ReadPixels(std::vector<FColor>& Out, const FIntRect& Rect) const;
    // Linear values (sRGB targets decoded).
    bool ReadLinearColorPixels(std::vector<FLinearColor>& Out) const;

private:
    FRHIRenderTarget() = default;
    FRHITextureRef Texture;
    uint32_t Framebuffer = 0;
    uint32_t DepthName = 0;
    uint32_t Generation = 0;
};
using FRHIRenderTargetRef = std::shared_ptr<FRHIRenderTarget>;

// Mesh vertices as the shaders read them.
struct FRHIVertex
{
    float Position[3] = {0, 0, 0};
    float Normal[3] = {0, 0, 1};
    // Tangent X and the binormal sign.
    float Tangent[4] = {1, 0, 0, 1};
    float UV[2] = {0, 0};
    FColor Color = FColor::White;
};

class FRHIMeshBuffers
{
public:
    static std::shared_ptr<FRHIMeshBuffers> Create(const std::vector<FRHIVertex>& Vertices, const std::vector<uint32_t>& Indices);
    ~FRHIMeshBuffers();
    FRHIMeshBuffers(const FRHIMeshBuffers&) = delete;
    FRHIMeshBuffers& operator=(const FRHIMeshBuffers&) = delete;

    // Replaces the contents (the buffers grow as needed).
    void Update(const std::vector<FRHIVertex>& Vertices, const std::vector<uint32_t>& Indices);
    uint32_t GetVertexArray() const { return VertexArray; }
    int32_t GetNumIndices() const { return NumIndices; }
    int32_t GetNumVertices() const { return NumVertices; }
    bool IsUsable() const;

private:
    FRHIMeshBuffers() = default;
    uint32_t VertexArray = 0;
    uint32_t VertexBuffer = 0;
    uint32_t IndexBuffer = 0;
    int32_t NumIndices = 0;
    int32_t NumVertices = 0;
    uint32_t Generation = 0;
};
using FRHIMeshBuffersRef = std::shared_ptr<FRHIMeshBuffers>;

class FRHIShaderProgram
{
public:
    // Null with the compiler's log when a stage does not compile or link.
    static std::shared_ptr<FRHIShaderProgram> Create(std::string_view Name, std::string_view VertexSource, std::string_view PixelSource);
    ~FRHIShaderProgram();
    FRHIShaderProgram(const FRHIShaderProgram&) = delete;
    FRHIShaderProgram& operator=(const FRHIShaderProgram&) = delete;

    void Bind() const;
    // -1 for a uniform the program does not use.
    int32_t GetUniform(const char* Uniform) const;
    void SetInt(const char* Uniform, int32_t Value) const;
    void SetFloat(const char* Uniform, float Value) const;
    void SetVector2(const char* Uniform, float X, float Y) const;
    void SetVector3(const char* Uniform, float X, float Y, float Z) const;
    void SetVector4(const char* Uniform, const FLinearColor& Value) const;
    // Sixteen floats column by column (FMatrix rows uploaded as they are).
    void SetMatrix4(const char* Uniform, const float* Values) const;
    void SetMatrix3(const char* Uniform, const float* Values) const;
    // Binds Texture to the unit and the sampler uniform to it.
    void SetTexture(const char* Uniform, int32_t Unit, const FRHITexture* Texture) const;

private:
    FRHIShaderProgram() = default;
    uint32_t Program = 0;
    uint32_t Generation = 0;
    std::string Name;
    mutable std::unordered_map<std::string, int32_t> Uniforms;
};
using FRHIShaderProgramRef = std::shared_ptr<FRHIShaderProgram>;

// A GL sync object written after GPU work; polled or waited on without stalling the queue.
class FRHIGPUFence
{
public:
    explicit FRHIGPUFence(std::string InName) : Name(std::move(InName)) {}
    ~FRHIGPUFence();
    FRHIGPUFence(const FRHIGPUFence&) = delete;
    FRHIGPUFence& operator=(const FRHIGPUFence&) = delete;

    const std::string& GetName() const { return Name; }
    // Forgets the written point.
    void Clear();
    // Marks the end of the GPU work submitted so far.
    void Write();
    bool IsWritten() const { return Sync != nullptr; }
    // True once the GPU has passed the written point; false when never written.
    bool Poll() const;
    // Waits up to TimeoutSeconds; true when passed.
    bool Wait(double TimeoutSeconds) const;

private:
    std::string Name;
    void* Sync = nullptr;
    uint32_t Generation = 0;
};
using FRHIGPUFenceRef = std::shared_ptr<FRHIGPUFence>;
