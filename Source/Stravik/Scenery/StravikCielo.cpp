/*
 * Runs the sky shown while a scenery model is loaded: a sphere that follows the camera, one
 * directional light that serves as sun and moon, and two Lumen variables changed while the hour
 * moves. ActualizarCielo drives it all each frame and repaints only when the hour or the sun's
 * strength has changed. UltimaHoraCielo ties the steps together: it holds the hour last painted,
 * and -100 in it forces a repaint. The colour, direction and intensity functions depend only on
 * their arguments and the key table, so they can be called at any time.
 */
#include "Scenery/StravikCielo.h"

#include "Core/Clock.h"
#include "Core/ConsoleManager.h"
#include "Engine/CollisionTypes.h"
#include "Engine/GameplayStatics.h"
#include "Engine/LightActors.h"
#include "Engine/LightComponent.h"
#include "Engine/PlayerCameraManager.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"
#include "Frame/StravikLog.h"
#include "Math/MathUtility.h"
#include "Math/Rotator.h"
#include "Render/Materials/Material.h"
#include "Scenery/StravikEscenografiaEstado.h"
#include "Scenery/StravikEscenografiaMundo.h"

#include <algorithm>
#include <cmath>

namespace
{
    constexpr const char* RutaEsfera = "/Game/Kestrune/Escenografia/SM_STRV_CieloEsfera.SM_STRV_CieloEsfera";
    constexpr const char* RutaMaterial = "/Game/Kestrune/Escenografia/M_STRV_Cielo.M_STRV_Cielo";
    // The engine's 50 cm sphere made 10 km across, inside the far clip.
    constexpr double EscalaEsfera = 20000.0;
    // Share of the playback run covered per second, so a full run lasts 10 seconds whatever its
    // span of hours.
    constexpr float Reproduccion = 0.1f;
    // How long the faster Lumen factors stay after the last change of hour.
    constexpr double SegundosLumen = 1.5;
    constexpr int32_t FactorLuzDirectaRapido = 4;
    constexpr int32_t FactorRadiosidadRapido = 8;
    // Changes below this, 3.6 seconds of sky time, are not repainted.
    constexpr float PasoHora = 0.001f;
    const FLinearColor ColorLuna(0.55f, 0.65f, 1.0f, 1.0f);
    const FLinearColor DiscoLuna(0.1f, 0.12f, 0.16f, 1.0f);

    // 0 below 0, 1 from 1 on (and for what is not a number below), smooth between.
    float Suave(float X)
    {
        if (!(X >= 0.0f)) return 0.0f;
        if (X >= 1.0f) return 1.0f;
        // The slope is zero at both ends, so colours do not jerk as one key hands over to the
        // next. A quarter of the way gives 0.156.
        return X * X * (3.0f - 2.0f * X);
    }

    FLinearColor Mezcla(const FLinearColor& A, const FLinearColor& B, float S)
    {
        return A + (B - A) * S;
    }

    // Hours since 20:00 in the night, 0 to 10.
    float HorasDeNoche(float Hora)
    {
        // Makes the night one unbroken stretch across midnight: 23:00 gives 3 and 02:00 gives 6.
        return Hora >= 20.0f ? Hora - 20.0f : Hora + 4.0f;
    }

    void AvanzarReproduccion(FSTRVAjustesEscenografia& Ajustes, float DeltaSeconds)
    {
        if (!Ajustes.bReproduciendo) return;
        Ajustes.ProgresoReproduccion = std::min(Ajustes.ProgresoReproduccion + DeltaSeconds * Reproduccion, 1.0f);
        float Tramo = Ajustes.HoraFin - Ajustes.HoraInicio;
        // A span that ends earlier than it starts crosses midnight. From 22 to 6 it is 8 hours,
        // and halfway through gives 26, wrapped to 2.
        if (Tramo < 0.0f) Tramo += 24.0f;
        Ajustes.HoraActual = std::fmod(Ajustes.ProgresoReproduccion * Tramo + Ajustes.HoraInicio, 24.0f);
        // Stops only after the hour has been set with full progress, so the run ends on HoraFin.
        if (Ajustes.ProgresoReproduccion >= 1.0f) Ajustes.bReproduciendo = false;
    }

    UStaticMeshComponent* MallaDe(AActor* Actor)
    {
        auto* Esfera = Cast<AStaticMeshActor>(Actor);
        return Esfera ? Esfera->GetStaticMeshComponent() : nullptr;
    }

    ULightComponent* LuzDe(AActor* Actor)
    {
        // Accepts null, as Cast does, so callers can pass the result of a weak pointer directly.
        auto* Sol = Cast<ADirectionalLight>(Actor);
        return Sol ? Sol->GetLightComponent() : nullptr;
    }

    bool CrearEsfera(USTRVEscenografiaMundo& Mundo, UWorld& World)
    {
        auto* Malla = LoadObject<UStaticMesh>(nullptr, RutaEsfera);
        auto* Material = LoadObject<UMaterialInterface>(nullptr, RutaMaterial);
        // Spawns only when both assets are there, so a missing one does not create and destroy an
        // actor every frame.
        auto* Esfera = Malla && Material ? World.SpawnActor<AStaticMeshActor>() : nullptr;
        UStaticMeshComponent* Componente = MallaDe(Esfera);
        if (!Componente)
        {
            // Creation is tried again each frame, and a half-made sphere left behind would add one
            // actor per try.
            if (Esfera) Esfera->Destroy();
            if (Mundo.AvisarUnaVez(ESTRVAvisoMundo::Cielo))
            {
                UE_LOG(LogStravik, Warning, "Scenery sky: %s; tried again every frame", !Malla ? "the sky sphere mesh is missing"
                                                                                      : !Material ? "the sky material is missing"
                                                                                                  : "the sky sphere could not be spawned");
            }
            return false;
        }
        // Seen, never met: nothing collides with it, lights or shadows through it.
        Componente->bUseDefaultCollision = false;
        Componente->SetCollisionProfileName("NoCollision");
        Componente->SetCollisionEnabled(ECollisionEnabled::NoCollision);
        Componente->SetGenerateOverlapEvents(false);
        Componente->CanCharacterStepUpOn = false;
        Esfera->SetActorEnableCollision(false);
        // Must be movable, because SeguirCamara shifts the sphere at run time.
        Componente->SetMobility(EComponentMobility::Movable);
        Componente->SetStaticMesh(Malla);
        Componente->SetCastShadow(false);
        Componente->bCastDynamicShadow = false;
        Componente->SetAffectDistanceFieldLighting(false);
        Componente->SetAffectDynamicIndirectLighting(false);
        Componente->SetVisibleInRayTracing(false);
        Componente->SetReceivesDecals(false);
        Esfera->SetActorScale3D(FVector(EscalaEsfera));
        Esfera->SetActorHiddenInGame(true);
        // The sphere gets its own instance, since PintarCielo rewrites the parameters and the
        // shared material must stay as it is.
        UMaterialInstanceDynamic* Instancia = UMaterialInstanceDynamic::Create(Material, Esfera);
        Componente->SetMaterial(0, Instancia);
        Mundo.CieloActor = Esfera;
        Mundo.CieloMaterial = Instancia;
        // Outside the 0 to 24 range, so the next comparison always finds a change and paints the
        // new material.
        Mundo.UltimaHoraCielo = -100.0f;
        // A sphere made again while a model shows is shown in the step below.
        Mundo.bHabiaModelo = false;
        return true;
    }

    bool CrearSol(USTRVEscenografiaMundo& Mundo, UWorld& World)
    {
        auto* Sol = World.SpawnActor<ADirectionalLight>();
        if (!Sol)
        {
            if (Mundo.AvisarUnaVez(ESTRVAvisoMundo::Sol)) UE_LOG(LogStravik, Warning, "Scenery sky: the sun could not be spawned; tried again every frame");
            return false;
        }
        if (auto* Luz = Cast<UDirectionalLightComponent>(Sol->GetLightComponent()))
        {
            Luz->SetMobility(EComponentMobility::Movable);
            Luz->SetCastShadows(true);
            Luz->SetAtmosphereSunLight(false);
            // Dark until MostrarCielo turns it on, so a sun made without a loaded model does not
            // light the world.
            Luz->SetVisibility(false);
        }
        Mundo.SolActor = Sol;
        // Makes ActualizarCielo see a model that has just appeared, and so switch on the new light
        // even if one was already showing.
        Mundo.bHabiaModelo = false;
        Mundo.UltimaHoraCielo = -100.0f;
        return true;
    }

    void MostrarCielo(USTRVEscenografiaMundo& Mundo, bool bMostrar)
    {
        if (AActor* Esfera = Mundo.CieloActor.Get()) Esfera->SetActorHiddenInGame(!bMostrar);
        if (ULightComponent* Luz = LuzDe(Mundo.SolActor.Get())) Luz->SetVisibility(bMostrar);
        // Nothing is painted while the sky is hidden, so its colours may be hours old when it
        // comes back.
        Mundo.UltimaHoraCielo = -100.0f;
    }

    void SeguirCamara(USTRVEscenografiaMundo& Mundo, UWorld& World)
    {
        AActor* Esfera = Mundo.CieloActor.Get();
        const APlayerCameraManager* Camara = UGameplayStatics::GetPlayerCameraManager(&World, 0);
        if (!Esfera || !Camara) return;
        const FVector C = Camara->GetCameraLocation();
        const FVector E = Esfera->GetActorLocation();
        // Compares squared centimetres, so the sphere moves once the camera is over 1 m away on
        // the ground plane: (60, 60) stays, (80, 80) moves. Height is ignored and the sphere stays
        // at zero, so the horizon does not rise with the camera.
        if ((E.X - C.X) * (E.X - C.X) + (E.Y - C.Y) * (E.Y - C.Y) > 10000.0) Esfera->SetActorLocation(FVector(C.X, C.Y, 0.0));
    }

    // Both variables at the code priority; true when at least one took the value.
    bool FijarLumen(int32_t LuzDirecta, int32_t Radiosidad)
    {
        IConsoleManager& Consola = IConsoleManager::Get();
        IConsoleVariable* Directa = Consola.FindConsoleVariable(VariableLuzDirecta);
        IConsoleVariable* Rebote = Consola.FindConsoleVariable(VariableRadiosidad);
        // Each result is stored before they are combined; joined directly with the or, a first
        // success would skip the second variable.
        const bool bDirecta = Directa && Directa->Set(LuzDirecta, ECVF_SetByCode);
        const bool bRebote = Rebote && Rebote->Set(Radiosidad, ECVF_SetByCode);
        return bDirecta || bRebote;
    }

    void RestaurarLumen(USTRVEscenografiaMundo& Mundo)
    {
        // The flag falls only when a variable took its old value back; otherwise the next call
        // tries again. While nothing is lowered the call does nothing.
        if (Mundo.bLumenAcelerado && FijarLumen(Mundo.FactorLuzDirectaGuardado, Mundo.FactorRadiosidadGuardado)) Mundo.bLumenAcelerado = false;
    }

    void ActualizarLumen(USTRVEscenografiaMundo& Mundo, const FSTRVAjustesEscenografia& Ajustes)
    {
        IConsoleManager& Consola = IConsoleManager::Get();
        IConsoleVariable* Directa = Consola.FindConsoleVariable(VariableLuzDirecta);
        IConsoleVariable* Rebote = Consola.FindConsoleVariable(VariableRadiosidad);
        const double Ahora = FPlatformTime::Seconds();
        // Playback counts as change even when a frame moves the hour less than the step. The -100
        // mark counts too, so a sky just shown also gets the fast factors.
        if (Ajustes.bReproduciendo || std::fabs(EnvolverHora(Ajustes.HoraActual) - Mundo.UltimaHoraCielo) > PasoHora) Mundo.TiempoCambioHora = Ahora;
        const bool bOcupado = Ahora - Mundo.TiempoCambioHora < SegundosLumen;
        // Acts only on a switch between the two states. Without this, a second pass while fast
        // would save the fast factors as the ones to restore.
        if (bOcupado == Mundo.bLumenAcelerado || !Directa || !Rebote) return;
        if (!bOcupado)
        {
            RestaurarLumen(Mundo);
            return;
        }
        // What is saved is put back later; a lowering that nothing took owes nothing back.
        Mundo.FactorLuzDirectaGuardado = Directa->GetInt();
        Mundo.FactorRadiosidadGuardado = Rebote->GetInt();
        if (FijarLumen(FactorLuzDirectaRapido, FactorRadiosidadRapido)) Mundo.bLumenAcelerado = true;
    }

    void PintarCielo(USTRVEscenografiaMundo& Mundo, const FSTRVClaveCielo& Clave, const FVector& Direccion, bool bDia, float Fuerza)
    {
        UMaterialInstanceDynamic* Material = Mundo.CieloMaterial.Get();
        if (!Material) return;
        if (Fuerza > 0.0f)
        {
            Material->SetVectorParameterValue("Cenit", Clave.Cenit);
            Material->SetVectorParameterValue("Horizonte", Clave.Horizonte);
            Material->SetVectorParameterValue("Suelo", Clave.Horizonte * 0.12f);
            // The disc keeps at least a twentieth of its colour, so it can still be seen at 6:00,
            // when the key's intensity is zero.
            Material->SetVectorParameterValue("SolColor", bDia ? Clave.ColorSol * std::max(Clave.IntensidadSol, 0.05f) : DiscoLuna);
        }
        else
        {
            // Sun and moon off: a dimmed midnight at every hour.
            const FSTRVClaveCielo Noche = MuestrearCielo(0.0f);
            Material->SetVectorParameterValue("Cenit", Noche.Cenit * 0.3f);
            Material->SetVectorParameterValue("Horizonte", Noche.Horizonte * 0.3f);
            Material->SetVectorParameterValue("Suelo", Noche.Horizonte * 0.03f);
            Material->SetVectorParameterValue("SolColor", FLinearColor(0.0f, 0.0f, 0.0f, 1.0f));
        }
        // Vector parameters are passed as colours, so the direction travels in the first three
        // channels. It is set in both cases above.
        Material->SetVectorParameterValue("SolDir", FLinearColor(static_cast<float>(Direccion.X), static_cast<float>(Direccion.Y),
                                                                 static_cast<float>(Direccion.Z), 0.0f));
    }

    void IluminarSol(USTRVEscenografiaMundo& Mundo, const FSTRVClaveCielo& Clave, const FVector& Direccion, bool bDia, float Hora, float Fuerza)
    {
        AActor* Sol = Mundo.SolActor.Get();
        if (!Sol) return;
        // It shines from the sun or the moon onto the venue.
        Sol->SetActorRotation((-Direccion).Rotation());
        ULightComponent* Luz = LuzDe(Sol);
        if (!Luz) return;
        Luz->SetIntensity(IntensidadLuzCielo(Hora, Fuerza));
        Luz->SetLightColor(bDia ? Clave.ColorSol : ColorLuna);
    }
}

// Keys must stay sorted by hour and run from 0 to 24, as MuestrearCielo looks for the pair around
// the hour. The first and last rows are equal, so midnight passes without a jump.
const std::array<FSTRVClaveCielo, 11>& ClavesCielo()
{
    static const std::array<FSTRVClaveCielo, 11> Claves = {{
        {0.0f, {0.004f, 0.007f, 0.02f, 1}, {0.015f, 0.02f, 0.045f, 1}, {0.55f, 0.65f, 1, 1}, 0.0f, 0.15f},
        {5.0f, {0.006f, 0.009f, 0.025f, 1}, {0.03f, 0.03f, 0.06f, 1}, {0.55f, 0.65f, 1, 1}, 0.0f, 0.18f},
        {6.0f, {0.12f, 0.16f, 0.35f, 1}, {0.9f, 0.48f, 0.3f, 1}, {1, 0.55f, 0.3f, 1}, 0.0f, 0.4f},
        {7.5f, {0.14f, 0.32f, 0.72f, 1}, {0.75f, 0.76f, 0.82f, 1}, {1, 0.85f, 0.7f, 1}, 0.7f, 0.85f},
        {12.0f, {0.1f, 0.29f, 0.74f, 1}, {0.64f, 0.74f, 0.9f, 1}, {1, 0.97f, 0.92f, 1}, 1.0f, 1.0f},
        {17.5f, {0.14f, 0.32f, 0.72f, 1}, {0.75f, 0.74f, 0.78f, 1}, {1, 0.85f, 0.7f, 1}, 0.7f, 0.85f},
        {19.0f, {0.12f, 0.14f, 0.33f, 1}, {0.95f, 0.44f, 0.24f, 1}, {1, 0.5f, 0.25f, 1}, 0.15f, 0.4f},
        {20.0f, {0.03f, 0.04f, 0.1f, 1}, {0.16f, 0.11f, 0.16f, 1}, {0.55f, 0.65f, 1, 1}, 0.0f, 0.28f},
        {21.0f, {0.014f, 0.02f, 0.055f, 1}, {0.06f, 0.055f, 0.1f, 1}, {0.55f, 0.65f, 1, 1}, 0.0f, 0.21f},
        {22.5f, {0.007f, 0.011f, 0.032f, 1}, {0.028f, 0.032f, 0.065f, 1}, {0.55f, 0.65f, 1, 1}, 0.0f, 0.17f},
        {24.0f, {0.004f, 0.007f, 0.02f, 1}, {0.015f, 0.02f, 0.045f, 1}, {0.55f, 0.65f, 1, 1}, 0.0f, 0.15f},
    }};
    return Claves;
}

float EnvolverHora(float Hora)
{
    if (!std::isfinite(Hora)) return 0.0f;
    // The second wrap is for negative hours, where fmod keeps the sign: -1 becomes 23. 25 becomes
    // 1, and 24 becomes 0.
    return std::fmod(std::fmod(Hora, 24.0f) + 24.0f, 24.0f);
}

FSTRVClaveCielo MuestrearCielo(float Hora)
{
    const float A = EnvolverHora(Hora);
    const std::array<FSTRVClaveCielo, 11>& Claves = ClavesCielo();
    for (size_t I = 0; I + 1 < Claves.size(); ++I)
    {
        const FSTRVClaveCielo& Desde = Claves[I];
        const FSTRVClaveCielo& Hasta = Claves[I + 1];
        // An hour exactly on a key is taken by the earlier pair, whose end gives the same values
        // as the next pair's start.
        if (!(Desde.Hora <= A && A <= Hasta.Hora)) continue;
        // At 18.25, halfway between 17.5 and 19, the blend is 0.5 and the intensity 0.425. The
        // lower bound avoids dividing by zero if two keys share an hour.
        const float S = Suave((A - Desde.Hora) / std::max(Hasta.Hora - Desde.Hora, 0.001f));
        FSTRVClaveCielo Clave;
        Clave.Hora = A;
        Clave.Cenit = Mezcla(Desde.Cenit, Hasta.Cenit, S);
        Clave.Horizonte = Mezcla(Desde.Horizonte, Hasta.Horizonte, S);
        Clave.ColorSol = Mezcla(Desde.ColorSol, Hasta.ColorSol, S);
        Clave.IntensidadSol = Desde.IntensidadSol + (Hasta.IntensidadSol - Desde.IntensidadSol) * S;
        Clave.Ambiente = Desde.Ambiente + (Hasta.Ambiente - Desde.Ambiente) * S;
        return Clave;
    }
    return Claves[0];
}

FVector DireccionSol(float Hora, bool& bDia)
{
    constexpr double Grados = 0.017453292;
    const double A = EnvolverHora(Hora);
    // Both ends belong to the day, so 20:00 exactly still gives the sun and the night begins just
    // after it.
    bDia = A >= 6.0 && A <= 20.0;
    if (bDia)
    {
        const double U = A - 6.0;
        // The sun peaks at 62 degrees at 13:00. It is held at 2 degrees or more, so its light does
        // not come in flat or from below at either end.
        const double Elevacion = std::max(62.0 * std::sin(U * UE_PI / 14.0), 2.0) * Grados;
        // Sweeps from -90 to 90 degrees over the 14 hours; at 13:00 it is zero and the sun stands
        // towards positive Y.
        const double Azimut = U * UE_PI / 14.0 - UE_HALF_PI;
        return FVector(std::sin(Azimut) * std::cos(Elevacion), std::cos(Azimut) * std::cos(Elevacion), std::sin(Elevacion)).GetSafeNormal(1e-8);
    }
    const double U = HorasDeNoche(static_cast<float>(A));
    // The moon follows the same curve over 10 hours, peaking at 45 degrees at 01:00 and held at 8
    // or more. Its Y is negated, so it crosses on the side opposite the sun.
    const double Elevacion = std::max(45.0 * std::sin(U * UE_PI / 10.0), 8.0) * Grados;
    const double Azimut = U * UE_PI / 10.0 - UE_HALF_PI;
    return FVector(std::sin(Azimut) * std::cos(Elevacion), -std::cos(Azimut) * std::cos(Elevacion), std::sin(Elevacion)).GetSafeNormal(1e-8);
}

float IntensidadLuzCielo(float Hora, float FuerzaSol)
{
    const float A = EnvolverHora(Hora);
    bool bDia = false;
    DireccionSol(A, bDia);
    if (bDia) return FuerzaSol * MuestrearCielo(A).IntensidadSol;
    const float E = HorasDeNoche(A);
    // Moonlight fades in and out over the first and last hour: 20:30 gives 0.02 of the strength,
    // 01:00 the full 0.04. It is zero at both ends, as the day keys are at 6:00 and 20:00, so the
    // light turns from sun to moon while dark.
    return FuerzaSol * 0.04f * Suave(std::min(E, 10.0f - E));
}

bool HayModeloCargado()
{
    const std::vector<FSTRVModelo>& Modelos = ModelosEscenografia();
    // The state alone is not enough: a model whose actor was destroyed elsewhere no longer keeps
    // the sky up.
    return std::any_of(Modelos.begin(), Modelos.end(),
                       [](const FSTRVModelo& Modelo) { return Modelo.Estado == ESTRVEstadoModelo::Cargado && Modelo.Actor.IsValid(); });
}

void ActualizarCielo(USTRVEscenografiaMundo& Mundo, float DeltaSeconds)
{
    FSTRVAjustesEscenografia& Ajustes = AjustesEscenografia();
    // Runs before the early returns, so playback goes on while no sky is shown.
    AvanzarReproduccion(Ajustes, DeltaSeconds);
    UWorld* World = Mundo.GetWorld();
    if (!World) return;
    if (!Mundo.CieloActor.IsValid() && !CrearEsfera(Mundo, *World)) return;
    if (!Mundo.SolActor.IsValid() && !CrearSol(Mundo, *World)) return;

    const bool bModelo = HayModeloCargado();
    // Visibility is switched only when the answer changes; creating either actor resets the flag
    // to force this step.
    if (bModelo != Mundo.bHabiaModelo)
    {
        Mundo.bHabiaModelo = bModelo;
        MostrarCielo(Mundo, bModelo);
    }
    if (!bModelo)
    {
        // Without a model ActualizarLumen is not reached, so factors still lowered are put back
        // here.
        RestaurarLumen(Mundo);
        return;
    }
    SeguirCamara(Mundo, *World);
    // Must come before the new hour is stored below, or it would compare the hour with itself and
    // miss a change made outside playback.
    ActualizarLumen(Mundo, Ajustes);

    // Compared as the sky shows it: an hour that is not a number is midnight, not a change every frame.
    const float Hora = EnvolverHora(Ajustes.HoraActual);
    if (std::fabs(Hora - Mundo.UltimaHoraCielo) < PasoHora && std::fabs(Mundo.UltimoSolCielo - Ajustes.FuerzaSol) <= 1e-8f) return;
    Mundo.UltimaHoraCielo = Hora;
    Mundo.UltimoSolCielo = Ajustes.FuerzaSol;
    const FSTRVClaveCielo Clave = MuestrearCielo(Hora);
    bool bDia = false;
    const FVector Direccion = DireccionSol(Hora, bDia);
    PintarCielo(Mundo, Clave, Direccion, bDia, Ajustes.FuerzaSol);
    IluminarSol(Mundo, Clave, Direccion, bDia, Hora, Ajustes.FuerzaSol);
}
