// The version file of the update check: a download address it accepts lies
// under an allowed prefix (https, no user info, the prefix's host and port,
// a path under the prefix's on a segment boundary, no dot segment).

#include "Core/CaseBlind.h"
#include "Core/StringUtil.h"
#include "Formats/Json.h"
#include "Frame/StravikBuscarUpdate.h"
#include "Http/Url.h"
#include "Support/FuzzBoot.h"

#include <string>
#include <vector>

namespace
{
    const std::vector<std::string> Prefijos = {"https://kestrune.com/stravik/descargas/", "https://Descargas.example.org:8443/v2"};

    bool BajoPrefijo(const FHttpUrl& Url, const FHttpUrl& Prefijo)
    {
        if (Url.Host != Prefijo.Host || Url.GetEffectivePort() != Prefijo.GetEffectivePort()) return false;
        std::string Base = Prefijo.Path;
        if (!Base.empty() && Base.back() != '/') Base += '/';
        return Base.empty() || Base == "/" || CaseBlind::StartsWith(Url.Path + "/", Base);
    }

    bool TieneSegmentoDePunto(const std::string& Ruta)
    {
        for (const std::string& Segmento : StringUtil::Split(CaseBlind::Fold(Ruta), "/"))
        {
            const std::string Plano = StringUtil::ReplaceAll(Segmento, "%2e", ".");
            if (Plano == "." || Plano == "..") return true;
        }
        return false;
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const FJsonObjectPtr Archivo = ParseObject(FuzzText(Data, Size));
    std::string Descarga;
    if (!Archivo || !Archivo->TryGetStringField(ClaveDescarga, Descarga)) return 0;
    if (!DescargaPermitida(Descarga, Prefijos)) return 0;

    const std::optional<FHttpUrl> Url = FHttpUrl::Parse(Descarga);
    FUZZ_CHECK(Url && Url->Scheme == "https" && Url->UserInfo.empty(), "an accepted address is not plain https");
    FUZZ_CHECK(!TieneSegmentoDePunto(Url->Path), "an accepted address climbs with a dot segment");
    bool bBajo = false;
    for (const std::string& Prefijo : Prefijos) bBajo = bBajo || BajoPrefijo(*Url, *FHttpUrl::Parse(Prefijo));
    FUZZ_CHECK(bBajo, "an accepted address lies under no allowed prefix");
    return 0;
}
