/*
 * Wraps an action in a ticker callback that returns false, so it runs once and is dropped; an
 * empty function is refused before anything is scheduled.
 */
#include "Interface/StravikDiferido.h"

#include "Core/Ticker.h"
#include "Object/Object.h"

void EnSiguienteTick(std::function<void()> Accion)
{
    if (!Accion) return;
    FTSTicker::GetCoreTicker().AddTicker("STRVSiguienteTick", 0.0f, [Accion = std::move(Accion)](float) {
        Accion();
        return false;
    });
}

void EjecutarEnSiguienteTick(TWeakObjectPtr<UObject> Contexto, std::function<void(UObject*)> Accion)
{
    if (!Accion) return;
    EnSiguienteTick([Contexto, Accion = std::move(Accion)] {
        if (UObject* Vivo = Contexto.Get()) Accion(Vivo);
    });
}
