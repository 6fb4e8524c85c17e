/*
 * Runs the scenery from one world's tick: it clears out actors no record names, advances the
 * shared model list, then hands itself to the room, light, sky and technician steps, which keep
 * their state in its public fields. The model list and settings are process-wide, while the
 * actors, saved engine values and warning bits belong to this world. Deinitialize undoes both
 * sides, emptying the shared list as well as destroying this world's actors.
 */
#include "Scenery/StravikEscenografiaMundo.h"

#include "Core/ConsoleManager.h"
#include "Core/Lex.h"
#include "Engine/Actor.h"
#include "Engine/World.h"
#include "Frame/StravikTipoDeMundo.h"
#include "GltfRuntime/glTFRuntimeParseTask.h"
#include "Interface/StravikInterfazMundo.h"
#include "Scenery/StravikCargaModelo.h"
#include "Scenery/StravikCielo.h"
#include "Scenery/StravikColisionModelo.h"
#include "Scenery/StravikLuces.h"
#include "Scenery/StravikOcultarRecinto.h"
#include "Scenery/StravikPanelLuz.h"
#include "Scenery/StravikTecnico.h"

#include <algorithm>

IMPLEMENT_CLASS(USTRVEscenografiaMundo, "/Script/Stravik", CLASS_None)

void USTRVEscenografiaMundo::BindMembers(TClassBuilder<USTRVEscenografiaMundo>& B)
{
    B.Property<&USTRVEscenografiaMundo::PanelLuz>("PanelLuz", CPF_Transient | CPF_Private);
}

namespace
{
    constexpr float MaxLuzAmbiente = 10.0f;

    // Writes the setting alone, clamped: 25 is stored as 10 and -1 as 0. Without an argument the
    // current value stays.
    void FijarLuzAmbiente(const std::vector<std::string>& Argumentos)
    {
        if (Argumentos.empty()) return;
        double Valor = 0.0;
        LexFromString(Valor, Argumentos[0]);
        AjustesEscenografia().LuzAmbiente = static_cast<float>(std::clamp(Valor, 0.0, static_cast<double>(MaxLuzAmbiente)));
    }

    FAutoConsoleCommand CmdLuz("strv.Escenografia.Luz", "Luz ambiente de la escenografia (0 = apagada, 0.01 a 1). Se guarda en el venue.",
                               FConsoleCommandWithArgsDelegate::CreateStatic(&FijarLuzAmbiente));

    void Destruir(TWeakObjectPtr<AActor>& Actor)
    {
        if (AActor* Vivo = Actor.Get()) Vivo->Destroy();
        Actor = nullptr;
    }

    // A loaded model whose collision is still being prepared does not count as busy, so the next
    // load may start meanwhile.
    bool EstaOcupado(ESTRVEstadoModelo Estado)
    {
        return Estado == ESTRVEstadoModelo::Leyendo || Estado == ESTRVEstadoModelo::Creando;
    }

    // Back to the value the sky step saved, at the sky step's own priority: a
    // value put at the console's would refuse every later world's lowering.
    void Restaurar(const char* Nombre, int32_t Valor)
    {
        if (IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable(Nombre)) Variable->Set(Valor, ECVF_SetByCode);
    }
}

bool USTRVEscenografiaMundo::DoesSupportWorldType(EWorldType::Type WorldType) const
{
    return AdmiteTipoDeMundo(WorldType);
}

void USTRVEscenografiaMundo::Tick(float DeltaTime)
{
    Super::Tick(DeltaTime);
    UWorld* World = GetWorld();
    if (!World || !World->AreActorsInitialized()) return;
    // The cameras' interface (keys, start-up overlay, side toolbar) starts here, before the models.
    AvanzarInterfazNativa(World);
    OlvidarActoresSinRegistro();
    // A listed load record is held until its parse task has finished, or goes straight away when
    // it has no task.
    std::erase_if(CargasHuerfanas(), [](const std::shared_ptr<FSTRVCargaModelo>& Carga) { return !Carga->Tarea || Carga->Tarea->IsFinished(); });
    AvanzarModelos();
    ActualizarOcultarRecinto(*this);
    ActualizarLuzAmbiente(*this);
    ActualizarCielo(*this, DeltaTime);
    VigilarTecnico(*this);
}

bool USTRVEscenografiaMundo::AvisarUnaVez(ESTRVAvisoMundo Aviso)
{
    // One bit per kind: CuboAmbiente is 3, so its bit is 8. The mask has room for 32 kinds.
    const uint32_t Bit = 1u << static_cast<uint32_t>(Aviso);
    const bool bPrimera = (Avisados & Bit) == 0;
    Avisados |= Bit;
    return bPrimera;
}

void USTRVEscenografiaMundo::OlvidarActoresSinRegistro()
{
    const int32_t Version = AjustesEscenografia().VersionModelos;
    // VersionVista starts at -1 and the settings' version at 0, so the first tick sweeps too;
    // later ticks skip the search until a reset.
    if (Version == VersionVista) return;
    VersionVista = Version;
    for (TWeakObjectPtr<AActor>& Actor : ActoresModelo)
    {
        const bool bNombrado = std::any_of(ModelosEscenografia().begin(), ModelosEscenografia().end(),
                                           [&](const FSTRVModelo& Modelo) { return Modelo.Actor.Get() == Actor.Get(); });
        if (!bNombrado) Destruir(Actor);
    }
    // Also drops entries whose actor was destroyed elsewhere, not just those cleared above.
    std::erase_if(ActoresModelo, [](const TWeakObjectPtr<AActor>& Actor) { return !Actor.IsValid(); });
}

void USTRVEscenografiaMundo::AvanzarModelos()
{
    std::vector<FSTRVModelo>& Modelos = ModelosEscenografia();
    // One model loads at a time: none starts while another is being read or built, and only one starts per tick.
    bool bOcupado = std::any_of(Modelos.begin(), Modelos.end(), [](const FSTRVModelo& Modelo) { return EstaOcupado(Modelo.Estado); });
    for (FSTRVModelo& Modelo : Modelos)
    {
        // An actor destroyed from outside sends its model back to waiting. If nothing is loading,
        // the branch below starts it again in this same pass.
        if (Modelo.Estado == ESTRVEstadoModelo::Cargado && !Modelo.Actor.IsValid())
        {
            DescargarModelo(Modelo);
            Modelo.Estado = ESTRVEstadoModelo::EnEspera;
        }
        // bOcupado was taken before the loop, so a model that finishes here still holds back the
        // waiting ones until the next tick.
        if (EstaOcupado(Modelo.Estado))
        {
            AvanzarCargaModelo(*this, Modelo);
        }
        else if (Modelo.Estado == ESTRVEstadoModelo::EnEspera && !bOcupado)
        {
            IniciarCargaModelo(Modelo);
            bOcupado = true;
        }
        // The state is read afresh from here on, so a model that became loaded just above gets its
        // placement and lights in the same tick.
        if (Modelo.bPreparandoColision) AvanzarColisionModelo(*this, Modelo);
        if (Modelo.bTransformacionPendiente && Modelo.Estado == ESTRVEstadoModelo::Cargado) AplicarTransformacionModelo(Modelo);
        if (Modelo.Estado == ESTRVEstadoModelo::Cargado) AplicarLucesModelo(Modelo);
    }
}

void USTRVEscenografiaMundo::Deinitialize()
{
    ReiniciarEscenografia();
    // The reset destroyed the actors its records named; this catches those spawned here that no
    // record names.
    for (TWeakObjectPtr<AActor>& Actor : ActoresModelo) Destruir(Actor);
    ActoresModelo.clear();
    Destruir(LuzCieloActor);
    // Restored only while lowered. Otherwise the saved fields may hold their starting 32 and 64,
    // which would overwrite whatever the engine was using.
    if (bLumenAcelerado)
    {
        Restaurar(VariableLuzDirecta, FactorLuzDirectaGuardado);
        Restaurar(VariableRadiosidad, FactorRadiosidadGuardado);
        bLumenAcelerado = false;
    }
    Destruir(SolActor);
    Destruir(CieloActor);
    CieloMaterial = nullptr;
    // Values outside the normal range, since hours wrap into [0, 24), so no real hour or sun
    // strength matches what is remembered.
    UltimaHoraCielo = -100.0f;
    UltimoSolCielo = -1.0f;
    Super::Deinitialize();
}
