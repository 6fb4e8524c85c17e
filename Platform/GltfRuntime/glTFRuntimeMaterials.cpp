/*
 * Picks the parent for a glTF material and creates it on first need. The kind chosen from the
 * material's flags indexes a static table of weak pointers, and Make fills a slot that is empty or
 * whose material has been collected.
 */
#include "GltfRuntime/glTFRuntimeMaterials.h"

#include "Object/WeakObjectPtr.h"
#include "Render/Materials/Material.h"

namespace
{
    // The values index both Names in Make and the Made table, so a new kind needs an entry in
    // each, in the same order.
    enum class EKind : uint8_t
    {
        Opaque,
        Masked,
        Translucent,
        Unlit,
    };

    UMaterial* Make(EKind Kind)
    {
        static const char* const Names[] = {"M_glTFRuntime_Opaque", "M_glTFRuntime_Masked", "M_glTFRuntime_Translucent", "M_glTFRuntime_Unlit"};
        auto* Material = NewObject<UMaterial>(GetTransientPackage(), nullptr, Names[static_cast<int>(Kind)]);
        Material->ShadingModel = Kind == EKind::Unlit ? MSM_Unlit : MSM_DefaultLit;
        // Unlit falls through to opaque blending.
        Material->BlendMode = Kind == EKind::Masked ? BLEND_Masked : (Kind == EKind::Translucent ? BLEND_Translucent : BLEND_Opaque);
        // These names must match the ones FglTFRuntimeBuilder sets on its instances. The defaults
        // are neutral: white base, black emission, no textures.
        Material->AddVectorParameter("baseColorFactor", FLinearColor(1, 1, 1, 1), EMaterialInput::BaseColor);
        Material->AddTextureParameter("baseColorTexture", nullptr, EMaterialInput::BaseTexture);
        Material->AddVectorParameter("emissiveFactor", FLinearColor(0, 0, 0, 1), EMaterialInput::EmissiveColor);
        Material->AddScalarParameter("emissiveStrength", 1.0f, EMaterialInput::EmissiveStrength);
        Material->AddTextureParameter("emissiveTexture", nullptr, EMaterialInput::EmissiveTexture);
        Material->AddScalarParameter("alphaCutoff", 0.5f, EMaterialInput::OpacityMaskClip);
        return Material;
    }
}

UMaterial* glTFRuntimeParentMaterial(const FGltfMaterial& Material)
{
    // Weak, so the table doesn't keep a material alive when nothing uses it.
    static TWeakObjectPtr<UMaterial> Made[4];
    // Unlit is tested first, so an unlit material with alpha mode Blend gets the unlit parent and
    // not the translucent one.
    const EKind Kind = Material.bUnlit ? EKind::Unlit
                     : Material.AlphaMode == EGltfAlphaMode::Mask  ? EKind::Masked
                     : Material.AlphaMode == EGltfAlphaMode::Blend ? EKind::Translucent
                                                                   : EKind::Opaque;
    TWeakObjectPtr<UMaterial>& Slot = Made[static_cast<int>(Kind)];
    if (!Slot.IsValid()) Slot = Make(Kind);
    return Slot.Get();
}
