// UStravikUtils: the venue's slice groups ("grupos_JSON") and screen pitches
// ("pitch_Screens"), as condensed texts.

#include "Core/CaseBlind.h"
#include "Core/StringUtil.h"
#include "Venue/JsonTexto.h"
#include "Math/Saturate.h"
#include "Frame/StravikUtils.h"

#include <cmath>
#include <memory>

namespace
{
    // VenueAgregarPitch spells this key out again inside the literal it splices, so the two must
    // change together or a pitch written there would not be found here.
    constexpr std::string_view ClavePitch = "pitch_Screens";

    // A missing entry, another JSON type, zero, a negative and NaN all fail, NaN because its
    // comparison with 0.0 is false.
    bool EsPitchValido(const FJsonValuePtr& Valor)
    {
        return Valor && Valor->Type() == EJson::Number && Valor->AsNumber() > 0.0;
    }
}

std::vector<std::string> UStravikUtils::GrupoSepararMiembros(std::string Miembros)
{
    return StringUtil::Split(Miembros, "\n", true);
}

// Joins with the same newline GrupoSepararMiembros cuts at, so a member name cannot contain one.
std::string UStravikUtils::GrupoUnirMiembros(const std::vector<std::string>& Lista)
{
    return StringUtil::Join(Lista, "\n");
}

// The two lists pair up by index and Nombres sets the length: names {"A", "B"} with members
// {"x\ny"} give A the members x and y and B an empty array, while surplus entries of Miembros are
// ignored. No names give an empty text, not "[]".
std::string UStravikUtils::GruposEscribir(const std::vector<std::string>& Nombres, const std::vector<std::string>& Miembros)
{
    if (Nombres.empty()) return std::string();
    FJsonArray Grupos;
    for (size_t I = 0; I < Nombres.size(); ++I)
    {
        FJsonArray Lista;
        if (I < Miembros.size())
        {
            for (std::string& Miembro : GrupoSepararMiembros(Miembros[I])) Lista.push_back(std::make_shared<FJsonValueString>(std::move(Miembro)));
        }
        auto Grupo = std::make_shared<FJsonObject>();
        Grupo->SetStringField("name", Nombres[I]);
        Grupo->SetArrayField("members", std::move(Lista));
        Grupos.push_back(std::make_shared<FJsonValueObject>(std::move(Grupo)));
    }
    return TextoDeArrayJson(Grupos);
}

// GruposJSON is a copy, so clearing the outputs cannot disturb it even when the caller passes one
// of their elements. Text that is empty or no array leaves both lists empty.
void UStravikUtils::GruposLeer(std::string GruposJSON, std::vector<std::string>& Nombres, std::vector<std::string>& Miembros)
{
    Nombres.clear();
    Miembros.clear();
    const std::string_view Texto = StringUtil::Trim(GruposJSON);
    FJsonValuePtr Raiz;
    const FJsonArray* Grupos = nullptr;
    if (Texto.empty() || !FJsonSerializer::Deserialize(Texto, Raiz) || !Raiz->TryGetArray(Grupos)) return;
    for (const FJsonValuePtr& Valor : *Grupos)
    {
        FJsonObjectPtr Grupo;
        if (!Valor || !Valor->TryGetObject(Grupo)) continue;
        const FJsonValuePtr Nombre = Grupo->TryGetField("name");
        // A group without a usable name is dropped whole, before anything is pushed, so Nombres[i]
        // and Miembros[i] keep describing the same group.
        if (!Nombre || Nombre->Type() != EJson::String || Nombre->AsString().empty()) continue;
        std::vector<std::string> Lista;
        const FJsonArray* Valores = nullptr;
        if (Grupo->TryGetArrayField("members", Valores))
        {
            for (const FJsonValuePtr& Miembro : *Valores)
            {
                if (Miembro && Miembro->Type() == EJson::String && !Miembro->AsString().empty()) Lista.push_back(Miembro->AsString());
            }
        }
        Nombres.push_back(Nombre->AsString());
        Miembros.push_back(GrupoUnirMiembros(Lista));
    }
}

std::string UStravikUtils::GruposDeVenue(std::string JsonVenue)
{
    const FJsonObjectPtr Venue = ParseObject(JsonVenue);
    const FJsonValuePtr Grupos = Venue ? Venue->TryGetField("grupos_JSON") : nullptr;
    if (!Grupos) return std::string();
    // A section stored as text is handed back unparsed; GruposLeer copes with whatever it holds.
    if (Grupos->Type() == EJson::String) return Grupos->AsString();
    if (Grupos->Type() == EJson::Array) return TextoDeArrayJson(Grupos->AsArray());
    return std::string();
}

float UStravikUtils::PitchDeScreen(std::string Pitches, std::string Screen, float PorDefecto)
{
    if (Pitches.empty()) return PorDefecto;
    const FJsonValuePtr Valor = ObjetoJsonDeTexto(Pitches)->TryGetField(Screen);
    return EsPitchValido(Valor) ? Saturate::ToFloat(Valor->AsNumber()) : PorDefecto;
}

std::string UStravikUtils::PitchDeVenue(std::string JsonVenue)
{
    const FJsonObjectPtr Venue = ParseObject(JsonVenue);
    const FJsonValuePtr Seccion = Venue ? Venue->TryGetField(ClavePitch) : nullptr;
    if (!Seccion) return std::string();
    // A section stored as text is parsed and rewritten without the per-entry test used below;
    // PitchDeScreen still turns down a bad entry when it looks one up.
    if (Seccion->Type() == EJson::String) return TextoDeObjetoJson(ObjetoJsonDeTexto(Seccion->AsString()));
    if (Seccion->Type() != EJson::Object) return std::string();
    auto Copia = std::make_shared<FJsonObject>();
    // Copies just the usable pitches: {"A": 2.6, "B": 0, "C": "x"} keeps A alone.
    for (const FJsonMember& Miembro : Seccion->AsObject()->Values())
    {
        if (EsPitchValido(Miembro.Value)) Copia->SetField(Miembro.Key, Miembro.Value);
    }
    return TextoDeObjetoJson(Copia);
}

// A pitch that is not finite or not above zero changes no entry, so an earlier value for Screen
// stays.
std::string UStravikUtils::PitchFijar(std::string Pitches, std::string Screen, float Pitch)
{
    const FJsonObjectPtr Objeto = ObjetoJsonDeTexto(Pitches);
    if (std::isfinite(Pitch) && Pitch > 0.0f)
    {
        // Rounds to three decimals, widening to double first so the product is not rounded in
        // float: 3.90625 becomes 3906.25, then 3906, then 3.906.
        Objeto->SetNumberField(Screen, std::round(static_cast<double>(Pitch) * 1000.0) * 0.001);
    }
    return TextoDeObjetoJson(Objeto);
}

std::string UStravikUtils::VenueAgregarPitch(std::string JsonVenue, std::string Pitches)
{
    const std::string P = TextoDeObjetoJson(ObjetoJsonDeTexto(Pitches));
    if (P.empty()) return JsonVenue;
    // A section already there is replaced rather than repeated.
    if (const FJsonObjectPtr Venue = ParseObject(JsonVenue); Venue && Venue->HasField(ClavePitch))
    {
        Venue->SetObjectField(ClavePitch, ObjetoJsonDeTexto(P));
        std::string Escrito;
        if (FJsonSerializer::Serialize(*Venue, Escrito, EJsonStyle::Condensed)) return Escrito;
        return JsonVenue;
    }
    // With no such section yet, the new member is spliced in before the last closing brace, which
    // leaves the rest of the text exactly as it was.
    const size_t Cierre = JsonVenue.rfind('}');
    if (Cierre == std::string::npos) return JsonVenue;
    const std::string_view Izquierda(JsonVenue.data(), Cierre);
    const std::string_view Recortada = StringUtil::Trim(Izquierda);
    // The comma depends on what precedes the brace once blanks are trimmed: "{ }" needs none,
    // {"a":1} does.
    const char* Separador = (!Recortada.empty() && Recortada.back() == '{') ? "" : ",";
    return std::string(Izquierda) + Separador + "\"pitch_Screens\":" + P + JsonVenue.substr(Cierre);
}
