#pragma once
// The GL objects behind the renderer: textures, render targets, mesh buffers,
// shader programs, GPU fences and read-backs. Made, used and changed on the
// rendering thread only; references may be dropped anywhere (the GL object is
// then deleted on the rendering thread). Images are stored top row first, so
// uploads, render targets and read-backs agree without flipping.
//
//   FRHITextureRef Texture = FRHITexture::Create({64, 64, PF_B8G8R8A8, true}, Pixels.data());
//   FRHIRenderTargetRef Target = FRHIRenderTarget::Create({256, 256, PF_FloatRGBA, false}, true);
//   std::vector<FColor> Read; Target->ReadPixels(Read);
//
// A texture tracks the access state its last transition gave it (new ones are
// ERHIAccess::Unknown). A texture made with TexCreate_Shared keeps a CPU
// mirror of its pixels (RHITextureMirror.h) for the native interfaces of
// other devices; GetNativeResource gives the native object over that mirror
// (any texture may have one; see DynamicRHI.h).

#include "Math/Color.h"
#include "Math/IntRect.h"
#include "Render/RHI/PixelFormat.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

enum ETextureCreateFlags : uint32_t
{
    TexCreate_None = 0,
    TexCreate_RenderTargetable = 1u << 0,
    TexCreate_ShaderResource = 1u << 1,
    // Seen by other devices and processes through its native resource.
    TexCreate_Shared = 1u << 2,
};

enum class ERHIAccess : uint8_t
{
    // Undefined: what a new texture has, and as the source of a transition "whatever it was".
    Unknown,
    CopySrc,
    CopyDest,
    SRVMask,
    RTV,
};
const char* GetRHIAccessName(ERHIAccess Access);

class FRHITextureMirror;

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
    uint32_t Flags = TexCreate_None;
    FLinearColor ClearColor = FLinearColor::Black;
    std::string DebugName = {};
};

class FRHITexture : public std::enable_shared_from_this<FRHITexture>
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

    const std::string& GetName() const { return Desc.DebugName; }
    const FLinearColor& GetClearColor() const { return Desc.ClearColor; }
    bool HasFlags(uint32_t Flags) const { return (Desc.Flags & Flags) == Flags; }
    ERHIAccess GetTrackedAccess() const { return Access; }
    void SetTrackedAccess(ERHIAccess NewAccess) { Access = NewAccess; }
    // A colour-only framebuffer over mip 0, made on first use (copies, read-backs, passes).
    uint32_t GetFramebuffer();
    // The CPU mirror: made with the texture when shared, else on first call.
    const std::shared_ptr<FRHITextureMirror>& GetMirror();
    // The native device's object for this texture (null without a native backend); it lives as long as the texture.
    void* GetNativeResource();

private:
    FRHITexture() = default;
    FRHITextureDesc Desc;
    uint32_t Name = 0;
    uint32_t Framebuffer = 0;
    uint32_t Generation = 0;
    ERHIAccess Access = ERHIAccess::Unknown;
    std::shared_ptr<FRHITextureMirror> Mirror;
    std::shared_ptr<void> NativeResource;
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

// Floats that shaders read four at a time from a samplerBuffer with
// texelFetch (a buffer texture): data for many draws uploaded at once.
//
//   Buffer->Update(Values.data(), Values.size() / 4);
//   Program->SetTexelBuffer("DrawData", 3, Buffer.get());
class FRHITexelBuffer
{
public:
    static std::shared_ptr<FRHITexelBuffer> Create();
    ~FRHITexelBuffer();
    FRHITexelBuffer(const FRHITexelBuffer&) = delete;
    FRHITexelBuffer& operator=(const FRHITexelBuffer&) = delete;

    // Replaces the contents with Texels groups of four floats. False, leaving
    // them as they were, beyond MaxTexels.
    bool Update(const float* Values, int32_t Texels);
    uint32_t GetGLName() const { return Texture; }
    bool IsUsable() const;
    // The most texels a buffer holds on this device (at least 65,536).
    static int32_t MaxTexels();

private:
    FRHITexelBuffer() = default;
    uint32_t Buffer = 0;
    uint32_t Texture = 0;
    uint32_t Generation = 0;
};
using FRHITexelBufferRef = std::shared_ptr<FRHITexelBuffer>;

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
    // The same for a samplerBuffer.
    void SetTexelBuffer(const char* Uniform, int32_t Unit, const FRHITexelBuffer* Buffer) const;

private:
    FRHIShaderProgram() = default;
    // Binds the GL texture to the unit as Target and the sampler uniform to the unit.
    void BindSampler(const char* Uniform, int32_t Unit, uint32_t Target, uint32_t Texture) const;
    // Looked up by name without making a string of it.
    struct FNameHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view Text) const { return std::hash<std::string_view>{}(Text); }
    };
    uint32_t Program = 0;
    uint32_t Generation = 0;
    std::string Name;
    mutable std::unordered_map<std::string, int32_t, FNameHash, std::equal_to<>> Uniforms;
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
    // Waits up to TimeoutSeconds; true when passed. A fence held by the GPU queue's hold never passes here.
    bool Wait(double TimeoutSeconds) const;

private:
    std::string Name;
    void* Sync = nullptr;
    uint32_t Generation = 0;
    uint64_t Serial = 0;
};
using FRHIGPUFenceRef = std::shared_ptr<FRHIGPUFence>;

// An asynchronous read-back of a texture's mip 0 in its own format, through a
// pixel buffer: started now, mapped once the GPU is done, never stalling.
//
//   Readback.EnqueueCopy(RHICmdList, *Texture);
//   ... a later frame: if (Readback.IsReady()) { const void* Pixels = Readback.Lock(RowBytes); ...; Readback.Unlock(); }
class FRHIGPUTextureReadback
{
public:
    explicit FRHIGPUTextureReadback(std::string InName) : Name(std::move(InName)) {}
    ~FRHIGPUTextureReadback();
    FRHIGPUTextureReadback(const FRHIGPUTextureReadback&) = delete;
    FRHIGPUTextureReadback& operator=(const FRHIGPUTextureReadback&) = delete;

    // A new copy replaces one not yet read.
    void EnqueueCopy(FRHITexture& Texture);
    // The copy is done (and released by the GPU queue's hold).
    bool IsReady() const;
    // Rows top first, tightly packed; OutRowBytes their length. Null when not ready.
    const void* Lock(int32_t& OutRowBytes);
    void Unlock();
    FIntPoint GetSize() const { return {Width, Height}; }
    EPixelFormat GetFormat() const { return Format; }
    uint64_t GetSerial() const { return Serial; }

private:
    std::string Name;
    uint32_t Buffer = 0;
    size_t BufferBytes = 0;
    void* Sync = nullptr;
    uint32_t Generation = 0;
    uint64_t Serial = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    EPixelFormat Format = PF_Unknown;
    bool bLocked = false;
};
