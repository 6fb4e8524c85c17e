/*
 * Lets an object of the content answer a request to close the main window. ActivarAvisoCierre
 * stores the target in one shared record and binds PermitirCierre, which reads that record at each
 * request, so a later target takes effect at once.
 */
#include "Frame/StravikVentana.h"

#include "Engine/Engine.h"
#include "Object/WeakObjectPtr.h"
#include "Viewport/GameViewportClient.h"

IMPLEMENT_CLASS(UStravikVentana, "/Script/Stravik", CLASS_None)

void UStravikVentana::BindMembers(TClassBuilder<UStravikVentana>& B)
{
    B.Function("ActivarAvisoCierre", &UStravikVentana::ActivarAvisoCierre, {"Destino", "Evento"});
}

namespace
{
    struct FAvisoCierre
    {
        // Held weakly, so the guard does not keep its target alive.
        FWeakObjectPtr Destino;
        FName Evento;
    };

    FAvisoCierre& Aviso()
    {
        static FAvisoCierre Estado;
        return Estado;
    }

    // The answer to a close request: true lets the window close.
    bool PermitirCierre()
    {
        UObject* Destino = Aviso().Destino.Get();
        if (!IsValid(Destino) || Destino->HasAnyFlags(RF_BeginDestroyed)) return true;
        UFunction* Funcion = Destino->FindFunction(Aviso().Evento);
        // ProcessEvent gets no parameter block below, so a function that expects one must not be
        // called.
        if (!Funcion || Funcion->GetParmsSize() != 0) return true;
        Destino->ProcessEvent(Funcion, nullptr);
        return false;
    }
}

void UStravikVentana::ActivarAvisoCierre(UObject* Destino, FName Evento)
{
    Aviso() = {Destino, Evento};
    if (GEngine && GEngine->GameViewport) GEngine->GameViewport->OnWindowCloseRequested().BindStatic(&PermitirCierre);
}
