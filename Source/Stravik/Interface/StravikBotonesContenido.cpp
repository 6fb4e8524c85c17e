/*
 * Finds a content button by widget name and broadcasts its click event, so the handlers bound to
 * it run as on a real click.
 */
#include "Interface/StravikBotonesContenido.h"

#include "Interface/StravikBarraLateral.h"
#include "Interface/StravikContenidoInterfaz.h"
#include "Interface/StravikDiferido.h"

#include "Core/Ticker.h"
#include "Engine/World.h"
#include "UMG/Button.h"
#include "UMG/UserWidget.h"

namespace
{
    constexpr float EsperaRefresco = 0.1f;
}

UUserWidget* MenuDeInterfaz()
{
    if (UUserWidget* Menu = BarraLateral().Menu.Get()) return Menu;
    UWorld* Mundo = BarraLateral().Mundo.Get();
    return Mundo ? BuscarMenuDeMundo(Mundo) : nullptr;
}

bool PulsarBotonDe(UUserWidget* Duenio, const std::string& Nombre)
{
    UButton* Boton = Duenio ? Cast<UButton>(Duenio->GetWidgetFromName(FName(Nombre))) : nullptr;
    if (!Boton || !Boton->GetIsEnabled()) return false;
    Boton->OnClicked.Broadcast();
    return true;
}

void PulsarBotonDiferido(const std::string& Nombre)
{
    EnSiguienteTick([Nombre] {
        // The menu is looked up inside the deferred call, so one that was destroyed after the
        // click is never touched.
        PulsarBotonDe(MenuDeInterfaz(), Nombre);
        FTSTicker::GetCoreTicker().AddTicker("STRVRefrescoAjustes", EsperaRefresco, [](float) {
            // Modo is read after the wait, so a toolbar that has left SETTINGS by then is not
            // rebuilt.
            if (BarraLateral().Modo == 1) RefrescarBarra();
            return false;
        });
    });
}

void PulsarBotonContenido(const std::string& Nombre)
{
    PulsarBotonDe(BarraLateral().Editor.Get(), Nombre);
}
