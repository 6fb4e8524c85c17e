/*
 * Keeps a component's collision settings in step with its body in the world's collision scene, and
 * stores material overrides for meshes. Registering creates the body, moving the component updates
 * its transform, and unregistering or destroying removes it. These steps share BodyId and
 * BodyScene: a BodyId of 0 means there is no body to update or remove. Setting changes are stored
 * in the component first, so they also apply to a body created later.
 */
#include "Engine/PrimitiveComponent.h"

#include "Engine/Actor.h"
#include "Engine/World.h"

IMPLEMENT_CLASS(UPrimitiveComponent, "/Script/Engine", CLASS_Abstract)
IMPLEMENT_CLASS(UMeshComponent, "/Script/Engine", CLASS_Abstract)

void UPrimitiveComponent::BindMembers(TClassBuilder<UPrimitiveComponent>& B)
{
    B.Property<&UPrimitiveComponent::CastShadow>("CastShadow", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UPrimitiveComponent::bRenderCustomDepth>("bRenderCustomDepth", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UPrimitiveComponent::CustomDepthStencilValue>("CustomDepthStencilValue", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UPrimitiveComponent::TranslucencySortPriority>("TranslucencySortPriority", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UPrimitiveComponent::bVisibleInSceneCaptureOnly>("bVisibleInSceneCaptureOnly", CPF_Edit | CPF_BlueprintVisible);
    B.Property<&UPrimitiveComponent::bHiddenInSceneCapture>("bHiddenInSceneCapture", CPF_Edit | CPF_BlueprintVisible);
}

UPrimitiveComponent::UPrimitiveComponent()
{
    SetCollisionProfileName("BlockAllDynamic");
}

void UPrimitiveComponent::SetMaterialByName(FName MaterialSlotName, UMaterialInterface* Material)
{
    const int32_t Index = GetMaterialIndex(MaterialSlotName);
    // A negative index means no such slot, and nothing is set.
    if (Index >= 0) SetMaterial(Index, Material);
}

void UPrimitiveComponent::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
    // Out-of-range values are refused, and an unchanged one returns before
    // CollisionSettingsChanged is called for nothing.
    if (NewType > ECollisionEnabled::QueryAndProbe || NewType == CollisionEnabled) return;
    CollisionEnabled = NewType;
    CollisionSettingsChanged();
}

void UPrimitiveComponent::SetCollisionObjectType(ECollisionChannel Channel)
{
    if (Channel >= ECC_MAX || Channel == ObjectType) return;
    ObjectType = Channel;
    CollisionSettingsChanged();
}

void UPrimitiveComponent::SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
    if (Channel >= ECC_MAX || NewResponse >= ECR_MAX || Responses.GetResponse(Channel) == NewResponse) return;
    Responses.SetResponse(Channel, NewResponse);
    CollisionSettingsChanged();
}

void UPrimitiveComponent::SetCollisionResponseToAllChannels(ECollisionResponse NewResponse)
{
    if (NewResponse >= ECR_MAX) return;
    Responses.SetAllChannels(NewResponse);
    CollisionSettingsChanged();
}

bool UPrimitiveComponent::SetCollisionProfileName(FName ProfileName)
{
    const FCollisionProfile* Profile = FCollisionProfile::Find(ProfileName);
    // An unknown name leaves the current settings as they are.
    if (!Profile) return false;
    CollisionEnabled = Profile->CollisionEnabled;
    ObjectType = Profile->ObjectType;
    Responses = Profile->Responses;
    CollisionProfileName = Profile->Name;
    // Called once all fields are set, so the body does not get a mix of old and new settings.
    UpdateBodySettings();
    return true;
}

FBodyCollisionSettings UPrimitiveComponent::GetBodyCollisionSettings() const
{
    FBodyCollisionSettings Settings;
    const AActor* Owner = GetOwner();
    // An owner with collision off overrides the component's own mode, which stays stored and
    // counts again once the owner's is back on.
    Settings.CollisionEnabled = Owner && !Owner->GetActorEnableCollision() ? ECollisionEnabled::NoCollision : CollisionEnabled;
    Settings.ObjectType = ObjectType;
    Settings.Responses = Responses;
    return Settings;
}

void UPrimitiveComponent::CreatePhysicsState()
{
    // Repeated calls add no second body, and an unregistered component gets none.
    if (BodyId != 0 || !IsRegistered()) return;
    UWorld* World = GetWorld();
    UBodySetup* Setup = GetBodySetup();
    if (!World || !Setup) return;
    const std::shared_ptr<FCollisionScene>& Scene = World->GetCollisionScene();
    BodyId = Scene->AddBody(Setup->GetCollisionGeometry(), GetComponentTransform(), GetBodyCollisionSettings(), GetOwner(), this);
    // Remembers the scene the body went into, held weakly so the component does not keep that
    // scene alive.
    BodyScene = Scene;
}

void UPrimitiveComponent::DestroyPhysicsState()
{
    if (BodyId == 0) return;
    // If the scene is already gone, there is nothing to remove the body from, and only the ID is
    // cleared.
    if (const std::shared_ptr<FCollisionScene> Scene = BodyScene.lock()) Scene->RemoveBody(BodyId);
    BodyId = 0;
    BodyScene.reset();
}

void UPrimitiveComponent::RecreatePhysicsState()
{
    DestroyPhysicsState();
    CreatePhysicsState();
}

void UPrimitiveComponent::UpdateBodySettings()
{
    if (BodyId == 0) return;
    if (const std::shared_ptr<FCollisionScene> Scene = BodyScene.lock()) Scene->SetBodySettings(BodyId, GetBodyCollisionSettings());
}

void UPrimitiveComponent::OnRegister()
{
    Super::OnRegister();
    // Comes after the base call, as CreatePhysicsState does nothing for a component that is not
    // registered.
    CreatePhysicsState();
}

void UPrimitiveComponent::OnUnregister()
{
    DestroyPhysicsState();
    Super::OnUnregister();
}

void UPrimitiveComponent::OnUpdateTransform(ETeleportType Teleport)
{
    Super::OnUpdateTransform(Teleport);
    if (BodyId == 0) return;
    if (const std::shared_ptr<FCollisionScene> Scene = BodyScene.lock()) Scene->SetBodyTransform(BodyId, GetComponentTransform());
}

void UPrimitiveComponent::BeginDestroy()
{
    // The body was given a pointer to this component, so it must not outlive it; if OnUnregister
    // already removed it, this does nothing.
    DestroyPhysicsState();
    Super::BeginDestroy();
}

void UMeshComponent::BindMembers(TClassBuilder<UMeshComponent>& B)
{
    B.Property<&UMeshComponent::OverrideMaterials>("OverrideMaterials", CPF_Edit | CPF_BlueprintVisible);
}

UMaterialInterface* UMeshComponent::GetMaterial(int32_t ElementIndex) const
{
    return ElementIndex >= 0 && ElementIndex < GetNumOverrideMaterials() ? OverrideMaterials[static_cast<size_t>(ElementIndex)] : nullptr;
}

void UMeshComponent::SetMaterial(int32_t ElementIndex, UMaterialInterface* Material)
{
    if (ElementIndex < 0) return;
    // Grows the list up to the index and fills gaps with null: setting element 3 on a list of one
    // makes it four long, with 1 and 2 null.
    if (ElementIndex >= GetNumOverrideMaterials()) OverrideMaterials.resize(static_cast<size_t>(ElementIndex) + 1, nullptr);
    OverrideMaterials[static_cast<size_t>(ElementIndex)] = Material;
}
