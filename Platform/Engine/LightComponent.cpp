#include "Engine/LightComponent.h"

#include <cmath>

IMPLEMENT_CLASS(ULightComponentBase, "/Script/Engine", CLASS_Abstract)
IMPLEMENT_CLASS(ULightComponent, "/Script/Engine", CLASS_Abstract)
IMPLEMENT_CLASS(UDirectionalLightComponent, "/Script/Engine", CLASS_None)
IMPLEMENT_CLASS(UPointLightComponent, "/Script/Engine", CLASS_None)
IMPLEMENT_CLASS(USkyLightComponent, "/Script/Engine", CLASS_None)

void ULightComponentBase::BindMembers(TClassBuilder<ULightComponentBase>& B)
{
    B.Property<&ULightComponentBase::Intensity>("Intensity", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&ULightComponentBase::LightColor>("LightColor", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&ULightComponentBase::bAffectsWorld>("bAffectsWorld", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&ULightComponentBase::CastShadows>("CastShadows", CPF_Edit | CPF_BlueprintVisible);
}

void ULightComponentBase::SetIntensity(float NewIntensity)
{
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

UPointLightComponent::UPointLightComponent()
{
    Intensity = 5000.0f;
}

void UPointLightComponent::BindMembers(TClassBuilder<UPointLightComponent>& B)
{
    B.Property<&UPointLightComponent::AttenuationRadius>("AttenuationRadius", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UPointLightComponent::SourceRadius>("SourceRadius", CPF_Edit | CPF_BlueprintVisible);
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
