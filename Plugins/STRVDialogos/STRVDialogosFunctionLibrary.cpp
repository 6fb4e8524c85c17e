/*
 * Shows the system's file and folder dialogs and tidies the paths they give back. OpenFileDialog
 * and SaveFileDialog both run through MostrarDialogoArchivo, which checks sizes, parses the
 * filters, shows the dialog and appends the results; SaveFileDialog first builds its one filter
 * from an extension. OpenFolderDialog goes to the platform by itself. False means a refusal or no
 * choice, and then the caller's output is untouched.
 */
#include "STRVDialogosFunctionLibrary.h"

#include "Core/CaseBlind.h"
#include "Core/Utf8.h"
#include "Core/FileManager.h"
#include "Core/Paths.h"
#include "Core/StringUtil.h"
#include "System/DesktopPlatform.h"

#include <cctype>

IMPLEMENT_CLASS(USTRVDialogosFunctionLibrary, "/Script/STRVDialogos", CLASS_None)

void USTRVDialogosFunctionLibrary::BindMembers(TClassBuilder<USTRVDialogosFunctionLibrary>& B)
{
    B.Function("OpenFileDialog", &USTRVDialogosFunctionLibrary::OpenFileDialog,
               {"DialogTitle", "DefaultPath", "DefaultFile", "FileTypes", "Flags", "OutFilenames"});
    B.Function("OpenFolderDialog", &USTRVDialogosFunctionLibrary::OpenFolderDialog, {"DialogTitle", "DefaultPath", "OutFolderName"});
    B.Function("SaveFileDialog", &USTRVDialogosFunctionLibrary::SaveFileDialog,
               {"DialogTitle", "DefaultPath", "DefaultFile", "FileTypeDescription", "FileType", "Flags", "OutFilenames"});
}

namespace
{
    // Room of the system dialogs' buffers, in UTF-16 units with the closing NULs.
    constexpr size_t CapacidadRuta = 65536;
    // Two of these units are for the closing NULs, so a filter text of 4094 units fits and one of
    // 4095 does not.
    constexpr size_t CapacidadFiltro = 4096;

    size_t LargoUtf16(std::string_view Texto)
    {
        // Counted in UTF-16 units because the byte length would mislead: é is two bytes but one
        // unit, and an emoji of four bytes is two units.
        size_t Largo = 0;
        for (const char32_t Caracter : Utf8::Decode(Texto)) Largo += Caracter > 0xFFFF ? 2 : 1; // beyond the BMP: a surrogate pair
        return Largo;
    }

    std::string ExtensionDePatron(const std::string& Patron)
    {
        // The pattern *.* names no extension to add; *.strv gives .strv with its dot, ready to
        // append.
        if (CaseBlind::Equals(Patron, "*.*")) return {};
        const size_t Asterisco = Patron.find('*');
        return Asterisco == std::string::npos ? Patron : Patron.substr(Asterisco + 1);
    }

    std::string Absoluta(const std::string& Ruta)
    {
        return FPaths::ConvertRelativePathToFull(FPaths::RootDir(), Ruta);
    }

    bool MostrarDialogoArchivo(bool bGuardar, const std::string& Titulo, const std::string& RutaInicial, const std::string& ArchivoInicial,
                               const std::string& TiposArchivo, ESTRVDialogosFlags Flags, std::vector<std::string>& OutFilenames)
    {
        const std::string Carpeta = Absoluta(RutaInicial);
        // One unit is kept for the closing NUL, hence >=: 65535 units pass and 65536 are refused
        // before a dialog opens.
        if (LargoUtf16(ArchivoInicial) >= CapacidadRuta || LargoUtf16(Carpeta) >= CapacidadRuta) return false;

        // A filter text the dialog has no room for is not shown at all.
        const size_t LargoFiltro = LargoUtf16(TiposArchivo);
        std::vector<FFileDialogFilter> Filtros;
        if (LargoFiltro >= 1 && LargoFiltro + 2 <= CapacidadFiltro) Filtros = FDesktopPlatform::ParseFileTypes(TiposArchivo);

        const EFileDialogFlags Modo = Flags == ESTRVDialogosFlags::Multiple ? EFileDialogFlags::Multiple : EFileDialogFlags::None;
        std::vector<std::string> Elegidos;
        int32_t FiltroElegido = 0;
        FDesktopPlatform& Escritorio = FDesktopPlatform::Get();
        const bool bElegido = bGuardar ? Escritorio.SaveFileDialog(Titulo, Carpeta, ArchivoInicial, Filtros, Modo, Elegidos, &FiltroElegido)
                                       : Escritorio.OpenFileDialog(Titulo, Carpeta, ArchivoInicial, Filtros, Modo, Elegidos, &FiltroElegido);
        if (!bElegido) return false;

        // The extension of the filter in use (the first one when the dialog cannot tell).
        const bool bHayFiltro = FiltroElegido >= 0 && static_cast<size_t>(FiltroElegido) < Filtros.size();
        // Opening leaves this empty, since adding an extension would name a file other than the
        // one chosen.
        const std::string Extension = bGuardar && bHayFiltro ? ExtensionDePatron(Filtros[FiltroElegido].Pattern) : std::string();
        for (std::string& Ruta : Elegidos)
        {
            FPaths::NormalizeFilename(Ruta);
            // With the filter *.strv, Show becomes Show.strv, while Show.json keeps its own
            // extension.
            if (!Extension.empty() && FPaths::GetExtension(Ruta).empty()) Ruta += Extension;
            OutFilenames.push_back(std::move(Ruta));
        }
        return true;
    }
}

bool USTRVDialogosFunctionLibrary::OpenFileDialog(std::string DialogTitle, std::string DefaultPath, std::string DefaultFile,
                                                  std::string FileTypes, ESTRVDialogosFlags Flags, std::vector<std::string>& OutFilenames)
{
    return MostrarDialogoArchivo(false, DialogTitle, DefaultPath, DefaultFile, FileTypes, Flags, OutFilenames);
}

bool USTRVDialogosFunctionLibrary::SaveFileDialog(std::string DialogTitle, std::string DefaultPath, std::string DefaultFile,
                                                  std::string FileTypeDescription, std::string FileType, ESTRVDialogosFlags Flags,
                                                  std::vector<std::string>& OutFilenames)
{
    // The dot is optional for callers: .strv and strv both become strv, and with no description
    // the filter text is STRV|*.strv.
    const std::string Extension = StringUtil::ReplaceAll(FileType, ".", "");
    std::string Descripcion = FileTypeDescription;
    if (Descripcion.empty())
    {
        Descripcion = Extension;
        // toupper is undefined for negative values other than EOF, which a plain char can hold for
        // non-ASCII bytes; hence the cast.
        for (char& C : Descripcion) C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
    }
    // Without an extension there is nothing to filter by.
    const std::string TiposArchivo = Extension.empty() ? std::string() : Descripcion + "|*." + Extension;
    return MostrarDialogoArchivo(true, DialogTitle, DefaultPath, DefaultFile, TiposArchivo, Flags, OutFilenames);
}

bool USTRVDialogosFunctionLibrary::OpenFolderDialog(std::string DialogTitle, std::string DefaultPath, std::string& OutFolderName)
{
    // A start folder that is not there is left unset, as the shell leaves a path it cannot parse.
    std::string Inicio;
    // An empty DefaultPath skips Absoluta, so the dialog gets an empty start folder rather than
    // one built from the program's base.
    if (!DefaultPath.empty())
    {
        Inicio = Absoluta(DefaultPath);
        if (!IFileManager::Get().DirectoryExists(Inicio)) Inicio.clear();
    }
    std::string Elegida;
    if (!FDesktopPlatform::Get().OpenDirectoryDialog(DialogTitle, Inicio, Elegida)) return false;
    FPaths::NormalizeDirectoryName(Elegida);
    // Reached only after a choice, so cancelling keeps the caller's OutFolderName.
    OutFolderName = Elegida;
    return true;
}
