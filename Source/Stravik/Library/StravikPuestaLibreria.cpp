/*
 * Turns one JSON object of the service into a setup value and formats its date. LeerPuesta copies
 * the plain fields, then the people through LeerAutor, then the optional venue, and returns the
 * result by value, so nothing in it points back into the reply.
 */
#include "Library/StravikPuestaLibreria.h"

#include "Language/StravikIdioma.h"
#include "Library/StravikJsonLibreria.h"

#include "Core/CaseBlind.h"

#include <algorithm>

namespace
{
    FSTRVAutorPuesta LeerAutor(const FJsonObject& Objeto)
    {
        FSTRVAutorPuesta Autor;
        Autor.Nombre = Objeto.GetStringField("nombre");
        Autor.Rol = Objeto.GetStringField("rol");
        Autor.Slug = Objeto.GetStringField("slug");
        Autor.Instagram = Objeto.GetStringField("instagram");
        Autor.bExterno = Objeto.GetBoolField("externo");
        // Only the address is dropped. The check lets later code cut the prefix by its length and
        // find a user name behind it.
        if (!CaseBlind::StartsWith(Autor.Instagram, PrefijoInstagram)) Autor.Instagram.clear();
        return Autor;
    }
}

FSTRVPuesta LeerPuesta(const FJsonObject& Objeto)
{
    FSTRVPuesta Puesta;
    Puesta.Id = EnteroDe(Objeto, "id");
    Puesta.Anio = EnteroDe(Objeto, "anio");
    Puesta.Mes = EnteroDe(Objeto, "mes");
    Puesta.Dia = EnteroDe(Objeto, "dia");
    Puesta.NPantallas = EnteroDe(Objeto, "n_pantallas");
    Puesta.Descargas = EnteroDe(Objeto, "descargas");
    Puesta.Tam = Entero64De(Objeto, "tam");
    Puesta.TipoPuestaTxt = Objeto.GetStringField("tipo_puesta_txt");
    Puesta.Evento = Objeto.GetStringField("evento");
    Puesta.Productora = Objeto.GetStringField("productora");
    Puesta.Descripcion = Objeto.GetStringField("descripcion");
    Puesta.Recinto = Objeto.GetStringField("recinto");
    Puesta.Ext = Objeto.GetStringField("ext");
    Puesta.Imagen = Objeto.GetStringField("imagen");
    Puesta.ImagenChica = Objeto.GetStringField("imagen_chica");
    Puesta.Bajar = Objeto.GetStringField("bajar");
    Puesta.BajarXml = Objeto.GetStringField("bajar_xml");
    Puesta.bEscenografia = Objeto.GetBoolField("escenografia");
    ParaCadaObjeto(Objeto, "autores", [&](const FJsonObject& Entrada) {
        FSTRVAutorPuesta Autor = LeerAutor(Entrada);
        // The filter sits here and not in LeerAutor, which returns a nameless person like any
        // other.
        if (!Autor.Nombre.empty()) Puesta.Autores.push_back(std::move(Autor));
    });
    FJsonObjectPtr Venue;
    // Without this object VenueId stays 0 and the three texts stay empty.
    if (Objeto.TryGetObjectField("venue", Venue))
    {
        Puesta.VenueId = EnteroDe(*Venue, "id");
        Puesta.VenueNombre = Venue->GetStringField("nombre");
        Puesta.VenueCiudad = Venue->GetStringField("ciudad");
        Puesta.VenuePais = Venue->GetStringField("pais");
    }
    return Puesta;
}

std::string TextoFecha(int32_t Dia, int32_t Mes, int32_t Anio)
{
    static constexpr const char* Espanol[] = {"ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sep", "oct", "nov", "dic"};
    static constexpr const char* Ingles[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The clamp keeps the index within 0 to 11: month 0 reads as January and month 13 as December.
    const int32_t Indice = std::clamp(Mes, 1, 12) - 1;
    // With Dia 0, Mes 8 and Anio 2024 the day part is empty and the English result is "Aug 2024".
    std::string Texto = Dia >= 1 ? std::to_string(Dia) + " " : std::string();
    return Texto + (EsEspanol() ? Espanol : Ingles)[Indice] + " " + std::to_string(Anio);
}
