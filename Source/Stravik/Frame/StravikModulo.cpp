/*
 * Ties the application module to the engine's life cycle. StartupModule only subscribes: interface
 * work waits until the engine is ready, and each game world gets its own delayed step.
 * ShutdownModule undoes the subscriptions.
 */
#include "Frame/StravikModulo.h"

#include "Cameras/StravikCamaraTecnico.h"
#include "Frame/StravikLimpieza.h"
#include "Frame/StravikTeclasVentana.h"

#include "Core/ConfigCache.h"
#include "Core/CoreDelegates.h"
#include "Engine/Engine.h"
#include "Engine/GameUserSettings.h"
#include "Engine/World.h"
#include "Slate/Application/SlateApplication.h"

IMPLEMENT_PRIMARY_GAME_MODULE(FStravikModule, Stravik, "Stravik");

FStravikModule::~FStravikModule()
{
    Preprocesador.reset();
}

void FStravikModule::StartupModule()
{
    // Bound with a raw pointer to this module, so the handle must be removed before the module is
    // destroyed.
    ManejadorMotor = FCoreDelegates::OnPostEngineInit.AddRaw(this, &FStravikModule::AlIniciarMotor);
    ManejadorMundo = FWorldDelegates::OnWorldInitializedActors.AddLambda(
        [](const FWorldDelegates::FActorsInitializedParams& Parametros) { AlIniciarMundo(Parametros.World); });
}

void FStravikModule::ShutdownModule()
{
    if (ManejadorMundo.IsValid()) FWorldDelegates::OnWorldInitializedActors.Remove(ManejadorMundo);
    if (ManejadorMotor.IsValid()) FCoreDelegates::OnPostEngineInit.Remove(ManejadorMotor);
    // Slate may already be gone at shutdown, so it is asked first.
    if (Preprocesador && FSlateApplication::IsInitialized()) FSlateApplication::Get().UnregisterInputPreProcessor(Preprocesador);
    Preprocesador.reset();
}

void FStravikModule::AlIniciarMotor()
{
    // A server or a tool has no interface: no keys, no VSync, no clean-up.
    if (!FSlateApplication::IsInitialized()) return;
    Preprocesador = std::make_shared<FPreprocesadorVentana>();
    FSlateApplication::Get().RegisterInputPreProcessor(Preprocesador);

    bool bVSyncElegido = false;
    if (GConfig) GConfig->GetBool("Stravik", "VSyncElegido", bVSyncElegido, GGameUserSettingsIni);
    UGameUserSettings* Ajustes = GEngine ? GEngine->GetGameUserSettings() : nullptr;
    // VSync is turned on and saved only while "VSyncElegido" is unset or false; once it is true,
    // the stored setting is left alone.
    if (Ajustes && !bVSyncElegido && !Ajustes->IsVSyncEnabled())
    {
        Ajustes->SetVSyncEnabled(true);
        Ajustes->ApplyNonResolutionSettings();
        Ajustes->SaveSettings();
    }
    ProgramarLimpiezaArchivosViejos();
}

void FStravikModule::AlIniciarMundo(UWorld* World)
{
    if (!World || !World->IsGameWorld()) return;
    // The handle can be local because the one-shot timer is never cancelled from here.
    FTimerHandle Temporizador;
    World->GetTimerManager().SetTimer(
        Temporizador,
        [Debil = TWeakObjectPtr<UWorld>(World)] {
            if (UWorld* Vivo = Debil.Get()) AplicarFovTecnico(Vivo);
        },
        1.0f, false);
}
