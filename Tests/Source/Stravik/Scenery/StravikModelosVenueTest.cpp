/*
 * Checks that copying the scenery's files to a venue does not follow links out of the model's
 * folder or the venue's. Agregar puts records in the shared scenery list, CopiarModelosAVenue
 * copies their files, and the test reads the results from disk. The list outlives a test, so
 * TearDown resets it.
 */
#include "Scenery/StravikModelosVenue.h"

#include "Scenery/StravikEscenografiaEstado.h"

#include "Support/TestFiles/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{
    class StravikModelosVenue : public ::testing::Test
    {
    protected:
        void TearDown() override { ReiniciarEscenografia(); }

        void Agregar(const std::string& Archivo, const std::string& Ruta)
        {
            FSTRVModelo& Modelo = ModelosEscenografia().emplace_back();
            Modelo.Archivo = Archivo;
            Modelo.Ruta = Ruta;
        }
    };
}

TEST_F(StravikModelosVenue, CopiesStayInsideTheirFoldersThroughLinks)
{
    namespace fs = std::filesystem;
    FTempDir Temporal;
    const std::string Biblioteca = Temporal / "Biblioteca";
    Temporal.Write("Biblioteca/Truss/truss.gltf", R"({"images":[{"uri":"tex.png"},{"uri":"enlace/secreto.png"}]})");
    Temporal.Write("Biblioteca/Truss/tex.png", "png");
    Temporal.Write("Biblioteca/sala.glb", "sala");
    Temporal.Write("Secreto/secreto.png", "secreto");
    fs::create_directories(Temporal / "Fuera");
    fs::create_directories(Temporal / "Venues/Escenografia/Gira");
    // A link beside the model that reads from elsewhere, and one in the venue's folder that writes elsewhere.
    fs::create_symlink(Temporal / "Secreto", Temporal / "Biblioteca/Truss/enlace");
    fs::create_symlink(Temporal / "Fuera", Temporal / "Venues/Escenografia/Gira/salida");
    Agregar("Truss/truss.gltf", Biblioteca + "/Truss/truss.gltf");
    // Archivo is also the path below the venue's folder, so this copy would go through the link
    // "salida" and land in "Fuera".
    Agregar("salida/sala.glb", Biblioteca + "/sala.glb");

    // False because two files were held back, yet the rest is copied: the .gltf unchanged and the
    // texture beside it.
    EXPECT_FALSE(CopiarModelosAVenue(Temporal / "Venues/Gira.json"));
    EXPECT_EQ(FTempDir::Read(Temporal / "Venues/Escenografia/Gira/Truss/truss.gltf"), FTempDir::Read(Biblioteca + "/Truss/truss.gltf"));
    EXPECT_EQ(FTempDir::Read(Temporal / "Venues/Escenografia/Gira/Truss/tex.png"), "png");
    EXPECT_FALSE(fs::exists(Temporal / "Venues/Escenografia/Gira/Truss/enlace"));
    EXPECT_TRUE(fs::is_empty(Temporal / "Fuera"));
}
