#pragma once
// The light actors: each is its light component, as its root.
// ADirectionalLight and APointLight are ALights (GetLightComponent gives the
// component as a ULightComponent); ASkyLight gives its USkyLightComponent.
//
//   auto* Sol = World->SpawnActor<ADirectionalLight>();
//   Sol->GetLightComponent()->SetIntensity(2.0f);
//   Sol->SetActorRotation(FRotator(-45.0, 0.0, 0.0));      // shines along its forward axis

#include "Engine/Actor.h"

class ULightComponent;
class UDirectionalLightComponent;
class UPointLightComponent;
class USkyLightComponent;

class ALight : public AActor
{
    DECLARE_CLASS(ALight, AActor)

public:
    ULightComponent* GetLightComponent() const { return LightComponent; }

protected:
    ULightComponent* LightComponent = nullptr;
};

class ADirectionalLight : public ALight
{
    DECLARE_CLASS(ADirectionalLight, ALight)

public:
    ADirectionalLight();
    UDirectionalLightComponent* GetComponent() const;
};

class APointLight : public ALight
{
    DECLARE_CLASS(APointLight, ALight)

public:
    APointLight();
    UPointLightComponent* GetPointLightComponent() const;
};

class ASkyLight : public AActor
{
    DECLARE_CLASS(ASkyLight, AActor)

public:
    ASkyLight();
    USkyLightComponent* GetLightComponent() const { return LightComponent; }

private:
    USkyLightComponent* LightComponent = nullptr;
};
