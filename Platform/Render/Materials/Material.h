#pragma once
// Materials: UMaterial (a shading model, a blend mode and named parameters
// with defaults, each feeding one input of the mesh shader), material
// instances that override parameters of a parent (constant ones made by
// content, dynamic ones made at run time).
//
//   UMaterial* Screen = NewObject<UMaterial>(Package, nullptr, "M_Pantalla");
//   Screen->ShadingModel = MSM_Unlit;
//   Screen->AddTextureParameter("Textura", nullptr, EMaterialInput::EmissiveTexture);
//   Screen->AddScalarParameter("FlipH", 0.0f, EMaterialInput::FlipU);
//
//   UMaterialInstanceDynamic* MID = UMaterialInstanceDynamic::Create(Screen, Owner);
//   MID->SetScalarParameterValue("FlipH", 1.0f);
//   MID->K2_GetScalarParameterValue("Missing");     // 0
//
// A parameter is known by its name (case-blind). Reading one gives the
// nearest instance's override, else the base material's default; a name
// the material does not have reads as nothing (0 through the K2_ getters).
// Setting a name the base material lacks is kept but feeds no input.
// A texture that is collected (marked as garbage, then CollectGarbage) is
// cleared from every material and instance that names it: the parameter
// reads as null from then on, and the parameter stays.

#include "Engine/MaterialInterface.h"
#include "Math/Color.h"
#include "Object/MathStructs.h"
#include "Render/Renderer/MeshBatch.h"

#include <vector>

class UTexture;

// The mesh shader input a parameter feeds.
enum class EMaterialInput : uint8_t
{
    None,
    BaseColor,        // vector
    BaseTexture,      // texture (multiplies BaseColor)
    BaseTextureRect,  // vector: the part of the base texture shown (R, G its corner, B, A its size), taken after the flips
    BaseTextureSRGB,  // scalar, on above 0.5: the base texture's values are sRGB-encoded, decoded when sampled (a picture stored raw)
    EmissiveColor,    // vector
    EmissiveStrength, // scalar (multiplies EmissiveColor)
    EmissiveTexture,  // texture (multiplies the emissive colour)
    Opacity,          // scalar
    OpacityMaskClip,  // scalar: a masked surface shows where its alpha reaches it
    MaskTexture,      // texture: red the surface exists, green it shows its colour
    FlipU,            // scalar, on above 0.5
    FlipV,            // scalar, on above 0.5
    SkyZenith,        // vectors of the sky gradient
    SkyHorizon,
    SkyGround,
    SunDirection,
    SunColor,
    GridStep,         // scalar: floor grid line spacing in cm (0: none)
    GridOffsetY,      // scalar: the grid's offset along world Y in cm
};

// Parameter values are reflected, so that copies of a material keep them
// and the collector clears a texture that goes.
struct FScalarParameterValue
{
    DECLARE_STRUCT(FScalarParameterValue)
    static void BindMembers(TStructBuilder<FScalarParameterValue>& B);

    FMaterialParameterInfo ParameterInfo;
    float ParameterValue = 0.0f;
};

struct FVectorParameterValue
{
    DECLARE_STRUCT(FVectorParameterValue)
    static void BindMembers(TStructBuilder<FVectorParameterValue>& B);

    FMaterialParameterInfo ParameterInfo;
    FLinearColor ParameterValue;
};

struct FTextureParameterValue
{
    DECLARE_STRUCT(FTextureParameterValue)
    static void BindMembers(TStructBuilder<FTextureParameterValue>& B);

    FMaterialParameterInfo ParameterInfo;
    UTexture* ParameterValue = nullptr;
};

class UMaterial : public UMaterialInterface
{
    DECLARE_CLASS(UMaterial, UMaterialInterface)

public:
    static void BindMembers(TClassBuilder<UMaterial>& B);

    EMaterialShadingModel ShadingModel = MSM_DefaultLit;
    EBlendMode BlendMode = BLEND_Opaque;
    bool TwoSided = true;
    float OpacityMaskClipValue = 0.3333f;
    bool bUseVertexColor = false;
    // Inputs no parameter feeds.
    FLinearColor BaseColor = FLinearColor(0.8f, 0.8f, 0.8f, 1.0f);
    FLinearColor EmissiveColor = FLinearColor::Black;
    float Opacity = 1.0f;

    // Declares a parameter (a second declaration of a name replaces its default and input).
    void AddScalarParameter(FName Name, float Default, EMaterialInput Input = EMaterialInput::None);
    void AddVectorParameter(FName Name, const FLinearColor& Default, EMaterialInput Input = EMaterialInput::None);
    void AddTextureParameter(FName Name, UTexture* Default, EMaterialInput Input = EMaterialInput::None);
    EMaterialInput GetParameterInput(FName Name) const;

    UMaterial* GetBaseMaterial() override { return this; }
    const UMaterial* GetBaseMaterial() const override { return this; }
    bool GetScalarParameterValue(const FMaterialParameterInfo& Info, float& OutValue) const override;
    bool GetVectorParameterValue(const FMaterialParameterInfo& Info, FLinearColor& OutValue) const override;
    bool GetTextureParameterValue(const FMaterialParameterInfo& Info, UTexture*& OutValue) const override;
    void GetAllScalarParameterInfo(std::vector<FMaterialParameterInfo>& OutInfo, std::vector<FGuid>& OutIds) const override;
    void GetAllVectorParameterInfo(std::vector<FMaterialParameterInfo>& OutInfo, std::vector<FGuid>& OutIds) const override;
    void GetAllTextureParameterInfo(std::vector<FMaterialParameterInfo>& OutInfo, std::vector<FGuid>& OutIds) const override;

private:
    struct FInputs
    {
        std::vector<std::pair<FName, EMaterialInput>> ByName;
    };
    std::vector<FScalarParameterValue> ScalarDefaults;
    std::vector<FVectorParameterValue> VectorDefaults;
    std::vector<FTextureParameterValue> TextureDefaults;
    FInputs Inputs;
};

class UMaterialInstance : public UMaterialInterface
{
    DECLARE_CLASS(UMaterialInstance, UMaterialInterface)

public:
    static void BindMembers(TClassBuilder<UMaterialInstance>& B);

    UMaterialInterface* Parent = nullptr;
    std::vector<FScalarParameterValue> ScalarParameterValues;
    std::vector<FVectorParameterValue> VectorParameterValues;
    std::vector<FTextureParameterValue> TextureParameterValues;

    UMaterial* GetBaseMaterial() override;
    const UMaterial* GetBaseMaterial() const override;
    bool GetScalarParameterValue(const FMaterialParameterInfo& Info, float& OutValue) const override;
    bool GetVectorParameterValue(const FMaterialParameterInfo& Info, FLinearColor& OutValue) const override;
    bool GetTextureParameterValue(const FMaterialParameterInfo& Info, UTexture*& OutValue) const override;
    void GetAllScalarParameterInfo(std::vector<FMaterialParameterInfo>& OutInfo, std::vector<FGuid>& OutIds) const override;
    void GetAllVectorParameterInfo(std::vector<FMaterialParameterInfo>& OutInfo, std::vector<FGuid>& OutIds) const override;
    void GetAllTextureParameterInfo(std::vector<FMaterialParameterInfo>& OutInfo, std::vector<FGuid>& OutIds) const override;

protected:
    void SetScalarOverride(FName Name, float Value);
    void SetVectorOverride(FName Name, const FLinearColor& Value);
    void SetTextureOverride(FName Name, UTexture* Value);
};

// A material instance asset of the content.
class UMaterialInstanceConstant : public UMaterialInstance
{
    DECLARE_CLASS(UMaterialInstanceConstant, UMaterialInstance)

public:
    void SetScalarParameterValueEditorOnly(FName Name, float Value) { SetScalarOverride(Name, Value); }
    void SetVectorParameterValueEditorOnly(FName Name, const FLinearColor& Value) { SetVectorOverride(Name, Value); }
    void SetTextureParameterValueEditorOnly(FName Name, UTexture* Value) { SetTextureOverride(Name, Value); }
};

class UMaterialInstanceDynamic : public UMaterialInstance
{
    DECLARE_CLASS(UMaterialInstanceDynamic, UMaterialInstance)

public:
    static void BindMembers(TClassBuilder<UMaterialInstanceDynamic>& B);

    // A new instance of Parent inside Outer (the transient package when null); null without a parent.
    static UMaterialInstanceDynamic* Create(UMaterialInterface* Parent, UObject* Outer, FName Name = NAME_None);

    void SetScalarParameterValue(FName ParameterName, float Value) { SetScalarOverride(ParameterName, Value); }
    void SetVectorParameterValue(FName ParameterName, const FLinearColor& Value) { SetVectorOverride(ParameterName, Value); }
    void SetTextureParameterValue(FName ParameterName, UTexture* Value) { SetTextureOverride(ParameterName, Value); }
    // The value the material uses; 0, black (transparent) or null when it has no such parameter.
    float K2_GetScalarParameterValue(FName ParameterName) const;
    FLinearColor K2_GetVectorParameterValue(FName ParameterName) const;
    UTexture* K2_GetTextureParameterValue(FName ParameterName) const;
    // Drops every override: the parent's values show again.
    void ClearParameterValues();
};

// The shader inputs of a material as the renderer needs them (game thread);
// FMaterialRenderProxy::GetRenderData turns them into RHI values (rendering thread).
struct FMaterialRenderProxy
{
    FMaterialRenderData Values;
    std::shared_ptr<const class FTextureResource> BaseTexture;
    std::shared_ptr<const class FTextureResource> EmissiveTexture;
    std::shared_ptr<const class FTextureResource> MaskTexture;

    FMaterialRenderData GetRenderData() const;
};

// Null material: the engine's default (a grey lit surface).
FMaterialRenderProxy MakeMaterialRenderProxy(const UMaterialInterface* Material);
