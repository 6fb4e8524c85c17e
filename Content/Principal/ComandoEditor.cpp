// "strv.Editor SLICE...": opens the 3D editor (as OPEN 3D EDITOR does) and
// selects the screens of those slices, in that order (letter case ignored),
// as clicking them in the editor would. It answers with the selection, or
// why there is none. For scripted runs of the program.

#include "Principal/Editor3D.h"
#include "Principal/EditorControles.h"

#include "Core/CaseBlind.h"
#include "Core/ConsoleManager.h"
#include "Core/OutputDevice.h"
#include "Engine/Actor.h"
#include "Engine/ActorIterator.h"
#include "Engine/World.h"
#include "Object/ObjectGlobals.h"
#include "Object/PropertyValue.h"
#include "Resolume/StravikAccesoContenido.h"
#include "Shapes/StravikPantallas.h"
#include "UMG/UserWidget.h"

#include <string>
#include <vector>

namespace
{
    AActor* EditorDelMundo(UWorld* World)
    {
        UClass* Clase = FindObject<UClass>(nullptr, EditorNames::ActorClass);
        if (!Clase) return nullptr;
        TActorIterator<AActor> Primero(World, Clase);
        return Primero ? *Primero : nullptr;
    }

    void Editor(const std::vector<std::string>& Args, UWorld* World, FOutputDevice& Ar)
    {
        UUserWidget* Menu = BuscarMenuPrincipal();
        if (!Menu || Menu->GetWorld() != World)
        {
            Ar.Log("The main menu is not ready.");
            return;
        }
        AActor* Actor = EditorDelMundo(World);
        if (!Actor)
        {
            AlternarEditor3D(*Menu);
            Actor = EditorDelMundo(World);
        }
        if (!Actor)
        {
            Ar.Log("The 3D editor did not open.");
            return;
        }
        TWeakObjectPtr<AActor> Cache;
        const std::vector<AActor*> Pantallas = PantallasActivas(DataManagerDelMundo(World, Cache));
        std::vector<AActor*> Elegidas;
        std::string Nombres;
        for (const std::string& Nombre : Args)
        {
            for (AActor* Pantalla : Pantallas)
            {
                if (!CaseBlind::Equals(DatosSliceDePantalla(Pantalla), Nombre)) continue;
                Elegidas.push_back(Pantalla);
                Nombres += " " + Nombre;
            }
        }
        Content::Seleccionar(*Actor, Elegidas);
        Ar.Log(Elegidas.empty() ? std::string("3D editor: nothing selected") : "3D editor: selected" + Nombres);
    }

    FAutoConsoleCommand CmdEditor("strv.Editor", "Abre el editor 3D y elige las pantallas de esos slices: strv.Editor SLICE...",
                                  FConsoleCommandWithWorldArgsAndOutputDeviceDelegate::CreateStatic(&Editor));
}
