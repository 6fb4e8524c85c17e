// The user scenery library on disk: its entries, adding one to the venue,
// deleting one (refused while the venue uses it), and copying a chosen model
// in by the library's rules, leaving nothing behind when a copy fails.

#include "EscenografiaDePrueba.h"

#include "Scenery/StravikBibliotecaEscenografia.h"
#include "Scenery/StravikEscenografiaSeccion.h"
#include "Scenery/StravikImportarModelo.h"
#include "TestFiles/TempDir.h"

#include "Core/PlatformProcess.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace
{
    namespace fs = std::filesystem;

    const std::string Fixtures = std::string(STRAVIK_FIXTURES) + "/Gltf/";

    // Runs each test on a library inside its own temporary folder. EnLibreria puts files there
    // directly, past the copying rules, and Contenido reads back what is on disk.
    class StravikBibliotecaEscenografia : public FEscenografiaTest
    {
    protected:
        void SetUp() override
        {
            // Set before the base SetUp, so the scenery reset there already works with the
            // temporary folder. TearDown goes the other way round for the same reason.
            FPlatformProcess::SetUserDir(Temporal / "Docs");
            FEscenografiaTest::SetUp();
        }
        void TearDown() override
        {
            FEscenografiaTest::TearDown();
            FPlatformProcess::SetUserDir("");
        }

        std::string Libreria() const { return Temporal / "Docs/Stravik/Escenografia"; }
        void EnLibreria(const std::string& Nombre, const std::string& Bytes = "glTF") const { Temporal.Write("Docs/Stravik/Escenografia/" + Nombre, Bytes); }

        // Every path under the library, relative to it, sorted.
        std::vector<std::string> Contenido() const
        {
            std::vector<std::string> Rutas;
            std::error_code Error;
            // The error code forms do not throw, so a library folder that does not exist gives an
            // empty list. Folders are listed as well as files, which lets a test notice an empty
            // one left behind.
            for (auto It = fs::recursive_directory_iterator(Libreria(), Error); !Error && It != fs::recursive_directory_iterator(); It.increment(Error))
            {
                Rutas.push_back(fs::relative(It->path(), Libreria()).string());
            }
            std::sort(Rutas.begin(), Rutas.end());
            return Rutas;
        }

        FTempDir Temporal;
    };
}

TEST_F(StravikBibliotecaEscenografia, ListsGlbFilesAndGltfSubfoldersInCaseBlindOrder)
{
    EXPECT_TRUE(ListarLibreriaEscenografia().empty()) << "a missing folder";
    EnLibreria("b.glb");
    EnLibreria("A.glb");
    EnLibreria("c/scene.gltf");
    EnLibreria("Sala Grande.GLB");
    EnLibreria("Ñandú.glb");
    EnLibreria("dos/uno.gltf");
    EnLibreria("dos/otro.gltf");
    EnLibreria("solo_glb/x.glb");
    EnLibreria("suelto.gltf");
    EnLibreria("hondo/mas/y.gltf");
    EnLibreria("notas.txt");
    // The folder dos holds two .gltf files but gives one entry, the first by name. Left out are
    // solo_glb without a .gltf, the loose suelto.gltf, hondo with its file a level too deep, and
    // the text file. Ñ sorts after the ASCII letters.
    const std::vector<std::string> Esperadas = {"A.glb", "b.glb", "c/scene.gltf", "dos/otro.gltf", "Sala Grande.GLB", "Ñandú.glb"};
    EXPECT_EQ(ListarLibreriaEscenografia(), Esperadas);

    // A link loop: one level is looked into, and the link lists as the folder it is.
    fs::create_directory_symlink(Libreria(), Libreria() + "/bucle");
    // The link leads back to the library, where suelto.gltf is the only .gltf at the top, so it
    // adds exactly one entry. Following it deeper would not end.
    const std::vector<std::string> ConBucle = ListarLibreriaEscenografia();
    EXPECT_EQ(ConBucle.size(), Esperadas.size() + 1);
    EXPECT_NE(std::find(ConBucle.begin(), ConBucle.end(), "bucle/suelto.gltf"), ConBucle.end());
    // A plain file where the folder should be.
    fs::remove_all(Temporal / "Docs/Stravik");
    Temporal.Write("Docs/Stravik/Escenografia", "not a folder");
    EXPECT_TRUE(ListarLibreriaEscenografia().empty());
}

TEST_F(StravikBibliotecaEscenografia, EntryNames)
{
    // An entry is either one .glb name or one folder and a .gltf name. Letter case in the
    // extension does not matter; parent steps, absolute paths, backslashes and deeper folders are
    // refused.
    const struct
    {
        const char* Nombre;
        bool bEntrada;
    } Casos[] = {
        {"Sala.glb", true}, {"Sala.GLB", true}, {"Feria/scene.gltf", true}, {"Feria/scene.GLTF", true}, {"../Sala.glb", false},
        {"/tmp/Sala.glb", false}, {"C:\\Sala.glb", false}, {"Feria/../x.gltf", false}, {"a/b/c.gltf", false}, {"Feria/x.glb", false},
        {"x.gltf", false}, {"..", false}, {"", false}, {"Sala\\x.glb", false}, {"../scene.gltf", false}, {"Feria/", false},
    };
    for (const auto& Caso : Casos) EXPECT_EQ(EsEntradaLibreria(Caso.Nombre), Caso.bEntrada) << Caso.Nombre;
}

TEST_F(StravikBibliotecaEscenografia, AddingAnEntryMakesASelectedRecord)
{
    EnLibreria("Sala.glb");
    AgregarModeloDeLibreria("Sala.glb");
    AgregarModeloDeLibreria("Ida.glb");
    ASSERT_EQ(ModelosEscenografia().size(), 2u);
    EXPECT_EQ(ModelosEscenografia()[0].Ruta, CarpetaBibliotecaEscenografia() + "/Sala.glb");
    EXPECT_EQ(ModelosEscenografia()[0].Estado, ESTRVEstadoModelo::EnEspera);
    EXPECT_EQ(ModelosEscenografia()[0].Tipo, ESTRVTipoModelo::Automatico);
    EXPECT_EQ(ModelosEscenografia()[1].Estado, ESTRVEstadoModelo::NoEncontrado) << "vanished between the scan and the click";
    // The index is 1 because the last record added is selected, even though its file was not
    // found.
    EXPECT_EQ(AjustesEscenografia().ModeloSeleccionado, 1);
}

TEST_F(StravikBibliotecaEscenografia, DeletingRefusesWhatTheVenueUsesAndRemovesSubfolders)
{
    EnLibreria("Sala.glb");
    EnLibreria("Feria/scene.gltf");
    EnLibreria("Feria/scene.bin");
    EnLibreria("Feria/tex/a.png");
    Temporal.Write("Fuera/guardar.txt", "keep");
    // The folder to be deleted holds a link to one outside the library. Deleting must remove the
    // link and leave guardar.txt behind it alone.
    fs::create_directory_symlink(Temporal / "Fuera", Libreria() + "/Feria/enlace");

    const std::string EnUso = "This venue is still using it: save the venue first.";
    std::string Error;
    // The reference is good only until another record is added. This test adds none, so it can
    // move the same record from path to path.
    FSTRVModelo& Usado = CargarModelo();
    Usado.Ruta = Libreria() + "/Sala.glb";
    EXPECT_FALSE(BorrarDeLibreria("Sala.glb", Error));
    EXPECT_EQ(Error, EnUso);
    // The record names neither the .gltf nor its folder, but a file two levels down. Deleting the
    // entry removes the whole folder, so that blocks it too.
    Usado.Ruta = Libreria() + "/Feria/tex/a.png";
    EXPECT_FALSE(BorrarDeLibreria("Feria/scene.gltf", Error)) << "a record inside the sub-folder";
    EXPECT_EQ(Error, EnUso);
    EXPECT_TRUE(fs::exists(Libreria() + "/Sala.glb"));
    EXPECT_TRUE(fs::exists(Libreria() + "/Feria/scene.bin"));

    // Feria2 begins with the same letters as Feria but is another folder, so the use check has to
    // compare up to a path separator.
    Usado.Ruta = Libreria() + "/Feria2/scene.gltf";
    EXPECT_TRUE(BorrarDeLibreria("Feria/scene.gltf", Error)) << Error;
    EXPECT_FALSE(fs::exists(Libreria() + "/Feria"));
    EXPECT_TRUE(fs::exists(Temporal / "Fuera/guardar.txt")) << "the link went as a link";
    EXPECT_TRUE(BorrarDeLibreria("Sala.glb", Error));
    EXPECT_FALSE(fs::exists(Libreria() + "/Sala.glb"));
    EXPECT_TRUE(BorrarDeLibreria("Sala.glb", Error)) << "already gone counts as deleted";

    for (const char* Malo : {"../Fuera/guardar.txt", "/etc/hosts", "..", "Fuera/../../x.glb"})
    {
        EXPECT_FALSE(BorrarDeLibreria(Malo, Error)) << Malo;
        EXPECT_EQ(Error, "Could not delete it from the library.");
    }
    EXPECT_TRUE(fs::exists(Temporal / "Fuera/guardar.txt"));
}

TEST_F(StravikBibliotecaEscenografia, CopiesFollowTheLibraryRules)
{
    const std::string Caja = Fixtures + "Caja.glb";
    std::string Entrada;
    ASSERT_TRUE(CopiarALibreria(Caja, Entrada));
    EXPECT_EQ(Entrada, "Caja.glb");
    EXPECT_TRUE(CopiarALibreria(Caja, Entrada)) << "the same bytes again";
    EXPECT_EQ(Entrada, "Caja.glb");
    EXPECT_TRUE(CopiarALibreria(Libreria() + "/Caja.glb", Entrada)) << "already in the library";
    EXPECT_EQ(Entrada, "Caja.glb");
    // Same name but other bytes, so the copy takes the next free name, Caja_2.glb, and the first
    // one stays as it was.
    const std::string Otra = Temporal.Write("Otra/Caja.glb", "other bytes");
    EXPECT_TRUE(CopiarALibreria(Otra, Entrada));
    EXPECT_EQ(Entrada, "Caja_2.glb");

    // A .gltf with its buffer, and one whose side file is missing.
    ASSERT_TRUE(CopiarALibreria(Fixtures + "Caja.gltf", Entrada));
    EXPECT_EQ(Entrada, "Caja/Caja.gltf");
    EXPECT_TRUE(CopiarALibreria(Fixtures + "Caja.gltf", Entrada));
    EXPECT_EQ(Entrada, "Caja/Caja.gltf") << "the same files are reused";
    // Only the .gltf is written here, without its .bin and .png. The document equals the one in
    // the library, so that folder is reused.
    Temporal.Write("Suelta/Caja.gltf", FTempDir::Read(Fixtures + "Caja.gltf"));
    EXPECT_TRUE(CopiarALibreria(Temporal / "Suelta/Caja.gltf", Entrada));
    EXPECT_EQ(Entrada, "Caja/Caja.gltf") << "the same document, its side files already there";
    // The buffer falta.bin does not exist. The copy still succeeds, with the .gltf alone in its
    // folder.
    Temporal.Write("Suelta2/Caja.gltf", R"({"asset":{"version":"2.0"},"buffers":[{"uri":"falta.bin","byteLength":4}]})");
    EXPECT_TRUE(CopiarALibreria(Temporal / "Suelta2/Caja.gltf", Entrada));
    EXPECT_EQ(Entrada, "Caja_2/Caja.gltf") << "another document of that name, its missing buffer left behind";
    // The exact list also shows that repeated copies added nothing and left no partial files. A
    // dot sorts before a slash, and a slash before an underscore, hence this order.
    const std::vector<std::string> Esperado = {"Caja", "Caja.glb", "Caja/Caja.bin", "Caja/Caja.gltf", "Caja/Caja.png", "Caja_2", "Caja_2.glb", "Caja_2/Caja.gltf"};
    EXPECT_EQ(Contenido(), Esperado);
    EXPECT_EQ(ListarLibreriaEscenografia(), (std::vector<std::string>{"Caja.glb", "Caja/Caja.gltf", "Caja_2.glb", "Caja_2/Caja.gltf"}));
}

TEST_F(StravikBibliotecaEscenografia, FailedCopiesLeaveNothing)
{
    // Opening a pipe that has no writer for reading would wait without end, so this file has to be
    // turned down by its kind before it is read.
    ASSERT_EQ(mkfifo((Temporal / "tubo.glb").c_str(), 0600), 0);
    fs::create_directories(Temporal / "carpeta.glb");
    const std::string Falta = Temporal / "falta.glb";
    std::string Entrada;
    for (const std::string& Ruta : {Temporal / "tubo.glb", Temporal / "carpeta.glb", Falta, Temporal / "falta.gltf"})
    {
        EXPECT_FALSE(CopiarALibreria(Ruta, Entrada)) << Ruta;
        // Contenido lists folders too, so not even an empty one may remain from a failed copy.
        EXPECT_TRUE(Contenido().empty()) << Ruta;
    }
}
