#pragma once
// The application's game module, "Stravik": its start-up binds two engine
// events and does nothing else.
//
//   FStravikModule* Modulo = FModuleManager::GetModulePtr<FStravikModule>("Stravik");
//
// After the engine's initialisation, and only while the interface
// application exists, it installs the window-mode keys (StravikTeclasVentana.h),
// turns VSync on (applied and saved) when the user has not chosen it in the
// SETTINGS panel ("VSyncElegido" in section "Stravik" of the user settings)
// and VSync is off, and schedules the clean-up of old files 20 seconds later
// on the thread pool. Each game world whose actors initialise gets a
// one-second timer that sets the technician camera's field of view (which
// also makes the world's camera rig). Shut-down removes both bindings and
// the keys. Game thread.

#include "Core/Delegate.h"
#include "Core/ModuleManager.h"

#include <memory>

class FPreprocesadorVentana;
class UWorld;

class FStravikModule : public IModuleInterface
{
public:
    ~FStravikModule() override;
    void StartupModule() override;
    void ShutdownModule() override;
    bool IsGameModule() const override { return true; }

private:
    void AlIniciarMotor();
    static void AlIniciarMundo(UWorld* World);

    FDelegateHandle ManejadorMundo;
    FDelegateHandle ManejadorMotor;
    std::shared_ptr<FPreprocesadorVentana> Preprocesador;
};
