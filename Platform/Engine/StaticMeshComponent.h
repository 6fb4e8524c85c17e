#pragma once
// UStaticMeshComponent: a mesh component that shows a UStaticMesh. Its
// material slots are the mesh's; an override set on the component wins.
// Bounds are the mesh's box under the component's transform; its collision
// is the mesh's body setup, and a new mesh remakes its body.
// bUseDefaultCollision (take the mesh's own collision profile) is kept for
// callers only: the component's own settings always hold here.

#include "Engine/PrimitiveComponent.h"
#include "Engine/StaticMesh.h"

class UStaticMeshComponent : public UMeshComponent
{
    DECLARE_CLASS(UStaticMeshComponent, UMeshComponent)

public:
    static void BindMembers(TClassBuilder<UStaticMeshComponent>& B);

    bool bUseDefaultCollision = false;

    // True when the mesh changed.
    virtual bool SetStaticMesh(UStaticMesh* NewMesh);
    UStaticMesh* GetStaticMesh() const { return StaticMesh; }

    int32_t GetNumMaterials() const override;
    UMaterialInterface* GetMaterial(int32_t ElementIndex) const override;
    int32_t GetMaterialIndex(FName MaterialSlotName) const override;
    std::vector<FName> GetMaterialSlotNames() const override;

    FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;
    UBodySetup* GetBodySetup() override { return StaticMesh ? StaticMesh->GetBodySetup() : nullptr; }

protected:
    UStaticMesh* StaticMesh = nullptr;
};
