#pragma once
// Archives for the package reader's tests, in the forms other tools write
// and in broken ones, built byte by byte; and a file tree's listing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FMiembroPrueba
{
    std::string Nombre = {};
    std::string Datos = {};
    uint16_t Metodo = 0;
    uint16_t Flags = 0x0800;
    // As our writer makes them: on Unix, a regular rw-r--r-- file.
    uint16_t VersionHecha = 0x0314;
    uint32_t AtributosExternos = 0100644u << 16;
    std::string ExtraLocal = {};
    std::string ExtraCentral = {};
    // CRC-32 and sizes zero in the local header, given in a descriptor after the bytes.
    bool bDescriptor = false;
    // What the central record says instead of the truth.
    std::optional<uint32_t> Crc = {};
    std::optional<uint32_t> TamanoComprimido = {};
    std::optional<uint32_t> Tamano = {};
    std::optional<uint32_t> Offset = {};
};

std::string ZipDePrueba(const std::vector<FMiembroPrueba>& Miembros, std::string_view Comentario = {});

// Little-endian fields, for patching archives.
uint32_t Leer32(const std::string& Bytes, size_t Offset);
void Poner32(std::string& Bytes, size_t Offset, uint32_t Valor);

using FArbol = std::vector<std::string>;

// Every entry under the folder (relative, "/"-separated, folders ending in
// "/"), sorted; links are listed, not followed.
FArbol ListarArbol(const std::string& Carpeta);
