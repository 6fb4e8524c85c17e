// glTF and GLB models from memory, with side files in a model folder that
// also holds a link to a folder outside: whatever is accepted is a
// consistent document (indices inside their vertices, sections inside the
// indices, node and material references inside their lists), and neither an
// image nor a buffer comes from the files outside (the only picture of 3 x 5
// pixels, the only buffer of numbers 12345), whether named through the link
// or with "..". Counts larger than their data show
// as out-of-memory findings (the malloc limit sits far below what the
// declared counts could ask).

#include "Core/FileHelper.h"
#include "Core/Paths.h"
#include "Formats/GltfDocument.h"
#include "Formats/ImageCodec.h"
#include "Support/FuzzBoot.h"

#include <filesystem>
#include <span>

namespace
{
    constexpr int32_t MarcaAncho = 3, MarcaAlto = 5;
    constexpr float MarcaNumero = 12345.0f;
    // As a point of the model: metres become centimetres (the axes only swap or turn sign).
    bool EsMarca(float Valor) { return Valor == MarcaNumero * 100.0f || Valor == -MarcaNumero * 100.0f; }

    std::string CarpetaModelo()
    {
        const std::string Carpeta = FPaths::Combine(FuzzRoot(), "Modelo");
        const std::string Fuera = FPaths::Combine(FuzzRoot(), "Fuera");
        std::vector<uint8_t> Bytes;
        for (const char* Nombre : {"Caja.bin", "Caja.png"})
        {
            FFileHelper::LoadFileToArray(Bytes, FPaths::Combine(STRAVIK_FIXTURES, "Gltf", Nombre));
            FFileHelper::SaveArrayToFile(Bytes, FPaths::Combine(Carpeta, Nombre));
            FFileHelper::SaveArrayToFile(Bytes, FPaths::Combine(Fuera, Nombre));
        }
        std::string Fallo;
        FUZZ_CHECK(EncodePNG(FImage{MarcaAncho, MarcaAlto, std::vector<uint8_t>(MarcaAncho * MarcaAlto * 4, 200)}, Bytes, Fallo), "no picture outside");
        FFileHelper::SaveArrayToFile(Bytes, FPaths::Combine(Fuera, "Marca.png"));
        std::vector<float> Numeros(1024, MarcaNumero);
        Bytes.assign(reinterpret_cast<const uint8_t*>(Numeros.data()), reinterpret_cast<const uint8_t*>(Numeros.data() + Numeros.size()));
        FFileHelper::SaveArrayToFile(Bytes, FPaths::Combine(Fuera, "Marca.bin"));
        std::error_code Error;
        std::filesystem::create_directory_symlink(Fuera, FPaths::Combine(Carpeta, "Fuera"), Error);
        return Carpeta;
    }

    bool Dentro(int32_t Indice, size_t Tamano) { return Indice >= -1 && (Indice < 0 || static_cast<size_t>(Indice) < Tamano); }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static const std::string Carpeta = CarpetaModelo();
    FGltfParseLimits Limites;
    Limites.MaxUnpacked = 1u << 20;
    Limites.Images = FImageLimits{1024, int64_t(1) << 20};
    FGltfDocument Documento;
    std::string Error;
    if (!ParseGltfMemory(std::span<const uint8_t>(Data, Size), Carpeta, Documento, Error, Limites))
    {
        FUZZ_CHECK(!Error.empty(), "a refused model gave no reason");
        return 0;
    }
    for (const FGltfMesh& Malla : Documento.Meshes)
    {
        for (const uint32_t Indice : Malla.Indices) FUZZ_CHECK(Indice < Malla.Positions.size(), "an index outside its vertices");
        for (const FVector3f& Punto : Malla.Positions)
        {
            FUZZ_CHECK(!EsMarca(Punto.X) && !EsMarca(Punto.Y) && !EsMarca(Punto.Z), "a buffer was read from outside the model's folder");
        }
        for (const FGltfSection& Seccion : Malla.Sections)
        {
            FUZZ_CHECK(uint64_t(Seccion.FirstIndex) + uint64_t(Seccion.NumTriangles) * 3 <= Malla.Indices.size(), "a section outside its indices");
            FUZZ_CHECK(Dentro(Seccion.Material, Documento.Materials.size()), "a section names no material");
        }
    }
    for (const FGltfImage& Imagen : Documento.Images)
    {
        FUZZ_CHECK(Imagen.Picture.Width != MarcaAncho || Imagen.Picture.Height != MarcaAlto, "an image was read from outside the model's folder");
    }
    for (const FGltfTexture& Textura : Documento.Textures) FUZZ_CHECK(Dentro(Textura.Image, Documento.Images.size()), "a texture names no image");
    for (const FGltfNode& Nodo : Documento.Nodes)
    {
        FUZZ_CHECK(Dentro(Nodo.Mesh, Documento.Meshes.size()) && Dentro(Nodo.Light, Documento.Lights.size()) && Dentro(Nodo.Parent, Documento.Nodes.size()),
                   "a node names no mesh, light or parent");
        for (const int32_t Hijo : Nodo.Children) FUZZ_CHECK(Hijo >= 0 && static_cast<size_t>(Hijo) < Documento.Nodes.size(), "a node names no child");
    }
    for (const int32_t Nodo : Documento.SceneNodes) FUZZ_CHECK(Nodo >= 0 && static_cast<size_t>(Nodo) < Documento.Nodes.size(), "a scene root names no node");
    return 0;
}
