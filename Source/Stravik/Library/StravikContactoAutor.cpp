/*
 * Checks and sends the message typed on the author page, then reports the outcome in the status
 * line. EnviarMensaje builds the body, marks the page busy and hands PedirPost the callback
 * AlRecibirContacto, which lifts that mark for a good and a failed reply alike. Both work on the
 * same UStravikLibreria and call Refrescar after changing it.
 */
#include "Library/StravikContactoAutor.h"

#include "Language/StravikIdioma.h"
#include "Library/StravikCuentaLibreria.h"
#include "Library/StravikErroresLibreria.h"
#include "Library/StravikLibreria.h"
#include "Library/StravikLibreriaServicio.h"

#include "Core/StringUtil.h"
#include "Core/Utf8.h"

namespace
{
    void AlRecibirContacto(UStravikLibreria& Libreria, int32_t Estado, const FJsonObjectPtr& Respuesta)
    {
        Libreria.bOcupado = false;
        if (Respuesta && Respuesta->GetBoolField("ok"))
        {
            Libreria.MensajeContacto.clear();
            Libreria.bContactoAbierto = false;
            Libreria.Estado = Traducir("Message sent. If they answer, it reaches your email.");
            Libreria.bEstadoError = false;
        }
        else
        {
            Libreria.Estado = TextoDeFallo(Estado, Respuesta);
            Libreria.bEstadoError = true;
        }
        Libreria.Refrescar();
    }
}

void EnviarMensaje(UStravikLibreria& Libreria)
{
    // Measures decoded characters, not bytes: nine two-byte letters take 18 bytes and are still
    // refused.
    if (Utf8::Decode(StringUtil::Trim(Libreria.MensajeContacto)).size() < 10)
    {
        Libreria.MostrarError(Traducir("Write a slightly longer message."));
        return;
    }
    const FJsonObjectPtr Cuerpo = std::make_shared<FJsonObject>();
    AgregarIdentidad(*Cuerpo);
    Cuerpo->SetStringField("accion", "contactar");
    Cuerpo->SetStringField("slug", Libreria.AutorSlug);
    Cuerpo->SetStringField("mensaje", std::string(Utf8::Left(Libreria.MensajeContacto, LimiteMensaje)));
    Libreria.bOcupado = true;
    Libreria.Estado.clear();
    Libreria.Refrescar();
    PedirPost(Libreria, Cuerpo, AlRecibirContacto);
}
