/*
 * Owns the scenery's model list and settings as function-local statics, built on first use and
 * handed out by reference, so callers change the shared state directly.
 */
#include "Scenery/StravikEscenografiaEstado.h"

#include "Engine/Actor.h"
#include "Scenery/StravikCargaModelo.h"

std::vector<FSTRVModelo>& ModelosEscenografia()
{
    static std::vector<FSTRVModelo> Modelos;
    return Modelos;
}

FSTRVAjustesEscenografia& AjustesEscenografia()
{
    static FSTRVAjustesEscenografia Ajustes;
    return Ajustes;
}

void ReiniciarEscenografia()
{
    std::vector<FSTRVModelo>& Modelos = ModelosEscenografia();
    for (FSTRVModelo& Modelo : Modelos)
    {
        // The load record is dropped while the model's actor still exists; the actor is destroyed
        // next.
        DescargarModelo(Modelo);
        if (AActor* Actor = Modelo.Actor.Get()) Actor->Destroy();
    }
    Modelos.clear();

    FSTRVAjustesEscenografia& Ajustes = AjustesEscenografia();
    // Raised rather than reset, so a world comparing it with the version it last saw notices the
    // change and sweeps its leftover actors.
    ++Ajustes.VersionModelos;
    Ajustes.ModeloSeleccionado = -1;
    Ajustes.ColorLuces = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);
    Ajustes.bOcultarRecinto = false;
    Ajustes.LuzAmbiente = 0.03f;
    Ajustes.BrilloLuces = 1.0f;
    Ajustes.bCieloActivo = true;
    Ajustes.TopeTexturas = 0;
    Ajustes.HoraInicio = 18.0f;
    Ajustes.HoraFin = 23.0f;
    Ajustes.HoraActual = 18.0f;
    Ajustes.FuerzaSol = 2.0f;
    Ajustes.bReproduciendo = false;
}

FSTRVModelo* ModeloElegido()
{
    std::vector<FSTRVModelo>& Modelos = ModelosEscenografia();
    const int32_t Indice = AjustesEscenografia().ModeloSeleccionado;
    // Both ends are checked because the index is stored apart from the list: with 2 models, -1 and
    // 2 give null.
    return Indice >= 0 && Indice < static_cast<int32_t>(Modelos.size()) ? &Modelos[static_cast<size_t>(Indice)] : nullptr;
}
