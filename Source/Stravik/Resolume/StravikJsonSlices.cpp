/*
 * Turns the loosely typed JSON of a venue into plain values. The slice records are gathered first,
 * and names, ids and numbers are then read from each one, the id passing through the same numeric
 * reader as other fields.
 */
#include "Resolume/StravikJsonSlices.h"

#include "Math/Saturate.h"

std::vector<FJsonObjectPtr> SlicesDeVenue(const FJsonObject& Venue)
{
    std::vector<FJsonObjectPtr> Slices;
    const FJsonArray* Lista = nullptr;
    if (!Venue.TryGetArrayField("slices", Lista)) return Slices;
    for (const FJsonValuePtr& Valor : *Lista)
    {
        FJsonObjectPtr Slice;
        if (Valor && Valor->TryGetObject(Slice) && Slice) Slices.push_back(std::move(Slice));
    }
    return Slices;
}

std::string NombreDeSlice(const FJsonObject& Slice)
{
    const FJsonValuePtr Valor = Slice.TryGetField("nombre_Slice");
    // Only a JSON string counts as a name, so a number in this field gives an empty name.
    return Valor && Valor->Type() == EJson::String ? Valor->AsString() : std::string();
}

int64_t IdInternoDeSlice(const FJsonObject& Slice)
{
    return Saturate::ToInt64(NumeroDeCampo(Slice, "iD_Interno"));
}

double NumeroDeCampo(const FJsonObject& Objeto, std::string_view Clave)
{
    double Numero = 0.0;
    return Objeto.TryGetNumberField(Clave, Numero) ? Numero : 0.0;
}

FJsonObjectPtr CopiarObjetoJson(const FJsonObject& Objeto)
{
    auto Copia = std::make_shared<FJsonObject>();
    // Nested values are shared with the source, so setting a field on the copy leaves the source
    // alone.
    for (const FJsonMember& Miembro : Objeto.Values()) Copia->SetField(Miembro.Key, Miembro.Value);
    return Copia;
}
