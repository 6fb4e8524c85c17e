#pragma once
// A setup of the library (one LED-screen layout somebody used at a venue on
// a date) as the service describes it, the people credited in it, its
// reading from a reply and the date text the cards show.
//
//   const FSTRVPuesta Puesta = LeerPuesta(Objeto);     // one element of "puestas"
//   CrearTexto(TextoFecha(Puesta.Dia, Puesta.Mes, Puesta.Anio), ...);   // "5 Aug 2024"
//
// LeerPuesta never fails: missing or mistyped keys read as 0, empty or false
// (the library's reading rules, StravikJsonLibreria.h; a number where a text
// is expected is taken as its text), people without a name are dropped, and
// an Instagram address that is not a profile address (it must begin with
// PrefijoInstagram, compared ignoring case) is emptied, the person kept. The
// setup's venue comes from its optional object "venue".
// TextoFecha: the day and a space when it is 1 or more, the month's
// abbreviation in the language on now (month clamped to 1..12), a space and
// the year.

#include "Formats/JsonObject.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// 26 characters: the cards show what follows it as the user name.
inline constexpr std::string_view PrefijoInstagram = "https://www.instagram.com/";

struct FSTRVAutorPuesta
{
    // Never empty.
    std::string Nombre;
    // As display text; may be empty.
    std::string Rol;
    // Key of the person's author page; empty: none.
    std::string Slug;
    // A profile address, or empty.
    std::string Instagram;
    // No account in the library.
    bool bExterno = false;
};

struct FSTRVPuesta
{
    int32_t Id = 0;
    int32_t Anio = 0;
    int32_t Mes = 0;
    // 0: not given.
    int32_t Dia = 0;
    int32_t NPantallas = 0;
    int32_t Descargas = 0;
    // Bytes of the venue file.
    int64_t Tam = 0;
    std::string TipoPuestaTxt;
    std::string Evento;
    std::string Productora;
    std::string Descripcion;
    // The room's size as the service writes it; the cards add " m".
    std::string Recinto;
    // Addresses of the full-size and the small picture.
    std::string Imagen;
    std::string ImagenChica;
    // Addresses of the venue file and of its Resolume XML (empty: none).
    std::string Bajar;
    std::string BajarXml;
    // "strv" (or empty) for a venue package, anything else for a plain venue document.
    std::string Ext;
    bool bEscenografia = false;
    std::vector<FSTRVAutorPuesta> Autores;
    // The library venue it belongs to (0: not given).
    int32_t VenueId = 0;
    std::string VenueNombre;
    std::string VenueCiudad;
    std::string VenuePais;
};

FSTRVPuesta LeerPuesta(const FJsonObject& Objeto);
std::string TextoFecha(int32_t Dia, int32_t Mes, int32_t Anio);
