/*
 * Runs one update check from request to answer. Activate builds the address and sends the request,
 * AlResponderVersion judges the reply, and each outcome goes through Responder, which raises one
 * event and retires the action. A configuration problem is answered inside Activate itself, so
 * listeners must be bound before that call. The download address is checked against the configured
 * prefixes before a version is announced, even when it turns out not to be newer.
 */
#include "Frame/StravikBuscarUpdate.h"

#include "Core/CaseBlind.h"
#include "Core/ConfigCache.h"
#include "Core/Guid.h"
#include "Core/StringUtil.h"
#include "Formats/Json.h"
#include "Http/HttpModule.h"
#include "Http/Url.h"
#include "Language/StravikIdioma.h"
#include "Frame/StravikProducto.h"

IMPLEMENT_DYNAMIC_DELEGATE(FSTRVUpdateResultado, "/Script/Stravik", "Version", "Notas", "UrlDescarga")
IMPLEMENT_CLASS(UStravikBuscarUpdate, "/Script/Stravik", CLASS_None)

void UStravikBuscarUpdate::BindMembers(TClassBuilder<UStravikBuscarUpdate>& B)
{
    B.Property<&UStravikBuscarUpdate::Disponible>("Disponible", CPF_BlueprintAssignable);
    B.Property<&UStravikBuscarUpdate::SinNovedades>("SinNovedades", CPF_BlueprintAssignable);
    B.Property<&UStravikBuscarUpdate::Fallo>("Fallo", CPF_BlueprintAssignable);
    B.Function("BuscarActualizacion", &UStravikBuscarUpdate::BuscarActualizacion, {"WorldContextObject"});
}

// Reads the stored id or makes one on first use. Activate calls this while building its query, so
// the first check may write the settings file.
std::string IdInstalacion()
{
    if (!GConfig) return {};
    std::string Id;
    if (!GConfig->GetString("Stravik", "IdInstalacion", Id, GGameUserSettingsIni) || Id.size() < 16)
    {
        Id = FGuid::NewGuid().ToString(EGuidFormats::DigitsLower);
        GConfig->SetString("Stravik", "IdInstalacion", Id, GGameUserSettingsIni);
        // Flushed at once so that the next run finds the same id, even if this one ends abruptly.
        GConfig->Flush(false, GGameUserSettingsIni);
    }
    return Id;
}

namespace
{
    // "- a", a line break, "- b", ... of the elements that read as text.
    std::string NotasDeLista(const FJsonArray& Lista)
    {
        std::string Notas;
        for (const FJsonValuePtr& Elemento : Lista)
        {
            std::string Texto;
            if (!Elemento || !Elemento->TryGetString(Texto)) continue;
            // The separator depends on what is already written, so a skipped first element leaves
            // no blank line: ["a", "b"] gives "- a" and "- b" on two lines.
            Notas.append(Notas.empty() ? "- " : "\n- ").append(Texto);
        }
        return Notas;
    }

    // Tries the sources in order: a non-empty "notes_en" array when the interface isn't Spanish,
    // then "notes" as an array, then "notes" as a string. An empty or non-array "notes_en"
    // therefore falls back to "notes".
    std::string NotasDe(const FJsonObject& Archivo)
    {
        const FJsonArray* Lista = nullptr;
        if (!EsEspanol() && Archivo.TryGetArrayField("notes_en", Lista) && !Lista->empty()) return NotasDeLista(*Lista);
        if (Archivo.TryGetArrayField("notes", Lista)) return NotasDeLista(*Lista);
        std::string Notas;
        Archivo.TryGetStringField("notes", Notas);
        return Notas;
    }

    // "." and ".." segments (also percent-encoded) would let a server climb out of the allowed path.
    bool TieneSegmentoDePunto(std::string_view Ruta)
    {
        for (const std::string& Segmento : StringUtil::Split(Ruta, "/"))
        {
            // Folding comes first so that "%2E" matches as well: ".%2E" becomes "..", which is
            // refused.
            const std::string Plano = StringUtil::ReplaceAll(CaseBlind::Fold(Segmento), "%2e", ".");
            if (Plano == "." || Plano == "..") return true;
        }
        return false;
    }

    // Expects a path already cleared of dot segments. The prefix "/app" covers "/app" and "/app/x"
    // but not "/apple".
    bool RutaBajo(std::string_view Ruta, std::string_view Prefijo)
    {
        if (Prefijo.empty() || Prefijo == "/") return true;
        if (!CaseBlind::StartsWith(Ruta, Prefijo)) return false;
        // The size comparison must come before the index, which would otherwise read past the end
        // when both paths are equally long.
        return Prefijo.back() == '/' || Ruta.size() == Prefijo.size() || Ruta[Prefijo.size()] == '/';
    }
}

// The address must pass its own checks once, then match scheme, host, port and path of a single
// prefix; parts of different prefixes never combine.
bool DescargaPermitida(std::string_view Url, const std::vector<std::string>& Prefijos)
{
    const std::optional<FHttpUrl> Descarga = FHttpUrl::Parse(Url);
    if (!Descarga || Descarga->Scheme != "https" || !Descarga->UserInfo.empty() || Descarga->Host.empty()) return false;
    if (TieneSegmentoDePunto(Descarga->Path)) return false;
    for (const std::string& Entrada : Prefijos)
    {
        const std::optional<FHttpUrl> Prefijo = FHttpUrl::Parse(NormalizarHttps(Entrada));
        // An unusable entry is skipped, so one bad line in the settings does not disable the
        // others.
        if (!Prefijo || Prefijo->Scheme != "https" || !Prefijo->UserInfo.empty()) continue;
        if (!CaseBlind::Equals(Descarga->Host, Prefijo->Host) || Descarga->GetEffectivePort() != Prefijo->GetEffectivePort()) continue;
        if (RutaBajo(Descarga->Path, Prefijo->Path)) return true;
    }
    // Also the result for an empty list: without configured prefixes, every version file is
    // rejected.
    return false;
}

UStravikBuscarUpdate* UStravikBuscarUpdate::BuscarActualizacion(UObject* WorldContextObject)
{
    UStravikBuscarUpdate* Accion = NewObject<UStravikBuscarUpdate>(GetTransientPackage());
    // Registration is what keeps the action alive while the request runs; without a valid context
    // and world it is skipped.
    if (IsValid(WorldContextObject) && WorldContextObject->GetWorld()) Accion->RegisterWithGameInstance(WorldContextObject);
    return Accion;
}

void UStravikBuscarUpdate::Activate()
{
    std::string Direccion;
    if (GConfig) GConfig->GetString(SeccionProducto, "UrlVersion", Direccion, GGameIni);
    Direccion = NormalizarHttps(Direccion);
    if (!CaseBlind::StartsWith(Direccion, "https://"))
    {
        Responder(Fallo, "", "not configured", "");
        return;
    }

    const std::string Consulta = FPlatformHttp::BuildQuery({{"e", IdentificadorCompilacion}, {"v", UStravikProducto::VersionApp()}, {"i", IdInstalacion()}});
    Direccion += (Direccion.find('?') == std::string::npos ? "?" : "&") + Consulta;

    const FHttpRequestPtr Peticion = FHttpModule::Get().CreateRequest();
    Peticion->SetVerb("GET");
    Peticion->SetURL(Direccion);
    Peticion->SetHeader("Cache-Control", "no-cache");
    Peticion->SetTimeout(10.0f);
    // The request may outlive the action, so the callback holds it weakly and does nothing once it
    // is gone.
    const TWeakObjectPtr<UStravikBuscarUpdate> Debil(this);
    Peticion->OnProcessRequestComplete().BindLambda([Debil](FHttpRequestPtr Request, FHttpResponsePtr Response, bool bConectado) {
        if (UStravikBuscarUpdate* Accion = Debil.Get()) Accion->AlResponderVersion(Request, Response, bConectado);
    });
    Peticion->ProcessRequest();
}

void UStravikBuscarUpdate::AlResponderVersion(FHttpRequestPtr, FHttpResponsePtr Response, bool bConectado)
{
    if (!bConectado || !Response || Response->GetResponseCode() != 200)
    {
        Responder(Fallo, "", "no connection", "");
        return;
    }
    const FJsonObjectPtr Archivo = ParseObject(Response->GetContentAsString());
    if (!Archivo)
    {
        Responder(Fallo, "", "invalid version file", "");
        return;
    }

    std::string Version;
    Archivo->TryGetStringField("version", Version);
    const std::string Notas = NotasDe(*Archivo);
    std::string UrlDescarga;
    Archivo->TryGetStringField(ClaveDescarga, UrlDescarga);

    std::vector<std::string> Permitidas;
    if (GConfig) GConfig->GetArray(SeccionProducto, "UrlDescargaPermitida", Permitidas, GGameIni);
    // A missing or non-text field leaves its string empty, and both empty strings end here as an
    // invalid file.
    if (Version.empty() || !DescargaPermitida(UrlDescarga, Permitidas))
    {
        Responder(Fallo, "", "invalid version file", "");
        return;
    }
    // Strictly greater, so an equal or older version raises SinNovedades, still with the file's
    // version, notes and address.
    const bool bNueva = UStravikProducto::CompararVersiones(Version, UStravikProducto::VersionApp()) > 0;
    Responder(bNueva ? Disponible : SinNovedades, Version, Notas, UrlDescarga);
}

// Must be called once per check, as the last step of a path. The event goes out before
// SetReadyToDestroy gives up the registration that keeps the action alive.
void UStravikBuscarUpdate::Responder(const FSTRVUpdateResultado& Evento, const std::string& Version, const std::string& Notas,
                                     const std::string& UrlDescarga)
{
    Evento.Broadcast(Version, Notas, UrlDescarga);
    SetReadyToDestroy();
}
