/*
 * Moves a camera forward when a loaded scenery model blocks its view. DespejarCamara wraps the
 * world's sphere sweep in a callable and hands over to DespejarCamaraCon, which collects the
 * models, places the probe and has FraccionLibre measure how far back the camera can stand. That
 * fraction is kept per key in one static map, and smoothing continues from it on the next call.
 */
#include "Cameras/StravikDespeje.h"

#include "Scenery/StravikEscenografiaEstado.h"

#include "Engine/Actor.h"
#include "Engine/Pawn.h"
#include "Engine/PlayerController.h"
#include "Engine/World.h"
#include "Object/Object.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace
{
    constexpr size_t MaxEstados = 256;
    constexpr int32_t MaxBarridos = 6;
    constexpr double RadioSonda = 20.0;

    std::unordered_map<uint64_t, FEstadoDespeje>& Estados()
    {
        static std::unordered_map<uint64_t, FEstadoDespeje> Mapa;
        return Mapa;
    }

    // The list holds raw pointers, so it is built anew for each computation and not kept between
    // frames.
    std::vector<const AActor*> ModelosCargados()
    {
        std::vector<const AActor*> Obstaculos;
        for (const FSTRVModelo& Modelo : ModelosEscenografia())
        {
            const AActor* Actor = Modelo.Actor.Get();
            if (Modelo.Estado == ESTRVEstadoModelo::Cargado && IsValid(Actor) && !Actor->IsActorBeingDestroyed()) Obstaculos.push_back(Actor);
        }
        return Obstaculos;
    }

    // The fraction of the way back from the probe to the camera that is clear.
    double FraccionLibre(const FBarridoDespeje& Barrido, const std::vector<const AActor*>& Obstaculos, const FVector& Sonda,
                         const FVector& Camara, double Distancia, FCollisionQueryParams Params)
    {
        // Each pass either answers or adds one actor or component to the ignored ones and sweeps
        // again. Params is a copy, so these additions end with the call. After the last pass the
        // way counts as clear.
        for (int32_t Intento = 0; Intento < MaxBarridos; ++Intento)
        {
            FHitResult Hit;
            if (!Barrido(Hit, Sonda, Camara, Params) || !Hit.bBlockingHit) return 1.0;
            const AActor* Actor = Hit.GetActor();
            if (!Actor) return 1.0;
            if (std::find(Obstaculos.begin(), Obstaculos.end(), Actor) == Obstaculos.end())
            {
                Params.AddIgnoredActor(Actor);
                continue;
            }
            // Hit.Distance is measured from the probe, and the camera stops 30 units short of the
            // surface. A hit at 430 with Distancia 1000 gives (430 - 30) / 1000 = 0.4.
            if (!Hit.bStartPenetrating && Hit.Distance >= 100.0) return std::clamp((Hit.Distance - 30.0) / Distancia, 0.05, 1.0);
            // Inside the model, or too close to the probe to frame anything: look behind it.
            Params.AddIgnoredComponent(Hit.GetComponent());
        }
        return 1.0;
    }
}

uint64_t ClaveDespeje(const UObject* Rig, int32_t Camara)
{
    const uint64_t Identidad = Rig ? static_cast<uint32_t>(Rig->GetUniqueID()) : 0u;
    // The camera takes the low four bits, so numbers 0 to 15 do not run into the rig's identity:
    // identity 5 and camera 6 give 5 * 16 + 6 = 86. Without a rig the key is the camera number.
    return (Identidad << 4) + static_cast<uint64_t>(static_cast<uint32_t>(Camara));
}

const FEstadoDespeje* EstadoDespeje(uint64_t Clave)
{
    const auto Encontrado = Estados().find(Clave);
    return Encontrado == Estados().end() ? nullptr : &Encontrado->second;
}

void DespejarCamara(UWorld* World, uint64_t Clave, int32_t Camara, int32_t Variante, const FSTRVCajaRecinto& Caja,
                    FTransform& Vista, bool bSuavizar, float DeltaSeconds)
{
    // World is not tested here; the sweep is called only after DespejarCamaraCon has returned for
    // a null world.
    const FBarridoDespeje Barrido = [World](FHitResult& Hit, const FVector& Inicio, const FVector& Fin, const FCollisionQueryParams& Params) {
        return World->SweepSingleByChannel(Hit, Inicio, Fin, FQuat::Identity, ECC_Pawn, FCollisionShape::MakeSphere(RadioSonda), Params);
    };
    DespejarCamaraCon(Barrido, World, Clave, Camara, Variante, Caja, Vista, bSuavizar, DeltaSeconds);
}

void DespejarCamaraCon(const FBarridoDespeje& Barrido, UWorld* World, uint64_t Clave, int32_t Camara, int32_t Variante,
                       const FSTRVCajaRecinto& Caja, FTransform& Vista, bool bSuavizar, float DeltaSeconds)
{
    if (!World || Camara == 2 || (Camara == 5 && Variante == 0)) return;
    const std::vector<const AActor*> Obstaculos = ModelosCargados();
    // Keys are not removed one by one; past the limit the whole map is emptied and each camera
    // starts again from 1. This has to happen before the reference below is taken, and it ends the
    // life of pointers obtained from EstadoDespeje.
    if (Estados().size() > MaxEstados) Estados().clear();
    FEstadoDespeje& Estado = Estados()[Clave];
    if (Obstaculos.empty())
    {
        Estado.Factor = 1.0;
        return;
    }

    const FVector Objetivo = Caja.Transform.TransformPosition(Camara == 5 || Camara == 7 ? Caja.CentroFrente : Caja.CentroPantallas);
    const FVector Ubicacion = Vista.GetLocation();
    const FVector Adelante = Vista.GetRotation().RotateVector(FVector(1.0, 0.0, 0.0));
    // The floor of 300 keeps the probe well ahead of the camera and the later division away from
    // zero.
    const double Distancia = std::max(FVector::Dist(Ubicacion, Objetivo), 300.0);
    const FVector Sonda = Ubicacion + Adelante * Distancia;

    Estado.Tiempo = World->GetTimeSeconds();
    static const FName Etiqueta("STRVCamaraDespeje");
    const APlayerController* Jugador = World->GetFirstPlayerController();
    const FCollisionQueryParams Params(Etiqueta, true, Jugador ? Jugador->GetPawn() : nullptr);
    double Factor = FraccionLibre(Barrido, Obstaculos, Sonda, Ubicacion, Distancia, Params);
    const double Hueco = Factor - Estado.Factor;
    // Only a growing factor is eased. From 0.4 toward 1.0 with a frame of 0.1 s, the step is 0.6 *
    // 0.15 and the result 0.49. A gap under 0.0001 is closed at once, so the easing comes to an
    // end.
    if (bSuavizar && DeltaSeconds >= 0.0f && Hueco > 0.0 && Hueco * Hueco >= 1e-8)
    {
        Factor = Estado.Factor + Hueco * std::clamp(DeltaSeconds * 1.5, 0.0, 1.0);
    }
    Estado.Factor = Factor;
    // Factor 1 is the posed location and 0 would be the probe. From 0.999 up the pose is left
    // exactly as it came.
    if (Estado.Factor < 0.999) Vista.SetLocation(Sonda + (Ubicacion - Sonda) * Estado.Factor);
}
