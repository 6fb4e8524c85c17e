/*
 * Checks a parsed venue document, lists its slice names and replaces or removes one of its
 * sections. DefectoDeVenue is the gate the file loader passes before any section reader runs, and
 * it stops at the first defect. EscribirSeccionVenue changes the document it is given and returns
 * it as text, so the caller's object and the result stay in step unless writing fails.
 */
#include "Venue/VenueDocumento.h"

#include "Core/StringUtil.h"

namespace
{
    // The members of a slice record that hold numbers.
    constexpr std::string_view MiembrosNumericos[] = {
        "out_W",  "out_H",  "out_X",  "out_Y",  "nDI_W",  "nDI_H",  "canvas_W",   "canvas_H", "in_X",   "in_Y",
        "in_W",   "in_H",   "loc3D_X", "loc3D_Y", "loc3D_Z", "rot_P", "rot_Y",      "rot_R",    "iD_Interno", "quat_X",
        "quat_Y", "quat_Z", "quat_W", "in_Rot", "out_Rot", "recinto_Ancho", "recinto_Largo", "recinto_Alto",
    };
}

std::string DefectoDeVenue(const FJsonObject& Documento)
{
    const FJsonValuePtr Lista = Documento.TryGetField("slices");
    // A document without slices is valid.
    if (!Lista) return {};
    if (Lista->Type() != EJson::Array) return "Its \"slices\" is not a list.";
    const FJsonArray& Slices = Lista->AsArray();
    for (size_t I = 0; I < Slices.size(); ++I)
    {
        FJsonObjectPtr Registro;
        // Entries that are not objects are passed over, not reported.
        if (!Slices[I] || !Slices[I]->TryGetObject(Registro) || !Registro) continue;
        for (const std::string_view Clave : MiembrosNumericos)
        {
            const FJsonValuePtr Valor = Registro->TryGetField(Clave);
            // An absent member is fine, but a number written as text, such as "out_W": "1920", is
            // a defect.
            if (!Valor || Valor->Type() == EJson::Number) continue;
            const FJsonValuePtr Nombre = Registro->TryGetField("nombre_Slice");
            // An unnamed slice is given its place counted from 1, skipped entries included.
            const std::string Cual = Nombre && Nombre->Type() == EJson::String ? "\"" + Nombre->AsString() + "\"" : std::to_string(I + 1);
            return Printf("Slice %s has no number in %.*s.", Cual.c_str(), static_cast<int>(Clave.size()), Clave.data());
        }
    }
    return {};
}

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
        // With nothing removed, the original text goes back with its own formatting.
        return Texto;
    }
    std::string Escrito;
    return FJsonSerializer::Serialize(Documento, Escrito, EJsonStyle::Pretty) ? Escrito : Texto;
}
