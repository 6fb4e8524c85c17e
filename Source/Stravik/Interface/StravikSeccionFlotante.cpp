#include "Interface/StravikSeccionFlotante.h"

#include "Viewport/GameViewportClient.h"

FSTRVSeccionFlotante& SeccionFlotante()
{
    static FSTRVSeccionFlotante Flotante;
    return Flotante;
}

void CerrarSeccionFlotante()
{
    FSTRVSeccionFlotante& Flotante = SeccionFlotante();
    if (Flotante.Panel)
    {
        if (UGameViewportClient* Viewport = Flotante.Viewport.Get()) Viewport->RemoveViewportWidgetContent(Flotante.Panel);
    }
    Flotante = FSTRVSeccionFlotante();
}
