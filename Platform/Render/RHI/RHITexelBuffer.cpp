/*
 * Keeps a GL buffer together with a buffer texture that shows it to shaders as RGBA32F texels.
 * Create ties the two together once; Update then only replaces the buffer's store, which the
 * texture follows because it refers to the buffer object.
 */
#include "Render/RHI/RHI.h"
#include "Render/RHI/RHIResources.h"

#include <epoxy/gl.h>

std::shared_ptr<FRHITexelBuffer> FRHITexelBuffer::Create()
{
    if (!FRHI::CanCallGL()) return nullptr;
    std::shared_ptr<FRHITexelBuffer> Result(new FRHITexelBuffer());
    Result->Generation = FRHI::GetGeneration();
    glGenBuffers(1, &Result->Buffer);
    glGenTextures(1, &Result->Texture);
    glBindBuffer(GL_TEXTURE_BUFFER, Result->Buffer);
    glBindTexture(GL_TEXTURE_BUFFER, Result->Texture);
    glTexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, Result->Buffer);
    glBindTexture(GL_TEXTURE_BUFFER, 0);
    glBindBuffer(GL_TEXTURE_BUFFER, 0);
    return Result;
}

FRHITexelBuffer::~FRHITexelBuffer()
{
    FRHI::ReleaseGLObject(EGLObjectKind::Texture, Texture, Generation);
    FRHI::ReleaseGLObject(EGLObjectKind::Buffer, Buffer, Generation);
}

bool FRHITexelBuffer::IsUsable() const
{
    return Generation == FRHI::GetGeneration() && FRHI::CanCallGL();
}

// Asked once per device generation and kept, since another device may have another limit; 0 until
// GL has been asked.
int32_t FRHITexelBuffer::MaxTexels()
{
    static uint32_t Asked = 0;
    static GLint Max = 0;
    if (Asked != FRHI::GetGeneration() && FRHI::CanCallGL())
    {
        glGetIntegerv(GL_MAX_TEXTURE_BUFFER_SIZE, &Max);
        Asked = FRHI::GetGeneration();
    }
    return Max;
}

// A texel is four floats, so Values must hold Texels * 4 of them: 14 texels read 56 floats, or 224
// bytes.
bool FRHITexelBuffer::Update(const float* Values, int32_t Texels)
{
    if (!IsUsable() || Texels < 0 || Texels > MaxTexels()) return false;
    glBindBuffer(GL_TEXTURE_BUFFER, Buffer);
    // A new store each time: draws still reading the old contents keep them.
    glBufferData(GL_TEXTURE_BUFFER, static_cast<GLsizeiptr>(Texels) * 4 * sizeof(float), Values, GL_STREAM_DRAW);
    glBindBuffer(GL_TEXTURE_BUFFER, 0);
    return true;
}
