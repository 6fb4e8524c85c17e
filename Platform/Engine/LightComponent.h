#pragma once
// Lights as values: intensity, colour and whether they light the world.
// ULightComponentBase holds what every light has; directional, point and
// sky lights add their own settings. The render area reads them.

#include "Engine/SceneComponent.h"
#include "Math/Color.h"

class ULightComponentBase : public USceneComponent
{
    DECLARE_CLASS(ULightComponentBase, USceneComponent)

public:
    static void BindMembers(TClassBuilder<ULightComponentBase>& B);

    float Intensity = 3.14159274f;
    // Stored as sRGB bytes, as the engine does.
    FColor LightColor = FColor::White;
    bool bAffectsWorld = true;
    bool CastShadows = true;

    void SetIntensity(float NewIntensity);
    // bSRGB: encode the linear colour as sRGB (the usual case); otherwise quantise it as it is.
    void SetLightColor(const FLinearColor& NewLightColor, bool bSRGB = true) { LightColor = NewLightColor.ToFColor(bSRGB); }
    FLinearColor GetLightColor() const { return FLinearColor::FromSRGBColor(LightColor); }
    void SetAffectsWorld(bool bNewAffectsWorld) { bAffectsWorld = bNewAffectsWorld; }
    void SetCastShadows(bool bNewValue) { CastShadows = bNewValue; }
    // Lights the world now: affects the world and visible.
    bool IsEnabled() const { return bAffectsWorld && IsVisible(); }
};

class ULightComponent : public ULightComponentBase
{
    DECLARE_CLASS(ULightComponent, ULightComponentBase)

public:
    static void BindMembers(TClassBuilder<ULightComponent>& B);

    float Temperature = 6500.0f;
    bool bUseTemperature = false;
    void SetTemperature(float NewTemperature) { Temperature = NewTemperature; }
    void SetUseTemperature(bool bNewValue) { bUseTemperature = bNewValue; }
};

class UDirectionalLightComponent : public ULightComponent
{
    DECLARE_CLASS(UDirectionalLightComponent, ULightComponent)

public:
    UDirectionalLightComponent();
};

class UPointLightComponent : public ULightComponent
{
    DECLARE_CLASS(UPointLightComponent, ULightComponent)

public:
    UPointLightComponent();
    static void BindMembers(TClassBuilder<UPointLightComponent>& B);

    float AttenuationRadius = 1000.0f;
    float SourceRadius = 0.0f;
    void SetAttenuationRadius(float NewRadius);
    void SetSourceRadius(float NewRadius);
};

class USkyLightComponent : public ULightComponentBase
{
    DECLARE_CLASS(USkyLightComponent, ULightComponentBase)

public:
    USkyLightComponent();
    // Asks the renderer to capture the sky again; counted so it can tell.
    void RecaptureSky() { ++RecaptureCount; }
    int32_t GetRecaptureCount() const { return RecaptureCount; }

private:
    int32_t RecaptureCount = 0;
};
