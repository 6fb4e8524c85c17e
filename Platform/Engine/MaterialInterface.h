#pragma once
// UMaterialInterface: the base of everything a primitive can be drawn with.
// Components and meshes hold materials through it; the render area derives
// the materials and their instances from it and answers these queries:
// the base material, parameter values by name (the nearest override, else
// the material's default; false when the material has no such parameter)
// and the lists of parameters the material exposes.

#include "Core/Guid.h"
#include "Math/Color.h"
#include "Object/Reflection.h"

#include <vector>

class UMaterial;
class UTexture;

enum EMaterialParameterAssociation : uint8_t
{
    LayerParameter,
    BlendParameter,
    GlobalParameter,
};
DECLARE_ENUM(EMaterialParameterAssociation)

struct FMaterialParameterInfo
{
    DECLARE_STRUCT(FMaterialParameterInfo)
    static void BindMembers(TStructBuilder<FMaterialParameterInfo>& B);

    FName Name;
    EMaterialParameterAssociation Association = GlobalParameter;
    int32_t Index = -1;

    FMaterialParameterInfo() = default;
    FMaterialParameterInfo(FName InName) : Name(InName) {}
    bool operator==(const FMaterialParameterInfo&) const = default;
};

class UMaterialInterface : public UObject
{
    DECLARE_CLASS(UMaterialInterface, UObject)

public:
    virtual UMaterial* GetBaseMaterial() { return nullptr; }
    virtual const UMaterial* GetBaseMaterial() const { return nullptr; }
    virtual bool GetScalarParameterValue(const FMaterialParameterInfo& /*Info*/, float& /*OutValue*/) const { return false; }
    virtual bool GetVectorParameterValue(const FMaterialParameterInfo& /*Info*/, FLinearColor& /*OutValue*/) const { return false; }
    virtual bool GetTextureParameterValue(const FMaterialParameterInfo& /*Info*/, UTexture*& /*OutValue*/) const { return false; }
    virtual void GetAllScalarParameterInfo(std::vector<FMaterialParameterInfo>& OutInfo, std::vector<FGuid>& OutIds) const
    {
        OutInfo.clear();
        OutIds.clear();
    }
    virtual void GetAllVectorParameterInfo(std::vector<FMaterialParameterInfo>& OutInfo, std::vector<FGuid>& OutIds) const
    {
        OutInfo.clear();
        OutIds.clear();
    }
    virtual void GetAllTextureParameterInfo(std::vector<FMaterialParameterInfo>& OutInfo, std::vector<FGuid>& OutIds) const
    {
        OutInfo.clear();
        OutIds.clear();
    }
};
