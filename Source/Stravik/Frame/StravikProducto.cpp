/*
 * Gives the content its version, documentation and venue functions, with two text helpers: one
 * splits a version into numbers, the other turns an address into https. Comparing versions runs
 * both texts through PartesVersion and compares the numbers, while VersionApp works on the text
 * parts and keeps them as written. The venue functions hold no logic of their own and forward to
 * free functions.
 */
#include "Frame/StravikProducto.h"

#include "Core/CaseBlind.h"
#include "Core/Lex.h"
#include "Core/PlatformProcess.h"
#include "Core/StringUtil.h"
#include "Engine/GeneralProjectSettings.h"
#include "Frame/StravikEnlaces.h"
#include "Package/StravikExportarVenue.h"
#include "Venue/StravikVenueArchivo.h"

IMPLEMENT_CLASS(UStravikProducto, "/Script/Stravik", CLASS_None)

void UStravikProducto::BindMembers(TClassBuilder<UStravikProducto>& B)
{
    constexpr EFunctionFlags Pura = FUNC_BlueprintCallable | FUNC_BlueprintPure;
    B.Function("AbrirDocumentacion", &UStravikProducto::AbrirDocumentacion, {"Tema"});
    B.Function("CarpetaXMLResolume", &CarpetaXMLResolume, {}, Pura);
    B.Function("CompararVersiones", &UStravikProducto::CompararVersiones, {"A", "B"}, Pura);
    B.Function("ExportarVenue", &UStravikProducto::ExportarVenue, {"WorldContextObject"});
    B.Function("GuardarVenueArchivo", &UStravikProducto::GuardarVenueArchivo, {"Ruta", "Json"});
    B.Function("LeerVenueArchivo", &UStravikProducto::LeerVenueArchivo, {"Ruta", "Json"});
    B.Function("VersionApp", &UStravikProducto::VersionApp, {}, Pura);
}

std::vector<int32_t> PartesVersion(std::string_view Texto)
{
    Texto = StringUtil::Trim(Texto);
    if (!Texto.empty() && (Texto.front() == 'v' || Texto.front() == 'V')) Texto.remove_prefix(1);
    std::vector<int32_t> Partes;
    // The element is added before parsing, so a part without a number still holds its place:
    // "1.x.3" gives {1, 0, 3}. Empty parts hold none: "1..3" gives {1, 3}.
    for (const std::string& Parte : StringUtil::Split(Texto, ".", true)) LexFromString(Partes.emplace_back(), Parte);
    return Partes;
}

int32_t UStravikProducto::CompararVersiones(std::string A, std::string B)
{
    const std::vector<int32_t> PartesA = PartesVersion(A);
    const std::vector<int32_t> PartesB = PartesVersion(B);
    for (size_t I = 0; I < std::max(PartesA.size(), PartesB.size()); ++I)
    {
        // A missing part counts as 0, so "1.2" equals "1.2.0". For "1.10" and "1.9" the second
        // pair is 10 and 9, which gives 1.
        const int32_t ParteA = I < PartesA.size() ? PartesA[I] : 0;
        const int32_t ParteB = I < PartesB.size() ? PartesB[I] : 0;
        if (ParteA != ParteB) return ParteA > ParteB ? 1 : -1;
    }
    return 0;
}

std::string UStravikProducto::VersionApp()
{
    const std::string Version(StringUtil::Trim(FGeneralProjectSettings::Get().ProjectVersion));
    if (Version.empty()) return "1.0.0";
    std::vector<std::string> Partes = StringUtil::Split(Version, ".", true);
    while (Partes.size() > 3 && Partes.back() == "0") Partes.pop_back();
    return StringUtil::Join(Partes, ".");
}

bool UStravikProducto::GuardarVenueArchivo(std::string Ruta, std::string Json)
{
    // The leading :: picks the free function; without it the name would find this method, which
    // would call itself without end.
    return ::GuardarVenueArchivo(Ruta, Json);
}

bool UStravikProducto::LeerVenueArchivo(std::string Ruta, std::string& Json)
{
    return ::LeerVenueArchivo(Ruta, Json);
}

void UStravikProducto::ExportarVenue(UObject* WorldContextObject)
{
    // The export reads the open venue, whichever world asks.
    (void)WorldContextObject;
    ExportarVenueActual();
}

void UStravikProducto::AbrirDocumentacion(std::string Tema)
{
    FPlatformProcess::LaunchURL(DireccionDocumentacion(Tema));
}

std::string NormalizarHttps(std::string_view Direccion)
{
    Direccion = StringUtil::Trim(Direccion);
    if (!Direccion.empty() && Direccion.front() == '"') Direccion.remove_prefix(1);
    // Emptiness is tested again because a lone quote has just been removed, leaving nothing for
    // back().
    if (!Direccion.empty() && Direccion.back() == '"') Direccion.remove_suffix(1);
    if (Direccion.empty()) return {};
    if (CaseBlind::StartsWith(Direccion, "https://")) return std::string(Direccion);
    // "https:" alone gets past the "http:" test, and its final colon rejects it here.
    if (CaseBlind::StartsWith(Direccion, "http:") || Direccion.back() == ':') return {};
    return "https://" + std::string(Direccion);
}
