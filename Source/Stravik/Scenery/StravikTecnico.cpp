/*
 * Keeps the player's character standing on the scenery's floors and out of its walls.
 * VigilarTecnico drives it: at each check a caught capsule goes to Destrabar, a free one has its
 * spot remembered and goes to Escalar, and a fallen one is put back. The clocks and the last good
 * spot live in USTRVEscenografiaMundo, where a negative start time means the clock is stopped.
 * Candidate places are judged by BuscarPisoTecnico, which searches a whole vertical line, or by
 * EsLugarLibreTecnico, which tests one point; both rest on the overlap test Choca.
 */
#include "Scenery/StravikTecnico.h"

#include "Engine/Character.h"
#include "Engine/CharacterMovementComponent.h"
#include "Engine/GameplayStatics.h"
#include "Engine/ShapeComponent.h"
#include "Engine/World.h"
#include "Interface/StravikToast.h"
#include "Math/MathUtility.h"
#include "Scenery/StravikCielo.h"
#include "Scenery/StravikEscenografiaEstado.h"
#include "Scenery/StravikEscenografiaMundo.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
    // In cm, up and down from the point: a floor more than 300 m away is not found.
    constexpr double Alcance = 30000.0;
    // A normal's Z is the cosine of the slope, so 0.6 admits floors up to about 53 degrees.
    constexpr double PisoMinimoZ = 0.6;
    constexpr double HolguraTecho = 30.0;
    constexpr double SobrePiso = 5.0;
    constexpr double SubidaSinCastigo = 150.0;
    // Larger than any distance the trace can cover, so a floor with this penalty loses to every
    // floor without it.
    constexpr double Castigo = 1000000.0;
    // Serves both as the clearance above the topmost hit and as a rise limit that excludes
    // nothing.
    constexpr double SinTecho = 1000000000.0;
    constexpr double IntervaloRevision = 0.1;
    constexpr double IntervaloNivelSuelo = 2.0;
    constexpr double CaidaMaxima = 500.0;
    constexpr double EmpujeMinimo = 0.15;
    constexpr double AtrapadoEmpujon = 0.2;
    constexpr double AtrapadoRescate = 1.5;
    const char* const AvisoRescate = "TECHNICIAN back on the floor (was stuck in the 3D model)";

    FCollisionQueryParams Consulta(const char* Etiqueta, const ACharacter* Ignorar, bool bComplejo = false)
    {
        return FCollisionQueryParams(FName(Etiqueta), bComplejo, Ignorar);
    }

    bool Choca(const UWorld& World, const FVector& Punto, double Radio, double MedioAlto, const char* Etiqueta, const ACharacter* Ignorar)
    {
        return World.OverlapBlockingTestByChannel(Punto, FQuat::Identity, ECC_Pawn, FCollisionShape::MakeCapsule(Radio, MedioAlto), Consulta(Etiqueta, Ignorar));
    }

    // Eighths of a turn: step 0 is +X, step 2 is +Y.
    FVector Rumbo(int32_t Paso)
    {
        const double Angulo = Paso * UE_PI / 4.0;
        return FVector(std::cos(Angulo), std::sin(Angulo), 0.0);
    }

    // The points of a ring about Centro (Centro itself for radius 0), the first that Probar accepts.
    template <class FProbar>
    bool BuscarEnAnillo(const FVector& Centro, double Radio, const FProbar& Probar)
    {
        // With radius 0 all eight directions give the same point, so it is tested once.
        for (int32_t Paso = 0; Paso < (Radio > 0.0 ? 8 : 1); ++Paso)
        {
            if (Probar(Centro + Rumbo(Paso) * Radio)) return true;
        }
        return false;
    }

    // Moves without a sweep, since a sweep would be stopped by the very geometry the capsule is
    // caught in. Rescues stop the movement first; nudges and step lifts pass false, so the
    // technician keeps walking.
    void Llevar(ACharacter& Tecnico, UCharacterMovementComponent& Movimiento, const FVector& Destino, bool bDetener)
    {
        if (bDetener) Movimiento.StopMovementImmediately();
        Tecnico.SetActorLocation(Destino, false, nullptr, ETeleportType::TeleportPhysics);
        Movimiento.SetMovementMode(MOVE_Walking);
    }

    void Rescatar(UWorld* World, ACharacter& Tecnico, UCharacterMovementComponent& Movimiento, const FVector& Destino)
    {
        Llevar(Tecnico, Movimiento, Destino, true);
        MostrarToastEnMundo(World, AvisoRescate);
    }

    // The lowest of the data manager's height (0 without one) and the undersides of the loaded
    // models. With the manager at 0 and a model whose bounds have centre 250 and half height 300,
    // the level is -50.
    double NivelSueloDe(USTRVEscenografiaMundo& Mundo)
    {
        const AActor* DataManager = Mundo.DataManager.Get();
        double Nivel = DataManager ? DataManager->GetActorLocation().Z : 0.0;
        for (const FSTRVModelo& Modelo : ModelosEscenografia())
        {
            const AActor* Actor = Modelo.Actor.Get();
            if (Modelo.Estado != ESTRVEstadoModelo::Cargado || !Actor) continue;
            FVector Origen, Extension;
            Actor->GetActorBounds(false, Origen, Extension);
            Nivel = std::min(Nivel, Origen.Z - Extension.Z);
        }
        return Nivel;
    }

    // Caught in the geometry: nudged from 0.2 s on, rescued at 1.5 s.
    void Destrabar(USTRVEscenografiaMundo& Mundo, UWorld& World, ACharacter& Tecnico, UCharacterMovementComponent& Movimiento,
                   const FSTRVCapsulaTecnico& Capsula, const FVector& L, double Ahora)
    {
        // Being caught ends any push, so that its old start time cannot trigger a lift as soon as
        // the capsule is free.
        Mundo.EmpujandoDesde = -1.0;
        // The first check that finds the capsule caught only starts the clock; a contact gone by
        // the next check moves nobody.
        if (Mundo.TrabadoDesde < 0.0)
        {
            Mundo.TrabadoDesde = Ahora;
            return;
        }
        const double Tiempo = Ahora - Mundo.TrabadoDesde;
        if (Tiempo < AtrapadoEmpujon) return;
        // Height varies fastest, so rising straight up by as much as 60 cm is tried before any
        // shift to the side, and the smallest shift wins.
        for (double Radio : {0.0, 15.0, 30.0, 50.0})
        {
            for (double Alza : {0.0, 10.0, 20.0, 30.0, 40.0, 50.0, 60.0})
            {
                FVector Libre;
                const auto Probar = [&](const FVector& C) {
                    Libre = C;
                    // The sweep's length grows with the lift, so it always ends 40 cm below the
                    // present height: a lift of 30 sweeps 70 down. A nudge therefore cannot leave
                    // the technician over a deep drop.
                    return EsLugarLibreTecnico(World, C, Alza + 40.0, Capsula, &Tecnico);
                };
                // Probar notes each point before testing it and the ring stops at the first
                // success, so Libre then holds the accepted point.
                if (!BuscarEnAnillo(L + FVector(0.0, 0.0, Alza), Radio, Probar)) continue;
                Llevar(Tecnico, Movimiento, Libre, false);
                Mundo.TrabadoDesde = -1.0;
                return;
            }
        }
        if (Tiempo < AtrapadoRescate) return;
        // Cleared even if no destination turns up below; the next attempt then waits the full time
        // again.
        Mundo.TrabadoDesde = -1.0;
        FVector Destino;
        bool bPiso = false;
        for (double Radio : {0.0, 60.0, 120.0, 200.0})
        {
            // Once a floor is found the test short-circuits, so wider rings cannot overwrite
            // Destino with a farther one. Floors over 60 cm above the feet are refused.
            bPiso = bPiso || BuscarEnAnillo(L, Radio, [&](const FVector& C) { return BuscarPisoTecnico(World, C, Capsula, &Tecnico, Destino, 60.0); });
        }
        if (!bPiso && !Mundo.bPosicionBuenaValida) return;
        Rescatar(&World, Tecnico, Movimiento, bPiso ? Destino : Mundo.UltimaPosicionBuena);
    }

    // Pushing against a low step without getting on: lifted onto it after 0.15 s.
    void Escalar(USTRVEscenografiaMundo& Mundo, UWorld& World, ACharacter& Tecnico, UCharacterMovementComponent& Movimiento,
                 const FSTRVCapsulaTecnico& Capsula, const FVector& L, double Ahora)
    {
        const FVector Aceleracion = Movimiento.GetCurrentAcceleration();
        // Pushing means walking input on the ground with a horizontal speed under 60 cm/s (3600 is
        // its square); anything else stops the clock.
        if (!Movimiento.IsMovingOnGround() || Aceleracion.SizeSquared2D() <= 1.0 || Movimiento.Velocity.SizeSquared2D() >= 3600.0)
        {
            Mundo.EmpujandoDesde = -1.0;
            return;
        }
        if (Mundo.EmpujandoDesde < 0.0)
        {
            Mundo.EmpujandoDesde = Ahora;
            return;
        }
        // With checks about 0.1 s apart, the second check after the clock starts is normally the
        // first to pass.
        if (Ahora - Mundo.EmpujandoDesde < EmpujeMinimo) return;
        Mundo.EmpujandoDesde = -1.0;
        const FVector Hacia = Aceleracion.GetSafeNormal2D();
        const double Tope = std::max(Movimiento.MaxStepHeight, 10.0);
        // Lowest lift first, so the technician rises no more than needed: a step height of 45
        // tries 10, 15 and so on up to 45.
        for (double Alto = 10.0; Alto <= Tope; Alto += 5.0)
        {
            // Also 25 cm forward, so that the capsule comes down on the step and not in front of
            // it.
            const FVector C(L.X + 25.0 * Hacia.X, L.Y + 25.0 * Hacia.Y, L.Z + Alto);
            if (!EsLugarLibreTecnico(World, C, Alto + 20.0, Capsula, &Tecnico)) continue;
            Llevar(Tecnico, Movimiento, C, false);
            return;
        }
    }
}

FSTRVCapsulaTecnico CapsulaTecnico(const ACharacter* Tecnico)
{
    const UCapsuleComponent* Capsula = Tecnico ? Tecnico->GetCapsuleComponent() : nullptr;
    if (!IsValid(Capsula)) return {};
    const FVector Escala = Capsula->GetComponentScale();
    // The smaller horizontal scale sets the radius: 34 with scales 1 and 0.5 gives 17.
    return {Capsula->GetUnscaledCapsuleHalfHeight() * Escala.Z, Capsula->GetUnscaledCapsuleRadius() * std::min(Escala.X, Escala.Y)};
}

bool BuscarPisoTecnico(const UWorld& World, const FVector& Punto, const FSTRVCapsulaTecnico& Capsula, const ACharacter* Ignorar,
                       FVector& Salida, double SubidaMaxima)
{
    if (Punto.ContainsNaN()) return false;
    FCollisionObjectQueryParams Objetos(ECC_WorldStatic);
    Objetos.AddObjectTypesToQuery(ECC_WorldDynamic);
    std::vector<FHitResult> Golpes;
    // A trace by object type goes on through what it hits and returns the hits from the top down;
    // the clearance computed below depends on that order.
    World.LineTraceMultiByObjectType(Golpes, Punto + FVector(0.0, 0.0, Alcance), Punto - FVector(0.0, 0.0, Alcance), Objetos,
                                     Consulta("STRVPisoTecnico", Ignorar, true));
    const double H = Capsula.MedioAlto;
    const double Pies = Punto.Z - H;
    double Mejor = std::numeric_limits<double>::infinity();
    bool bHallado = false;
    for (size_t I = 0; I < Golpes.size(); ++I)
    {
        const double Z = Golpes[I].ImpactPoint.Z;
        // Undersides of ceilings have a negative normal Z and drop out here with the steep slopes.
        if (Golpes[I].ImpactNormal.Z < PisoMinimoZ || Z > Pies + SubidaMaxima) continue;
        // Clearance is measured to the hit just above, whatever its slope. With H 88 a floor needs
        // 206 cm: under a surface 200 cm higher it is skipped.
        const double Libre = I == 0 ? SinTecho : Golpes[I - 1].ImpactPoint.Z - Z;
        if (Libre < 2.0 * H + HolguraTecho) continue;
        const FVector Candidato(Punto.X, Punto.Y, Z + H + SobrePiso);
        // The trace is a single line; only the full capsule notices a wall or a railing beside it.
        if (Choca(World, Candidato, Capsula.Radio, H, "STRVLugarTecnico", Ignorar)) continue;
        // With the feet at 0, a floor at 200 scores 1000200 and loses to one at -400, which scores
        // 400; a floor at 140 scores 140 and beats both.
        const double Puntaje = std::fabs(Z - Pies) + (Z - Pies > SubidaSinCastigo ? Castigo : 0.0);
        if (Puntaje < Mejor)
        {
            Mejor = Puntaje;
            Salida = Candidato;
            bHallado = true;
        }
    }
    return bHallado;
}

bool EsLugarLibreTecnico(const UWorld& World, const FVector& Punto, double Caida, const FSTRVCapsulaTecnico& Capsula, const ACharacter* Ignorar)
{
    if (Choca(World, Punto, Capsula.Radio, Capsula.MedioAlto, "STRVTecnicoTrabado", Ignorar)) return false;
    FHitResult Golpe;
    // The swept capsule is narrower (34 becomes 27.2), so walls at its sides are not taken for the
    // floor. No hit within Caida means no floor, and the place is refused.
    const bool bPiso = World.SweepSingleByChannel(Golpe, Punto, Punto - FVector(0.0, 0.0, Caida), FQuat::Identity, ECC_Pawn,
                                                  FCollisionShape::MakeCapsule(0.8 * Capsula.Radio, Capsula.MedioAlto), Consulta("STRVTecnicoTrabado", Ignorar));
    return bPiso && Golpe.ImpactNormal.Z >= PisoMinimoZ;
}

void SacarTecnicoDelModelo(UWorld* World)
{
    ACharacter* Tecnico = World ? UGameplayStatics::GetPlayerCharacter(World, 0) : nullptr;
    if (!Tecnico || !IsValid(Tecnico->GetCapsuleComponent())) return;
    const FSTRVCapsulaTecnico Capsula = CapsulaTecnico(Tecnico);
    const FVector L = Tecnico->GetActorLocation();
    FVector Destino;
    // A technician who is not inside anything stays where he is, even in mid-air.
    if (!Choca(*World, L, Capsula.Radio, Capsula.MedioAlto, "STRVTecnicoAdentro", Tecnico)) return;
    // No limit on the rise: a technician buried deep may come out on a higher floor, though a
    // lower one is still preferred.
    if (BuscarPisoTecnico(*World, L, Capsula, Tecnico, Destino, SinTecho)) Tecnico->SetActorLocation(Destino, false, nullptr, ETeleportType::ResetPhysics);
}

void VigilarTecnico(USTRVEscenografiaMundo& Mundo)
{
    UWorld* World = Mundo.GetWorld();
    if (!World) return;
    const double Ahora = World->GetTimeSeconds();
    if (Ahora < Mundo.ProximaRevisionTecnico) return;
    Mundo.ProximaRevisionTecnico = Ahora + IntervaloRevision;
    const std::vector<FSTRVModelo>& Modelos = ModelosEscenografia();
    // The capsule is not tested in these states, and the clock is cleared so that the time spent
    // in them does not count as being caught.
    if (Mundo.bVistaEditor || std::any_of(Modelos.begin(), Modelos.end(), [](const FSTRVModelo& Modelo) { return Modelo.bPreparandoColision; }))
    {
        Mundo.TrabadoDesde = -1.0;
        return;
    }
    if (!HayModeloCargado())
    {
        // The remembered spot may have been on a model that is no longer there.
        Mundo.bPosicionBuenaValida = false;
        Mundo.TrabadoDesde = -1.0;
        return;
    }
    ACharacter* Tecnico = UGameplayStatics::GetPlayerCharacter(World, 0);
    UCharacterMovementComponent* Movimiento = Tecnico ? Tecnico->GetCharacterMovement() : nullptr;
    if (!IsValid(Movimiento) || !IsValid(Tecnico->GetCapsuleComponent()) || Movimiento->MovementMode == MOVE_None) return;
    const FSTRVCapsulaTecnico Capsula = CapsulaTecnico(Tecnico);
    const FVector L = Tecnico->GetActorLocation();

    // The level visits every model's bounds, so it is refreshed less often and may lag a change by
    // about 2 s.
    if (Ahora >= Mundo.ProximoNivelSuelo)
    {
        Mundo.ProximoNivelSuelo = Ahora + IntervaloNivelSuelo;
        Mundo.NivelSuelo = NivelSueloDe(Mundo);
    }
    if (L.Z >= Mundo.NivelSuelo - CaidaMaxima)
    {
        // Shrunk by 3 cm (34 to 31, 88 to 85) so that merely touching a floor or wall is not being
        // caught; the minimums keep a tiny capsule from vanishing.
        if (Choca(*World, L, std::max(Capsula.Radio - 3.0, 5.0), std::max(Capsula.MedioAlto - 3.0, 10.0), "STRVTecnicoTrabado", Tecnico))
        {
            Destrabar(Mundo, *World, *Tecnico, *Movimiento, Capsula, L, Ahora);
            return;
        }
        Mundo.TrabadoDesde = -1.0;
        // Only a free capsule on the ground gets here, so jumps, falls and caught positions never
        // replace the good spot.
        if (Movimiento->IsMovingOnGround())
        {
            Mundo.UltimaPosicionBuena = L;
            Mundo.bPosicionBuenaValida = true;
        }
        Escalar(Mundo, *World, *Tecnico, *Movimiento, Capsula, L, Ahora);
        return;
    }

    // Fallen out of the venue: back to the last good spot when it is free, else onto the venue's floor.
    FVector Destino;
    // Tested again at full size, as the geometry may have changed since. The fallback search puts
    // the feet at the venue's lowest level and accepts floors up to 300 cm above it.
    bool bDestino = Mundo.bPosicionBuenaValida && !Choca(*World, Mundo.UltimaPosicionBuena, Capsula.Radio, Capsula.MedioAlto, "STRVTecnicoTrabado", Tecnico);
    if (bDestino) Destino = Mundo.UltimaPosicionBuena;
    else bDestino = BuscarPisoTecnico(*World, FVector(L.X, L.Y, Mundo.NivelSuelo + Capsula.MedioAlto), Capsula, Tecnico, Destino, 300.0);
    Mundo.EmpujandoDesde = -1.0;
    Mundo.TrabadoDesde = -1.0;
    // Without a destination nothing moves, and the next check tries again.
    if (bDestino) Rescatar(World, *Tecnico, *Movimiento, Destino);
}
