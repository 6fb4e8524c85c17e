#pragma once
// Stored ZIP archives (every member uncompressed), streamed through FArchive
// so that memory stays one buffer whatever the member sizes.
//
// Writing gives exactly one layout: local header, name and bytes per member,
// then the central directory and its end record; version needed 20, flags
// 0x0800 (UTF-8 names), method 0, one MS-DOS time and date for every member,
// made by 0x0314 (Unix) with the attributes of a regular rw-r--r-- file, no
// extra fields, comments, data descriptors or ZIP64 records.
//
//   FEscritorZip Zip(*Writer, FechaDos(FDateTime::Now()));
//   Zip.AgregarMiembro("Gira.json", *Reader);       // Reader->TotalSize() bytes
//   if (!Zip.Terminar()) ...
//
// Reading takes what other tools write too: extra fields of any length
// (local and central ones differ), data descriptors after the data, archive
// comments, directory records. It reads the central directory and leaves
// the checks of names and methods to the caller; UbicarDatosZip and
// CopiarMiembroZip check a member's local header, bounds and CRC-32.
// Offsets and sizes are summed in 64 bits; ZIP64 archives (a ZIP64 end
// locator before the end record) and archives split over disks are refused.
// Without that locator the end record's figures are taken as they stand, so
// the 65,535 members the writer allows are read back.

#include "Core/Archive.h"
#include "Core/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr uint32_t MaxMiembrosZip = 0xFFFF;
inline constexpr uint32_t MaxNombreZip = 0xFFFF;
inline constexpr uint64_t MaxOffsetZip = 0xFFFFFFFF;
// A central directory beyond this is refused rather than held in memory.
inline constexpr uint64_t MaxDirectorioZip = 64ull << 20;

struct FFechaDos
{
    uint16_t Hora = 0;
    uint16_t Fecha = 0;
};

// Hour * 2048 + minute * 32 + second / 2; ((year - 1980) mod 128) * 512 + month * 32 + day.
FFechaDos FechaDos(const FDateTime& Local);

class FEscritorZip
{
public:
    enum class EResultado : uint8_t
    {
        Hecho,
        // The source could not be read to its end.
        FuenteFallida,
        // More members, a longer name or a later offset than the format holds.
        DemasiadoGrande,
        DestinoFallido,
    };

    FEscritorZip(FArchive& InDestino, FFechaDos InFecha) : Destino(InDestino), Fecha(InFecha) {}

    // Writes a member holding every byte of Fuente (from its start).
    EResultado AgregarMiembro(std::string_view Nombre, FArchive& Fuente);
    // The central directory and the end record.
    EResultado Terminar();

private:
    FArchive& Destino;
    FFechaDos Fecha;
    std::string Directorio;
    uint32_t Miembros = 0;
};

struct FRegistroZip
{
    // The name's bytes as stored, a final zero byte dropped.
    std::string Nombre;
    uint16_t VersionHecha = 0;
    uint16_t Flags = 0;
    uint16_t Metodo = 0;
    uint32_t Crc = 0;
    uint32_t TamanoComprimido = 0;
    uint32_t Tamano = 0;
    uint32_t AtributosExternos = 0;
    uint32_t OffsetCabecera = 0;
    // Filled by UbicarDatosZip: where the member's bytes start.
    uint64_t InicioDatos = 0;

    bool EstaCifrado() const { return (Flags & 1u) != 0; }
    // Written on a Unix system with the file type of a symbolic link.
    bool EsEnlace() const { return (VersionHecha >> 8) == 3 && ((AtributosExternos >> 16) & 0170000u) == 0120000u; }
};

struct FDirectorioZip
{
    std::vector<FRegistroZip> Registros;
    // Offset of the central directory: every member lies before it.
    uint64_t Inicio = 0;
};

// The records of the central directory, in order. False when the archive's
// structure is broken; Registros then holds the records read before the defect.
bool LeerDirectorioZip(FArchive& Zip, FDirectorioZip& Directorio);
// Checks the member's local header and that its bytes lie before the central
// directory, and fills InicioDatos.
bool UbicarDatosZip(FArchive& Zip, const FDirectorioZip& Directorio, FRegistroZip& Registro);
// Whether located members share bytes (an archive that repeats data to grow
// its unpacked size).
bool RegistrosSeSolapan(std::vector<const FRegistroZip*> Registros);

enum class ECopiaZip : uint8_t
{
    Hecha,
    // The bytes could not be read, or their CRC-32 differs from the record's.
    Danada,
    DestinoFallido,
};
// Streams the located member into Destino, checking its CRC-32.
ECopiaZip CopiarMiembroZip(FArchive& Zip, const FRegistroZip& Registro, FArchive& Destino);
