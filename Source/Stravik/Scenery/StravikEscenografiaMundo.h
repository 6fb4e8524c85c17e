#pragma once
// USTRVEscenografiaMundo: the world subsystem that makes the scenery live in
// game and play-in-editor worlds. Each frame it advances the models of
// ModelosEscenografia (one loading at a time, StravikCargaModelo.h), their
// collision and placement; when its world ends it unloads the scenery and
// puts back what it changed in the engine.
//
//   USTRVEscenografiaMundo* Escenografia = World->GetSubsystem<USTRVEscenografiaMundo>();
//
// Its tick does nothing before the world's actors are initialised. After a
// reset of the scenery (VersionModelos moved) it destroys every model actor
// it spawned that no record names any more. It also holds the state of the
// steps that run on the same tick (room, ambient light, sky, technician),
// with their starting values, and the console command
// "strv.Escenografia.Luz" (the ambient light, 0 to 10, read from the
// argument's leading number). A tick runs, in order: the models (loading,
// collision, placement, their lights' brightness and colour), the room
// (StravikOcultarRecinto.h), the ambient light (StravikLuces.h), the sky
// (StravikCielo.h) and the technician's watchdog (StravikTecnico.h). Those
// steps retry missing content every frame and warn of each kind once per
// world (AvisarUnaVez). Game thread only.

#include "Engine/WorldSubsystem.h"
#include "Math/Color.h"
#include "Math/Vector.h"
#include "Object/WeakObjectPtr.h"

#include <cstdint>
#include <vector>

class AActor;
class UMaterialInstanceDynamic;
class UPrimitiveComponent;
class UStravikPanelLuz;

// What the steps warn of once per world.
enum class ESTRVAvisoMundo : uint8_t
{
    Cielo,
    Sol,
    LuzAmbiente,
    CuboAmbiente,
};

class USTRVEscenografiaMundo : public UTickableWorldSubsystem
{
    DECLARE_CLASS(USTRVEscenografiaMundo, UTickableWorldSubsystem)

public:
    static void BindMembers(TClassBuilder<USTRVEscenografiaMundo>& B);
    void Deinitialize() override;
    bool DoesSupportWorldType(EWorldType::Type WorldType) const override;
    void Tick(float DeltaTime) override;
    TStatId GetStatId() const override { return TStatId(); }

    // Models: every model actor this subsystem spawned, named by a record or not,
    // and the VersionModelos the last tick saw.
    std::vector<TWeakObjectPtr<AActor>> ActoresModelo;
    int32_t VersionVista = -1;

    // The venue room, hidden while a full-venue model shows.
    TWeakObjectPtr<AActor> DataManager;
    std::vector<TWeakObjectPtr<UPrimitiveComponent>> MallasRecinto;
    std::vector<uint8_t> ColisionRecinto;
    bool bRecintoOculto = false;
    bool bVistaEditor = false;
    double ProximaRevisionRecinto = 0.0;

    // The ambient light.
    TWeakObjectPtr<AActor> LuzCieloActor;
    float UltimaLuzAmbiente = -1.0f;
    FLinearColor UltimoColorAmbiente = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);

    // The sky and the day/night cycle; the global-illumination factors saved while they are lowered.
    TWeakObjectPtr<AActor> SolActor;
    TWeakObjectPtr<AActor> CieloActor;
    TWeakObjectPtr<UMaterialInstanceDynamic> CieloMaterial;
    float UltimaHoraCielo = -100.0f;
    float UltimoSolCielo = -1.0f;
    double TiempoCambioHora = 0.0;
    bool bLumenAcelerado = false;
    bool bHabiaModelo = false;
    int32_t FactorLuzDirectaGuardado = 32;
    int32_t FactorRadiosidadGuardado = 64;

    // The technician's watchdog (world seconds; -1: not stuck, not pushing).
    double ProximaRevisionTecnico = 0.0;
    double ProximoNivelSuelo = 0.0;
    double TrabadoDesde = -1.0;
    double EmpujandoDesde = -1.0;
    double NivelSuelo = 0.0;
    FVector UltimaPosicionBuena = FVector::ZeroVector;
    bool bPosicionBuenaValida = false;

    // True the first time for each kind in this world.
    bool AvisarUnaVez(ESTRVAvisoMundo Aviso);

private:
    friend UStravikPanelLuz* ObtenerPanelLuz(USTRVEscenografiaMundo* Mundo, UObject* Exterior);

    // The SCENERY LIGHT side panel's widget, made on the first request.
    UStravikPanelLuz* PanelLuz = nullptr;

    void OlvidarActoresSinRegistro();
    void AvanzarModelos();

    uint32_t Avisados = 0;
};
