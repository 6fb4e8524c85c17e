#include "Venue/VenueDocumento.h"

std::vector<std::string> NombresSlicesDeVenue(const FJsonObject& Documento)
{
    std::vector<std::string> Nombres;
    const FJsonArray* Slices = nullptr;
    if (!Documento.TryGetArrayField("slices", Slices)) return Nombres;
    for (const FJsonValuePtr& Slice : *Slices)
    {
        FJsonObjectPtr Registro;
        if (!Slice || !Slice->TryGetObject(Registro)) continue;
        const FJsonValuePtr Nombre = Registro->TryGetField("nombre_Slice");
        if (Nombre && Nombre->Type() == EJson::String) Nombres.push_back(Nombre->AsString());
    }
    return Nombres;
}

std::string EscribirSeccionVenue(const std::string& Texto, FJsonObject& Documento, std::string_view Clave, FJsonObjectPtr Seccion)
{
    if (Seccion)
    {
        Documento.SetObjectField(Clave, std::move(Seccion));
    }
    else if (!Documento.RemoveField(Clave))
    {
        return Texto;
    }
    std::string Escrito;
    return FJsonSerializer::Serialize(Documento, Escrito, EJsonStyle::Pretty) ? Escrito : Texto;
}
