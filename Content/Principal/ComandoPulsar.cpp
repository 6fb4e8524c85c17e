// The console command that presses a button of the interface by its widget
// name, as the user's click would, so that a run can be scripted with
// --exec:
//
//   strv.Pulsar BTN_Editor3D        // OPEN 3D EDITOR
//   strv.Pulsar BTN_Etiquetas       // the editor's LABELS switch
//
// The button is the first enabled, visible one of that name (letter case
// ignored) in the user widgets of the world. It prints
// "Pressed NAME", or "No enabled button NAME" and presses nothing.

#include "Interface/StravikContenidoInterfaz.h"

#include "Core/ConsoleManager.h"
#include "Core/OutputDevice.h"
#include "UMG/Button.h"
#include "UMG/UserWidget.h"

#include <string>
#include <vector>

namespace
{
    void Pulsar(const std::vector<std::string>& Args, UWorld* World, FOutputDevice& Ar)
    {
        if (Args.size() != 1)
        {
            Ar.Log("Usage: strv.Pulsar BUTTON_NAME");
            return;
        }
        const FName Nombre(Args[0]);
        UButton* Boton = nullptr;
        BuscarUsuarioDeMundo(World, [&](const UUserWidget& Widget) {
            auto* Encontrado = Cast<UButton>(Widget.GetWidgetFromName(Nombre));
            if (Encontrado && Encontrado->GetIsEnabled() && Encontrado->IsVisible()) Boton = Encontrado;
            return Boton != nullptr;
        });
        if (!Boton)
        {
            Ar.Log("No enabled button " + Args[0]);
            return;
        }
        Boton->OnClicked.Broadcast();
        Ar.Log("Pressed " + Args[0]);
    }

    FAutoConsoleCommand CmdPulsar("strv.Pulsar", "Pulsa un boton de la interfaz por su nombre: strv.Pulsar BTN_Editor3D",
                                  FConsoleCommandWithWorldArgsAndOutputDeviceDelegate::CreateStatic(&Pulsar));
}
