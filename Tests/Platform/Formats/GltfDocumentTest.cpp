/*
 * Runs the glTF parser over sound, edited and damaged models and checks either the FGltfDocument
 * it fills or the error text it gives. Models come from the fixtures folder as they are, or are
 * changed as JSON or as raw bytes and then parsed from a file or from memory. Two outcomes are
 * kept apart throughout: a fault in the structure refuses the whole model, while a picture or
 * primitive that cannot be shown is left out and the rest loads. Larger tests walk a table of
 * cases, taking a fresh document and error for each. The tests share no changing state but the
 * working directory, which one of them moves and puts back.
 */
#include "Formats/GltfDocument.h"

#include "Math/Box.h"
#include "TestFiles/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{
    // STRAVIK_FIXTURES has to come from the build as a string literal. It must be an absolute
    // path, because one test still reads fixtures after it has changed the working directory.
    const std::string Fixtures = std::string(STRAVIK_FIXTURES) + "/Gltf";

    std::vector<uint8_t> ReadFixture(const std::string& Name)
    {
        const std::string Text = FTempDir::Read(Fixtures + "/" + Name);
        return std::vector<uint8_t>(Text.begin(), Text.end());
    }

    std::vector<uint8_t> Bytes(const std::string& Text)
    {
        return std::vector<uint8_t>(Text.begin(), Text.end());
    }

    // Works on the .gltf fixtures only, since a .glb is not plain JSON text. The parse throws on
    // malformed text, so a damaged fixture fails the test here and not later in the parser under
    // test.
    nlohmann::json FixtureJson(const std::string& Name)
    {
        return nlohmann::json::parse(FTempDir::Read(Fixtures + "/" + Name));
    }

    // A GLB container around the JSON and binary data.
    std::vector<uint8_t> Glb(const std::string& Json, const std::vector<uint8_t>& Bin)
    {
        // Chunks in a GLB are aligned to four bytes. The JSON is filled up with spaces, which mean
        // nothing after its end, and the binary data with zeros.
        std::string Text = Json;
        while (Text.size() % 4) Text += ' ';
        std::vector<uint8_t> Data = Bin;
        while (Data.size() % 4) Data.push_back(0);
        std::vector<uint8_t> Out;
        // Appends the lowest byte first, as GLB wants it, whatever the byte order of the machine:
        // 44 becomes 2C 00 00 00.
        const auto U32 = [&](uint32_t Value) {
            for (int I = 0; I < 4; ++I) Out.push_back(static_cast<uint8_t>(Value >> (8 * I)));
        };
        Out.insert(Out.end(), {'g', 'l', 'T', 'F'});
        U32(2);
        // The total counts the 12-byte header, an 8-byte header for each of the two chunks, and
        // the chunks after padding. For 5 bytes of JSON and 6 of data that is 12 + 8 + 8 + 8 + 8 =
        // 44; taking the sizes before padding would make the header disagree with the file.
        U32(static_cast<uint32_t>(12 + 8 + Text.size() + 8 + Data.size()));
        U32(static_cast<uint32_t>(Text.size()));
        U32(0x4E4F534A);
        Out.insert(Out.end(), Text.begin(), Text.end());
        U32(static_cast<uint32_t>(Data.size()));
        U32(0x004E4942);
        Out.insert(Out.end(), Data.begin(), Data.end());
        return Out;
    }

    // Overwrites four bytes in place, lowest first, to falsify one length or version field of an
    // otherwise sound GLB. The vector does not grow, so At + 3 must lie inside it.
    void PutU32(std::vector<uint8_t>& Bytes, size_t At, uint32_t Value)
    {
        for (int I = 0; I < 4; ++I) Bytes[At + I] = static_cast<uint8_t>(Value >> (8 * I));
    }

    // Adds up what the sections hold, so a primitive that was skipped counts for nothing, and a
    // mesh used by several nodes counts once.
    size_t Triangles(const FGltfMesh& Mesh)
    {
        size_t Count = 0;
        for (const FGltfSection& Section : Mesh.Sections) Count += Section.NumTriangles;
        return Count;
    }

    // The bounds are in the mesh's own space: node transforms play no part.
    FBox PositionBox(const FGltfMesh& Mesh)
    {
        FBox Box;
        for (const FVector3f& P : Mesh.Positions) Box += FVector(P);
        return Box;
    }

    // Folder is where the URIs of side files are looked up. Tests that edit a .gltf in memory pass
    // the fixtures folder, so that its .bin is still found and only the edited part is at fault.
    bool Parses(std::span<const uint8_t> Data, const std::string& Folder, FGltfDocument& Document, std::string& Error)
    {
        return ParseGltfMemory(Data, Folder, Document, Error);
    }
}

// Checks totals per file, not per node: Compartida.glb has four nodes but its two meshes give 24
// triangles in all. In PiezaRota.glb the three meshes give 0 + 1 + 12 = 13, with the one broken
// piece counted as skipped.
TEST(GltfDocument, FixturesHoldWhatTheirScriptWrote)
{
    struct FCase
    {
        const char* File;
        size_t Meshes, Triangles, Materials, Textures, DecodedImages, Lights, Nodes, SceneNodes;
        int32_t Skipped;
    };
    const FCase Cases[] = {
        {"Caja.glb", 1, 12, 1, 1, 1, 0, 1, 1, 0},
        {"Caja.gltf", 1, 12, 1, 1, 1, 0, 1, 1, 0},
        {"CajaEmbebida.gltf", 1, 12, 1, 1, 1, 0, 1, 1, 0},
        {"Luces.gltf", 1, 2, 0, 0, 0, 3, 4, 4, 0},
        {"Emisivo.glb", 1, 24, 1, 0, 0, 0, 1, 1, 0},
        {"PiezaRota.glb", 3, 13, 0, 0, 0, 0, 3, 3, 1},
        {"Compartida.glb", 2, 24, 2, 1, 1, 0, 4, 4, 0},
    };
    for (const FCase& Case : Cases)
    {
        FGltfDocument Document;
        std::string Error;
        // An ASSERT, as the counts below mean nothing without a document; it ends the whole test,
        // so later files are not tried.
        ASSERT_TRUE(ParseGltfFile(Fixtures + "/" + Case.File, Document, Error)) << Case.File << ": " << Error;
        size_t TriangleCount = 0, Decoded = 0;
        int32_t Skipped = 0;
        for (const FGltfMesh& Mesh : Document.Meshes)
        {
            TriangleCount += Triangles(Mesh);
            Skipped += Mesh.SkippedPrimitives;
            // The flag says that the model gave the mesh triangles, not that some survived. The
            // first mesh of PiezaRota.glb ends up without positions and still has to set it.
            EXPECT_TRUE(Mesh.bHasTriangles) << Case.File;
            // Normals run parallel to positions even when the model has none, because the parser
            // then makes them. Texture coordinates may be missing altogether, but never cover just
            // part of the vertices.
            EXPECT_EQ(Mesh.Normals.size(), Mesh.Positions.size()) << Case.File;
            EXPECT_TRUE(Mesh.UV0.empty() || Mesh.UV0.size() == Mesh.Positions.size()) << Case.File;
        }
        for (const FGltfImage& Image : Document.Images) Decoded += Image.Picture.IsValid() ? 1 : 0;
        EXPECT_EQ(Document.Meshes.size(), Case.Meshes) << Case.File;
        EXPECT_EQ(TriangleCount, Case.Triangles) << Case.File;
        EXPECT_EQ(Document.Materials.size(), Case.Materials) << Case.File;
        EXPECT_EQ(Document.Textures.size(), Case.Textures) << Case.File;
        EXPECT_EQ(Decoded, Case.DecodedImages) << Case.File;
        EXPECT_EQ(Document.Lights.size(), Case.Lights) << Case.File;
        EXPECT_EQ(Document.Nodes.size(), Case.Nodes) << Case.File;
        EXPECT_EQ(Document.SceneNodes.size(), Case.SceneNodes) << Case.File;
        EXPECT_EQ(Skipped, Case.Skipped) << Case.File;
    }
}

// The expected mapping is engine (X, Y, Z) = 100 * (-x, -z, y) of glTF. It mirrors space, which
// turns the sign of a cross product around, so the parser has to reverse the corner order too or
// every face would look inwards.
TEST(GltfDocument, AxesBecomeTheEnginesWithTrianglesFacingOut)
{
    FGltfDocument Document;
    std::string Error;
    ASSERT_TRUE(ParseGltfFile(Fixtures + "/Caja.glb", Document, Error)) << Error;
    const FGltfMesh& Box = Document.Meshes.at(0);
    // glTF x 0.5..1.5, y 0.2..1.2 (up), z -0.5..0.5 (front) in metres.
    const FBox Bounds = PositionBox(Box);
    // glTF x of 1.5 becomes X = -150 and 0.5 becomes -50, so the minimum and maximum change places
    // on that axis. Height y of 0.2 to 1.2 becomes Z of 20 to 120.
    EXPECT_TRUE(Bounds.Min.Equals(FVector(-150, -50, 20), 1e-3)) << Bounds.Min.ToString();
    EXPECT_TRUE(Bounds.Max.Equals(FVector(-50, 50, 120), 1e-3)) << Bounds.Max.ToString();

    // Each triangle's winding gives the normal its corners carry: outwards.
    for (size_t I = 0; I < Box.Indices.size(); I += 3)
    {
        const FVector A(Box.Positions[Box.Indices[I]]), B(Box.Positions[Box.Indices[I + 1]]), C(Box.Positions[Box.Indices[I + 2]]);
        const FVector Wound = FVector::CrossProduct(B - A, C - A).GetSafeNormal();
        // The first corner's normal speaks for the triangle, which holds because the faces of a
        // box are flat.
        const FVector Carried(Box.Normals[Box.Indices[I]]);
        EXPECT_TRUE(Wound.Equals(Carried, 1e-4)) << "triangle " << I / 3 << ": " << Wound.ToString() << " vs " << Carried.ToString();
        // Agreement of winding and normal is not enough, as both could point inwards. The line
        // from the box's centre to the triangle's must also run along the normal: for the top face
        // that is 120 - 70 = 50. The test works only because a box is convex.
        const FVector Centre = (A + B + C) / 3.0;
        EXPECT_GT(FVector::DotProduct(Centre - Bounds.GetCenter(), Carried), 0.0) << "triangle " << I / 3;
    }
    // The front face (+Z in glTF) now looks along -Y, the top (+Y) along +Z.
    bool bFront = false, bTop = false;
    // Collects over all vertices, since the order of the faces in the fixture does not matter.
    for (const FVector3f& Normal : Box.Normals)
    {
        bFront |= FVector(Normal).Equals(FVector(0, -1, 0), 1e-5);
        bTop |= FVector(Normal).Equals(FVector(0, 0, 1), 1e-5);
    }
    EXPECT_TRUE(bFront && bTop);
}

TEST(GltfDocument, NodeTransformsAndLightsComeInEngineAxes)
{
    FGltfDocument Document;
    std::string Error;
    ASSERT_TRUE(ParseGltfFile(Fixtures + "/Luces.gltf", Document, Error)) << Error;
    ASSERT_EQ(Document.Lights.size(), 3u);
    EXPECT_EQ(Document.Lights[0].Type, EGltfLightType::Point);
    EXPECT_FLOAT_EQ(Document.Lights[0].Range, 500.0f);
    EXPECT_FLOAT_EQ(Document.Lights[0].Color.G, 0.5f);
    EXPECT_EQ(Document.Lights[1].Type, EGltfLightType::Spot);
    EXPECT_FLOAT_EQ(Document.Lights[1].OuterConeAngle, 0.6f);
    EXPECT_EQ(Document.Lights[2].Type, EGltfLightType::Directional);

    // The spot at glTF (2, 3, 0), turned to shine down its -Z.
    const FGltfNode& Spot = Document.Nodes.at(2);
    // An index into Document.Lights, where entry 1 is the spot checked above. The light itself has
    // no position; the node gives it one.
    EXPECT_EQ(Spot.Light, 1);
    // With the mapping (-x, -z, y) and metres to centimetres, (2, 3, 0) comes to (-200, 0, 300).
    EXPECT_TRUE(Spot.Local.GetOrigin().Equals(FVector(-200, 0, 300), 1e-6)) << Spot.Local.GetOrigin().ToString();
    // glTF -Z is engine +Y in the node's own axes; it must end up pointing down.
    EXPECT_TRUE(Spot.Local.TransformVector(FVector(0, 1, 0)).Equals(FVector(0, 0, -1), 1e-6));
    // The beam's direction alone would let any roll about the beam pass. A second axis, the node's
    // up, pins the rotation down.
    EXPECT_TRUE(Spot.Local.TransformVector(FVector(0, 0, 1)).Equals(FVector(0, 1, 0), 1e-6));
}

TEST(GltfDocument, MaterialsTexturesAndImages)
{
    FGltfDocument Document;
    std::string Error;
    ASSERT_TRUE(ParseGltfFile(Fixtures + "/Emisivo.glb", Document, Error)) << Error;
    const FGltfMaterial& Neon = Document.Materials.at(0);
    // Strength and factor are stored apart: green stays at 0.5 and is not multiplied by 4 into 2.
    EXPECT_FLOAT_EQ(Neon.EmissiveStrength, 4.0f);
    EXPECT_FLOAT_EQ(Neon.EmissiveFactor.G, 0.5f);
    ASSERT_EQ(Document.Meshes[0].Sections.size(), 2u);
    EXPECT_EQ(Document.Meshes[0].Sections[1].Material, 0);

    // Parses into the same document again. The new model has to replace the old one, or
    // Materials[0] would still be the emissive material, which has no texture.
    ASSERT_TRUE(ParseGltfFile(Fixtures + "/Caja.gltf", Document, Error)) << Error;
    EXPECT_EQ(Document.Materials[0].BaseColorTexture, 0);
    EXPECT_TRUE(Document.Textures[0].bNearest);
    const FImage& Picture = Document.Images.at(0).Picture;
    // The size must be right before single pixels are looked up, as the offsets below are computed
    // from it.
    ASSERT_EQ(Picture.Width, 96);
    ASSERT_EQ(Picture.Height, 64);
    // The first cell is red, the last (column 2, row 1) cyan.
    EXPECT_EQ(Picture.Pixels[0], 255);
    EXPECT_EQ(Picture.Pixels[1], 0);
    // Rows lie top to bottom with four bytes a pixel. The last pixel, row 63 and column 95, starts
    // at (6048 + 95) * 4 = 24572 of 24576 bytes.
    const size_t Last = (63 * 96 + 95) * 4;
    EXPECT_EQ(Picture.Pixels[Last], 0);
    EXPECT_EQ(Picture.Pixels[Last + 1], 255);
    EXPECT_EQ(Picture.Pixels[Last + 2], 255);
}

// Each case edits a sound fixture and must be refused for that edit, so the message is checked as
// well as the failure.
TEST(GltfDocument, BadModelsAreRefusedWithTheirFault)
{
    struct FCase
    {
        const char* Name;
        const char* Base;
        std::function<void(nlohmann::json&)> Change;
        // Part of the expected message, not the whole of it, so the wording around it may change.
        const char* Fault;
    };
    // Some values are picked to reach one particular check. A stride of 13 is no multiple of four,
    // while 8 is a legal stride but shorter than the 12 bytes of three floats. The sizes
    // 4000000000 and 1 << 31 do not fit a signed 32-bit number. In the node cycle, nodes 1 and 2
    // name each other while the scene shows only node 0, so the links are checked for nodes
    // outside the scene too.
    const FCase Cases[] = {
        {"data URI shorter than its byteLength", "CajaEmbebida.gltf", [](auto& J) { J["buffers"][0]["byteLength"] = 4000000000u; }, "uri"},
        {".bin shorter than its byteLength", "Caja.gltf", [](auto& J) { J["buffers"][0]["byteLength"] = 4000000000u; }, "mismatch"},
        {"accessor past its view", "Caja.gltf", [](auto& J) { J["accessors"][0]["count"] = 1000; }, "accessor 0 runs past"},
        {"accessor offset past its view", "Caja.gltf", [](auto& J) { J["accessors"][1]["byteOffset"] = 1u << 31; }, "accessor 1 runs past"},
        {"view past its buffer", "Caja.gltf", [](auto& J) { J["bufferViews"][0]["byteLength"] = 100000; }, "buffer view 0 runs past"},
        {"index past the vertices", "Caja.gltf", [](auto& J) { J["accessors"][0]["count"] = 3; }, "index 3 is past the 3 vertices"},
        {"odd stride", "Caja.gltf", [](auto& J) { J["bufferViews"][0]["byteStride"] = 13; }, "byteStride"},
        {"stride shorter than an element", "Caja.gltf", [](auto& J) { J["bufferViews"][0]["byteStride"] = 8; }, "stride of 8"},
        {"missing mesh", "Caja.gltf", [](auto& J) { J["nodes"][0]["mesh"] = 3; }, "names no mesh"},
        {"missing material", "Caja.gltf", [](auto& J) { J["meshes"][0]["primitives"][0]["material"] = 5; }, "names no material"},
        {"missing texture", "Caja.gltf", [](auto& J) { J["materials"][0]["pbrMetallicRoughness"]["baseColorTexture"]["index"] = 7; }, "names no texture"},
        {"missing image", "Caja.gltf", [](auto& J) { J["textures"][0]["source"] = 9; }, "texture 0 names no such image"},
        {"missing sampler", "Caja.gltf", [](auto& J) { J["textures"][0]["sampler"] = 3; }, "texture 0 names no such image or sampler"},
        {"missing accessor", "Caja.gltf", [](auto& J) { J["meshes"][0]["primitives"][0]["attributes"]["NORMAL"] = 99; }, "NORMAL names no accessor"},
        {"missing index accessor", "Caja.gltf", [](auto& J) { J["meshes"][0]["primitives"][0]["indices"] = 99; }, "indices accessor out of bounds"},
        {"missing buffer", "Caja.gltf", [](auto& J) { J["bufferViews"][1]["buffer"] = 2; }, "buffer view 1 names no buffer"},
        {"missing view", "Caja.gltf", [](auto& J) { J["accessors"][2]["bufferView"] = 40; }, "accessor 2 names no buffer view"},
        {"missing child", "Caja.gltf", [](auto& J) { J["nodes"][0]["children"] = {5}; }, "names no child node 5"},
        {"missing scene node", "Caja.gltf", [](auto& J) { J["scenes"][0]["nodes"] = {4}; }, "names no node 4"},
        {"missing default scene", "Caja.gltf", [](auto& J) { J["scene"] = 2; }, "default scene 2"},
        {"missing light", "Luces.gltf", [](auto& J) { J["nodes"][1]["extensions"]["KHR_lights_punctual"]["light"] = 9; }, "node 1 names no such light"},
        {"light index not a number", "Luces.gltf", [](auto& J) { J["nodes"][1]["extensions"]["KHR_lights_punctual"]["light"] = 0.5; }, "no such light"},
        {"node cycle", "Caja.gltf", [](auto& J) { J["nodes"] = {{{"mesh", 0}}, {{"children", {2}}}, {{"children", {1}}}}; }, "is in a cycle"},
        {"node with two parents", "Caja.gltf", [](auto& J) { J["nodes"] = {{{"children", {2}}}, {{"children", {2}}}, {{"mesh", 0}}}; J["scenes"][0]["nodes"] = {0, 1}; }, "more than one parent"},
        {"scene names a child", "Caja.gltf", [](auto& J) { J["nodes"] = {{{"children", {1}}}, {{"mesh", 0}}}; J["scenes"][0]["nodes"] = {1}; }, "which has a parent"},
        {"signed indices", "Caja.gltf", [](auto& J) { J["accessors"][3]["componentType"] = 5122; }, "not unsigned"},
        {"Draco required", "Caja.gltf", [](auto& J) { J["extensionsRequired"] = {"KHR_draco_mesh_compression"}; }, "KHR_draco_mesh_compression"},
        {"meshopt required", "Caja.gltf", [](auto& J) { J["extensionsRequired"] = {"EXT_meshopt_compression"}; }, "EXT_meshopt_compression"},
    };
    for (const FCase& Case : Cases)
    {
        // Read afresh for each case, so that no edit carries over into the next.
        nlohmann::json Json = FixtureJson(Case.Base);
        Case.Change(Json);
        FGltfDocument Document;
        std::string Error;
        EXPECT_FALSE(Parses(Bytes(Json.dump()), Fixtures, Document, Error)) << Case.Name;
        EXPECT_NE(Error.find(Case.Fault), std::string::npos) << Case.Name << ": " << Error;
    }
}

TEST(GltfDocument, BrokenContainersAndTextsAreRefused)
{
    const std::vector<uint8_t> Good = ReadFixture("Caja.glb");
    // The JSON chunk's length stands right after the 12-byte file header, lowest byte first. Its
    // type follows at 16 and its text at 20, so the binary chunk's header begins at 20 +
    // JsonLength.
    const uint32_t JsonLength = Good[12] | Good[13] << 8 | Good[14] << 16 | Good[15] << 24;
    struct FCase
    {
        const char* Name;
        // Each call builds its own damaged copy; Good is captured by reference and never changed.
        std::function<std::vector<uint8_t>()> Make;
        const char* Fault;
    };
    // A cut at 100 bytes leaves the header whole but its total length untrue, while a cut at 10
    // falls inside the header itself. The length fields are raised to 1000000 with the rest left
    // sound, so the parser has to compare them with the bytes it really has. The deeply nested
    // text has to meet the depth limit.
    const FCase Cases[] = {
        {"cut GLB", [&] { return std::vector<uint8_t>(Good.begin(), Good.begin() + 100); }, "says"},
        {"cut header", [&] { return std::vector<uint8_t>(Good.begin(), Good.begin() + 10); }, "cut short"},
        {"wrong magic", [&] { auto B = Good; B[3] = 'X'; return B; }, ""},
        {"version 1", [&] { auto B = Good; PutU32(B, 4, 1); return B; }, "version 1"},
        {"JSON chunk past the end", [&] { auto B = Good; PutU32(B, 12, 1000000); return B; }, "JSON chunk"},
        {"binary chunk past the end", [&] { auto B = Good; PutU32(B, 20 + JsonLength, 1000000); return B; }, "binary chunk"},
        {"cut JSON", [&] { const std::string T = FTempDir::Read(Fixtures + "/Caja.gltf"); return Bytes(T.substr(0, T.size() / 2)); }, ""},
        {"JSON 100,000 deep", [&] { return Bytes(R"({"asset":{"version":"2.0"},"extras":)" + std::string(100000, '[') + std::string(100000, ']') + "}"); },
         "deeper than 128"},
        {"empty", [&] { return std::vector<uint8_t>(); }, ""},
    };
    for (const FCase& Case : Cases)
    {
        FGltfDocument Document;
        // Caja.glb has one node, so seven shows both a document that was cleared and one that was
        // partly filled before the fault was found.
        Document.Nodes.resize(7);
        std::string Error;
        EXPECT_FALSE(Parses(Case.Make(), Fixtures, Document, Error)) << Case.Name;
        EXPECT_FALSE(Error.empty()) << Case.Name;
        EXPECT_NE(Error.find(Case.Fault), std::string::npos) << Case.Name << ": " << Error;
        EXPECT_EQ(Document.Nodes.size(), 7u) << Case.Name << ": a failed parse leaves the document as it was";
    }
}

TEST(GltfDocument, SideFilesAreReadOnlyFromTheModelsFolder)
{
    FTempDir Root;
    // The same sound data is put everywhere, so that a refusal can only come from how the file is
    // named or what kind of file it is.
    const std::string Bin = FTempDir::Read(Fixtures + "/Caja.bin");
    Root.Write("x.bin", Bin);
    Root.Write("modelo/ok.bin", Bin);
    Root.Write("modelo/Caja.png", FTempDir::Read(Fixtures + "/Caja.png"));
    std::filesystem::create_directories(Root / "modelo/carpeta.bin");
    // The target is relative to the link's own folder, so it leads out of the model's folder to a
    // file that exists and would otherwise load.
    std::filesystem::create_symlink("../x.bin", Root / "modelo/enlace.bin");
    // Opening a pipe to read normally waits for a writer, and there is none here. A parser that
    // did not look at the kind of file first would hang the test instead of failing it.
    ASSERT_EQ(mkfifo((Root / "modelo/fifo.bin").c_str(), 0600), 0);

    struct FCase
    {
        std::string Uri;
        bool bLoads;
    };
    // The encoded forms stand for the same path as ../x.bin: %2e is a dot and %2F a slash. They
    // have to be judged after decoding, or they would slip past a check of the raw text.
    const FCase Cases[] = {
        {"ok.bin", true},
        {"../x.bin", false},
        {"%2e%2e/x.bin", false},
        {"%2E%2E%2Fx.bin", false},
        {Root / "x.bin", false},
        {"file://" + (Root / "x.bin"), false},
        {"file:x.bin", false},
        {"http://127.0.0.1/x.bin", false},
        {"enlace.bin", false},
        {"carpeta.bin", false},
        {"fifo.bin", false},
        // It is in the working directory, not in the model's folder.
        {"x.bin", false},
    };
    // The working directory belongs to the whole process, so it is kept and put back for the tests
    // that follow. The loop uses EXPECT and not ASSERT, so a wrong result does not leave before
    // that happens.
    const std::filesystem::path Previous = std::filesystem::current_path();
    std::filesystem::current_path(Root.Path());
    for (const FCase& Case : Cases)
    {
        nlohmann::json Json = FixtureJson("Caja.gltf");
        Json["buffers"][0]["uri"] = Case.Uri;
        const std::string Model = Root.Write("modelo/Caja.gltf", Json.dump());
        FGltfDocument Document;
        std::string Error;
        EXPECT_EQ(ParseGltfFile(Model, Document, Error), Case.bLoads) << Case.Uri << ": " << Error;
    }
    std::filesystem::current_path(Previous);

    // From memory without a folder nothing can be named.
    FGltfDocument Document;
    std::string Error;
    // Caja.gltf needs its .bin and has no folder to find it in; CajaEmbebida.gltf carries its data
    // within itself and needs none.
    EXPECT_FALSE(Parses(ReadFixture("Caja.gltf"), "", Document, Error));
    EXPECT_TRUE(Parses(ReadFixture("CajaEmbebida.gltf"), "", Document, Error)) << Error;
}

TEST(GltfDocument, FilesPastTheSizeCapAreRefusedBeforeTheyAreRead)
{
    FTempDir Root;
    const std::string Glb = Root.Write("Caja.glb", FTempDir::Read(Fixtures + "/Caja.glb"));
    const std::string Gltf = Root.Write("Caja.gltf", FTempDir::Read(Fixtures + "/Caja.gltf"));
    Root.Write("Caja.png", FTempDir::Read(Fixtures + "/Caja.png"));
    const std::string Bin = FTempDir::Read(Fixtures + "/Caja.bin");
    FGltfParseLimits Limits;
    // The cap is exactly the size of the .gltf, and that file must load: the limit itself is still
    // allowed.
    Limits.MaxFileBytes = static_cast<int64_t>(std::filesystem::file_size(Gltf));
    // Guards the second case, which would show nothing if the .glb fitted under the cap.
    ASSERT_LT(Limits.MaxFileBytes, static_cast<int64_t>(std::filesystem::file_size(Glb)));
    struct FCase
    {
        std::string Path;
        // Bytes past the buffer's own in the .bin.
        size_t BinPadding;
        const char* Fault;
    };
    const FCase Cases[] = {
        {Gltf, 0, ""},
        {Glb, 0, "the file is larger than"},
        // Without the cap a longer .bin is refused for its length; with it, it is not read at all.
        {Gltf, size_t(Limits.MaxFileBytes), "larger than a model may be"},
    };
    for (const FCase& Case : Cases)
    {
        // Written anew each time, so the padding of one case does not stay for another. Padding by
        // the cap itself puts the .bin over it by the length of its real data.
        Root.Write("Caja.bin", Bin + std::string(Case.BinPadding, '\0'));
        FGltfDocument Document;
        std::string Error;
        // A case without a fault text is one that has to load.
        EXPECT_EQ(ParseGltfFile(Case.Path, Document, Error, Limits), *Case.Fault == '\0') << Case.Path << ": " << Error;
        EXPECT_NE(Error.find(Case.Fault), std::string::npos) << Case.Path << ": " << Error;
    }
}

TEST(GltfDocument, WhatCannotBeShownIsLeftOutAndTheRestLoads)
{
    FTempDir Root;
    // Caja.png is not copied along: a picture that is not found does not stop a model, but a
    // missing buffer does.
    Root.Write("Caja.bin", FTempDir::Read(Fixtures + "/Caja.bin"));
    // A PNG header that declares 100000 x 100000 pixels, and a WebP.
    std::string Huge("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\x01\x86\xa0\0\x01\x86\xa0\x08\x06\0\0\0\0\0\0\0", 33);
    Root.Write("enorme.png", Huge + std::string(64, '\0'));
    // The length is given because the literal contains zero bytes, at which the string would
    // otherwise end. The same goes for the 33 above.
    Root.Write("foto.webp", std::string("RIFF\x24\0\0\0WEBPVP8 ", 16) + std::string(32, '\0'));

    struct FCase
    {
        const char* Name;
        std::function<void(nlohmann::json&)> Change;
        std::function<void(const FGltfDocument&)> Expect;
    };
    // The image keeps its place in the list and only its picture is invalid, so the indices that
    // textures hold stay right.
    const auto NoPicture = [](const FGltfDocument& D) { EXPECT_FALSE(D.Images.at(0).Picture.IsValid()); };
    // In the matrix case 1e308 * 100 is infinite, and the node falls back to a default matrix
    // instead of carrying the infinity on. In the strip case each index after the first two makes
    // a triangle, so the box's 36 indices give 36 - 2 = 34.
    const FCase Cases[] = {
        {"a PNG of 100000 x 100000", [](auto& J) { J["images"][0]["uri"] = "enorme.png"; }, NoPicture},
        {"a WebP", [](auto& J) { J["images"][0]["uri"] = "foto.webp"; }, NoPicture},
        {"a missing image", [](auto& J) { J["images"][0]["uri"] = "falta.png"; }, NoPicture},
        // Metres to centimetres take it past a double's range.
        {"a matrix that overflows", [](auto& J) { J["nodes"][0]["matrix"] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1e308, 5, 5, 1}; },
         [](const FGltfDocument& D) { EXPECT_EQ(D.Nodes.at(0).Local, FMatrix()); }},
        {"a sparse accessor", [](auto& J) { J["accessors"][0]["sparse"] = {{"count", 1}, {"indices", {{"bufferView", 3}, {"componentType", 5123}}}, {"values", {{"bufferView", 0}}}}; },
         [](const FGltfDocument& D) {
             // The mesh had triangles that could not be read, so it counts a skipped piece and
             // keeps the flag. Compare the next case, where there were none to read.
             EXPECT_EQ(D.Meshes.at(0).SkippedPrimitives, 1);
             EXPECT_TRUE(D.Meshes[0].Sections.empty());
             EXPECT_TRUE(D.Meshes[0].bHasTriangles);
         }},
        {"points and lines", [](auto& J) { J["meshes"][0]["primitives"][0]["mode"] = 1; },
         [](const FGltfDocument& D) {
             // Points and lines are not a loss to report: they neither count as skipped nor set
             // the flag.
             EXPECT_FALSE(D.Meshes.at(0).bHasTriangles);
             EXPECT_EQ(D.Meshes[0].SkippedPrimitives, 0);
         }},
        {"no normals", [](auto& J) { J["meshes"][0]["primitives"][0]["attributes"].erase("NORMAL"); },
         [](const FGltfDocument& D) {
             const FGltfMesh& Mesh = D.Meshes.at(0);
             // The box's 12 triangles get three corners of their own each, 12 * 3 = 36, as a made
             // normal belongs to one face and cannot be shared. The texture coordinates have to be
             // spread out with them.
             ASSERT_EQ(Mesh.Positions.size(), 36u);
             EXPECT_TRUE(FVector(Mesh.Normals[0]).IsNormalized());
             EXPECT_EQ(Mesh.UV0.size(), 36u);
         }},
        {"a strip", [](auto& J) { J["meshes"][0]["primitives"][0]["mode"] = 5; },
         [](const FGltfDocument& D) { EXPECT_EQ(D.Meshes.at(0).Sections.at(0).NumTriangles, 34u); }},
    };
    for (const FCase& Case : Cases)
    {
        nlohmann::json Json = FixtureJson("Caja.gltf");
        Case.Change(Json);
        FGltfDocument Document;
        std::string Error;
        ASSERT_TRUE(ParseGltfFile(Root.Write("Caja.gltf", Json.dump()), Document, Error)) << Case.Name << ": " << Error;
        // The Expect functions do not print which case they check; the trace adds its name to
        // their failures until the end of this round.
        SCOPED_TRACE(Case.Name);
        Case.Expect(Document);
    }

    // A piece with NaN positions is left out of its mesh; the others stay.
    FGltfDocument Broken;
    std::string Error;
    ASSERT_TRUE(ParseGltfFile(Fixtures + "/PiezaRota.glb", Broken, Error)) << Error;
    EXPECT_TRUE(Broken.Meshes[0].Positions.empty());
    EXPECT_EQ(Broken.Meshes[0].SkippedPrimitives, 1);
    EXPECT_EQ(Triangles(Broken.Meshes[2]), 12u);
}

// Both models are small or flat as files but costly to walk or unpack, so limits on file size or
// JSON depth would not catch them.
TEST(GltfDocument, LongChainsAndHugeTotals)
{
    // 100,000 nodes in one chain are walked without recursion.
    nlohmann::json Chain = FixtureJson("CajaEmbebida.gltf");
    const int Length = 100000;
    Chain["nodes"] = nlohmann::json::array();
    // Children are named by index, so the JSON stays shallow however long the chain is, and the
    // limit on its depth is not met. Node 0 heads the chain, which keeps the fixture's scene
    // valid; the last node alone carries the mesh.
    for (int I = 0; I < Length; ++I)
    {
        nlohmann::json Node = {{"translation", {0, 0.01, 0}}};
        if (I + 1 < Length) Node["children"] = {I + 1};
        else Node["mesh"] = 0;
        Chain["nodes"].push_back(Node);
    }
    FGltfDocument Document;
    std::string Error;
    ASSERT_TRUE(Parses(Bytes(Chain.dump()), "", Document, Error)) << Error;
    EXPECT_EQ(Document.Nodes.size(), size_t(Length));
    // Parent is an index as well: the last node is 99999 and hangs from 99998.
    EXPECT_EQ(Document.Nodes.back().Parent, Length - 2);

    // 700 primitives on one accessor of 100,000 points, without normals, unpack to 70M vertices.
    const int Points = 99999;
    // The buffer has no uri, so it is the GLB's binary chunk. Its 99999 * 12 = 1199988 bytes
    // divide by four, so no padding is added and the declared length matches exactly.
    nlohmann::json Many = {{"asset", {{"version", "2.0"}}},
                           {"buffers", {{{"byteLength", Points * 12}}}},
                           {"bufferViews", {{{"buffer", 0}, {"byteLength", Points * 12}}}},
                           {"accessors", {{{"bufferView", 0}, {"componentType", 5126}, {"count", Points}, {"type", "VEC3"}}}},
                           {"nodes", {{{"mesh", 0}}}}};
    nlohmann::json Primitives = nlohmann::json::array();
    // All primitives share the one accessor, yet each unpacks vertices of its own: 700 * 99999 =
    // 69999300 from little more than a megabyte. The limit therefore has to count the total over
    // primitives, not the size of an accessor.
    for (int I = 0; I < 700; ++I) Primitives.push_back({{"attributes", {{"POSITION", 0}}}});
    Many["meshes"] = {{{"primitives", Primitives}}};
    EXPECT_FALSE(Parses(Glb(Many.dump(), std::vector<uint8_t>(Points * 12, 0)), "", Document, Error));
    EXPECT_NE(Error.find("unpacks to more than"), std::string::npos) << Error;
}
