/*
 * Writes and reads ZIP archives whose members are stored uncompressed. For writing, AgregarMiembro
 * streams each member out and collects its central record in Directorio, which Terminar, called
 * once after the last member, puts behind the data with the end record. For reading,
 * LeerDirectorioZip comes first, then UbicarDatosZip for each record of interest, since
 * RegistrosSeSolapan and CopiarMiembroZip rely on the InicioDatos it fills. Both directions move
 * the archive's position with Seek, so one FArchive serves one operation at a time.
 */
#include "Package/ZipAlmacenado.h"

#include "Package/Crc32.h"

#include <algorithm>
#include <array>
#include <vector>

namespace
{
    constexpr uint32_t FirmaLocal = 0x04034B50;
    constexpr uint32_t FirmaCentral = 0x02014B50;
    constexpr uint32_t FirmaFin = 0x06054B50;
    constexpr uint32_t FirmaLocalizadorZip64 = 0x07064B50;
    constexpr uint16_t Version = 20;
    // Made on Unix (3) by version 2.0 of the format: Unix tools then take the
    // names as the UTF-8 the flag says and the attributes below as a mode.
    constexpr uint16_t VersionHecha = 0x0314;
    // A regular file, rw-r--r--.
    constexpr uint32_t AtributosArchivo = 0100644u << 16;
    constexpr uint16_t FlagUtf8 = 0x0800;
    constexpr int64_t TamanoCabeceraLocal = 30;
    constexpr int64_t TamanoRegistroCentral = 46;
    constexpr int64_t TamanoFin = 22;
    constexpr int64_t TamanoLocalizadorZip64 = 20;
    constexpr int64_t MaxComentario = 0xFFFF;
    constexpr size_t TamanoBloque = 1 << 20;

    // Low byte first, whatever the host's byte order. Bits above the lowest 16 are dropped
    // silently, so callers check their ranges beforehand.
    void Poner16(std::string& Bytes, uint32_t Valor)
    {
        Bytes.push_back(static_cast<char>(Valor & 0xFF));
        Bytes.push_back(static_cast<char>((Valor >> 8) & 0xFF));
    }

    void Poner32(std::string& Bytes, uint32_t Valor)
    {
        Poner16(Bytes, Valor & 0xFFFF);
        Poner16(Bytes, Valor >> 16);
    }

    uint16_t Leer16(const uint8_t* Bytes) { return static_cast<uint16_t>(Bytes[0] | (Bytes[1] << 8)); }
    // Built byte by byte, so the pointer needs no alignment: 50 4B 03 04 gives 0x04034B50. The
    // cast before the shift keeps a high half of 0x8000 or more out of the sign bit of an int.
    uint32_t Leer32(const uint8_t* Bytes) { return Leer16(Bytes) | (static_cast<uint32_t>(Leer16(Bytes + 2)) << 16); }

    bool LeerEn(FArchive& Zip, uint64_t Posicion, void* Datos, int64_t Cantidad)
    {
        Zip.Seek(static_cast<int64_t>(Posicion));
        Zip.Serialize(Datos, Cantidad);
        return !Zip.IsError();
    }

    // The fields shared by the local header (from offset 4) and the central record (from offset 6).
    void PonerComunes(std::string& Bytes, FFechaDos Fecha, uint32_t Crc, uint32_t Tamano, size_t LargoNombre)
    {
        // These 26 bytes complete the 30 of a local header after its signature, and their order
        // fixes the offsets used elsewhere: the CRC-32 lies 10 bytes in, at 4 + 10 = 14 locally
        // and 6 + 10 = 16 centrally.
        Poner16(Bytes, Version);
        Poner16(Bytes, FlagUtf8);
        Poner16(Bytes, 0);
        Poner16(Bytes, Fecha.Hora);
        Poner16(Bytes, Fecha.Fecha);
        Poner32(Bytes, Crc);
        // Compressed and uncompressed size, equal because the members are stored.
        Poner32(Bytes, Tamano);
        Poner32(Bytes, Tamano);
        Poner16(Bytes, static_cast<uint32_t>(LargoNombre));
        Poner16(Bytes, 0);
    }

    // The ZIP64 end locator lies right before the end record, after the
    // central directory (which ends at FinDirectorio if the end record's
    // figures are true ones).
    bool TieneLocalizadorZip64(FArchive& Zip, uint64_t PosicionFin, uint64_t FinDirectorio)
    {
        // The first test keeps the unsigned subtraction from wrapping. The second sees whether a
        // locator has room: with the end record at 1000 and the directory ending at 990, the bytes
        // from 980 on belong to the directory and are not taken for a locator.
        if (PosicionFin < TamanoLocalizadorZip64 || FinDirectorio > PosicionFin - TamanoLocalizadorZip64) return false;
        uint8_t Firma[4] = {};
        return LeerEn(Zip, PosicionFin - TamanoLocalizadorZip64, Firma, 4) && Leer32(Firma) == FirmaLocalizadorZip64;
    }

    // The end record nearest the end whose comment ends the file; else the
    // nearest whose comment fits in it (a comment may hold the signature).
    bool BuscarFin(const std::vector<uint8_t>& Cola, int64_t& Posicion)
    {
        const int64_t Largo = static_cast<int64_t>(Cola.size());
        int64_t Encajado = -1;
        // Starting 22 bytes before the end keeps the comment length at I + 20 inside the buffer;
        // the caller has made sure that the tail holds at least those 22 bytes.
        for (int64_t I = Largo - TamanoFin; I >= 0; --I)
        {
            if (Leer32(&Cola[I]) != FirmaFin) continue;
            const int64_t Final = I + TamanoFin + Leer16(&Cola[I + 20]);
            if (Final == Largo)
            {
                Posicion = I;
                return true;
            }
            // Only the first such match is kept, which is the nearest to the end as the scan runs
            // backwards. In a tail of 122 bytes, a signature at 60 with a comment of 10 ends at 92
            // and is merely remembered, while one at 100 without comment ends at 122 and wins at
            // once.
            if (Final < Largo && Encajado < 0) Encajado = I;
        }
        Posicion = Encajado;
        return Encajado >= 0;
    }
}

FFechaDos FechaDos(const FDateTime& Local)
{
    FFechaDos Dos;
    // Seconds are kept in steps of two: 13:45:31 gives 26624 + 1440 + 15 = 28079, which reads back
    // as 13:45:30.
    Dos.Hora = static_cast<uint16_t>(Local.GetHour() * 2048 + Local.GetMinute() * 32 + Local.GetSecond() / 2);
    // The mask keeps the year in its 7 bits, so 2108 wraps round to 1980. 17 May 2024 gives 44 *
    // 512 + 5 * 32 + 17 = 22705.
    Dos.Fecha = static_cast<uint16_t>(((Local.GetYear() - 1980) & 127) * 512 + Local.GetMonth() * 32 + Local.GetDay());
    return Dos;
}

FEscritorZip::EResultado FEscritorZip::AgregarMiembro(std::string_view Nombre, FArchive& Fuente)
{
    const int64_t Offset = Destino.Tell();
    const int64_t Tamano = Fuente.TotalSize();
    // Tested before the first byte is written, so a refused member leaves the archive as it was. A
    // negative position or size turns into a huge unsigned value and is refused here too.
    if (Miembros >= MaxMiembrosZip || Nombre.size() > MaxNombreZip || static_cast<uint64_t>(Offset) > MaxOffsetZip ||
        static_cast<uint64_t>(Tamano) > MaxOffsetZip)
    {
        return EResultado::DemasiadoGrande;
    }

    // The CRC-32 is known only after the bytes: the header is written with 0
    // and mended afterwards, so each source is read once.
    std::string Cabecera;
    Poner32(Cabecera, FirmaLocal);
    PonerComunes(Cabecera, Fecha, 0, static_cast<uint32_t>(Tamano), Nombre.size());
    Cabecera.append(Nombre);
    Destino.Serialize(Cabecera.data(), static_cast<int64_t>(Cabecera.size()));

    // An empty source gives an empty buffer and skips the loop; its CRC-32 is 0.
    std::vector<uint8_t> Bloque(static_cast<size_t>(std::min<int64_t>(Tamano, TamanoBloque)));
    uint32_t Crc = 0;
    Fuente.Seek(0);
    for (int64_t Resto = Tamano; Resto > 0 && !Destino.IsError();)
    {
        const int64_t Paso = std::min<int64_t>(Resto, static_cast<int64_t>(Bloque.size()));
        Fuente.Serialize(Bloque.data(), Paso);
        // The header and part of the data are already in Destino at this point, but Directorio and
        // Miembros don't know of the member.
        if (Fuente.IsError()) return EResultado::FuenteFallida;
        Crc = Crc32(Bloque.data(), static_cast<size_t>(Paso), Crc);
        Destino.Serialize(Bloque.data(), Paso);
        Resto -= Paso;
    }
    const int64_t Fin = Destino.Tell();
    std::string CrcBytes;
    Poner32(CrcBytes, Crc);
    // The CRC-32 field is 14 bytes into the local header. The position must then go back to Fin,
    // or the next member would overwrite this one's data.
    Destino.Seek(Offset + 14);
    Destino.Serialize(CrcBytes.data(), 4);
    Destino.Seek(Fin);
    if (Destino.IsError()) return EResultado::DestinoFallido;

    // Recorded only once the member is complete, so the directory never lists one that failed
    // halfway.
    Poner32(Directorio, FirmaCentral);
    Poner16(Directorio, VersionHecha);
    PonerComunes(Directorio, Fecha, Crc, static_cast<uint32_t>(Tamano), Nombre.size());
    Poner16(Directorio, 0);     // comment length
    Poner16(Directorio, 0);     // disk number start
    Poner16(Directorio, 0);     // internal attributes
    Poner32(Directorio, AtributosArchivo);
    Poner32(Directorio, static_cast<uint32_t>(Offset));
    Directorio.append(Nombre);
    ++Miembros;
    return EResultado::Hecho;
}

FEscritorZip::EResultado FEscritorZip::Terminar()
{
    // The directory starts where the last member ended, so this position is taken before anything
    // is written. With no members the archive is just the 22 bytes of the end record.
    const int64_t Offset = Destino.Tell();
    if (static_cast<uint64_t>(Offset) > MaxOffsetZip || Directorio.size() > MaxOffsetZip) return EResultado::DemasiadoGrande;
    std::string Fin;
    Poner32(Fin, FirmaFin);
    Poner16(Fin, 0);
    Poner16(Fin, 0);
    // Members on this disk and in total: the same number, as there is a single disk.
    Poner16(Fin, Miembros);
    Poner16(Fin, Miembros);
    Poner32(Fin, static_cast<uint32_t>(Directorio.size()));
    Poner32(Fin, static_cast<uint32_t>(Offset));
    Poner16(Fin, 0);
    Destino.Serialize(Directorio.data(), static_cast<int64_t>(Directorio.size()));
    Destino.Serialize(Fin.data(), static_cast<int64_t>(Fin.size()));
    return Destino.IsError() ? EResultado::DestinoFallido : EResultado::Hecho;
}

bool LeerDirectorioZip(FArchive& Zip, FDirectorioZip& Directorio)
{
    Directorio = FDirectorioZip();
    const int64_t TamanoArchivo = Zip.TotalSize();
    if (TamanoArchivo < TamanoFin) return false;

    // The end record can't start earlier than 22 + 65535 = 65557 bytes before the end, so reading
    // that much of the tail is enough.
    const int64_t LargoCola = std::min<int64_t>(TamanoArchivo, TamanoFin + MaxComentario);
    std::vector<uint8_t> Cola(static_cast<size_t>(LargoCola));
    int64_t EnCola = 0;
    if (!LeerEn(Zip, static_cast<uint64_t>(TamanoArchivo - LargoCola), Cola.data(), LargoCola) || !BuscarFin(Cola, EnCola)) return false;
    const uint8_t* Fin = &Cola[static_cast<size_t>(EnCola)];
    const uint64_t PosicionFin = static_cast<uint64_t>(TamanoArchivo - LargoCola + EnCola);

    const uint16_t Disco = Leer16(Fin + 4);
    const uint16_t DiscoDirectorio = Leer16(Fin + 6);
    const uint16_t EnDisco = Leer16(Fin + 8);
    const uint16_t Cuenta = Leer16(Fin + 10);
    const uint64_t Tamano = Leer32(Fin + 12);
    const uint64_t Inicio = Leer32(Fin + 16);
    if (Disco != 0 || DiscoDirectorio != 0 || EnDisco != Cuenta) return false;
    // 0xFFFF members (or a size or offset of all ones) is a value like any
    // other, unless the archive keeps its true figures in ZIP64 records.
    if (TieneLocalizadorZip64(Zip, PosicionFin, Inicio + Tamano)) return false;
    // Checked before the buffer is allocated, so a false size in the end record can't ask for more
    // than MaxDirectorioZip.
    if (Inicio + Tamano > PosicionFin || Tamano > MaxDirectorioZip) return false;
    Directorio.Inicio = Inicio;

    std::vector<uint8_t> Bytes(static_cast<size_t>(Tamano));
    if (!LeerEn(Zip, Inicio, Bytes.data(), static_cast<int64_t>(Tamano))) return false;
    uint64_t Cursor = 0;
    Directorio.Registros.reserve(Cuenta);
    for (uint32_t I = 0; I < Cuenta; ++I)
    {
        // The fixed 46 bytes must fit before any field is read from them; the check on Siguiente
        // then covers the name, extra field and comment, whose lengths come from those fields.
        if (Cursor + TamanoRegistroCentral > Tamano) return false;
        const uint8_t* R = &Bytes[static_cast<size_t>(Cursor)];
        if (Leer32(R) != FirmaCentral) return false;
        const uint64_t LargoNombre = Leer16(R + 28);
        const uint64_t Siguiente = Cursor + TamanoRegistroCentral + LargoNombre + Leer16(R + 30) + Leer16(R + 32);
        if (Siguiente > Tamano) return false;

        FRegistroZip Registro;
        Registro.VersionHecha = Leer16(R + 4);
        Registro.Flags = Leer16(R + 8);
        Registro.Metodo = Leer16(R + 10);
        Registro.Crc = Leer32(R + 16);
        Registro.TamanoComprimido = Leer32(R + 20);
        Registro.Tamano = Leer32(R + 24);
        Registro.AtributosExternos = Leer32(R + 38);
        Registro.OffsetCabecera = Leer32(R + 42);
        Registro.Nombre.assign(reinterpret_cast<const char*>(R + TamanoRegistroCentral), static_cast<size_t>(LargoNombre));
        if (!Registro.Nombre.empty() && Registro.Nombre.back() == '\0') Registro.Nombre.pop_back();
        Directorio.Registros.push_back(std::move(Registro));
        Cursor = Siguiente;
    }
    return true;
}

bool UbicarDatosZip(FArchive& Zip, const FDirectorioZip& Directorio, FRegistroZip& Registro)
{
    // Sizes of 0xFFFFFFFF stand for ZIP64 fields.
    if (Registro.TamanoComprimido == 0xFFFFFFFF || Registro.OffsetCabecera == 0xFFFFFFFF) return false;
    const uint64_t Offset = Registro.OffsetCabecera;
    // A local header that would run into the central directory is refused before it is read.
    if (Offset + TamanoCabeceraLocal > Directorio.Inicio) return false;
    std::array<uint8_t, TamanoCabeceraLocal> Cabecera{};
    if (!LeerEn(Zip, Offset, Cabecera.data(), TamanoCabeceraLocal) || Leer32(Cabecera.data()) != FirmaLocal) return false;
    // The local header's own lengths: other tools write extra fields that differ from the central ones.
    Registro.InicioDatos = Offset + TamanoCabeceraLocal + Leer16(&Cabecera[26]) + Leer16(&Cabecera[28]);
    // InicioDatos is already set when this gives false, so it counts only after a true result. A
    // header at 0 with a name of 9 bytes and no extra field puts the data at 39.
    return Registro.InicioDatos + Registro.TamanoComprimido <= Directorio.Inicio;
}

bool RegistrosSeSolapan(std::vector<const FRegistroZip*> Registros)
{
    // Once sorted by header offset, comparing neighbours is enough: if each member ends before the
    // next begins, no two can meet. Two records for the same header also count as overlapping,
    // since a located member ends at least 30 bytes after its offset. The vector is a copy, so the
    // caller's order stays.
    std::sort(Registros.begin(), Registros.end(), [](const FRegistroZip* A, const FRegistroZip* B) { return A->OffsetCabecera < B->OffsetCabecera; });
    for (size_t I = 1; I < Registros.size(); ++I)
    {
        const FRegistroZip& Anterior = *Registros[I - 1];
        if (Anterior.InicioDatos + Anterior.TamanoComprimido > Registros[I]->OffsetCabecera) return true;
    }
    return false;
}

// Needs a record that UbicarDatosZip has accepted. The bytes are copied as they lie, Tamano of
// them, so the member must be stored, with both sizes equal.
ECopiaZip CopiarMiembroZip(FArchive& Zip, const FRegistroZip& Registro, FArchive& Destino)
{
    std::vector<uint8_t> Bloque(std::min<size_t>(Registro.Tamano, TamanoBloque));
    uint32_t Crc = 0;
    Zip.Seek(static_cast<int64_t>(Registro.InicioDatos));
    for (int64_t Resto = Registro.Tamano; Resto > 0;)
    {
        const int64_t Paso = std::min<int64_t>(Resto, static_cast<int64_t>(Bloque.size()));
        Zip.Serialize(Bloque.data(), Paso);
        if (Zip.IsError()) return ECopiaZip::Danada;
        Crc = Crc32(Bloque.data(), static_cast<size_t>(Paso), Crc);
        Destino.Serialize(Bloque.data(), Paso);
        if (Destino.IsError()) return ECopiaZip::DestinoFallido;
        Resto -= Paso;
    }
    // The verdict comes after the bytes have gone out, so on Danada the caller has to discard what
    // Destino received.
    return Crc == Registro.Crc ? ECopiaZip::Hecha : ECopiaZip::Danada;
}
