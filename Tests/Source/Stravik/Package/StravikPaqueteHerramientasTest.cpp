// Packages against the common ZIP tools: theirs read ours, ours reads theirs.

#include "Package/StravikPaquete.h"
#include "ZipDePrueba.h"

#include "Support/TestFiles/TempDir.h"
#include "System/ProcessLauncher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
    const std::string Danado = "This .strv file is damaged or was not made by Stravik.";
    const std::string Comprimido = "This .strv file was compressed by another program. Export it again from Stravik.";

    // Reads an archive with Python's zipfile: the first bad member (or "None"), then the names.
    constexpr const char* LeerConPython = R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    print(z.testzip())
    for n in z.namelist(): print(n)
)";

    // Writes the venue's tree as Python's zipfile does to a pipe (data
    // descriptors after the data), with the longest comment, and a member that
    // is a symbolic link when asked.
    constexpr const char* EscribirConPython = R"(
import os, sys, zipfile
class Tubo:
    def __init__(self, f): self.f = f
    def write(self, b): return self.f.write(b)
    def flush(self): self.f.flush()
os.chdir(sys.argv[1])
with zipfile.ZipFile(Tubo(sys.stdout.buffer), 'w', zipfile.ZIP_STORED) as z:
    for raiz, carpetas, archivos in os.walk('.'):
        carpetas.sort()
        for a in sorted(archivos): z.write(os.path.join(raiz, a)[2:])
    if sys.argv[2] == 'enlace':
        i = zipfile.ZipInfo('Escenografia/V/enlace')
        i.create_system = 3
        i.external_attr = 0o120777 << 16
        z.writestr(i, '/etc/passwd')
    z.comment = b'c' * 65535
)";

    class StravikPaqueteHerramientas : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            for (const char* Programa : {"zip", "unzip", "python3", "sh"})
            {
                if (FProcessLauncher::FindProgram(Programa).empty()) GTEST_SKIP() << Programa << " is not installed (scripts/deps installs it)";
            }
            Venue = Temporal.Write("Origen/V.json", std::string(R"({"slices":[)") + std::string(4000, ' ') + "]}");
            Temporal.Write("Origen/Escenografia/V/sala.glb", std::string(3000, 'g'));
            Temporal.Write("Origen/Escenografia/V/sub/\xC3\xB1" "and\xC3\xBA.bin", "nandu");
        }

        // Runs a program; its exit code, and its output in Salida.
        int Correr(const std::vector<std::string>& Argumentos, std::string* Salida = nullptr)
        {
            std::string Texto;
            const std::optional<int> Codigo = FProcessLauncher::Run(Argumentos, Texto, size_t(64) << 20);
            if (Salida) *Salida = Texto;
            return Codigo.value_or(-1);
        }

        // Zip's own run in the venue's folder, so that names are relative to it.
        std::string ConZip(const std::string& Opciones)
        {
            const std::string Salida = Temporal / ("zip" + std::to_string(++Hechos) + ".strv");
            EXPECT_EQ(Correr({"sh", "-c", "cd \"$1\" && exec zip -q " + Opciones + " -r \"$2\" V.json Escenografia", "sh", Temporal / "Origen", Salida}), 0);
            return Salida;
        }

        std::string ConPython(const char* Variante)
        {
            std::string Bytes;
            EXPECT_EQ(Correr({"python3", "-c", EscribirConPython, Temporal / "Origen", Variante}, &Bytes), 0);
            return Temporal.Write("python" + std::to_string(++Hechos) + ".strv", Bytes);
        }

        FTempDir Temporal;
        std::string Venue;
        int Hechos = 0;
    };
}

TEST_F(StravikPaqueteHerramientas, ToolsReadOurPackages)
{
    const std::string Paquete = Temporal / "V.strv";
    std::string Error;
    ASSERT_TRUE(EmpaquetarVenue(Venue, Paquete, Error)) << Error;
    EXPECT_EQ(Correr({"unzip", "-t", "-qq", Paquete}), 0);
    std::string Salida;
    ASSERT_EQ(Correr({"python3", "-c", LeerConPython, Paquete}, &Salida), 0);
    EXPECT_EQ(Salida, "None\nV.json\nEscenografia/V/sala.glb\nEscenografia/V/sub/\xC3\xB1" "and\xC3\xBA.bin\n");

    // Unpacked by Python or by unzip, the tree is the venue's own: UTF-8
    // names, and files every user may read whatever the unpacker's umask.
    const std::string PorPython = Temporal / "python";
    ASSERT_EQ(Correr({"python3", "-c", "import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])", Paquete, PorPython}), 0);
    const std::string PorUnzip = Temporal / "unzip";
    ASSERT_EQ(Correr({"sh", "-c", "umask 077 && exec unzip -q \"$1\" -d \"$2\"", "sh", Paquete, PorUnzip}), 0);
    namespace fs = std::filesystem;
    for (const std::string& Afuera : {PorPython, PorUnzip})
    {
        EXPECT_EQ(ListarArbol(Afuera), ListarArbol(Temporal / "Origen")) << Afuera;
        EXPECT_EQ(FTempDir::Read(Afuera + "/V.json"), FTempDir::Read(Venue)) << Afuera;
    }
    for (const char* Miembro : {"V.json", "Escenografia/V/sub/\xC3\xB1" "and\xC3\xBA.bin"})
    {
        const fs::file_status Estado = fs::symlink_status(PorUnzip + "/" + Miembro);
        EXPECT_TRUE(fs::is_regular_file(Estado)) << Miembro;
        EXPECT_EQ(Estado.permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read)
            << Miembro;
    }
}

TEST_F(StravikPaqueteHerramientas, OurReaderTakesTheToolsStoredArchives)
{
    std::filesystem::create_symlink("../../V.json", Temporal / "Origen/Escenografia/V/enlace.json");
    const FArbol Origen = ListarArbol(Temporal / "Origen");
    const struct
    {
        const char* Caso;
        std::string Paquete;
        std::string Error;
    } Casos[] = {
        // Directory records, extra fields of other lengths, UTF-8 names without the flag; links followed.
        {"zip -0 -r", ConZip("-0"), ""},
        {"zip, deflated", ConZip(""), Comprimido},
        {"zip -0 -r -y, a link kept as a link", ConZip("-0 -y"), Danado},
        // Data descriptors after the data, the longest comment.
        {"Python's zipfile through a pipe", ConPython("llano"), ""},
        {"Python's zipfile with a link", ConPython("enlace"), Danado},
    };
    for (const auto& Caso : Casos)
    {
        const std::string Venues = Temporal / "Venues";
        std::filesystem::remove_all(Venues);
        std::filesystem::create_directories(Venues);
        std::string RutaJson, Error;
        EXPECT_EQ(DesempaquetarVenue(Caso.Paquete, Venues, RutaJson, Error), Caso.Error.empty()) << Caso.Caso;
        EXPECT_EQ(Error, Caso.Error) << Caso.Caso;
        if (!Caso.Error.empty())
        {
            EXPECT_TRUE(ListarArbol(Venues).empty()) << Caso.Caso;
            continue;
        }
        // The link arrives as the file it pointed at, never as a link.
        EXPECT_EQ(ListarArbol(Venues), Origen) << Caso.Caso;
        EXPECT_FALSE(std::filesystem::is_symlink(Venues + "/Escenografia/V/enlace.json")) << Caso.Caso;
        EXPECT_EQ(FTempDir::Read(Venues + "/Escenografia/V/enlace.json"), FTempDir::Read(Venue)) << Caso.Caso;
        EXPECT_EQ(FTempDir::Read(Venues + "/Escenografia/V/sala.glb"), std::string(3000, 'g')) << Caso.Caso;
    }
}
