/*
 * Builds each concrete light actor around one light component, created in the constructor and made
 * the root, so moving the actor moves the light.
 */
#include "Engine/LightActors.h"

#include "Engine/LightComponent.h"

IMPLEMENT_CLASS(ALight, "/Script/Engine", CLASS_Abstract)
IMPLEMENT_CLASS(ADirectionalLight, "/Script/Engine", CLASS_None)
IMPLEMENT_CLASS(APointLight, "/Script/Engine", CLASS_None)
IMPLEMENT_CLASS(ASkyLight, "/Script/Engine", CLASS_None)

ADirectionalLight::ADirectionalLight()
{
    LightComponent = CreateDefaultSubobject<UDirectionalLightComponent>("LightComponent0");
    SetRootComponent(LightComponent);
}

UDirectionalLightComponent* ADirectionalLight::GetComponent() const
{
    // The downcast holds because the constructor stored this exact component type in the base's
    // pointer; storing another kind there would make it undefined behaviour.
    return static_cast<UDirectionalLightComponent*>(LightComponent);
}

APointLight::APointLight()
{
    LightComponent = CreateDefaultSubobject<UPointLightComponent>("LightComponent0");
    SetRootComponent(LightComponent);
}

UPointLightComponent* APointLight::GetPointLightComponent() const
{
    return static_cast<UPointLightComponent*>(LightComponent);
}

ASkyLight::ASkyLight()
{
    LightComponent = CreateDefaultSubobject<USkyLightComponent>("SkyLightComponent0");
    SetRootComponent(LightComponent);
}
