#pragma once
// UStravikBuscarUpdate: the content's asynchronous check for a newer version.
//
//   UStravikBuscarUpdate* Check = UStravikBuscarUpdate::BuscarActualizacion(Menu);
//   Check->Disponible.AddUniqueDynamic(Menu, "AlHaberVersion");
//   Check->Activate();
//
// Activate fetches the version file at "UrlVersion" (an https address) with
// the query e=<build>&v=<VersionApp>&i=<installation id>, values
// percent-encoded. Exactly one event follows, with (Version, Notas,
// UrlDescarga): Disponible when the file names a newer version,
// SinNovedades otherwise, Fallo with an English reason in Notas ("not
// configured", "no connection", "invalid version file") and the other two
// empty. The version file is a JSON object:
//
//   {"version": "1.3.0", "notes": ["..."], "notes_en": ["..."], "download_url": "https://..."}
//
// "notes" (Spanish, also the English fallback) may be a plain string; arrays
// become "- " lines. The download address must lie under one of the
// "UrlDescargaPermitida" prefixes: https, no user info, the same host and
// port, and a path under the prefix's path on a segment boundary. The
// installation id ("IdInstalacion" in section "Stravik" of the game user
// settings) is made and saved when missing or shorter than 16 characters.

#include "Engine/BlueprintAsyncActionBase.h"
#include "Http/HttpRequest.h"
#include "Object/DynamicDelegate.h"

#include <string>
#include <string_view>
#include <vector>

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FSTRVUpdateResultado, std::string, std::string, std::string)

// Sent as the query's first value.
inline constexpr const char* IdentificadorCompilacion = "stravik-linux";
// The version file's member holding the download address.
inline constexpr const char* ClaveDescarga = "download_url";

class UStravikBuscarUpdate : public UBlueprintAsyncActionBase
{
    DECLARE_CLASS(UStravikBuscarUpdate, UBlueprintAsyncActionBase)
public:
    FSTRVUpdateResultado Disponible;
    FSTRVUpdateResultado SinNovedades;
    FSTRVUpdateResultado Fallo;

    // A new check, kept alive by the context's game instance until it has answered.
    static UStravikBuscarUpdate* BuscarActualizacion(UObject* WorldContextObject);
    void Activate() override;

    static void BindMembers(TClassBuilder<UStravikBuscarUpdate>& B);

private:
    void AlResponderVersion(FHttpRequestPtr Request, FHttpResponsePtr Response, bool bConectado);
    void Responder(const FSTRVUpdateResultado& Evento, const std::string& Version, const std::string& Notas, const std::string& UrlDescarga);
};

// The installation id above (also the library's account); empty without a configuration.
std::string IdInstalacion();

// Whether a download address lies under one of the allowed prefixes (each
// normalised as NormalizarHttps does; empty ones allow nothing).
bool DescargaPermitida(std::string_view Url, const std::vector<std::string>& Prefijos);
