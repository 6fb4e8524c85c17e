/*
 * Keeps one sky light in step with the settings and the hour, and rewrites the emissive parameters
 * of loaded models when brightness or tint changes. Both paths compare the wanted values with the
 * last ones applied, held in the world subsystem for the sky light and in each record for its
 * surfaces, and return early when they match. Model values are always computed from the recorded
 * originals, so changes never pile up.
 */
#include "Scenery/StravikLuces.h"

#include "Engine/LightActors.h"
#include "Engine/LightComponent.h"
#include "Engine/World.h"
#include "Frame/StravikLog.h"
#include "Render/Materials/Material.h"
#include "Render/Textures/TextureCube.h"
#include "Scenery/StravikCielo.h"
#include "Scenery/StravikEscenografiaEstado.h"
#include "Scenery/StravikEscenografiaMundo.h"

#include <algorithm>
#include <cmath>

namespace
{
    // All four channels must be within the margin. A NaN fails the comparison and so counts as a
    // change.
    bool CercaColor(const FLinearColor& A, const FLinearColor& B, float Margen)
    {
        return std::fabs(A.R - B.R) < Margen && std::fabs(A.G - B.G) < Margen && std::fabs(A.B - B.B) < Margen && std::fabs(A.A - B.A) < Margen;
    }

    USkyLightComponent* LuzDe(AActor* Actor)
    {
        auto* Luz = Cast<ASkyLight>(Actor);
        return Luz ? Luz->GetLightComponent() : nullptr;
    }

    void CrearLuzAmbiente(USTRVEscenografiaMundo& Mundo, float Intensidad, const FLinearColor& Color)
    {
        UWorld* World = Mundo.GetWorld();
        auto* Actor = World ? World->SpawnActor<ASkyLight>() : nullptr;
        USkyLightComponent* Luz = LuzDe(Actor);
        if (!Luz)
        {
            // An actor without its light component is of no use and is not yet stored in
            // LuzCieloActor, so nothing else would remove it.
            if (Actor) Actor->Destroy();
            // With no actor, the next frame that wants the light tries again.
            if (Mundo.AvisarUnaVez(ESTRVAvisoMundo::LuzAmbiente)) UE_LOG(LogStravik, Warning, "Scenery ambient light: it could not be spawned; tried again");
            return;
        }
        Luz->SetMobility(EComponentMobility::Movable);
        Luz->SetLowerHemisphereIsBlack(false);
        if (auto* Cubo = LoadObject<UTextureCube>(nullptr, RutaCuboAmbiente))
        {
            Luz->SourceType = SLS_SpecifiedCubemap;
            Luz->SetCubemap(Cubo);
        }
        else if (Mundo.AvisarUnaVez(ESTRVAvisoMundo::CuboAmbiente))
        {
            UE_LOG(LogStravik, Warning, "Scenery ambient light: the cube map %s is missing; the light keeps its default source", RutaCuboAmbiente);
        }
        Luz->SetLightColor(Color);
        Luz->SetIntensity(Intensidad);
        Luz->SetCastShadows(false);
        // Comes after the source is chosen, so that the capture uses the cube map.
        Luz->RecaptureSky();
        Mundo.LuzCieloActor = Actor;
    }
}

void ActualizarLuzAmbiente(USTRVEscenografiaMundo& Mundo)
{
    const FSTRVAjustesEscenografia& Ajustes = AjustesEscenografia();
    // Zero strength is how a missing model leads to the branch that destroys the light.
    float Intensidad = HayModeloCargado() ? Ajustes.LuzAmbiente : 0.0f;
    FLinearColor Color(0.8f, 0.85f, 1.0f, 1.0f);
    if (Ajustes.bCieloActivo && Intensidad > 0.0f)
    {
        const FSTRVClaveCielo Cielo = MuestrearCielo(Ajustes.HoraActual);
        const FLinearColor Media = (Cielo.Cenit + Cielo.Horizonte) * 0.5f;
        // The floor of 0.001 prevents a division by zero under a black sky.
        const float Mayor = std::max({Media.R, Media.G, Media.B, Media.A, 0.001f});
        Color = FLinearColor(Media.R / Mayor, Media.G / Mayor, Media.B / Mayor, 1.0f);
        Intensidad *= Cielo.Ambiente;
    }
    AActor* Actor = Mundo.LuzCieloActor.Get();
    // The last condition lets a wanted light with no actor through even when nothing changed;
    // without it a failed spawn would never be retried.
    if (std::fabs(Intensidad - Mundo.UltimaLuzAmbiente) <= 0.00005f && CercaColor(Color, Mundo.UltimoColorAmbiente, 0.0005f) && (Intensidad <= 0.0f || Actor))
    {
        return;
    }
    Mundo.UltimaLuzAmbiente = Intensidad;
    Mundo.UltimoColorAmbiente = Color;
    // Written as a negation so that a NaN strength also removes the light.
    if (!(Intensidad > 0.0f))
    {
        if (Actor) Actor->Destroy();
        Mundo.LuzCieloActor = nullptr;
    }
    else if (USkyLightComponent* Luz = LuzDe(Actor))
    {
        Luz->SetIntensity(Intensidad);
        Luz->SetLightColor(Color);
    }
    else
    {
        CrearLuzAmbiente(Mundo, Intensidad, Color);
    }
}

void AplicarLucesModelo(FSTRVModelo& Modelo)
{
    const FSTRVAjustesEscenografia& Ajustes = AjustesEscenografia();
    if (std::fabs(Ajustes.BrilloLuces - Modelo.UltimoBrillo) <= 1e-8f && CercaColor(Ajustes.ColorLuces, Modelo.UltimoColor, 0.0001f)) return;
    const float Brillo = Ajustes.BrilloLuces;
    const FLinearColor& Tinte = Ajustes.ColorLuces;
    for (const FSTRVLuzModelo& Luz : Modelo.Luces)
    {
        UMaterialInstanceDynamic* Material = Luz.Material.Get();
        // The material may be gone while its entry remains, so it is skipped.
        if (!Material) continue;
        for (const auto& [Nombre, Valor] : Luz.Escalares) Material->SetScalarParameterValue(Nombre, Brillo * Valor);
        // The brightness goes into the emissive strength when the material has one, else into the colour.
        const float J = Luz.Escalares.empty() ? Brillo : 1.0f;
        for (const auto& [Nombre, Color] : Luz.Vectores)
        {
            // At brightness 2 in white, a colour (1, 0.5, 0) with no scalar becomes (2, 1, 0).
            // With a scalar of 3, the scalar becomes 6 and the colour stays, as raising both would
            // brighten it fourfold. Alpha is kept.
            Material->SetVectorParameterValue(Nombre, FLinearColor(Tinte.R * Color.R * J, Tinte.G * Color.G * J, Tinte.B * Color.B * J, Color.A));
        }
    }
    Modelo.UltimoBrillo = Brillo;
    Modelo.UltimoColor = Tinte;
}

bool HayLucesModelo()
{
    const std::vector<FSTRVModelo>& Modelos = ModelosEscenografia();
    return std::any_of(Modelos.begin(), Modelos.end(), [](const FSTRVModelo& Modelo) { return !Modelo.Luces.empty(); });
}
