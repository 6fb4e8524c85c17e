/*
 * Every call asks again for the same three things, keys first, so whatever could not start yet
 * gets another try on the next frame.
 */
#include "Interface/StravikInterfazMundo.h"

#include "Interface/StravikBarraLateral.h"
#include "Interface/StravikIntro.h"
#include "Interface/StravikTeclas.h"

#include "Core/ConsoleManager.h"
#include "Engine/World.h"

namespace
{
    TAutoConsoleVariable<int32_t> CVarInterfaz("strv.Interfaz", 1,
                                               "0 = sin teclas, animacion de arranque ni barra lateral (para fotos y pruebas de otras partes).");
}

void AvanzarInterfazNativa(UWorld* Mundo)
{
    // Read on each call, so a change of the variable takes effect mid-run.
    if (!Mundo || !Mundo->HasBegunPlay() || CVarInterfaz.GetValueOnGameThread() == 0) return;
    RegistrarTeclas();
    MostrarIntro(Mundo);
    MostrarBarraLateral(Mundo);
}
