/*
 * Builds ZIP archives in memory, reads and patches 32-bit fields in them, and lists a folder tree
 * in a fixed order. ZipDePrueba appends each member's local header and bytes to one string while
 * it collects the central records in another, then joins the two and closes with the end record. A
 * member's overrides reach its central record alone, so the local header and the directory can be
 * made to disagree.
 */
#include "ZipDePrueba.h"

#include "Package/Crc32.h"

#include <algorithm>
#include <filesystem>

namespace
{
    void Agregar16(std::string& Bytes, uint32_t Valor)
    {
        Bytes.push_back(static_cast<char>(Valor & 0xFF));
        Bytes.push_back(static_cast<char>((Valor >> 8) & 0xFF));
    }

    // Low half first, and low byte first within it: 0x04034B50 comes out as 50 4B 03 04.
    void Agregar32(std::string& Bytes, uint32_t Valor)
    {
        Agregar16(Bytes, Valor & 0xFFFF);
        Agregar16(Bytes, Valor >> 16);
    }
}

std::string ZipDePrueba(const std::vector<FMiembroPrueba>& Miembros, std::string_view Comentario)
{
    std::string Zip, Directorio;
    for (const FMiembroPrueba& M : Miembros)
    {
        // Taken before anything of this member is appended, so it is where its local header
        // starts.
        const uint32_t Offset = static_cast<uint32_t>(Zip.size());
        // The bytes go in as given, whatever Metodo says. For a compressed member Datos must be
        // compressed already, and Crc and Tamano must then be overridden, since these values
        // describe the stored bytes.
        const uint32_t Crc = Crc32(M.Datos.data(), M.Datos.size(), 0);
        const uint32_t Tamano = static_cast<uint32_t>(M.Datos.size());
        // Bit 3 tells a reader that the CRC and sizes follow the data.
        const uint16_t Flags = M.Flags | (M.bDescriptor ? 0x0008 : 0);
        Agregar32(Zip, 0x04034B50);
        Agregar16(Zip, 20);
        Agregar16(Zip, Flags);
        Agregar16(Zip, M.Metodo);
        // The time and date fields in one fixed value, so equal members give equal archives.
        Agregar32(Zip, 0x5A216BAF);
        Agregar32(Zip, M.bDescriptor ? 0 : Crc);
        Agregar32(Zip, M.bDescriptor ? 0 : Tamano);
        Agregar32(Zip, M.bDescriptor ? 0 : Tamano);
        Agregar16(Zip, static_cast<uint32_t>(M.Nombre.size()));
        Agregar16(Zip, static_cast<uint32_t>(M.ExtraLocal.size()));
        Zip += M.Nombre + M.ExtraLocal + M.Datos;
        if (M.bDescriptor)
        {
            Agregar32(Zip, 0x08074B50);
            Agregar32(Zip, Crc);
            Agregar32(Zip, Tamano);
            Agregar32(Zip, Tamano);
        }

        Agregar32(Directorio, 0x02014B50);
        Agregar16(Directorio, M.VersionHecha);
        Agregar16(Directorio, 20);
        Agregar16(Directorio, Flags);
        Agregar16(Directorio, M.Metodo);
        Agregar32(Directorio, 0x5A216BAF);
        Agregar32(Directorio, M.Crc.value_or(Crc));
        Agregar32(Directorio, M.TamanoComprimido.value_or(Tamano));
        Agregar32(Directorio, M.Tamano.value_or(Tamano));
        Agregar16(Directorio, static_cast<uint32_t>(M.Nombre.size()));
        Agregar16(Directorio, static_cast<uint32_t>(M.ExtraCentral.size()));
        // No member comment, first disk, no internal attributes.
        Agregar16(Directorio, 0);
        Agregar16(Directorio, 0);
        Agregar16(Directorio, 0);
        Agregar32(Directorio, M.AtributosExternos);
        Agregar32(Directorio, M.Offset.value_or(Offset));
        Directorio += M.Nombre + M.ExtraCentral;
    }
    const uint32_t InicioDirectorio = static_cast<uint32_t>(Zip.size());
    Zip += Directorio;
    Agregar32(Zip, 0x06054B50);
    Agregar16(Zip, 0);
    Agregar16(Zip, 0);
    // The count is written twice: entries on this disk, then entries in all.
    Agregar16(Zip, static_cast<uint32_t>(Miembros.size()));
    Agregar16(Zip, static_cast<uint32_t>(Miembros.size()));
    Agregar32(Zip, static_cast<uint32_t>(Directorio.size()));
    Agregar32(Zip, InicioDirectorio);
    Agregar16(Zip, static_cast<uint32_t>(Comentario.size()));
    Zip += Comentario;
    return Zip;
}

// Goes from the highest byte down. The cast to uint8_t matters: a char of 0x80 or more could
// otherwise extend its sign over the bytes already read. Offset + 3 must lie inside Bytes.
uint32_t Leer32(const std::string& Bytes, size_t Offset)
{
    uint32_t Valor = 0;
    for (int I = 3; I >= 0; --I) Valor = (Valor << 8) | static_cast<uint8_t>(Bytes[Offset + static_cast<size_t>(I)]);
    return Valor;
}

void Poner32(std::string& Bytes, size_t Offset, uint32_t Valor)
{
    for (size_t I = 0; I < 4; ++I) Bytes[Offset + I] = static_cast<char>((Valor >> (8 * I)) & 0xFF);
}

FArbol ListarArbol(const std::string& Carpeta)
{
    namespace fs = std::filesystem;
    FArbol Entradas;
    std::error_code Error;
    // A folder that cannot be opened gives an empty list, and a failed step ends the walk with
    // what was found so far.
    for (auto It = fs::recursive_directory_iterator(Carpeta, Error); !Error && It != fs::recursive_directory_iterator(); It.increment(Error))
    {
        std::string Relativa = It->path().lexically_relative(Carpeta).generic_string();
        // is_directory follows links, so a link to a folder needs the second test to be listed
        // without the slash.
        if (It->is_directory() && !It->is_symlink()) Relativa += "/";
        Entradas.push_back(std::move(Relativa));
    }
    // The file system gives entries in no set order; sorting makes two listings comparable.
    std::sort(Entradas.begin(), Entradas.end());
    return Entradas;
}
