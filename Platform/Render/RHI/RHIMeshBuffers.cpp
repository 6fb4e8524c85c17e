/*
 * Keeps a mesh's vertices and 32-bit indices in two GL buffers behind one vertex array. Create
 * records the attribute layout once and passes the data to Update, which can later replace it
 * without touching that layout. The generation saved in Create makes Update do nothing once the
 * device has changed.
 */
#include "Render/RHI/RHI.h"
#include "Render/RHI/RHIResources.h"

#include <epoxy/gl.h>

#include <cstddef>

std::shared_ptr<FRHIMeshBuffers> FRHIMeshBuffers::Create(const std::vector<FRHIVertex>& Vertices, const std::vector<uint32_t>& Indices)
{
    if (!FRHI::CanCallGL()) return nullptr;
    std::shared_ptr<FRHIMeshBuffers> Mesh(new FRHIMeshBuffers());
    Mesh->Generation = FRHI::GetGeneration();
    glGenVertexArrays(1, &Mesh->VertexArray);
    glGenBuffers(1, &Mesh->VertexBuffer);
    glGenBuffers(1, &Mesh->IndexBuffer);
    glBindVertexArray(Mesh->VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, Mesh->VertexBuffer);
    // The vertex array remembers this binding, so it must already be bound here; Update relies on
    // that to reach the index buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Mesh->IndexBuffer);
    constexpr GLsizei Stride = sizeof(FRHIVertex);
    glEnableVertexAttribArray(0);
    // Each attribute call captures the buffer now bound to GL_ARRAY_BUFFER, and its pointer
    // argument is a byte offset within a vertex. The locations 0 to 4 must match the shaders'
    // inputs.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, Stride, reinterpret_cast<void*>(offsetof(FRHIVertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, Stride, reinterpret_cast<void*>(offsetof(FRHIVertex, Normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, Stride, reinterpret_cast<void*>(offsetof(FRHIVertex, Tangent)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, Stride, reinterpret_cast<void*>(offsetof(FRHIVertex, UV)));
    // FColor lies in memory as B, G, R, A: the shader swizzles.
    glEnableVertexAttribArray(4);
    // Normalised, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, Stride, reinterpret_cast<void*>(offsetof(FRHIVertex, Color)));
    // Unbound so that later buffer bindings elsewhere don't change this mesh's vertex array.
    glBindVertexArray(0);
    Mesh->Update(Vertices, Indices);
    return Mesh;
}

FRHIMeshBuffers::~FRHIMeshBuffers()
{
    FRHI::ReleaseGLObject(EGLObjectKind::VertexArray, VertexArray, Generation);
    FRHI::ReleaseGLObject(EGLObjectKind::Buffer, VertexBuffer, Generation);
    FRHI::ReleaseGLObject(EGLObjectKind::Buffer, IndexBuffer, Generation);
}

bool FRHIMeshBuffers::IsUsable() const
{
    return Generation == FRHI::GetGeneration() && FRHI::CanCallGL();
}

void FRHIMeshBuffers::Update(const std::vector<FRHIVertex>& Vertices, const std::vector<uint32_t>& Indices)
{
    if (!IsUsable()) return;
    // Brings back the index buffer binding that the second upload writes through.
    glBindVertexArray(VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, VertexBuffer);
    // Allocates new storage of exactly this size, so the contents may grow or shrink while the
    // buffer names, and so the vertex array, stay valid.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(Vertices.size() * sizeof(FRHIVertex)), Vertices.data(), GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(Indices.size() * sizeof(uint32_t)), Indices.data(), GL_DYNAMIC_DRAW);
    glBindVertexArray(0);
    NumVertices = static_cast<int32_t>(Vertices.size());
    NumIndices = static_cast<int32_t>(Indices.size());
}
