/*
 * Builds and sends the library's HTTP requests and hands each outcome to the caller's handler as a
 * status and a parsed object. PedirGet and PedirPost prepare their requests differently, and both
 * end in Enviar, which attaches the completion step. PedirPost first puts the configured address
 * to PuedeLlevarIdentidad; a refusal still reaches the handler, through the ticker instead of
 * HTTP. The subsystem is held weakly while a reply is awaited, and its state is left to the
 * handlers.
 */
#include "Library/StravikLibreriaServicio.h"

#include "Frame/StravikLog.h"
#include "Library/StravikLibreria.h"

#include "Core/ConfigCache.h"
#include "Core/Lex.h"
#include "Core/StringUtil.h"
#include "Http/HttpModule.h"
#include "Http/Url.h"

namespace
{
    // 8 * 1,048,576 = 8,388,608 bytes.
    constexpr int64_t TopeRespuesta = int64_t(8) << 20;

    // Sends the request; its completion follows the reply rule.
    void Enviar(UStravikLibreria& Libreria, const FHttpRequestPtr& Peticion, FManejadorLibreria Manejador)
    {
        const TWeakObjectPtr<UStravikLibreria> Debil(&Libreria);
        Peticion->SetMaxResponseSize(TopeRespuesta);
        Peticion->OnProcessRequestComplete().BindLambda(
            [Debil, Manejador = std::move(Manejador)](FHttpRequestPtr, FHttpResponsePtr Respuesta, bool bConectado) {
                UStravikLibreria* Viva = Debil.Get();
                if (!Viva) return;
                // These defaults are what the handler gets without a response. A status and an
                // object are independent: an error status with a JSON body still delivers that
                // body, and a 200 with unreadable text delivers null.
                int32_t Estado = 0;
                FJsonObjectPtr Objeto;
                if (bConectado && Respuesta)
                {
                    Estado = Respuesta->GetResponseCode();
                    FJsonSerializer::Deserialize(Respuesta->GetContentAsString(), Objeto);
                }
                Manejador(*Viva, Estado, Objeto);
            });
        Peticion->ProcessRequest();
    }

    // "127.x.y.z" with four decimal parts of 0..255.
    bool EsLoopbackIPv4(std::string_view Host)
    {
        const std::vector<std::string> Partes = StringUtil::Split(Host, ".");
        if (Partes.size() != 4 || Partes[0] != "127") return false;
        for (const std::string& Parte : Partes)
        {
            int32_t Valor = -1;
            const bool bDigitos = !Parte.empty() && Parte.size() <= 3 && Parte.find_first_not_of("0123456789") == std::string::npos;
            if (!bDigitos || !LexTryParseString(Valor, Parte) || Valor > 255) return false;
        }
        return true;
    }
}

std::string AjusteLibreria(std::string_view Clave)
{
    std::string Valor;
    if (GConfig) GConfig->GetString("/Script/Stravik.StravikLibreria", Clave, Valor, GGameIni);
    return Valor;
}

bool PuedeLlevarIdentidad(std::string_view Url)
{
    const std::optional<FHttpUrl> Direccion = FHttpUrl::Parse(Url);
    if (!Direccion || !Direccion->IsWeb()) return false;
    if (Direccion->Scheme == "https") return true;
    // Hosts are compared whole, so a longer name that merely starts with "localhost" does not
    // pass.
    return Direccion->Host == "localhost" || Direccion->Host == "[::1]" || EsLoopbackIPv4(Direccion->Host);
}

void PedirGet(UStravikLibreria& Libreria, const std::string& Consulta, FManejadorLibreria Manejador)
{
    const FHttpRequestPtr Peticion = FHttpModule::Get().CreateRequest();
    Peticion->SetURL(AjusteLibreria("UrlApi") + "?lang=" + CodigoIdioma() + "&" + Consulta);
    Peticion->SetVerb("GET");
    Peticion->SetTimeout(20.0f);
    Enviar(Libreria, Peticion, std::move(Manejador));
}

void PedirPost(UStravikLibreria& Libreria, const FJsonObjectPtr& Cuerpo, FManejadorLibreria Manejador)
{
    const std::string Url = AjusteLibreria("UrlApi");
    if (!PuedeLlevarIdentidad(Url))
    {
        UE_LOG(LogStravik, Warning, "A library request was not sent: the account travels only over https or to this computer");
        const TWeakObjectPtr<UStravikLibreria> Debil(&Libreria);
        // Deferred so that the handler does not run inside PedirPost, just as with a real reply.
        // Returning false makes the ticker entry run once.
        FTSTicker::GetCoreTicker().AddTicker("LibreriaSinEnviar", 0.0f, [Debil, Manejador = std::move(Manejador)](float) {
            if (UStravikLibreria* Viva = Debil.Get()) Manejador(*Viva, 0, nullptr);
            return false;
        });
        return;
    }
    // Removed first, so that the language goes last.
    Cuerpo->RemoveField("lang");
    // This writes into the caller's own object, which must not be null and shows the change
    // afterwards.
    Cuerpo->SetStringField("lang", CodigoIdioma());
    const FHttpRequestPtr Peticion = FHttpModule::Get().CreateRequest();
    Peticion->SetURL(Url);
    Peticion->SetVerb("POST");
    Peticion->SetHeader("Content-Type", "application/json");
    Peticion->SetContentAsString(ToCondensedString(*Cuerpo));
    Peticion->SetTimeout(30.0f);
    Enviar(Libreria, Peticion, std::move(Manejador));
}
