/*
 * Converts a parsed tinygltf model into an FGltfDocument in the engine's axes and centimetres.
 * ConvertGltfModel works through meshes, materials, textures, images and lights, and comes to
 * nodes last because they ask which lights are known. Meshes are built primitive by primitive into
 * shared vertex and index arrays, with one section for each primitive kept. Indices between the
 * model's parts are followed without range tests here, so they must have been checked before.
 * Pixels are moved out of the model, so it can be converted only once.
 */
#include "Formats/Gltf/GltfConvert.h"

#include "Core/StringUtil.h"
#include "Formats/Gltf/GltfModelCheck.h"
#include "Math/Saturate.h"

#include <cmath>
#include <cstring>

namespace
{
    constexpr float CentimetresPerMetre = 100.0f;

    // An accessor's elements where they lie (its extent already checked).
    struct FElements
    {
        // Points into the model's own buffer, so it holds only while that buffer stays unchanged.
        const uint8_t* Data = nullptr;
        size_t Stride = 0;
        size_t Count = 0;
        int Component = 0;
        int Width = 0;
        bool bNormalized = false;

        const uint8_t* At(size_t Index) const { return Data + Index * Stride; }
    };

    // False for an accessor without data of its own: sparse, or all zeros.
    bool ElementsOf(const tinygltf::Model& Model, int Index, FElements& Out)
    {
        // Index must name an existing accessor, and its view and buffer must exist too.
        const tinygltf::Accessor& Accessor = Model.accessors[static_cast<size_t>(Index)];
        if (Accessor.sparse.isSparse || Accessor.bufferView < 0) return false;
        const tinygltf::BufferView& View = Model.bufferViews[static_cast<size_t>(Accessor.bufferView)];
        const tinygltf::Buffer& Buffer = Model.buffers[static_cast<size_t>(View.buffer)];
        const int32_t Size = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(Accessor.componentType));
        Out.Width = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(Accessor.type));
        Out.Data = Buffer.data.data() + View.byteOffset + Accessor.byteOffset;
        // A byteStride of 0 means tightly packed elements: three floats lie 4 * 3 = 12 bytes
        // apart.
        Out.Stride = View.byteStride ? View.byteStride : static_cast<size_t>(Size * Out.Width);
        Out.Count = Accessor.count;
        Out.Component = Accessor.componentType;
        Out.bNormalized = Accessor.normalized;
        return true;
    }

    template <class T>
    T Load(const uint8_t* At)
    {
        T Value;
        // Copied rather than read through a cast pointer, because an element may start at an
        // address that is not aligned for T.
        std::memcpy(&Value, At, sizeof(T));
        return Value;
    }

    float ReadComponent(const uint8_t* At, int Component, bool bNormalized)
    {
        switch (Component)
        {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Load<float>(At);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return float(At[0]) / (bNormalized ? 255.0f : 1.0f);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return float(Load<uint16_t>(At)) / (bNormalized ? 65535.0f : 1.0f);
        // Signed types have one more negative step than positive ones: -128 / 127 is about -1.008,
        // so the result is held at -1.
        case TINYGLTF_COMPONENT_TYPE_BYTE: return bNormalized ? std::fmax(float(Load<int8_t>(At)) / 127.0f, -1.0f) : float(Load<int8_t>(At));
        case TINYGLTF_COMPONENT_TYPE_SHORT: return bNormalized ? std::fmax(float(Load<int16_t>(At)) / 32767.0f, -1.0f) : float(Load<int16_t>(At));
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return float(Load<uint32_t>(At));
        default: return 0.0f;
        }
    }

    // glTF (x, y, z) -> engine (-x, -z, y).
    FVector3f ToEngine(float X, float Y, float Z, float Scale)
    {
        // With a scale of 100, (1, 2, 3) becomes (-100, -300, 200). This axis change mirrors
        // space, which is why the winding of triangles is turned round later.
        return FVector3f(-X * Scale, -Z * Scale, Y * Scale);
    }

    bool IsFinite(const FVector3f& V)
    {
        return std::isfinite(V.X) && std::isfinite(V.Y) && std::isfinite(V.Z);
    }

    // The attribute's elements when it is there with one element of Width floats
    // (or normalised unsigned integers, when allowed) per vertex.
    bool Attribute(const tinygltf::Model& Model, const tinygltf::Primitive& Primitive, const char* Name, int Width, size_t Vertices,
                   bool bAllowNormalized, FElements& Out)
    {
        // Out may be filled even when the answer is false, so it is to be used only after true.
        const auto Found = Primitive.attributes.find(Name);
        if (Found == Primitive.attributes.end() || !ElementsOf(Model, Found->second, Out)) return false;
        const bool bFloat = Out.Component == TINYGLTF_COMPONENT_TYPE_FLOAT;
        const bool bNormalizedUnsigned = Out.bNormalized && (Out.Component == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ||
                                                             Out.Component == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
        return Out.Width == Width && Out.Count == Vertices && (bFloat || (bAllowNormalized && bNormalizedUnsigned));
    }

    // The corners of a strip's or fan's triangles, three each, in glTF order.
    std::vector<uint32_t> StripOrFanCorners(int Mode, const std::vector<uint32_t>& Corners)
    {
        std::vector<uint32_t> Out;
        const size_t N = Corners.size();
        // N is unsigned, so N - 2 would wrap to a huge size for fewer than two corners; the loop
        // below adds instead of subtracting for the same reason.
        Out.reserve(N > 2 ? (N - 2) * 3 : 0);
        // Corners 0, 1, 2, 3 give (0, 1, 2) and (2, 1, 3) as a strip, and (0, 1, 2) and (0, 2, 3)
        // as a fan. Fewer than three corners give nothing.
        for (size_t I = 0; I + 2 < N; ++I)
        {
            if (Mode == TINYGLTF_MODE_TRIANGLE_FAN) Out.insert(Out.end(), {Corners[0], Corners[I + 1], Corners[I + 2]});
            // A strip turns every other triangle round to keep one winding.
            else if (I % 2 == 0) Out.insert(Out.end(), {Corners[I], Corners[I + 1], Corners[I + 2]});
            else Out.insert(Out.end(), {Corners[I + 1], Corners[I], Corners[I + 2]});
        }
        return Out;
    }

    FVector3f FlatNormal(const FVector3f& A, const FVector3f& B, const FVector3f& C)
    {
        const FVector Normal = FVector::CrossProduct(FVector(B) - FVector(A), FVector(C) - FVector(A));
        // A triangle without area has no direction of its own and gets the up vector instead of a
        // division by zero.
        return FVector3f(Normal.GetSafeNormal(UE_SMALL_NUMBER, FVector::UpVector));
    }

    template <class T>
    bool ReadIndicesAs(const FElements& Indices, size_t Vertices, std::vector<uint32_t>& Out, std::string& Error)
    {
        Out.resize(Indices.Count);
        for (size_t I = 0; I < Indices.Count; ++I)
        {
            const uint32_t Index = Load<T>(Indices.At(I));
            // AppendPrimitive uses these numbers directly to reach vertices, so one past the end
            // fails the conversion instead of leaving the primitive out.
            if (Index >= Vertices)
            {
                Error = Printf("index %u is past the %zu vertices of its primitive", Index, Vertices);
                return false;
            }
            Out[I] = Index;
        }
        return true;
    }

    // The primitive's corners as indices into its vertices, checked against
    // their count; bUnreadable for an index accessor without data of its own.
    bool ReadCorners(const tinygltf::Model& Model, const tinygltf::Primitive& Primitive, size_t Vertices, std::vector<uint32_t>& Out,
                     bool& bUnreadable, std::string& Error)
    {
        // Without an index accessor the vertices themselves are the corners, in order: 0, 1, 2 and
        // so on.
        if (Primitive.indices < 0)
        {
            Out.resize(Vertices);
            for (size_t I = 0; I < Vertices; ++I) Out[I] = static_cast<uint32_t>(I);
            return true;
        }
        FElements Indices;
        if (!ElementsOf(Model, Primitive.indices, Indices))
        {
            // True here means no error: the flag tells the caller to leave this primitive out and
            // carry on.
            bUnreadable = true;
            return true;
        }
        switch (Indices.Component)
        {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadIndicesAs<uint8_t>(Indices, Vertices, Out, Error);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadIndicesAs<uint16_t>(Indices, Vertices, Out, Error);
        default: return ReadIndicesAs<uint32_t>(Indices, Vertices, Out, Error);
        }
    }

    FVector2D ReadUV(const FElements& UVs, size_t Vertex)
    {
        const uint8_t* At = UVs.At(Vertex);
        if (UVs.Component == TINYGLTF_COMPONENT_TYPE_FLOAT) return FVector2D(Load<float>(At), Load<float>(At + 4));
        // The second component starts one component further on: 4 bytes for floats above, 1 or 2
        // for the integer types here.
        const size_t Size = UVs.Component == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ? 1 : 2;
        return FVector2D(ReadComponent(At, UVs.Component, UVs.bNormalized), ReadComponent(At + Size, UVs.Component, UVs.bNormalized));
    }

    // Appends one triangle primitive to Mesh, or leaves it out (bSkipped:
    // positions or indices unreadable or not finite); false for an index past the vertices.
    bool AppendPrimitive(const tinygltf::Model& Model, const tinygltf::Primitive& Primitive, FGltfMesh& Mesh, bool& bSkipped, std::string& Error)
    {
        // Set at the start so that each early return counts as skipped; it is cleared only once
        // positions and indices have been read.
        bSkipped = true;
        FElements Positions;
        const auto Position = Primitive.attributes.find("POSITION");
        if (Position == Primitive.attributes.end() || !ElementsOf(Model, Position->second, Positions) ||
            Positions.Component != TINYGLTF_COMPONENT_TYPE_FLOAT || Positions.Width != 3)
        {
            return true;
        }
        const size_t Vertices = Positions.Count;
        FElements Normals, UVs;
        // Normals must be floats, while UVs may also be normalised unsigned integers. An attribute
        // that does not fit is treated as absent: without normals the triangles get flat ones, and
        // without UVs the primitive is still kept.
        const bool bNormals = Attribute(Model, Primitive, "NORMAL", 3, Vertices, false, Normals);
        const bool bUVs = Attribute(Model, Primitive, "TEXCOORD_0", 2, Vertices, true, UVs);

        // With normals the vertices go straight into the mesh; without, each triangle gets corners of its own below.
        const uint32_t Base = static_cast<uint32_t>(Mesh.Positions.size());
        std::vector<FVector3f> Unwelded;
        std::vector<FVector3f>& Points = bNormals ? Mesh.Positions : Unwelded;
        // First equals Base when the points go into the mesh and 0 when they go into Unwelded, so
        // shrinking back to First undoes the write in either case.
        const size_t First = Points.size();
        Points.resize(First + Vertices);
        for (size_t I = 0; I < Vertices; ++I)
        {
            const uint8_t* At = Positions.At(I);
            const FVector3f Point = ToEngine(Load<float>(At), Load<float>(At + 4), Load<float>(At + 8), CentimetresPerMetre);
            // Tested after scaling, because a finite coordinate such as 1e37 overflows a float
            // once multiplied by 100.
            if (!IsFinite(Point))
            {
                // Leaving the points in place would give the mesh positions without matching
                // normals and shift the Base of the next primitive.
                Points.resize(First);
                return true;
            }
            Points[First + I] = Point;
        }

        std::vector<uint32_t> Corners;
        bool bUnreadable = false;
        // Nothing is rolled back on false, since ConvertGltfModel then gives up and drops its
        // whole document.
        if (!ReadCorners(Model, Primitive, Vertices, Corners, bUnreadable, Error)) return false;
        if (bUnreadable)
        {
            Points.resize(First);
            return true;
        }
        // From here on the code handles plain triangle lists only.
        if (Primitive.mode != TINYGLTF_MODE_TRIANGLES) Corners = StripOrFanCorners(Primitive.mode, Corners);
        // Whole division drops corners left over at the end: 7 corners make 2 triangles, and the
        // loops below stop after 6.
        const size_t Triangles = Corners.size() / 3;
        bSkipped = false;

        // UV0 stays empty until a primitive brings UVs; the vertices added before it are then
        // padded, so that this primitive's UVs start at Base like its positions.
        if (bUVs && Mesh.UV0.size() < Base) Mesh.UV0.resize(Base);
        FGltfSection Section;
        Section.FirstIndex = static_cast<uint32_t>(Mesh.Indices.size());
        Section.NumTriangles = static_cast<uint32_t>(Triangles);
        Section.Material = Primitive.material;
        // The mirror of the axes turns winding round: (a, b, c) becomes (a, c, b).
        size_t Index = Mesh.Indices.size();
        if (bNormals)
        {
            Mesh.Normals.resize(Base + Vertices);
            for (size_t I = 0; I < Vertices; ++I)
            {
                const uint8_t* At = Normals.At(I);
                // A normal is a direction, so it takes the axis change but not the change to
                // centimetres.
                Mesh.Normals[Base + I] = ToEngine(Load<float>(At), Load<float>(At + 4), Load<float>(At + 8), 1.0f);
            }
            if (bUVs)
            {
                Mesh.UV0.resize(Base + Vertices);
                for (size_t I = 0; I < Vertices; ++I) Mesh.UV0[Base + I] = ReadUV(UVs, I);
            }
            Mesh.Indices.resize(Index + Triangles * 3);
            for (size_t I = 0; I < Triangles * 3; I += 3, Index += 3)
            {
                // Base moves the primitive's own numbering to its place in the mesh: with Base
                // 100, corners (0, 1, 2) are stored as 100, 102, 101.
                Mesh.Indices[Index] = Base + Corners[I];
                Mesh.Indices[Index + 1] = Base + Corners[I + 2];
                Mesh.Indices[Index + 2] = Base + Corners[I + 1];
            }
        }
        else
        {
            // Flat normals: each triangle gets corners of its own.
            Mesh.Positions.resize(Base + Triangles * 3);
            // Vertices are no longer shared, so a quad of 4 vertices and 6 indices becomes 6
            // vertices, each with the normal of its own triangle.
            Mesh.Normals.resize(Base + Triangles * 3);
            if (bUVs) Mesh.UV0.resize(Base + Triangles * 3);
            Mesh.Indices.resize(Index + Triangles * 3);
            uint32_t Vertex = Base;
            for (size_t I = 0; I < Triangles * 3; I += 3)
            {
                const uint32_t Order[3] = {Corners[I], Corners[I + 2], Corners[I + 1]};
                // Order is already turned round, and that swap cancels the mirror in the cross
                // product, so the normal points to the same side as the glTF triangle's front.
                const FVector3f Normal = FlatNormal(Unwelded[Order[0]], Unwelded[Order[1]], Unwelded[Order[2]]);
                for (uint32_t Corner : Order)
                {
                    Mesh.Indices[Index++] = Vertex;
                    Mesh.Positions[Vertex] = Unwelded[Corner];
                    Mesh.Normals[Vertex] = Normal;
                    // Attributes are looked up by Corner, the number in the source, and stored
                    // under Vertex, the new number in the mesh.
                    if (bUVs) Mesh.UV0[Vertex] = ReadUV(UVs, Corner);
                    ++Vertex;
                }
            }
        }
        // Once the mesh has UVs, a primitive without them still gets default entries, which keeps
        // UV0 as long as Positions.
        if (!Mesh.UV0.empty()) Mesh.UV0.resize(Mesh.Positions.size());
        Mesh.Sections.push_back(Section);
        return true;
    }

    bool ConvertMesh(const tinygltf::Model& Model, const tinygltf::Mesh& Source, FGltfMesh& Mesh, std::string& Error)
    {
        Mesh.Name = Source.name;
        for (const tinygltf::Primitive& Primitive : Source.primitives)
        {
            const bool bTriangles = Primitive.mode == TINYGLTF_MODE_TRIANGLES || Primitive.mode == TINYGLTF_MODE_TRIANGLE_STRIP ||
                                    Primitive.mode == TINYGLTF_MODE_TRIANGLE_FAN;
            // Points and lines are passed over and do not count among the skipped primitives.
            if (!bTriangles) continue;
            // Set before the primitive is read, so a mesh whose triangles were all left out can be
            // told from one that never had any.
            Mesh.bHasTriangles = true;
            bool bSkipped = false;
            if (!AppendPrimitive(Model, Primitive, Mesh, bSkipped, Error))
            {
                Error = Printf("mesh \"%s\": %s", Source.name.c_str(), Error.c_str());
                return false;
            }
            Mesh.SkippedPrimitives += bSkipped ? 1 : 0;
        }
        return true;
    }

    float Number(double Value, float Fallback)
    {
        // NaN and infinity take the fallback. A finite double may still lie outside the range of
        // float, so it goes through Saturate::ToFloat instead of a cast.
        return std::isfinite(Value) ? Saturate::ToFloat(Value) : Fallback;
    }

    FLinearColor Colour(const std::vector<double>& Channels, FLinearColor Fallback)
    {
        // Fewer than three channels give the whole fallback. Otherwise each channel falls back on
        // its own, and a missing fourth takes the fallback's alpha.
        if (Channels.size() < 3) return Fallback;
        return FLinearColor(Number(Channels[0], Fallback.R), Number(Channels[1], Fallback.G), Number(Channels[2], Fallback.B),
                            Channels.size() > 3 ? Number(Channels[3], Fallback.A) : Fallback.A);
    }

    FGltfMaterial ConvertMaterial(const tinygltf::Material& Source)
    {
        FGltfMaterial Material;
        Material.Name = Source.name;
        // The defaults of a fresh FGltfMaterial serve as the fallback, so a missing or short list
        // leaves them as they are.
        Material.BaseColorFactor = Colour(Source.pbrMetallicRoughness.baseColorFactor, Material.BaseColorFactor);
        Material.BaseColorTexture = Source.pbrMetallicRoughness.baseColorTexture.index;
        Material.EmissiveFactor = Colour(Source.emissiveFactor, Material.EmissiveFactor);
        // The glTF emissive factor has no alpha, so it is fixed at 1 whatever Colour returned.
        Material.EmissiveFactor.A = 1.0f;
        Material.EmissiveTexture = Source.emissiveTexture.index;
        Material.AlphaMode = Source.alphaMode == "MASK" ? EGltfAlphaMode::Mask : (Source.alphaMode == "BLEND" ? EGltfAlphaMode::Blend : EGltfAlphaMode::Opaque);
        Material.AlphaCutoff = Number(Source.alphaCutoff, 0.5f);
        Material.bUnlit = Source.extensions.count("KHR_materials_unlit") > 0;
        const auto Strength = Source.extensions.find("KHR_materials_emissive_strength");
        // A missing or non-numeric strength leaves the material's default; a negative one becomes
        // 0.
        if (Strength != Source.extensions.end() && Strength->second.Has("emissiveStrength") && Strength->second.Get("emissiveStrength").IsNumber())
        {
            Material.EmissiveStrength = std::fmax(Number(Strength->second.Get("emissiveStrength").GetNumberAsDouble(), 1.0f), 0.0f);
        }
        return Material;
    }

    EGltfWrap Wrap(int Mode)
    {
        if (Mode == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE) return EGltfWrap::Clamp;
        if (Mode == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT) return EGltfWrap::Mirror;
        // Any other mode repeats, which is also the glTF default.
        return EGltfWrap::Repeat;
    }

    FGltfTexture ConvertTexture(const tinygltf::Model& Model, const tinygltf::Texture& Source)
    {
        FGltfTexture Texture;
        Texture.Image = Source.source;
        // A texture without a sampler keeps the wrap and filter defaults of FGltfTexture.
        if (Source.sampler >= 0)
        {
            const tinygltf::Sampler& Sampler = Model.samplers[static_cast<size_t>(Source.sampler)];
            Texture.WrapS = Wrap(Sampler.wrapS);
            Texture.WrapT = Wrap(Sampler.wrapT);
            // Only the magnification filter decides this; the minification filter is not looked
            // at.
            Texture.bNearest = Sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST;
        }
        return Texture;
    }

    FGltfImage ConvertImage(tinygltf::Image& Source)
    {
        FGltfImage Image;
        Image.Name = Source.name;
        Image.Picture.Width = Source.width;
        Image.Picture.Height = Source.height;
        Image.Picture.Pixels = std::move(Source.image);
        // A picture that fails IsValid is emptied and not dropped, so that the image indices held
        // by textures still point to the right entry.
        if (!Image.Picture.IsValid()) Image.Picture = FImage();
        return Image;
    }

    FGltfLight ConvertLight(const tinygltf::Light& Source, bool& bKnown)
    {
        FGltfLight Light;
        Light.Name = Source.name;
        bKnown = true;
        if (Source.type == "spot") Light.Type = EGltfLightType::Spot;
        else if (Source.type == "directional") Light.Type = EGltfLightType::Directional;
        else bKnown = Source.type == "point";
        Light.Color = Colour(Source.color, Light.Color);
        Light.Intensity = std::fmax(Number(Source.intensity, 1.0f), 0.0f);
        // A range of 2.5 metres becomes 250 centimetres; a negative or non-finite one becomes 0.
        Light.Range = std::fmax(Number(Source.range * CentimetresPerMetre, 0.0f), 0.0f);
        // The cone angles are not converted and stay in glTF's radians.
        Light.InnerConeAngle = Number(Source.spot.innerConeAngle, Light.InnerConeAngle);
        Light.OuterConeAngle = Number(Source.spot.outerConeAngle, Light.OuterConeAngle);
        return Light;
    }

    bool AllFinite(const std::vector<double>& Values)
    {
        for (double Value : Values)
        {
            if (!std::isfinite(Value)) return false;
        }
        return true;
    }

    // The node's transform as a column-vector glTF matrix L (3 x 3) and translation T.
    bool GltfTransform(const tinygltf::Node& Node, double L[3][3], double T[3])
    {
        // glTF stores matrices column by column, so row R of column C lies at C * 4 + R and the
        // translation at 12 to 14. The bottom row is not read. A matrix of any other size is
        // ignored in favour of translation, rotation and scale.
        if (Node.matrix.size() == 16)
        {
            if (!AllFinite(Node.matrix)) return false;
            for (int R = 0; R < 3; ++R)
            {
                for (int C = 0; C < 3; ++C) L[R][C] = Node.matrix[C * 4 + R];
                T[R] = Node.matrix[12 + R];
            }
            return true;
        }
        const std::vector<double>& Tr = Node.translation;
        const std::vector<double>& Ro = Node.rotation;
        const std::vector<double>& Sc = Node.scale;
        if (!AllFinite(Tr) || !AllFinite(Ro) || !AllFinite(Sc)) return false;
        double X = 0.0, Y = 0.0, Z = 0.0, W = 1.0;
        if (Ro.size() == 4)
        {
            const double Length = std::sqrt(Ro[0] * Ro[0] + Ro[1] * Ro[1] + Ro[2] * Ro[2] + Ro[3] * Ro[3]);
            // Dividing by the length keeps an unnormalised quaternion from scaling the node: (0,
            // 0, 0, 2) becomes the identity (0, 0, 0, 1). A length close to zero or not finite
            // leaves the identity set above.
            if (Length > 1e-12 && std::isfinite(Length)) X = Ro[0] / Length, Y = Ro[1] / Length, Z = Ro[2] / Length, W = Ro[3] / Length;
        }
        const double S[3] = {Sc.size() == 3 ? Sc[0] : 1.0, Sc.size() == 3 ? Sc[1] : 1.0, Sc.size() == 3 ? Sc[2] : 1.0};
        const double R[3][3] = {{1 - 2 * (Y * Y + Z * Z), 2 * (X * Y - Z * W), 2 * (X * Z + Y * W)},
                                {2 * (X * Y + Z * W), 1 - 2 * (X * X + Z * Z), 2 * (Y * Z - X * W)},
                                {2 * (X * Z - Y * W), 2 * (Y * Z + X * W), 1 - 2 * (X * X + Y * Y)}};
        for (int Row = 0; Row < 3; ++Row)
        {
            // Multiplying column C by S[C] applies the scale before the rotation, the order glTF
            // asks for.
            for (int C = 0; C < 3; ++C) L[Row][C] = R[Row][C] * S[C];
            T[Row] = Tr.size() == 3 ? Tr[Row] : 0.0;
        }
        return true;
    }

    // The same transform in the engine's axes, units and row-vector convention:
    // the axis change A takes engine axis i from glTF axis Source[i] with Sign[i].
    FMatrix EngineMatrix(const tinygltf::Node& Node)
    {
        double L[3][3], T[3];
        if (!GltfTransform(Node, L, T)) return FMatrix();
        // These two tables state the same axis change as ToEngine, and the two must change
        // together, or nodes and the meshes they carry would no longer agree.
        constexpr int Source[3] = {0, 2, 1};
        constexpr double Sign[3] = {-1.0, -1.0, 1.0};
        // The fourth column is never written below and keeps what a default FMatrix holds. A glTF
        // scale of (1, 2, 3) lands on the diagonal as (1, 3, 2), because Y and Z trade places and
        // the signs cancel.
        FMatrix M;
        for (int I = 0; I < 3; ++I)
        {
            // Row I is where engine axis I goes: column I of A L A^T.
            for (int J = 0; J < 3; ++J) M.M[I][J] = Sign[J] * Sign[I] * L[Source[J]][Source[I]];
            // Only the translation has a length to convert: (1, 2, 3) metres becomes (-100, -300,
            // 200), just as ToEngine does for a vertex.
            M.M[3][I] = Sign[I] * T[Source[I]] * CentimetresPerMetre;
        }
        // Finite parts can still overflow when multiplied, so the result is tested too and a bad
        // one is replaced by the default matrix.
        return M.ContainsNaN() ? FMatrix() : M;
    }

    std::vector<int32_t> SceneRoots(const tinygltf::Model& Model, const std::vector<FGltfNode>& Nodes)
    {
        if (!Model.scenes.empty())
        {
            // A negative defaultScene means that the model names none, and the first scene is
            // taken.
            const tinygltf::Scene& Scene = Model.scenes[static_cast<size_t>(Model.defaultScene >= 0 ? Model.defaultScene : 0)];
            return std::vector<int32_t>(Scene.nodes.begin(), Scene.nodes.end());
        }
        std::vector<int32_t> Roots;
        for (size_t I = 0; I < Nodes.size(); ++I)
        {
            // Needs the Parent of every node to be filled in, so it may run only after the node
            // loop has finished.
            if (Nodes[I].Parent == -1) Roots.push_back(static_cast<int32_t>(I));
        }
        return Roots;
    }
}

bool ConvertGltfModel(tinygltf::Model& Model, FGltfDocument& Out, std::string& Error)
{
    // Built apart from Out, which therefore stays untouched when the conversion fails.
    FGltfDocument Document;
    Document.Meshes.resize(Model.meshes.size());
    for (size_t I = 0; I < Model.meshes.size(); ++I)
    {
        // Meshes are the only part that can fail; bad values elsewhere are replaced by defaults.
        if (!ConvertMesh(Model, Model.meshes[I], Document.Meshes[I], Error)) return false;
    }
    for (const tinygltf::Material& Material : Model.materials) Document.Materials.push_back(ConvertMaterial(Material));
    for (const tinygltf::Texture& Texture : Model.textures) Document.Textures.push_back(ConvertTexture(Model, Texture));
    for (tinygltf::Image& Image : Model.images) Document.Images.push_back(ConvertImage(Image));
    std::vector<bool> KnownLights;
    for (const tinygltf::Light& Light : Model.lights)
    {
        bool bKnown = false;
        Document.Lights.push_back(ConvertLight(Light, bKnown));
        KnownLights.push_back(bKnown);
    }
    // Sized in full before the loop, because a child may come later in the list than its parent
    // and has its Parent set before its own turn.
    Document.Nodes.resize(Model.nodes.size());
    for (size_t I = 0; I < Model.nodes.size(); ++I)
    {
        const tinygltf::Node& Source = Model.nodes[I];
        FGltfNode& Node = Document.Nodes[I];
        Node.Name = Source.name;
        Node.Local = EngineMatrix(Source);
        Node.Mesh = Source.mesh;
        const int64_t Light = GltfNodeLight(Source);
        // A light of unknown type counts as none. An index of 0 or more must lie within the
        // model's lights, since KnownLights has one entry for each of them.
        Node.Light = Light >= 0 && KnownLights[static_cast<size_t>(Light)] ? static_cast<int32_t>(Light) : -1;
        Node.Children.assign(Source.children.begin(), Source.children.end());
        for (int Child : Source.children) Document.Nodes[static_cast<size_t>(Child)].Parent = static_cast<int32_t>(I);
    }
    Document.SceneNodes = SceneRoots(Model, Document.Nodes);
    Out = std::move(Document);
    return true;
}
