/*
 * Loads one of the user's shared setups into an edit form and sends the changed texts back.
 * PedirMiPuesta asks for the setup and AlRecibirMiPuesta copies the reply into the Editar* fields
 * of UStravikLibreria. ConstruirEditar draws the form over those fields, and GuardarEdicion checks
 * the co-authors and posts what CuerpoEdicion builds from them. The fields are the only link
 * between loading, drawing and saving, so a value missing from any of the three steps is lost.
 * Each request sets the busy mark, and its reply handler clears it first.
 */
#include "Library/StravikEditarPuesta.h"

#include "Language/StravikIdioma.h"
#include "Library/StravikCompartirLibreria.h"
#include "Library/StravikCuentaLibreria.h"
#include "Library/StravikErroresLibreria.h"
#include "Library/StravikJsonLibreria.h"
#include "Library/StravikEstiloLibreria.h"
#include "Library/StravikLibreria.h"
#include "Library/StravikLibreriaServicio.h"
#include "Library/StravikMarcoLibreria.h"
#include "Library/StravikMisVenues.h"

#include "Core/CaseBlind.h"
#include "Core/Lex.h"
#include "Core/StringUtil.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/STextBlock.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
    // A number of the reply as decimal text; empty when it is not there.
    std::string TextoNumero(const FJsonObject& Objeto, const char* Clave)
    {
        // Tells an absent number from a zero: a missing "mes" leaves its box empty, while 0 would
        // give "0". A value that is not of number type counts as absent.
        return Objeto.HasTypedField(EJson::Number, Clave) ? std::to_string(EnteroDe(Objeto, Clave)) : std::string();
    }

    // The texts of an array (numbers as they are written), without repeats that differ only in case.
    std::vector<std::string> TextosDistintos(const FJsonObject& Objeto, const char* Clave)
    {
        std::vector<std::string> Textos;
        const FJsonArray* Lista = nullptr;
        if (!Objeto.TryGetArrayField(Clave, Lista)) return Textos;
        for (const FJsonValuePtr& Valor : *Lista)
        {
            std::string Texto;
            // Entries that are null or cannot be read as text are skipped without dropping the
            // rest of the list.
            if (!Valor || !Valor->TryGetString(Texto)) continue;
            // The first spelling wins and the order is kept: "DJ", "dj", 3 gives "DJ" and "3".
            const bool bRepetido = std::any_of(Textos.begin(), Textos.end(), [&](const std::string& Ya) { return CaseBlind::Equals(Ya, Texto); });
            if (!bRepetido) Textos.push_back(std::move(Texto));
        }
        return Textos;
    }

    FSTRVCoautores LeerCoautores(const FJsonObject& Respuesta)
    {
        FSTRVCoautores Coautores;
        const FJsonArray* Lista = nullptr;
        if (!Respuesta.TryGetArrayField("coautores", Lista)) return Coautores;
        for (const FJsonValuePtr& Valor : *Lista)
        {
            FJsonObjectPtr Objeto;
            // An entry that is not an object is skipped, so the list can end up shorter than the
            // one in the reply.
            if (!Valor || !Valor->TryGetObject(Objeto)) continue;
            auto Coautor = std::make_shared<FSTRVCoautor>();
            Coautor->Nombre = Objeto->GetStringField("nombre");
            Coautor->Estado = Objeto->GetStringField("estado");
            Coautor->bExterno = Objeto->GetBoolField("externo");
            Coautor->Instagram = Objeto->GetStringField("instagram");
            Coautor->Roles = TextosDistintos(*Objeto, "roles");
            // A co-author is never left without a role; "otro" stands in when the reply gives
            // none.
            if (Coautor->Roles.empty()) Coautor->Roles = {"otro"};
            // The service already holds the e-mail.
            Coautor->bMailOpcional = true;
            Coautores.push_back(std::move(Coautor));
        }
        return Coautores;
    }

    // Reads the number a box starts with. Valor begins at 0, which is what an empty box sends.
    int32_t EnteroInicial(const std::string& Texto)
    {
        int32_t Valor = 0;
        LexFromString(Valor, Texto);
        return Valor;
    }

    void AlGuardarEdicion(UStravikLibreria& Libreria, int32_t Estado, const FJsonObjectPtr& Respuesta)
    {
        Libreria.bOcupado = false;
        if (Respuesta && Respuesta->GetBoolField("ok"))
        {
            const std::string Resultado = Respuesta->GetStringField("resultado");
            // The reload is started before the message is set, so nothing it does to the status
            // line while starting can wipe the message.
            PedirMisVenues(Libreria);
            // Any other "resultado", a missing one included, counts as saved, because the reply
            // already said "ok".
            const char* Mensaje = CaseBlind::Equals(Resultado, "pendiente")     ? "Done: the change is under review; we email you when it is published."
                                  : CaseBlind::Equals(Resultado, "sin_cambios") ? "There was nothing different to save."
                                                                                : "Done: changes saved.";
            Libreria.Estado = Traducir(Mensaje);
            Libreria.bEstadoError = false;
            Libreria.Refrescar();
            return;
        }
        const std::string Nombre = Respuesta ? Respuesta->GetStringField("nombre") : std::string();
        // Some refusals carry a "nombre", added in brackets to show which entry is meant:
        // "studio3d" puts " (studio3d)" after the message. Without a connection there is no such
        // detail, so status 0 adds nothing.
        Libreria.Estado = TextoDeFallo(Estado, Respuesta) + (Estado != 0 && !Nombre.empty() ? " (" + Nombre + ")" : "");
        Libreria.bEstadoError = true;
        Libreria.Refrescar();
    }
}

void PedirMiPuesta(UStravikLibreria& Libreria, int32_t Id)
{
    const FJsonObjectPtr Cuerpo = std::make_shared<FJsonObject>();
    AgregarIdentidad(*Cuerpo);
    Cuerpo->SetStringField("accion", "mi_puesta");
    Cuerpo->SetNumberField("id", Id);
    Libreria.bOcupado = true;
    Libreria.Estado.clear();
    Libreria.Refrescar();
    // Id travels with the callback, so the reply handler still knows which setup was asked for
    // when the reply does not name it.
    PedirPost(Libreria, Cuerpo, [Id](UStravikLibreria& Viva, int32_t Estado, const FJsonObjectPtr& Respuesta) { AlRecibirMiPuesta(Viva, Id, Estado, Respuesta); });
}

void AlRecibirMiPuesta(UStravikLibreria& Libreria, int32_t Id, int32_t Estado, const FJsonObjectPtr& Respuesta)
{
    Libreria.bOcupado = false;
    FJsonObjectPtr Puesta;
    // The null test has to come first, as the other two use the reply. All three pass before any
    // Editar* field is written, so a bad reply cannot leave the form half changed.
    if (!Respuesta || !Respuesta->GetBoolField("ok") || !Respuesta->TryGetObjectField("puesta", Puesta))
    {
        Libreria.Estado = TextoDeFallo(Estado, Respuesta);
        Libreria.bEstadoError = true;
        Libreria.Refrescar();
        return;
    }
    // Saving must name the setup that was asked for, not setup 0.
    const int32_t IdRespuesta = EnteroDe(*Respuesta, "id");
    // If 42 was asked for and the reply gives 0, 42 stays.
    Libreria.EditarId = IdRespuesta >= 1 ? IdRespuesta : Id;
    Libreria.EditarEstado = Respuesta->GetStringField("estado");
    Libreria.bEditarEnRevision = Respuesta->GetBoolField("en_revision");
    // Cleared first, so that a reply without "venue" does not show the previous setup's heading.
    Libreria.EditarVenueTexto.clear();
    FJsonObjectPtr Venue;
    if (Respuesta->TryGetObjectField("venue", Venue)) Libreria.EditarVenueTexto = Venue->GetStringField("nombre") + " · " + Venue->GetStringField("ciudad");

    Libreria.EditarAnio = TextoNumero(*Puesta, "anio");
    Libreria.EditarMes = TextoNumero(*Puesta, "mes");
    const std::string Dia = TextoNumero(*Puesta, "dia");
    // The day is optional, so "0" and negative values become an empty box; CuerpoEdicion turns
    // that back into 0 when saving.
    Libreria.EditarDia = !Dia.empty() && Dia.front() != '-' && Dia != "0" ? Dia : std::string();
    // The reply calls this "tipo_puesta", but CuerpoEdicion sends it as "tipo". Only an absent key
    // gives "habitual"; an empty text is kept as it is.
    Libreria.EditarTipo = Puesta->HasField("tipo_puesta") ? Puesta->GetStringField("tipo_puesta") : "habitual";
    Libreria.EditarEvento = Puesta->GetStringField("evento");
    Libreria.EditarProductora = Puesta->GetStringField("productora");
    Libreria.EditarDescripcion = Puesta->GetStringField("descripcion");
    Libreria.EditarRoles = TextosDistintos(*Respuesta, "roles");
    // The form starts with at least one role for the user, even when the reply lists none.
    if (Libreria.EditarRoles.empty()) Libreria.EditarRoles = {"pantallas"};
    Libreria.EditarCoautores = LeerCoautores(*Respuesta);
    // The screen changes only after every field is filled, so the redraw shows this setup and not
    // the one edited before.
    Libreria.Pantalla = EPantallaLibreria::Editar;
    Libreria.Refrescar();
}

void ConstruirEditar(UStravikLibreria& Libreria, SVerticalBox& Cuerpo)
{
    const FSTRVEstiloLibreria& Estilo = EstiloLibreria();
    // BACK and SAVE CHANGES are both disabled while a request is running, so a second one cannot
    // be started from these two buttons.
    Cuerpo.AddSlot().AutoHeight().HAlign(HAlign_Left).Padding(FMargin(0.0f, 0.0f, 0.0f, 8.0f))
    [
        CrearBoton(Estilo.BotonBtn, "BACK", !Libreria.bOcupado, ConLibreria(Libreria, PedirMisVenues))
    ];
    Cuerpo.AddSlot().AutoHeight()
    [
        SNew(STextBlock).Text(Libreria.EditarVenueTexto).Font(Estilo.LetraTitulo).ColorAndOpacity(ColorNombre).AutoWrapText(true)
    ];
    // Only "publicado", in any letter case, gives the first note; every other state is described
    // as still under review.
    std::string Nota = Traducir(CaseBlind::Equals(Libreria.EditarEstado, "publicado")
                                    ? "It is already published: the change is checked before it shows. Meanwhile it keeps showing as it was."
                                    : "It is still under review: the change is saved directly.");
    if (Libreria.bEditarEnRevision) Nota += " " + Traducir("(You are seeing your change that is waiting for review.)");
    Cuerpo.AddSlot().AutoHeight().Padding(FMargin(0.0f, 2.0f, 0.0f, 10.0f))[CrearTexto(Nota, ColorSuave, true)];
    Cuerpo.AddSlot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 6.0f))[ConstruirTituloSeccion("SETUP")];
    // Passes pointers to the Editar* members, the same ones CuerpoEdicion reads, so the form edits
    // the values that will be sent. Their order matches year, month, day, kind, event, company and
    // description.
    ConstruirCamposPuesta(Libreria, Cuerpo,
                          {&UStravikLibreria::EditarAnio, &UStravikLibreria::EditarMes, &UStravikLibreria::EditarDia, &UStravikLibreria::EditarTipo,
                           &UStravikLibreria::EditarEvento, &UStravikLibreria::EditarProductora, &UStravikLibreria::EditarDescripcion});
    ConstruirAutores(Libreria, Cuerpo, Libreria.EditarRoles, Libreria.EditarCoautores);
    Cuerpo.AddSlot().AutoHeight().HAlign(HAlign_Left).Padding(FMargin(0.0f, 6.0f, 0.0f, 0.0f))
    [
        CrearBoton(Estilo.BotonUpdate, "SAVE CHANGES", !Libreria.bOcupado, ConLibreria(Libreria, GuardarEdicion))
    ];
}

FJsonObjectPtr CuerpoEdicion(const UStravikLibreria& Libreria)
{
    const FJsonObjectPtr Cuerpo = std::make_shared<FJsonObject>();
    AgregarIdentidad(*Cuerpo);
    Cuerpo->SetStringField("accion", "editar");
    Cuerpo->SetNumberField("id", Libreria.EditarId);
    const FJsonObjectPtr Puesta = std::make_shared<FJsonObject>();
    // The date goes out as numbers although the form holds text: "2024", "5" and an empty day send
    // 2024, 5 and 0. No range is checked here; the service can answer "fecha_invalida".
    Puesta->SetNumberField("anio", EnteroInicial(Libreria.EditarAnio));
    Puesta->SetNumberField("mes", EnteroInicial(Libreria.EditarMes));
    Puesta->SetNumberField("dia", EnteroInicial(Libreria.EditarDia));
    Puesta->SetStringField("tipo", Libreria.EditarTipo);
    // Trimming affects only the copy that is sent; the form keeps the text as typed.
    Puesta->SetStringField("evento", std::string(StringUtil::Trim(Libreria.EditarEvento)));
    Puesta->SetStringField("productora", std::string(StringUtil::Trim(Libreria.EditarProductora)));
    Puesta->SetStringField("descripcion", std::string(StringUtil::Trim(Libreria.EditarDescripcion)));
    Cuerpo->SetObjectField("puesta", Puesta);
    Cuerpo->SetArrayField("roles", ListaDeTextos(Libreria.EditarRoles));
    Cuerpo->SetArrayField("coautores", CoautoresJson(Libreria.EditarCoautores));
    return Cuerpo;
}

void GuardarEdicion(UStravikLibreria& Libreria)
{
    // Checked before the busy mark is set, so this early return leaves the form usable for
    // correcting the e-mail.
    if (!CoautoresValidos(Libreria.EditarCoautores))
    {
        Libreria.Estado = Traducir(MensajeMailCoautor);
        Libreria.bEstadoError = true;
        Libreria.Refrescar();
        return;
    }
    const FJsonObjectPtr Cuerpo = CuerpoEdicion(Libreria);
    Libreria.bOcupado = true;
    Libreria.Estado.clear();
    Libreria.Refrescar();
    PedirPost(Libreria, Cuerpo, AlGuardarEdicion);
}
