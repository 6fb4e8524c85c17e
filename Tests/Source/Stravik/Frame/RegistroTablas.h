#pragma once
// The reflected names as the engine content expects them: every class with
// its engine base and specifiers, every property, structure field,
// enumeration value, delegate and function, written the way the
// declarations read (types and passing as RegistroTipos.h reads them).
// Properties, fields and functions are in declaration order within their
// class or structure.
//
//   for (const FFilaFuncion& Fila : TablaFunciones()) ...
//
// Classes are named in C++ ("UStravikBandera"); the registry knows them
// without the U or A. Structures are named as registered ("STRVSalida").

#include <cstdint>
#include <span>

inline constexpr const char* PaqueteStravik = "/Script/Stravik";
inline constexpr const char* PaqueteDialogos = "/Script/STRVDialogos";

struct FFilaClase
{
    const char* Paquete;
    const char* Nombre;
    const char* Base;
    // "Abstract", "NotPlaceable" or nothing.
    const char* Especificadores;
};

struct FFilaPropiedad
{
    const char* Clase;
    const char* Nombre;
    const char* Tipo;
    const char* Especificadores;
    // As read from a new object.
    const char* Valor;
};

// Every field is EditAnywhere and BlueprintReadWrite; structures live in "/Script/Stravik".
struct FFilaCampo
{
    const char* Estructura;
    const char* Nombre;
    const char* Tipo;
    // As a new value has it.
    const char* Valor;
};

struct FFilaEnumeracion
{
    const char* Paquete;
    const char* Nombre;
    // The integer type that stores it wherever it is used.
    const char* Almacen;
    const char* Entrada;
    int64_t Valor;
};

// A multicast signature declared at package level, without result.
struct FFilaDelegado
{
    const char* Paquete;
    const char* Nombre;
    const char* Parametros;
};

struct FFilaFuncion
{
    const char* Clase;
    const char* Nombre;
    // "Name: C++ type; ..." (empty: none).
    const char* Parametros;
    // Empty: none.
    const char* Resultado;
    // "static, pure", "member, not Blueprint-callable, protected", ...
    const char* Forma;
    // What a call with a default frame and no world answers: "Name=value; ..."
    // for the outputs that differ from a new value of their type ("*": any
    // value; "{raiz}" stands for the test's root folder).
    const char* Vacio;
};

std::span<const FFilaClase> TablaClases();
std::span<const FFilaPropiedad> TablaPropiedades();
std::span<const FFilaCampo> TablaCampos();
std::span<const FFilaEnumeracion> TablaEnumeraciones();
std::span<const FFilaDelegado> TablaDelegados();
std::span<const FFilaFuncion> TablaFunciones();
