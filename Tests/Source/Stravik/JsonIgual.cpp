/*
 * Compares two JSON values, or two JSON texts after parsing them, and describes the first
 * difference; an empty string means equal. The text form hands its parsed values to the recursive
 * value form, which extends the path on the way down so that the message names the spot. The
 * remaining functions find and read the Resolume fixture files.
 */
#include "JsonIgual.h"

#include "Core/FileHelper.h"
#include "Core/StringUtil.h"

#include <memory>

std::string DiferenciaJson(const FJsonValue& Esperado, const FJsonValue& Obtenido, const std::string& Ruta)
{
    // With the kinds equal, one switch serves both values.
    if (Esperado.Type() != Obtenido.Type()) return Ruta + ": kind differs";
    switch (Esperado.Type())
    {
    case EJson::Null: return {};
    case EJson::String:
    case EJson::Boolean:
        return Esperado.AsString() == Obtenido.AsString() ? std::string()
                                                          : Printf("%s: %s != %s", Ruta.c_str(), Esperado.AsString().c_str(), Obtenido.AsString().c_str());
    case EJson::Number:
        // Exact comparison with no tolerance; 17 digits are enough to print two different doubles
        // differently.
        return Esperado.AsNumber() == Obtenido.AsNumber() ? std::string()
                                                          : Printf("%s: %.17g != %.17g", Ruta.c_str(), Esperado.AsNumber(), Obtenido.AsNumber());
    case EJson::Array:
    {
        const FJsonArray& A = Esperado.AsArray();
        const FJsonArray& B = Obtenido.AsArray();
        if (A.size() != B.size()) return Printf("%s: %zu elements != %zu", Ruta.c_str(), A.size(), B.size());
        for (size_t I = 0; I < A.size(); ++I)
        {
            if (std::string D = DiferenciaJson(*A[I], *B[I], Printf("%s[%zu]", Ruta.c_str(), I)); !D.empty()) return D;
        }
        return {};
    }
    case EJson::Object:
    {
        const std::vector<FJsonMember>& A = Esperado.AsObject()->Values();
        const std::vector<FJsonMember>& B = Obtenido.AsObject()->Values();
        // Runs to the longer list, so 2 members against 3 reports the third as extra. Members are
        // paired by position, so the same keys in another order count as a difference.
        for (size_t I = 0; I < A.size() || I < B.size(); ++I)
        {
            if (I >= A.size()) return Printf("%s: extra member \"%s\"", Ruta.c_str(), B[I].Key.c_str());
            if (I >= B.size()) return Printf("%s: missing member \"%s\"", Ruta.c_str(), A[I].Key.c_str());
            if (A[I].Key != B[I].Key) return Printf("%s: member %zu is \"%s\", expected \"%s\"", Ruta.c_str(), I, B[I].Key.c_str(), A[I].Key.c_str());
            if (std::string D = DiferenciaJson(*A[I].Value, *B[I].Value, Ruta + "." + A[I].Key); !D.empty()) return D;
        }
        return {};
    }
    }
    // Reached only by a kind without a case above.
    return Ruta + ": unknown kind";
}

std::string DiferenciaJson(std::string_view Esperado, std::string_view Obtenido)
{
    FJsonValuePtr A, B;
    std::string Error;
    // The prefix tells which of the two texts failed to parse.
    if (!FJsonSerializer::Deserialize(Esperado, A, &Error)) return "expected text: " + Error;
    if (!FJsonSerializer::Deserialize(Obtenido, B, &Error)) return "obtained text: " + Error;
    return DiferenciaJson(*A, *B);
}

std::string RutaFixture(std::string_view Nombre)
{
    return std::string(STRAVIK_FIXTURES) + "/Resolume/" + std::string(Nombre);
}

std::string LeerFixture(std::string_view Nombre)
{
    std::string Texto;
    FFileHelper::LoadFileToString(Texto, RutaFixture(Nombre));
    return Texto;
}
