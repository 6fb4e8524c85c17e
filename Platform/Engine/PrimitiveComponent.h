#pragma once
// UPrimitiveComponent: a scene component that can be drawn and collided
// with. Here it holds the settings as values (collision, shadow, custom
// depth, sort priority, scene-capture visibility); the render and collision
// areas read them. Materials are reached through GetMaterial /
// GetNumMaterials, which meshes override.
// UMeshComponent adds per-slot material overrides: an override wins over the
// mesh's own material of that slot.

#include "Engine/CollisionTypes.h"
#include "Engine/MaterialInterface.h"
#include "Engine/SceneComponent.h"

class UPrimitiveComponent : public USceneComponent
{
    DECLARE_CLASS(UPrimitiveComponent, USceneComponent)

public:
    UPrimitiveComponent();
    static void BindMembers(TClassBuilder<UPrimitiveComponent>& B);

    // Drawing
    bool CastShadow = true;
    bool bCastDynamicShadow = true;
    bool bRenderCustomDepth = false;
    int32_t CustomDepthStencilValue = 0;
    int32_t TranslucencySortPriority = 0;
    bool bVisibleInSceneCaptureOnly = false;
    bool bHiddenInSceneCapture = false;
    bool bReceivesDecals = true;

    void SetCastShadow(bool bNewCastShadow) { CastShadow = bNewCastShadow; }
    void SetRenderCustomDepth(bool bValue) { bRenderCustomDepth = bValue; }
    void SetCustomDepthStencilValue(int32_t Value) { CustomDepthStencilValue = Value < 0 ? 0 : (Value > 255 ? 255 : Value); }
    void SetTranslucentSortPriority(int32_t NewPriority) { TranslucencySortPriority = NewPriority; }
    void SetVisibleInSceneCaptureOnly(bool bValue) { bVisibleInSceneCaptureOnly = bValue; }
    void SetHiddenInSceneCapture(bool bValue) { bHiddenInSceneCapture = bValue; }

    // Materials: none here; meshes have slots.
    virtual int32_t GetNumMaterials() const { return 0; }
    virtual UMaterialInterface* GetMaterial(int32_t /*ElementIndex*/) const { return nullptr; }
    virtual void SetMaterial(int32_t /*ElementIndex*/, UMaterialInterface* /*Material*/) {}
    virtual int32_t GetMaterialIndex(FName /*MaterialSlotName*/) const { return -1; }
    virtual std::vector<FName> GetMaterialSlotNames() const { return {}; }
    void SetMaterialByName(FName MaterialSlotName, UMaterialInterface* Material);

    // Collision
    void SetCollisionEnabled(ECollisionEnabled::Type NewType);
    ECollisionEnabled::Type GetCollisionEnabled() const { return CollisionEnabled; }
    bool IsCollisionEnabled() const { return CollisionEnabled != ECollisionEnabled::NoCollision; }
    bool IsQueryCollisionEnabled() const { return CollisionEnabledHasQuery(CollisionEnabled); }
    void SetCollisionObjectType(ECollisionChannel Channel);
    ECollisionChannel GetCollisionObjectType() const { return ObjectType; }
    void SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse);
    void SetCollisionResponseToAllChannels(ECollisionResponse NewResponse);
    ECollisionResponse GetCollisionResponseToChannel(ECollisionChannel Channel) const { return Responses.GetResponse(Channel); }
    const FCollisionResponseContainer& GetCollisionResponseToChannels() const { return Responses; }
    // A built-in profile sets enabled state, object type and responses; an
    // unknown name is refused (false). Changing any setting afterwards makes
    // the profile "Custom".
    bool SetCollisionProfileName(FName ProfileName);
    FName GetCollisionProfileName() const { return CollisionProfileName; }
    void SetGenerateOverlapEvents(bool bInGenerate) { bGenerateOverlapEvents = bInGenerate; }
    bool GetGenerateOverlapEvents() const { return bGenerateOverlapEvents; }
    bool CanCharacterStepUpOn = true;

private:
    void MarkCustom() { CollisionProfileName = FCollisionProfile::CustomCollisionProfileName; }

    ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
    ECollisionChannel ObjectType = ECC_WorldStatic;
    FCollisionResponseContainer Responses;
    FName CollisionProfileName;
    bool bGenerateOverlapEvents = true;
};

class UMeshComponent : public UPrimitiveComponent
{
    DECLARE_CLASS(UMeshComponent, UPrimitiveComponent)

public:
    static void BindMembers(TClassBuilder<UMeshComponent>& B);

    std::vector<UMaterialInterface*> OverrideMaterials;

    int32_t GetNumOverrideMaterials() const { return static_cast<int32_t>(OverrideMaterials.size()); }
    int32_t GetNumMaterials() const override { return GetNumOverrideMaterials(); }
    UMaterialInterface* GetMaterial(int32_t ElementIndex) const override;
    // Negative indices are ignored; the override list grows as needed.
    void SetMaterial(int32_t ElementIndex, UMaterialInterface* Material) override;
    void EmptyOverrideMaterials() { OverrideMaterials.clear(); }
};
