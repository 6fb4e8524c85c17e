/*
 * Compiles a vertex and a pixel shader, links them into one GL program with fixed attribute slots,
 * and sets that program's uniforms by name. Create hands out an object only after both stages
 * compile and the link succeeds. The object remembers the device generation it was made in; Bind
 * and the uniform lookup do nothing once FRHI reports another generation or GL cannot be called.
 * The setters go through GetUniform, which caches locations, and they write to whichever program
 * is current, so Bind has to come first.
 */
#include "Core/Logging.h"
#include "Render/RHI/RHI.h"
#include "Render/RHI/RHIResources.h"

#include <epoxy/gl.h>

DEFINE_LOG_CATEGORY_STATIC(LogRHIShader, Log, All);

namespace
{
    // Returns 0 on failure, a name GL never gives to a real shader, so the result can be tested
    // like a flag.
    GLuint CompileStage(GLenum Stage, std::string_view Source, const std::string& Name)
    {
        const GLuint Shader = glCreateShader(Stage);
        const GLchar* Text = Source.data();
        // A string_view need not end in a zero, so its length is passed along with the pointer.
        const GLint Length = static_cast<GLint>(Source.size());
        glShaderSource(Shader, 1, &Text, &Length);
        glCompileShader(Shader);
        GLint Ok = GL_FALSE;
        glGetShaderiv(Shader, GL_COMPILE_STATUS, &Ok);
        if (Ok) return Shader;
        char Log[2048] = {};
        glGetShaderInfoLog(Shader, sizeof(Log) - 1, nullptr, Log);
        UE_LOG(LogRHIShader, Error, "%s: %s shader does not compile: %s", Name.c_str(), Stage == GL_VERTEX_SHADER ? "vertex" : "pixel", Log);
        glDeleteShader(Shader);
        return 0;
    }
}

std::shared_ptr<FRHIShaderProgram> FRHIShaderProgram::Create(std::string_view Name, std::string_view VertexSource, std::string_view PixelSource)
{
    if (!FRHI::CanCallGL()) return nullptr;
    std::shared_ptr<FRHIShaderProgram> Result(new FRHIShaderProgram());
    Result->Name = std::string(Name);
    const GLuint Vertex = CompileStage(GL_VERTEX_SHADER, VertexSource, Result->Name);
    // A failed vertex stage skips the pixel stage, so Pixel is 0 whenever either of them failed
    // and one test covers both.
    const GLuint Pixel = Vertex ? CompileStage(GL_FRAGMENT_SHADER, PixelSource, Result->Name) : 0;
    if (!Pixel)
    {
        if (Vertex) glDeleteShader(Vertex);
        return nullptr;
    }
    const GLuint Program = glCreateProgram();
    glAttachShader(Program, Vertex);
    glAttachShader(Program, Pixel);
    // Slots take effect at link time, so they must be bound before glLinkProgram. The same numbers
    // for each program let one vertex layout serve them all.
    glBindAttribLocation(Program, 0, "InPosition");
    glBindAttribLocation(Program, 1, "InNormal");
    glBindAttribLocation(Program, 2, "InTangent");
    glBindAttribLocation(Program, 3, "InUV");
    glBindAttribLocation(Program, 4, "InColor");
    glLinkProgram(Program);
    // Both shaders are still attached, so this only marks them: GL frees them when the program
    // itself is deleted.
    glDeleteShader(Vertex);
    glDeleteShader(Pixel);
    GLint Ok = GL_FALSE;
    glGetProgramiv(Program, GL_LINK_STATUS, &Ok);
    if (!Ok)
    {
        char Log[2048] = {};
        glGetProgramInfoLog(Program, sizeof(Log) - 1, nullptr, Log);
        UE_LOG(LogRHIShader, Error, "%s does not link: %s", Result->Name.c_str(), Log);
        glDeleteProgram(Program);
        return nullptr;
    }
    Result->Program = Program;
    Result->Generation = FRHI::GetGeneration();
    return Result;
}

FRHIShaderProgram::~FRHIShaderProgram()
{
    FRHI::ReleaseGLObject(EGLObjectKind::Program, Program, Generation);
}

void FRHIShaderProgram::Bind() const
{
    if (Generation != FRHI::GetGeneration() || !FRHI::CanCallGL()) return;
    glUseProgram(Program);
}

int32_t FRHIShaderProgram::GetUniform(const char* Uniform) const
{
    if (Generation != FRHI::GetGeneration() || !FRHI::CanCallGL()) return -1;
    const auto Found = Uniforms.find(std::string_view(Uniform));
    if (Found != Uniforms.end()) return Found->second;
    const int32_t Location = glGetUniformLocation(Program, Uniform);
    // The -1 of a uniform the linked program does not have is cached too, so GL is asked once per
    // name.
    Uniforms.emplace(Uniform, Location);
    return Location;
}

void FRHIShaderProgram::SetInt(const char* Uniform, int32_t Value) const
{
    if (const int32_t L = GetUniform(Uniform); L >= 0) glUniform1i(L, Value);
}

void FRHIShaderProgram::SetFloat(const char* Uniform, float Value) const
{
    if (const int32_t L = GetUniform(Uniform); L >= 0) glUniform1f(L, Value);
}

void FRHIShaderProgram::SetVector2(const char* Uniform, float X, float Y) const
{
    if (const int32_t L = GetUniform(Uniform); L >= 0) glUniform2f(L, X, Y);
}

void FRHIShaderProgram::SetVector3(const char* Uniform, float X, float Y, float Z) const
{
    if (const int32_t L = GetUniform(Uniform); L >= 0) glUniform3f(L, X, Y, Z);
}

void FRHIShaderProgram::SetVector4(const char* Uniform, const FLinearColor& Value) const
{
    if (const int32_t L = GetUniform(Uniform); L >= 0) glUniform4f(L, Value.R, Value.G, Value.B, Value.A);
}

// Values holds sixteen floats. They go up untransposed, so each four in a row become one column of
// the shader's matrix.
void FRHIShaderProgram::SetMatrix4(const char* Uniform, const float* Values) const
{
    if (const int32_t L = GetUniform(Uniform); L >= 0) glUniformMatrix4fv(L, 1, GL_FALSE, Values);
}

void FRHIShaderProgram::SetMatrix3(const char* Uniform, const float* Values) const
{
    if (const int32_t L = GetUniform(Uniform); L >= 0) glUniformMatrix3fv(L, 1, GL_FALSE, Values);
}

void FRHIShaderProgram::SetTexture(const char* Uniform, int32_t Unit, const FRHITexture* Texture) const
{
    BindSampler(Uniform, Unit, GL_TEXTURE_2D, Texture ? Texture->GetGLName() : 0);
}

void FRHIShaderProgram::SetTexelBuffer(const char* Uniform, int32_t Unit, const FRHITexelBuffer* Buffer) const
{
    BindSampler(Uniform, Unit, GL_TEXTURE_BUFFER, Buffer ? Buffer->GetGLName() : 0);
}

// Binds the texture to the unit and points the sampler at it; texture 0 empties the unit. When the
// program lacks the uniform, the unit keeps what it had. Unit 0 is made active again at the end
// because FRHITexture binds without choosing a unit.
void FRHIShaderProgram::BindSampler(const char* Uniform, int32_t Unit, uint32_t Target, uint32_t Texture) const
{
    const int32_t L = GetUniform(Uniform);
    if (L < 0) return;
    glActiveTexture(GL_TEXTURE0 + Unit);
    glBindTexture(Target, Texture);
    glUniform1i(L, Unit);
    glActiveTexture(GL_TEXTURE0);
}
