/*
 * Registers the light components, sets their default intensities and keeps their settings in
 * range. Setters ignore values that are not finite and clamp the rest, while the cone getters
 * clamp again when read. Local lights convert their intensity to candelas by unit, and for lumens
 * they divide by a virtual solid angle that a spot light narrows to its cone.
 */
#include "Engine/LightComponent.h"

#include <cmath>

IMPLEMENT_CLASS(ULightComponentBase, "/Script/Engine", CLASS_Abstract)
IMPLEMENT_CLASS(ULightComponent, "/Script/Engine", CLASS_Abstract)
IMPLEMENT_CLASS(UDirectionalLightComponent, "/Script/Engine", CLASS_None)
IMPLEMENT_CLASS(UPointLightComponent, "/Script/Engine", CLASS_None)
IMPLEMENT_CLASS(USpotLightComponent, "/Script/Engine", CLASS_None)
IMPLEMENT_CLASS(USkyLightComponent, "/Script/Engine", CLASS_None)
IMPLEMENT_ENUM(ELightUnits, "/Script/Engine", {{"Unitless", 0}, {"Candelas", 1}, {"Lumens", 2}})
IMPLEMENT_ENUM(ESkyLightSourceType, "/Script/Engine", {{"SLS_CapturedScene", 0}, {"SLS_SpecifiedCubemap", 1}})

namespace
{
    constexpr float Pi = 3.14159265f;
    constexpr float MaxConeAngle = 80.0f;

    // Limits an angle to 0..80 degrees: -5 gives 0 and 95 gives 80. NaN fails both comparisons and
    // comes back unchanged, which is why the setters test for finite values first.
    float ConeAngle(float Degrees)
    {
        return Degrees < 0.0f ? 0.0f : (Degrees > MaxConeAngle ? MaxConeAngle : Degrees);
    }
}

void ULightComponentBase::BindMembers(TClassBuilder<ULightComponentBase>& B)
{
    B.Property<&ULightComponentBase::Intensity>("Intensity", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&ULightComponentBase::LightColor>("LightColor", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&ULightComponentBase::bAffectsWorld>("bAffectsWorld", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&ULightComponentBase::CastShadows>("CastShadows", CPF_Edit | CPF_BlueprintVisible);
}

void ULightComponentBase::SetIntensity(float NewIntensity)
{
    // NaN or infinity leaves the old intensity in place; a negative value becomes 0.
    if (std::isfinite(NewIntensity)) Intensity = NewIntensity < 0.0f ? 0.0f : NewIntensity;
}

void ULightComponent::BindMembers(TClassBuilder<ULightComponent>& B)
{
    B.Property<&ULightComponent::Temperature>("Temperature", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&ULightComponent::bUseTemperature>("bUseTemperature", CPF_Edit | CPF_BlueprintVisible);
}

UDirectionalLightComponent::UDirectionalLightComponent()
{
    Intensity = 10.0f;
}

void UDirectionalLightComponent::BindMembers(TClassBuilder<UDirectionalLightComponent>& B)
{
    B.Property<&UDirectionalLightComponent::bAtmosphereSunLight>("bAtmosphereSunLight", CPF_Edit | CPF_BlueprintVisible);
}

UPointLightComponent::UPointLightComponent()
{
    // Spot lights inherit this default, as they derive from this class and set none of their own.
    Intensity = 5000.0f;
}

void UPointLightComponent::BindMembers(TClassBuilder<UPointLightComponent>& B)
{
    B.Property<&UPointLightComponent::AttenuationRadius>("AttenuationRadius", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UPointLightComponent::SourceRadius>("SourceRadius", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UPointLightComponent::IntensityUnits>("IntensityUnits", CPF_Edit | CPF_BlueprintVisible);
}

// The stored number keeps its meaning only together with IntensityUnits: 5000 is about 157 cd when
// unitless, 5000 cd as candelas, and about 398 cd as lumens from a point light. Changing the units
// does not rescale Intensity.
float UPointLightComponent::GetIntensityInCandelas() const
{
    switch (IntensityUnits)
    {
    case ELightUnits::Candelas: return Intensity;
    // The virtual call lets a spot light use its cone here without overriding the conversion.
    case ELightUnits::Lumens: return Intensity / GetEmissionSolidAngle();
    case ELightUnits::Unitless: break;
    }
    // Reached for unitless lights and also for a value outside the named units.
    return Intensity * 0.01f * Pi;
}

float UPointLightComponent::GetEmissionSolidAngle() const
{
    // A point light shines in all directions, so its lumens spread over the full sphere, about
    // 12.57 steradians.
    return 4.0f * Pi;
}

void USpotLightComponent::BindMembers(TClassBuilder<USpotLightComponent>& B)
{
    B.Property<&USpotLightComponent::InnerConeAngle>("InnerConeAngle", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&USpotLightComponent::OuterConeAngle>("OuterConeAngle", CPF_Edit | CPF_BlueprintVisible);
}

void USpotLightComponent::SetInnerConeAngle(float NewInnerConeAngle)
{
    // The two angles are stored independently, so the setters can be called in either order;
    // GetCosInnerCone settles which one wins.
    if (std::isfinite(NewInnerConeAngle)) InnerConeAngle = ConeAngle(NewInnerConeAngle);
}

void USpotLightComponent::SetOuterConeAngle(float NewOuterConeAngle)
{
    if (std::isfinite(NewOuterConeAngle)) OuterConeAngle = ConeAngle(NewOuterConeAngle);
}

float USpotLightComponent::GetCosInnerCone() const
{
    // Taking the smaller angle keeps the inner cone within the outer one: inner 60 with outer 44
    // uses 44, a cosine of about 0.719. The result is then never below GetCosOuterCone.
    return std::cos(std::fmin(ConeAngle(InnerConeAngle), ConeAngle(OuterConeAngle)) * Pi / 180.0f);
}

float USpotLightComponent::GetCosOuterCone() const
{
    // Clamped again because the field is public and can be written without the setter.
    return std::cos(ConeAngle(OuterConeAngle) * Pi / 180.0f);
}

// At the default 44 degrees this is about 1.76 steradians, so 1000 lumens give about 567 cd.
// Narrowing the cone raises the candelas for the same lumens.
float USpotLightComponent::GetEmissionSolidAngle() const
{
    // A cone of half angle a covers 2 pi (1 - cos a); never less than a sliver, so lumens stay finite.
    return std::fmax(2.0f * Pi * (1.0f - GetCosOuterCone()), 1e-4f);
}

void UPointLightComponent::SetAttenuationRadius(float NewRadius)
{
    if (std::isfinite(NewRadius)) AttenuationRadius = NewRadius < 0.0f ? 0.0f : NewRadius;
}

void UPointLightComponent::SetSourceRadius(float NewRadius)
{
    if (std::isfinite(NewRadius)) SourceRadius = NewRadius < 0.0f ? 0.0f : NewRadius;
}

USkyLightComponent::USkyLightComponent()
{
    Intensity = 1.0f;
}

void USkyLightComponent::BindMembers(TClassBuilder<USkyLightComponent>& B)
{
    B.Property<&USkyLightComponent::SourceType>("SourceType", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&USkyLightComponent::bLowerHemisphereIsBlack>("bLowerHemisphereIsBlack", CPF_Edit | CPF_BlueprintVisible);
}
