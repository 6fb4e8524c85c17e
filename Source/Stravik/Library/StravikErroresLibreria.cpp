/*
 * Turns a failed reply into the text shown to the user. TextoDeFallo separates a lost connection
 * from a refusal and passes the refusal's code to MensajeDeError, which looks it up in a fixed
 * table and translates the result. A code missing from the table still yields a message, so
 * callers need not check for an empty one.
 */
#include "Library/StravikErroresLibreria.h"

#include "Language/StravikIdioma.h"

#include "Core/CaseBlind.h"

namespace
{
    const TCaseBlindHashMap<std::string>& Mensajes()
    {
        // Built on the first call and shared by later ones. It holds the English texts, and
        // translation happens at lookup, so a change of language needs no rebuild. A new code
        // needs only a new row here.
        static const TCaseBlindHashMap<std::string> Tabla = {
            {"sin_perfil", "Choose your public name first."},
            {"nombre_corto", "The name needs at least 2 characters."},
            {"nombre_invalido", "Use only letters, numbers, spaces and . - _ ' &"},
            {"nombre_usado", "Someone else already uses that name. Try another one."},
            {"faltan_datos_venue", "Fill in the venue name, city and country."},
            {"falta_tipo_otro", "Write what kind of place it is."},
            {"fecha_invalida", "Check the date (year and month; the day is optional)."},
            {"no_editable", "That venue cannot be edited."},
            {"no_existe", "That venue is not yours or is gone."},
            {"demasiadas_ediciones", "You reached the limit of changes for today."},
            {"no_contactable", "This author does not take messages."},
            {"es_uno_mismo", "You cannot write to yourself."},
            {"mensaje_corto", "Write a slightly longer message."},
            {"demasiados_mensajes", "You reached the message limit for now (5 per day, 1 per hour to the same person)."},
            {"coautor_no_existe",
             "A co-author was not found. Use their exact public name (they choose it in My account). If they do not use Stravik, choose NO ACCOUNT."},
            {"externo_nombre_invalido",
             "Check the name of a co-author with no account (at least 2 characters; letters, numbers, spaces and . - _ ' &)."},
            {"instagram_invalido",
             "Check the Instagram of a co-author with no account (the username, e.g. @studio3d, or the link to their profile)."},
            {"demasiadas_subidas", "You reached the limit of venues shared today. Try again tomorrow."},
            {"sin_espacio", "The library is full right now. Try again in a few days."},
            {"imagen_invalida", "The image could not be read. Take the picture again."},
            {"venue_invalido", "The venue file could not be read. Save it and try again."},
            {"xml_invalido", "That file is not a Resolume XML."},
            {"xml_grande", "The Resolume XML is too big (5 MB maximum)."},
            {"pedido_pendiente", "You already have a request waiting. You will get an email when it is answered."},
            {"demasiados_intentos", "Too many attempts. Wait a few minutes."},
        };
        return Tabla;
    }
}

std::string MensajeDeError(std::string_view Codigo)
{
    const auto Mensaje = Mensajes().find(Codigo);
    if (Mensaje != Mensajes().end()) return Traducir(Mensaje->second);
    // Reached for unknown and empty codes. An unknown "cupo_raro" ends the message with "
    // (cupo_raro)", which lets a user report a reason this table does not list; an empty code adds
    // no brackets.
    std::string General = Traducir("It did not work. Check your internet connection and try again.");
    if (!Codigo.empty()) General.append(" (").append(Codigo).append(")");
    return General;
}

std::string TextoDeFallo(int32_t Estado, const FJsonObjectPtr& Respuesta)
{
    // Tested before the reply is looked at: without a connection there is no code, and the lookup
    // would give the general message instead of this more exact one.
    if (Estado == 0) return Traducir("No connection to the server. Check your internet connection and try again.");
    // A missing reply becomes an empty code, which selects the general message. The temporary
    // string lives until the call returns, so the view MensajeDeError receives stays valid
    // throughout.
    return MensajeDeError(Respuesta ? Respuesta->GetStringField("error") : std::string());
}
