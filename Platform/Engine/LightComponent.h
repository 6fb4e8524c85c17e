#pragma once
// Lights as values: intensity, colour and whether they light the world.
// ULightComponentBase holds what every light has; directional, point, spot
// and sky lights add their own settings. The render area reads them.
//
// Point and spot lights (the local lights) give their intensity in
// IntensityUnits: unitless (the engine's own scale), candelas or lumens
// (the light's whole output, spread over its cone). A spot light shines
// along its forward axis (X): full inside InnerConeAngle, fading to nothing
// at OuterConeAngle (degrees from the axis; the outer is never below the
// inner, both within 0..80).
//
// A sky light lights from its source: with SLS_SpecifiedCubemap and a live
// Cubemap, the cube map's light (times colour and intensity), its lower
// half black when bLowerHemisphereIsBlack; otherwise a flat colour times
// intensity (this renderer captures no scene). The cube map is held weakly:
// one that is collected leaves the light flat. A directional light's
// bAtmosphereSunLight is kept for callers only (there is no atmosphere).

#include "Engine/SceneComponent.h"
#include "Math/Color.h"
#include "Object/WeakObjectPtr.h"

class UTextureCube;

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
    static void BindMembers(TClassBuilder<UDirectionalLightComponent>& B);

    bool bAtmosphereSunLight = false;
    void SetAtmosphereSunLight(bool bNewValue) { bAtmosphereSunLight = bNewValue; }
};

enum class ELightUnits : uint8_t
{
    Unitless,
    Candelas,
    Lumens,
};
DECLARE_ENUM(ELightUnits)

class UPointLightComponent : public ULightComponent
{
    DECLARE_CLASS(UPointLightComponent, ULightComponent)

public:
    UPointLightComponent();
    static void BindMembers(TClassBuilder<UPointLightComponent>& B);

    float AttenuationRadius = 1000.0f;
    float SourceRadius = 0.0f;
    ELightUnits IntensityUnits = ELightUnits::Unitless;
    void SetAttenuationRadius(float NewRadius);
    void SetSourceRadius(float NewRadius);
    void SetIntensityUnits(ELightUnits NewUnits) { IntensityUnits = NewUnits; }
    // The intensity in candelas; unitless intensities are the engine's scale, 1 unitless = 0.01 pi cd.
    float GetIntensityInCandelas() const;

protected:
    // The solid angle the light's lumens spread over, steradians.
    virtual float GetEmissionSolidAngle() const;
};

class USpotLightComponent : public UPointLightComponent
{
    DECLARE_CLASS(USpotLightComponent, UPointLightComponent)

public:
    static void BindMembers(TClassBuilder<USpotLightComponent>& B);

    float InnerConeAngle = 0.0f;
    float OuterConeAngle = 44.0f;
    void SetInnerConeAngle(float NewInnerConeAngle);
    void SetOuterConeAngle(float NewOuterConeAngle);
    // Cosines of the cone's half angles, as the renderer fades between them.
    float GetCosInnerCone() const;
    float GetCosOuterCone() const;

protected:
    float GetEmissionSolidAngle() const override;
};

enum ESkyLightSourceType : uint8_t
{
    SLS_CapturedScene,
    SLS_SpecifiedCubemap,
};
DECLARE_ENUM(ESkyLightSourceType)

class USkyLightComponent : public ULightComponentBase
{
    DECLARE_CLASS(USkyLightComponent, ULightComponentBase)

public:
    USkyLightComponent();
    static void BindMembers(TClassBuilder<USkyLightComponent>& B);

    ESkyLightSourceType SourceType = SLS_CapturedScene;
    TWeakObjectPtr<UTextureCube> Cubemap;
    bool bLowerHemisphereIsBlack = true;
    void SetCubemap(UTextureCube* NewCubemap) { Cubemap = NewCubemap; }
    void SetLowerHemisphereIsBlack(bool bNewValue) { bLowerHemisphereIsBlack = bNewValue; }

    // Asks the renderer to capture the sky again; counted so it can tell.
    void RecaptureSky() { ++RecaptureCount; }
    int32_t GetRecaptureCount() const { return RecaptureCount; }

private:
    int32_t RecaptureCount = 0;
};
