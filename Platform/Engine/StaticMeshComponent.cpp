/*
 * Connects a mesh asset to a component: materials, slot names and bounds are read from the mesh on
 * each call, not cached here. Without a mesh the queries fall back to empty results, to overrides
 * or to the parent's bounds.
 */
#include "Engine/StaticMeshComponent.h"

#include <algorithm>

IMPLEMENT_CLASS(UStaticMeshComponent, "/Script/Engine", CLASS_None)

void UStaticMeshComponent::BindMembers(TClassBuilder<UStaticMeshComponent>& B)
{
    B.Property<&UStaticMeshComponent::StaticMesh>("StaticMesh", CPF_Edit | CPF_BlueprintVisible);
}

bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh)
{
    // Compares pointers only, so setting the same mesh again after rebuilding it returns false and
    // refreshes neither bounds nor body.
    if (NewMesh == StaticMesh) return false;
    StaticMesh = NewMesh;
    UpdateBounds();
    if (IsRegistered()) RecreatePhysicsState();
    return true;
}

int32_t UStaticMeshComponent::GetNumMaterials() const
{
    const int32_t MeshSlots = StaticMesh ? static_cast<int32_t>(StaticMesh->GetStaticMaterials().size()) : 0;
    // Overrides may outnumber the mesh's slots: two slots and three overrides count as 3.
    return std::max(MeshSlots, GetNumOverrideMaterials());
}

UMaterialInterface* UStaticMeshComponent::GetMaterial(int32_t ElementIndex) const
{
    // A null override falls through to the mesh's own material.
    if (UMaterialInterface* Override = Super::GetMaterial(ElementIndex)) return Override;
    return StaticMesh ? StaticMesh->GetMaterial(ElementIndex) : nullptr;
}

int32_t UStaticMeshComponent::GetMaterialIndex(FName MaterialSlotName) const
{
    return StaticMesh ? StaticMesh->GetMaterialIndex(MaterialSlotName) : -1;
}

std::vector<FName> UStaticMeshComponent::GetMaterialSlotNames() const
{
    std::vector<FName> Names;
    if (!StaticMesh) return Names;
    for (const FStaticMaterial& Material : StaticMesh->GetStaticMaterials()) Names.push_back(Material.MaterialSlotName);
    return Names;
}

FBoxSphereBounds UStaticMeshComponent::CalcBounds(const FTransform& LocalToWorld) const
{
    if (!StaticMesh || !StaticMesh->GetBoundingBox().bIsValid) return Super::CalcBounds(LocalToWorld);
    return StaticMesh->GetBounds().TransformBy(LocalToWorld);
}
