/*
 * Tests the references and ranges of a parsed model before later code indexes with them.
 * CheckGltfModel runs the checks in order of dependence and stops at the first failure, which
 * leaves its reason in Error: accessors build on checked buffer views, meshes on checked
 * accessors, nodes on the mesh and light lists. Later checks index without testing again what an
 * earlier one has settled, so the order matters. The values inside index buffers are not read
 * here, only their type and count.
 */
#include "Formats/Gltf/GltfModelCheck.h"

#include "Core/StringUtil.h"

#include <algorithm>
#include <array>
#include <vector>

namespace
{
    // Extensions whose meaning we read; a model that requires any other is refused.
    constexpr std::array<std::string_view, 3> ReadExtensions = {"KHR_lights_punctual", "KHR_materials_unlit", "KHR_materials_emissive_strength"};

    // True when Index addresses an element of Items. With three items 0 to 2 pass, 3 and -2 fail,
    // and -1, which tinygltf stores for an absent reference, passes only while bOptional is set.
    // Code that uses an optional reference must still test for -1.
    template <class T>
    bool Names(int64_t Index, const std::vector<T>& Items, bool bOptional = true)
    {
        return (bOptional && Index == -1) || (Index >= 0 && static_cast<uint64_t>(Index) < Items.size());
    }

    // Returns false so that a check can set its reason and leave in one statement.
    bool Fail(std::string& Error, std::string Why)
    {
        Error = std::move(Why);
        return false;
    }

    bool CheckViews(const tinygltf::Model& Model, std::string& Error)
    {
        for (size_t I = 0; I < Model.bufferViews.size(); ++I)
        {
            const tinygltf::BufferView& View = Model.bufferViews[I];
            if (!Names(View.buffer, Model.buffers, false)) return Fail(Error, Printf("buffer view %zu names no buffer", I));
            const uint64_t Size = Model.buffers[static_cast<size_t>(View.buffer)].data.size();
            // The offset is tested first so that the subtraction cannot wrap, and nothing is added
            // that could overflow. In a buffer of 100 bytes, a view at 60 with length 50 fails, as
            // only 40 bytes remain.
            if (View.byteOffset > Size || View.byteLength > Size - View.byteOffset)
            {
                return Fail(Error, Printf("buffer view %zu runs past the end of its buffer", I));
            }
        }
        return true;
    }

    // Needs CheckViews to have passed: it bounds accessors by their view's length alone, and that
    // length counts only once the view is known to lie inside its buffer.
    bool CheckAccessors(const tinygltf::Model& Model, std::string& Error)
    {
        for (size_t I = 0; I < Model.accessors.size(); ++I)
        {
            const tinygltf::Accessor& Accessor = Model.accessors[I];
            // tinygltf answers -1 for a type it does not know, so both sizes are tested while
            // still signed, before they are multiplied as unsigned numbers.
            const int32_t ComponentSize = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(Accessor.componentType));
            const int32_t Components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(Accessor.type));
            if (ComponentSize <= 0 || Components <= 0) return Fail(Error, Printf("accessor %zu has an unknown type", I));
            if (!Names(Accessor.bufferView, Model.bufferViews)) return Fail(Error, Printf("accessor %zu names no buffer view", I));
            // Without a view there is no range to test. A count of zero must leave here too, since
            // Accessor.count - 1 below would wrap.
            if (Accessor.bufferView < 0 || Accessor.count == 0) continue;
            const tinygltf::BufferView& View = Model.bufferViews[static_cast<size_t>(Accessor.bufferView)];
            const uint64_t Element = static_cast<uint64_t>(ComponentSize) * static_cast<uint64_t>(Components);
            // A stride of zero means tightly packed elements: three floats give 4 * 3 = 12 bytes
            // from one element to the next.
            const uint64_t Stride = View.byteStride ? View.byteStride : Element;
            if (Stride < Element) return Fail(Error, Printf("accessor %zu has a stride of %zu for elements of %zu bytes", I, static_cast<size_t>(Stride), static_cast<size_t>(Element)));
            // Every element takes at least a byte, so a count beyond the view's length cannot fit (and the sum below cannot overflow).
            const bool bFits = Accessor.count <= View.byteLength && Accessor.byteOffset <= View.byteLength &&
                               Stride * (Accessor.count - 1) + Element <= View.byteLength - Accessor.byteOffset;
            // The last element needs only its own bytes, not a full stride: three elements of 12
            // bytes at stride 16 take 16 * 2 + 12 = 44 bytes, so a view of 44 is enough at offset
            // 0 and too short at offset 4.
            if (!bFits) return Fail(Error, Printf("accessor %zu runs past the end of its buffer view", I));
        }
        return true;
    }

    bool CheckMaterialsAndTextures(const tinygltf::Model& Model, std::string& Error)
    {
        for (size_t I = 0; I < Model.textures.size(); ++I)
        {
            const tinygltf::Texture& Texture = Model.textures[I];
            // A texture with neither image nor sampler passes, both being optional.
            if (!Names(Texture.source, Model.images) || !Names(Texture.sampler, Model.samplers))
            {
                return Fail(Error, Printf("texture %zu names no such image or sampler", I));
            }
        }
        for (size_t I = 0; I < Model.materials.size(); ++I)
        {
            const tinygltf::Material& Material = Model.materials[I];
            const tinygltf::PbrMetallicRoughness& Pbr = Material.pbrMetallicRoughness;
            // A slot without a texture holds -1 and passes.
            for (int Texture : {Pbr.baseColorTexture.index, Pbr.metallicRoughnessTexture.index, Material.normalTexture.index,
                                Material.occlusionTexture.index, Material.emissiveTexture.index})
            {
                if (!Names(Texture, Model.textures)) return Fail(Error, Printf("material %zu names no texture %d", I, Texture));
            }
        }
        return true;
    }

    // Points and lines fall outside these modes and add nothing to the unpacked totals, though
    // CheckMeshes still tests their references.
    bool IsTriangles(int Mode)
    {
        return Mode == TINYGLTF_MODE_TRIANGLES || Mode == TINYGLTF_MODE_TRIANGLE_STRIP || Mode == TINYGLTF_MODE_TRIANGLE_FAN;
    }

    // Vertices and triangles a triangle primitive unpacks to (its references checked).
    void CountPrimitive(const tinygltf::Model& Model, const tinygltf::Primitive& Primitive, uint64_t& Vertices, uint64_t& Triangles)
    {
        const auto Position = Primitive.attributes.find("POSITION");
        if (Position == Primitive.attributes.end()) return;
        const uint64_t Points = Model.accessors[static_cast<size_t>(Position->second)].count;
        // Without indices the positions themselves are the corners, taken in order.
        const uint64_t Corners = Primitive.indices >= 0 ? Model.accessors[static_cast<size_t>(Primitive.indices)].count : Points;
        // A list uses three corners a triangle and drops the rest, so 7 corners give 2 triangles.
        // In a strip or fan each corner after the second adds one, so 7 give 5; the test for more
        // than 2 keeps the unsigned subtraction from wrapping.
        const uint64_t Count = Primitive.mode == TINYGLTF_MODE_TRIANGLES ? Corners / 3 : (Corners > 2 ? Corners - 2 : 0);
        // A quad of 4 points and 6 indices adds 2 triangles, and 4 vertices with normals or 6
        // without.
        Triangles += Count;
        // Without normals every triangle gets corners of its own, for flat normals.
        Vertices += Primitive.attributes.count("NORMAL") ? Points : 3 * Count;
    }

    bool CheckMeshes(const tinygltf::Model& Model, uint64_t MaxUnpacked, std::string& Error)
    {
        // The totals run across all meshes, so the limit holds for the model as a whole. A mesh
        // counts once, however many nodes use it.
        uint64_t Vertices = 0;
        uint64_t Triangles = 0;
        for (size_t I = 0; I < Model.meshes.size(); ++I)
        {
            for (const tinygltf::Primitive& Primitive : Model.meshes[I].primitives)
            {
                for (const auto& [Name, Accessor] : Primitive.attributes)
                {
                    // An attribute that is present must name an accessor, so -1 is refused;
                    // CountPrimitive indexes with the POSITION entry directly.
                    if (!Names(Accessor, Model.accessors, false)) return Fail(Error, Printf("mesh %zu: %s names no accessor", I, Name.c_str()));
                }
                if (!Names(Primitive.indices, Model.accessors)) return Fail(Error, Printf("mesh %zu names no index accessor %d", I, Primitive.indices));
                if (!Names(Primitive.material, Model.materials)) return Fail(Error, Printf("mesh %zu names no material %d", I, Primitive.material));
                if (Primitive.indices >= 0)
                {
                    const tinygltf::Accessor& Indices = Model.accessors[static_cast<size_t>(Primitive.indices)];
                    const bool bUnsigned = Indices.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ||
                                           Indices.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ||
                                           Indices.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
                    if (!bUnsigned || Indices.type != TINYGLTF_TYPE_SCALAR) return Fail(Error, Printf("mesh %zu has indices that are not unsigned numbers", I));
                }
                // Has to follow the reference checks above, because CountPrimitive indexes the
                // accessors without testing.
                if (IsTriangles(Primitive.mode)) CountPrimitive(Model, Primitive, Vertices, Triangles);
            }
            if (Vertices > MaxUnpacked || Triangles > MaxUnpacked)
            {
                return Fail(Error, Printf("the model unpacks to more than %llu vertices or triangles", static_cast<unsigned long long>(MaxUnpacked)));
            }
        }
        return true;
    }

    bool CheckNodes(const tinygltf::Model& Model, std::string& Error)
    {
        const size_t Count = Model.nodes.size();
        // The parent of each node, -1 for a root. One slot is enough because a second parent is
        // refused; a child listed twice by the same node is refused as well.
        std::vector<int32_t> Parents(Count, -1);
        for (size_t I = 0; I < Count; ++I)
        {
            const tinygltf::Node& Node = Model.nodes[I];
            if (!Names(Node.mesh, Model.meshes)) return Fail(Error, Printf("node %zu names no mesh %d", I, Node.mesh));
            // GltfNodeLight gives -1 for no light, which passes as optional, and -2 for an
            // unusable one, which fails here.
            if (!Names(GltfNodeLight(Node), Model.lights)) return Fail(Error, Printf("node %zu names no such light", I));
            for (int Child : Node.children)
            {
                if (!Names(Child, Model.nodes, false)) return Fail(Error, Printf("node %zu names no child node %d", I, Child));
                if (Parents[static_cast<size_t>(Child)] != -1) return Fail(Error, Printf("node %d has more than one parent", Child));
                Parents[static_cast<size_t>(Child)] = static_cast<int32_t>(I);
            }
        }
        // Every node must be reached from a root: the others hang in a cycle.
        std::vector<bool> Reached(Count, false);
        // An explicit stack, so a deep chain of nodes does not deepen the call stack. With at most
        // one parent a node is pushed at most once, so the loop ends without looking at Reached.
        // With links 0 to 1, 2 to 3 and 3 to 2, only 0 is a root; 0 and 1 are reached, and 2 is
        // reported.
        std::vector<int32_t> Pending;
        for (size_t I = 0; I < Count; ++I)
        {
            if (Parents[I] == -1) Pending.push_back(static_cast<int32_t>(I));
        }
        while (!Pending.empty())
        {
            const int32_t Node = Pending.back();
            Pending.pop_back();
            Reached[static_cast<size_t>(Node)] = true;
            for (int Child : Model.nodes[static_cast<size_t>(Node)].children) Pending.push_back(Child);
        }
        const auto Lost = std::find(Reached.begin(), Reached.end(), false);
        if (Lost != Reached.end()) return Fail(Error, Printf("node %td is in a cycle", Lost - Reached.begin()));

        if (!Names(Model.defaultScene, Model.scenes)) return Fail(Error, Printf("the default scene %d does not exist", Model.defaultScene));
        for (size_t I = 0; I < Model.scenes.size(); ++I)
        {
            for (int Node : Model.scenes[I].nodes)
            {
                if (!Names(Node, Model.nodes, false)) return Fail(Error, Printf("scene %zu names no node %d", I, Node));
                // A scene may list only roots; a child listed here would be met a second time
                // below its parent.
                if (Parents[static_cast<size_t>(Node)] != -1) return Fail(Error, Printf("scene %zu names node %d, which has a parent", I, Node));
            }
        }
        return true;
    }
}

// The light index a node carries, -1 when it names none, -2 when the value is not a usable index.
// The index is not compared with the light list here; CheckNodes does that.
int64_t GltfNodeLight(const tinygltf::Node& Node)
{
    const auto Extension = Node.extensions.find("KHR_lights_punctual");
    if (Extension == Node.extensions.end() || !Extension->second.Has("light")) return -1;
    const tinygltf::Value& Light = Extension->second.Get("light");
    if (Light.IsInt()) return Light.GetNumberAsInt();
    const double Number = Light.IsNumber() ? Light.GetNumberAsDouble() : -2.0;
    // Accepts whole numbers stored as floating point: 1.0 gives 1, 1.5 gives -2. The range is
    // tested before the cast, as converting a double that does not fit the integer type is
    // undefined.
    return Number >= 0.0 && Number < 2147483648.0 && Number == static_cast<double>(static_cast<int64_t>(Number)) ? static_cast<int64_t>(Number) : -2;
}

bool CheckGltfModel(const tinygltf::Model& Model, uint64_t MaxUnpacked, std::string& Error)
{
    // Only required extensions can refuse a model; one that is merely listed as used does not
    // matter here.
    for (const std::string& Extension : Model.extensionsRequired)
    {
        if (std::find(ReadExtensions.begin(), ReadExtensions.end(), Extension) == ReadExtensions.end())
        {
            return Fail(Error, Printf("the model requires the extension %s, which is not read", Extension.c_str()));
        }
    }
    // The && chain stops at the first failure, so no check runs on references that an earlier one
    // has refused.
    return CheckViews(Model, Error) && CheckAccessors(Model, Error) && CheckMaterialsAndTextures(Model, Error) &&
           CheckMeshes(Model, MaxUnpacked, Error) && CheckNodes(Model, Error);
}
