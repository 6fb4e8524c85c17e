#include "Engine/PrimitiveComponent.h"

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
    if (Index >= 0) SetMaterial(Index, Material);
}

void UPrimitiveComponent::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
    if (NewType == CollisionEnabled) return;
    CollisionEnabled = NewType;
    MarkCustom();
}

void UPrimitiveComponent::SetCollisionObjectType(ECollisionChannel Channel)
{
    if (Channel >= ECC_MAX || Channel == ObjectType) return;
    ObjectType = Channel;
    MarkCustom();
}

void UPrimitiveComponent::SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
    if (Channel >= ECC_MAX || NewResponse >= ECR_MAX || Responses.GetResponse(Channel) == NewResponse) return;
    Responses.SetResponse(Channel, NewResponse);
    MarkCustom();
}

void UPrimitiveComponent::SetCollisionResponseToAllChannels(ECollisionResponse NewResponse)
{
    if (NewResponse >= ECR_MAX) return;
    Responses.SetAllChannels(NewResponse);
    MarkCustom();
}

bool UPrimitiveComponent::SetCollisionProfileName(FName ProfileName)
{
    const FCollisionProfile* Profile = FCollisionProfile::Find(ProfileName);
    if (!Profile) return false;
    CollisionEnabled = Profile->CollisionEnabled;
    ObjectType = Profile->ObjectType;
    Responses = Profile->Responses;
    CollisionProfileName = Profile->Name;
    return true;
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
    if (ElementIndex >= GetNumOverrideMaterials()) OverrideMaterials.resize(static_cast<size_t>(ElementIndex) + 1, nullptr);
    OverrideMaterials[static_cast<size_t>(ElementIndex)] = Material;
}
