#pragma once
// UStravikProducto: the product's own functions for the content: the
// application version, version ordering, the documentation pages, and the
// venue load and save entry points with the Resolume presets folder (their
// bodies are in StravikVenueArchivo.h).
//
//   UStravikProducto::VersionApp();                      // "1.2.3" from ProjectVersion 1.2.3.0
//   UStravikProducto::CompararVersiones("v1.10", "1.9"); // 1
//
// Its settings live in section "/Script/Stravik.StravikProducto" of the game
// configuration (GGameIni): "UrlVersion", "UrlDocumentacion" and the array
// "UrlDescargaPermitida". Stateless; game thread.

#include "Engine/BlueprintFunctionLibrary.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* SeccionProducto = "/Script/Stravik.StravikProducto";

class UStravikProducto : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(UStravikProducto, UBlueprintFunctionLibrary)
public:
    // Opens the topic's documentation page, in the interface language, in the browser.
    static void AbrirDocumentacion(std::string Tema);
    // 1 when A is the newer version, -1 when B is, 0 when they are the same.
    static int32_t CompararVersiones(std::string A, std::string B);
    // Packs the open venue into a ".strv" the user places (StravikExportarVenue.h).
    static void ExportarVenue(UObject* WorldContextObject);
    // The project version without trailing ".0" parts beyond the third.
    static std::string VersionApp();
    // The content's venue load and save entry points, with the content's by-value texts.
    static bool GuardarVenueArchivo(std::string Ruta, std::string Json);
    static bool LeerVenueArchivo(std::string Ruta, std::string& Json);

    static void BindMembers(TClassBuilder<UStravikProducto>& B);
};

// "v1.2-beta.x" -> {1, 2, 0}: an optional leading "v", parts split at "."
// (empty ones dropped), each part's leading whole number (0 when it has none,
// saturated at the int32 limits).
std::vector<int32_t> PartesVersion(std::string_view Texto);

// An address setting as an https address: trimmed, one pair of enclosing
// quotes dropped, a bare "host/path" given "https://". Empty (rejected) for an
// http address or a text ending with ":".
std::string NormalizarHttps(std::string_view Direccion);
