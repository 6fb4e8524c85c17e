// The content's 3D materials and meshes reached by path: the 3D editor's
// room look (box, floor grid, ghost screens) and the scenery sky (its sphere,
// gradient material and the ambient light's cube map).

#include "ContentRegistry.h"

#include "Object/AssetRegistry.h"
#include "Object/ObjectGlobals.h"
#include "Render/EngineResources.h"
#include "Render/Materials/Material.h"
#include "Render/Renderer/SkyGradient.h"
#include "Render/Textures/TextureCube.h"

namespace
{
    // The maker functions here share one signature, which the asset registry takes: they receive
    // the package and asset name and return the object for that path.
    UObject* MakeRoomBox(UObject* Package, FName Name)
    {
        auto* Material = NewObject<UMaterial>(Package, nullptr, Name, RF_Standalone);
        Material->ShadingModel = MSM_Unlit;
        Material->BlendMode = BLEND_Translucent;
        Material->AddVectorParameter("Color", FLinearColor(0.55f, 0.62f, 0.72f, 1.0f), EMaterialInput::BaseColor);
        // Has a visible effect because the blend mode above is translucent; 0.18 lets most of what
        // lies behind show through.
        Material->AddScalarParameter("Opacidad", 0.18f, EMaterialInput::Opacity);
        return Material;
    }

    // Sets no blend mode, unlike the box and the ghost, and has no opacity parameter.
    UObject* MakeRoomGrid(UObject* Package, FName Name)
    {
        auto* Material = NewObject<UMaterial>(Package, nullptr, Name, RF_Standalone);
        Material->ShadingModel = MSM_Unlit;
        Material->AddVectorParameter("Color", FLinearColor(0.42f, 0.46f, 0.52f, 1.0f), EMaterialInput::BaseColor);
        // Each parameter ties a name, by which the value can be set, to the material input it
        // feeds. The name and the input must stay paired.
        Material->AddScalarParameter("Paso", 50.0f, EMaterialInput::GridStep);
        Material->AddScalarParameter("OffY", 0.0f, EMaterialInput::GridOffsetY);
        return Material;
    }

    // Makes two objects in one package: a base material holding the look, and an instance of it
    // under the asset's own name. For "MI_FantasmaEditor" the base is "MI_FantasmaEditor_Base";
    // the suffix keeps the two names apart.
    UObject* MakeGhost(UObject* Package, FName Name)
    {
        auto* Base = NewObject<UMaterial>(Package, nullptr, FName(Name.ToString() + "_Base"), RF_Standalone);
        Base->ShadingModel = MSM_Unlit;
        Base->BlendMode = BLEND_Translucent;
        Base->AddVectorParameter("Color", FLinearColor(0.3f, 0.8f, 1.0f, 1.0f), EMaterialInput::BaseColor);
        Base->AddScalarParameter("Opacidad", 0.3f, EMaterialInput::Opacity);
        auto* Instance = NewObject<UMaterialInstanceConstant>(Package, nullptr, Name, RF_Standalone);
        // The instance overrides nothing, so it starts with the base's colour and its opacity of
        // 0.3.
        Instance->Parent = Base;
        return Instance;
    }

    UObject* MakeSky(UObject* Package, FName Name)
    {
        auto* Material = NewObject<UMaterial>(Package, nullptr, Name, RF_Standalone);
        Material->ShadingModel = MSM_SkyGradient;
        Material->AddVectorParameter("Cenit", FLinearColor(0.1f, 0.29f, 0.74f, 1.0f), EMaterialInput::SkyZenith);
        Material->AddVectorParameter("Horizonte", FLinearColor(0.64f, 0.74f, 0.9f, 1.0f), EMaterialInput::SkyHorizon);
        Material->AddVectorParameter("Suelo", FLinearColor(0.08f, 0.09f, 0.11f, 1.0f), EMaterialInput::SkyGround);
        // A direction carried in a colour's channels: red, green and blue are X, Y and Z. (0,
        // 0.47, 0.88) has a length of about 1 and points some 62 degrees above the horizon,
        // towards +Y.
        Material->AddVectorParameter("SolDir", FLinearColor(0.0f, 0.47f, 0.88f, 0.0f), EMaterialInput::SunDirection);
        Material->AddVectorParameter("SolColor", FLinearColor(1.0f, 0.97f, 0.92f, 1.0f), EMaterialInput::SunColor);
        return Material;
    }

    // Ignores the package and name: the path leads to the engine's shared mesh, not to a copy, so
    // a change made to it through this path reaches its other users.
    UObject* MakeSkySphere(UObject*, FName)
    {
        // The engine's sphere: the sky is drawn on its inside, which the renderer shows (two-sided).
        return LoadObject<UObject>(nullptr, EngineResources::Sphere);
    }

    // Small: the ambient light takes only its faces' means.
    UObject* MakeAmbientCube(UObject* Package, FName Name)
    {
        UTextureCube* Cube = UTextureCube::CreateTransient(8, Name, Package);
        if (!Cube) return nullptr;
        // These colours are separate from MakeSky's parameters, so a change to the sky's defaults
        // does not reach this cube and has to be repeated here.
        const FSkyGradient Sky{FLinearColor(0.16f, 0.36f, 0.8f), FLinearColor(0.7f, 0.76f, 0.86f), FLinearColor(0.06f, 0.06f, 0.07f)};
        // Takes each texel's colour from the gradient in that texel's direction.
        Cube->Fill([&](const FVector& Direction) { return Sky.Evaluate(Direction); });
        Cube->SetFlags(RF_Standalone);
        return Cube;
    }

    // Registers only the paths and their makers. The last part of each path is the asset's name,
    // from which MakeGhost also derives its base's name.
    void DefineMaterials()
    {
        FAssetRegistry& Registry = FAssetRegistry::Get();
        Registry.RegisterAsset("/Game/Kestrune/Editor/M_RecintoEditor", &MakeRoomBox);
        Registry.RegisterAsset("/Game/Kestrune/Editor/M_RecintoEditorGrid", &MakeRoomGrid);
        Registry.RegisterAsset("/Game/Kestrune/Editor/MI_FantasmaEditor", &MakeGhost);
        Registry.RegisterAsset("/Game/Kestrune/Escenografia/M_STRV_Cielo", &MakeSky);
        Registry.RegisterAsset("/Game/Kestrune/Escenografia/SM_STRV_CieloEsfera", &MakeSkySphere);
        Registry.RegisterAsset("/Game/Kestrune/Escenografia/T_STRV_CieloAmbiente", &MakeAmbientCube);
    }

    const FContentRegistrant Registrant("Materials3D", &DefineMaterials);
}
