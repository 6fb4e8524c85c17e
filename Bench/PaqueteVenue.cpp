// Packs and unpacks venue packages from the command line, so that whole runs
// can be timed beside zip and unzip on the same tree:
//
//   PaqueteVenue generar Carpeta Nombre MiB     a venue Carpeta/Nombre.json with MiB of scenery
//   PaqueteVenue empaquetar Carpeta/Nombre.json Salida.strv
//   PaqueteVenue desempaquetar Paquete.strv CarpetaVenues
//
//   /usr/bin/time -v build/bench/Bench/PaqueteVenue empaquetar /tmp/v/Gira.json /tmp/Gira.strv
//   (cd /tmp/v && /usr/bin/time -v zip -q -0 -r /tmp/Gira.zip Gira.json Escenografia)

#include "Package/StravikPaquete.h"

#include "Core/FileManager.h"
#include "Core/Paths.h"
#include "Core/StringUtil.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
    // Models of a few MiB in nested folders, and many small textures.
    bool Generar(const std::string& Carpeta, const std::string& Nombre, long Megas)
    {
        IFileManager& FM = IFileManager::Get();
        const std::string Escenografia = FPaths::Combine(Carpeta, "Escenografia", Nombre);
        std::vector<char> Bloque(1 << 20);
        std::mt19937 Azar(3);
        for (char& Byte : Bloque) Byte = static_cast<char>(Azar());
        const auto Escribir = [&](const std::string& Ruta, long Bytes)
        {
            std::unique_ptr<FArchive> W = FM.CreateFileWriter(Ruta);
            if (!W) return false;
            for (long Resto = Bytes; Resto > 0; Resto -= static_cast<long>(Bloque.size()))
            {
                W->Serialize(Bloque.data(), std::min<long>(Resto, static_cast<long>(Bloque.size())));
            }
            return W->Close();
        };
        bool bOk = Escribir(FPaths::Combine(Carpeta, Nombre + ".json"), 256 << 10);
        const long Texturas = 200;
        const long BytesTextura = 64 << 10;
        for (long I = 0; I < Texturas && bOk; ++I)
        {
            bOk = Escribir(Printf("%s/texturas/t%03ld.png", Escenografia.c_str(), I), BytesTextura);
        }
        long Resto = Megas * (1l << 20) - Texturas * BytesTextura;
        for (int I = 0; Resto > 0 && bOk; ++I)
        {
            const long Bytes = std::min<long>(Resto, 5l << 20);
            bOk = Escribir(Printf("%s/modelos/m%02d/modelo.glb", Escenografia.c_str(), I), Bytes);
            Resto -= Bytes;
        }
        return bOk;
    }
}

int main(int Argc, char** Argv)
{
    const std::vector<std::string> A(Argv + 1, Argv + Argc);
    std::string Error, RutaJson;
    if (A.size() == 4 && A[0] == "generar") return Generar(A[1], A[2], std::atol(A[3].c_str())) ? 0 : 1;
    if (A.size() == 3 && A[0] == "empaquetar" && EmpaquetarVenue(A[1], A[2], Error)) return 0;
    if (A.size() == 3 && A[0] == "desempaquetar" && DesempaquetarVenue(A[1], A[2], RutaJson, Error)) return 0;
    std::fprintf(stderr, "%s\n", Error.empty() ? "usage: PaqueteVenue generar|empaquetar|desempaquetar ..." : Error.c_str());
    return 1;
}
