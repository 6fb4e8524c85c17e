/*
 * Carries a built model from visible to walkable through two queues kept in its load record: body
 * setups to cook and components to rebuild. PrepararColisionModelo fills both once, then each
 * AvanzarColisionModelo call starts a cook, waits, or rebuilds a batch, in that order. The
 * record's release together with bPreparandoColision going false marks the end. The held character
 * and its movement mode live in the same record, so SoltarPersonaje has to run before the record
 * is dropped.
 */
#include "Scenery/StravikColisionModelo.h"

#include "Core/Clock.h"
#include "Engine/Character.h"
#include "Engine/CharacterMovementComponent.h"
#include "Engine/GameplayStatics.h"
#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"
#include "Frame/StravikLog.h"
#include "Scenery/StravikEscenografiaMundo.h"
#include "Scenery/StravikTecnico.h"

#include <algorithm>
#include <unordered_set>

namespace
{
    // Rebuilds per call. With 40 components the calls handle 16, 16 and 8, and the third one also
    // finishes the model.
    constexpr int32_t RefrescosPorTick = 16;

    void EmpezarCoccion(FSTRVModelo& Modelo, UBodySetup& Cuerpo, double Ahora)
    {
        FSTRVCargaModelo& Carga = *Modelo.Carga;
        // These flags are set ahead of the cook, which works from them. Complex-as-simple lets the
        // character's sweeps hit the real triangles, and double-sided geometry makes faces count
        // from behind.
        Cuerpo.bDoubleSidedGeometry = true;
        Cuerpo.bNeverNeedsCookedCollisionData = false;
        Cuerpo.CollisionTraceFlag = CTF_UseComplexAsSimple;
        // Registered and counted before the cook is started, so that a completion finds its own
        // entry already in the count.
        Carga.CuerposEnCocina.emplace_back(&Cuerpo);
        ++Carga.CocinasPendientes;
        Carga.UltimaCoccion = Ahora;
        // A weak reference keeps the callback from prolonging the record's life.
        const std::weak_ptr<FSTRVCargaModelo> Registro = Modelo.Carga;
        Cuerpo.CreatePhysicsMeshesAsync(FOnAsyncPhysicsCookFinished::CreateLambda([Registro](bool) {
            const std::shared_ptr<FSTRVCargaModelo> Vivo = Registro.lock();
            if (!Vivo) return;
            // The floor at 0 matters because AvanzarColisionModelo may already have lowered the
            // count, or zeroed it on a timeout, before this completion arrives.
            Vivo->CocinasPendientes = std::max(Vivo->CocinasPendientes - 1, 0);
            Vivo->UltimaCoccion = FPlatformTime::Seconds();
        }));
    }

    // Cooks still running: a setup collected mid-cook drops its completion unseen, so the count is taken afresh.
    int32_t CocinasVivas(const FSTRVCargaModelo& Carga)
    {
        return static_cast<int32_t>(std::count_if(Carga.CuerposEnCocina.begin(), Carga.CuerposEnCocina.end(), [](const TWeakObjectPtr<UBodySetup>& Cuerpo) {
            const UBodySetup* Vivo = Cuerpo.Get();
            return Vivo && Vivo->IsAsyncCookPending();
        }));
    }

    void DetenerPersonaje(UWorld* World, FSTRVCargaModelo& Carga)
    {
        ACharacter* Personaje = UGameplayStatics::GetPlayerCharacter(World, 0);
        if (!Personaje) return;
        UCharacterMovementComponent* Movimiento = Personaje->GetCharacterMovement();
        // Saved before DisableMovement, which switches the mode to none; read afterwards, that
        // none would be what SoltarPersonaje restores.
        Carga.ModoMovimientoGuardado = Movimiento ? static_cast<uint8_t>(Movimiento->MovementMode) : static_cast<uint8_t>(MOVE_Walking);
        if (Movimiento)
        {
            Movimiento->StopMovementImmediately();
            Movimiento->DisableMovement();
        }
        Carga.PersonajeDetenido = Personaje;
    }
}

void PrepararColisionModelo(USTRVEscenografiaMundo&, FSTRVModelo& Modelo)
{
    const AActor* Actor = Modelo.Actor.Get();
    if (!Actor || !Modelo.Carga) return;
    FSTRVCargaModelo& Carga = *Modelo.Carga;
    // Components can share a mesh and so a body setup. Each such component is queued for a
    // rebuild, but the setup is queued for one cook: three chairs with one mesh give three
    // rebuilds and one cook.
    std::unordered_set<const UBodySetup*> Vistos;
    std::vector<UStaticMeshComponent*> Mallas;
    Actor->GetComponents(Mallas);
    for (UStaticMeshComponent* Malla : Mallas)
    {
        UBodySetup* Cuerpo = Malla->GetStaticMesh() ? Malla->GetStaticMesh()->GetBodySetup() : nullptr;
        if (!Cuerpo || !Malla->IsCollisionEnabled()) continue;
        Carga.ComponentesPorRefrescar.emplace_back(Malla);
        if (Vistos.insert(Cuerpo).second && !Cuerpo->IsAsyncCookPending()) Carga.CuerposPorCocinar.emplace_back(Cuerpo);
    }
    Modelo.bPreparandoColision = !Carga.CuerposPorCocinar.empty();
    // With nothing to cook the record goes at once and the queued components are not rebuilt. The
    // local reference to the record must not be used past this point.
    if (!Modelo.bPreparandoColision) Modelo.Carga = nullptr;
}

void AvanzarColisionModelo(USTRVEscenografiaMundo& Mundo, FSTRVModelo& Modelo)
{
    if (!Modelo.Carga)
    {
        Modelo.bPreparandoColision = false;
        return;
    }
    FSTRVCargaModelo& Carga = *Modelo.Carga;
    const double Ahora = FPlatformTime::Seconds();
    if (!Carga.CuerposPorCocinar.empty())
    {
        // Copied, not referenced, since pop_back destroys the entry. A setup that has died still
        // uses up this call.
        const TWeakObjectPtr<UBodySetup> Siguiente = Carga.CuerposPorCocinar.back();
        Carga.CuerposPorCocinar.pop_back();
        if (UBodySetup* Cuerpo = Siguiente.Get()) EmpezarCoccion(Modelo, *Cuerpo, Ahora);
        return;
    }
    // The lower figure wins: with 3 counted and one setup collected mid-cook, 2 are still alive
    // and the count becomes 2, so the wait can end.
    Carga.CocinasPendientes = std::min(Carga.CocinasPendientes, CocinasVivas(Carga));
    if (Carga.CocinasPendientes > 0)
    {
        // Measured from the latest start or completion, not from the first cook, so a long series
        // ending one every 50 s does not time out.
        if (Ahora - Carga.UltimaCoccion <= MaxSegundosSinCoccion) return;
        UE_LOG(LogStravik, Warning, "Scenery model %s: %d collision cooks did not end within %.0f s; going on with what is cooked",
               Modelo.Archivo.c_str(), Carga.CocinasPendientes, MaxSegundosSinCoccion);
        for (const TWeakObjectPtr<UBodySetup>& Cuerpo : Carga.CuerposEnCocina)
        {
            if (UBodySetup* Vivo = Cuerpo.Get()) Vivo->AbortPhysicsMeshAsyncCreation();
        }
        Carga.CocinasPendientes = 0;
    }

    // Skipped while someone is already held; a second hold on a later batch would save the
    // disabled mode over the real one.
    if (!Carga.PersonajeDetenido.IsValid() && !Carga.ComponentesPorRefrescar.empty()) DetenerPersonaje(Mundo.GetWorld(), Carga);
    for (int32_t Hechos = 0; Hechos < RefrescosPorTick && !Carga.ComponentesPorRefrescar.empty(); ++Hechos)
    {
        UStaticMeshComponent* Malla = Carga.ComponentesPorRefrescar.back().Get();
        Carga.ComponentesPorRefrescar.pop_back();
        if (!Malla) continue;
        // The existing physics state predates the cook, so it is torn down and created anew to
        // pick up the cooked mesh. An unregistered component is left without one.
        Malla->DestroyPhysicsState();
        if (Malla->IsRegistered()) Malla->CreatePhysicsState();
    }
    if (!Carga.ComponentesPorRefrescar.empty()) return;
    // The new collision may stand where the technician is.
    SacarTecnicoDelModelo(Mundo.GetWorld());
    // Movement returns after the technician has been moved out, and before the record holding the
    // saved mode is released.
    SoltarPersonaje(Carga);
    Modelo.Carga = nullptr;
    Modelo.bPreparandoColision = false;
}

void SoltarPersonaje(FSTRVCargaModelo& Carga)
{
    if (ACharacter* Personaje = Carga.PersonajeDetenido.Get())
    {
        if (UCharacterMovementComponent* Movimiento = Personaje->GetCharacterMovement())
        {
            Movimiento->SetMovementMode(static_cast<EMovementMode>(Carga.ModoMovimientoGuardado));
        }
    }
    Carga.PersonajeDetenido = nullptr;
}
