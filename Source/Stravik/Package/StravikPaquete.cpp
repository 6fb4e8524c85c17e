/*
 * Packs a venue document and its scenery folder into one uncompressed ZIP file, and unpacks such a
 * file under a free name. The packer applies the reader's own name rules beforehand through
 * EsNombreEmpaquetable, so a name that import would refuse already fails the export. The reader
 * works in stages: it checks the directory, picks the document, chooses a free name, locates the
 * data and only then lets Escribir touch the disk. Escribir fills a staging folder and moves the
 * results into place, with the document last.
 */
#include "Package/StravikPaquete.h"

#include "Core/CaseBlind.h"
#include "Core/FileManager.h"
#include "Core/Guid.h"
#include "Core/PathConfinement.h"
#include "Core/Paths.h"
#include "Core/StringUtil.h"
#include "Core/Utf8.h"
#include "Language/StravikIdioma.h"
#include "Package/ZipAlmacenado.h"

#include <memory>
#include <vector>

namespace
{
    constexpr std::string_view TextoDanado = "This .strv file is damaged or was not made by Stravik.";
    constexpr std::string_view TextoComprimido = "This .strv file was compressed by another program. Export it again from Stravik.";
    constexpr std::string_view TextoNoEscrito = "Could not write the file.";
    constexpr std::string_view TextoSinGuardar = "Save the venue first.";
    constexpr std::string_view TextoGrande = "The venue is too big to export (more than 3.7 GB).";
    constexpr std::string_view TextoModelo = "Could not read a model of the venue.";
    constexpr std::string_view TextoNombre = "This file name cannot go into a .strv file:";
    constexpr std::string_view TextoMuchos = "The venue has too many files to export (more than 65,535).";
    constexpr std::string_view CarpetaEscenografia = "Escenografia";

    std::string ConRuta(std::string_view Texto, const std::string& Ruta)
    {
        return Traducir(Texto) + " " + Ruta;
    }

    // Valid UTF-8 (no overlong forms, surrogates or values past U+10FFFF)
    // without control characters (C0, DEL, C1).
    bool EsTextoLimpio(std::string_view Texto)
    {
        for (size_t I = 0; I < Texto.size();)
        {
            char32_t Punto;
            if (!Utf8::DecodeNext(Texto, I, Punto)) return false;
            if (Punto < 0x20 || (Punto >= 0x7F && Punto <= 0x9F)) return false;
        }
        return true;
    }

    // A member name as the reader takes it: "\" read as "/", empty parts
    // dropped. False for a name that could leave the venues folder
    // (FPathConfinement's rules) or that no file system here can hold: no
    // ":" anywhere, no "." parts, valid UTF-8 without C1 controls.
    bool NormalizarNombre(std::string& Nombre)
    {
        // The path rules are applied to the name as it was stored, before it is rewritten. Nombre
        // is changed only on success, for instance from "Escenografia\Gira\a.glb" to
        // "Escenografia/Gira/a.glb".
        if (!FPathConfinement::IsSafeRelativePath(Nombre) || !EsTextoLimpio(Nombre) || Nombre.find(':') != std::string::npos) return false;
        const std::vector<std::string> Partes = StringUtil::Split(StringUtil::ReplaceAll(Nombre, "\\", "/"), "/", true);
        if (Partes.empty()) return false;
        for (const std::string& Parte : Partes)
        {
            if (Parte == ".") return false;
        }
        Nombre = StringUtil::Join(Partes, "/");
        return true;
    }

    // A path under the venue's folders that the reader would take as it is.
    bool EsNombreEmpaquetable(std::string_view Relativa)
    {
        // A name must come through normalising unchanged. A backslash is legal in a file name on
        // some systems, but the reader would take it for a folder separator and put the file
        // elsewhere.
        std::string Nombre(Relativa);
        return Relativa.find('\\') == std::string_view::npos && NormalizarNombre(Nombre) && Nombre == Relativa;
    }

    // The package being replaced and the writer's temporary file beside it.
    bool EsPropioDestino(const std::string& Ruta, const std::string& Destino)
    {
        // Destino has to be a full path already, since it is compared as text. Without this test a
        // package saved inside the scenery folder would be packed into itself. For "Gira.strv" a
        // neighbour such as ".Gira.strv.12.tmp" is recognised as well.
        const std::string Completa = FPaths::ConvertRelativePathToFull(Ruta);
        if (Completa == Destino) return true;
        if (FPaths::GetPath(Completa) != FPaths::GetPath(Destino)) return false;
        const std::string Nombre = FPaths::GetCleanFilename(Completa);
        return StringUtil::StartsWith(Nombre, "." + FPaths::GetCleanFilename(Destino) + ".") && StringUtil::EndsWith(Nombre, ".tmp");
    }

    // One file to pack: Nombre is its name inside the package, Ruta its place on disk.
    struct FFuente
    {
        std::string Nombre;
        std::string Ruta;
    };

    // Fails the writer so that closing it leaves no file behind.
    void Descartar(FArchive& Escritor)
    {
        // The error must be set before Close, because a close without it would complete the file.
        Escritor.SetError();
        Escritor.Close();
    }

    // Ruta appears in the message only when a source could not be read; the other messages concern
    // the package as a whole.
    std::string MensajeEscritura(FEscritorZip::EResultado Resultado, const std::string& Ruta)
    {
        switch (Resultado)
        {
        case FEscritorZip::EResultado::FuenteFallida: return ConRuta(TextoModelo, Ruta);
        case FEscritorZip::EResultado::DemasiadoGrande: return Traducir(TextoGrande);
        default: return Traducir(TextoNoEscrito);
        }
    }

    struct FSalida
    {
        // Points into the directory's record list and does not own the record, so that list must
        // not grow or shrink while an FSalida is in use.
        FRegistroZip* Registro = nullptr;
        // Relative to the venues folder (and to the staging folder).
        std::string Relativa;
    };

    // Unpacks into a hidden folder beside the venues, then moves the scenery
    // folder and the document into place, so that a failure leaves nothing.
    bool Escribir(FArchive& Zip, const std::vector<FSalida>& Salidas, const std::string& Carpeta, const std::string& Candidato, std::string& Error)
    {
        IFileManager& FM = IFileManager::Get();
        // The new GUID keeps two imports into the same folder from sharing a staging folder.
        const std::string Preparacion = FPaths::Combine(Carpeta, ".strv-" + FGuid::NewGuid().ToString(EGuidFormats::DigitsLower) + ".tmp");
        // Removes the staging folder, stores the message and returns false, so that a failing step
        // can simply return its result.
        const auto Fallar = [&](std::string Mensaje)
        {
            FM.DeleteDirectory(Preparacion, false, true);
            Error = std::move(Mensaje);
            return false;
        };
        for (const FSalida& Salida : Salidas)
        {
            const std::string Final = FPaths::Combine(Carpeta, Salida.Relativa);
            std::unique_ptr<FArchive> Escritor = FM.CreateFileWriter(FPaths::Combine(Preparacion, Salida.Relativa));
            if (!Escritor) return Fallar(ConRuta(TextoNoEscrito, Final));
            const ECopiaZip Copia = CopiarMiembroZip(Zip, *Salida.Registro, *Escritor);
            // The writer is closed before Fallar deletes the folder that its file lies in.
            if (Copia != ECopiaZip::Hecha) Descartar(*Escritor);
            if (Copia == ECopiaZip::Danada) return Fallar(Traducir(TextoDanado));
            // Close runs only after a complete copy, and its failure counts as a failed write
            // because buffered bytes may reach the disk only then. The message names the final
            // path, not the staging one the user has not seen.
            if (Copia == ECopiaZip::DestinoFallido || !Escritor->Close()) return Fallar(ConRuta(TextoNoEscrito, Final));
        }

        const std::string Escenografia = FPaths::Combine(CarpetaEscenografia, Candidato);
        const std::string EscenografiaFinal = FPaths::Combine(Carpeta, Escenografia);
        const std::string EscenografiaPreparada = FPaths::Combine(Preparacion, Escenografia);
        // A venue without scenery members has no such folder in staging, and then there is nothing
        // to move.
        const bool bConEscenografia = FM.DirectoryExists(EscenografiaPreparada);
        // The target comes first in Move and the source second.
        if (bConEscenografia && !FM.Move(EscenografiaFinal, EscenografiaPreparada, false))
        {
            return Fallar(ConRuta(TextoNoEscrito, EscenografiaFinal));
        }
        const std::string Documento = Candidato + ".json";
        // The document goes last, so a venue file does not appear in the folder before its scenery
        // is there.
        if (!FM.Move(FPaths::Combine(Carpeta, Documento), FPaths::Combine(Preparacion, Documento), false))
        {
            // Takes back the first move; the test keeps this to a scenery folder that this call
            // has put there itself.
            if (bConEscenografia) FM.DeleteDirectory(EscenografiaFinal, false, true);
            return Fallar(ConRuta(TextoNoEscrito, FPaths::Combine(Carpeta, Documento)));
        }
        FM.DeleteDirectory(Preparacion, false, true);
        return true;
    }
}

std::string CarpetaEscenografiaDeVenue(std::string_view RutaVenue)
{
    // The folder carries the document's name without its extension: "/v/Gira.json" gives
    // "/v/Escenografia/Gira".
    return FPaths::Combine(FPaths::GetPath(RutaVenue), CarpetaEscenografia, FPaths::GetBaseFilename(RutaVenue));
}

bool EmpaquetarVenue(const std::string& RutaVenue, const std::string& RutaDestino, std::string& Error)
{
    return EmpaquetarVenueConFecha(RutaVenue, RutaDestino, Error, FDateTime::Now());
}

bool EmpaquetarVenueConFecha(const std::string& RutaVenue, const std::string& RutaDestino, std::string& Error, const FDateTime& Local)
{
    IFileManager& FM = IFileManager::Get();
    if (!FM.FileExists(RutaVenue))
    {
        Error = Traducir(TextoSinGuardar);
        return false;
    }
    const std::string Base = FPaths::GetBaseFilename(RutaVenue);
    // Base is used twice in the package, as the document's name and as a folder in the members'
    // prefix, so it has to meet the same rules as they do.
    if (Base.empty() || !EsNombreEmpaquetable(Base))
    {
        Error = ConRuta(TextoNombre, RutaVenue);
        return false;
    }

    std::vector<FFuente> Fuentes{{Base + ".json", RutaVenue}};
    uint64_t Total = static_cast<uint64_t>(FM.FileSize(RutaVenue));
    // Names are compared without regard to case because the reader does so too. "Mesa.glb" beside
    // "mesa.glb", possible on a case-sensitive disk, would be refused on import and is therefore
    // refused here.
    FCaseBlindSet Nombres{Fuentes.front().Nombre};
    std::string Rechazada;
    std::string Raiz = CarpetaEscenografiaDeVenue(RutaVenue);
    // Leaves Raiz without a trailing slash, which the substr with Raiz.size() + 1 below counts on.
    // With the root "/v/Escenografia/Gira" the file "/v/Escenografia/Gira/luz/a.glb" gives
    // "luz/a.glb".
    FPaths::NormalizeDirectoryName(Raiz);
    if (FM.DirectoryExists(Raiz))
    {
        const std::string Destino = FPaths::ConvertRelativePathToFull(RutaDestino);
        const std::string Prefijo = std::string(CarpetaEscenografia) + "/" + Base + "/";
        FM.IterateDirectoryStatRecursively(Raiz, [&](const std::string& Ruta, const FFileStatData& Stat)
        {
            // Returning true goes on with the next entry. Folders get no member of their own, so
            // an empty one is not exported, and symbolic links are left out.
            if (Stat.bIsDirectory || Stat.bIsSymlink || EsPropioDestino(Ruta, Destino)) return true;
            const std::string Relativa = Ruta.substr(Raiz.size() + 1);
            std::string Nombre = Prefijo + Relativa;
            // The reader would refuse these, or read them as another name.
            if (!EsNombreEmpaquetable(Relativa) || Nombre.size() > MaxNombreZip || !Nombres.insert(Nombre).second)
            {
                // Returning false ends the walk; the path is kept here because the callback cannot
                // make the outer function return.
                Rechazada = Ruta;
                return false;
            }
            // A negative size would turn into a huge unsigned number and make the venue look too
            // big, so it counts as 0.
            Total += static_cast<uint64_t>(std::max<int64_t>(Stat.FileSize, 0));
            Fuentes.push_back({std::move(Nombre), Ruta});
            return true;
        });
    }
    if (!Rechazada.empty())
    {
        Error = ConRuta(TextoNombre, Rechazada);
        return false;
    }
    // The count and size limits are tested before the writer is created, so a venue beyond them
    // does not touch an existing package.
    if (Fuentes.size() > MaxMiembrosZip)
    {
        Error = Traducir(TextoMuchos);
        return false;
    }
    if (VenueDemasiadoGrande(Total))
    {
        Error = Traducir(TextoGrande);
        return false;
    }

    // The writer keeps its bytes in a temporary file that replaces the target
    // (also a read-only one) only once everything is written.
    std::unique_ptr<FArchive> Escritor = FM.CreateFileWriter(RutaDestino, FILEWRITE_EvenIfReadOnly);
    if (!Escritor)
    {
        Error = Traducir(TextoNoEscrito);
        return false;
    }
    FEscritorZip Zip(*Escritor, FechaDos(Local));
    for (const FFuente& Fuente : Fuentes)
    {
        std::unique_ptr<FArchive> Lector = FM.CreateFileReader(Fuente.Ruta);
        // A file that cannot be opened, perhaps deleted since the walk, is treated like one that
        // fails while being read.
        const FEscritorZip::EResultado Resultado = Lector ? Zip.AgregarMiembro(Fuente.Nombre, *Lector) : FEscritorZip::EResultado::FuenteFallida;
        if (Resultado != FEscritorZip::EResultado::Hecho)
        {
            Descartar(*Escritor);
            Error = MensajeEscritura(Resultado, Fuente.Ruta);
            return false;
        }
    }
    const FEscritorZip::EResultado Cierre = Zip.Terminar();
    if (Cierre != FEscritorZip::EResultado::Hecho)
    {
        Descartar(*Escritor);
        Error = MensajeEscritura(Cierre, RutaDestino);
        return false;
    }
    // The package takes its place only here, so a failed Close means that nothing was exported.
    if (!Escritor->Close())
    {
        Error = Traducir(TextoNoEscrito);
        return false;
    }
    return true;
}

std::string NombreLibreVenue(const std::string& Carpeta, const std::string& Base)
{
    const IFileManager& FM = IFileManager::Get();
    // Tries "Gira", then "Gira (2)", "Gira (3)" and so on. The document and the scenery folder
    // must both be free under the same name, since the one is found from the other. After 10000
    // attempts the result is empty, which the caller has to test.
    for (int N = 1; N <= 10000; ++N)
    {
        const std::string Candidato = N == 1 ? Base : Printf("%s (%d)", Base.c_str(), N);
        // Anything already there counts, a dangling link too: nothing is ever replaced.
        const auto Ocupado = [&FM](const std::string& Ruta) { return FM.GetStatData(Ruta).bIsValid || FM.IsSymlink(Ruta); };
        if (!Ocupado(FPaths::Combine(Carpeta, Candidato + ".json")) && !Ocupado(FPaths::Combine(Carpeta, CarpetaEscenografia, Candidato)))
        {
            return Candidato;
        }
    }
    return std::string();
}

bool DesempaquetarVenue(const std::string& RutaPaquete, const std::string& CarpetaDestino, std::string& RutaJson, std::string& Error)
{
    // Set in advance, so the plain "return false" lines below report a damaged package; other
    // failures replace the text first.
    Error = Traducir(TextoDanado);
    IFileManager& FM = IFileManager::Get();
    // With an empty target folder the package is not even opened, and the null archive fails the
    // next test.
    const std::unique_ptr<FArchive> Zip = CarpetaDestino.empty() ? nullptr : FM.CreateFileReader(RutaPaquete);
    if (!Zip || Zip->TotalSize() <= 21) return false;

    FDirectorioZip Directorio;
    // A broken directory is not refused at once. The records that were read are looked at first,
    // so a package made by another program can still get the message about compression instead of
    // the one about damage.
    const bool bDirectorioEntero = LeerDirectorioZip(*Zip, Directorio);
    struct FMiembro
    {
        // Points into Directorio.Registros, which therefore stays unchanged for the rest of the
        // function.
        FRegistroZip* Registro;
        std::string Nombre;
    };
    std::vector<FMiembro> Miembros;
    FCaseBlindSet Vistos;
    constexpr size_t SinDocumento = static_cast<size_t>(-1);
    size_t IndiceDocumento = SinDocumento;
    for (FRegistroZip& Registro : Directorio.Registros)
    {
        std::string Nombre = Registro.Nombre;
        // Folder entries carry no data, and the files name their folders in their own paths, so
        // these are passed over before the checks below.
        if (!Nombre.empty() && (Nombre.back() == '/' || Nombre.back() == '\\')) continue;
        // Stored data has equal sizes before and after; a record that claims to be stored but has
        // different sizes is turned down as well.
        if (Registro.Metodo != 0 || Registro.TamanoComprimido != Registro.Tamano)
        {
            Error = Traducir(TextoComprimido);
            return false;
        }
        // Links are never made: a member that is one refuses the package.
        if (Registro.EstaCifrado() || Registro.EsEnlace() || !NormalizarNombre(Nombre) || !Vistos.insert(Nombre).second) return false;
        // The document is the one ".json" at the top level; those inside the scenery folder do not
        // count. A second one would leave open which is the venue, so the package is refused.
        if (Nombre.find('/') == std::string::npos && CaseBlind::EndsWith(Nombre, ".json"))
        {
            if (IndiceDocumento != SinDocumento) return false;
            // Taken before push_back, the size is the index this member will have.
            IndiceDocumento = Miembros.size();
        }
        Miembros.push_back({&Registro, std::move(Nombre)});
    }
    if (!bDirectorioEntero || IndiceDocumento == SinDocumento) return false;
    const std::string& NombreDocumento = Miembros[IndiceDocumento].Nombre;
    // Five characters are the length of ".json", in whatever letter case it was written. A member
    // called just ".json" leaves nothing for a name and is refused below.
    const std::string Base = NombreDocumento.substr(0, NombreDocumento.size() - 5);
    if (Base.empty()) return false;

    const std::string Candidato = NombreLibreVenue(CarpetaDestino, Base);
    if (Candidato.empty())
    {
        Error = ConRuta(TextoNoEscrito, FPaths::Combine(CarpetaDestino, Base + ".json"));
        return false;
    }
    // Built from the name inside the package, not from Candidato, because the members still carry
    // the old one.
    const std::string Prefijo = std::string(CarpetaEscenografia) + "/" + Base + "/";
    std::vector<FSalida> Salidas;
    std::vector<const FRegistroZip*> Ubicados;
    // Gives the members their place under the new name. When "Gira" is taken and Candidato is
    // "Gira (2)", "Escenografia/Gira/luz/a.glb" goes to "Escenografia/Gira (2)/luz/a.glb". A
    // member outside that prefix, such as "notas.txt", is left out without an error.
    for (size_t I = 0; I < Miembros.size(); ++I)
    {
        FSalida Salida{Miembros[I].Registro, std::string()};
        if (I == IndiceDocumento) Salida.Relativa = Candidato + ".json";
        else if (CaseBlind::StartsWith(Miembros[I].Nombre, Prefijo))
        {
            Salida.Relativa = FPaths::Combine(CarpetaEscenografia, Candidato, std::string_view(Miembros[I].Nombre).substr(Prefijo.size()));
        }
        else continue;
        // Runs before anything is written, so a member whose data cannot be located fails the
        // import with the disk untouched.
        if (!UbicarDatosZip(*Zip, Directorio, *Salida.Registro)) return false;
        Ubicados.push_back(Salida.Registro);
        Salidas.push_back(std::move(Salida));
    }
    // Members that share data bytes are refused, since a small package could otherwise unpack the
    // same bytes many times over.
    if (RegistrosSeSolapan(std::move(Ubicados))) return false;

    // Escribir replaces the message set in advance with its own when it fails.
    if (!Escribir(*Zip, Salidas, CarpetaDestino, Candidato, Error)) return false;
    RutaJson = FPaths::Combine(CarpetaDestino, Candidato + ".json");
    // Removes the message about damage that was set at the start; RutaJson and the empty Error
    // together mark success.
    Error.clear();
    return true;
}
