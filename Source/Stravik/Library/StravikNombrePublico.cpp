/*
 * Decides where the share entry leads once the profile reply arrives, and runs the form that asks
 * for a public name. AlRecibirPerfil picks the share form or the name screen; from the latter
 * GuardarNombrePublico posts the name, and AlGuardarNombre moves on to the share form when the
 * service accepts it. The text box writes straight into NombrePublicoActual, so that field holds
 * both the name in the profile and the one being typed.
 */
#include "Library/StravikNombrePublico.h"

#include "Language/StravikIdioma.h"
#include "Library/StravikCuentaLibreria.h"
#include "Library/StravikErroresLibreria.h"
#include "Library/StravikEstiloLibreria.h"
#include "Library/StravikLibreria.h"
#include "Library/StravikLibreriaServicio.h"
#include "Library/StravikMarcoLibreria.h"

#include "Core/StringUtil.h"
#include "Slate/Widgets/SBox.h"
#include "Slate/Widgets/SBoxPanel.h"
#include "Slate/Widgets/SCheckBox.h"

namespace
{
    bool Aceptada(const FJsonObjectPtr& Respuesta)
    {
        return Respuesta && Respuesta->GetBoolField("ok");
    }

    // A null reply has no "error" to read, so MensajeDeError is then given an empty code.
    void MostrarFallo(UStravikLibreria& Libreria, const FJsonObjectPtr& Respuesta)
    {
        Libreria.MostrarError(MensajeDeError(Respuesta ? Respuesta->GetStringField("error") : std::string()));
    }

    void AlGuardarNombre(UStravikLibreria& Libreria, const FJsonObjectPtr& Respuesta)
    {
        // Cleared before the reply is judged: while it is set the screen draws only "Loading...",
        // and a refused name could not be corrected.
        Libreria.bOcupado = false;
        if (!Aceptada(Respuesta)) return MostrarFallo(Libreria, Respuesta);
        Libreria.Pantalla = EPantallaLibreria::Compartir;
        Libreria.Refrescar();
    }
}

void AlRecibirPerfil(UStravikLibreria& Libreria, const FJsonObjectPtr& Respuesta)
{
    Libreria.bOcupado = false;
    if (!Aceptada(Respuesta)) return MostrarFallo(Libreria, Respuesta);
    FJsonObjectPtr Perfil;
    if (Respuesta->TryGetObjectField("perfil", Perfil))
    {
        Libreria.NombrePublicoActual = Perfil->GetStringField("nombre");
        Libreria.Pantalla = EPantallaLibreria::Compartir;
    }
    else
    {
        Libreria.NombreSugerido = Respuesta->GetStringField("sugerido");
        // Fills the box only when it is empty. With "Ana" suggested, an empty field becomes "Ana",
        // while a typed "Ana M" stays.
        if (Libreria.NombrePublicoActual.empty()) Libreria.NombrePublicoActual = Libreria.NombreSugerido;
        Libreria.Pantalla = EPantallaLibreria::NombrePublico;
    }
    Libreria.Refrescar();
}

void ConstruirNombrePublico(UStravikLibreria& Libreria, SVerticalBox& Cuerpo)
{
    // The whole form gives way while a request runs, so the name cannot be edited or sent twice
    // meanwhile. What was typed survives because it lives on the subsystem and not in the text
    // box.
    if (Libreria.bOcupado)
    {
        Cuerpo.AddSlot().AutoHeight()[CrearTexto(Traducir("Loading..."), ColorSuave, false)];
        return;
    }
    Cuerpo.AddSlot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 6.0f))[ConstruirTituloSeccion("YOUR PUBLIC NAME")];
    Cuerpo.AddSlot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 8.0f))
    [
        CrearTexto(Traducir("It is the signature on the venues you publish and on those where you are tagged as co-author. It is shown in the app and on the "
                            "website, to anyone. Your email is never shown. You can change it later in My account."),
                   ColorTexto, false)
    ];
    Cuerpo.AddSlot().AutoHeight().HAlign(HAlign_Left).Padding(FMargin(0.0f, 0.0f, 0.0f, 8.0f))
    [
        SNew(SBox).WidthOverride(360.0f)[CrearCajaTexto(Libreria, &UStravikLibreria::NombrePublicoActual, "Public name", LimiteNombrePublico)]
    ];
    Cuerpo.AddSlot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 10.0f))
    [
        CrearCasilla(Libreria, &UStravikLibreria::bNombreConfirmado, "I understand this name is shown publicly as a signature")
    ];
    // The button does not depend on the tick; GuardarNombrePublico checks it, so a press without
    // it gets a message explaining what is missing.
    Cuerpo.AddSlot().AutoHeight().HAlign(HAlign_Left)
    [
        CrearBoton(EstiloLibreria().BotonUpdate, "SAVE AND CONTINUE", !Libreria.bOcupado, ConLibreria(Libreria, GuardarNombrePublico))
    ];
}

void GuardarNombrePublico(UStravikLibreria& Libreria)
{
    // Checked before the busy flag is touched, so a refusal leaves the form on screen.
    if (!Libreria.bNombreConfirmado)
    {
        Libreria.MostrarError(Traducir("Tick the box to confirm the name is shown in the library."));
        return;
    }
    const FJsonObjectPtr Cuerpo = std::make_shared<FJsonObject>();
    Cuerpo->SetStringField("accion", "perfil_guardar");
    // Only the copy that is sent is trimmed; the field keeps the text as typed. A name of nothing
    // but spaces goes out empty and is left to the service to judge.
    Cuerpo->SetStringField("nombre", std::string(StringUtil::Trim(Libreria.NombrePublicoActual)));
    AgregarIdentidad(*Cuerpo);
    Libreria.bOcupado = true;
    Libreria.Estado.clear();
    Libreria.Refrescar();
    PedirPost(Libreria, Cuerpo, [](UStravikLibreria& Viva, int32_t, const FJsonObjectPtr& Respuesta) { AlGuardarNombre(Viva, Respuesta); });
}
