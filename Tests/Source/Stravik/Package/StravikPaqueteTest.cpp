/*
 * Checks packing and unpacking of .strv files, and the ZIP reader and writer beneath them. Most
 * archives are built in memory by ZipDePrueba from a list of members, altered in one respect,
 * written to a temporary folder and unpacked; the test then compares the error text, the returned
 * path and the resulting tree. The packing tests go the other way, from a venue on disk to a
 * package. The limit tests drive FEscritorZip with archives that store and supply no bytes, so
 * that the format's largest counts and offsets are reached cheaply.
 */
#include "Package/StravikPaquete.h"
#include "Package/ZipAlmacenado.h"
#include "ZipDePrueba.h"

#include "Core/FileManager.h"
#include "Support/TestFiles/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
    // These texts are compared whole with what the library reports, so a change of wording there
    // has to be repeated here.
    const std::string Danado = "This .strv file is damaged or was not made by Stravik.";
    const std::string Comprimido = "This .strv file was compressed by another program. Export it again from Stravik.";
    const std::string Nombre = "This file name cannot go into a .strv file:";

    // A venue with a document and two scenery files, as another tool or ours would pack it.
    std::vector<FMiembroPrueba> Base()
    {
        // The order matters: cases below change members by index, with 0 the document, 1 sala.glb
        // and 2 b.bin.
        return {{.Nombre = "V.json", .Datos = R"({"n":1})"},
                {.Nombre = "Escenografia/V/sala.glb", .Datos = "glTF-sala"},
                {.Nombre = "Escenografia/V/sub/b.bin", .Datos = "bin"}};
    }

    // Takes and returns the list by value, so calls can be nested to add several members.
    std::vector<FMiembroPrueba> Con(std::vector<FMiembroPrueba> Miembros, FMiembroPrueba Otro)
    {
        Miembros.push_back(std::move(Otro));
        return Miembros;
    }

    // Cambiar gets a fresh list by reference, so it may edit, insert or erase members without
    // touching other cases.
    template <class F>
    std::vector<FMiembroPrueba> Cambiando(F Cambiar)
    {
        std::vector<FMiembroPrueba> Miembros = Base();
        Cambiar(Miembros);
        return Miembros;
    }

    // The archive with a ZIP64 end locator (pointing nowhere) right before its end record.
    std::string ConLocalizadorZip64(std::string Zip)
    {
        // A locator is 20 bytes long. Only its signature is filled in; the rest stays zero.
        std::string Localizador(20, '\0');
        Poner32(Localizador, 0, 0x07064B50);
        // 22 bytes is the size of an end record without a comment, so Zip must not have one. The
        // directory lies before the insertion point, so its recorded offset still holds.
        Zip.insert(Zip.size() - 22, Localizador);
        return Zip;
    }

    // Kept in sorted order with folders ending in '/', because it is compared entry by entry with
    // the listing of the disk.
    const FArbol ArbolBase{"Escenografia/", "Escenografia/V/", "Escenografia/V/sala.glb", "Escenografia/V/sub/", "Escenografia/V/sub/b.bin", "V.json"};

    class StravikPaquete : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            Venues = Temporal / "Venues";
            // Stands for a venue that was there first, so that tests can tell whether unpacking
            // disturbed the folder.
            Temporal.Write("Venues/Otra.json", "{}");
        }

        // Unpacks Bytes written as a package file.
        bool Desempaquetar(const std::string& Bytes, std::string& Error)
        {
            // A marker value: if it is still there after a failure, the output path was left
            // alone.
            RutaJson = "sin cambiar";
            return DesempaquetarVenue(Temporal.Write("paquete.strv", Bytes), Venues, RutaJson, Error);
        }

        // The venues folder without the venue that was there before.
        FArbol Nuevos() const
        {
            FArbol Arbol = ListarArbol(Venues);
            std::erase(Arbol, "Otra.json");
            return Arbol;
        }

        FTempDir Temporal;
        std::string Venues;
        std::string RutaJson;
    };
}

TEST(StravikPaqueteLimites, TheTooBigBoundary)
{
    EXPECT_FALSE(VenueDemasiadoGrande(0));
    // The limit lies at 0xF0000000 bytes, or 3.75 GiB, which is 256 MiB short of what a 32-bit
    // offset can reach. One byte less is still accepted.
    EXPECT_FALSE(VenueDemasiadoGrande(0xEFFFFFFFull));
    EXPECT_TRUE(VenueDemasiadoGrande(0xF0000000ull));
    EXPECT_TRUE(VenueDemasiadoGrande(1ull << 40));
}

TEST(StravikPaqueteLimites, DosTimeAndDate)
{
    const FFechaDos Dos = FechaDos(FDateTime(2024, 5, 1, 13, 45, 31));
    // Hours start at bit 11 and minutes at bit 5, and seconds are stored halved, so 31 becomes 15
    // and the odd second is lost.
    EXPECT_EQ(Dos.Hora, 13 * 2048 + 45 * 32 + 15);
    // The year counts from 1980 and starts at bit 9: 2024 gives 44. The month starts at bit 5 and
    // the day at bit 0.
    EXPECT_EQ(Dos.Fecha, 44 * 512 + 5 * 32 + 1);
    // Years past 2107 wrap modulo 128.
    EXPECT_EQ(FechaDos(FDateTime(2108, 1, 2)).Fecha, 0 * 512 + 1 * 32 + 2);
}

TEST_F(StravikPaquete, GoldenPackageByteForByte)
{
    const std::string Destino = Temporal / "Gira.strv";
    std::string Error = "sin cambiar";
    // The date is passed in because it is stored in the archive; with the current time the bytes
    // would differ on every run.
    ASSERT_TRUE(EmpaquetarVenueConFecha(std::string(STRAVIK_FIXTURES) + "/Paquetes/Gira/Gira.json", Destino, Error, FDateTime(2024, 5, 1, 13, 45, 30))) << Error;
    // Success leaves the error string untouched, so callers must look at the return value and not
    // at the text.
    EXPECT_EQ(Error, "sin cambiar");
    const std::string Esperado = FTempDir::Read(std::string(STRAVIK_FIXTURES) + "/Paquetes/Gira.strv");
    const std::string Obtenido = FTempDir::Read(Destino);
    ASSERT_EQ(Obtenido.size(), Esperado.size());
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing two binary files into the log.
    EXPECT_TRUE(Obtenido == Esperado);
    // Nothing else was left beside it.
    EXPECT_EQ(ListarArbol(Temporal.Path()), (FArbol{"Gira.strv", "Venues/", "Venues/Otra.json"}));
}

TEST_F(StravikPaquete, ReadingPackagesOfEveryKind)
{
    const FArbol SinNada;
    const auto Texto = [](size_t Largo, char Relleno) { return std::string(Largo, Relleno); };
    const std::string Bueno = ZipDePrueba(Base());
    std::string Volteado = Bueno;
    // A local header takes 30 bytes and the name V.json 6, so without an extra field the
    // document's seven data bytes run from 36 to 42 and byte 40 is one of them. Flipping a bit
    // leaves all sizes right, so it is the CRC-32 that has to notice.
    Volteado[40] ^= 0x01;
    std::string FueraDeRango = Bueno;
    // The directory's offset is the 4-byte field at byte 16 of the 22-byte end record, which is 6
    // bytes from the end when there is no comment. It now points at the end of the file, where no
    // directory can start.
    Poner32(FueraDeRango, FueraDeRango.size() - 6, static_cast<uint32_t>(FueraDeRango.size()));
    // The literal is split because a hex escape takes every hex digit that follows: written in one
    // piece, the 'a' of "and" would become part of \xB1.
    const std::string Utf8 = "Escenografia/V/\xC3\xB1" "and\xC3\xBA.glb";

    // Accepted variations come first, then the refusals. Separators, empty parts and the letter
    // case of the scenery folder are normalised, and members that belong to another venue or lie
    // loose are dropped without an error. Names that climb out, are absolute or are not valid
    // UTF-8 refuse the whole archive, as do two names that become equal after normalising or
    // ignoring case.
    const struct
    {
        // Shown with every failed check, since all cases share the same few expectations.
        const char* Caso;
        // An archive comment has at most 65535 bytes, so the end record starts no more than 65535
        // + 22 = 65557 bytes from the end; 70000 trailing bytes push it out of reach. A comment
        // may itself contain the end signature, so finding those four bytes is not enough to
        // accept a record.
        std::string Zip;
        // Empty means that unpacking must succeed. A stored member whose two sizes differ is
        // reported as compressed, just like one with method 8; the other refusals share the
        // damaged text.
        std::string Error;
        // What must be new in the venues folder afterwards. It is empty for a refusal, even when
        // the offending member comes after good ones.
        FArbol Arbol;
    } Casos[] = {
        {"ours", Bueno, "", ArbolBase},
        {"made on MS-DOS, as older packages were", ZipDePrueba(Cambiando([](auto& M) { for (auto& X : M) X.VersionHecha = 20, X.AtributosExternos = 0; })), "", ArbolBase},
        {"directory records", ZipDePrueba(Cambiando([](auto& M) { M.insert(M.begin() + 1, {{.Nombre = "Escenografia/"}, {.Nombre = "Escenografia\\V\\"}}); })), "", ArbolBase},
        {"backslashes and empty parts", ZipDePrueba(Cambiando([](auto& M) { M[1].Nombre = "Escenografia\\V\\sala.glb"; M[2].Nombre = "Escenografia//V/sub//b.bin"; })), "", ArbolBase},
        {"extra fields of other lengths", ZipDePrueba(Cambiando([&](auto& M) { for (auto& X : M) X.ExtraLocal = Texto(13, 'L'), X.ExtraCentral = Texto(9, 'C'); })), "", ArbolBase},
        {"data descriptors", ZipDePrueba(Cambiando([](auto& M) { for (auto& X : M) X.bDescriptor = true; })), "", ArbolBase},
        {"longest comment", ZipDePrueba(Base(), Texto(65535, 'c')), "", ArbolBase},
        {"comment holding an end signature", ZipDePrueba(Base(), std::string("PK\x05\x06", 4) + Texto(30, '\0')), "", ArbolBase},
        {"UTF-8 name without the flag", ZipDePrueba(Con(Base(), {.Nombre = Utf8, .Datos = "n", .Flags = 0})), "", [&] { FArbol A = ArbolBase; A.push_back(Utf8); std::sort(A.begin(), A.end()); return A; }()},
        {"other venues' scenery and loose files", ZipDePrueba(Con(Con(Base(), {.Nombre = "Escenografia/Otra/x.glb", .Datos = "x"}), {.Nombre = "notas.txt", .Datos = "x"})), "", ArbolBase},
        {"scenery folder in other letter case", ZipDePrueba(Cambiando([](auto& M) { M[1].Nombre = "escenografia/v/sala.glb"; M[2].Nombre = "ESCENOGRAFIA/V/sub/b.bin"; })), "", ArbolBase},
        {"deflated", ZipDePrueba(Cambiando([](auto& M) { M[1].Metodo = 8; })), Comprimido, SinNada},
        {"sizes that differ", ZipDePrueba(Cambiando([](auto& M) { M[2].TamanoComprimido = 2; })), Comprimido, SinNada},
        {"zip slip", ZipDePrueba(Con(Base(), {.Nombre = "Escenografia/V/../../../fuera.txt", .Datos = "x"})), Danado, SinNada},
        {"dot part", ZipDePrueba(Con(Base(), {.Nombre = "Escenografia/V/./a.glb", .Datos = "x"})), Danado, SinNada},
        {"absolute", ZipDePrueba(Con(Base(), {.Nombre = "/tmp/fuera.txt", .Datos = "x"})), Danado, SinNada},
        {"drive", ZipDePrueba(Con(Base(), {.Nombre = "C:\\fuera.txt", .Datos = "x"})), Danado, SinNada},
        {"NUL inside a name", ZipDePrueba(Con(Base(), {.Nombre = std::string("Escenografia/V/a\0b.glb", 23), .Datos = "x"})), Danado, SinNada},
        {"control character", ZipDePrueba(Con(Base(), {.Nombre = "Escenografia/V/a\x01.glb", .Datos = "x"})), Danado, SinNada},
        {"invalid UTF-8", ZipDePrueba(Con(Base(), {.Nombre = "Escenografia/V/a\xFF.glb", .Datos = "x"})), Danado, SinNada},
        {"overlong UTF-8", ZipDePrueba(Con(Base(), {.Nombre = "Escenografia/V/\xC0\xAF.glb", .Datos = "x"})), Danado, SinNada},
        {"empty venue name", ZipDePrueba(Cambiando([](auto& M) { M[0].Nombre = ".json"; })), Danado, SinNada},
        {"two venue documents", ZipDePrueba(Con(Base(), {.Nombre = "W.JSON", .Datos = "{}"})), Danado, SinNada},
        {"no venue document", ZipDePrueba(Cambiando([](auto& M) { M.erase(M.begin()); })), Danado, SinNada},
        {"names equal but for case", ZipDePrueba(Con(Base(), {.Nombre = "Escenografia/V/SALA.glb", .Datos = "x"})), Danado, SinNada},
        {"names equal but for empty parts", ZipDePrueba(Con(Base(), {.Nombre = "Escenografia/V//sala.glb", .Datos = "x"})), Danado, SinNada},
        {"symbolic link", ZipDePrueba(Con(Base(), {.Nombre = "Escenografia/V/enlace", .Datos = "/etc/passwd", .VersionHecha = 0x031E, .AtributosExternos = 0120777u << 16})), Danado, SinNada},
        {"encrypted", ZipDePrueba(Cambiando([](auto& M) { M[1].Flags |= 1; })), Danado, SinNada},
        {"flipped data byte", Volteado, Danado, SinNada},
        {"wrong CRC-32 in the directory", ZipDePrueba(Cambiando([](auto& M) { M[2].Crc = 1; })), Danado, SinNada},
        {"truncated in the middle", Bueno.substr(0, Bueno.size() / 2), Danado, SinNada},
        {"truncated end record", Bueno.substr(0, Bueno.size() - 3), Danado, SinNada},
        {"directory past the end", FueraDeRango, Danado, SinNada},
        {"no end record in the last 65557 bytes", Bueno + Texto(70000, 'x'), Danado, SinNada},
        {"overlapping members", ZipDePrueba(Cambiando([](auto& M) { M[2].Offset = 0; M[2].Datos = M[0].Datos; M[2].Nombre = "Escenografia/V/V.json"; })), Danado, SinNada},
        {"header offset into data", ZipDePrueba(Cambiando([](auto& M) { M[1].Offset = 3; })), Danado, SinNada},
        {"member past the directory", ZipDePrueba(Cambiando([](auto& M) { M[2].TamanoComprimido = M[2].Tamano = 5000; })), Danado, SinNada},
        {"ZIP64 sizes", ZipDePrueba(Cambiando([](auto& M) { M[2].TamanoComprimido = M[2].Tamano = 0xFFFFFFFF; })), Danado, SinNada},
        {"ZIP64 end locator", ConLocalizadorZip64(Bueno), Danado, SinNada},
        {"21 bytes", Bueno.substr(Bueno.size() - 21), Danado, SinNada},
        {"empty file", "", Danado, SinNada},
    };
    for (const auto& Caso : Casos)
    {
        // Each case starts from a folder without V; a leftover from the case before would make the
        // next one unpack as "V (2)".
        std::filesystem::remove_all(Venues);
        Temporal.Write("Venues/Otra.json", "{}");
        std::string Error = "sin cambiar";
        const bool bHecho = Desempaquetar(Caso.Zip, Error);
        EXPECT_EQ(bHecho, Caso.Error.empty()) << Caso.Caso;
        EXPECT_EQ(Error, Caso.Error) << Caso.Caso;
        EXPECT_EQ(Nuevos(), Caso.Arbol) << Caso.Caso;
        // The path is set on success alone; after a refusal the marker from Desempaquetar must
        // still be there.
        EXPECT_EQ(RutaJson, bHecho ? Venues + "/V.json" : "sin cambiar") << Caso.Caso;
        if (bHecho)
        {
            // Read under the venue's own spelling, also in the case that packs it as
            // escenografia/v/sala.glb.
            EXPECT_EQ(FTempDir::Read(Venues + "/Escenografia/V/sala.glb"), "glTF-sala") << Caso.Caso;
        }
    }
}

TEST_F(StravikPaquete, UnpacksUnderAFreeName)
{
    const std::string Zip = ZipDePrueba(Base());
    std::string Error;
    // The first run takes the plain name V, which forces the second one to look for another.
    ASSERT_TRUE(Desempaquetar(Zip, Error));
    ASSERT_TRUE(Desempaquetar(Zip, Error));
    EXPECT_EQ(RutaJson, Venues + "/V (2).json");
    // The scenery folder is renamed together with the document, so the two still match.
    EXPECT_EQ(FTempDir::Read(Venues + "/Escenografia/V (2)/sub/b.bin"), "bin");
    // A scenery folder alone, or anything else by the name, takes it too.
    std::filesystem::create_directories(Venues + "/Escenografia/V (3)");
    // Writing x creates a folder called "V (4).json". It is no venue, but the name is taken all
    // the same, and with 3 blocked by the scenery folder the next free number is 5.
    Temporal.Write("Venues/V (4).json/x", "");
    ASSERT_TRUE(Desempaquetar(Zip, Error));
    EXPECT_EQ(RutaJson, Venues + "/V (5).json");
    EXPECT_EQ(NombreLibreVenue(Venues, "V"), "V (6)");
    // A name that is not in use comes back without a number.
    EXPECT_EQ(NombreLibreVenue(Venues, "Nueva"), "Nueva");
    // The folder that blocked number 3 was skipped, not filled.
    EXPECT_TRUE(std::filesystem::is_empty(Venues + "/Escenografia/V (3)"));
}

TEST_F(StravikPaquete, AFailedWriteLeavesNothing)
{
    // The venues "folder" lies under a file: nothing can be made there.
    std::string Error;
    const std::string Paquete = Temporal.Write("paquete.strv", ZipDePrueba(Base()));
    EXPECT_FALSE(DesempaquetarVenue(Paquete, Venues + "/Otra.json/dentro", RutaJson, Error));
    // Only the start is compared: the message goes on with the path that could not be written, and
    // which member fails first is left open.
    EXPECT_TRUE(Error.starts_with("Could not write the file. " + Venues + "/Otra.json/dentro/")) << Error;
    // An empty destination is refused with the same text as a damaged package, although this
    // package is good.
    EXPECT_FALSE(DesempaquetarVenue(Paquete, "", RutaJson, Error));
    EXPECT_EQ(Error, Danado);
    // A package that does not exist is also reported as damaged, without a message of its own.
    EXPECT_FALSE(DesempaquetarVenue(Temporal / "falta.strv", Venues, RutaJson, Error));
    EXPECT_EQ(Error, Danado);
    // After three failures the folder holds just what SetUp put there.
    EXPECT_EQ(ListarArbol(Venues), (FArbol{"Otra.json"}));
}

TEST_F(StravikPaquete, NamesInAnyScriptRoundTrip)
{
    // The venue's name appears in the document's name and in its scenery folder, so both have to
    // survive the trip and still match each other.
    const std::string Venue = Temporal.Write("Origen/Ñandú Tour.json", R"({"nombre":"Ñandú"})");
    Temporal.Write("Origen/Escenografia/Ñandú Tour/árbol/模型.glb", "modelo");
    Temporal.Write("Origen/Escenografia/Ñandú Tour/Ελλάδα.bin", "griego");
    std::string Error;
    ASSERT_TRUE(EmpaquetarVenue(Venue, Temporal / "ñ.strv", Error)) << Error;
    ASSERT_TRUE(DesempaquetarVenue(Temporal / "ñ.strv", Venues, RutaJson, Error)) << Error;
    EXPECT_EQ(RutaJson, Venues + "/Ñandú Tour.json");
    EXPECT_EQ(FTempDir::Read(RutaJson), R"({"nombre":"Ñandú"})");
    EXPECT_EQ(FTempDir::Read(Venues + "/Escenografia/Ñandú Tour/árbol/模型.glb"), "modelo");
    EXPECT_EQ(FTempDir::Read(Venues + "/Escenografia/Ñandú Tour/Ελλάδα.bin"), "griego");
}

TEST_F(StravikPaquete, PackingRefusals)
{
    std::string Error;
    const std::string Destino = Temporal / "Gira.strv";
    EXPECT_FALSE(EmpaquetarVenue(Temporal / "Falta.json", Destino, Error));
    // A document that is not on disk counts as a venue that was not saved.
    EXPECT_EQ(Error, "Save the venue first.");

    const std::string Venue = Temporal.Write("Origen/Gira.json", "{}");
    const struct
    {
        const char* Caso;
        std::string Archivo;
    } Casos[] = {
        {"backslash", "Origen/Escenografia/Gira/a\\b.glb"},
        {"colon", "Origen/Escenografia/Gira/a:b.glb"},
        {"control character", "Origen/Escenografia/Gira/a\tb.glb"},
        {"invalid UTF-8", "Origen/Escenografia/Gira/a\xFF.glb"},
        {"names equal but for case", "Origen/Escenografia/Gira/SALA.glb"},
    };
    // Stays in place for all the cases. It is a valid name by itself and clashes only with
    // SALA.glb.
    Temporal.Write("Origen/Escenografia/Gira/sala.glb", "x");
    for (const auto& Caso : Casos)
    {
        // One bad file at a time, removed at the end of the round; left behind, it would be the
        // reason for the next refusal as well.
        const std::string Malo = Temporal.Write(Caso.Archivo, "x");
        Error.clear();
        // Upper case sorts before lower case in byte order, so SALA.glb is listed first and
        // sala.glb is the one reported.
        EXPECT_FALSE(EmpaquetarVenue(Venue, Destino, Error)) << Caso.Caso;
        // Of two names equal but for case, the one listed second.
        EXPECT_EQ(Error, Nombre + " " + (Caso.Archivo.ends_with("SALA.glb") ? Temporal / "Origen/Escenografia/Gira/sala.glb" : Malo)) << Caso.Caso;
        // A refusal must not leave a partial package at the destination.
        EXPECT_FALSE(std::filesystem::exists(Destino)) << Caso.Caso;
        std::filesystem::remove(Malo);
    }
    // The document's own name goes into the archive too, so the same rules hold for it.
    const std::string MalNombre = Temporal.Write("Origen/a:b.json", "{}");
    EXPECT_FALSE(EmpaquetarVenue(MalNombre, Destino, Error));
    EXPECT_EQ(Error, Nombre + " " + MalNombre);
    // The full listing also shows that no temporary file of the writer stayed behind.
    EXPECT_EQ(ListarArbol(Temporal.Path()), (FArbol{"Origen/", "Origen/Escenografia/", "Origen/Escenografia/Gira/", "Origen/Escenografia/Gira/sala.glb",
                                                     "Origen/Gira.json", "Origen/a:b.json", "Venues/", "Venues/Otra.json"}));
}

TEST_F(StravikPaquete, PacksRegularFilesOnly)
{
    namespace fs = std::filesystem;
    const std::string Venue = Temporal.Write("Origen/Gira.json", "{}");
    Temporal.Write("Origen/Escenografia/Gira/sala.glb", "sala");
    Temporal.Write("Fuera/secreto.txt", "secreto");
    // One link to a file and one to a folder, both leading out of the venue. Following either
    // would put secreto.txt into a package meant to be handed on.
    fs::create_symlink(Temporal / "Fuera/secreto.txt", Temporal / "Origen/Escenografia/Gira/enlace.glb");
    fs::create_directory_symlink(Temporal / "Fuera", Temporal / "Origen/Escenografia/Gira/carpeta");
    // The package written into the scenery folder, an older one there and a
    // stale temporary file of its writer are never packed.
    const std::string Destino = Temporal / "Origen/Escenografia/Gira/Gira.strv";
    Temporal.Write("Origen/Escenografia/Gira/Gira.strv", "viejo");
    Temporal.Write("Origen/Escenografia/Gira/.Gira.strv.0123456789ab.tmp", "a medias");
    // The package already at the destination is made read-only, and packing is still expected to
    // replace it.
    fs::permissions(Destino, fs::perms::owner_read);

    std::string Error;
    ASSERT_TRUE(EmpaquetarVenue(Venue, Destino, Error)) << Error;
    const std::unique_ptr<FArchive> Lector = IFileManager::Get().CreateFileReader(Destino);
    ASSERT_TRUE(Lector);
    FDirectorioZip Directorio;
    ASSERT_TRUE(LeerDirectorioZip(*Lector, Directorio));
    std::vector<std::string> Nombres;
    for (const FRegistroZip& Registro : Directorio.Registros) Nombres.push_back(Registro.Nombre);
    // The document comes first, then the scenery. The links, the old package and the temporary
    // file are all absent.
    EXPECT_EQ(Nombres, (std::vector<std::string>{"Gira.json", "Escenografia/Gira/sala.glb"}));

    // Without a scenery folder the document is the only member.
    const std::string Sola = Temporal.Write("Sola/Sola.json", "{}");
    ASSERT_TRUE(EmpaquetarVenue(Sola, Temporal / "Sola.strv", Error)) << Error;
    const std::unique_ptr<FArchive> LectorSola = IFileManager::Get().CreateFileReader(Temporal / "Sola.strv");
    // Directorio still holds the two records read before; a count of one shows that reading
    // replaces them and does not append.
    ASSERT_TRUE(LeerDirectorioZip(*LectorSola, Directorio));
    ASSERT_EQ(Directorio.Registros.size(), 1u);
    EXPECT_EQ(Directorio.Registros[0].Nombre, "Sola.json");
}

namespace
{
    // A writer's destination that keeps no bytes, starting at any offset.
    class FSumidero final : public FArchive
    {
    public:
        // The end starts at Inicio as well, as if that many bytes had been written already. This
        // puts a writer near 4 GiB without writing anything.
        explicit FSumidero(int64_t Inicio) : FArchive(false), Posicion(Inicio), Fin(Inicio) {}
        void Serialize(void*, int64_t Length) override
        {
            Posicion += Length;
            // The end only grows: going back to overwrite a header must not shorten the total.
            Fin = std::max(Fin, Posicion);
        }
        int64_t Tell() override { return Posicion; }
        int64_t TotalSize() override { return Fin; }
        void Seek(int64_t Nueva) override { Posicion = Nueva; }
        bool Close() override { return !IsError(); }

    private:
        int64_t Posicion;
        int64_t Fin;
    };

    // A source of zero bytes. A member made from it costs little more than its headers, which
    // keeps the loops over the largest member count quick.
    class FFuenteVacia final : public FArchive
    {
    public:
        FFuenteVacia() : FArchive(true) {}
        void Serialize(void*, int64_t) override {}
        int64_t Tell() override { return 0; }
        int64_t TotalSize() override { return 0; }
        void Seek(int64_t) override {}
        bool Close() override { return true; }
    };
}

TEST(StravikPaqueteLimites, TheWriterRefusesWhatTheFormatCannotHold)
{
    using E = FEscritorZip::EResultado;
    FFuenteVacia Vacia;
    FSumidero Sumidero(0);
    FEscritorZip Muchos(Sumidero, {});
    // ASSERT stops at the first failure; EXPECT could report the same one tens of thousands of
    // times. The repeated name shows that the writer does not look for duplicates.
    for (uint32_t I = 0; I < MaxMiembrosZip; ++I) ASSERT_EQ(Muchos.AgregarMiembro("a", Vacia), E::Hecho);
    EXPECT_EQ(Muchos.AgregarMiembro("a", Vacia), E::DemasiadoGrande);
    // Refusing a member does not spoil the archive: what was added before can still be finished.
    EXPECT_EQ(Muchos.Terminar(), E::Hecho);

    FSumidero Otro(0);
    FEscritorZip Nombres(Otro, {});
    EXPECT_EQ(Nombres.AgregarMiembro(std::string(MaxNombreZip, 'n'), Vacia), E::Hecho);
    // One byte over the limit is refused, while the name just before it, exactly at the limit, is
    // accepted.
    EXPECT_EQ(Nombres.AgregarMiembro(std::string(MaxNombreZip + 1, 'n'), Vacia), E::DemasiadoGrande);

    // A member, or the directory, starting past 4 GiB.
    FSumidero Lejos(0xFFFFFFFFll);
    // 0xFFFFFFFF is the last offset that fits in 32 bits. Member "a" starts exactly there and is
    // accepted; its header moves the position on, so neither "b" nor the directory has an offset
    // that can be stored.
    FEscritorZip Offsets(Lejos, {});
    EXPECT_EQ(Offsets.AgregarMiembro("a", Vacia), E::Hecho);
    EXPECT_EQ(Offsets.AgregarMiembro("b", Vacia), E::DemasiadoGrande);
    EXPECT_EQ(Offsets.Terminar(), E::DemasiadoGrande);
}

TEST(StravikPaqueteLimites, AsManyMembersAsTheWriterTakesAreReadBack)
{
    using E = FEscritorZip::EResultado;
    FTempDir Temporal;
    const std::string Ruta = Temporal / "muchos.strv";
    {
        // The inner block ends the life of the writer, so the file is closed before it is opened
        // for reading.
        FFuenteVacia Vacia;
        const std::unique_ptr<FArchive> Escritor = IFileManager::Get().CreateFileWriter(Ruta);
        ASSERT_TRUE(Escritor);
        FEscritorZip Zip(*Escritor, {});
        // Numbered names make the members distinct and let the last one be recognised.
        for (uint32_t I = 0; I < MaxMiembrosZip; ++I) ASSERT_EQ(Zip.AgregarMiembro(std::to_string(I), Vacia), E::Hecho);
        ASSERT_EQ(Zip.Terminar(), E::Hecho);
        ASSERT_TRUE(Escritor->Close());
    }
    const std::unique_ptr<FArchive> Lector = IFileManager::Get().CreateFileReader(Ruta);
    ASSERT_TRUE(Lector);
    FDirectorioZip Directorio;
    ASSERT_TRUE(LeerDirectorioZip(*Lector, Directorio));
    ASSERT_EQ(Directorio.Registros.size(), MaxMiembrosZip);
    FRegistroZip Ultimo = Directorio.Registros.back();
    // Counting from 0, "65534" is member number 65535, the largest value of the end record's
    // 16-bit count.
    EXPECT_EQ(Ultimo.Nombre, "65534");
    // The last member has the largest header offset, so finding its data checks the offsets across
    // the whole file.
    EXPECT_TRUE(UbicarDatosZip(*Lector, Directorio, Ultimo));
}

TEST(StravikPaqueteLimites, OnlyAZip64LocatorMakesAZip64Archive)
{
    // A name whose last bytes look like a locator, right before the end record.
    const std::string Parecida = std::string("a/PK\x06\x07", 6) + std::string(16, 'x');
    // The reader must not go by the signature alone. The name is 6 + 16 = 22 bytes long and its
    // last 20 begin with PK\x06\x07. With nothing after the name in its directory record, those 20
    // bytes sit exactly where a locator would, yet the archive is an ordinary one and has to be
    // read.
    const struct
    {
        const char* Caso;
        std::string Zip;
        bool bLeido;
    } Casos[] = {
        {"plain", ZipDePrueba(Base()), true},
        {"a locator before the end record", ConLocalizadorZip64(ZipDePrueba(Base())), false},
        {"a name ending like a locator", ZipDePrueba({{.Nombre = Parecida, .Datos = "x"}}), true},
    };
    FTempDir Temporal;
    for (const auto& Caso : Casos)
    {
        // Each round overwrites a.zip; the reader of the round before is gone by then, as it lives
        // inside the loop.
        const std::unique_ptr<FArchive> Lector = IFileManager::Get().CreateFileReader(Temporal.Write("a.zip", Caso.Zip));
        ASSERT_TRUE(Lector) << Caso.Caso;
        FDirectorioZip Directorio;
        EXPECT_EQ(LeerDirectorioZip(*Lector, Directorio), Caso.bLeido) << Caso.Caso;
    }
}
