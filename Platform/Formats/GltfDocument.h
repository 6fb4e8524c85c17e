#pragma once
// glTF 2.0 models (.glb, or .gltf with its side files) read into a document
// that is ready to build: checked, every array converted to the engine's
// axes and units, images decoded, with its materials, lights and nodes.
//
//   FGltfDocument Document;
//   std::string Error;
//   if (!ParseGltfFile(Path, Document, Error)) UE_LOG(LogX, Warning, "%s: %s", Path.c_str(), Error.c_str());
//   for (int32_t Node : Document.SceneNodes) ...
//
// Axes: a glTF point (x, y, z) in metres is the engine point (-x, -z, y) in
// centimetres: Y up becomes Z up, and a model's front (+Z) faces -Y. The
// change mirrors, so every triangle is wound the other way round to stay
// front-facing. Node transforms and normals are changed the same way.
//
// What a model may hold: triangles (lists, strips, fans; points and lines
// are left out, and a mesh of only those has HasTriangles false), positions,
// normals (flat ones are made where missing), the first texture
// coordinates; metallic-roughness materials with their base colour,
// emissive (KHR_materials_emissive_strength), alpha mode and cut-off,
// KHR_materials_unlit; textures with their image and sampler; the lights of
// KHR_lights_punctual; nodes with a matrix or translation, rotation and
// scale.
//
// Refused, with Error naming the fault (Out is left as it was): a file, or
// a side file, larger than MaxFileBytes; a container
// that is cut, has another magic or version, or chunks past its end; JSON
// that does not parse or nests deeper than 128 levels; a buffer whose data
// is not as long as it says; an accessor, view or index outside its data;
// an index, reference or stride that does not fit (meshes, materials,
// textures, images, samplers, nodes, lights, accessors); a node with two
// parents or in a cycle; more than MaxUnpacked vertices or triangles in
// all; an extension the model requires that is not read here. Nothing is
// allocated from a size the file declares before the data behind it is
// there.
//
// Kept going: an image that does not decode (another format, beyond 16384
// a side or 64 Mpixels, missing) is left empty, so that its texture shows
// nothing; a node matrix or transform that is not finite is the identity;
// a primitive with positions that are not finite, or with sparse
// accessors, is left out of its mesh (SkippedPrimitives counts it).
//
// Files named by a .gltf are read only from the model's own folder
// (FPathConfinement): no "..", no absolute path, no address with a scheme
// ("file:", "http:"), no link that leads out, nothing but regular files. A
// model read from memory without a folder can name none. Any thread.

#include "Formats/Image.h"
#include "Math/Color.h"
#include "Math/Matrix.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

enum class EGltfAlphaMode : uint8_t
{
    Opaque,
    Mask,
    Blend,
};

struct FGltfMaterial
{
    std::string Name;
    FLinearColor BaseColorFactor = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);
    // Indices into Textures, -1 for none.
    int32_t BaseColorTexture = -1;
    FLinearColor EmissiveFactor = FLinearColor(0.0f, 0.0f, 0.0f, 1.0f);
    float EmissiveStrength = 1.0f;
    int32_t EmissiveTexture = -1;
    EGltfAlphaMode AlphaMode = EGltfAlphaMode::Opaque;
    float AlphaCutoff = 0.5f;
    bool bUnlit = false;
};

enum class EGltfWrap : uint8_t
{
    Repeat,
    Clamp,
    Mirror,
};

struct FGltfTexture
{
    // Index into Images, -1 for none.
    int32_t Image = -1;
    EGltfWrap WrapS = EGltfWrap::Repeat;
    EGltfWrap WrapT = EGltfWrap::Repeat;
    bool bNearest = false;
};

struct FGltfImage
{
    std::string Name;
    // Empty when the image did not decode.
    FImage Picture;
};

enum class EGltfLightType : uint8_t
{
    Point,
    Spot,
    Directional,
};

struct FGltfLight
{
    std::string Name;
    EGltfLightType Type = EGltfLightType::Point;
    FLinearColor Color = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);
    // Candelas for point and spot lights, lux for directional ones.
    float Intensity = 1.0f;
    // Centimetres; 0 when the light reaches everywhere.
    float Range = 0.0f;
    // Radians from the axis.
    float InnerConeAngle = 0.0f;
    float OuterConeAngle = 0.785398163f;
};

// A run of Indices drawn with one material.
struct FGltfSection
{
    uint32_t FirstIndex = 0;
    uint32_t NumTriangles = 0;
    // Index into Materials, -1 for the default material.
    int32_t Material = -1;
};

struct FGltfMesh
{
    std::string Name;
    // One per vertex, engine axes; UV0 empty when no primitive had texture coordinates.
    std::vector<FVector3f> Positions;
    std::vector<FVector3f> Normals;
    std::vector<FVector2D> UV0;
    std::vector<uint32_t> Indices;
    // One per primitive kept, in the primitives' order.
    std::vector<FGltfSection> Sections;
    // It had triangle primitives, kept or not.
    bool bHasTriangles = false;
    int32_t SkippedPrimitives = 0;
};

struct FGltfNode
{
    std::string Name;
    // Relative to the parent, engine axes and centimetres (the engine's row-vector matrix).
    FMatrix Local;
    int32_t Mesh = -1;
    int32_t Light = -1;
    int32_t Parent = -1;
    std::vector<int32_t> Children;
};

struct FGltfDocument
{
    std::vector<FGltfMesh> Meshes;
    std::vector<FGltfMaterial> Materials;
    std::vector<FGltfTexture> Textures;
    std::vector<FGltfImage> Images;
    std::vector<FGltfLight> Lights;
    std::vector<FGltfNode> Nodes;
    // The roots of the scene shown: the default scene, else the first, else every node without a parent.
    std::vector<int32_t> SceneNodes;
};

struct FGltfParseLimits
{
    // Bytes of the model's file, and of each of its side files: a larger one is refused before it is read.
    int64_t MaxFileBytes = 2ll * 1024 * 1024 * 1024;
    // Vertices, and triangles, unpacked over all primitives.
    uint64_t MaxUnpacked = 64ull * 1024 * 1024;
    FImageLimits Images{16384, 64ll * 1024 * 1024};
    // Levels of JSON arrays and objects.
    int32_t MaxJsonDepth = 128;
};

bool ParseGltfFile(const std::string& Path, FGltfDocument& Out, std::string& Error, const FGltfParseLimits& Limits = {});
// Bytes of a .glb or a .gltf; BaseFolder is where its side files are, empty for none.
bool ParseGltfMemory(std::span<const uint8_t> Bytes, const std::string& BaseFolder, FGltfDocument& Out, std::string& Error,
                     const FGltfParseLimits& Limits = {});
