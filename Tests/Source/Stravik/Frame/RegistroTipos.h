#pragma once
// Reflected types, passing, kinds and values written as short texts, so that
// the registry's tables can be written the way the declarations read and be
// compared with what reflection holds, whatever C++ spelling the code uses.
//
//   DescribirTipo(*Propiedad) == LeerDeclaracion("const TArray<AActor*>&").Tipo;  // "Array<Object:Actor>"
//   ValorCoincide(*Propiedad, Valor, "(X=1)");   // X is 1, every other member as a new value has it
//
// A type names its kind and the class, structure, enumeration, signature,
// key or element it refers to: "Int", "Str", "Struct:Vector", "Object:Widget",
// "Map<UInt32,Object:Texture2D>", "MulticastDelegate:STRVUpdateResultado".
// A declaration's passing is "value", "const ref", "out", "in and out" (a
// reference written "(in and out)") or "result". A const object pointer is
// an object pointer. Values: numbers as "%g" writes them, True/False, texts
// as they are, None or the class name of a referenced object, "(a,b)" for
// arrays, "((key,value))" for maps and "(Member=value,...)" for structures.

#include <memory>
#include <string>
#include <string_view>

class FProperty;
class UFunction;

struct FDeclaracion
{
    std::string Tipo;
    std::string Paso;
};

// "FVector& (out)" -> {"Struct:Vector", "out"}.
FDeclaracion LeerDeclaracion(std::string_view Texto);
// The same for a reflected parameter or member.
FDeclaracion DescribirDeclaracion(const FProperty& Propiedad);
std::string DescribirTipo(const FProperty& Propiedad);

// "EditAnywhere, BlueprintReadWrite, public": the member's specifiers, then its access.
std::string DescribirEspecificadores(const FProperty& Propiedad);
// "static, pure", "member, not Blueprint-callable, protected"; a function that
// is not native or not final says so.
std::string DescribirClaseDeFuncion(const UFunction& Funcion);
// "Name: Type; Name: Type" with the declaration order of the parameters (the result left out).
std::string DescribirParametros(const UFunction& Funcion);
// The same for a table's "Name: C++ type; ..." text.
std::string NormalizarParametros(std::string_view Texto);

std::string DescribirValor(const FProperty& Tipo, const void* Valor);
// True when the value reads Esperado; a structure written with only some of
// its members must keep every other member as a new value of its type has it.
bool ValorCoincide(const FProperty& Tipo, const void* Valor, std::string_view Esperado);

// A value of a property's type as a new one starts: zero, empty, a
// structure's defaults.
class FValorNuevo
{
public:
    explicit FValorNuevo(const FProperty& InTipo);
    ~FValorNuevo();
    FValorNuevo(const FValorNuevo&) = delete;
    FValorNuevo& operator=(const FValorNuevo&) = delete;

    void* Datos() const { return Memoria; }

private:
    const FProperty& Tipo;
    void* Memoria;
};
