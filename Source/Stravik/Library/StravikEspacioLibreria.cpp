/*
 * Builds the form block for a venue over the size limit and sends the request for more room.
 * ConstruirEspacio reads the state kept in UStravikLibreria and adds slots to the caller's box;
 * its button runs PedirEspacio, which posts the request and hands the reply to AlPedirEspacio.
 * Both request steps change that state first and then call Refrescar, so the screen is rebuilt
 * from the new values.
 */
#include "Library/StravikEspacioLibreria.h"

#include "Language/StravikIdioma.h"
#include "Library/StravikCuentaLibreria.h"
#include "Library/StravikErroresLibreria.h"
#include "Library/StravikEstiloLibreria.h"
#include "Library/StravikLibreria.h"
#include "Library/StravikLibreriaServicio.h"
#include "Library/StravikMarcoLibreria.h"

#include "Core/StringUtil.h"
#include "Slate/Widgets/SBoxPanel.h"

#include <algorithm>

namespace
{
    void AlPedirEspacio(UStravikLibreria& Libreria, const FJsonObjectPtr& Respuesta)
    {
        // Cleared on success and on failure alike, and before Refrescar, so a request button that
        // is still shown is enabled again.
        Libreria.bOcupado = false;
        if (Respuesta && Respuesta->GetBoolField("ok"))
        {
            Libreria.bEspacioPedido = true;
            Libreria.Estado = Traducir("Request sent. You get an email when it is answered; then press SHARE again.");
            Libreria.bEstadoError = false;
        }
        else
        {
            Libreria.Estado = MensajeDeError(Respuesta ? Respuesta->GetStringField("error") : std::string());
            Libreria.bEstadoError = true;
        }
        Libreria.Refrescar();
    }
}

void ConstruirEspacio(UStravikLibreria& Libreria, SVerticalBox& Cuerpo)
{
    if (Libreria.EspacioMB <= 0) return;
    const std::string Texto = Traducir("This venue is bigger than the limit of 25 MB. Lower the quality of the 3D model, or ask for more space: we check it and email you.");
    Cuerpo.AddSlot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 6.0f))[CrearTexto(Printf("%s (%d MB)", Texto.c_str(), Libreria.EspacioMB), ColorError, false)];
    if (Libreria.bEspacioPedido) return;
    Cuerpo.AddSlot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 6.0f))
    [
        CrearCajaTexto(Libreria, &UStravikLibreria::EspacioNota, "Why does it need more space? (optional)", 600)
    ];
    Cuerpo.AddSlot().AutoHeight().HAlign(HAlign_Left).Padding(FMargin(0.0f, 0.0f, 0.0f, 10.0f))
    [
        CrearBoton(EstiloLibreria().BotonBtn, "REQUEST MORE SPACE", !Libreria.bOcupado, ConLibreria(Libreria, PedirEspacio))
    ];
}

void PedirEspacio(UStravikLibreria& Libreria)
{
    const FJsonObjectPtr Cuerpo = std::make_shared<FJsonObject>();
    Cuerpo->SetStringField("accion", "pedir_espacio");
    AgregarIdentidad(*Cuerpo);
    // Widened to 64 bits so that adding 1 cannot overflow the largest int32_t. A size of 30 asks
    // for 31, and 500 asks for 500, not 501.
    Cuerpo->SetNumberField("tam_mb", std::min(static_cast<int64_t>(Libreria.EspacioMB) + 1, static_cast<int64_t>(LimiteEspacioPedido)));
    Cuerpo->SetStringField("nota", Libreria.EspacioNota);
    // Set before Refrescar, so the button is rebuilt disabled while the reply is awaited.
    Libreria.bOcupado = true;
    Libreria.Refrescar();
    PedirPost(Libreria, Cuerpo, [](UStravikLibreria& Viva, int32_t, const FJsonObjectPtr& Respuesta) { AlPedirEspacio(Viva, Respuesta); });
}
