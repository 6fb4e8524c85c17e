/*
 * Remembers which XML the open venue came from and carries that path inside the venue's own JSON
 * text, written on the way out and read back on the way in. It also holds one pending text, handed
 * over once.
 */
#include "Resolume/StravikOrigenXML.h"

#include "Core/CaseBlind.h"
#include "Formats/Json.h"

#include <utility>

namespace
{
    constexpr std::string_view ClaveOrigen = "xml_Origen";

    std::string& Origen()
    {
        static std::string Ruta;
        return Ruta;
    }

    std::string& Pendiente()
    {
        static std::string Texto;
        return Texto;
    }
}

const std::string& XmlOrigenActual()
{
    return Origen();
}

void FijarXmlOrigenActual(std::string Ruta)
{
    Origen() = std::move(Ruta);
    AlCambiarEstadoXML().Broadcast();
}

TMulticastDelegate<void()>& AlCambiarEstadoXML()
{
    static TMulticastDelegate<void()> Evento;
    return Evento;
}

std::string EscribirXmlOrigen(const std::string& Texto)
{
    // Without an origin, or when parsing or writing fails, the caller gets its text back
    // unchanged.
    if (Origen().empty()) return Texto;
    const FJsonObjectPtr Documento = ParseObject(Texto);
    if (!Documento) return Texto;
    Documento->SetStringField(ClaveOrigen, Origen());
    std::string Escrito;
    return FJsonSerializer::Serialize(*Documento, Escrito, EJsonStyle::Condensed) ? Escrito : Texto;
}

void LeerXmlOrigen(std::string_view Texto)
{
    std::string Ruta;
    if (const FJsonObjectPtr Documento = ParseObject(Texto))
    {
        const FJsonValuePtr Valor = Documento->TryGetField(ClaveOrigen);
        if (Valor && Valor->Type() == EJson::String) Ruta = Valor->AsString();
    }
    // Also set when no path was found, so the origin of the previous venue does not linger.
    FijarXmlOrigenActual(std::move(Ruta));
}

bool EsRutaActualizacionXML(std::string_view Ruta)
{
    return CaseBlind::Ascii::Equals(Ruta, RutaActualizacionXML);
}

void FijarTextoPendiente(std::string Texto)
{
    Pendiente() = std::move(Texto);
}

std::string TomarTextoPendiente()
{
    // Taking the text empties the store, so a second call returns an empty string.
    return std::exchange(Pendiente(), std::string());
}
