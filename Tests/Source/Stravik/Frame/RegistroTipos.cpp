/*
 * Turns two sources into one notation so that they can be compared as plain strings: declarations
 * written in C++ and the properties and functions found by reflection. LeerDeclaracion and
 * NormalizarParametros read the written side, DescribirDeclaracion and DescribirParametros the
 * registered side, and both end in forms such as "Px: Int (value)". Values are described in the
 * same spirit, and ValorCoincide lets a structure list just the members that differ from a new
 * value, which FValorNuevo builds. Text that cannot be read mostly becomes "?" or an odd name, so
 * it shows up as a mismatch in the comparison.
 */
#include "Frame/RegistroTipos.h"

#include "Core/StringUtil.h"
#include "Object/Class.h"
#include "Object/Reflection.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <new>
#include <vector>

namespace
{
    // Ending of the registered name of a delegate's signature function; the written side names the
    // delegate without it.
    constexpr std::string_view SufijoFirma = "__DelegateSignature";

    bool EmpiezaCon(std::string_view Texto, std::string_view Prefijo)
    {
        return Texto.substr(0, Prefijo.size()) == Prefijo;
    }

    bool TerminaCon(std::string_view Texto, std::string_view Sufijo)
    {
        // The size goes first: with a shorter text the subtraction would wrap and substr would
        // throw.
        return Texto.size() >= Sufijo.size() && Texto.substr(Texto.size() - Sufijo.size()) == Sufijo;
    }

    // Splits at Separador where no bracket of "<(" is open.
    std::vector<std::string_view> PartirFuera(std::string_view Texto, char Separador)
    {
        std::vector<std::string_view> Partes;
        // Both kinds of bracket share one counter. "FString, TMap<int32, FName>" splits at the
        // first comma and keeps the map whole.
        int Profundidad = 0;
        size_t Inicio = 0;
        for (size_t I = 0; I < Texto.size(); ++I)
        {
            const char C = Texto[I];
            if (C == '<' || C == '(') ++Profundidad;
            else if (C == '>' || C == ')') --Profundidad;
            else if (C == Separador && Profundidad == 0)
            {
                Partes.push_back(Texto.substr(Inicio, I - Inicio));
                Inicio = I + 1;
            }
        }
        // The last part is added even when it is empty, so an empty text gives one empty part.
        // Callers that accept an empty text test for it first.
        Partes.push_back(Texto.substr(Inicio));
        return Partes;
    }

    // The text between "Prefijo<" and the closing ">", when Texto is such a template.
    bool Argumento(std::string_view Texto, std::string_view Prefijo, std::string_view& Dentro)
    {
        if (!EmpiezaCon(Texto, Prefijo) || !TerminaCon(Texto, ">") || Texto.size() <= Prefijo.size() + 1) return false;
        // Rejects a longer name that merely begins with Prefijo.
        if (Texto[Prefijo.size()] != '<') return false;
        // Leaves out the prefix and two brackets: "TArray<int32>" has 13 characters, and 13 - 6 -
        // 2 = 5 gives "int32".
        Dentro = Texto.substr(Prefijo.size() + 1, Texto.size() - Prefijo.size() - 2);
        return true;
    }

    std::string NombreDeFirma(const UFunction* Firma)
    {
        if (!Firma) return "?";
        std::string_view Nombre = Firma->GetName();
        if (TerminaCon(Nombre, SufijoFirma)) Nombre.remove_suffix(SufijoFirma.size());
        return std::string(Nombre);
    }

    std::string NombreDeClase(const FObjectPropertyBase& Referencia)
    {
        const UClass* Clase = Referencia.GetPropertyClass();
        return Clase ? Clase->GetName() : "?";
    }

    // "UStravikPanelLuz" -> "Object:StravikPanelLuz"
    std::string TipoObjeto(std::string_view Clase)
    {
        // The temporary string lives until the call returns, so its c_str() stays usable.
        return "Object:" + ReflectedNameOf(std::string(StringUtil::Trim(Clase)).c_str());
    }

    // Reads a C++ type into the notation of DescribirTipo, calling itself for the contents of
    // arrays and maps: "TMap<FName, TArray<int32>>" becomes "Map<Name,Array<Int>>". What matches
    // no earlier form ends as a structure.
    std::string TipoDeCpp(std::string_view Texto)
    {
        Texto = StringUtil::Trim(Texto);
        // A leading const is dropped here because how a parameter is passed is told apart, by
        // LeerDeclaracion.
        if (EmpiezaCon(Texto, "const ")) Texto = StringUtil::Trim(Texto.substr(6));
        static const std::map<std::string_view, std::string_view> Simples = {
            {"bool", "Bool"}, {"uint8", "Byte"}, {"int32", "Int"}, {"int64", "Int64"}, {"uint32", "UInt32"},
            {"uint64", "UInt64"}, {"float", "Float"}, {"double", "Double"}, {"FString", "Str"}, {"FName", "Name"},
            {"FText", "Text"},
        };
        if (const auto Simple = Simples.find(Texto); Simple != Simples.end()) return std::string(Simple->second);
        std::string_view Dentro;
        if (TerminaCon(Texto, "*")) return TipoObjeto(Texto.substr(0, Texto.size() - 1));
        if (Argumento(Texto, "TObjectPtr", Dentro)) return TipoObjeto(Dentro);
        if (Argumento(Texto, "TArray", Dentro)) return "Array<" + TipoDeCpp(Dentro) + ">";
        if (Argumento(Texto, "TMap", Dentro))
        {
            const std::vector<std::string_view> Partes = PartirFuera(Dentro, ',');
            // A map needs exactly a key and a value.
            if (Partes.size() != 2) return "?";
            return "Map<" + TipoDeCpp(Partes[0]) + "," + TipoDeCpp(Partes[1]) + ">";
        }
        if (EmpiezaCon(Texto, "multicast ")) return "MulticastDelegate:" + std::string(StringUtil::Trim(Texto.substr(10)));
        // The second letter must be a capital for E or F to count as a prefix, so a name such as
        // "Fila" keeps its F. The cast is needed because isupper is undefined for negative
        // characters.
        const bool bPrefijo = Texto.size() > 1 && std::isupper(static_cast<unsigned char>(Texto[1]));
        if (bPrefijo && Texto[0] == 'E') return "Enum:" + std::string(Texto);
        // Structures are written with or without their F.
        if (bPrefijo && Texto[0] == 'F') Texto.remove_prefix(1);
        return "Struct:" + std::string(Texto);
    }

    std::string Numero(double Valor)
    {
        // %g keeps six significant digits, so a float 0.1 widened to double reads "0.1" instead of
        // showing its rounding. Large numbers change form: 1000000 reads "1e+06".
        char Texto[40];
        std::snprintf(Texto, sizeof(Texto), "%g", Valor);
        return Texto;
    }

    std::string Lista(const std::vector<std::string>& Partes)
    {
        return "(" + StringUtil::Join(Partes, ",") + ")";
    }

    // "A=1,B=(X=2)" -> {{"A", "1"}, {"B", "(X=2)"}}; false when a part has no "=".
    bool LeerMiembros(std::string_view Texto, std::map<std::string, std::string, std::less<>>& Miembros)
    {
        // Nothing between the brackets means that no member is listed, which is allowed.
        if (StringUtil::Trim(Texto).empty()) return true;
        for (std::string_view Parte : PartirFuera(Texto, ','))
        {
            const size_t Igual = Parte.find('=');
            if (Igual == std::string_view::npos) return false;
            // Cut at the first "=", so a nested "(X=2)" stays whole for a later call. The name is
            // trimmed but the value is not, and a repeated name keeps its last value.
            Miembros[std::string(StringUtil::Trim(Parte.substr(0, Igual)))] = std::string(Parte.substr(Igual + 1));
        }
        return true;
    }
}

FDeclaracion LeerDeclaracion(std::string_view Texto)
{
    Texto = StringUtil::Trim(Texto);
    struct FMarca
    {
        std::string_view Sufijo;
        const char* Paso;
    };
    // C++ alone does not tell an output from a parameter passed in and out, so the written text
    // marks them after the "&". "TArray<FName>& (out)" gives "Array<Name>" and "out".
    for (const FMarca& Marca : {FMarca{"& (in and out)", "in and out"}, FMarca{"& (out)", "out"}})
    {
        if (TerminaCon(Texto, Marca.Sufijo)) return {TipoDeCpp(Texto.substr(0, Texto.size() - Marca.Sufijo.size())), Marca.Paso};
    }
    // An unmarked reference has to be const. Without const the "&" stays in the type, and "int32&"
    // reads as "Struct:int32&".
    if (TerminaCon(Texto, "&") && EmpiezaCon(Texto, "const ")) return {TipoDeCpp(Texto.substr(0, Texto.size() - 1)), "const ref"};
    return {TipoDeCpp(Texto), "value"};
}

std::string DescribirTipo(const FProperty& Propiedad)
{
    const EPropertyKind Tipo = Propiedad.GetKind();
    if (const auto* Enumeracion = CastField<FEnumProperty>(&Propiedad)) return "Enum:" + Enumeracion->GetEnum()->GetName();
    // A byte that carries an enumeration reads the same as an enum property; a plain byte goes on
    // to the last line.
    if (const auto* Byte = CastField<FByteProperty>(&Propiedad); Byte && Byte->GetEnum()) return "Enum:" + Byte->GetEnum()->GetName();
    if (const auto* Estructura = CastField<FStructProperty>(&Propiedad)) return "Struct:" + Estructura->GetStruct()->GetName();
    // The kind stays in front because this base covers several sorts of reference: a plain pointer
    // reads "Object:" and a weak one has its own word.
    if (const auto* Referencia = CastField<FObjectPropertyBase>(&Propiedad)) return std::string(PropertyKindName(Tipo)) + ":" + NombreDeClase(*Referencia);
    if (const auto* Arreglo = CastField<FArrayProperty>(&Propiedad)) return "Array<" + DescribirTipo(*Arreglo->GetInner()) + ">";
    if (const auto* Mapa = CastField<FMapProperty>(&Propiedad))
    {
        return "Map<" + DescribirTipo(*Mapa->GetKeyProperty()) + "," + DescribirTipo(*Mapa->GetValueProperty()) + ">";
    }
    if (const auto* Conjunto = CastField<FSetProperty>(&Propiedad)) return "Set<" + DescribirTipo(*Conjunto->GetElementProperty()) + ">";
    if (const auto* Multiple = CastField<FMulticastDelegateProperty>(&Propiedad)) return "MulticastDelegate:" + NombreDeFirma(Multiple->GetSignatureFunction());
    if (const auto* Delegado = CastField<FDelegateProperty>(&Propiedad)) return "Delegate:" + NombreDeFirma(Delegado->GetSignatureFunction());
    return PropertyKindName(Tipo);
}

FDeclaracion DescribirDeclaracion(const FProperty& Propiedad)
{
    const char* Paso = "value";
    // Tested first, so a result that also carries the out flag still reads as "result".
    if (Propiedad.HasAnyPropertyFlags(CPF_ReturnParm)) Paso = "result";
    else if (Propiedad.HasAnyPropertyFlags(CPF_OutParm)) Paso = Propiedad.HasAnyPropertyFlags(CPF_ReferenceParm) ? "in and out" : "out";
    else if (Propiedad.HasAnyPropertyFlags(CPF_ReferenceParm)) Paso = "const ref";
    return {DescribirTipo(Propiedad), Paso};
}

std::string DescribirEspecificadores(const FProperty& Propiedad)
{
    // The order of these tests is the order of the text, and the access comes last, so expected
    // strings have to be written the same way.
    std::vector<std::string> Partes;
    if (Propiedad.HasAnyPropertyFlags(CPF_Edit)) Partes.push_back("EditAnywhere");
    if (Propiedad.HasAnyPropertyFlags(CPF_BlueprintVisible))
    {
        Partes.push_back(Propiedad.HasAnyPropertyFlags(CPF_BlueprintReadOnly) ? "BlueprintReadOnly" : "BlueprintReadWrite");
    }
    if (Propiedad.HasAnyPropertyFlags(CPF_BlueprintAssignable)) Partes.push_back("BlueprintAssignable");
    if (Propiedad.HasAnyPropertyFlags(CPF_Transient)) Partes.push_back("Transient");
    if (Propiedad.HasAnyPropertyFlags(CPF_Config)) Partes.push_back("Config");
    Partes.push_back(Propiedad.HasAnyPropertyFlags(CPF_Private) ? "private" : Propiedad.HasAnyPropertyFlags(CPF_Protected) ? "protected" : "public");
    return StringUtil::Join(Partes, ", ");
}

std::string DescribirClaseDeFuncion(const UFunction& Funcion)
{
    std::string Texto = Funcion.HasAnyFunctionFlags(FUNC_Static) ? "static" : "member";
    // Pure wins over callable when a function has both flags.
    if (Funcion.HasAnyFunctionFlags(FUNC_BlueprintPure)) Texto += ", pure";
    else if (Funcion.HasAnyFunctionFlags(FUNC_BlueprintCallable)) Texto += ", callable";
    else Texto += ", not Blueprint-callable";
    // Public, native and final go unmentioned; their absence is what gets written. An ordinary
    // pure static function is just "static, pure".
    if (Funcion.HasAnyFunctionFlags(FUNC_Protected)) Texto += ", protected";
    else if (Funcion.HasAnyFunctionFlags(FUNC_Private)) Texto += ", private";
    else if (!Funcion.HasAnyFunctionFlags(FUNC_Public)) Texto += ", not public";
    if (!Funcion.HasAnyFunctionFlags(FUNC_Native)) Texto += ", not native";
    if (!Funcion.HasAnyFunctionFlags(FUNC_Final)) Texto += ", not final";
    return Texto;
}

std::string DescribirParametros(const UFunction& Funcion)
{
    std::vector<std::string> Partes;
    for (const FProperty* Parametro : Funcion.GetParameters())
    {
        // The result is left out because the tables keep it in a column of its own.
        if (Parametro->HasAnyPropertyFlags(CPF_ReturnParm)) continue;
        const FDeclaracion Declaracion = DescribirDeclaracion(*Parametro);
        Partes.push_back(Parametro->GetName() + ": " + Declaracion.Tipo + " (" + Declaracion.Paso + ")");
    }
    return StringUtil::Join(Partes, "; ");
}

// Brings a table's parameter text to the form of DescribirParametros: "Nombre: const FString&; Px:
// int32" becomes "Nombre: Str (const ref); Px: Int (value)".
std::string NormalizarParametros(std::string_view Texto)
{
    std::vector<std::string> Partes;
    // Without this the split would give one empty part, which has no colon and would read as an
    // error.
    if (StringUtil::Trim(Texto).empty()) return {};
    for (std::string_view Parte : PartirFuera(Texto, ';'))
    {
        const size_t DosPuntos = Parte.find(':');
        // Gives up on the whole list and returns the unreadable part, so that the failed
        // comparison shows it.
        if (DosPuntos == std::string_view::npos) return "? " + std::string(Parte);
        const FDeclaracion Declaracion = LeerDeclaracion(Parte.substr(DosPuntos + 1));
        Partes.push_back(std::string(StringUtil::Trim(Parte.substr(0, DosPuntos))) + ": " + Declaracion.Tipo + " (" + Declaracion.Paso + ")");
    }
    return StringUtil::Join(Partes, "; ");
}

std::string DescribirValor(const FProperty& Tipo, const void* Valor)
{
    // Goes through Numero, so expected values are written with at most six significant digits.
    if (Tipo.GetKind() == EPropertyKind::Float || Tipo.GetKind() == EPropertyKind::Double) return Numero(GetNumericValue(Tipo, Valor));
    if (const auto* Estructura = CastField<FStructProperty>(&Tipo))
    {
        std::vector<std::string> Partes;
        for (const FProperty* Miembro : Estructura->GetStruct()->GetProperties())
        {
            // Each member is described in turn, so nested structures come out as "(A=1,B=(X=2))".
            Partes.push_back(Miembro->GetName() + "=" + DescribirValor(*Miembro, Miembro->ContainerPtrToValuePtr<void>(Valor)));
        }
        return Lista(Partes);
    }
    if (Tipo.GetKind() == EPropertyKind::Object || Tipo.GetKind() == EPropertyKind::WeakObject)
    {
        const UObject* Objeto = Tipo.GetKind() == EPropertyKind::Object ? FObjectProperty::GetObjectPropertyValue(Valor)
                                                                         : static_cast<const FWeakObjectPtr*>(Valor)->Get();
        // An object is described by its class, not by its own name, so two objects of one class
        // read alike. A null reference reads "None".
        return Objeto ? Objeto->GetClass()->GetName() : "None";
    }
    if (const auto* Arreglo = CastField<FArrayProperty>(&Tipo))
    {
        std::vector<std::string> Partes;
        // GetRawPtr is given a pointer without const, though the element is only read.
        for (int32_t I = 0; I < Arreglo->Num(Valor); ++I) Partes.push_back(DescribirValor(*Arreglo->GetInner(), Arreglo->GetRawPtr(const_cast<void*>(Valor), I)));
        return Lista(Partes);
    }
    if (const auto* Mapa = CastField<FMapProperty>(&Tipo))
    {
        std::vector<std::string> Partes;
        // Pairs keep the order in which the map visits them, and the expected text has to follow
        // it.
        Mapa->ForEachPair(const_cast<void*>(Valor), [&](const void* Clave, void* Dato) {
            Partes.push_back("(" + DescribirValor(*Mapa->GetKeyProperty(), Clave) + "," + DescribirValor(*Mapa->GetValueProperty(), Dato) + ")");
        });
        return Lista(Partes);
    }
    if (const auto* Conjunto = CastField<FSetProperty>(&Tipo))
    {
        std::vector<std::string> Partes;
        Conjunto->ForEachElement(Valor, [&](const void* Elemento) { Partes.push_back(DescribirValor(*Conjunto->GetElementProperty(), Elemento)); });
        return Lista(Partes);
    }
    return Tipo.ExportText(Valor);
}

// Accepts the full description or, for a structure, a shorter one. With X = 2 and Y as new,
// "(X=2)" matches; "()" matches when no member differs from a new value.
bool ValorCoincide(const FProperty& Tipo, const void* Valor, std::string_view Esperado)
{
    if (DescribirValor(Tipo, Valor) == Esperado) return true;
    const auto* Estructura = CastField<FStructProperty>(&Tipo);
    // The short form ends here for other types: structures inside an array, map or set have to be
    // written in full.
    if (!Estructura || !EmpiezaCon(Esperado, "(") || !TerminaCon(Esperado, ")")) return false;
    std::map<std::string, std::string, std::less<>> Listados;
    if (!LeerMiembros(Esperado.substr(1, Esperado.size() - 2), Listados)) return false;
    // Holds the defaults for the loop below and has to outlive the pointers taken into it.
    const FValorNuevo Nuevo(Tipo);
    size_t Encontrados = 0;
    for (const FProperty* Miembro : Estructura->GetStruct()->GetProperties())
    {
        const void* Mio = Miembro->ContainerPtrToValuePtr<void>(Valor);
        const auto Listado = Listados.find(Miembro->GetName());
        if (Listado == Listados.end())
        {
            // A member left out of the text still counts: it must equal its default, or the
            // difference would go unnoticed.
            if (!Miembro->Identical(Mio, Miembro->ContainerPtrToValuePtr<void>(Nuevo.Datos()))) return false;
            continue;
        }
        ++Encontrados;
        // A nested structure may be shortened too. Its missing members are compared with a new
        // value of its own type, not with what the outer structure gives it.
        if (!ValorCoincide(*Miembro, Mio, Listado->second)) return false;
    }
    // A listed name that is no member is a fault of the table.
    return Encontrados == Listados.size();
}

// Requests at least one byte, aligned for any ordinary type, since the property's type is known
// only at run time.
FValorNuevo::FValorNuevo(const FProperty& InTipo)
    : Tipo(InTipo),
      Memoria(::operator new(static_cast<size_t>(std::max(InTipo.GetSize(), 1)), std::align_val_t(alignof(std::max_align_t))))
{
    // The memory is raw until this call, which builds the default value in it.
    Tipo.InitializeValue(Memoria);
}

FValorNuevo::~FValorNuevo()
{
    // The value goes before its memory, because it may own strings or arrays. The delete has to
    // name the same alignment as the new.
    Tipo.DestroyValue(Memoria);
    ::operator delete(Memoria, std::align_val_t(alignof(std::max_align_t)));
}
