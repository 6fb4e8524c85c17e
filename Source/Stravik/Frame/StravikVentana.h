#pragma once
// UStravikVentana: the guard on closing the main window.
//
//   UStravikVentana::ActivarAvisoCierre(Menu, "PreguntarAntesDeSalir");
//
// From then on a close request of the main window (its close button, Alt+F4)
// calls that parameterless function of the object instead and the window
// stays open; the function quits the application itself when the user
// confirms. With the object gone or dying, no such function, or one that
// takes parameters, the window closes as usual. Each call replaces the
// target; without a game viewport yet the target is kept but nothing guards
// the window. Game thread.

#include "Core/Name.h"
#include "Engine/BlueprintFunctionLibrary.h"

class UStravikVentana : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(UStravikVentana, UBlueprintFunctionLibrary)
public:
    static void ActivarAvisoCierre(UObject* Destino, FName Evento);

    static void BindMembers(TClassBuilder<UStravikVentana>& B);
};
