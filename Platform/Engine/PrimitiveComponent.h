#pragma once
// UPrimitiveComponent: a scene component that can be drawn and collided
// with. It holds the settings as values (collision, shadow, custom depth,
// sort priority, scene-capture visibility); the render area reads them.
// Materials are reached through GetMaterial / GetNumMaterials, which meshes
// override.
//
// Collision: while registered in a world, a component with a body setup
// (GetBodySetup: its mesh's, or its shape's) has a body in the world's
// collision scene, made from the geometry the setup had cooked then and kept
// in step with the component's world transform and collision settings (an
// actor with collision disabled has bodies that answer nothing).
// RecreatePhysicsState remakes the body, taking newly cooked geometry.
// UMeshComponent adds per-slot material overrides: an override wins over the
// mesh's own material of that slot.

#include "Collision/CollisionScene.h"
#include "Engine/BodySetup.h"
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
    bool bAffectDistanceFieldLighting = true;
    bool bAffectDynamicIndirectLighting = true;
    bool bVisibleInRayTracing = true;

    void SetCastShadow(bool bNewCastShadow) { CastShadow = bNewCastShadow; }
    void SetAffectDistanceFieldLighting(bool bNewValue) { bAffectDistanceFieldLighting = bNewValue; }
    void SetAffectDynamicIndirectLighting(bool bNewValue) { bAffectDynamicIndirectLighting = bNewValue; }
    void SetVisibleInRayTracing(bool bNewValue) { bVisibleInRayTracing = bNewValue; }
    void SetReceivesDecals(bool bNewValue) { bReceivesDecals = bNewValue; }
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

    // Physics state
    virtual UBodySetup* GetBodySetup() { return nullptr; }
    // Makes the body when registered in a world and there is none yet.
    void CreatePhysicsState();
    void DestroyPhysicsState();
    void RecreatePhysicsState();
    bool IsPhysicsStateCreated() const { return BodyId != 0; }
    // Pushes the collision settings (and the owner's collision switch) to the body.
    void UpdateBodySettings();

    void BeginDestroy() override;

protected:
    void OnRegister() override;
    void OnUnregister() override;
    void OnUpdateTransform(ETeleportType Teleport) override;

private:
    // A setting changed by hand: the profile becomes "Custom" and the body follows.
    void CollisionSettingsChanged()
    {
        CollisionProfileName = FCollisionProfile::CustomCollisionProfileName;
        UpdateBodySettings();
    }
    FBodyCollisionSettings GetBodyCollisionSettings() const;

    std::weak_ptr<FCollisionScene> BodyScene;
    FCollisionBodyId BodyId = 0;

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
